// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/noteswindow.h"

#include "programversion.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QLabel>

// Lays out the release notes as a column of one-line labels, all with the same left edge, width
// and height. A local table gives each line's top, colour and text, and a single loop turns the
// entries into labels owned by the window. The version and the contact address are filled in as
// the table is built.
NotesWindow::NotesWindow(QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(this, {"frmNotes", QCoreApplication::translate("NotesWindow", "Notes..."),
                                3675, 3255, 4680, 2295});

    struct Line {
        const char *name;
        int top;
        bool grey;
        QString text;
    };
    // The sentence begun in Label8 ends in Label9, as each label holds one line; a translation has
    // to be split between the two as well.
    const Line lines[] = {
        {"Label1", 120, true,
         QCoreApplication::translate("NotesWindow", "Version %1 -- Info")
             .arg(QLatin1String(programVersion))},
        {"Label2", 360, false,
         QCoreApplication::translate(
             "NotesWindow", "--A new feature allows the list to be saved as a text file.")},
        {"Label3", 600, false,
         QCoreApplication::translate("NotesWindow",
                                     "--The font color on labels is now changable.")},
        {"Label4", 840, false,
         QCoreApplication::translate("NotesWindow",
                                     "--A general help topic was added to the help screen.")},
        {"Label5", 1080, false,
         QCoreApplication::translate("NotesWindow",
                                     "--An option to display a list's stats has been added.")},
        {"Label8", 1680, true,
         QCoreApplication::translate("NotesWindow", "Email me at %1 if you find problems or if you")
             .arg(contactAddress())},
        {"Label9", 1920, true,
         QCoreApplication::translate("NotesWindow", "have comments or suggestions.")},
    };
    for (const Line &line : lines) {
        QLabel *label = makeLabel(this, line.name, line.text, 120, line.top, 4455, 255);
        // Qt::white is an enum value, so it is made a QColor to give both branches a colour type.
        setLabelColours(label, line.grey ? promptGrey : QColor(Qt::white),
                        palette().color(QPalette::WindowText));
    }
}

// Static, so the address can be had without a window; Label8 takes it from here too.
QString NotesWindow::contactAddress() {
    return QStringLiteral("team@example.org");
}
