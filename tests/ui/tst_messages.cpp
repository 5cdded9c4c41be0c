// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainscreen.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QTest>

#include <functional>

using namespace testfiles;
using namespace uitest;
using namespace mainscreen;

namespace {

// Ann (alias Nan) in slot 1, Bob in 2, Ann again (alias Nan) in 4; slot 3 is free but holds
// the alias Nan, as a slot emptied by Add Name with an empty name can.
ListDocument list() {
    // The empty string keeps slot 3 without a name, so the second Ann lands in slot 4. Three slots
    // have a name, which is where the 47 in the messages below comes from: 47 and 3 make 50 slots.
    ListDocument d = listWithNames({"Ann", "Bob", "", "Ann"});
    d.edit(1).alias(1) = QStringLiteral("Nan");
    d.edit(3).alias(1) = QStringLiteral("Nan");
    // Here Nan is alias 2, while in slot 1 it is alias 1, so deleting it from both Anns has to
    // find it by its text and not by its position.
    d.edit(4).alias(2) = QStringLiteral("Nan");
    return d;
}

using Steps = std::function<void(Main &)>;

// Only fills the Name box; the step that follows it chooses the command. An empty string makes
// that command act on the slots without a name.
void named(Main &w, const QString &name) {
    typeInto(&w, "cmbName", name);
}

// Loads full.lst, whose slots all have a name but the last.
void loadAllButOneNamed(Main &w) {
    // The loop stops one short of maxPeople, which leaves exactly one slot free and brings out the
    // "one slot" wording in place of a count.
    QStringList names;
    for (int slot = 1; slot < maxPeople; ++slot)
        names << QStringLiteral("P%1").arg(slot);
    // A failing QVERIFY leaves only this function, so the calling steps would still run, but the
    // row is already marked as failed.
    QVERIFY(writeListFile(QStringLiteral("full.lst"), listWithNames(names)));
    // The file has to exist before its name is loaded. From here on the commands act on full.lst,
    // which is why those messages no longer name family.lst.
    typeInto(&w, "txtList", "full.lst");
    click(&w, "cmdLoadList");
}

} // namespace

