// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/commandhistory.h"
#include "lists/duplicates.h"
#include "lists/mergecommand.h"
#include "lists/personmerge.h"
#include "storage/listfile.h"
#include "support/testfiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTest>

using duplicates::Pair;
using duplicates::Reason;
using personmerge::Side;

namespace {

// One person as the tables below write it. The defaults let a row stop early: {"Bob"} is a person
// with a name and nothing else, while an alias needs the phone and e-mail before it spelled out as
// "".
struct Someone {
    QString name;
    QString phone = {};
    QString email = {};
    QStringList aliases = {};
};

// Puts the people in slots 1, 2, 3 and so on in the order given, so the numbers in an expected
// text such as "1-3 same name" are positions in the row's list, counted from one. Alias slots
// count from one too, hence the + 1 on the index.
ListDocument listOf(const QList<Someone> &people) {
    ListDocument d = newListDocument();
    int slot = 0;
    for (const Someone &s : people) {
        PersonRecord &p = d.edit(++slot);
        p.name = s.name;
        p.phone = s.phone;
        p.email = s.email;
        for (qsizetype a = 0; a < s.aliases.size(); ++a)
            p.alias(static_cast<int>(a) + 1) = s.aliases[a];
    }
    return d;
}

// Turns the pairs into one text in the order they were returned, so a comparison checks the order
// and the reasons along with the slots. No pairs give the empty text.
QString pairsText(const QList<Pair> &pairs) {
    QStringList out;
    for (const Pair &p : pairs)
        out << QStringLiteral("%1-%2 %3").arg(p.first).arg(p.second).arg(p.reasonText());
    return out.join(QStringLiteral("; "));
}

// Gives prefix1 up to prefixN, so numbered("a", 3) is a1, a2, a3. The texts are all different,
// which lets the alias tests count up to the limit exactly.
QStringList numbered(const QString &prefix, int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QString::number(i);
    return out;
}

// The seven fields are nickname, height, age, phone, e-mail, description and location, in that
// order. Passing {} leaves all seven empty. Alias n of the list goes to alias slot n + 1, and an
// empty text in it leaves a gap.
PersonRecord person(const QString &name, const std::array<QString, 7> &fields,
                    const QStringList &aliases) {
    PersonRecord p;
    p.name = name;
    p.nickname = fields[0];
    p.height = fields[1];
    p.age = fields[2];
    p.phone = fields[3];
    p.email = fields[4];
    p.description = fields[5];
    p.location = fields[6];
    for (qsizetype a = 0; a < aliases.size(); ++a)
        p.alias(static_cast<int>(a) + 1) = aliases[a];
    return p;
}

} // namespace

// Lets the data tables carry these types as columns; a QList of Someone follows from Someone
// itself.
Q_DECLARE_METATYPE(Someone)
Q_DECLARE_METATYPE(PersonRecord)
Q_DECLARE_METATYPE(personmerge::Choices)

class TestDuplicates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the private slots as tests. A slot ending in _data runs first and fills the
    // table for the test of the same name, which is then called once for each row.
    void findsEachReason_data();
    void findsEachReason();
    void threeWhoAreOneGiveThreePairs();
    void nearestFirst();
    void mergesFieldByField_data();
    void mergesFieldByField();
    void mergesAliases_data();
    void mergesAliases();
    void refusesWhatCannotBeStored_data();
    void refusesWhatCannotBeStored();
    void mergeCommandWritesOneUndoableStep();
    void mergeCommandRefusesBeforeWriting_data();
    void mergeCommandRefusesBeforeWriting();
};

