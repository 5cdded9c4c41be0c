// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"
#include "mainscreen.h"
#include "storage/listfile.h"
#include "storage/versionstore.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace testfiles;
using namespace uitest;
using namespace mainscreen;

namespace {

// Every list here is written and read under this name, and the expected sentences spell it out, so
// a new name has to go into them as well.
const QString family = QStringLiteral("family.lst");

// Looks the item up by object name, which stays the same in every language while its text does
// not. A miss ends the whole run through qFatal: QVERIFY leaves by a plain return, which a
// function returning a pointer cannot do.
QAction *action(Main &w, const char *name) {
    auto *item = w.findChild<QAction *>(QLatin1String(name));
    if (!item)
        qFatal("%s: no menu item %s", QTest::currentTestFunction(), name);
    return item;
}

// Keeps the order of the rows, so comparing the result checks how the pairs are sorted as well as
// what they say.
QStringList lines(QListWidget *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// For a window that has to be there: a missing one ends the run. Where its absence is the point,
// as in listThatCannotBeReadIsTold, topLevel is asked directly.
QWidget *window(const char *name) {
    QWidget *found = topLevel(name);
    if (!found)
        qFatal("%s: no window %s", QTest::currentTestFunction(), name);
    return found;
}

// Ann Lee in slot 1 and ann lee in slot 4 are one; Bob in 2 stands apart.
ListDocument annTwice() {
    // The two differ so that a merge meets each case: age is in both with different texts,
    // nickname only in the first, height and email only in the second, and each has an alias at a
    // different position. Slots 3 and 7 stay free for twoPairs().
    ListDocument d = newListDocument();
    PersonRecord &ann = d.edit(1);
    ann.name = QStringLiteral("Ann Lee");
    ann.nickname = QStringLiteral("Annie");
    ann.age = QStringLiteral("30");
    ann.alias(1) = QStringLiteral("Nan");
    d.edit(2).name = QStringLiteral("Bob");
    PersonRecord &other = d.edit(4);
    other.name = QStringLiteral("ann lee");
    other.height = QStringLiteral("170");
    other.age = QStringLiteral("31");
    other.email = QStringLiteral("ann@example.org");
    other.alias(2) = QStringLiteral("A.");
    return d;
}

// Opens Tools > Find Duplicates… and the merge of its row `row`.
QWidget *openMergeOf(Main &w, int row) {
    // Searches anew each time, then picks the row before the click, because cmdMerge works on the
    // picked pair. Rows count from 0 in the order shown: with twoPairs() row 0 is Ann's pair and
    // row 1 Jon's.
    triggerMenu(&w, "D4");
    QWidget *duplicates = window("frmDuplicates");
    auto *list = find<QListWidget>(duplicates, "lstDuplicates");
    list->setCurrentRow(row);
    click(duplicates, "cmdMerge");
    return window("frmMerge");
}

// annTwice() with a second pair further down: Jon Smith in slot 3, John Smith in slot 7.
ListDocument twoPairs() {
    // Ann's pair is listed first, so merging it moves Jon's pair from row 1 to row 0, which is
    // what the tests of the picked row rely on.
    ListDocument d = annTwice();
    d.edit(3).name = QStringLiteral("Jon Smith");
    d.edit(7).name = QStringLiteral("John Smith");
    return d;
}

// Whole rows of lstDuplicates, compared letter for letter; the spellings and slot numbers have to
// match those set in annTwice() and twoPairs().
const QString annPair =
    QStringLiteral("“Ann Lee” (slot 1) and “ann lee” (slot 4): same name but for case or accents");
const QString jonPair =
    QStringLiteral("“Jon Smith” (slot 3) and “John Smith” (slot 7): one letter off");

// Earlier versions kept in a folder of the test's own while it lives.
struct KeptVersions {
    KeptVersions()
        : store(state.path()) {}
    // Has to stay above store: members are made in the order declared and destroyed in reverse, so
    // the folder exists before the store gets its path and is removed only after the store is
    // gone.
    QTemporaryDir state;
    VersionStore store;
};

// The changes of the list shown in frmDuplicates that do not go through the window itself.
enum class Change { SaveOfPerson, RestoreBeforeMerge, LoadOfAnotherList, UndoOfUpgrade };

// The changes of the list made while frmMerge shows a pair of it.
enum class MergeChange {
    // Saves the second's height, a field with no choice to make, so the age picked before must
    // stay picked.
    SaveOfField,
    // Saves the second's age, the very text that was picked, so the pick no longer stands.
    SaveOfChosenField,
    UndoOfSave,
    DeleteOfOne,
    RenameToAnother,
    RenameButForCase,
    LoadOfAnotherList,
    // Shares the steps of LoadOfAnotherList, then loads family again, after which the same two can
    // be merged once more.
    LoadOfAnotherListAndBack,
    UndoOfUpgrade,
};

// annTwice() merged into slot 1 with the second's age, as frmMerge shows it when the second's
// age is picked; `edit` changes the expected person before the slots are compared.
ListDocument annMerged(const std::function<void(PersonRecord &)> &edit = {}) {
    // The first's aliases come first, then the second's, then the second's name: “Nan”, “A.”, “ann
    // lee” at 1, 2 and 3. Nickname needs no line, since only the first has one.
    ListDocument d = annTwice();
    PersonRecord &kept = d.edit(1);
    kept.age = QStringLiteral("31");
    kept.height = QStringLiteral("170");
    kept.email = QStringLiteral("ann@example.org");
    kept.alias(2) = QStringLiteral("A.");
    kept.alias(3) = QStringLiteral("ann lee");
    // Calling an empty std::function throws, and the default argument is an empty one.
    if (edit)
        edit(kept);
    // The slot is emptied, not closed up: people in other slots keep their numbers.
    d.edit(4) = PersonRecord{};
    return d;
}

// Saves the texts of the person named `name` with the box `box` holding `text`.
void saveField(Main &w, const QString &name, const char *box, const QString &text) {
    // The search minds case, so “ann lee” finds the entry of slot 4 and not “Ann Lee” of slot 1.
    // The person is picked before the box is filled, so that the save meets that person with just
    // this one text changed.
    pickName(w, static_cast<int>(entries(w, "cmbName").indexOf(name)));
    find<QLineEdit>(&w, box)->setText(text);
    triggerMenu(&w, "A2");
}

// Goes through the main window and frmRenameName as a user would, so an open frmMerge hears of the
// change in the program's own way. The name is typed in full, case included, since “Ann Lee” and
// “ann lee” are both in the list.
void renameName(Main &w, const QString &from, const QString &to) {
    typeInto(&w, "cmbName", from);
    click(&w, "cmdRenameName");
    QWidget *rename = window("frmRenameName");
    typeInto(rename, "txtRename", to);
    click(rename, "cmdChange");
}

} // namespace

// Test columns hold their values in a QVariant, so addColumn and QFETCH need these types declared.
// The macro specialises a Qt template and so has to stand outside the unnamed namespace, ahead of
// the first use.
Q_DECLARE_METATYPE(ListDocument)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(MergeChange)

class TestDuplicateWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, ahead of the first test, so every window below is made with the look
    // in place.
    void initTestCase() { installLook(); }

