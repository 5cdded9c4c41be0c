// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "benchtable.h"
#include "filelayer.h"
#include "fixtures.h"

// Find Duplicates beside one close-match search of the same list, and Export as PDF beside the
// text export. The PDF needs a QGuiApplication to exist when the benchmarks run.
void registerListFeatures(const ListWorkload &w, const FileLayerBenches &files, BenchTable &table);
