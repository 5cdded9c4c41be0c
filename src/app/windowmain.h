// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window lives in a module of its own, which the program loads only to open the window:
// the command line starts without loading the widgets and what they load (measured: 18 ms a
// start with them, 7 ms without).
inline constexpr char windowModuleName[] = "nomenkin-window.so";

// The module's entry point: starts the window and gives the program's exit status.
// `mainReachedNs` is when main() began, on the steady clock, for the start-up steps.
inline constexpr char windowEntryName[] = "nomenkinWindowMain";
using WindowEntry = int (*)(int argc, char *argv[], long long mainReachedNs);