    void findDuplicatesFollowsSearch() {
        Loaded l(annTwice());
        // Collects object names in menu order and leaves separators out, so the check is about
        // which item follows which and not about how they are grouped.
        auto names = [&](const char *menu) {
            QStringList out;
            for (QAction *item : l.w.findChild<QMenu *>(QLatin1String(menu))->actions())
                if (!item->isSeparator())
                    out << item->objectName();
            return out;
        };
        QCOMPARE(names("D1"), (QStringList{"D2", "D4", "D3", "mnuEarlierVersions", "D5", "D6"}));
        // The ampersand marks the access key and the dots are the single character “…”; both are
        // part of the text compared.
        QCOMPARE(action(l.w, "D4")->text(), QStringLiteral("Find &Duplicates…"));
    }

    void showsEachPairWithWhy_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("summary");

        // One list that gives each reason at least once. Three spellings of Ann Lee, in slots 1, 5
        // and 11, make three pairs by themselves: 1 with 11, 1 with 5, and 5 with 11.
        ListDocument every = newListDocument();
        const QStringList names = {"Ann Lee",    "Renée Dubois", "Jon Smith",  "Cy Young",
                                   "ann lee",    "Renee Dubois", "John Smith", "Kim Park",
                                   "Nan Parker", "Bo",           "Ann Lee"};
        // The names count from 0 and the slots from 1: names[4], “ann lee”, goes into slot 5.
        for (int i = 0; i < names.size(); ++i)
            every.edit(i + 1).name = names[i];
        // The two phones are written differently but have the same digits, 15550199, and have to
        // count as one.
        every.edit(4).phone = QStringLiteral("+1 555 0199");
        every.edit(8).phone = QStringLiteral("15550199");
        // The e-mails differ only in case and still have to make a pair.
        every.edit(9).email = QStringLiteral("NAN@example.org");
        every.edit(10).email = QStringLiteral("nan@example.org");
        // Put at the third alias, with the first two empty, and in another case than the name in
        // slot 4: the search has to look past the gap and ignore case.
        every.edit(10).alias(3) = QStringLiteral("cy young");
        // Rows are grouped by reason, from same name down to alias, and within a reason go by
        // first slot: 1 and 5, 2 and 6, 5 and 11. That makes 1 + 3 + 1 + 1 + 1 + 1 = 8 pairs.
        QTest::newRow("every reason")
            << every
            << QStringList{"“Ann Lee” (slot 1) and “Ann Lee” (slot 11): same name",
                           "“Ann Lee” (slot 1) and “ann lee” (slot 5): same name but for case or "
                           "accents",
                           "“Renée Dubois” (slot 2) and “Renee Dubois” (slot 6): same name but for "
                           "case "
                           "or accents",
                           "“ann lee” (slot 5) and “Ann Lee” (slot 11): same name but for case or "
                           "accents",
                           "“Jon Smith” (slot 3) and “John Smith” (slot 7): one letter off",
                           "“Cy Young” (slot 4) and “Kim Park” (slot 8): same phone",
                           "“Nan Parker” (slot 9) and “Bo” (slot 10): same e-mail",
                           "“Cy Young” (slot 4) and “Bo” (slot 10): one's alias is the other's "
                           "name"}
            << "8 pairs of family.lst may be one person each:";
        ListDocument apart = newListDocument();
        apart.edit(1).name = QStringLiteral("Ann");
        apart.edit(2).name = QStringLiteral("Bob");
        apart.edit(3).alias(1) = QStringLiteral("Ann"); // a nameless slot is no person
        QTest::newRow("none") << apart << QStringList{}
                              << "No two people of family.lst seem to be one.";
    }

    // Opens the window on each document and compares rows, summary and button. The button is
    // checked without picking a row first, so it has to be enabled from the start whenever there
    // is a pair and disabled when there is none.
    void showsEachPairWithWhy() {
        QFETCH(ListDocument, document);
        QFETCH(QStringList, expected);
        QFETCH(QString, summary);
        Loaded l(document);
        triggerMenu(&l.w, "D4");
        QWidget *duplicates = window("frmDuplicates");
        QVERIFY(duplicates->isVisible());
        QCOMPARE(duplicates->windowTitle(), QStringLiteral("Find Duplicates"));
        QCOMPARE(lines(find<QListWidget>(duplicates, "lstDuplicates")), expected);
        QCOMPARE(find<QLabel>(duplicates, "lblSummary")->text(), summary);
        QCOMPARE(find<QPushButton>(duplicates, "cmdMerge")->isEnabled(), !expected.isEmpty());
    }

    // The pairs are counted in the plural forms of the language shown, in the window and in
    // the status bar alike; no pairs at all have a sentence of their own in every language.
    void pairsCountedInTheLanguage_data() {
        // An empty code means English with no translation installed. The summary stands above the
        // list and ends in a colon, the status ends in a full stop; with no pairs both are the
        // same sentence.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("status");

        QTest::newRow("English, none")
            << QString() << 0 << "No two people of family.lst seem to be one."
            << "No two people of family.lst seem to be one.";
        QTest::newRow("English, one") << QString() << 1 << "1 pair of family.lst may be one person:"
                                      << "1 pair of family.lst may be one person.";
        QTest::newRow("English, two")
            << QString() << 2 << "2 pairs of family.lst may be one person each:"
            << "2 pairs of family.lst may be one person each.";
        QTest::newRow("French, none")
            << "fr" << 0 << "Aucune paire de personnes de family.lst ne semble être une seule."
            << "Aucune paire de personnes de family.lst ne semble être une seule.";
        // French changes the noun and the verb with the count and sets a space before the colon,
        // so the whole sentence has to come from the translation.
        QTest::newRow("French, one")
            << "fr" << 1 << "1 paire de family.lst est peut-être une seule personne :"
            << "1 paire de family.lst est peut-être une seule personne.";
        QTest::newRow("French, two")
            << "fr" << 2 << "2 paires de family.lst sont peut-être chacune une seule personne :"
            << "2 paires de family.lst sont peut-être chacune une seule personne.";
    }

    void pairsCountedInTheLanguage() {
        QFETCH(QString, code);
        QFETCH(int, pairs);
        QFETCH(QString, summary);
        QFETCH(QString, status);
        ListDocument apart = newListDocument();
        apart.edit(1).name = QStringLiteral("Ann");
        apart.edit(2).name = QStringLiteral("Bob");
        // The count picks the document: two unlike names for 0, annTwice() for 1, twoPairs() for
        // 2.
        Loaded l(pairs == 0 ? apart : pairs == 1 ? annTwice() : twoPairs());
        // Comes before the search, so that its sentences are made in that language.
        if (!code.isEmpty())
            QVERIFY(language::installTranslations(code, false));
        triggerMenu(&l.w, "D4");
        // Both texts are copied and the translation is removed before anything is compared: a
        // failing QCOMPARE returns at once and would leave French installed for the tests that
        // follow.
        const QString shownSummary = find<QLabel>(window("frmDuplicates"), "lblSummary")->text();
        const QString shownStatus = statusText(l.w);
        language::removeTranslations();
        QCOMPARE(find<QListWidget>(window("frmDuplicates"), "lstDuplicates")->count(), pairs);
        QCOMPARE(shownSummary, summary);
        QCOMPARE(shownStatus, status);
    }

    // Follows one merge from choice to file and back: the preview in frmMerge, the bytes written,
    // the main window and the open frmDuplicates afterwards, then Undo and Redo.
    void mergeWritesTheListAndUndoes() {
        Loaded l(annTwice());
        // Kept as raw bytes, since Undo has to give back the very same file and not just an equal
        // list.
        const QByteArray before = readBytes(family);
        QWidget *merge = openMergeOf(l.w, 0);
        QVERIFY(merge->isVisible());
        QCOMPARE(merge->windowTitle(), QStringLiteral("Merge People"));
        // Where both differ the first's text, unless the second's is picked.
        QVERIFY(find<QRadioButton>(merge, "optFirstAge")->isVisible());
        // Only the second has a height, so there is nothing to choose: no button is shown and 170
        // is taken over.
        QVERIFY(!find<QRadioButton>(merge, "optFirstHeight")->isVisible());
        QCOMPARE(find<QLabel>(merge, "lblMergedAge")->text(), QStringLiteral("30"));
        QCOMPARE(find<QLabel>(merge, "lblMergedHeight")->text(), QStringLiteral("170"));
        QCOMPARE(find<QLabel>(merge, "lblMergedName")->text(), QStringLiteral("Ann Lee"));
        QCOMPARE(find<QLabel>(merge, "lblMergedAliases")->text(),
                 QStringLiteral("Nan, A., ann lee"));
        // Moves the preview from 30 to 31; nothing is written until cmdMergeOk.
        find<QRadioButton>(merge, "optSecondAge")->click();
        QCOMPARE(find<QLabel>(merge, "lblMergedAge")->text(), QStringLiteral("31"));
        click(merge, "cmdMergeOk");

        ListDocument expected = annTwice();
        expected.edit(1).age = QStringLiteral("31");
        expected.edit(1).height = QStringLiteral("170");
        expected.edit(1).email = QStringLiteral("ann@example.org");
        expected.edit(1).alias(2) = QStringLiteral("A.");
        expected.edit(1).alias(3) = QStringLiteral("ann lee");
        expected.edit(4) = PersonRecord{};
        // The expected list goes through the same writer as the program's own, so the two files
        // can be compared byte for byte.
        QVERIFY(writeListFile(QStringLiteral("expected.lst"), expected).ok());
        const QByteArray after = readBytes(QStringLiteral("expected.lst"));
        QCOMPARE(readBytes(family), after);

        QVERIFY(!merge->isVisible());
        QCOMPARE(statusText(l.w),
                 QStringLiteral("Merged “ann lee” into “Ann Lee” (slot 1) in family.lst; slot 4 "
                                "is empty now."));
        // “ann lee” is gone as a name and comes back below as an alias of the person kept, who is
        // also the one now shown.
        QCOMPARE(entries(l.w, "cmbName"), (QStringList{"Ann Lee", "Bob"}));
        QCOMPARE(text(l.w, "cmbName"), QStringLiteral("Ann Lee"));
        QCOMPARE(entries(l.w, "cmbAlias"), (QStringList{"Nan", "A.", "ann lee"}));
        QCOMPARE(text(l.w, "txtAge"), QStringLiteral("31"));
        // The pairs again, of the list as it now is.
        QCOMPARE(find<QListWidget>(window("frmDuplicates"), "lstDuplicates")->count(), 0);

        // The item names the step it would take back, here the merge and the person kept.
        QAction *undo = action(l.w, "mnuUndo");
        QCOMPARE(undo->text(), QStringLiteral("&Undo Merge “Ann Lee”"));
        triggerMenu(&l.w, "mnuUndo");
        QCOMPARE(readBytes(family), before);
        QCOMPARE(entries(l.w, "cmbName"), (QStringList{"Ann Lee", "Bob", "ann lee"}));
        // Redo has to give the bytes of the merge again, the second's age that was picked
        // included.
        triggerMenu(&l.w, "mnuRedo");
        QCOMPARE(readBytes(family), after);
    }

    // The pairs follow Undo and Redo of a merge, and the pair picked stays picked where it is
    // still a pair, though its row moves.
    void undoAndRedoShowThePairsAgain() {
        Loaded l(twoPairs());
        const QByteArray before = readBytes(family);
        // Row 0 is Ann's pair, so Jon's is the one left.
        click(openMergeOf(l.w, 0), "cmdMergeOk");
        const QByteArray merged = readBytes(family);
        QVERIFY(merged != before);
        // Fetched once and used through every Undo and Redo below, so the window has to refill
        // these same widgets and not make new ones.
        auto *list = find<QListWidget>(window("frmDuplicates"), "lstDuplicates");
        auto *summary = find<QLabel>(window("frmDuplicates"), "lblSummary");
        auto *mergeButton = find<QPushButton>(window("frmDuplicates"), "cmdMerge");
        QCOMPARE(lines(list), QStringList{jonPair});
        QCOMPARE(list->currentRow(), 0);

        triggerMenu(&l.w, "mnuUndo");
        QCOMPARE(readBytes(family), before);
        QCOMPARE(lines(list), (QStringList{annPair, jonPair}));
        QCOMPARE(summary->text(), QStringLiteral("2 pairs of family.lst may be one person each:"));
        // Jon's pair was picked at row 0; with Ann's back above it, the pick has to follow the
        // pair to row 1.
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(mergeButton->isEnabled());

        triggerMenu(&l.w, "mnuRedo");
        QCOMPARE(readBytes(family), merged);
        QCOMPARE(lines(list), QStringList{jonPair});
        QCOMPARE(summary->text(), QStringLiteral("1 pair of family.lst may be one person:"));
        QCOMPARE(list->currentRow(), 0);

        // Undone again, the merge of the pair that is back writes what the first one did.
        triggerMenu(&l.w, "mnuUndo");
        // Needed because the pick has followed Jon's pair to row 1: without it the click would
        // merge that pair. The window is used as it stands, without a new search, to show that the
        // refreshed pairs can be merged.
        list->setCurrentRow(0);
        click(window("frmDuplicates"), "cmdMerge");
        click(window("frmMerge"), "cmdMergeOk");
        QCOMPARE(readBytes(family), merged);
    }

    void pairsFollowEveryChangeOfTheList_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("summary");

        // Bob is given the e-mail that “ann lee” has, so the one pair of annTwice() becomes two,
        // the new one below since names come before e-mails.
        QTest::newRow("save of a person")
            << Change::SaveOfPerson
            << QStringList{annPair, QStringLiteral("“Bob” (slot 2) and “ann lee” (slot 4): same "
                                                   "e-mail")}
            << "2 pairs of family.lst may be one person each:";
        QTest::newRow("restore of the list before a merge")
            << Change::RestoreBeforeMerge << QStringList{annPair, jonPair}
            << "2 pairs of family.lst may be one person each:";
        QTest::newRow("load of another list")
            << Change::LoadOfAnotherList
            << QStringList{QStringLiteral("“Cy” (slot 2) and “cy” (slot 5): same name but for case "
                                          "or accents")}
            << "1 pair of other.lst may be one person:";
        // Only the start of the sentence: the reason follows the colon and is left out, which is
        // why the test compares with startsWith.
        QTest::newRow("undo of an upgrade: the old form is not read")
            << Change::UndoOfUpgrade << QStringList{} << "No pairs of family.lst can be shown: ";
    }

    void pairsFollowEveryChangeOfTheList() {
        QFETCH(Change, change);
        QFETCH(QStringList, expected);
        QFETCH(QString, summary);
        // Declared before the window and so destroyed after it, as the window is given a pointer
        // to this store.
        KeptVersions kept;
        WorkingFolder folder;
        Main w;
        // Has to come before the merge, whose earlier version is later looked up in
        // frmEarlierVersions and restored.
        w.setCommandContext({&kept.store});
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const ListDocument start = change == Change::SaveOfPerson ? annTwice() : twoPairs();
        if (change == Change::UndoOfUpgrade) {
            // Makes a file of the old form: the first line of the current form is replaced and
            // everything from its line end on is kept. Loading it upgrades it, which gives Undo a
            // step that brings the old first line back.
            const QByteArray current = *serialiseListDocument(start, {});
            writeBytes(family, "12632256,16711680" + current.mid(current.indexOf("\r\n")));
        } else {
            QVERIFY(writeListFile(family, start).ok());
        }
        load(w, family);
        triggerMenu(&w, "D4");
        QWidget *duplicates = window("frmDuplicates");
        auto *list = find<QListWidget>(duplicates, "lstDuplicates");
        // The pairs before the change, so that the rows compared at the end are known to have come
        // from it.
        QCOMPARE(list->count(), change == Change::SaveOfPerson ? 1 : 2);

        switch (change) {
        case Change::SaveOfPerson:
            // Changed through the main window alone; frmDuplicates stays open and is never told by
            // the test.
            pickName(w, entries(w, "cmbName").indexOf(QStringLiteral("Bob")));
            find<QLineEdit>(&w, "txtEmail")->setText(QStringLiteral("ann@example.org"));
            triggerMenu(&w, "A2");
            break;
        case Change::RestoreBeforeMerge: {
            click(openMergeOf(w, 0), "cmdMergeOk");
            // The merge has to have taken Ann's pair away first, or the restore would have nothing
            // to bring back.
            QCOMPARE(lines(list), QStringList{jonPair});
            triggerMenu(&w, "mnuEarlierVersions");
            QWidget *versions = window("frmEarlierVersions");
            auto *view = find<QTreeWidget>(versions, "tvVersions");
            // The first version under the first heading, taken here as the list before the merge;
            // the pairs expected below hold only if it is.
            QTreeWidgetItem *beforeMerge = view->topLevelItem(0)->child(0);
            QVERIFY(beforeMerge);
            // The click goes to the viewport because visualItemRect gives its place in the
            // viewport's coordinates, not in those of the tree widget.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualItemRect(beforeMerge).center());
            click(versions, "cmdRestore");
            break;
        }
        case Change::LoadOfAnotherList: {
            ListDocument other = newListDocument();
            other.edit(2).name = QStringLiteral("Cy");
            other.edit(5).name = QStringLiteral("cy");
            QVERIFY(writeListFile(QStringLiteral("other.lst"), other).ok());
            load(w, QStringLiteral("other.lst"));
            break;
        }
        case Change::UndoOfUpgrade:
            triggerMenu(&w, "mnuUndo");
            // Makes sure Undo really brought the old form back, so that the empty list below comes
            // from a file that cannot be read.
            QVERIFY(readBytes(family).startsWith("12632256,16711680\r\n"));
            break;
        }
        QCOMPARE(lines(list), expected);
        auto *label = find<QLabel>(duplicates, "lblSummary");
        QVERIFY2(label->text().startsWith(summary), qPrintable(label->text()));
        QCOMPARE(find<QPushButton>(duplicates, "cmdMerge")->isEnabled(), !expected.isEmpty());
    }

    // An open frmMerge shows its two people as the list now holds them after every change
    // made in the program, or says why the two can no longer be merged.
    void mergeShowsTheListAsItNowIs_data() {
        // An empty note means the two can still be merged, and decides which half of the final
        // checks runs. Where there is a note, mergedAge is empty and the document in merged is a
        // mere filler that is not compared.
        QTest::addColumn<MergeChange>("change");
        QTest::addColumn<QString>("secondName");
        QTest::addColumn<QString>("secondHeight");
        QTest::addColumn<QString>("mergedAge");
        QTest::addColumn<QString>("note");
        QTest::addColumn<ListDocument>("merged"); // what Merge writes, when it can

        // The age stays at the picked 31 while the height follows the save from 170 to 171, in the
        // window and in what is written.
        QTest::newRow("save of a field: the choice of another field stays")
            << MergeChange::SaveOfField << "ann lee"
            << "171"
            << "31"
            << "" << annMerged([](PersonRecord &p) { p.height = QStringLiteral("171"); });
        // The second's age was picked as 31 and is then saved as 32. The pick was of a text that
        // is gone, so the first's 30 is shown and written, not 32.
        QTest::newRow("save of the chosen field: the first's text again")
            << MergeChange::SaveOfChosenField << "ann lee"
            << "170"
            << "30"
            << "" << annMerged([](PersonRecord &p) { p.age = QStringLiteral("30"); });
        QTest::newRow("undo of a save") << MergeChange::UndoOfSave << "ann lee"
                                        << "170"
                                        << "31"
                                        << "" << annMerged();
        QTest::newRow("delete of one")
            << MergeChange::DeleteOfOne << ""
            << ""
            << ""
            << "Slot 4 of family.lst holds no person any more, so “ann lee” cannot be merged."
            << ListDocument{};
        // The slot is still filled, so its new name and its height are shown, but it is another
        // person now and no merged text is offered.
        QTest::newRow("rename to another person")
            << MergeChange::RenameToAnother << "Bob Ross"
            << "170"
            << ""
            << "Slot 4 of family.lst holds “Bob Ross” now, no longer “ann lee”, so the two "
               "cannot be merged."
            << ListDocument{};
        // The merge goes on with the name as now spelt: the third alias becomes “ANN LEE”.
        QTest::newRow("rename but for case: still that person")
            << MergeChange::RenameButForCase << "ANN LEE"
            << "170"
            << "31"
            << "" << annMerged([](PersonRecord &p) { p.alias(3) = QStringLiteral("ANN LEE"); });
        // The two people stay on show as they last were; only the merged side is emptied.
        QTest::newRow("load of another list")
            << MergeChange::LoadOfAnotherList << "ann lee"
            << "170"
            << ""
            << "other.lst was loaded, so these two people of family.lst cannot be merged; load "
               "family.lst again to merge them."
            << ListDocument{};
        QTest::newRow("load of another list and back")
            << MergeChange::LoadOfAnotherListAndBack << "ann lee"
            << "170"
            << "31"
            << "" << annMerged();
        QTest::newRow("undo of an upgrade: the old form is not read")
            << MergeChange::UndoOfUpgrade << "ann lee"
            << "170"
            << ""
            << "family.lst cannot be read now, so the two cannot be merged: " << ListDocument{};
    }

    void mergeShowsTheListAsItNowIs() {
        QFETCH(MergeChange, change);
        QFETCH(QString, secondName);
        QFETCH(QString, secondHeight);
        QFETCH(QString, mergedAge);
        QFETCH(QString, note);
        QFETCH(ListDocument, merged);
        WorkingFolder folder;
        Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The same old form as in pairsFollowEveryChangeOfTheList, so that loading it leaves an
        // upgrade to undo.
        if (change == MergeChange::UndoOfUpgrade) {
            const QByteArray current = *serialiseListDocument(annTwice(), {});
            writeBytes(family, "12632256,16711680" + current.mid(current.indexOf("\r\n")));
        } else {
            QVERIFY(writeListFile(family, annTwice()).ok());
        }
        load(w, family);
        QWidget *merge = openMergeOf(w, 0);
        // Picks the text that is not the default, so that afterwards 31 shows that the pick was
        // kept and 30 that it was dropped.
        find<QRadioButton>(merge, "optSecondAge")->click();
        QCOMPARE(find<QLabel>(merge, "lblMergedAge")->text(), QStringLiteral("31"));

        switch (change) {
        case MergeChange::SaveOfField:
            saveField(w, QStringLiteral("ann lee"), "txtHeight", QStringLiteral("171"));
            break;
        case MergeChange::SaveOfChosenField:
            saveField(w, QStringLiteral("ann lee"), "txtAge", QStringLiteral("32"));
            break;
        case MergeChange::UndoOfSave:
            saveField(w, QStringLiteral("ann lee"), "txtHeight", QStringLiteral("171"));
            // The window has to have followed the save first; otherwise 170 after Undo could just
            // mean that it never changed.
            QCOMPARE(find<QLabel>(merge, "lblSecondHeight")->text(), QStringLiteral("171"));
            triggerMenu(&w, "mnuUndo");
            break;
        case MergeChange::DeleteOfOne:
            typeInto(&w, "cmbName", QStringLiteral("ann lee"));
            click(&w, "cmdDeleteName");
            break;
        case MergeChange::RenameToAnother:
            renameName(w, QStringLiteral("ann lee"), QStringLiteral("Bob Ross"));
            break;
        case MergeChange::RenameButForCase:
            renameName(w, QStringLiteral("ann lee"), QStringLiteral("ANN LEE"));
            break;
        case MergeChange::LoadOfAnotherList:
        case MergeChange::LoadOfAnotherListAndBack: {
            ListDocument other = newListDocument();
            other.edit(2).name = QStringLiteral("Cy");
            QVERIFY(writeListFile(QStringLiteral("other.lst"), other).ok());
            load(w, QStringLiteral("other.lst"));
            if (change == MergeChange::LoadOfAnotherListAndBack) {
                // Between the two loads the merge has to be off: the pair shown belongs to a list
                // that is not the one loaded.
                QVERIFY(!find<QPushButton>(merge, "cmdMergeOk")->isEnabled());
                load(w, family);
            }
            break;
        }
        case MergeChange::UndoOfUpgrade:
            triggerMenu(&w, "mnuUndo");
            QVERIFY(readBytes(family).startsWith("12632256,16711680\r\n"));
            break;
        }

        QVERIFY(merge->isVisible());
        QCOMPARE(find<QLabel>(merge, "lblSecondName")->text(), secondName);
        QCOMPARE(find<QLabel>(merge, "lblSecondHeight")->text(), secondHeight);
        QCOMPARE(find<QLabel>(merge, "lblMergedAge")->text(), mergedAge);
        auto *lblNote = find<QLabel>(merge, "lblNote");
        // An empty note is checked on its own because startsWith is true of every text when given
        // an empty one.
        QVERIFY2(note.isEmpty() ? lblNote->text().isEmpty() : lblNote->text().startsWith(note),
                 qPrintable(lblNote->text()));
        QCOMPARE(lblNote->isVisible(), !note.isEmpty());
        auto *ok = find<QPushButton>(merge, "cmdMergeOk");
        QCOMPARE(ok->isEnabled(), note.isEmpty());
        const QByteArray before = readBytes(family);
        // Clicked in either case: with a note the button is disabled and the file has to stay as
        // it is, without one the merge is written.
        click(merge, "cmdMergeOk");
        if (note.isEmpty()) {
            // Written only now, so that the folder holds no second list while the program is at
            // work.
            QVERIFY(writeListFile(QStringLiteral("expected.lst"), merged).ok());
            QCOMPARE(readBytes(family), readBytes(QStringLiteral("expected.lst")));
            QVERIFY(!merge->isVisible());
        } else {
            QCOMPARE(readBytes(family), before);
            // Cancel has to close the window even when the two can no longer be merged.
            click(merge, "cmdCancel");
            QVERIFY(!merge->isVisible());
            QCOMPARE(readBytes(family), before);
        }
    }

    void cancelWritesNothing() {
        Loaded l(annTwice());
        const QByteArray before = readBytes(family);
        QWidget *merge = openMergeOf(l.w, 0);
        click(merge, "cmdCancel");
        QVERIFY(!merge->isVisible());
        QCOMPARE(readBytes(family), before);
        // A list just loaded in the current form has nothing to undo, so an enabled item would
        // mean that cancelling left a step behind.
        QVERIFY(!action(l.w, "mnuUndo")->isEnabled());
    }

    void refusedBeforeAnythingIsWritten_data() {
        QTest::addColumn<int>("aliasesOfSecond");
        QTest::addColumn<bool>("changeOnDisk");
        QTest::addColumn<QString>("message");

        // 49 aliases of the second, the first's “Nan” and the second's name make 49 + 1 + 1 = 51,
        // one over the limit. With 48 the merge would just fit.
        QTest::newRow("more than 50 aliases")
            << 49 << false
            << "Not merged: “Ann Lee” and “ann lee” together have 51 aliases; a person holds at "
               "most 50.";
        QTest::newRow("changed since shown")
            << 1 << true
            << "Not merged: “Ann Lee” or “ann lee” was changed since it was shown; look for "
               "duplicates again.";
    }

    void refusedBeforeAnythingIsWritten() {
        QFETCH(int, aliasesOfSecond);
        QFETCH(bool, changeOnDisk);
        QFETCH(QString, message);
        ListDocument d = annTwice();
        // Fills aliases from 1 up and so overwrites “A.” at 2 in the long case; with a count of 1
        // that alias stays.
        for (int a = 1; a <= aliasesOfSecond; ++a)
            d.edit(4).alias(a) = QStringLiteral("alias%1").arg(a);
        Loaded l(d);
        QWidget *merge = openMergeOf(l.w, 0);
        if (changeOnDisk) {
            // Written straight to the file behind the program's back, so frmMerge still shows the
            // older person and the change can be noticed only when the merge is asked for.
            d.edit(4).location = QStringLiteral("Leeds");
            QVERIFY(writeListFile(family, d).ok());
        }
        // Taken after the change on disk, so the refusal has to leave that change in place and not
        // put back the list as it was loaded.
        const QByteArray before = readBytes(family);
        // The names in the folder are compared too, so a refused merge may not leave a new file
        // beside the list.
        const QStringList entriesBefore = folderEntries(l.folder.path());
        click(merge, "cmdMergeOk");
        QCOMPARE(statusText(l.w), message);
        QCOMPARE(readBytes(family), before);
        QCOMPARE(folderEntries(l.folder.path()), entriesBefore);
        QVERIFY(merge->isVisible());
        QVERIFY(!action(l.w, "mnuUndo")->isEnabled());
    }

    // The list named is in no folder entry made here, so the search fails on reading. No window
    // may open; the reason goes to the status bar, and only its start is compared.
    void listThatCannotBeReadIsTold() {
        WorkingFolder folder;
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("missing.lst"));
        triggerMenu(&w, "D4");
        // Asks topLevel directly, since window() would end the run here. It also relies on the
        // frmDuplicates of earlier tests being gone along with their main windows.
        QVERIFY(!topLevel("frmDuplicates"));
        QVERIFY2(statusText(w).startsWith(QStringLiteral("No duplicates were looked for: ")),
                 qPrintable(statusText(w)));
    }
};

// Makes a QApplication, which widgets need, and runs each test slot. The .moc is included below
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestDuplicateWindows)
#include "tst_duplicatewindows.moc"
