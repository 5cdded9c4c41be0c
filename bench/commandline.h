// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "benchtable.h"
#include "fixtures.h"

#include <string>

// The command line's query as the program runs it (the answer made, not printed), beside the
// raw read of the files it reads (`rawRead`, one thread) and the same on the query's threads.
void registerCommandLine(const RegistryWorkload &w, const Bench &rawRead, BenchTable &table);

// Starts `nomenkin --version` and `nomenkin query TEXT` in the registry's folder in rounds with
// the bare QCoreApplication programs, `runs` times each after one unmeasured start, and prints
// the medians and ratios.
void measureCommandLineStart(const RegistryWorkload &w, int runs);
