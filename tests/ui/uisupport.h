// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QTest>
#include <QWidget>

class Main;
class QLabel;

// Helpers for tests on the real widgets.
namespace uitest {

// Sets the program's style and font, as the program does at start. Call in initTestCase.
void installLook();

// Stops the test program, naming the test function and the control it could not find: a
// test cannot go on without it, and QtTest's checks cannot return a pointer.
[[noreturn]] void missingControl(const QWidget *parent, const char *type, const char *name);

// The child of `parent` with the given object name and type. Never null: when there is no such
// child, the test program stops with a message naming the test and the control.
template <typename T> T *find(QWidget *parent, const char *name) {
    T *child = parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!child)
        missingControl(parent, T::staticMetaObject.className(), name);
    return child;
}

// A rectangle given in twips as the pixels it covers at 15 twips per pixel, worked out here
// and not by the program's own conversion.
inline QRect pixels(int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
}
inline QRect pixels(const QRect &twips) {
    return pixels(twips.x(), twips.y(), twips.width(), twips.height());
}

// A top-level window of the application by object name, or null.
QWidget *topLevel(const char *name);

// The colour a widget shows at a point (in its own coordinates), from a real grab.
QColor pixelAt(QWidget *widget, QPoint point);

// The colour a label's background shows, from a grab of the label in its window, taken at a
// corner where no text is drawn.
QColor labelBackground(QLabel *label);

// Clicks a button by its object name in `parent`.
void click(QWidget *parent, const char *name);

// Picks entry `index` of a drop-down as a user does, through its list.
void pick(QWidget *parent, const char *comboName, int index);

// Types text into a text box or an editable drop-down, replacing what it holds.
void typeInto(QWidget *parent, const char *name, const QString &text);

// Triggers a menu item of `window` by object name (A2 is File > Save).
void triggerMenu(QWidget *window, const char *actionName);

} // namespace uitest