void TestDuplicates::findsEachReason_data() {
    QTest::addColumn<QList<Someone>>("people");
    QTest::addColumn<QString>("expected");

    QTest::newRow("same name") << QList<Someone>{{"Ann Lee"}, {"Bob"}, {"Ann Lee"}}
                               << "1-3 same name";
    QTest::newRow("case") << QList<Someone>{{"Ann Lee"}, {"ann lee"}}
                          << "1-2 same name but for case or accents";
    QTest::newRow("accents") << QList<Someone>{{"Renée Dubois"}, {"Renee Dubois"}}
                             << "1-2 same name but for case or accents";
    // The trailing blank is not counted as a letter, so this is a match by case and not "one
    // letter off".
    QTest::newRow("blanks around")
        << QList<Someone>{{"Ann Lee "}, {"ANN LEE"}} << "1-2 same name but for case or accents";
    QTest::newRow("one letter added")
        << QList<Someone>{{"Jon Smith"}, {"John Smith"}} << "1-2 one letter off";
    // Two neighbours changing places counts as a single step, though two positions differ.
    QTest::newRow("neighbours swapped")
        << QList<Someone>{{"Maria Lopez"}, {"Mraia Lopez"}} << "1-2 one letter off";
    // Case and accents are set aside before letters are counted: ë against e costs nothing, which
    // leaves only the s against the z.
    QTest::newRow("one letter off, accents too")
        << QList<Someone>{{"Zoë Adams"}, {"Zoe Adamz"}} << "1-2 one letter off";
    // One added letter is not enough here, though it is for "Jon Smith" and "John Smith": in a
    // short name a single letter can make another person.
    QTest::newRow("short names one letter off are not") << QList<Someone>{{"Jon"}, {"John"}} << "";
    // An added a and an i turned into y make two steps, one too many.
    QTest::newRow("two letters off are not") << QList<Someone>{{"Jon Smith"}, {"Joan Smyth"}} << "";
    // Only the digits count: "+31 (20) 555-0101" comes down to 31205550101, the second person's
    // number. The names are too far apart to add a reason.
    QTest::newRow("phone by digits")
        << QList<Someone>{{"Jon Smith", "+31 (20) 555-0101"}, {"Smith, J.", "31205550101"}}
        << "1-2 same phone";
    // The two texts are equal, but with no digits left there is nothing to compare.
    QTest::newRow("phone without digits is no phone")
        << QList<Someone>{{"Ann", "n/a"}, {"Bob", "n/a"}} << "";
    QTest::newRow("e-mail without case")
        << QList<Someone>{{"Ann", "", "Ann@Example.org"}, {"A. Lee", "", " ann@example.ORG"}}
        << "1-2 same e-mail";
    QTest::newRow("alias is the other's name")
        << QList<Someone>{{"Ann Lee", "", "", {"Nan"}}, {"Bob"}, {"Nan"}}
        << "1-3 one's alias is the other's name";
    // The empty first alias must be passed over and the search go on to the second.
    QTest::newRow("alias is the other's name, folded")
        << QList<Someone>{{"Robert", "", "", {"", "bobby"}}, {"Bobby"}}
        << "1-2 one's alias is the other's name";
    // The alias loses an ordinary blank, a no-break space and a tab at its ends, then matches
    // without regard to case or accents. The two names match by themselves as well, so the pair
    // carries both reasons.
    QTest::newRow("alias with blanks around it is the other's name")
        << QList<Someone>{{"Zoë Adams", "", "", {" \u00A0zoe ADAMS\t"}}, {"Zoe Adams "}}
        << "1-2 same name but for case or accents, one's alias is the other's name";
    // Aliases of four bytes, of a few more and of more than twice as many, each the name of
    // another, one with a letter outside ASCII near its end.
    QTest::newRow("aliases of several lengths are the others' names")
        << QList<Someone>{{"Xavier Quinn", "", "", {"ingrid", "OTTO", "Ulrike Mané"}},
                          {"Otto"},
                          {"Ingrid"},
                          {"Ulrike Mane"}}
        << "1-2 one's alias is the other's name; 1-3 one's alias is the other's name; "
           "1-4 one's alias is the other's name";
    // Aliases are held against names, not against other aliases.
    QTest::newRow("shared alias alone is not")
        << QList<Someone>{{"Ann", "", "", {"Nan"}}, {"Bob", "", "", {"Nan"}}} << "";
    QTest::newRow("empty texts are never alike")
        << QList<Someone>{{"Ann", "", "", {"", ""}}, {"Bob", "", "", {""}}} << "";
    // Slots 1 and 3 share a phone and an e-mail with each other and with Ann, yet a slot without a
    // name takes part in no pair.
    QTest::newRow("nameless slots are no people")
        << QList<Someone>{{"", "555", "x@y.z"}, {"Ann", "555", "x@y.z"}, {"", "555", "x@y.z"}}
        << "";
    // Two people give one pair however many reasons they have, and the reasons are joined in a
    // fixed order.
    QTest::newRow("several reasons")
        << QList<Someone>{{"Jon Smith", "555 01", "js@x.org"}, {"John Smith", "55501", "JS@x.org"}}
        << "1-2 one letter off, same phone, same e-mail";
}