// The status bar says what a command really did where its rule acts on more than the user may
// think: every slot without a name, every person of a name.
class MessagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    // Each row pairs the steps with the whole text expected afterwards. The lambdas are wrapped in
    // Steps because Qt Test checks a value's type against its column; they are only stored here
    // and run later, each on its own window.
    void messagesSayWhatHappened_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("message");
        // Slot 3 counts among the 47 although it holds an alias: what matters is the missing name.
        QTest::newRow("Save, Name empty") << Steps([](Main &w) {
            named(w, "");
            triggerMenu(&w, "A2");
        }) << "Saved the boxes into the 47 slots without a name in family.lst (Name is empty).";
        QTest::newRow("Save, two people of the name") << Steps([](Main &w) {
            named(w, "Ann");
            triggerMenu(&w, "A2");
        }) << u"Saved the 2 people named “Ann” in family.lst."_qs;
        // Bob is only in slot 2, so the command did no more than expected and the message gives no
        // count.
        QTest::newRow("Save, one person") << Steps([](Main &w) {
            named(w, "Bob");
            triggerMenu(&w, "A2");
        }) << "Saved family.lst.";
        QTest::newRow("Delete Name, Name empty") << Steps([](Main &w) {
            named(w, "");
            click(&w, "cmdDeleteName");
        }) << "Cleared the 47 slots without a name in family.lst (Name is empty).";
        // Of the slots without a name only slot 3 holds Nan. The Anns have it too, but an empty
        // Name does not reach them.
        QTest::newRow("Delete Alias, Name empty")
            << Steps([](Main &w) {
                   named(w, "");
                   typeInto(&w, "cmbAlias", "Nan");
                   click(&w, "cmdDeleteAlias");
               })
            << u"Deleted the alias “Nan” from the slots without a name in family.lst (Name is "
               u"empty)."_qs;
        QTest::newRow("Delete Alias, two people of the name") << Steps([](Main &w) {
            named(w, "Ann");
            typeInto(&w, "cmbAlias", "Nan");
            click(&w, "cmdDeleteAlias");
        }) << u"Deleted the alias “Nan” of the 2 people named “Ann” in family.lst."_qs;
        // The count includes the person just added: one Bob before, two after.
        QTest::newRow("Add Name, a second of the name") << Steps([](Main &w) {
            named(w, "Bob");
            click(&w, "cmdAddName");
        }) << u"Added “Bob” to family.lst; there are now 2 people named “Bob”."_qs;
        // The refusal still changes the list, so the message has to tell both things.
        QTest::newRow("Add Name, Name empty")
            << Steps([](Main &w) {
                   named(w, "");
                   click(&w, "cmdAddName");
               })
            << "No one was added: Name is empty (the details of a slot without a name in "
               "family.lst were cleared). Type a name, then press Add.";
        QTest::newRow("Rename Name to a name in use") << Steps([](Main &w) {
            named(w, "Bob");
            // Calls the rename directly and checks its result as well as the message. The count is
            // taken after the change: two Anns and the former Bob make 3.
            QVERIFY(w.renameName("Ann") == Main::AfterChange::CloseWindow);
        }) << u"Renamed “Bob” to “Ann” in family.lst; there are now 3 people named “Ann”."_qs;
        // The counts in the English words they have always had.
        QTest::newRow("Load List, one person") << Steps([](Main &w) {
            QVERIFY(writeListFile(QStringLiteral("one.lst"), listWithNames({"Ann"})));
            typeInto(&w, "txtList", "one.lst");
            click(&w, "cmdLoadList");
        }) << "Loaded one.lst (1 person).";
        // Zero takes the plural, unlike the single person in the row above.
        QTest::newRow("Load List, no one") << Steps([](Main &w) {
            QVERIFY(writeListFile(QStringLiteral("empty.lst"), newListDocument()));
            typeInto(&w, "txtList", "empty.lst");
            click(&w, "cmdLoadList");
        }) << "Loaded empty.lst (0 people).";
        QTest::newRow("Save, Name empty, one slot without a name") << Steps([](Main &w) {
            loadAllButOneNamed(w);
            // Name is emptied after the load, so it is empty when the command runs, whatever
            // loading leaves in the box.
            named(w, "");
            triggerMenu(&w, "A2");
        }) << "Saved the boxes into the one slot without a name in full.lst (Name is empty).";
        QTest::newRow("Delete Name, Name empty, one slot without a name") << Steps([](Main &w) {
            loadAllButOneNamed(w);
            named(w, "");
            click(&w, "cmdDeleteName");
        }) << "Cleared the one slot without a name in full.lst (Name is empty).";
        QTest::newRow("Add Name, a new name") << Steps([](Main &w) {
            named(w, "Cleo");
            click(&w, "cmdAddName");
        }) << u"Added “Cleo” to family.lst."_qs;
        QTest::newRow("Rename Name to a new name") << Steps([](Main &w) {
            named(w, "Bob");
            QVERIFY(w.renameName("Bo") == Main::AfterChange::CloseWindow);
        }) << u"Renamed “Bob” to “Bo” in family.lst."_qs;
        // Add List comes first so that friends.lst exists for the message to point to, while the
        // name typed has no suffix.
        QTest::newRow("Load List of a name without .lst") << Steps([](Main &w) {
            typeInto(&w, "txtList", "friends");
            click(&w, "cmdAddList");
            click(&w, "cmdLoadList");
        }) << "No file friends; the list is friends.lst.";
        // The failures whose words name the window's controls.
        QTest::newRow("Add List over a list")
            << Steps([](Main &w) {
                   // Typed without a suffix, yet the refusal names family.lst: the name is
                   // completed before the check for an existing file.
                   typeInto(&w, "txtList", "family");
                   click(&w, "cmdAddList");
               })
            << "family.lst already exists: Add List does not replace a list. Pick another name, "
               "or load it with Load List.";
        QTest::newRow("Save as text, no list named")
            << Steps([](Main &w) {
                   typeInto(&w, "txtList", "");
                   triggerMenu(&w, "A5");
               })
            << "Nothing was saved as text: No list is named: type a list file's name into List, "
               "or pick one from the file list.";
        QTest::newRow("Save as text, a list in the old format")
            << Steps([](Main &w) {
                   // Builds the old file from a current one by swapping its first line. The cut
                   // starts at the first line break and keeps it, so everything after the header
                   // stays as serialised.
                   const QByteArray current = *serialiseListDocument(list(), {});
                   writeBytes(QStringLiteral("old.lst"),
                              "16777215,-2147483633" + current.mid(current.indexOf("\r\n")));
                   // The name is only typed, not loaded, since Load List would upgrade the file
                   // and the refusal would not appear.
                   typeInto(&w, "txtList", "old.lst");
                   triggerMenu(&w, "A5");
               })
            << "Nothing was saved as text: old.lst is in the format of versions before 1.2: load "
               "it once with Load List, which upgrades it, then try again.";
    }
    // Runs once for each row, with a fresh window and list, so no row sees what another one
    // changed.
    void messagesSayWhatHappened() {
        QFETCH(Steps, steps);
        QFETCH(QString, message);
        Loaded l(list());
        steps(l.w);
        // The text must match in full, down to the quotes and the final full stop.
        QCOMPARE(statusText(l.w), message);
    }

    // Load List of a name without ".lst" changes nothing else on screen.
    void loadListOfANameWithoutSuffixChangesNothing() {
        Loaded l(list());
        typeInto(&l.w, "txtList", "friends");
        click(&l.w, "cmdAddList");
        // Puts a name on screen that a real load could replace. The screen is recorded after this
        // and just before Load List, so that only the effect of that click is compared.
        typeInto(&l.w, "cmbName", "Ann");
        const Screen before = screen(l.w);
        click(&l.w, "cmdLoadList");
        COMPARE_SCREENS(screen(l.w), before);
    }
};

// Supplies main() with an application object, which the windows need. The moc file is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(MessagesTest)
#include "tst_messages.moc"
