// SPDX-License-Identifier: GPL-3.0-or-later
// The drop-down that makes its list ready when it first opens looks and behaves as one made
// editable with setEditable(true) and given the whole-text rows at once.
#include "ui/common/editabledropdown.h"
#include "ui/common/wholetextdelegate.h"
#include "uisupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QStringList>
#include <QTest>
#include <QWidget>

using uitest::installLook;

namespace {

// A drop-down set up the way setEditable makes one: the yardstick.
QComboBox *madeEditable(QWidget *parent) {
    auto *box = new QComboBox(parent);
    box->resize(153, 21);
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setItemDelegate(new WholeTextDelegate(box));
    return box;
}

QImage openedList(QComboBox *box) {
    box->showPopup();
    QWidget *list = box->view()->window();
    if (!QTest::qWaitForWindowExposed(list))
        return {};
    const QImage picture = list->grab().toImage();
    box->hidePopup();
    return picture;
}

} // namespace

class TestEditableDropDown : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    void sameAsMadeEditable_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty") << QStringList();
        QTest::newRow("accented") << QStringList{QStringLiteral("Élodie Ünal"),
                                                 QStringLiteral("Çağla Jõgi"),
                                                 QStringLiteral("Ångström Ñandú")};
        QStringList many;
        for (int i = 1; i <= 30; ++i) // more than the 20 rows shown: the list scrolls
            many << QStringLiteral("Person %1 gjy").arg(i);
        QTest::newRow("more than fit") << many;
    }
    void sameAsMadeEditable() {
        QFETCH(QStringList, entries);
        QWidget window;
        window.resize(400, 100);
        QComboBox *yardstick = madeEditable(&window);
        auto *box = new EditableDropDown(&window);
        box->resize(yardstick->size());
        yardstick->move(0, 40);
        box->move(0, 70);
        for (QComboBox *b : {yardstick, static_cast<QComboBox *>(box)}) {
            b->setMaxVisibleItems(20);
            b->addItems(entries);
        }
        // Neither drop-down has the focus, which draws a frame of its own, nor lies under the
        // pointer, which lightens its button.
        auto *elsewhere = new QLineEdit(&window);
        elsewhere->move(200, 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        elsewhere->setFocus();

        QVERIFY(box->isEditable());
        QVERIFY(box->lineEdit());
        QCOMPARE(box->completer(), nullptr);
        QCOMPARE(box->focusPolicy(), yardstick->focusPolicy());
        QCOMPARE(box->grab().toImage(), yardstick->grab().toImage());
        if (entries.isEmpty())
            return; // an empty list does not open

        const QImage expected = openedList(yardstick);
        QVERIFY(!expected.isNull());
        const QImage shown = openedList(box);
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(shown, expected);
        QVERIFY(qobject_cast<WholeTextDelegate *>(box->itemDelegate()));
        QCOMPARE(box->view()->verticalScrollBarPolicy(),
                 yardstick->view()->verticalScrollBarPolicy());
        // Opened again, it is as it was.
        QCOMPARE(openedList(box), expected);
    }

    // Typing is typing: no entry is completed into the field.
    void typingCompletesNothing() {
        EditableDropDown box;
        box.addItems({QStringLiteral("Annabel"), QStringLiteral("Anna")});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.lineEdit()->setFocus();
        box.setEditText(QString());
        QTest::keyClicks(box.lineEdit(), QStringLiteral("Ann"));
        QCOMPARE(box.lineEdit()->text(), QStringLiteral("Ann"));
        QCOMPARE(box.lineEdit()->selectedText(), QString());
    }
};

QTEST_MAIN(TestEditableDropDown)
#include "tst_editabledropdown.moc"