void TestDuplicates::findsEachReason() {
    QFETCH(QList<Someone>, people);
    QFETCH(QString, expected);
    const ListDocument made = listOf(people);
    QCOMPARE(pairsText(duplicates::findDuplicates(made)), expected);
    // The same once written and read back, where the texts are compared from the file's bytes.
    const Result<QByteArray> bytes = serialiseListDocument(made, QStringLiteral("t.lst"));
    // QVERIFY leaves the test on failure, so the result is not dereferenced below unless it holds
    // a value.
    QVERIFY(bytes.ok());
    const Result<ListDocument> read =
        parseListDocument(*bytes, ListForm::Current, QStringLiteral("t.lst"));
    QVERIFY(read.ok());
    QCOMPARE(pairsText(duplicates::findDuplicates(*read)), expected);
}

void TestDuplicates::threeWhoAreOneGiveThreePairs() {
    // Slots 2, 4 and 5 are one person, each pair by other reasons; 1 and 3 stand apart.
    const QList<Pair> pairs =
        duplicates::findDuplicates(listOf({{"Someone Else", "555-0199"},
                                           {"Ann Lee", "555-0101"},
                                           {"Bob Brown", "", "bob@x.org"},
                                           {"ann lee", "", "ann@x.org"},
                                           {"A. Lee", "5550101", "ANN@x.org", {"Ann Lee"}}}));
    // Slot 5 matches slot 2 by the digits 5550101 and slot 4 by the e-mail without case, and its
    // alias "Ann Lee" fits both names. Each pair lists only what those two share. Slot 1's
    // 555-0199 is another number and stays out.
    QCOMPARE(pairsText(pairs), QStringLiteral("2-4 same name but for case or accents; "
                                              "2-5 same phone, one's alias is the other's name; "
                                              "4-5 same e-mail, one's alias is the other's name"));
}

// The closest kind of match comes first, whatever the slots: 1-9 with equal names leads, and 1-3,
// with the lowest slot numbers, comes last because only an alias links them. The pair 2-4 has two
// reasons and stands where its closer one, the name, puts it.
void TestDuplicates::nearestFirst() {
    const QList<Pair> pairs = duplicates::findDuplicates(listOf({{"Ann Lee", "", "", {"Bob"}},
                                                                 {"Jon Smith", "1"},
                                                                 {"Bob"},
                                                                 {"John Smith", "1"},
                                                                 {"Cy Young", "", "c@y"},
                                                                 {"Renée Dubois"},
                                                                 {"Kim", "", "C@Y"},
                                                                 {"Renee Dubois"},
                                                                 {"Ann Lee"}}));
    QCOMPARE(pairsText(pairs),
             QStringLiteral("1-9 same name; 6-8 same name but for case or accents; "
                            "2-4 one letter off, same phone; 5-7 same e-mail; "
                            "1-3 one's alias is the other's name"));
}

void TestDuplicates::mergesFieldByField_data() {
    QTest::addColumn<PersonRecord>("first");
    QTest::addColumn<PersonRecord>("second");
    QTest::addColumn<personmerge::Choices>("choices");
    QTest::addColumn<PersonRecord>("expected");

    // Between them these two cover each case of a field: both differ (nickname, description), only
    // one filled (height, age, e-mail, location) and both equal (phone).
    const PersonRecord ann = person("Ann Lee", {"Annie", "", "30", "555", "", "Tall", "Leeds"}, {});
    const PersonRecord other =
        person("ann lee", {"Nan", "170", "", "555", "ann@x.org", "Kind", ""}, {});
    // The nickname "Nan" and the description "Kind" are dropped, but the name not chosen is kept
    // as an alias, even though it differs only in case.
    QTest::newRow("first's text where both differ")
        << ann << other << personmerge::firstEverywhere
        << person("Ann Lee", {"Annie", "170", "30", "555", "ann@x.org", "Tall", "Leeds"},
                  {"ann lee"});
    personmerge::Choices second = personmerge::firstEverywhere;
    second[static_cast<std::size_t>(PersonField::Name)] = Side::Second;
    second[static_cast<std::size_t>(PersonField::Description)] = Side::Second;
    // A choice where one side is empty changes nothing: the text is taken all the same.
    second[static_cast<std::size_t>(PersonField::Height)] = Side::First;
    second[static_cast<std::size_t>(PersonField::Location)] = Side::Second;
    // With the second's name chosen, it is the first's name that becomes the alias. The nickname
    // stays "Annie", as its choice was left at the first.
    QTest::newRow("second's where chosen")
        << ann << other << second
        << person("ann lee", {"Annie", "170", "30", "555", "ann@x.org", "Kind", "Leeds"},
                  {"Ann Lee"});
}

