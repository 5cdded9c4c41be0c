// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/windowlook.h"
#include "ui/info/aboutwindow.h"
#include "ui/info/helpwindow.h"
#include "ui/info/noteswindow.h"
#include "ui/main/mainwindow.h"

// Each handler gives openWindow its own member and a function creating the window as a child of
// Main, which therefore owns it.
void Main::openHelp() {
    openWindow(m_help, [this] { return new HelpWindow(this); });
}
void Main::openAbout() {
    openWindow(m_about, [this] { return new AboutWindow(this); });
}
void Main::openNotes() {
    openWindow(m_notes, [this] { return new NotesWindow(this); });
}
