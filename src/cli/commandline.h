// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's command-line face: `nomenkin --help`, `--version` and the commands (search,
// query, export) run without a window, under a QCoreApplication, and load no platform plugin.
namespace cli {

// Whether the arguments ask for a command-line run rather than the window: a command's name,
// or an option that is not one of the toolkit's own window options (-platform, -style, ...).
// Looks only at the raw arguments: called before any application object exists.
bool isCommandLine(int argc, char **argv);

// Runs the command line and gives the exit status: 0 done (or found), 1 nothing found, 2 an
// error or a wrong use. Makes the QCoreApplication itself.
int run(int argc, char **argv);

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
