// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/listcommands.h"
#include "storage/listdocument.h"

#include <QString>
#include <QStringList>

#include <functional>

// The program's command-line face: `nomenkin --help`, `--version` and the commands (search,
// query, export, import, sync) run without a window, under a QCoreApplication, and load no
// platform plugin.
namespace cli {

// How a command-line run ends.
inline constexpr int exitFound = 0;   // done, or something found
inline constexpr int exitNothing = 1; // nothing found
inline constexpr int exitError = 2;   // an error, or a wrong use
// A sync that would need a person: no password to be had, or no secret store that answers.
inline constexpr int exitNeedsPerson = 3;

// Whether the arguments ask for a command-line run rather than the window: a command's name,
// or an option that is not one of the toolkit's own window options (-platform, -style, ...).
// Looks only at the raw arguments: called before any application object exists.
bool isCommandLine(int argc, char **argv);

// Runs the command line and gives the exit status: 0 done (or found), 1 nothing found, 2 an
// error or a wrong use. Makes the QCoreApplication itself.
int run(int argc, char **argv);

// Whether the arguments ask for `export --pdf`, which draws its pages with the GUI library:
// that run is made by the PDF module (app/pdfmain.h), which the program loads only for it.
bool needsPdfModule(int argc, char **argv);

// Writes the PDF of a list read from `listPath` to `target`, as Export as PDF does.
struct PdfExport {
    listcommands::Report report;
    int people = 0;
    int pages = 0;
};
using PdfWriter = std::function<PdfExport(const ListDocument &document, const QString &listPath,
                                          const QString &target)>;

// Whether the arguments ask for `sync`, which talks to an address-book server: that run is
// made by the sync module (app/syncmain.h), which the program loads only for it, so that no
// other command loads the network, D-Bus and secret-store libraries.
bool needsSyncModule(int argc, char **argv);

// Syncs the list file at `listPath`, which exists, with the address book it is paired with,
// telling what happened on standard error; gives the exit status.
using ListSync = std::function<int(const QString &listPath)>;

// What a module of the program adds to the commands.
struct ModuleCommands {
    PdfWriter writePdf; // export --pdf
    ListSync syncList;  // sync
};

// Runs the command line under the application object the caller made (a module's), with the
// commands the module adds.
int runInApplication(const ModuleCommands &added);

// Where the window starts: the folder to work in (empty: the current one) and the list file
// to show in List and load (empty: none), or why the arguments name neither.
struct WindowStart {
    QString folder;
    QString list;
    QString failure;
};

// The window's arguments, after the program's name and without the toolkit's options:
// nothing, a folder, or a list file (its folder, and the file's name in it).
WindowStart windowStart(const QStringList &arguments);

// How to learn the right use, told after a wrong one.
QString helpHint();

} // namespace cli
