// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/notenewversionwindow.h"

#include "storage/listdocument.h"
#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

// The constructor does all the work: it sets up the window frame, puts two grey prompt lines one
// under the other, and places a button below them that hides the window. The second line takes its
// version number from currentFormatVersionText(), so the wording follows the format without an
// edit here. The children have this window as parent, so Qt deletes them with it and no member has
// to keep them.
NoteNewVersionWindow::NoteNewVersionWindow(QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(
        this, {"frmNoteNewV", QCoreApplication::translate("NoteNewVersionWindow", "New Version..."),
               3885, 4125, 3615, 1170});
    QLabel *line1 =
        makeLabel(this, "Label1",
                  QCoreApplication::translate("NoteNewVersionWindow",
                                              "This list has been automatically upgraded to be"),
                  120, 120, 3375, 255);
    QLabel *line2 =
        makeLabel(this, "Label2",
                  QCoreApplication::translate("NoteNewVersionWindow", "compatible with version %1")
                      .arg(currentFormatVersionText()),
                  120, 360, 3375, 255);
    setLabelColours(line1, promptGrey, palette().color(QPalette::WindowText));
    setLabelColours(line2, promptGrey, palette().color(QPalette::WindowText));
    auto *ok = new QPushButton(QCoreApplication::translate("NoteNewVersionWindow", "Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setAutoDefault(false);
    // The button is centred: 1200 on its left and 1215 for its width leave 1200 of the window's
    // 3615 on the right.
    twips::place(ok, 1200, 720, 1215, 375);
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
}
