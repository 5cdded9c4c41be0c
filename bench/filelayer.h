// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "benchtable.h"
#include "fixtures.h"

// The list file layer beside what the machine does with the same bytes raw: reading,
// parsing, serialising, the safe replacement and the text export of one list.
struct FileLayerBenches {
    Bench rawRead;    // the list file read with bare system calls
    Bench rawWrite;   // its bytes written and synced with bare system calls
    Bench safeFloor;  // the same bytes put in place as a safe replacement must, bare calls
    Bench textExport; // File > Save as text, whole
};
FileLayerBenches registerFileLayer(const ListWorkload &w, BenchTable &table);