void TestDuplicates::mergesFieldByField() {
    QFETCH(PersonRecord, first);
    QFETCH(PersonRecord, second);
    QFETCH(personmerge::Choices, choices);
    QFETCH(PersonRecord, expected);
    // The two stand apart with someone between them, to show that the merge empties slot 5 without
    // moving the others up.
    ListDocument d = newListDocument();
    d.edit(2) = first;
    d.edit(5) = second;
    d.edit(3).name = QStringLiteral("Between");
    // Changes the document in place and returns the slot that holds the merged person.
    const Result<int> kept = personmerge::merge(d, 2, 5, choices);
    QVERIFY2(kept.ok(), qPrintable(kept.error()));
    QCOMPARE(*kept, 2);
    QCOMPARE(d.person(2), expected);
    QCOMPARE(d.person(5), PersonRecord{});
    QCOMPARE(d.person(3).name, QStringLiteral("Between"));
}

void TestDuplicates::mergesAliases_data() {
    QTest::addColumn<QStringList>("firstAliases");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<QStringList>("secondAliases");
    QTest::addColumn<QStringList>("expected"); // alias slots 1, 2, ... of the merged person

    // "Nan" fills the gap in slot 2, "Lee" finds no other gap and goes to slot 4, and the name
    // that was not kept follows in slot 5.
    QTest::newRow("kept in their slots, the other's in the gaps, then its name")
        << QStringList{"Annie", "", "A."} << "ann lee" << QStringList{"", "Nan", "Lee"}
        << QStringList{"Annie", "Nan", "A.", "Lee", "ann lee"};
    // The second's name is already among the first's aliases, so it is not added again, and
    // "Nanny" is taken once although it is listed twice.
    QTest::newRow("each text once")
        << QStringList{"Nan", "Annie"} << "Nan" << QStringList{"Annie", "Nan", "Nanny", "Nanny"}
        << QStringList{"Nan", "Annie", "Nanny"};
    // "Ann Lee" is the merged person's own name, so neither the second's name nor its equal alias
    // is stored.
    QTest::newRow("the same name is no alias")
        << QStringList{} << "Ann Lee" << QStringList{"Ann Lee", "Nan"} << QStringList{"Nan"};
    // The second's name, b20, is also one of its aliases, so the total is 30 + 20 = 50, which just
    // fits.
    QTest::newRow("exactly fifty") << numbered("a", 30) << "b20" << numbered("b", 20)
                                   << (numbered("a", 30) + numbered("b", 20));
}

void TestDuplicates::mergesAliases() {
    QFETCH(QStringList, firstAliases);
    QFETCH(QString, secondName);
    QFETCH(QStringList, secondAliases);
    QFETCH(QStringList, expected);
    ListDocument d = newListDocument();
    d.edit(1) = person("Ann Lee", {}, firstAliases);
    d.edit(2) = person(secondName, {}, secondAliases);
    const Result<int> kept = personmerge::merge(d, 1, 2, personmerge::firstEverywhere);
    QVERIFY2(kept.ok(), qPrintable(kept.error()));
    QStringList slots;
    // Reads all the slots and then drops only the empty ones at the end, so a gap left in the
    // middle would still show up as a difference.
    for (int a = 1; a <= maxAliases; ++a)
        slots << d.person(1).alias(a);
    while (!slots.isEmpty() && slots.last().isEmpty())
        slots.removeLast();
    QCOMPARE(slots, expected);
}

