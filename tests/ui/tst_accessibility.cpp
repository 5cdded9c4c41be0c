// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard user get from every window: a name and a description
// for each control, labels tied to their fields, the focus order of each window, and every
// command within reach of the keyboard.
#include "everywindow.h"
#include "layoutcheck.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <memory>

using namespace testfiles;
using namespace uitest;

namespace {

QString accessibleText(QObject *object, QAccessible::Text which) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QString();
}

// The control that holds the focus, as a user sees it: a drop-down, not its edit field.
QString focusName() {
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    if (focus->parentWidget() && focus->parentWidget()->inherits("QComboBox"))
        focus = focus->parentWidget();
    return focus->objectName();
}

// A window of the program as a user opens it.
#define OPEN(main, window, shown)                                                                  \
    QWidget *shown = openFromMain(main, window);                                                   \
    QVERIFY2(shown, "the window did not open");                                                    \
    QVERIFY(QTest::qWaitForWindowExposed(shown))

void everyWindowRow() {
    QTest::addColumn<QString>("window");
    for (const QString &name : everyWindow())
        QTest::newRow(qPrintable(name)) << name;
}

const QStringList mainTabOrder = {
    "cmbName",    "txtNickname", "txtAge",         "txtHeight",      "txtPhone",
    "txtEmail",   "txtLocation", "txtDescription", "cmbAlias",       "txtList",
    "File1",      "cmdAddName",  "cmdDeleteName",  "cmdDeleteAlias", "cmdAddAlias",
    "cmdAddList", "cmdLoadList", "cmdRenameAlias", "cmdRenameName"};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    void everyControlNamedAndDescribed_data() { everyWindowRow(); }
    void everyControlNamedAndDescribed() {
        QFETCH(QString, window);
        WorkingFolder folder;
        Main main;
        OPEN(main, window, shown);
        QStringList missing;
        if (accessibleText(shown, QAccessible::Name).isEmpty())
            missing << window + QStringLiteral(" has no name");
        if (accessibleText(shown, QAccessible::Description).isEmpty())
            missing << window + QStringLiteral(" has no description");
        for (QWidget *control : controlsOf(shown)) {
            if (accessibleText(control, QAccessible::Name).isEmpty())
                missing << control->objectName() + QStringLiteral(" has no name");
            if (accessibleText(control, QAccessible::Description).isEmpty())
                missing << control->objectName() + QStringLiteral(" has no description");
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("; "))));
    }

    // The main window is offered as a window, every other one as a dialog, so that a screen
    // reader announces each as a window of its own.
    void windowRoles_data() { everyWindowRow(); }
    void windowRoles() {
        QFETCH(QString, window);
        WorkingFolder folder;
        Main main;
        OPEN(main, window, shown);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(iface);
        QCOMPARE(iface->role(),
                 window == QLatin1String("Main") ? QAccessible::Window : QAccessible::Dialog);
        QCOMPARE(iface->text(QAccessible::Name), shown->windowTitle());
        QVERIFY(iface->childCount() > 0);
    }

    // What a screen reader says for each control of the main window: its role and name. A
    // button's name holds its caption; a box takes its label's text.
    void mainWindowNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        auto row = [](const char *control, QAccessible::Role role, const char *name) {
            QTest::newRow(control)
                << QString::fromLatin1(control) << int(role) << QString::fromLatin1(name);
        };
        row("lblName", QAccessible::StaticText, "Name");
        row("cmbName", QAccessible::ComboBox, "Name");
        row("cmdAddName", QAccessible::Button, "Add name");
        row("cmdDeleteName", QAccessible::Button, "Delete name");
        row("cmdRenameName", QAccessible::Button, "Rename name");
        row("txtNickname", QAccessible::EditableText, "Nickname");
        row("lblAlias", QAccessible::StaticText, "Alias'");
        row("cmdAddAlias", QAccessible::Button, "Add alias");
        row("cmdDeleteAlias", QAccessible::Button, "Delete alias");
        row("cmdRenameAlias", QAccessible::Button, "Rename alias");
        row("txtAge", QAccessible::EditableText, "Age");
        row("txtHeight", QAccessible::EditableText, "Height");
        row("cmbAlias", QAccessible::ComboBox, "Aliases");
        row("txtPhone", QAccessible::EditableText, "Phone number");
        row("txtEmail", QAccessible::EditableText, "Email");
        row("txtLocation", QAccessible::EditableText, "Location");
        row("txtDescription", QAccessible::EditableText, "Description");
        row("txtList", QAccessible::EditableText, "List");
        row("File1", QAccessible::List, "List files");
        row("cmdAddList", QAccessible::Button, "Add List");
        row("cmdLoadList", QAccessible::Button, "Load List");
        row("Picture1", QAccessible::Graphic, "Nomenkin logo");
        row("Line1", QAccessible::Separator, "Divider");
    }
    void mainWindowNames() {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        Main main;
        QWidget *widget = main.findChild<QWidget *>(control);
        QVERIFY(widget);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QVERIFY(name.contains(button->text(), Qt::CaseInsensitive) ||
                    name.startsWith(button->text(), Qt::CaseInsensitive));
    }

    // Each label is the buddy of the field it names, and assistive technology is told so.
    void labelsNameTheirFields_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        auto row = [](const char *window, const char *label, const char *field) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(window, label)))
                << QString::fromLatin1(window) << QString::fromLatin1(label)
                << QString::fromLatin1(field);
        };
        row("Main", "lblName", "cmbName");
        row("Main", "lblNickname", "txtNickname");
        row("Main", "lblAlias", "cmbAlias");
        row("Main", "lblAge", "txtAge");
        row("Main", "lblHeight", "txtHeight");
        row("Main", "lblPhone", "txtPhone");
        row("Main", "lblEmail", "txtEmail");
        row("Main", "lblLocation", "txtLocation");
        row("Main", "lblDescription", "txtDescription");
        row("Main", "lblList", "txtList");
        row("frmRenameName", "lblRename", "txtRename");
        row("frmRenameAlias", "lblRename", "txtRename");
        row("frmSearch", "Label1", "txtSName");
        row("frmSearch", "Label2", "txtSAlias");
        row("frmListInfo", "Label4", "lblVersion");
        row("frmListInfo", "Label1", "lblList");
        row("frmListInfo", "Label2", "lblPeople");
        row("frmListInfo", "Label3", "lblAlias");
    }
    void labelsNameTheirFields() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, field);
        WorkingFolder folder;
        Main main;
        OPEN(main, window, shown);
        auto *labelWidget = shown->findChild<QLabel *>(label);
        auto *fieldWidget = shown->findChild<QWidget *>(field);
        QVERIFY(labelWidget);
        QVERIFY(fieldWidget);
        QCOMPARE(labelWidget->buddy(), fieldWidget);
        QAccessibleInterface *fieldIface = QAccessible::queryAccessibleInterface(fieldWidget);
        bool labelled = false;
        for (const auto &[other, relation] : fieldIface->relations(QAccessible::Label))
            labelled = labelled || other->object() == labelWidget;
        QVERIFY2(labelled, "the field's accessible relations do not name its label");
    }

    // Tab walks the controls in the window's order and comes back to the first; the focus
    // starts where the window says.
    void tabOrder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Main") << "Main" << mainTabOrder;
        QTest::newRow("frmRenameName")
            << "frmRenameName" << QStringList{"txtRename", "cmdChange", "cmdCancel"};
        QTest::newRow("frmRenameAlias")
            << "frmRenameAlias" << QStringList{"cmdCancel", "cmdChange", "txtRename"};
        // The text views of Search and Help come last: Tab reaches the results and the help
        // text, so that a screen reader can read them.
        QTest::newRow("frmSearch")
            << "frmSearch" << QStringList{"txtSName", "txtSAlias", "cmdSearch", "searchResults"};
        QTest::newRow("frmListInfo") << "frmListInfo" << QStringList{"Command1"};
        QTest::newRow("frmNoteNewV") << "frmNoteNewV" << QStringList{"cmdOk"};
        QTest::newRow("frmHelp") << "frmHelp"
                                 << QStringList{"cmdGeneral", "cmdLists",  "cmdNames", "cmdAlias",
                                                "cmdColors",  "cmdSearch", "txtTopic"};
    }
    void tabOrder() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        WorkingFolder folder;
        Main main;
        OPEN(main, window, shown);
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTRY_COMPARE(focusName(), order.first());
        QStringList walked{focusName()};
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusName();
        }
        QCOMPARE(walked, order + QStringList{order.first()});
    }

    // A keyboard user reaches every button of a window with Tab.
    void everyButtonReachedByTab_data() {
        // About and Notes have no buttons: they are closed with the window's close box.
        QTest::addColumn<QString>("window");
        for (const QString &name : everyWindow()) {
            if (name != QLatin1String("frmAbout") && name != QLatin1String("frmNotes"))
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    void everyButtonReachedByTab() {
        QFETCH(QString, window);
        WorkingFolder folder;
        Main main;
        OPEN(main, window, shown);
        QStringList buttons;
        for (QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
            if (button->isVisibleTo(shown) &&
                !button->objectName().startsWith(QLatin1String("qt_")))
                buttons << button->objectName();
        }
        QVERIFY(!buttons.isEmpty());
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTRY_VERIFY(QApplication::focusWidget());
        QStringList reached;
        const QString first = focusName();
        for (int i = 0; i < 400; ++i) {
            reached << focusName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (focusName() == first)
                break;
        }
        QStringList unreached;
        for (const QString &button : buttons) {
            if (!reached.contains(button))
                unreached << button;
        }
        QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QLatin1String(", "))));
    }

    // Every menu command by its mnemonics: Alt and the menu's letter, then the item's letter.
    void menuCommandsByMnemonic_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        for (const char *name : {"A4", "A2", "A5", "A3", "B2", "D2", "D3", "C2", "C4", "C3"}) {
            const QString item = QString::fromLatin1(name);
            QTest::newRow(name) << item.left(1) + QLatin1Char('1') << item;
        }
    }
    void menuCommandsByMnemonic() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        WorkingFolder folder;
        Main main;
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto *menuWidget = main.findChild<QMenu *>(menu);
        auto *action = main.findChild<QAction *>(item);
        QVERIFY(menuWidget);
        QVERIFY(action);
        const QKeySequence menuKey = QKeySequence::mnemonic(menuWidget->title());
        const QKeySequence itemKey = QKeySequence::mnemonic(action->text());
        QVERIFY2(!menuKey.isEmpty(), qPrintable(menuWidget->title()));
        QVERIFY2(!itemKey.isEmpty(), qPrintable(action->text()));
        // Each letter is the only one of its kind in its menu bar or menu.
        for (QAction *other : main.menuBar()->actions()) {
            if (other->menu() != menuWidget)
                QVERIFY(QKeySequence::mnemonic(other->text()) != menuKey);
        }
        for (QAction *other : menuWidget->actions()) {
            if (other != action)
                QVERIFY(QKeySequence::mnemonic(other->text()) != itemKey);
        }

        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(&main, menuKey);
        QTRY_VERIFY(menuWidget->isVisible());
        const QKeyCombination letter = itemKey[0];
        QTest::keyClick(menuWidget, letter.key(), letter.keyboardModifiers() & ~Qt::AltModifier);
        QTRY_COMPARE(triggered.count(), 1);
        QTRY_VERIFY(!menuWidget->isVisible());
    }

    // The picks of Main without a mouse: a list file with the arrow keys, a person from the
    // name drop-down's list, and a button with the space bar.
    void picksByKeyboard() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), listWithNames({"Ann", "Bob"})));
        QVERIFY(writeListFile(QStringLiteral("work.lst"), listWithNames({"Cy"})));
        Main main;
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        // The focus comes into the file list on its first file; Space picks it.
        auto *files = find<QListWidget>(&main, "File1");
        files->setFocus();
        QTest::keyClick(files, Qt::Key_Space);
        QCOMPARE(find<QLineEdit>(&main, "txtList")->text(), QStringLiteral("family.lst"));
        QTest::keyClick(files, Qt::Key_Down);
        QCOMPARE(find<QLineEdit>(&main, "txtList")->text(), QStringLiteral("work.lst"));
        QTest::keyClick(files, Qt::Key_Up);
        QCOMPARE(find<QLineEdit>(&main, "txtList")->text(), QStringLiteral("family.lst"));

        auto *load = find<QAbstractButton>(&main, "cmdLoadList");
        load->setFocus();
        QTest::keyClick(load, Qt::Key_Space);
        auto *names = find<QComboBox>(&main, "cmbName");
        QTRY_COMPARE(names->count(), 2);

        // Alt+Down opens the list, Down moves to the second name, Enter picks it.
        QSignalSpy picked(names, &QComboBox::activated);
        names->setFocus();
        QTest::keyClick(names, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(names->view()->isVisible());
        QTest::keyClick(names->view(), Qt::Key_Down);
        QTest::keyClick(names->view(), Qt::Key_Return);
        QTRY_VERIFY(!names->view()->isVisible());
        // Opening the list picks nothing; Enter picks once.
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toInt(), 1);
        QCOMPARE(names->currentText(), QStringLiteral("Bob"));
    }

    // Ctrl+C is File > Clear everywhere in Main, so copying from a box takes the other copy
    // key, Ctrl+Insert, which must still copy and clear nothing.
    void copyingByKeyboardDespiteClear() {
        WorkingFolder folder;
        Main main;
        main.show();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QApplication::clipboard()->clear();
        auto *nickname = find<QLineEdit>(&main, "txtNickname");
        nickname->setFocus();
        nickname->setText(QStringLiteral("Willa"));
        nickname->selectAll();
        QTest::keyClick(nickname, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Willa"));
        QCOMPARE(nickname->text(), QStringLiteral("Willa"));
    }

    // The status bar's message is what a screen reader reads out of it.
    void statusMessageReachesAssistiveTechnology() {
        WorkingFolder folder;
        Main main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        uitest::click(&main, "cmdLoadList");
        const QString message = main.statusBar()->currentMessage();
        QVERIFY(!message.isEmpty());
        QCOMPARE(accessibleText(main.statusBar(), QAccessible::Name), message);
        QVERIFY(!accessibleText(main.statusBar(), QAccessible::Description).isEmpty());
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
