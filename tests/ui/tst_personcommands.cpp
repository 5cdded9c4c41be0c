// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainscreen.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace testfiles;
using namespace uitest;
using namespace mainscreen;

namespace {

// Drives the main window through its own boxes, buttons and menu, and checks what picking, saving,
// adding and deleting do to the list file and to the screen. A test builds a ListDocument in
// memory, opens it through Loaded, puts colours and texts on screen that the list does not hold,
// and issues a command. It then compares the file with a copy of the document changed by hand, and
// often the screen with a snapshot taken just before the command. That order matters: a snapshot
// taken earlier would miss the typed values, one taken later would hide the command's own changes.
// Functions ending in _data supply the rows for the test of the same name.
const QString family = QStringLiteral("family.lst");

// Colours that no test list holds, as the Edit Colors window would leave them on screen.
const ColourScheme edited{0x000000FF, 0x0000FF00, 0x00FF0000};

// The decimal forms matter too: 0x00C0C0C0 is 12632256 and 0x00FF0000 is 16711680, the numbers
// that the damaged-file rows put into or look for in the first line of the file.
const ColourScheme stored{0x00C0C0C0, 0x00FF0000, 0x00FFFFFF};

// The order is that of the indexes in setPerson and of the lists that setFields and
// mainscreen::fields work with. The tag makes texts differ between people, so a value from the
// wrong person shows up in a comparison.
QStringList fieldTexts(const QString &tag) {
    return {tag + " nick", tag + " height", tag + " age",     tag + " phone",
            tag + " mail", tag + " descr",  tag + " location"};
}

// Writes the name and all seven fields but touches just as many alias slots as the list has
// entries. An empty entry leaves a gap: {"Nan", "", "y"} fills alias slots 1 and 3 of a new
// record.
void setPerson(PersonRecord &p, const QString &name, const QString &tag,
               const QStringList &aliases = {}) {
    p.name = name;
    const QStringList f = fieldTexts(tag);
    p.nickname = f[0];
    p.height = f[1];
    p.age = f[2];
    p.phone = f[3];
    p.email = f[4];
    p.description = f[5];
    p.location = f[6];
    // Alias slots count from 1 and the list from 0, hence the + 1.
    for (int i = 0; i < aliases.size(); ++i)
        p.alias(i + 1) = aliases[i];
}

// Resets the whole record and puts name and aliases back, instead of emptying the fields one by
// one, so a field added to PersonRecord later is reset here as well.
void clearFields(PersonRecord &p) {
    // Both copies must be taken before the assignment below, which wipes the originals.
    const QString name = p.name;
    const auto aliases = p.aliases;
    p = PersonRecord{};
    p.name = name;
    p.aliases = aliases;
}

// Ann in slot 1 (aliases in alias slots 3 and 7), Bob in 2, slot 3 free, Carl in 4.
ListDocument familyDocument() {
    ListDocument d = newListDocument();
    d.header.setScheme(stored);
    setPerson(d.edit(1), "Ann", "ann");
    // The aliases leave gaps in front of and between them, so the tests can tell a list of used
    // aliases from a list of all alias slots.
    d.edit(1).alias(3) = "Nan";
    d.edit(1).alias(7) = "A.";
    setPerson(d.edit(2), "Bob", "bob", {"B"});
    setPerson(d.edit(4), "Carl", "carl");
    return d;
}

// Two slots named Ann (1 and 3), with aliases of their own, and Bob between them.
ListDocument twoAnns() {
    ListDocument d = newListDocument();
    d.header.setScheme(stored);
    setPerson(d.edit(1), "Ann", "first", {"Nan", "x"});
    setPerson(d.edit(2), "Bob", "bob");
    setPerson(d.edit(3), "Ann", "second", {"Nan", "", "y"});
    return d;
}

// Each slot from 1 to maxPeople gets a name, P1, P2 and so on, which leaves no free slot for Add
// Name.
ListDocument fullList() {
    ListDocument d = newListDocument();
    d.header.setScheme(stored);
    for (int slot = 1; slot <= maxPeople; ++slot)
        setPerson(d.edit(slot), QStringLiteral("P%1").arg(slot), QString::number(slot));
    return d;
}

// Counts from 1 like the slots do: numbered(3, "P") gives P1, P2, P3, the names fullList gives its
// first three slots.
QStringList numbered(int count, const QString &prefix) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QString::number(i);
    return out;
}

// Adds a default path to the helper of the same name. The call must stay qualified: unqualified,
// it would find this function and recurse without end.
ListDocument readBack(const QString &path = family) {
    return mainscreen::readBack(path);
}

// Changes the colours of the window without saving them. A failing QVERIFY leaves just this
// helper, so the calling test is marked as failed but still runs on.
void showColours(Main &w, const ColourScheme &scheme) {
    QVERIFY(w.setBackColour(scheme.backColor));
    QVERIFY(w.setLabelColour(scheme.labelColor));
    QVERIFY(w.setFontColour(scheme.fontColor));
}

} // namespace

// Qt Test keeps table cells by meta type, so the addColumn and QFETCH calls for ListDocument need
// this declaration. It has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(ListDocument)

class TestPersonCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so the look is in place before any
    // window is built.
    void initTestCase() { installLook(); }

    // --- Picking a person ---

    void pickShowsThePersonAndTheStoredColours_data() {
        QTest::addColumn<ListDocument>("document");
        // Index into the name drop-down, counted from 0, not a slot number. Nameless slots have no
        // entry there, so in familyDocument index 2 is Carl, who sits in slot 4.
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("aliases");
        QTest::newRow("aliases in alias slots 3 and 7")
            << familyDocument() << 0 << fieldTexts("ann") << QStringList{"Nan", "A."};
        QTest::newRow("person without aliases")
            << familyDocument() << 2 << fieldTexts("carl") << QStringList{};
        // Index 2 is the Ann in slot 3. The name alone selects, so both Anns match: the fields of
        // slot 3 win over those of slot 1, while the aliases line up in slot order, "Nan", "x"
        // from slot 1 and then "Nan", "y" from slot 3, with the empty alias slot between them left
        // out.
        QTest::newRow("two alike: fields of the later, aliases of both")
            << twoAnns() << 2 << fieldTexts("second") << QStringList{"Nan", "x", "Nan", "y"};
        // Bob keeps his name and his alias "B" but has no field texts. The pick must then empty
        // the boxes rather than leave the typed texts standing.
        ListDocument blank = familyDocument();
        clearFields(blank.edit(2));
        QTest::newRow("all fields empty")
            << blank << 1 << QStringList(7, QString()) << QStringList{"B"};
    }
    void pickShowsThePersonAndTheStoredColours() {
        QFETCH(ListDocument, document);
        QFETCH(int, index);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, aliases);
        Loaded l(document);
        Main &w = l.w;
        // Kept to show at the end that a pick reads the file and writes nothing to it.
        const QByteArray bytes = readBytes(family);
        const QStringList names = entries(w, "cmbName");
        // Colours, text boxes and alias box all get values that the list lacks. Anything the pick
        // fails to replace would otherwise look right by chance.
        showColours(w, edited);
        setFields(w, fieldTexts("typed"));
        typeInto(&w, "cmbAlias", "typed alias");

        pickName(w, index);
        QCOMPARE(text(w, "cmbName"), names[index]);
        // The qualification is needed here because the fetched variable fields hides the function.
        QCOMPARE(mainscreen::fields(w), fields);
        QCOMPARE(entries(w, "cmbAlias"), aliases);
        QCOMPARE(text(w, "cmbAlias"), QString());
        QCOMPARE(w.shownColourScheme(), stored);
        // The stored label colour is 0x00FF0000 and must appear as pure blue: in these numbers
        // blue is the high byte and red the low one, the reverse of the order QColor's arguments
        // have.
        QCOMPARE(labelBackground(find<QLabel>(&w, "lblName")), QColor(0, 0, 0xFF));
        QCOMPARE(entries(w, "cmbName"), names);
        QCOMPARE(readBytes(family), bytes);
    }

    // The name entries come from the list loaded earlier, but a pick looks the name up in the file
    // that the list box names at that moment. Changing the box without loading is enough to switch
    // files.
    void pickReadsTheListNamedNow() {
        Loaded l(familyDocument());
        Main &w = l.w;
        ListDocument other = newListDocument();
        other.header.setScheme({0x00112233, 0x00445566, 0x00778899});
        // Ann sits in slot 5 here and in slot 1 of the loaded list, so a lookup by the old slot
        // number would miss her.
        setPerson(other.edit(5), "Ann", "other", {"O"});
        QVERIFY(writeListFile("other.lst", other));
        typeInto(&w, "txtList", "other.lst");

        pickName(w, 0); // Ann: the other list's Ann
        QCOMPARE(mainscreen::fields(w), fieldTexts("other"));
        QCOMPARE(entries(w, "cmbAlias"), QStringList{"O"});
        QCOMPARE(w.shownColourScheme(), (ColourScheme{0x00112233, 0x00445566, 0x00778899}));

        // Moves the colours away from the ones just checked, so that the comparison after the next
        // pick proves they were read again.
        showColours(w, edited);
        pickName(w, 1); // Bob is not in the other list
        // With no match the text boxes keep what the previous pick put there, while the alias list
        // is emptied and the colours still come from the file.
        QCOMPARE(mainscreen::fields(w), fieldTexts("other"));
        QCOMPARE(entries(w, "cmbAlias"), QStringList{});
        QCOMPARE(w.shownColourScheme(), (ColourScheme{0x00112233, 0x00445566, 0x00778899}));
        QVERIFY2(statusText(w).contains("No person is named"), qPrintable(statusText(w)));
        // The entries are still those of the loaded list, since a pick does not refill the
        // drop-down.
        QCOMPARE(entries(w, "cmbName"), (QStringList{"Ann", "Bob", "Carl"}));
    }

    void pickOnAListThatCannotBeReadChangesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // A well-formed file as bytes, from which the rows below make their damaged versions.
        const QByteArray full = *serialiseListDocument(familyDocument(), {});
        // A null QByteArray marks a row that writes no file. The test asks isNull and not isEmpty,
        // so a row with an empty file would still be possible.
        QTest::newRow("no list named") << "" << QByteArray() << "No list is named";
        QTest::newRow("file gone") << "gone.lst" << QByteArray() << "Cannot open";
        QTest::newRow("cut short") << family << full.left(full.size() / 2) << "not a complete list";
        // The mid call below starts at this position and so keeps the line break. The new first
        // line holds two colours, with neither the leading version number nor the third colour of
        // the current format.
        const qsizetype lineEnd = full.indexOf("\r\n");
        QTest::newRow("old format")
            << family << "12632256,16711680" + full.mid(lineEnd) << "load it once with Load List";
        // replace works in place, so it is given a copy of the constant bytes. It turns the stored
        // background colour into a negative number.
        QTest::newRow("unusable colour")
            << family << QByteArray(full).replace("12632256", "-5") << "background colour";
    }
    void pickOnAListThatCannotBeReadChangesNothing() {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Loaded l(familyDocument());
        Main &w = l.w;
        // Must come after Loaded, which has put the intact list on screen. The damage then meets a
        // window that already shows names to pick.
        if (!bytes.isNull())
            writeBytes(path, bytes);
        typeInto(&w, "txtList", path);
        showColours(w, edited);
        setFields(w, fieldTexts("typed"));
        typeInto(&w, "cmbAlias", "typed alias");
        // Taken after all the typing, so the typed texts, the typed alias and the unsaved colours
        // all count as things that must survive the failed pick.
        Screen expected = screen(w);
        expected.name = "Bob"; // the pick itself puts the name into the box

        pickName(w, 1);
        COMPARE_SCREENS(screen(w), expected);
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));
        // A file that cannot be read must not be repaired or rewritten by the attempt.
        if (!bytes.isNull())
            QCOMPARE(readBytes(path), bytes);
    }

    void typingIntoTheNameBoxIsNotPicking() {
        ListDocument d = familyDocument();
        // Annabel shares her first letters with Ann, which gives an inline completion two entries
        // to offer for "an" and "ann".
        setPerson(d.edit(3), "Annabel", "annabel");
        Loaded l(d);
        Main &w = l.w;
        // Key presses and focus changes need an active window, otherwise the focus check further
        // down would wait in vain.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto *cmbName = find<QComboBox>(&w, "cmbName");
        const QStringList names = entries(w, "cmbName");
        QCOMPARE(names, (QStringList{"Ann", "Bob", "Annabel", "Carl"}));
        showColours(w, edited);
        setFields(w, fieldTexts("typed"));
        const Screen before = screen(w);

        // No completion of any kind, and Enter neither inserts nor picks.
        typeInto(&w, "cmbName", "an");
        QCOMPARE(text(w, "cmbName"), QStringLiteral("an"));
        // One more key makes "ann", which differs from the entry "Ann" in case alone. A completer
        // that ignores case would change the text here.
        QTest::keyClicks(cmbName->lineEdit(), "n");
        QCOMPARE(text(w, "cmbName"), QStringLiteral("ann"));
        QTest::keyClick(cmbName->lineEdit(), Qt::Key_Return);
        QCOMPARE(text(w, "cmbName"), QStringLiteral("ann"));
        // "Ann" and "Carl" are the exact texts of entries, "Annab" is the start of one. Both
        // Return and the keypad's Enter are tried, and each time the typed name must be the one
        // difference from the snapshot.
        for (const QString typed : {"Ann", "Carl", "Annab"}) {
            typeInto(&w, "cmbName", typed);
            QTest::keyClick(cmbName->lineEdit(), Qt::Key_Return);
            QTest::keyClick(cmbName->lineEdit(), Qt::Key_Enter);
            Screen expected = before;
            expected.name = typed;
            COMPARE_SCREENS(screen(w), expected);
        }
        // Leaving the box after typing an entry's text is no pick either.
        typeInto(&w, "cmbName", "Bob");
        QTest::mouseClick(find<QLineEdit>(&w, "txtNickname"), Qt::LeftButton);
        // Focus moves through events, so the test waits for it. Comparing at once could miss a
        // pick made when the name box loses the focus.
        QTRY_COMPARE(QApplication::focusWidget(), find<QLineEdit>(&w, "txtNickname"));
        {
            Screen expected = before;
            expected.name = "Bob";
            COMPARE_SCREENS(screen(w), expected);
        }

        // An arrow key moves to another entry of the list: that is a pick.
        cmbName->setCurrentIndex(0);
        // The line before puts the box on entry 0, Ann, so one step down reaches entry 1, Bob.
        // Without that start the target would depend on where the typing left the box.
        QTest::keyClick(cmbName, Qt::Key_Down);
        QCOMPARE(text(w, "cmbName"), QStringLiteral("Bob"));
        QCOMPARE(mainscreen::fields(w), fieldTexts("bob"));
        QCOMPARE(w.shownColourScheme(), stored);
        QCOMPARE(entries(w, "cmbName"), names);
    }

    // --- File > Save ---

    void saveStoresTheFieldsAndTheColoursOnScreen_data() {
        // The column slots names the person slots whose fields the save must overwrite. An empty
        // list means that no person changes and just the colours are stored.
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("defaultColours");
        QTest::addColumn<bool>("byShortcut");
        QTest::addColumn<QList<int>>("slots");
        QTest::addColumn<QByteArray>("firstLine");
        const QByteArray defaults = newListFirstLine;
        // The three numbers are the scheme called edited in decimal: 0x000000FF is 255, 0x0000FF00
        // is 65280 and 0x00FF0000 is 16711680.
        const QByteArray editedLine = "1.2,255,65280,16711680\r\n";
        QTest::newRow("default colours stay system colours")
            << familyDocument() << "Bob" << true << false << QList<int>{2} << defaults;
        QTest::newRow("colours on screen")
            << familyDocument() << "Ann" << false << false << QList<int>{1} << editedLine;
        QTest::newRow("Ctrl+S") << familyDocument() << "Carl" << false << true << QList<int>{4}
                                << editedLine;
        // Saving goes by name, not by the entry that was picked, so slots 1 and 3 both receive the
        // texts on screen.
        QTest::newRow("two alike get the same fields")
            << twoAnns() << "Ann" << false << false << QList<int>{1, 3} << editedLine;
        QTest::newRow("a name nobody has: only the colours")
            << familyDocument() << "Dora" << false << false << QList<int>{} << editedLine;
        QTest::newRow("case differs: only the colours")
            << familyDocument() << "ann" << false << false << QList<int>{} << editedLine;
        // The nameless slots of familyDocument: 3, and then 5 up to maxPeople, because 4 is Carl.
        QList<int> nameless{3};
        for (int slot = 5; slot <= maxPeople; ++slot)
            nameless << slot;
        // An empty name equals the name of each unused slot, so the typed fields land in all of
        // them while Ann, Bob and Carl stay as they are.
        QTest::newRow("empty name box: every nameless slot")
            << familyDocument() << "" << true << false << nameless << defaults;
    }
    void saveStoresTheFieldsAndTheColoursOnScreen() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(bool, defaultColours);
        QFETCH(bool, byShortcut);
        QFETCH(QList<int>, slots);
        QFETCH(QByteArray, firstLine);
        Loaded l(document);
        Main &w = l.w;
        if (defaultColours)
            w.applyColourScheme(defaultColourScheme);
        else
            showColours(w, edited);
        typeInto(&w, "cmbName", name);
        // The texts probe exact storage: a comma inside a field, an empty field, blanks at both
        // ends and a lone zero must all come back unchanged.
        const QStringList typed{"n, with comma", "", " 180 ", "0", "x@y.z", "tall", "here"};
        setFields(w, typed);
        const Screen before = screen(w);

        if (byShortcut) {
            QVERIFY(QTest::qWaitForWindowActive(&w));
            // The shortcut is pressed while a text box has the focus, the place where a user is
            // likely to be after an edit.
            find<QLineEdit>(&w, "txtAge")->setFocus();
            QTest::keyClick(find<QLineEdit>(&w, "txtAge"), Qt::Key_S, Qt::ControlModifier);
        } else {
            triggerMenu(&w, "A2");
        }
        const QByteArray bytes = readBytes(family);
        // Looks at the raw bytes, not the parsed list. This catches a default scheme written out
        // as plain colour numbers, which a comparison after reading might not show.
        QVERIFY2(bytes.startsWith(firstLine), bytes.left(60).constData());
        // Starting from the input document means that slots not named in the row are expected to
        // be untouched.
        ListDocument expected = document;
        expected.header.setScheme(defaultColours ? defaultColourScheme : edited);
        // Both lists are in the order of fieldTexts. An empty typed text replaces the old one too,
        // as typed[1] does for the height.
        for (int slot : slots) {
            PersonRecord &p = expected.edit(slot);
            p.nickname = typed[0];
            p.height = typed[1];
            p.age = typed[2];
            p.phone = typed[3];
            p.email = typed[4];
            p.description = typed[5];
            p.location = typed[6];
        }
        COMPARE_LIST(readBack(), expected);
        COMPARE_SCREENS(screen(w), before);
        QVERIFY2(statusText(w).startsWith("Saved"), qPrintable(statusText(w)));
    }

    // Walks through the whole cycle on one window: colours changed but not saved are undone by the
    // next pick, saved ones are read back by it, and a field edit follows the same rule.
    void savedColoursStayOnTheNextPick() {
        Loaded l(familyDocument());
        Main &w = l.w;
        showColours(w, edited);
        pickName(w, 1);
        QCOMPARE(w.shownColourScheme(), stored); // not saved: the stored ones come back
        showColours(w, edited);
        triggerMenu(&w, "A2");
        // Another person is picked on purpose. The colours belong to the list and not to Bob, who
        // was on screen when they were saved.
        pickName(w, 0);
        QCOMPARE(w.shownColourScheme(), edited);
        // A field edit not saved is lost on the next pick.
        find<QLineEdit>(&w, "txtAge")->setText("99");
        pickName(w, 0);
        QCOMPARE(text(w, "txtAge"), QStringLiteral("ann age"));
    }

    void saveRefusesATextAListCannotHold_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("double quote") << "txtEmail"
                                      << "\"ann\"@example.org"
                                      << "The Email box holds a double quote";
        // The two bytes are the UTF-8 form of U+0101. The message has to show the character itself
        // as well as its number.
        QTest::newRow("outside the code page") << "txtNickname" << QString::fromUtf8("\xc4\x81nn")
                                               << "The Nickname box holds the "
                                                  "character '\xc4\x81' (U+0101)";
        // This character takes two UTF-16 units in a QString. The message must name the whole code
        // point, U+1F600, and not one of its halves.
        QTest::newRow("outside the plane")
            << "txtDescription" << QString::fromUtf8("smile \xf0\x9f\x98\x80") << "U+1F600";
    }
    void saveRefusesATextAListCannotHold() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        Loaded l(familyDocument());
        Main &w = l.w;
        const QByteArray bytes = readBytes(family);
        showColours(w, edited);
        // qPrintable returns a pointer into a temporary that lives until the end of this
        // statement, so it may be passed on here but not kept.
        find<QLineEdit>(&w, qPrintable(box))->setText(typed);
        const Screen before = screen(w);
        triggerMenu(&w, "A2");
        // The new colours must be missing from the file as well: one text that is refused stops
        // the whole save, not just its own field.
        QCOMPARE(readBytes(family), bytes);
        COMPARE_SCREENS(screen(w), before);
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));
    }

    // --- Add and Delete Name ---

    void addNameTakesTheLowestFreeSlot_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        // The slot that Add Name must fill, with 0 for a row in which nothing may be written.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("the free slot between people")
            << familyDocument() << "Dora" << 3 << QStringList{"Ann", "Bob", "Dora", "Carl"};
        ListDocument two = newListDocument();
        setPerson(two.edit(1), "Ann", "ann");
        setPerson(two.edit(2), "Bob", "bob");
        QTest::newRow("after two people")
            << two << "Carl" << 3 << QStringList{"Ann", "Bob", "Carl"};
        // Names need not be unique. The second Ann goes into slot 3 and so appears between Bob and
        // Carl.
        QTest::newRow("a name already listed")
            << familyDocument() << "Ann" << 3 << QStringList{"Ann", "Bob", "Ann", "Carl"};
        QTest::newRow("trailing blank makes another name")
            << familyDocument() << "Bob " << 3 << QStringList{"Ann", "Bob", "Bob ", "Carl"};
        // Slot 3 has no name but still holds an alias and a nickname. Adding Dora must clear the
        // nickname and leave the alias in place, which is what clearFields models in the expected
        // list.
        ListDocument orphan = familyDocument();
        orphan.edit(3).alias(2) = "kept";
        orphan.edit(3).nickname = "old";
        QTest::newRow("the reused slot keeps its aliases")
            << orphan << "Dora" << 3 << QStringList{"Ann", "Bob", "Dora", "Carl"};
        // Slot 3 is still the one that is written, but it gets an empty name and so stays
        // nameless. The drop-down therefore gains no entry.
        QTest::newRow("empty name box")
            << familyDocument() << "" << 3 << QStringList{"Ann", "Bob", "Carl"};
        QStringList all = numbered(maxPeople, "P");
        QTest::newRow("full list") << fullList() << "New" << 0 << all;
    }
    void addNameTakesTheLowestFreeSlot() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(int, slot);
        QFETCH(QStringList, names);
        Loaded l(document);
        Main &w = l.w;
        showColours(w, edited);
        typeInto(&w, "cmbAlias", "typed alias");
        // Add Name must leave the alias box alone, so its entries are recorded here and compared
        // after the click.
        const QStringList aliases = entries(w, "cmbAlias");
        setFields(w, fieldTexts("typed"));
        typeInto(&w, "cmbName", name);

        click(&w, "cmdAddName");
        ListDocument expected = document;
        // expected holds the stored colours, not the edited ones on screen: adding a name must not
        // save colours on the side.
        if (slot != 0) {
            expected.edit(slot).name = name;
            clearFields(expected.edit(slot));
        }
        COMPARE_LIST(readBack(), expected);
        QCOMPARE(entries(w, "cmbName"), names);
        QCOMPARE(text(w, "cmbName"), QString());
        // The text boxes are emptied when a slot was taken. On a full list the typed texts stay,
        // though the name box is cleared in both cases.
        QCOMPARE(mainscreen::fields(w),
                 slot != 0 ? QStringList(7, QString()) : fieldTexts("typed"));
        QCOMPARE(entries(w, "cmbAlias"), aliases);
        QCOMPARE(text(w, "cmbAlias"), QStringLiteral("typed alias"));
        QCOMPARE(w.shownColourScheme(), edited);
        if (slot == 0)
            QVERIFY2(statusText(w).contains("full"), qPrintable(statusText(w)));
    }

    void deleteNameClearsEveryMatchingSlot_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("cleared");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("one person")
            << familyDocument() << "Bob" << QList<int>{2} << QStringList{"Ann", "Carl"};
        QTest::newRow("both of two alike")
            << twoAnns() << "Ann" << QList<int>{1, 3} << QStringList{"Bob"};
        QTest::newRow("a name nobody has")
            << familyDocument() << "Dora" << QList<int>{} << QStringList{"Ann", "Bob", "Carl"};
        QTest::newRow("case differs")
            << familyDocument() << "bob" << QList<int>{} << QStringList{"Ann", "Bob", "Carl"};
        // The nameless slot 3 has fields and an alias of its own. It matches an empty name box and
        // must be wiped, although the names on show do not change.
        ListDocument orphan = familyDocument();
        setPerson(orphan.edit(3), "", "orphan", {"o"});
        QList<int> nameless{3};
        for (int slot = 5; slot <= maxPeople; ++slot)
            nameless << slot;
        QTest::newRow("empty name box: every nameless slot")
            << orphan << "" << nameless << QStringList{"Ann", "Bob", "Carl"};
    }
    void deleteNameClearsEveryMatchingSlot() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(QList<int>, cleared);
        QFETCH(QStringList, names);
        Loaded l(document);
        Main &w = l.w;
        // Puts Ann's fields and aliases on screen. The name typed afterwards may be someone
        // else's, which shows that the command goes by the text in the box and not by the last
        // pick.
        pickName(w, 0);
        showColours(w, edited);
        typeInto(&w, "cmbName", name);
        Screen expected = screen(w);

        click(&w, "cmdDeleteName");
        // Each cleared slot must equal a new record, with fields and aliases gone too. The people
        // behind it keep their slot numbers; nothing moves up.
        ListDocument after = document;
        for (int slot : cleared)
            after.edit(slot) = PersonRecord{};
        COMPARE_LIST(readBack(), after);
        // The deleted person's fields and aliases stay on show; only the names change.
        expected.names = names;
        expected.name.clear();
        COMPARE_SCREENS(screen(w), expected);
    }

    void deleteThenAddReusesTheSlot() {
        Loaded l(familyDocument());
        Main &w = l.w;
        pickName(w, 1); // Bob, slot 2
        click(&w, "cmdDeleteName");
        // The file no longer has Bob, but his fields and alias are still on screen and must not
        // find their way into Dora's record below.
        QCOMPARE(mainscreen::fields(w), fieldTexts("bob"));
        QCOMPARE(entries(w, "cmbAlias"), QStringList{"B"});
        typeInto(&w, "cmbName", "Dora");
        click(&w, "cmdAddName");
        // Dora takes slot 2, the lowest free one, and so stands between Ann and Carl instead of at
        // the end.
        QCOMPARE(entries(w, "cmbName"), (QStringList{"Ann", "Dora", "Carl"}));
        QCOMPARE(readBack().person(2).name, QStringLiteral("Dora"));
        QCOMPARE(readBack().person(2).alias(1), QString()); // a deleted slot keeps no aliases
        typeInto(&w, "cmbName", "Eve");
        click(&w, "cmdAddName");
        // With slot 2 taken again the next free one is 3, still in front of Carl in slot 4.
        QCOMPARE(entries(w, "cmbName"), (QStringList{"Ann", "Dora", "Eve", "Carl"}));
    }

    void addNameRefusesANameAListCannotHold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("double quote") << "Ann \"Nan\""
                                      << "The name holds a double quote";
        // The first letter is U+0410, which looks like a Latin A but is a different character. The
        // name must be refused rather than stored with a substitute.
        QTest::newRow("outside the code page")
            << QString::fromUtf8("\xd0\x90nna") << "The name holds the character";
    }
    void addNameRefusesANameAListCannotHold() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        Loaded l(familyDocument());
        Main &w = l.w;
        const QByteArray bytes = readBytes(family);
        setFields(w, fieldTexts("typed"));
        find<QComboBox>(&w, "cmbName")->setEditText(name);
        const Screen before = screen(w);
        click(&w, "cmdAddName");
        QCOMPARE(readBytes(family), bytes);
        COMPARE_SCREENS(screen(w), before); // the text boxes are not emptied either
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));
    }

    // --- Add and Delete Alias ---

    void addAliasFillsTheFirstFreeAliasSlot_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        // slot is the person slot and aliasSlot the place within it. Both are 0 where the file
        // must not change.
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("aliasSlot");
        QTest::addColumn<QStringList>("aliases");
        // Ann now uses alias slots 1, 2, 4 and 7. The new alias must go into 3, and the box then
        // shows it between "two" and "four".
        ListDocument gap = familyDocument();
        gap.edit(1).alias(1) = "one";
        gap.edit(1).alias(2) = "two";
        gap.edit(1).alias(3) = QString();
        gap.edit(1).alias(4) = "four";
        QTest::newRow("into the gap")
            << gap << "Ann"
            << "three" << 1 << 3 << QStringList{"one", "two", "three", "four", "A."};
        // Ann's aliases sit in slots 3 and 7, so the first free one is 1. Duplicates are allowed,
        // and the new "Nan" is listed ahead of the old one.
        QTest::newRow("an alias the person has")
            << familyDocument() << "Ann"
            << "Nan" << 1 << 1 << QStringList{"Nan", "Nan", "A."};
        QTest::newRow("two alike: the lower")
            << twoAnns() << "Ann"
            << "z" << 1 << 3 << QStringList{"Nan", "x", "z", "Nan", "y"};
        // The Ann in slot 1 has no alias slot left. The search goes on to the Ann in slot 3, whose
        // alias slot 2 is free between "Nan" and "y", and the box lists the aliases of both in
        // slot order.
        ListDocument lowerFull = twoAnns();
        for (int a = 1; a <= maxAliases; ++a)
            lowerFull.edit(1).alias(a) = QStringLiteral("a%1").arg(a);
        QTest::newRow("two alike, lower full: the higher") << lowerFull << "Ann"
                                                           << "z" << 3 << 2
                                                           << (numbered(maxAliases, "a") << "Nan"
                                                                                         << "z"
                                                                                         << "y");
        ListDocument full = familyDocument();
        for (int a = 1; a <= maxAliases; ++a)
            full.edit(2).alias(a) = QStringLiteral("b%1").arg(a);
        // Nothing is stored for Bob, but the box is still refilled from the file and its typed
        // text cleared.
        QTest::newRow("all 50 in use") << full << "Bob"
                                       << "z" << 0 << 0 << numbered(maxAliases, "b");
        QTest::newRow("a name nobody has") << familyDocument() << "Dora"
                                           << "z" << 0 << 0 << QStringList{};
        // The empty name matches the lowest nameless slot, 3, which thus gets an alias without
        // having a name.
        QTest::newRow("empty name box: lowest nameless slot") << familyDocument() << ""
                                                              << "z" << 3 << 1 << QStringList{"z"};
        QTest::newRow("empty alias box") << familyDocument() << "Ann"
                                         << "" << 0 << 0 << QStringList{"Nan", "A."};
    }
    void addAliasFillsTheFirstFreeAliasSlot() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(int, slot);
        QFETCH(int, aliasSlot);
        QFETCH(QStringList, aliases);
        Loaded l(document);
        Main &w = l.w;
        // These texts are in no list. Add Alias reads the file again for colours and aliases, and
        // this shows that it leaves the text boxes alone.
        setFields(w, fieldTexts("typed"));
        typeInto(&w, "cmbName", name);
        typeInto(&w, "cmbAlias", alias);
        showColours(w, edited);
        Screen expected = screen(w);

        click(&w, "cmdAddAlias");
        ListDocument after = document;
        if (slot != 0)
            after.edit(slot).alias(aliasSlot) = alias;
        COMPARE_LIST(readBack(), after);
        // The stored colours come back; the alias box lists the person's aliases, empty text.
        expected.aliases = aliases;
        expected.alias.clear();
        expected.scheme = stored;
        COMPARE_SCREENS(screen(w), expected);
    }

    void deleteAliasEmptiesEveryCopyInPlace_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        // QPoint serves as a plain pair of numbers: x is the person slot and y the alias slot.
        QTest::addColumn<QList<QPoint>>("emptied"); // person slot, alias slot
        QTest::addColumn<QStringList>("aliases");
        // Ann holds "Nan" in alias slots 3 and 9 and "A." in 7 between them, so stopping at the
        // first hit would leave a copy behind.
        ListDocument copies = familyDocument();
        copies.edit(1).alias(9) = "Nan";
        QTest::newRow("every copy") << copies << "Ann"
                                    << "Nan" << QList<QPoint>{{1, 3}, {1, 9}} << QStringList{"A."};
        // "Nan" is in alias slot 1 of both Anns. Both copies go, and the box then shows what is
        // left of the two, "x" and "y".
        QTest::newRow("both of two alike")
            << twoAnns() << "Ann"
            << "Nan" << QList<QPoint>{{1, 1}, {3, 1}} << QStringList{"x", "y"};
        // Bob has "B", "b" and "B " side by side, and deleting "B" must remove the first alone.
        ListDocument cases = familyDocument();
        cases.edit(2).alias(2) = "b";
        cases.edit(2).alias(3) = "B ";
        QTest::newRow("case and blanks are exact")
            << cases << "Bob"
            << "B" << QList<QPoint>{{2, 1}} << QStringList{"b", "B "};
        QTest::newRow("no such alias") << familyDocument() << "Ann"
                                       << "nan" << QList<QPoint>{} << QStringList{"Nan", "A."};
        QTest::newRow("empty alias box") << familyDocument() << "Ann"
                                         << "" << QList<QPoint>{} << QStringList{"Nan", "A."};
        // "Nan" exists in the list, but under Ann. The name box says Carl, so Ann's alias must
        // survive.
        QTest::newRow("another person's alias") << familyDocument() << "Carl"
                                                << "Nan" << QList<QPoint>{} << QStringList{};
    }
    void deleteAliasEmptiesEveryCopyInPlace() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(QList<QPoint>, emptied);
        QFETCH(QStringList, aliases);
        Loaded l(document);
        Main &w = l.w;
        setFields(w, fieldTexts("typed"));
        typeInto(&w, "cmbName", name);
        typeInto(&w, "cmbAlias", alias);
        showColours(w, edited);
        Screen expected = screen(w);

        click(&w, "cmdDeleteAlias");
        // The emptied alias slots stay as gaps: once "Nan" has left slots 3 and 9, "A." must still
        // be in 7. Closing the gaps would fail the comparison.
        ListDocument after = document;
        for (const QPoint &at : emptied)
            after.edit(at.x()).alias(at.y()).clear();
        COMPARE_LIST(readBack(), after);
        expected.aliases = aliases;
        expected.alias.clear();
        COMPARE_SCREENS(screen(w), expected); // the colours on screen stay
    }

    void addAliasRefusesAnAliasAListCannotHold() {
        Loaded l(familyDocument());
        Main &w = l.w;
        const QByteArray bytes = readBytes(family);
        showColours(w, edited);
        // The text begins with the curly quote U+201C and ends with a straight one, and the
        // refusal has to be about the double quote.
        find<QComboBox>(&w, "cmbAlias")->setEditText(QString::fromUtf8("\xe2\x80\x9cNan\""));
        const Screen before = screen(w);
        click(&w, "cmdAddAlias");
        QCOMPARE(readBytes(family), bytes);
        COMPARE_SCREENS(screen(w), before);
        QVERIFY2(statusText(w).contains("The alias holds a double quote"),
                 qPrintable(statusText(w)));
    }

    // --- Failures: the file stays, the status bar says why, the screen keeps what it keeps ---

    void failedCommandsKeepTheFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("emptiesFields");
        QTest::addColumn<bool>("emptiesAliases");
        QTest::addColumn<QString>("reason");
        // "save" is a marker for the File menu entry, while the others are button names passed
        // straight to click.
        const char *commands[] = {"save", "cmdAddName", "cmdDeleteName", "cmdAddAlias",
                                  "cmdDeleteAlias"};
        for (const char *command : commands) {
            const QString c = QString::fromLatin1(command);
            // A failed write: Add Name has emptied the text boxes and Delete Alias the alias
            // box before writing; nothing else has changed.
            QTest::addRow("%s, read-only file", command) << c << "read-only" << (c == "cmdAddName")
                                                         << (c == "cmdDeleteAlias") << "read-only";
            // This failure and the two below arise before the command has changed anything on
            // screen, so no box may be emptied, not even by the two commands that empty one ahead
            // of a failed write.
            QTest::addRow("%s, file cut short", command)
                << c << "cut short" << false << false << "not a complete list";
            QTest::addRow("%s, file gone", command)
                << c << "gone" << false << false << "Cannot open";
            QTest::addRow("%s, no list named", command)
                << c << "no list" << false << false << "No list is named";
        }
    }
    void failedCommandsKeepTheFile() {
        QFETCH(QString, command);
        QFETCH(QString, failure);
        QFETCH(bool, emptiesFields);
        QFETCH(bool, emptiesAliases);
        QFETCH(QString, reason);
        Loaded l(familyDocument());
        Main &w = l.w;
        // With Ann picked and "Nan" in the alias box, each of the five commands has real work to
        // do. None can leave the file alone merely because nothing matched.
        pickName(w, 0);
        setFields(w, fieldTexts("edited"));
        typeInto(&w, "cmbAlias", "Nan");
        showColours(w, edited);
        if (failure == "read-only") {
            QVERIFY(QFile::setPermissions(family, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ReadOther));
        } else if (failure == "cut short") {
            writeBytes(family, readBytes(family).left(5000));
        } else if (failure == "gone") {
            QVERIFY(QFile::remove(family));
        } else {
            // The file itself stays intact in this case; just its name is taken out of the list
            // box.
            typeInto(&w, "txtList", "");
        }
        // In the "gone" case there is nothing to read, and the comparison at the end is skipped
        // for the same reason.
        const QByteArray bytes = QFile::exists(family) ? readBytes(family) : QByteArray();
        // Comparing the folder before and after reveals a temporary file left by a failed write,
        // and a missing list created anew.
        const QStringList folderBefore = folderEntries(l.folder.path());
        Screen expected = screen(w);
        if (emptiesFields)
            expected.fields = QStringList(7, QString());
        if (emptiesAliases) {
            expected.aliases.clear();
            expected.alias.clear();
        }

        if (command == "save")
            triggerMenu(&w, "A2");
        else
            click(&w, qPrintable(command));
        COMPARE_SCREENS(screen(w), expected);
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));
        // The reason alone could also appear in a message of success, so the beginning of the text
        // is checked as well.
        QVERIFY2(statusText(w).startsWith("Not "), qPrintable(statusText(w)));
        if (QFile::exists(family))
            QCOMPARE(readBytes(family), bytes);
        QCOMPARE(folderEntries(l.folder.path()), folderBefore);
        // The write protection must survive too. A command that lifted it, or put a new file in
        // its place, could leave the bytes equal and still fail here.
        if (failure == "read-only")
            QVERIFY(
                !(QFile::permissions(family) &
                  (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
    }
};

// Supplies main with a QApplication and runs the private slots as tests. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPersonCommands)
#include "tst_personcommands.moc"