void TestDuplicates::refusesWhatCannotBeStored_data() {
    QTest::addColumn<PersonRecord>("first");
    QTest::addColumn<PersonRecord>("second");
    QTest::addColumn<QString>("reason");

    // 30 + 20 aliases would fit, but the name "ann lee" has to be kept as well and makes 51.
    QTest::newRow("fifty-one aliases")
        << person("Ann Lee", {}, numbered("a", 30)) << person("ann lee", {}, numbered("b", 20))
        << "“Ann Lee” and “ann lee” together have 51 aliases; a person holds at most 50.";
    // The first's description is empty, so the text with the quote would be taken. The reasons
    // here are only the beginnings of the messages.
    QTest::newRow("double quote in a field")
        << person("Ann", {}, {}) << person("Ann", {"", "", "", "", "", "5\" tall", ""}, {})
        << "The merged description";
    QTest::newRow("character outside the code page in an alias")
        << person("Ann", {}, {}) << person("Ann", {}, {"\u0100nn"}) << "The alias “\u0100nn”";
}

void TestDuplicates::refusesWhatCannotBeStored() {
    QFETCH(PersonRecord, first);
    QFETCH(PersonRecord, second);
    QFETCH(QString, reason);
    ListDocument d = newListDocument();
    d.edit(1) = first;
    d.edit(2) = second;
    // The copy has to be taken before the merge: it shows that a refused merge leaves the document
    // as it was, with no field or alias already moved.
    const ListDocument before = d;
    const Result<int> kept = personmerge::merge(d, 1, 2, personmerge::firstEverywhere);
    QVERIFY(!kept.ok());
    QVERIFY2(kept.error().startsWith(reason), qPrintable(kept.error()));
    QCOMPARE(d, before);
}

// Follows one merge through the file: write a list, merge slots 1 and 4, compare the bytes with
// lines built by hand, then undo and redo from the command's own report. Bob in slot 2 and the
// empty slot 3 must come through unchanged.
void TestDuplicates::mergeCommandWritesOneUndoableStep() {
    testfiles::WorkingFolder folder;
    ListDocument d = newListDocument();
    d.edit(1) = person("Ann Lee", {"Annie", "", "30", "", "", "", ""}, {"Nan"});
    d.edit(2) = person("Bob", {}, {});
    d.edit(4) = person("ann lee", {"", "170", "31", "", "ann@x.org", "", ""}, {"", "A."});
    QVERIFY(writeListFile(QStringLiteral("family.lst"), d).ok());
    const QByteArray before = testfiles::readBytes(QStringLiteral("family.lst"));

    personmerge::Choices choices = personmerge::firstEverywhere;
    choices[static_cast<std::size_t>(PersonField::Age)] = Side::Second;
    // The command works on the file; the two people are passed as they were shown, to be compared
    // with what the file holds now.
    const listcommands::MergeOutcome merged =
        listcommands::mergePeople(listcommands::Context{}, QStringLiteral("family.lst"), 1, 4,
                                  d.person(1), d.person(4), choices);
    QVERIFY2(merged.report.written(), qPrintable(merged.report.failure.reason));
    QVERIFY(merged.refused.isEmpty());
    QCOMPARE(merged.kept, 1);
    QCOMPARE(merged.emptied, 4);
    QCOMPARE(merged.report.command, QStringLiteral("Merge “Ann Lee”"));

    // Byte for byte: slot 1 merged, slot 4 as an empty slot, every other line as it was.
    QList<QByteArray> lines = before.split('\n');
    // A slot takes one line for the person's fields and one for each alias.
    const qsizetype perSlot = 1 + maxAliases;
    // Index of a line after the split: one line comes before slot 1, item 0 is the person and item
    // n is alias n. With 50 aliases, line(4, 0) is 1 + 3 * 51 = 154.
    auto line = [&](int slot, int item) {
        return 1 + (slot - 1) * perSlot + item;
    };
    // The age is 31 because the second's was chosen; height and e-mail fill empty fields. The
    // split was at \n only, so each replaced line must bring its own \r.
    lines[line(1, 0)] = "\"Ann Lee\",\"Annie\",\"170\",\"31\",\"\",\"ann@x.org\",\"\",\"\"\r";
    // "Nan" stays in alias slot 1, so that line is not touched. "A." takes the next free slot, and
    // the other's name the one after.
    lines[line(1, 2)] = "\"A.\"\r";
    lines[line(1, 3)] = "\"ann lee\"\r";
    lines[line(4, 0)] = "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r";
    // Alias 1 of slot 4 was empty already, so only alias 2 needs clearing.
    lines[line(4, 2)] = "\"\"\r";
    const QByteArray after = lines.join('\n');
    QCOMPARE(testfiles::readBytes(QStringLiteral("family.lst")), after);
    // One change with the whole file before and after is what makes the merge a single step to
    // undo.
    QCOMPARE(merged.report.changes.size(), 1);
    QCOMPARE(*merged.report.changes.first().before, before);
    QCOMPARE(*merged.report.changes.first().after, after);

    // The history gets nothing but the report, so this also shows that the report is enough to
    // restore the file and to merge again, byte for byte.
    CommandHistory history;
    history.record(merged.report.command, merged.report.changes);
    QCOMPARE(history.nextUndo().text, QStringLiteral("Merge “Ann Lee”"));
    QVERIFY(history.undo(listcommands::Context{}).written());
    QCOMPARE(testfiles::readBytes(QStringLiteral("family.lst")), before);
    QVERIFY(history.redo(listcommands::Context{}).written());
    QCOMPARE(testfiles::readBytes(QStringLiteral("family.lst")), after);
}

