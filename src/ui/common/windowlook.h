// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/accessibility.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

// The look shared by every window other than the main one: white background, a border of
// fixed size (sizable only where asked), a close box without minimise or maximise buttons,
// no task-bar entry of its own, the program's icon. `clientLeft` and friends are twips.
// The window is destroyed by its close box (WA_DeleteOnClose).
struct SecondaryWindowLook {
    const char *objectName;
    QString caption;
    int clientLeft;
    int clientTop;
    int clientWidth;
    int clientHeight;
    bool sizable = false;
};
void setupSecondaryWindow(QWidget *window, const SecondaryWindowLook &look);

// Gives a label a background and text colour that it paints itself.
void setLabelColours(QLabel *label, const QColor &background, const QColor &text);

// A label at a twip rectangle, named and captioned.
QLabel *makeLabel(QWidget *parent, const char *objectName, const QString &caption, int left,
                  int top, int width, int height);

// The light grey of prompt and title labels (0x00E0E0E0).
inline const QColor promptGrey(0xE0, 0xE0, 0xE0);

// Shows the window held by `slot`, creating it with `create` when there is none: a window
// that exists is shown as it was and brought to the front, also from minimised.
template <typename Create> QWidget *openWindow(QPointer<QWidget> &slot, Create create) {
    if (!slot) {
        slot = create();
        describeForAssistiveTechnology(slot);
    }
    // A minimised window comes back as it was left, not just raised behind its icon.
    if (slot->isMinimized())
        slot->setWindowState(slot->windowState() & ~Qt::WindowMinimized);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

// The program's icon and logo.
QIcon programIcon();
QPixmap programLogo();

// Reads the logo ahead of the window that shows it: the next programLogo() hands over this
// picture instead of reading its file. On a display server start-up reads it while the font
// configuration loads on its thread, which nothing else can do before a window is built.
void readProgramLogoAhead();
