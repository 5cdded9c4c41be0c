// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainscreen.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

using namespace testfiles;
using namespace uitest;
using namespace mainscreen;

namespace {

// A relative name, so the tests read and write it in the current folder.
const QString family = QStringLiteral("family.lst");

// Ann (nickname Annie, alias Nan), Bob, Cleo.
ListDocument familyDocument() {
    // People and aliases are numbered from 1 in the order given, so edit(1) is Ann and edit(2) is
    // Bob. Cleo keeps empty fields. Tests compare the file with a fresh copy of this document to
    // prove that an undo was complete.
    ListDocument d = listWithNames({"Ann", "Bob", "Cleo"});
    d.edit(1).nickname = QStringLiteral("Annie");
    d.edit(1).alias(1) = QStringLiteral("Nan");
    d.edit(2).nickname = QStringLiteral("Bobby");
    return d;
}

// Stops the program with the test's name when the item is missing, so callers can use the result
// without checking it.
QAction *action(Main &w, const char *name) {
    auto *item = w.findChild<QAction *>(QLatin1String(name));
    if (!item)
        qFatal("%s: no menu item %s", QTest::currentTestFunction(), name);
    return item;
}

// Picks a name in cmbName by its text, as the user does through the list.
void pickNamed(Main &w, const QString &name) {
    // indexOf gives -1 for a name that is not in the list; the check then fails the test and
    // returns before pickName receives that index.
    const int index = entries(w, "cmbName").indexOf(name);
    QVERIFY2(index >= 0, qPrintable(name));
    pickName(w, index);
}

} // namespace

