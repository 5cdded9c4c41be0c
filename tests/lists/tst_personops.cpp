// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/personops.h"

#include <QTest>

#include <initializer_list>

using namespace personops;

namespace {

// One person slot of a test list: its name, its aliases from alias slot 1 on ("" leaves a
// gap), and whether its seven fields hold texts (made from the slot number) or are empty.
struct SlotContent {
    QString name;
    // The defaults let a row give just what matters to it: {"Ann"} is a person with seven field
    // texts and no aliases.
    QStringList aliases = {};
    // Filled by default, so that an operation which wrongly clears or moves fields shows up as a
    // difference even in rows that are about names or aliases.
    bool filled = true;
};

// The slot number goes into each text, so the fields of two slots are never equal: slot 2 holds
// "nick 2", "height 2" and so on. That exposes fields landing in the wrong slot. The order of the
// texts matters, because setFields() pairs them with detailFields by position.
PersonFields fieldsFor(int slot) {
    const QString n = QString::number(slot);
    return {"nick " + n,  "height " + n,      "age " + n,     "phone " + n,
            "email " + n, "description " + n, "location " + n};
}

// Writes f[i] into the member that detailFields[i] selects, so both must list the fields in the
// same order. Name and aliases are left as they are, which storeFields() below relies on when it
// builds its expected document.
void setFields(PersonRecord &p, const PersonFields &f) {
    for (std::size_t i = 0; i < detailFields.size(); ++i)
        p.field(detailFields[i]) = f[i];
}

// Slots 1, 2, ... as given; the slots after them are empty.
ListDocument doc(std::initializer_list<SlotContent> slots) {
    ListDocument d;
    // Each list built here gets the same header colour, so an input and its expected document
    // agree in their headers unless the operation under test changes one.
    d.header.backColor = 0x00C0C0C0;
    int slot = 0;
    for (const SlotContent &content : slots) {
        // The slot number is raised before use, so the first entry lands in slot 1. An entry with
        // an empty name still takes up its slot, which is how rows place a gap between two people.
        PersonRecord &p = d.edit(++slot);
        p.name = content.name;
        // List index 0 goes to alias slot 1, so {"B", "", "Bobby"} fills alias slots 1 and 3 and
        // leaves 2 empty. A row must not give more than maxAliases entries.
        for (int a = 0; a < content.aliases.size(); ++a)
            p.alias(a + 1) = content.aliases[a];
        // This does not look at the name: {""} gives a nameless slot that still has field texts,
        // while {"", {}, false} gives a wholly empty one. Rows use both, because a slot counts as
        // free by its empty name alone.
        if (content.filled)
            setFields(p, fieldsFor(slot));
    }
    return d;
}

// Every slot named, each with fields: "P1" to "P50".
ListDocument fullList() {
    // The header stays as ListDocument creates it, without the colour that doc() sets. Expected
    // results for a full list are therefore made from fullList() too, never from doc().
    ListDocument d;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        d.edit(slot).name = QStringLiteral("P%1").arg(slot);
        setFields(d.edit(slot), fieldsFor(slot));
    }
    return d;
}

// aliasesNumbered(3) gives "a1", "a2", "a3". With a count of 50 each alias slot of a person is
// taken, and with 49 just the last one is free.
QStringList aliasesNumbered(int count, const QString &prefix = QStringLiteral("a")) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QString::number(i);
    return out;
}

// Where two documents differ, slot by slot, for failure messages.
QString differences(const ListDocument &actual, const ListDocument &expected) {
    // Stays empty when header, names, fields and aliases all agree. Should the documents compare
    // unequal with an empty text here, the difference lies in something this function does not
    // look at.
    QStringList out;
    if (!(actual.header == expected.header))
        out << QStringLiteral("header");
    for (int slot = 1; slot <= maxPeople; ++slot) {
        const PersonRecord &a = actual.person(slot);
        const PersonRecord &e = expected.person(slot);
        if (a.name != e.name)
            out << QStringLiteral("slot %1 name '%2' expected '%3'").arg(slot).arg(a.name, e.name);
        // All seven fields are compared but the message shows the nicknames alone. If both
        // nicknames in a message are the same, one of the other six fields differs.
        if (!(fieldsOf(a) == fieldsOf(e)))
            out << QStringLiteral("slot %1 fields (nickname '%2' expected '%3')")
                       .arg(slot)
                       .arg(a.nickname, e.nickname);
        for (int i = 1; i <= maxAliases; ++i) {
            if (a.alias(i) != e.alias(i))
                out << QStringLiteral("slot %1 alias %2 '%3' expected '%4'")
                           .arg(slot)
                           .arg(i)
                           .arg(a.alias(i), e.alias(i));
        }
    }
    return out.join(QStringLiteral("; "));
}

