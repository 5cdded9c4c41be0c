// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "benchtable.h"
#include "filelayer.h"
#include "fixtures.h"

// A command on a list through the command layer (folder lock, earlier version) and its undo,
// beside the same change as a bare read and write; for the full list, what the undo history
// of 1000 commands holds.
void registerCommandLayer(const ListWorkload &w, const FileLayerBenches &files, BenchTable &table);