// Each test builds its own window and files, so it begins with no steps to undo. The checks look
// at the bytes on disk as well as the screen, since an undo has to bring back both.
class UndoTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    void itemsStandAboveColorsAndSayWhatTheyUndo() {
        Loaded l(familyDocument());
        QMenu *edit = l.w.findChild<QMenu *>(QStringLiteral("B1"));
        QVERIFY(edit);
        QStringList names;
        // Compared by object name and in menu order; separators are left out, so they may be moved
        // without breaking this.
        for (QAction *item : edit->actions()) {
            if (!item->isSeparator())
                names << item->objectName();
        }
        QCOMPARE(names, (QStringList{"mnuUndo", "mnuRedo", "B2"}));
        QAction *undo = action(l.w, "mnuUndo");
        QAction *redo = action(l.w, "mnuRedo");
        // Loading a list is not a step, so both items start disabled.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        // The whole list is compared, order included, as Qt treats the first shortcut as the
        // primary one. Redo answers to two key sequences.
        QCOMPARE(undo->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
        QCOMPARE(redo->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y)}));

        pickNamed(l.w, "Ann");
        click(&l.w, "cmdDeleteName");
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QString::fromUtf8("&Undo Delete Name \u201CAnn\u201D"));
        // The single step moves from undo to redo: the first item is disabled again and the second
        // takes over the command's words.
        triggerMenu(&l.w, "mnuUndo");
        QVERIFY(!undo->isEnabled());
        QCOMPARE(redo->text(), QString::fromUtf8("&Redo Delete Name \u201CAnn\u201D"));

        // An "&" in a name is shown, not made a mnemonic.
        typeInto(&l.w, "cmbName", "Tom & Jerry");
        click(&l.w, "cmdAddName");
        // An action's text shows "&&" as one ampersand, so the doubled sign here is the name
        // exactly as typed.
        QCOMPARE(undo->text(), QString::fromUtf8("&Undo Add Name \u201CTom && Jerry\u201D"));
    }

    // Each command undone gives back the file byte for byte, and redone the bytes it wrote.
    void everyCommandUndoneAndRedone_data() {
        // The value selects the branch in the test below; the row name is what a failure shows.
        QTest::addColumn<QString>("command");
        QTest::newRow("Save") << "save";
        QTest::newRow("Add Name") << "addName";
        QTest::newRow("Delete Name") << "deleteName";
        QTest::newRow("Add Alias") << "addAlias";
        QTest::newRow("Delete Alias") << "deleteAlias";
        QTest::newRow("Rename Name") << "renameName";
        QTest::newRow("Rename Alias") << "renameAlias";
    }
    void everyCommandUndoneAndRedone() {
        QFETCH(QString, command);
        Loaded l(familyDocument());
        Main &w = l.w;
        // Raw bytes, not a parsed document, so a change in the way the file is written would be
        // noticed as well.
        const QByteArray before = readBytes(family);
        // Ann is the starting point for every command, because she has both a nickname and an
        // alias to change or delete.
        pickNamed(w, "Ann");
        if (command == "save") {
            typeInto(&w, "txtNickname", "Anna");
            triggerMenu(&w, "A2");
        } else if (command == "addName") {
            // Replaces the picked "Ann" in the box, so the command adds a new person.
            typeInto(&w, "cmbName", "Dan");
            click(&w, "cmdAddName");
        } else if (command == "deleteName") {
            click(&w, "cmdDeleteName");
        } else if (command == "addAlias") {
            typeInto(&w, "cmbAlias", "Annushka");
            click(&w, "cmdAddAlias");
        } else if (command == "deleteAlias") {
            // "Nan" is the only alias in the family document, so it has to be named exactly.
            typeInto(&w, "cmbAlias", "Nan");
            click(&w, "cmdDeleteAlias");
        } else if (command == "renameName") {
            // The renames are called on Main directly, without their window; CloseWindow is the
            // answer expected when the new name is accepted.
            QVERIFY(w.renameName("Anne") == Main::AfterChange::CloseWindow);
        } else if (command == "renameAlias") {
            typeInto(&w, "cmbAlias", "Nan");
            QVERIFY(w.renameAlias("Nanny") == Main::AfterChange::CloseWindow);
        }
        const QByteArray after = readBytes(family);
        // A command that did nothing would make the undo comparison pass without proof, so the
        // file must differ first; the status text tells why if it does not.
        QVERIFY2(after != before, qPrintable(statusText(w)));
        // "&Undo " is six characters, which leaves for example the words Delete Name and the
        // quoted name. Read before the undo, since the item's text changes with it.
        const QString text = action(w, "mnuUndo")->text().mid(6); // without "&Undo "

        triggerMenu(&w, "mnuUndo");
        QCOMPARE(readBytes(family), before);
        QCOMPARE(statusText(w), QStringLiteral("Undid %1 in family.lst.").arg(text));
        // The redo must give the very bytes the command wrote, not merely an equal list.
        triggerMenu(&w, "mnuRedo");
        QCOMPARE(readBytes(family), after);
        QCOMPARE(statusText(w), QStringLiteral("Redid %1 in family.lst.").arg(text));
    }

    // After an undo the list is shown as it now is, the person named in Name still on show.
    void screenAfterUndoShowsTheListAndKeepsThePerson() {
        Loaded l(familyDocument());
        Main &w = l.w;
        pickNamed(w, "Bob");
        typeInto(&w, "txtNickname", "Robert");
        // The first of two steps: Bobby becomes Robert. The deletion of Ann is the second, and so
        // the first to be undone.
        triggerMenu(&w, "A2");
        pickNamed(w, "Ann");
        click(&w, "cmdDeleteName");
        QCOMPARE(entries(w, "cmbName"), (QStringList{"Bob", "Cleo"}));

        // With Ann deleted Bob is first in the list; her return makes him second. The window must
        // therefore keep him by name and not by position.
        typeInto(&w, "cmbName", "Bob");
        triggerMenu(&w, "mnuUndo"); // Delete Name "Ann" comes back
        QCOMPARE(entries(w, "cmbName"), (QStringList{"Ann", "Bob", "Cleo"}));
        QCOMPARE(text(w, "cmbName"), QStringLiteral("Bob"));
        QCOMPARE(text(w, "txtNickname"), QStringLiteral("Robert"));

        // The person on show is the one this step changes, so the box has to take the restored
        // nickname from the list.
        triggerMenu(&w, "mnuUndo"); // the Save of Bob's nickname
        QCOMPARE(text(w, "cmbName"), QStringLiteral("Bob"));
        QCOMPARE(text(w, "txtNickname"), QStringLiteral("Bobby"));
        // With both steps undone, the file holds the starting list again.
        COMPARE_LIST(readBack(family), familyDocument());
    }

    // A step of another list changes that list's file, leaves the screen and says which file.
    void undoOfAnotherListsStepNamesItsFile() {
        // Two lists are needed, so the folder and window are set up here instead of through
        // Loaded.
        WorkingFolder folder;
        QVERIFY(writeListFile("other.lst", listWithNames({"Zed"})));
        QVERIFY(writeListFile(family, familyDocument()));
        Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        load(w, "other.lst");
        pickNamed(w, "Zed");
        click(&w, "cmdDeleteName");
        // Kept after the deletion, to show later that the undo wrote to this file.
        const QByteArray otherAfter = readBytes("other.lst");
        load(w, family);
        // Taken once family.lst is loaded: the steps outlast the change of list, and undoing one
        // must leave this picture as it is.
        const Screen shown = screen(w);

        triggerMenu(&w, "mnuUndo");
        QCOMPARE(readBack("other.lst").name(1), QStringLiteral("Zed"));
        QVERIFY(readBytes("other.lst") != otherAfter);
        COMPARE_SCREENS(screen(w), shown);
        QCOMPARE(statusText(w),
                 QString::fromUtf8("Undid Delete Name \u201CZed\u201D in other.lst."));
    }

    // An undo writes back the earlier content, which would wipe out changes made outside the
    // program; so it is refused when the file is no longer as the command left it.
    void undoRefusedWhenTheFileChangedByHand() {
        Loaded l(familyDocument());
        Main &w = l.w;
        pickNamed(w, "Ann");
        click(&w, "cmdDeleteName");
        // An added line end is enough: the list's people are the same, but the bytes are not.
        const QByteArray edited = readBytes(family) + "\r\n";
        writeBytes(family, edited);

        triggerMenu(&w, "mnuUndo");
        QCOMPARE(readBytes(family), edited);
        QVERIFY2(statusText(w).contains(QStringLiteral("family.lst")), qPrintable(statusText(w)));
        // The message has to name the file and say that the undo did not happen.
        QVERIFY(statusText(w).startsWith(QStringLiteral("Could not undo")));
        QVERIFY(action(w, "mnuUndo")->isEnabled()); // the step keeps its place
    }

    void addListUndoneRemovesTheFilesAndRefillsTheFileList() {
        // The folder starts empty, so this one command creates both the list and the registry, and
        // its undo must remove both files rather than leave them empty.
        WorkingFolder folder;
        Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        typeInto(&w, "txtList", "friends");
        click(&w, "cmdAddList");
        auto *files = find<QListWidget>(&w, "File1");
        QCOMPARE(files->count(), 1);
        triggerMenu(&w, "mnuUndo");
        QVERIFY(!QFile::exists("friends.lst"));
        QVERIFY(!QFile::exists("Lists.dat"));
        QCOMPARE(files->count(), 0);
        triggerMenu(&w, "mnuRedo");
        QVERIFY(QFile::exists("friends.lst"));
        // The registry keeps the name as typed, without the ".lst" of the file.
        QCOMPARE(readRegistry()->name(1), QStringLiteral("friends"));
        QCOMPARE(files->count(), 1);
    }

    // Ctrl+Z in a box with typing of its own undoes the typing; elsewhere it is Edit > Undo.
    void ctrlZUndoesTypingInABoxElseTheLastCommand_data() {
        // The second column decides who should get the key: true for the box, false for the
        // window's Undo.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("typed");
        QTest::newRow("typing in txtNickname") << "txtNickname" << true;
        QTest::newRow("typing in cmbAlias") << "cmbAlias" << true;
        QTest::newRow("txtNickname, nothing typed") << "txtNickname" << false;
        QTest::newRow("typing in txtList") << "txtList" << true;
        QTest::newRow("a button") << "cmdAddName" << false;
    }
    void ctrlZUndoesTypingInABoxElseTheLastCommand() {
        QFETCH(QString, focus);
        QFETCH(bool, typed);
        Loaded l(familyDocument());
        Main &w = l.w;
        const QByteArray before = readBytes(family);
        pickNamed(w, "Bob");
        // Gives the window a step to undo, so that a Ctrl+Z reaching the wrong receiver would show
        // in the file.
        click(&w, "cmdDeleteName"); // empties cmbName: the boxes show Bob no more
        const QByteArray deleted = readBytes(family);
        QVERIFY(deleted != before);

        QWidget *target = w.findChild<QWidget *>(focus);
        QVERIFY(target);
        // In an editable combo box the typing goes to the line edit inside it, which also holds
        // the focus and the undo history.
        if (auto *combo = qobject_cast<QComboBox *>(target))
            target = combo->lineEdit();
        target->setFocus();
        // Focus may arrive only after events are processed, and keys sent earlier would prove
        // nothing.
        QTRY_VERIFY(target->hasFocus());
        if (typed) {
            auto *box = qobject_cast<QLineEdit *>(target);
            box->setText(QString()); // a box emptied by a program holds no typing to undo
            // Characters typed in a row form one step in a QLineEdit, so a single Ctrl+Z takes
            // back both.
            QTest::keyClicks(box, "xy");
        }
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        // The box used the key: its typing is gone, the file is untouched and the command can
        // still be undone.
        if (typed) {
            QCOMPARE(qobject_cast<QLineEdit *>(target)->text(), QString());
            QCOMPARE(readBytes(family), deleted);
            QVERIFY(action(w, "mnuUndo")->isEnabled());
        } else {
            // With nothing typed the key undoes the deletion, and Ctrl+Y from the same place
            // deletes Bob again.
            QCOMPARE(readBytes(family), before);
            QVERIFY(!action(w, "mnuUndo")->isEnabled());
            QTest::keyClick(target, Qt::Key_Y, Qt::ControlModifier);
            QCOMPARE(readBytes(family), deleted);
        }
    }

    // A command empties the boxes without leaving typing to undo: Ctrl+Z there is the window's,
    // and undoes the command.
    void boxesEmptiedByACommandHoldNothingToUndo() {
        Loaded l(familyDocument());
        Main &w = l.w;
        typeInto(&w, "cmbName", "Dan");
        click(&w, "cmdAddName"); // empties the seven boxes
        auto *nickname = find<QLineEdit>(&w, "txtNickname");
        // Checked before the key is sent: history left in the box would let it bring back old text
        // and keep Ctrl+Z from the window.
        QVERIFY(!nickname->isUndoAvailable());
        nickname->setFocus();
        QTest::keyClick(nickname, Qt::Key_Z, Qt::ControlModifier);
        // The file is back to the three people, so the key undid the adding of Dan although a text
        // box had the focus.
        COMPARE_LIST(readBack(family), familyDocument());
        QVERIFY(!action(w, "mnuUndo")->isEnabled());
        QCOMPARE(statusText(w), QString::fromUtf8("Undid Add Name \u201CDan\u201D in family.lst."));
    }
};

QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
