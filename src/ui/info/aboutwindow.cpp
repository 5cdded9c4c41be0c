// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/aboutwindow.h"

#include "programversion.h"
#include "ui/common/twips.h"
#include "ui/common/windowlook.h"

#include <QCoreApplication>
#include <QLabel>

// Builds the whole window once, in twips: the shared setup, four centred text lines, then the logo
// below them. Nothing is kept in members, as the labels belong to the window as Qt children.
AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent) {
    setupSecondaryWindow(this, {"frmAbout", QCoreApplication::translate("AboutWindow", "About..."),
                                4110, 3780, 3735, 2730});

    struct Line {
        const char *name;
        QString text;
        int left, top, width;
    };
    // The boxes differ in width but share one centre: 840 + 1935 / 2 and 1080 + 1455 / 2 both give
    // 1807.5 twips. Change left and width together, or a line drifts off centre.
    const Line lines[] = {
        {"Label1", QStringLiteral("Nomenkin"), 840, 120, 1935},
        {"Label2",
         QCoreApplication::translate("AboutWindow", "Version %1")
             .arg(QLatin1String(programVersion)),
         1080, 480, 1455},
        {"Label3", QCoreApplication::translate("AboutWindow", "Oct 20, 2002"), 1080, 840, 1455},
        {"Label4", QCoreApplication::translate("AboutWindow", "The Nomenkin team"), 1080, 1200,
         1455},
    };
    for (const Line &line : lines) {
        QLabel *label = makeLabel(this, line.name, line.text, line.left, line.top, line.width, 375);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setLabelColours(label, Qt::white, palette().color(QPalette::WindowText));
    }

    // The main window's logo, centred in its box.
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAccessibleName(QCoreApplication::translate("AboutWindow", "Nomenkin logo"));
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    picture->setPixmap(programLogo());
    setLabelColours(picture, Qt::white, palette().color(QPalette::WindowText));
    // Same left and width as Label1, so the logo shares the text's centre; Label4 ends at 1200 +
    // 375 = 1575, above this top.
    twips::place(picture, 840, 1680, 1935, 975);
}