// Being a macro, it lets QVERIFY2 report the line of the calling test and return from that test on
// failure; inside a helper function it would leave just the helper. Each argument appears twice in
// the expansion, so pass plain variables.
#define COMPARE_DOCUMENTS(actual, expected)                                                        \
    QVERIFY2((actual) == (expected), qPrintable(differences((actual), (expected))))

} // namespace

namespace personops {
// QCOMPARE uses this to print both values when two alias slots differ, for example "person 1 alias
// 3". The returned text is allocated by QTest::toString and freed by QtTest, so it must not point
// to static or local storage.
char *toString(const AliasSlot &slot) {
    return QTest::toString(QStringLiteral("person %1 alias %2").arg(slot.person).arg(slot.alias));
}
} // namespace personops

// QtTest keeps the cells of a data table as meta types, so both types must be declared, at global
// scope, before the first addColumn or QFETCH that names them.
Q_DECLARE_METATYPE(ListDocument)
Q_DECLARE_METATYPE(AliasSlot)

class TestPersonOps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls a function named like a test plus "_data" before that test, then runs the test
    // once for each row. The column names here must match the QFETCH names there, and the values
    // of a row must follow the column order and types.
    void matchingSlots_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("one person") << doc({{"Ann"}, {"Bob"}}) << "Bob" << QList<int>{2};
        QTest::newRow("duplicates")
            << doc({{"Ann"}, {"Bob"}, {"Ann"}}) << "Ann" << QList<int>{1, 3};
        QTest::newRow("case differs") << doc({{"ann"}, {"ANN"}}) << "Ann" << QList<int>{};
        // Blanks count in both directions: "Ann" finds slot 2 and not the "Ann " in slot 1, and
        // the next row looks up "Ann " and finds slot 1 alone.
        QTest::newRow("trailing blank in slot")
            << doc({{"Ann "}, {"Ann"}}) << "Ann" << QList<int>{2};
        QTest::newRow("trailing blank in name")
            << doc({{"Ann "}, {"Ann"}}) << "Ann " << QList<int>{1};
        QTest::newRow("leading blank") << doc({{" Ann"}}) << "Ann" << QList<int>{};
        // The braces make a list holding the number 2; parentheses would make a list of two
        // elements. With slots 4 to 50 added it has 48 entries, all but Ann's slot 1 and Bob's
        // slot 3.
        QList<int> nameless{2};
        for (int slot = 4; slot <= maxPeople; ++slot)
            nameless << slot;
        QTest::newRow("empty name matches nameless slots")
            << doc({{"Ann"}, {""}, {"Bob"}}) << "" << nameless;
        QTest::newRow("full list has no nameless slot") << fullList() << "" << QList<int>{};
        // Covers the upper end of the slot range, where a loop that stops one short would miss the
        // last person.
        QTest::newRow("slot 50") << fullList() << "P50" << QList<int>{50};
        QTest::newRow("no such name") << fullList() << "P51" << QList<int>{};
    }
    void matchingSlots() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(QList<int>, expected);
        // The qualification is needed: inside this class the bare name finds the test method
        // itself, not the function under test. The same holds for the other calls written with
        // personops:: below.
        QCOMPARE(personops::matchingSlots(document, name), expected);
    }

    void namesAndAliases() {
        // Slot 1 has an alias gap, slot 2 has an alias but no name, and slots 1 and 4 share both
        // the name "Ann" and the alias "Nan".
        const ListDocument d = doc({{"Ann", {"Nan", "", "Annie"}},
                                    {"", {"orphan"}},
                                    {"Bob", {"B"}},
                                    {"Ann", {"", "Nan", "x"}}});
        // Nameless slots are skipped, though slot 2 has an alias, and a name held twice is listed
        // twice, in slot order.
        QCOMPARE(namesOf(d), (QStringList{"Ann", "Bob", "Ann"}));
        // The aliases of slots 1 and 4 are joined in slot order with the gaps dropped. "Nan"
        // stands in both slots and is kept twice.
        QCOMPARE(aliasesOf(d, "Ann"), (QStringList{"Nan", "Annie", "Nan", "x"}));
        // An empty name stands for the nameless slots, so the alias of slot 2 is found even though
        // no person owns it.
        QCOMPARE(aliasesOf(d, ""), QStringList{"orphan"});
        QCOMPARE(aliasesOf(d, "ann"), QStringList{});
        QCOMPARE(namesOf(fullList()).size(), maxPeople);
    }

    void storeFields_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("one person") << doc({{"Ann", {"Nan"}}, {"Bob"}}) << "Ann" << QList<int>{1};
        QTest::newRow("two slots alike")
            << doc({{"Ann"}, {"Bob"}, {"Ann", {"x"}}}) << "Ann" << QList<int>{1, 3};
        QTest::newRow("no such name") << doc({{"Ann"}}) << "Carl" << QList<int>{};
        QTest::newRow("case differs") << doc({{"Ann"}}) << "ANN" << QList<int>{};
        // Slots 2 to 50, 49 in all: the row that uses it has a name in slot 1 alone, and untouched
        // slots count as nameless just like slot 2 with its alias.
        QList<int> nameless;
        for (int slot = 2; slot <= maxPeople; ++slot)
            nameless << slot;
        QTest::newRow("empty name: every nameless slot")
            << doc({{"Ann"}, {"", {"orphan"}}}) << "" << nameless;
        QTest::newRow("full list, empty name") << fullList() << "" << QList<int>{};
    }
    void storeFields() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(QList<int>, stored);
        // The empty texts must overwrite what the slot held instead of being skipped, and the
        // comma and the trailing blank must be stored exactly as given.
        const PersonFields fields{"N", "", "A", "P", "E", "D, with comma", "L "};
        // The expected document starts as a copy of the input and gets new fields in the listed
        // slots alone. Any change to a name, an alias, the header or another slot therefore fails
        // the comparison.
        ListDocument expected = document;
        for (int slot : stored)
            setFields(expected.edit(slot), fields);
        ListDocument d = document;
        // The result is the number of slots written, 0 when no name matches.
        QCOMPARE(personops::storeFields(d, name, fields), stored.size());
        COMPARE_DOCUMENTS(d, expected);
    }

    void addName_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("slot");
        QTest::addColumn<ListDocument>("expected");
        QTest::newRow("after two people") << doc({{"Ann"}, {"Bob"}}) << "Carl" << 3
                                          << doc({{"Ann"}, {"Bob"}, {"Carl", {}, false}});
        // The lowest nameless slot is taken, so Dora goes into slot 2, before Carl, and not into
        // slot 4 behind him.
        QTest::newRow("into the gap of a deleted person")
            << doc({{"Ann"}, {"", {}, false}, {"Carl"}}) << "Dora" << 2
            << doc({{"Ann"}, {"Dora", {}, false}, {"Carl"}});
        // Adding does not look for duplicates: a second "Ann" gets a slot of her own, and the
        // fields of the first stay.
        QTest::newRow("a name already in the list")
            << doc({{"Ann"}}) << "Ann" << 2 << doc({{"Ann"}, {"Ann", {}, false}});
        QTest::newRow("differs only by a trailing blank")
            << doc({{"Ann"}}) << "Ann " << 2 << doc({{"Ann"}, {"Ann ", {}, false}});
        // Slot 2 has no name but still has field texts, so it is the free slot. Its name stays
        // empty, yet the fields are cleared and slot 2 is returned.
        QTest::newRow("empty name empties the fields of the free slot")
            << doc({{"Ann"}, {""}}) << "" << 2 << doc({{"Ann"}, {"", {}, false}});
        // Field texts of the former owner go, aliases stay in their places, gap included. Clearing
        // the whole record when adding would break this row.
        QTest::newRow("the reused slot keeps its aliases")
            << doc({{"Ann"}, {"", {"kept", "", "too"}}}) << "Bob" << 2
            << doc({{"Ann"}, {"Bob", {"kept", "", "too"}, false}});
        ListDocument lastFree = fullList();
        lastFree.edit(50) = PersonRecord{};
        // Copied after slot 50 was emptied, so the two documents differ just in the name set next.
        // The new person is expected to have no fields and no aliases.
        ListDocument lastTaken = lastFree;
        lastTaken.edit(50).name = QStringLiteral("New");
        QTest::newRow("slot 50 is the last free") << lastFree << "New" << 50 << lastTaken;
        // 0 is no valid slot number, as slots count from 1, so it reports that no slot was free;
        // the document must then be unchanged.
        QTest::newRow("full list") << fullList() << "New" << 0 << fullList();
    }
    void addName() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(int, slot);
        QFETCH(ListDocument, expected);
        // The operation changes the document in place. QFETCH made a local copy of the cell, so
        // the table row itself is not touched.
        QCOMPARE(personops::addName(document, name), slot);
        COMPARE_DOCUMENTS(document, expected);
    }

    void deleteName_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cleared");
        QTest::addColumn<ListDocument>("expected");
        // A deleted slot loses name, fields and aliases. The false is needed, since otherwise
        // doc() would expect field texts in it.
        const SlotContent cleared{"", {}, false};
        // Carl stays in slot 3. People are not moved up, so slot numbers remain valid after a
        // deletion.
        QTest::newRow("middle person leaves a gap")
            << doc({{"Ann"}, {"Bob", {"B", "", "Bobby"}}, {"Carl"}}) << "Bob" << 1
            << doc({{"Ann"}, cleared, {"Carl"}});
        QTest::newRow("every slot of the name") << doc({{"Ann", {"Nan"}}, {"Bob"}, {"Ann", {"x"}}})
                                                << "Ann" << 2 << doc({cleared, {"Bob"}, cleared});
        QTest::newRow("no such name") << doc({{"Ann"}}) << "Carl" << 0 << doc({{"Ann"}});
        QTest::newRow("case differs")
            << doc({{"Ann"}, {"ann"}}) << "ann" << 1 << doc({{"Ann"}, cleared});
        QTest::newRow("trailing blank")
            << doc({{"Ann"}, {"Ann "}}) << "Ann " << 1 << doc({{"Ann"}, cleared});
        // Slots 2 and 4 are nameless but have contents, one with an alias and both with fields.
        ListDocument nameless = doc({{"Ann"}, {"", {"orphan"}}, {"Bob"}, {""}});
        // The count includes slots that were empty already: slot 2 and slots 4 to 50 make 48,
        // which is maxPeople less Ann and Bob.
        QTest::newRow("empty name clears every nameless slot")
            << nameless << "" << maxPeople - 2 << doc({{"Ann"}, cleared, {"Bob"}, cleared});
        ListDocument fullGone = fullList();
        fullGone.edit(50) = PersonRecord{};
        QTest::newRow("slot 50 of a full list") << fullList() << "P50" << 1 << fullGone;
    }
    void deleteName() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(int, cleared);
        QFETCH(ListDocument, expected);
        QCOMPARE(personops::deleteName(document, name), cleared);
        COMPARE_DOCUMENTS(document, expected);
    }

    void renameName_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("slot");
        QTest::addColumn<ListDocument>("expected");
        // Ann stands in slots 4 and 9. Just the lower one is renamed, unlike deleteName(), which
        // clears each match.
        QTest::newRow("first of two alike")
            << doc({{"x"}, {"x"}, {"x"}, {"Ann"}, {"x"}, {"x"}, {"x"}, {"x"}, {"Ann"}}) << "Ann"
            << "Anna" << 4
            << doc({{"x"}, {"x"}, {"x"}, {"Anna"}, {"x"}, {"x"}, {"x"}, {"x"}, {"Ann"}});
        // Slot 1 becomes nameless but is not cleared, so its fields and the alias "Nan" are still
        // there for later calls with an empty name.
        QTest::newRow("to empty keeps fields and aliases")
            << doc({{"Ann", {"Nan"}}, {"Bob"}}) << "Ann"
            << "" << 1 << doc({{"", {"Nan"}}, {"Bob"}});
        QTest::newRow("to a name another person has") << doc({{"Ann"}, {"Bob"}}) << "Ann"
                                                      << "Bob" << 1 << doc({{"Bob"}, {"Bob"}});
        QTest::newRow("later slot already has the new name")
            << doc({{"Ann"}, {"Anna"}, {"Ann"}}) << "Ann"
            << "Anna" << 1 << doc({{"Anna"}, {"Anna"}, {"Ann"}});
        // The result is the slot that was renamed, 2, and not slot 1, the first to have the new
        // name. Looking up the new name after the change would give the wrong answer.
        QTest::newRow("new name stands before the old one")
            << doc({{"Bob"}, {"Ann"}, {"Ann"}}) << "Ann"
            << "Bob" << 2 << doc({{"Bob"}, {"Bob"}, {"Ann"}});
        // A rename that changes nothing still reports the slot it matched, so 0 keeps its one
        // meaning of no match.
        QTest::newRow("same name") << doc({{"Ann"}, {"Ann"}}) << "Ann"
                                   << "Ann" << 1 << doc({{"Ann"}, {"Ann"}});
        QTest::newRow("no such name") << doc({{"Ann"}}) << "Carl"
                                      << "Dora" << 0 << doc({{"Ann"}});
        QTest::newRow("case differs") << doc({{"Ann"}}) << "ann"
                                      << "Dora" << 0 << doc({{"Ann"}});
        // Slot 2 gains a name and keeps the fields and the alias it had. addName() would have
        // cleared the fields.
        QTest::newRow("empty name: lowest nameless slot")
            << doc({{"Ann"}, {"", {"kept"}}, {"Bob"}}) << ""
            << "New" << 2 << doc({{"Ann"}, {"New", {"kept"}}, {"Bob"}});
        QTest::newRow("empty name on a full list") << fullList() << ""
                                                   << "New" << 0 << fullList();
    }
    void renameName() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(QString, newName);
        QFETCH(int, slot);
        QFETCH(ListDocument, expected);
        QCOMPARE(personops::renameName(document, name, newName), slot);
        COMPARE_DOCUMENTS(document, expected);
    }

    void addAlias_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<AliasSlot>("slot");
        QTest::addColumn<ListDocument>("expected");
        QTest::newRow("first alias") << doc({{"Ann"}}) << "Ann"
                                     << "Nan" << AliasSlot{1, 1} << doc({{"Ann", {"Nan"}}});
        QTest::newRow("into the gap")
            << doc({{"Ann", {"a", "b", "", "d"}}}) << "Ann"
            << "c" << AliasSlot{1, 3} << doc({{"Ann", {"a", "b", "c", "d"}}});
        QTest::newRow("an alias the person has")
            << doc({{"Ann", {"Nan"}}}) << "Ann"
            << "Nan" << AliasSlot{1, 2} << doc({{"Ann", {"Nan", "Nan"}}});
        // The lower Ann still has room, so her alias slot 2 is used although the higher Ann has
        // none at all.
        QTest::newRow("two alike: the lower one")
            << doc({{"Ann", {"x"}}, {"Ann"}}) << "Ann"
            << "Nan" << AliasSlot{1, 2} << doc({{"Ann", {"x", "Nan"}}, {"Ann"}});
        // The search goes on to the next slot of the same name when the lower one is full, and
        // passes over Bob although he has room.
        QTest::newRow("two alike, lower full: the higher one")
            << doc({{"Ann", aliasesNumbered(50)}, {"Bob"}, {"Ann"}}) << "Ann"
            << "Nan" << AliasSlot{3, 1}
            << doc({{"Ann", aliasesNumbered(50)}, {"Bob"}, {"Ann", {"Nan"}}});
        // The default AliasSlot stands for no slot found. Free alias slots of the nameless people
        // after Ann do not count, as their name does not match.
        QTest::newRow("all 50 in use")
            << doc({{"Ann", aliasesNumbered(50)}}) << "Ann"
            << "Nan" << AliasSlot{} << doc({{"Ann", aliasesNumbered(50)}});
        // The name is appended to the 49 numbered aliases, which puts it at list index 49 and so
        // in alias slot 50.
        QTest::newRow("last alias slot")
            << doc({{"Ann", aliasesNumbered(49)}}) << "Ann"
            << "Nan" << AliasSlot{1, 50} << doc({{"Ann", aliasesNumbered(49) << "Nan"}});
        QTest::newRow("no such person") << doc({{"Ann"}}) << "ann"
                                        << "Nan" << AliasSlot{} << doc({{"Ann"}});
        QTest::newRow("empty name: lowest nameless slot")
            << doc({{"Ann"}, {"Bob"}, {"", {"o"}}}) << ""
            << "Nan" << AliasSlot{3, 2} << doc({{"Ann"}, {"Bob"}, {"", {"o", "Nan"}}});
        // An empty alias is handled like any other: the first free slot, 2, is returned, and
        // storing an empty text there leaves the document as it was.
        QTest::newRow("empty alias changes nothing")
            << doc({{"Ann", {"Nan"}}}) << "Ann"
            << "" << AliasSlot{1, 2} << doc({{"Ann", {"Nan"}}});
    }
    void addAlias() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(AliasSlot, slot);
        QFETCH(ListDocument, expected);
        QCOMPARE(personops::addAlias(document, name, alias), slot);
        COMPARE_DOCUMENTS(document, expected);
    }

    void deleteAlias_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<int>("emptied");
        QTest::addColumn<ListDocument>("expected");
        QTest::newRow("in place, nothing moves up") << doc({{"Ann", {"a", "b", "c"}}}) << "Ann"
                                                    << "b" << 1 << doc({{"Ann", {"a", "", "c"}}});
        // Both copies are emptied, in alias slots 1 and 3. The expected list can end at "b",
        // because doc() leaves the later alias slots empty.
        QTest::newRow("every copy") << doc({{"Ann", {"Nan", "b", "Nan"}}}) << "Ann"
                                    << "Nan" << 2 << doc({{"Ann", {"", "b"}}});
        // The count runs over all matching people: one alias in slot 1 and one in slot 3 make 2,
        // while Bob keeps his "Nan".
        QTest::newRow("every matching slot, no other")
            << doc({{"Ann", {"Nan"}}, {"Bob", {"Nan"}}, {"Ann", {"x", "Nan"}}}) << "Ann"
            << "Nan" << 2 << doc({{"Ann"}, {"Bob", {"Nan"}}, {"Ann", {"x"}}});
        QTest::newRow("case is exact") << doc({{"Ann", {"bob", "Bob"}}}) << "Ann"
                                       << "bob" << 1 << doc({{"Ann", {"", "Bob"}}});
        QTest::newRow("trailing blank is exact") << doc({{"Ann", {"Bob", "Bob "}}}) << "Ann"
                                                 << "Bob" << 1 << doc({{"Ann", {"", "Bob "}}});
        QTest::newRow("no such alias") << doc({{"Ann", {"Nan"}}}) << "Ann"
                                       << "Nancy" << 0 << doc({{"Ann", {"Nan"}}});
        // Empty alias slots are not counted as matches, so the result is 0. renameAlias() differs
        // here: for it an empty alias means a free slot.
        QTest::newRow("empty alias changes nothing") << doc({{"Ann", {"Nan", "", "x"}}}) << "Ann"
                                                     << "" << 0 << doc({{"Ann", {"Nan", "", "x"}}});
        QTest::newRow("all 50 copies") << doc({{"Ann", QStringList(50, "Nan")}}) << "Ann"
                                       << "Nan" << 50 << doc({{"Ann"}});
        QTest::newRow("empty name: nameless slots") << doc({{"Ann", {"o"}}, {"", {"o"}}}) << ""
                                                    << "o" << 1 << doc({{"Ann", {"o"}}, {""}});
    }
    void deleteAlias() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(int, emptied);
        QFETCH(ListDocument, expected);
        QCOMPARE(personops::deleteAlias(document, name, alias), emptied);
        COMPARE_DOCUMENTS(document, expected);
    }

    void renameAlias_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("newAlias");
        QTest::addColumn<AliasSlot>("slot");
        QTest::addColumn<ListDocument>("expected");
        // Where deleteAlias() empties each copy, a rename stops at the first: the "Nan" in alias
        // slot 5 stays.
        QTest::newRow("first copy only")
            << doc({{"Ann", {"Nan", "Annie", "", "", "Nan"}}}) << "Ann"
            << "Nan"
            << "Nancy" << AliasSlot{1, 1} << doc({{"Ann", {"Nancy", "Annie", "", "", "Nan"}}});
        QTest::newRow("two alike: the lower slot only")
            << doc({{"Ann", {"x", "Nan"}}, {"Ann", {"Nan"}}}) << "Ann"
            << "Nan"
            << "Nancy" << AliasSlot{1, 2} << doc({{"Ann", {"x", "Nancy"}}, {"Ann", {"Nan"}}});
        QTest::newRow("other person untouched")
            << doc({{"Bob", {"Nan"}}, {"Ann", {"Nan"}}}) << "Ann"
            << "Nan"
            << "Nancy" << AliasSlot{2, 1} << doc({{"Bob", {"Nan"}}, {"Ann", {"Nancy"}}});
        // Leaves a gap in alias slot 1, and "b" does not move up. The slot is still reported, as
        // an alias did match.
        QTest::newRow("to empty") << doc({{"Ann", {"Nan", "b"}}}) << "Ann"
                                  << "Nan"
                                  << "" << AliasSlot{1, 1} << doc({{"Ann", {"", "b"}}});
        QTest::newRow("later alias has the new text")
            << doc({{"Ann", {"Nan", "Nancy", "Nan"}}}) << "Ann"
            << "Nan"
            << "Nancy" << AliasSlot{1, 1} << doc({{"Ann", {"Nancy", "Nancy", "Nan"}}});
        QTest::newRow("empty alias fills the first free slot")
            << doc({{"Ann", {"a", "", "c"}}}) << "Ann"
            << ""
            << "b" << AliasSlot{1, 2} << doc({{"Ann", {"a", "b", "c"}}});
        // Ann in slot 1 has no empty alias, so the search for one goes on to the Ann in slot 2.
        QTest::newRow("empty alias, lower slot full")
            << doc({{"Ann", aliasesNumbered(50)}, {"Ann"}}) << "Ann"
            << ""
            << "b" << AliasSlot{2, 1} << doc({{"Ann", aliasesNumbered(50)}, {"Ann", {"b"}}});
        QTest::newRow("empty alias, all full")
            << doc({{"Ann", aliasesNumbered(50)}}) << "Ann"
            << ""
            << "b" << AliasSlot{} << doc({{"Ann", aliasesNumbered(50)}});
        QTest::newRow("no such alias") << doc({{"Ann", {"Nan"}}}) << "Ann"
                                       << "nan"
                                       << "Nancy" << AliasSlot{} << doc({{"Ann", {"Nan"}}});
        QTest::newRow("no such person") << doc({{"Ann", {"Nan"}}}) << "Ann "
                                        << "Nan"
                                        << "x" << AliasSlot{} << doc({{"Ann", {"Nan"}}});
        QTest::newRow("alias slot 50")
            << doc({{"Ann", aliasesNumbered(49) << "Nan"}}) << "Ann"
            << "Nan"
            << "Nancy" << AliasSlot{1, 50} << doc({{"Ann", aliasesNumbered(49) << "Nancy"}});
    }
    void renameAlias() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(QString, newAlias);
        QFETCH(AliasSlot, slot);
        QFETCH(ListDocument, expected);
        QCOMPARE(personops::renameAlias(document, name, alias, newAlias), slot);
        COMPARE_DOCUMENTS(document, expected);
    }
};

// Supplies a main() with a core application and no GUI, so the tests run without a display. The
// .moc include below is needed because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_GUILESS_MAIN(TestPersonOps)
#include "tst_personops.moc"
