// SPDX-License-Identifier: GPL-3.0-or-later
#include "uisupport.h"

#include "ui/common/applicationlook.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace uitest {

// Drives real widgets for the tests: looks controls up by object name, sends them mouse and key
// events, and reads colours back from a grab. click and pick go through find, which ends in
// missingControl when nothing matches, so they use its result without a null check. The QVERIFY
// checks return only from the helper they stand in, so the calling test runs on after one fails.
void missingControl(const QWidget *parent, const char *type, const char *name) {
    const char *test = QTest::currentTestFunction();
    const char *row = QTest::currentDataTag();
    const QByteArray window =
        parent ? parent->objectName().toUtf8() + " (" + parent->metaObject()->className() + ')'
               : QByteArray("no window at all");
    const bool hasRow = row && *row;
    qFatal("%s%s%s: no %s named %s in %s", test ? test : "outside any test function",
           hasRow ? ":" : "", hasRow ? row : "", type, name, window.constData());
}

void installLook() {
    installApplicationLook(*qApp);
}

QWidget *topLevel(const char *name) {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(name))
            return w;
    }
    return nullptr;
}

QColor pixelAt(QWidget *widget, QPoint point) {
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // The grab is in device pixels, the point in widget coordinates: at a ratio of 2, point (10,
    // 4) reads image pixel (20, 8).
    return image.pixelColor(QPoint(int(point.x() * ratio), int(point.y() * ratio)));
}

QColor labelBackground(QLabel *label) {
    QWidget *window = label->window();
    const QPoint corner = label->mapTo(window, QPoint(label->width() - 2, label->height() - 2));
    return pixelAt(window, corner);
}

void click(QWidget *parent, const char *name) {
    auto *button = find<QPushButton>(parent, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void pick(QWidget *parent, const char *comboName, int index) {
    auto *combo = find<QComboBox>(parent, comboName);
    QVERIFY(index < combo->count());
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    // The rows are measured and clicked only once the popup is up.
    QTRY_VERIFY(view->isVisible());
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    const QRect rect = view->visualRect(item);
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
    // view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!view->isVisible());
}

void typeInto(QWidget *parent, const char *name, const QString &text) {
    // A text box, or the edit field of a drop-down.
    QLineEdit *edit = parent->findChild<QLineEdit *>(QLatin1String(name));
    if (!edit)
        edit = find<QComboBox>(parent, name)->lineEdit();
    // lineEdit() is null for a drop-down that is not editable.
    QVERIFY2(edit, name);
    edit->setFocus();
    edit->selectAll();
    // Clears the selection even when text is empty and keyClicks sends nothing.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void triggerMenu(QWidget *window, const char *actionName) {
    auto *action = window->findChild<QAction *>(QLatin1String(actionName));
    QVERIFY2(action, actionName);
    action->trigger();
}

} // namespace uitest
