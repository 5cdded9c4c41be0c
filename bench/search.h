// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "benchtable.h"
#include "fixtures.h"

// Tools > Search over 100 registered lists, with and without close matches, on all the
// threads it takes and on one, beside reading the files raw. Gives that raw read.
Bench registerSearch(const RegistryWorkload &w, BenchTable &table);
