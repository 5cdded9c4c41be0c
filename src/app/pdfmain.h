// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// export --pdf runs in a module of its own, which the program loads only for it: the PDF's
// pages are drawn with the GUI library, which every other command starts without.
inline constexpr char pdfModuleName[] = "nomenkin-pdf.so";

// The module's entry point: runs the command line under a QGuiApplication on the offscreen
// platform and gives the program's exit status.
inline constexpr char pdfEntryName[] = "nomenkinPdfMain";
using PdfEntry = int (*)(int argc, char *argv[]);