void TestDuplicates::mergeCommandRefusesBeforeWriting_data() {
    QTest::addColumn<int>("changedSlot"); // changed on disk after the people were shown; 0 none
    QTest::addColumn<int>("secondAliases");
    QTest::addColumn<QString>("reason");

    // 30 + 20 aliases and the name "ann lee" make 51.
    QTest::newRow("too many aliases")
        << 0 << 20 << "“Ann Lee” and “ann lee” together have 51 aliases";
    // Here there would be 30 + 1 + 1 = 32 aliases, well within the limit, so only the changed age
    // can be the cause of the refusal.
    QTest::newRow("changed since shown")
        << 2 << 1 << "“Ann Lee” or “ann lee” was changed since it was shown";
}

void TestDuplicates::mergeCommandRefusesBeforeWriting() {
    QFETCH(int, changedSlot);
    QFETCH(int, secondAliases);
    QFETCH(QString, reason);
    testfiles::WorkingFolder folder;
    ListDocument d = newListDocument();
    d.edit(1) = person("Ann Lee", {}, numbered("a", 30));
    d.edit(2) = person("ann lee", {}, numbered("b", secondAliases));
    // Copied before the age is changed below. Taken afterwards, they would agree with the file and
    // there would be nothing to refuse.
    const PersonRecord shownFirst = d.person(1);
    const PersonRecord shownSecond = d.person(2);
    if (changedSlot)
        d.edit(changedSlot).age = QStringLiteral("40");
    QVERIFY(writeListFile(QStringLiteral("family.lst"), d).ok());
    const QByteArray before = testfiles::readBytes(QStringLiteral("family.lst"));
    // Equal bytes alone would not reveal a file rewritten with the same content, so the time is
    // compared too, and the folder's entries show whether another file was left behind.
    const QDateTime modified = QFileInfo(QStringLiteral("family.lst")).lastModified();
    const QStringList entries = testfiles::folderEntries(folder.path());

    const listcommands::MergeOutcome merged =
        listcommands::mergePeople(listcommands::Context{}, QStringLiteral("family.lst"), 1, 2,
                                  shownFirst, shownSecond, personmerge::firstEverywhere);
    // A refusal is told through the refused text, with nothing written and no changes reported
    // that a history could record.
    QVERIFY(!merged.report.written());
    QVERIFY2(merged.refused.startsWith(reason), qPrintable(merged.refused));
    QVERIFY(merged.report.changes.isEmpty());
    QCOMPARE(testfiles::readBytes(QStringLiteral("family.lst")), before);
    QCOMPARE(QFileInfo(QStringLiteral("family.lst")).lastModified(), modified);
    QCOMPARE(testfiles::folderEntries(folder.path()), entries);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDuplicates)
#include "tst_duplicates.moc"
