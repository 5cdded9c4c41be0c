// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// sync runs in a module of its own, which the program loads only for it: the network, D-Bus
// and secret-store libraries the sync needs cost every other command a few milliseconds of its
// start.
inline constexpr char syncModuleName[] = "nomenkin-sync.so";

// The module's entry point: runs the command line under a QCoreApplication, with the sync, and
// gives the program's exit status.
inline constexpr char syncEntryName[] = "nomenkinSyncMain";
using SyncModuleEntry = int (*)(int argc, char *argv[]);
