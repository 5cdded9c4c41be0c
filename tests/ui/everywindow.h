// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QWidget>

class Main;

// Every window of the program, and how a user brings each one up from the main window.
namespace uitest {

// The object names of all windows, the main one first.
QStringList everyWindow();

// Opens the named window from `main` as a user does (a menu item, a button, loading an old
// list for the New Version notice) and returns it shown; `main` itself for "Main". Null
// when the command does not open that window. Works in the current folder: hold a
// testfiles::WorkingFolder.
QWidget *openFromMain(Main &main, const QString &windowName);

} // namespace uitest
