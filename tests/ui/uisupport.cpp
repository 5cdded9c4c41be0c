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
    return image.pixelColor(QPoint(int(point.x() * ratio), int(point.y() * ratio)));
}

QColor labelBackground(QLabel *label) {
    QWidget *window = label->window();
    const QPoint corner = label->mapTo(window, QPoint(label->width() - 2, label->height() - 2));
    return pixelAt(window, corner);
}

void click(QWidget *parent, const char *name) {
    auto *button = find<QPushButton>(parent, name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void pick(QWidget *parent, const char *comboName, int index) {
    auto *combo = find<QComboBox>(parent, comboName);
    QVERIFY2(combo, comboName);
    QVERIFY(index < combo->count());
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    const QRect rect = view->visualRect(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!view->isVisible());
}

void typeInto(QWidget *parent, const char *name, const QString &text) {
    QLineEdit *edit = find<QLineEdit>(parent, name);
    if (!edit) {
        auto *combo = find<QComboBox>(parent, name);
        QVERIFY2(combo, name);
        edit = combo->lineEdit();
    }
    QVERIFY2(edit, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void triggerMenu(QWidget *window, const char *actionName) {
    auto *action = window->findChild<QAction *>(QLatin1String(actionName));
    QVERIFY2(action, actionName);
    action->trigger();
}

} // namespace uitest
