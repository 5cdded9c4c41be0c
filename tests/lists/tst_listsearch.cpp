// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/listsearch.h"
#include "storage/listfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QTranslator>

#include <algorithm>

using namespace testfiles;

namespace {

// Checks the search for a typed name and alias through the lists that a registry file names: exact
// matches, close matches, the text made from them, and what is kept when a file is damaged or
// gone. Tests that need files write them under relative paths, so their WorkingFolder has to be
// made before the first write. They then flatten the result into one string per match or failure,
// which makes order, duplicates and empty names count in a comparison. Registry bytes are put
// together by hand, padded with empty entries up to the wanted number of lines, so that short and
// overlong registries can be made too.
QByteArray registryBytes(const QStringList &names, int lines = maxLists) {
    QByteArray out;
    for (int i = 0; i < lines; ++i)
        out += '"' + (i < names.size() ? names[i].toLatin1() : QByteArray()) + "\"\r\n";
    return out;
}

// "list|name|alias" for each match, so that a table row reads like the search's lines.
QStringList lines(const SearchResult &result) {
    QStringList out;
    for (const SearchMatch &m : result.matches)
        out << m.list + QLatin1Char('|') + m.name + QLatin1Char('|') + m.alias;
    return out;
}

// "list|name|alias|how" for each close match.
QStringList closeLines(const SearchResult &result) {
    QStringList out;
    for (const CloseMatch &c : result.closeMatches)
        out << c.match.list + QLatin1Char('|') + c.match.name + QLatin1Char('|') + c.match.alias +
                   QLatin1Char('|') + closenessText(c.closeness, Wording::English);
    return out;
}

// Gives "entry:list" for each failure. Entries count from 1 and empty ones keep their number, so
// in the registry of writeLists() the missing list is "4:gone".
QStringList failedEntries(const SearchResult &result) {
    QStringList out;
    for (const SearchFailure &f : result.failures)
        out << QStringLiteral("%1:%2").arg(f.entry).arg(f.list);
    return out;
}

// Gives every text of the search's context in brackets, so that a text that went through
// translation can be told from one that did not.
class BracketTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        // A null string tells Qt that this translator has nothing for the text, and the source
        // text is used. Texts of other contexts thus stay without brackets.
        if (QByteArray(context) != "Search")
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    // A QTranslator that has loaded no file calls itself empty, and installTranslator() then
    // returns false. This one makes its texts in code, so it has to say that it is not empty.
    bool isEmpty() const override { return false; }
};

// A search for Ann has to find slots 1 and 9, two people of one name. A search for the alias Nan
// has to give four lines, from slots 1, 2, 4 and 9, and must not take Annie for a match of Ann.
ListDocument familyList() {
    ListDocument d = newListDocument();
    d.edit(1).name = QStringLiteral("Ann");
    d.edit(1).alias(2) = QStringLiteral("Nan");
    d.edit(1).alias(5) = QStringLiteral("Annie");
    d.edit(2).name = QStringLiteral("Bob");
    d.edit(2).alias(1) = QStringLiteral("Nan");
    d.edit(4).alias(7) = QStringLiteral("Nan"); // a nameless slot still holds an alias
    d.edit(9).name = QStringLiteral("Ann");
    d.edit(9).alias(50) = QStringLiteral("Nan");
    d.edit(9).nickname = QStringLiteral("Nan"); // other fields are never searched
    return d;
}

// Mostly near misses for an exact search: "Ann " and "ann" are not Ann, "nan" and "Nan " are not
// Nan. The one exact Ann sits in slot 50, so a search that stopped early would lose it.
ListDocument workList() {
    ListDocument d = newListDocument();
    d.edit(1).name = QStringLiteral("Ann ");
    d.edit(1).alias(1) = QStringLiteral("nan");
    d.edit(2).name = QStringLiteral("ann");
    d.edit(3).name = QStringLiteral("Bob");
    d.edit(3).alias(3) = QStringLiteral("Nan");
    d.edit(3).alias(4) = QStringLiteral("Nan ");
    d.edit(5).name = QString::fromUtf8("Zo\xc3\xab");
    d.edit(50).name = QStringLiteral("Ann");
    d.edit(50).alias(50) = QStringLiteral("Nan"); // the very last item of the file
    return d;
}

// Registry: work, an empty slot, family, a list whose file is gone, work again; other.lst
// exists but is not registered.
void writeLists() {
    // QVERIFY leaves the function it stands in with a plain return when it fails, so a helper that
    // uses it has to return void.
    QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
    QVERIFY(writeListFile(QStringLiteral("work.lst"), workList()));
    ListDocument other = newListDocument();
    other.edit(1).name = QStringLiteral("Ann");
    other.edit(1).alias(1) = QStringLiteral("Nan");
    QVERIFY(writeListFile(QStringLiteral("other.lst"), other));
    writeBytes(registryFileName, registryBytes({"work", "", "family", "gone", "work"}));
}

// Lists whose names and aliases lie near one another in every way a search can find.
void writeCloseLists() {
    ListDocument family = newListDocument();
    const char16_t *names[] = {u"Ann",     u"ann",     u" Ann ",  u"Anne Marie",
                               u"Joanna",  u"Zoë",     u"ZOË",    u"Renée Dubois",
                               u"Nicolas", u"Dmitrij", u"Alexes", u"Bob"};
    // The names fill slots 1 to 12 in the order of the array. Close matches of the same kind are
    // expected in this order, so moving a name changes the expected rows.
    int slot = 1;
    for (const char16_t *name : names)
        family.edit(slot++).name = QString::fromUtf16(name);
    family.edit(1).alias(2) = QStringLiteral("Nan");
    family.edit(1).alias(4) = QStringLiteral("NAN");
    family.edit(2).alias(1) = QStringLiteral("Nanette");
    // Slot 20 lies well after slot 2 with its Nanette, yet its "nan" is the nearer text. It shows
    // that the kind of closeness is weighed before the slot.
    family.edit(20).alias(3) = QStringLiteral("nan"); // a nameless slot
    QVERIFY(writeListFile(QStringLiteral("family.lst"), family));
    ListDocument work = newListDocument();
    work.edit(3).name = QStringLiteral("ANN");
    work.edit(4).name = QStringLiteral("Nicholas Smith");
    work.edit(4).alias(1) = QStringLiteral("Nan");
    work.edit(4).alias(2) = QStringLiteral("Nana");
    QVERIFY(writeListFile(QStringLiteral("work.lst"), work));
    writeBytes(registryFileName, registryBytes({"family", "gone", "work"}));
}

// Every text of a list as a reference search sees it: each name and alias ranked alone.
struct RankedText {
    // Compared with <, so the order of the enum's values is the order of the close matches, nearer
    // kinds first.
    closematch::Closeness closeness;
    SearchMatch match;
};

} // namespace

class TestListSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchesEveryRegisteredList_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QStringList>("expected");
        // "--" stands where the alias would be and marks a match of the name itself.
        const QStringList workAnn = {"work|Ann|--"};
        const QStringList familyAnn = {"family|Ann|--", "family|Ann|--"};
        // The registry names work twice, as entries 1 and 5, so its lines come twice, around those
        // of family. Repeated entries are searched again and not merged.
        QTest::newRow("name only") << "Ann"
                                   << "" << workAnn + familyAnn + workAnn;
        // Bob in slot 3 comes before Ann in slot 50: lines follow the slots, not the alphabet. The
        // "nan" of slot 1 and Bob's "Nan " are left out.
        const QStringList workNan = {"work|Bob|Nan", "work|Ann|Nan"};
        const QStringList familyNan = {"family|Ann|Nan", "family|Bob|Nan", "family||Nan",
                                       "family|Ann|Nan"};
        QTest::newRow("alias only, nameless slot included")
            << ""
            << "Nan" << workNan + familyNan + workNan;
        // A person need not match in both boxes. Bob is listed for his alias alone, and Ann of
        // slot 50 gets two lines, one for her name and one for her alias.
        const QStringList workBoth = {"work|Bob|Nan", "work|Ann|--", "work|Ann|Nan"};
        const QStringList familyBoth = {"family|Ann|--", "family|Ann|Nan", "family|Bob|Nan",
                                        "family||Nan",   "family|Ann|--",  "family|Ann|Nan"};
        QTest::newRow("both: name line before the person's alias lines")
            << "Ann"
            << "Nan" << workBoth + familyBoth + workBoth;
        QTest::newRow("lower case name") << "ann"
                                         << "" << QStringList{"work|ann|--", "work|ann|--"};
        // The typed blank is kept, so this finds slot 1 of work, which holds "Ann ", and passes
        // over the plain Ann of slot 50.
        QTest::newRow("trailing blank in the box")
            << "Ann "
            << "" << QStringList{"work|Ann |--", "work|Ann |--"};
        QTest::newRow("trailing blank in the alias box")
            << ""
            << "Nan " << QStringList{"work|Bob|Nan ", "work|Bob|Nan "};
        QTest::newRow("case differs") << "bob"
                                      << "NAN" << QStringList{};
        // Both texts are in the lists, but each in the other column: the name box is held against
        // names and the alias box against aliases.
        QTest::newRow("a name is not an alias") << "Nan"
                                                << "Bob" << QStringList{};
        QTest::newRow("character of the code page")
            << QString::fromUtf8("Zo\xc3\xab") << ""
            << QStringList{QString::fromUtf8("work|Zo\xc3\xab|--"),
                           QString::fromUtf8("work|Zo\xc3\xab|--")};
        // A text that the lists' code page cannot hold is no error. It finds nothing, and the
        // lists are gone through as usual, with the missing one still reported.
        QTest::newRow("character outside the code page")
            << QString::fromUtf8("Zo\xc5\x81") << QString::fromUtf8("\xe2\x98\x83")
            << QStringList{};
    }
    void searchesEveryRegisteredList() {
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(QStringList, expected);
        WorkingFolder folder;
        writeLists();
        // Kept so that the files can be compared byte for byte after the search.
        const QByteArray registry = readBytes(registryFileName);
        const QByteArray family = readBytes(QStringLiteral("family.lst"));

        const SearchResult result = searchLists(name, alias);
        QVERIFY(result.registryRead);
        QCOMPARE(lines(result), expected);
        // The deleted list is passed over; the lists after it are still searched.
        QCOMPARE(failedEntries(result), QStringList{"4:gone"});
        // Taking the first failure is in order here, because the comparison above has already
        // shown that there is exactly one.
        QVERIFY2(result.failures[0].reason.contains(QStringLiteral("gone.lst")),
                 qPrintable(result.failures[0].reason));
        // Searching writes nothing.
        QCOMPARE(readBytes(registryFileName), registry);
        QCOMPARE(readBytes(QStringLiteral("family.lst")), family);
    }

    // The registry itself is still read, so registryRead is true. The missing list is the
    // tell-tale: opening lists at all would leave "4:gone" among the failures.
    void bothBoxesEmptyMatchNothingAndOpenNoList() {
        WorkingFolder folder;
        writeLists();
        for (const SearchResult &result : {searchLists(QString(), QString()),
                                           searchListsWithCloseMatches(QString(), QString())}) {
            QVERIFY(result.registryRead);
            QCOMPARE(lines(result), QStringList());
            QCOMPARE(closeLines(result), QStringList());
            QCOMPARE(result.moreCloseMatches, 0);
            // Not even the missing list is tried.
            QCOMPARE(failedEntries(result), QStringList());
        }
    }

    void closeMatchesFollowTheExactOnes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QStringList>("exact");
        QTest::addColumn<QStringList>("close");
        // ANN of the second list comes before Anne Marie of the first, since a difference in case
        // is nearer than the start of a word. Joanna is last, with "ann" inside the word.
        QTest::newRow("name: nearest first, then registry and slot order")
            << "Ann"
            << "" << QStringList{"family|Ann|--"}
            << QStringList{"family|ann|--|other case", "family| Ann |--|other case",
                           "work|ANN|--|other case", "family|Anne Marie|--|start of a word",
                           "family|Joanna|--|part"};
        QTest::newRow("case-sensitive exact search: all of it close")
            << "ann"
            << "" << QStringList{"family|ann|--"}
            << QStringList{"family|Ann|--|other case", "family| Ann |--|other case",
                           "work|ANN|--|other case", "family|Anne Marie|--|start of a word",
                           "family|Joanna|--|part"};
        // The exact search takes the blanks as typed and finds slot 3 alone. For closeness they do
        // not count, so plain Ann becomes a close match and is labelled as differing in case.
        QTest::newRow("blanks around the typed text")
            << " Ann "
            << "" << QStringList{"family| Ann |--"}
            << QStringList{"family|Ann|--|other case", "family|ann|--|other case",
                           "work|ANN|--|other case", "family|Anne Marie|--|start of a word",
                           "family|Joanna|--|part"};
        // ZOË differs from the typed text in case as well as in its accent. The label names the
        // accents, and the two names stay in slot order.
        QTest::newRow("accents") << "zoe"
                                 << "" << QStringList{}
                                 << QStringList{u"family|Zoë|--|accents"_qs,
                                                u"family|ZOË|--|accents"_qs};
        // Nicolas is Nicholas without its h. It is in the first list, yet follows Nicholas Smith
        // of the second, because the start of a word ranks nearer.
        QTest::newRow("start of a word before one letter off")
            << "Nicholas"
            << "" << QStringList{}
            << QStringList{"work|Nicholas Smith|--|start of a word",
                           "family|Nicolas|--|one letter off"};
        QTest::newRow("start of a later word")
            << "dub"
            << "" << QStringList{} << QStringList{u"family|Renée Dubois|--|start of a word"_qs};
        // Typed Cyrillic is matched against a name in Latin letters. Such a match carries the same
        // label as a missing accent, as does the Greek one below.
        QTest::newRow("Cyrillic typed")
            << u"Дмитрий"_qs << "" << QStringList{} << QStringList{"family|Dmitrij|--|accents"};
        QTest::newRow("Greek typed")
            << u"Αλέξης"_qs << "" << QStringList{} << QStringList{"family|Alexes|--|accents"};
        // Nana is both Nan with a letter more and a word that starts with Nan. It is listed once,
        // under the nearer kind. The two exact Nan aliases are not repeated among the close
        // matches.
        QTest::newRow("alias: nameless slot included, exact ones not again")
            << ""
            << "Nan" << QStringList{"family|Ann|Nan", "work|Nicholas Smith|Nan"}
            << QStringList{"family|Ann|NAN|other case", "family||nan|other case",
                           "family|ann|Nanette|start of a word",
                           "work|Nicholas Smith|Nana|start of a word"};
        // Bob matches exactly and gives no close line. Aliases such as Nan, a letter shorter than
        // the typed nana, are not expected here.
        QTest::newRow("both boxes, each against its own texts")
            << "Bob"
            << "nana" << QStringList{"family|Bob|--"}
            << QStringList{"work|Nicholas Smith|Nana|other case"};
        QTest::newRow("no close match") << "Xavier"
                                        << "Zed" << QStringList{} << QStringList{};
    }
    void closeMatchesFollowTheExactOnes() {
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(QStringList, exact);
        QFETCH(QStringList, close);
        WorkingFolder folder;
        writeCloseLists();
        // The exact search runs once, outside the loop, as the measure for both runs with close
        // matches: looking for those must not change the exact lines.
        const SearchResult exactOnly = searchLists(name, alias);
        // The same result is expected whichever thread count is passed, so the order may not
        // depend on which list is finished first.
        for (unsigned threads : {0u, 1u}) {
            const SearchResult result =
                searchListsWithCloseMatches(name, alias, registryFileName, threads);
            QVERIFY(result.registryRead);
            QCOMPARE(lines(result), exact);
            QCOMPARE(lines(exactOnly), exact);
            QCOMPARE(closeLines(result), close);
            QCOMPARE(result.moreCloseMatches, 0);
            // The list whose file is gone is still reported.
            QCOMPARE(failedEntries(result), QStringList{"2:gone"});
        }
        // The exact search alone finds no close matches.
        QCOMPARE(closeLines(exactOnly), QStringList());
    }

    // Only the nearest 200 close matches are kept, the rest counted; the nearest of a list
    // come first even from its last slot, and a list that holds more than 200 on its own
    // still lets the next list's nearer ones in.
    // Each kind of line comes from one table: the window's wording is translated, the command
    // line's is the English source whatever translation is installed. The lists' texts and the
    // failures' reasons are never translated by the wording.
    void twoWordingsFromOneTable_data() {
        // Passed as an int, because no metatype is declared for Wording in this file; the test
        // turns it back with Wording(wording).
        QTest::addColumn<int>("wording"); // Wording
        QTest::addColumn<QStringList>("expected");
        // The close matches are padded into columns: "family" and three blanks take nine places,
        // and so do "work" and five. The count stays 1234, without a separator, although the test
        // hands over a German locale.
        QTest::newRow("English under a translation")
            << int(Wording::English)
            << QStringList{"SEARCH RESULTS:   List / Name / Alias",
                           "family   Ann   --",
                           "family   Bob   Nan",
                           "",
                           "Not fully searched: why",
                           "",
                           "CLOSE MATCHES:",
                           "family   Anna   --   start of a word",
                           "work     ANN    --   other case",
                           "work     Nina   --   one letter off",
                           "\u2026 and 1234 more close matches"};
        // Brackets show what went through the translator: headings, the failure line as a whole,
        // and the closeness labels. The rows' own names have none. The count now follows the
        // German locale and reads 1.234.
        QTest::newRow("shown") << int(Wording::Shown)
                               << QStringList{"[SEARCH RESULTS:   List / Name / Alias]",
                                              "family   Ann   --",
                                              "family   Bob   Nan",
                                              "",
                                              "[Not fully searched: why]",
                                              "",
                                              "[CLOSE MATCHES:]",
                                              "family   Anna   --   [start of a word]",
                                              "work     ANN    --   [other case]",
                                              "work     Nina   --   [one letter off]",
                                              "[\u2026 and 1.234 more close matches]"};
    }
    void twoWordingsFromOneTable() {
        QFETCH(int, wording);
        QFETCH(QStringList, expected);
        // Filled in by hand, so no list is read and just the making of the text is under test.
        SearchResult result;
        result.matches = {SearchMatch{"family", "Ann", nameMatchMark},
                          SearchMatch{"family", "Bob", "Nan"}};
        result.failures = {SearchFailure{3, "gone", "why"}};
        // Not in order of closeness: OtherCase would come before WordStart in a search. The text
        // is expected to keep the order it is given.
        result.closeMatches = {
            CloseMatch{SearchMatch{"family", "Anna", nameMatchMark},
                       closematch::Closeness::WordStart},
            CloseMatch{SearchMatch{"work", "ANN", nameMatchMark}, closematch::Closeness::OtherCase},
            CloseMatch{SearchMatch{"work", "Nina", nameMatchMark}, closematch::Closeness::OneOff}};
        result.moreCloseMatches = 1234;
        BracketTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The two texts are joined with nothing between them, so the blank line before the close
        // matches has to come from the texts themselves. After the split, a line end at the very
        // end would show as an extra empty entry.
        const QString text =
            searchResultText(result, Wording(wording)) +
            closeMatchText(result, Wording(wording), QLocale(QLocale::German, QLocale::Germany));
        // Removed before the comparison, because a failing QCOMPARE returns at once and would skip
        // it.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(text.split(QLatin1Char('\n')), expected);
    }

    // Every alias of the list is close to Nan, 50 * 50 = 2500, and the registry names the list
    // twice. Of 5000 close matches 200 are kept and 4800 only counted.
    void closeMatchesStopAtTwoHundred() {
        WorkingFolder folder;
        ListDocument big = newListDocument();
        for (int slot = 1; slot <= maxPeople; ++slot) {
            big.edit(slot).name = QStringLiteral("Bob");
            for (int a = 1; a <= maxAliases; ++a)
                big.edit(slot).alias(a) = QStringLiteral("Nana %1").arg(a);
        }
        // Replaces the last "Nana 50" with the one alias of a nearer kind. It is the last text
        // read from the list, yet has to come out on top, once for each of the two entries.
        big.edit(50).alias(50) = QStringLiteral("nan");
        QVERIFY(writeListFile(QStringLiteral("big.lst"), big));
        writeBytes(registryFileName, registryBytes({"big", "big"}));
        const SearchResult result = searchListsWithCloseMatches(QString(), QStringLiteral("Nan"));
        const QStringList close = closeLines(result);
        QCOMPARE(close.size(), maxCloseMatches);
        QCOMPARE(result.moreCloseMatches, 2 * maxPeople * maxAliases - maxCloseMatches);
        QCOMPARE(close.mid(0, 4),
                 (QStringList{"big|Bob|nan|other case", "big|Bob|nan|other case",
                              "big|Bob|Nana 1|start of a word", "big|Bob|Nana 2|start of a word"}));
        // The two "nan" lines leave 198 places. Slots 1 to 3 of the first entry fill 150 of them,
        // and slot 4 gives the other 48, which ends at "Nana 48".
        QCOMPARE(close.last(), QStringLiteral("big|Bob|Nana 48|start of a word"));
    }

    // A list cut short keeps the close matches before the damage, as it keeps the exact ones.
    void damagedListKeepsItsCloseMatches() {
        WorkingFolder folder;
        ListDocument d = newListDocument();
        d.edit(1).name = QStringLiteral("ann");
        d.edit(1).alias(1) = QStringLiteral("NAN");
        d.edit(40).name = QStringLiteral("ANN");
        const QByteArray full = *serialiseListDocument(d, {});
        // Half of the file ends well before slot 40, so ANN is lost from the cut list and found
        // only in the whole one, while slot 1 is read from both.
        writeBytes(QStringLiteral("cut.lst"), full.left(full.size() / 2));
        QVERIFY(writeListFile(QStringLiteral("after.lst"), d));
        writeBytes(registryFileName, registryBytes({"cut", "after"}));
        const SearchResult result =
            searchListsWithCloseMatches(QStringLiteral("Ann"), QStringLiteral("nan"));
        // Nothing in the lists is spelled exactly as typed, which leaves the close matches to be
        // judged on their own.
        QCOMPARE(lines(result), QStringList());
        QCOMPARE(closeLines(result),
                 (QStringList{"cut|ann|--|other case", "cut|ann|NAN|other case",
                              "after|ann|--|other case", "after|ann|NAN|other case",
                              "after|ANN|--|other case"}));
        QCOMPARE(failedEntries(result), QStringList{"1:cut"});
    }

    // Random lists and random searches: the whole search gives what ranking every name and
    // alias alone gives. Every exact hit is ranked nearest of all, every text ranked nearest
    // is an exact hit, and the close matches come in the order of their ranks.
    void agreesWithRankingEachTextAlone() {
        // Close relatives in case, blanks, accents, spelling and length, so that random picks
        // often land near each other. The empty text and the single blank are in it for the edge
        // cases.
        const QStringList pool = {"Ann",       "ann",     " Ann",     "ANN ",       "Anne",
                                  "Joanna",    "Annabel", "Nan",      "nan",        "Nanette",
                                  "Zo\u00EB",  "zoe",     "ZO\u00CB", "Ren\u00E9e", "Renee Dubois",
                                  "Rene",      "Nicolas", "Nicholas", "Nikolas",    "Christophe",
                                  "Kristophe", "",        " ",        "\u0160arka", "Sarka"};
        // The fixed seed gives the same lists and searches in each run, so a failure can be
        // repeated. Adding or moving a random call changes everything drawn after it.
        QRandomGenerator random(4242);
        qsizetype exactSeen = 0;
        qsizetype closeSeen = 0;
        for (int round = 0; round < 24; ++round) {
            WorkingFolder folder;
            QStringList names;
            std::vector<RankedText> texts;
            auto pick = [&] {
                return pool[random.bounded(int(pool.size()))];
            };
            // Of every four rounds, one leaves the name box empty and one the alias box. The other
            // two draw both texts, which may still turn out empty, as the pool holds an empty
            // text.
            const QString typedName = round % 4 == 3 ? QString() : pick();
            const QString typedAlias = round % 4 == 2 ? QString() : pick();
            const closematch::Pattern namePattern(typedName);
            const closematch::Pattern aliasPattern(typedAlias);
            for (int list = 1; list <= 3; ++list) {
                const QString entry = QStringLiteral("list%1").arg(list);
                names << entry;
                ListDocument d = newListDocument();
                for (int slot = 1; slot <= maxPeople; ++slot) {
                    // About a third of the slots get a name, and about one alias in twenty is
                    // filled. Many aliases thus sit in nameless slots, which have to be searched
                    // as well.
                    if (random.bounded(3) == 0)
                        d.edit(slot).name = pick();
                    for (int a = 1; a <= maxAliases; ++a) {
                        if (random.bounded(20) == 0)
                            d.edit(slot).alias(a) = pick();
                    }
                }
                QVERIFY(writeListFile(entry + QStringLiteral(".lst"), d));
                // Collects the texts in the order in which the search must report them: list, then
                // slot, then the name before its aliases. The sort below relies on this order.
                for (int slot = 1; slot <= maxPeople; ++slot) {
                    const PersonRecord &p = d.person(slot);
                    // An empty box searches nothing, so its texts are left out here and are not
                    // left to the ranking of an empty pattern.
                    if (!typedName.isEmpty())
                        texts.push_back({namePattern.rank(p.name), {entry, p.name, nameMatchMark}});
                    for (const QString &a : p.aliases) {
                        if (!typedAlias.isEmpty())
                            texts.push_back({aliasPattern.rank(a), {entry, p.name, a}});
                    }
                }
            }
            writeBytes(registryFileName, registryBytes(names));

            QList<SearchMatch> exact;
            // Has to be a stable sort: texts of equal closeness must keep the order in which they
            // were collected, or the comparison of whole lists below would fail.
            std::stable_sort(texts.begin(), texts.end(), [](const auto &a, const auto &b) {
                return a.closeness < b.closeness;
            });
            QList<CloseMatch> close;
            qsizetype closeCount = 0;
            // Splits the sorted texts. closeCount goes up for each close one, also past 200, so
            // that it can give the number left out; texts without any closeness are dropped.
            for (const RankedText &t : texts) {
                if (t.closeness == closematch::Closeness::Exact)
                    exact << t.match;
                else if (t.closeness != closematch::Closeness::None && ++closeCount <= 200)
                    close << CloseMatch{t.match, t.closeness};
            }
            const SearchResult plain = searchLists(typedName, typedAlias);
            const SearchResult result = searchListsWithCloseMatches(typedName, typedAlias);
            const QString what =
                QStringLiteral("name \"%1\", alias \"%2\"").arg(typedName, typedAlias);
            // First the two searches are held against each other, then against the ranking, so a
            // failure tells whether looking for close matches changed the exact ones.
            QVERIFY2(result.matches == plain.matches, qPrintable(what));
            QVERIFY2(result.matches == exact, qPrintable(what));
            QVERIFY2(result.closeMatches == close, qPrintable(what));
            // With 230 close texts, for example, 30 are expected here; with 200 or fewer the value
            // is 0 and not negative.
            QCOMPARE(result.moreCloseMatches, std::max<qsizetype>(0, closeCount - 200));
            exactSeen += exact.size();
            closeSeen += close.size();
        }
        // The searches found something of both kinds, so the comparison above says something.
        QVERIFY(exactSeen > 0);
        QVERIFY(closeSeen > 0);
    }

    void emptySlotsNeverMatch() {
        // A box holding one blank is not empty, and a blank is not the empty text either.
        WorkingFolder folder;
        // These lists hold no text that is just one blank, while nearly all their slots are empty.
        // A match here would mean that blanks had been trimmed away before comparing.
        writeLists();
        const SearchResult result = searchLists(QStringLiteral(" "), QStringLiteral(" "));
        QCOMPARE(lines(result), QStringList());
    }

    void damagedListKeepsTheLinesBeforeTheDamage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("reason");
        ListDocument d = newListDocument();
        d.edit(1).name = QStringLiteral("Ann");
        d.edit(1).alias(2) = QStringLiteral("Nan");
        d.edit(1).alias(4) = QStringLiteral("Nan");
        d.edit(30).name = QStringLiteral("Ann");
        const QByteArray full = RESULT_VALUE(serialiseListDocument(d, {}));
        // Line 5 is alias 3 of slot 1: cut after it, the alias in slot 4 is lost.
        qsizetype afterAlias3 = 0;
        // Each turn moves past one line end. The first line is the header and the second holds the
        // name of slot 1, so after five turns the offset is at the start of alias 4.
        for (int line = 0; line < 5; ++line)
            afterAlias3 = full.indexOf("\r\n", afterAlias3) + 2;
        const QStringList slot1 = {"cut|Ann|--", "cut|Ann|Nan"};
        QTest::newRow("cut after alias 3 of slot 1")
            << full.left(afterAlias3) << slot1 << "not a complete list";
        // Two bytes further, an opening quote and an N are left of alias 4. Such a broken item
        // must not give a match, so the expected lines are those of the row above.
        QTest::newRow("cut inside the quotes of alias 4")
            << full.left(afterAlias3 + 2) << slot1 << "no closing quote";
        // Alias 4 is now whole and adds a second Nan line. Ann of slot 30 lies beyond the cut and
        // is missing.
        QTest::newRow("cut in slot 20")
            << full.left(full.size() / 2) << QStringList{"cut|Ann|--", "cut|Ann|Nan", "cut|Ann|Nan"}
            << "cut.lst";
        // Drops the empty quotes and line end of the very last alias. All matches come before it
        // and are kept, but the list is still reported as incomplete.
        QTest::newRow("last alias of slot 50 missing")
            << full.left(full.size() - 4)
            << QStringList{"cut|Ann|--", "cut|Ann|Nan", "cut|Ann|Nan", "cut|Ann|--"}
            << "alias 50 of person 50";
        QTest::newRow("cut in the header") << full.left(6) << QStringList{} << "in the header";
        QTest::newRow("empty file") << QByteArray() << QStringList{} << "version number";
        // The line holds both typed texts, but without a proper header its items must not be taken
        // for names and aliases.
        QTest::newRow("not a list file")
            << QByteArray("\"Ann\",\"Nan\"\r\n") << QStringList{} << "not a list file";
        // The bytes are not used in this row: the test knows it by its tag and makes a folder in
        // place of the file.
        QTest::newRow("a folder") << QByteArray() << QStringList{} << "folder";
    }
    void damagedListKeepsTheLinesBeforeTheDamage() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QFETCH(QString, reason);
        WorkingFolder folder;
        if (QByteArray(QTest::currentDataTag()) == "a folder")
            QVERIFY(QDir().mkdir(QStringLiteral("cut.lst")));
        else
            writeBytes(QStringLiteral("cut.lst"), bytes);
        // A second, whole list shows that the search goes on after the damaged one.
        ListDocument after = newListDocument();
        after.edit(1).name = QStringLiteral("Ann");
        QVERIFY(writeListFile(QStringLiteral("after.lst"), after));
        writeBytes(registryFileName, registryBytes({"cut", "after"}));

        const SearchResult result = searchLists(QStringLiteral("Ann"), QStringLiteral("Nan"));
        QCOMPARE(lines(result), expected + QStringList{"after|Ann|--"});
        // The list counts as failed even where it gave matches: the lines found and the failure
        // are reported side by side.
        QCOMPARE(failedEntries(result), QStringList{"1:cut"});
        QVERIFY2(result.failures[0].reason.contains(reason), qPrintable(result.failures[0].reason));
    }

    void oldFormatListIsSearchedInItsOwnLayout() {
        // The old header has two numbers: read as four, every field would be two items late
        // and slot 2's name would turn up as an alias of slot 1.
        WorkingFolder folder;
        ListDocument d = newListDocument();
        d.edit(1).name = QStringLiteral("Ann");
        d.edit(1).alias(1) = QStringLiteral("Nan");
        d.edit(2).name = QStringLiteral("Bob");
        d.edit(50).alias(50) = QStringLiteral("Last");
        const QByteArray current = RESULT_VALUE(serialiseListDocument(d, {}));
        // Puts a header of two numbers before the unchanged rest of the file.
        writeBytes(QStringLiteral("old.lst"),
                   "16777215,-2147483633" + current.mid(current.indexOf("\r\n")));
        writeBytes(registryFileName, registryBytes({"old"}));

        // Bob is typed in the alias box and is only a name in this list. A header read with the
        // wrong length would show him as an alias of Ann.
        SearchResult result = searchLists(QStringLiteral("Ann"), QStringLiteral("Bob"));
        QCOMPARE(lines(result), QStringList{"old|Ann|--"});
        QCOMPARE(failedEntries(result), QStringList());
        // "Last" is the final item of the file, so finding it shows that the fields are still in
        // step at the end. The old form is no failure here, unlike in readCurrentFormList().
        result = searchLists(QStringLiteral("Bob"), QStringLiteral("Last"));
        QCOMPARE(lines(result), (QStringList{"old|Bob|--", "old||Last"}));
        QCOMPARE(failedEntries(result), QStringList());
    }

    void shortRegistry_data() {
        QTest::addColumn<QByteArray>("registry");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("three lines")
            << registryBytes({"a", "b", ""}, 3) << QStringList{"a|Ann|--", "b|Ann|--"};
        QTest::newRow("one line without a line end")
            << QByteArray("\"b\"") << QStringList{"b|Ann|--"};
        // Entry 1 is used and the broken entry 2 is dropped. Though b.lst exists, it is not
        // searched, and no failure is recorded.
        QTest::newRow("unclosed quote in entry 2")
            << QByteArray("\"a\"\r\n\"b\r\n") << QStringList{"a|Ann|--"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("extra lines after entry 100") << registryBytes({"a"}) + "\"b\"\r\n"
                                                     << QStringList{"a|Ann|--"};
        QTest::newRow("LF line ends, unquoted")
            << QByteArray("a\nb\n") << QStringList{"a|Ann|--", "b|Ann|--"};
    }
    void shortRegistry() {
        QFETCH(QByteArray, registry);
        QFETCH(QStringList, expected);
        WorkingFolder folder;
        // Both files are there in every row, so a list absent from the result was left out because
        // of the registry and not for want of a file.
        for (const char *name : {"a.lst", "b.lst"}) {
            ListDocument d = newListDocument();
            d.edit(1).name = QStringLiteral("Ann");
            QVERIFY(writeListFile(QLatin1String(name), d));
        }
        writeBytes(registryFileName, registry);
        const SearchResult result = searchLists(QStringLiteral("Ann"), QString());
        // A short, empty or broken registry still counts as read; it just names fewer lists.
        QVERIFY(result.registryRead);
        QCOMPARE(lines(result), expected);
        QCOMPARE(failedEntries(result), QStringList());
    }

    void entriesWithAFolderAndBlanks() {
        WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("My Lists")));
        ListDocument d = newListDocument();
        d.edit(7).name = QStringLiteral("Ann");
        QVERIFY(writeListFile(QStringLiteral("My Lists/family .lst"), d));
        // The entry is used as it stands, with its folder and the blank at its end, and ".lst" is
        // added after the blank. Trimming it would look for another file, and the name in the
        // result keeps the blank too.
        writeBytes(registryFileName, registryBytes({"My Lists/family "}));
        const SearchResult result = searchLists(QStringLiteral("Ann"), QString());
        QCOMPARE(lines(result), QStringList{"My Lists/family |Ann|--"});
    }

    void unreadableRegistry_data() {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << false << "does not exist";
        QTest::newRow("a folder") << true << "folder";
    }
    void unreadableRegistry() {
        QFETCH(bool, folder);
        QFETCH(QString, reason);
        WorkingFolder working;
        // The lists are all in place before the registry is taken away, so an empty result can
        // only come from the registry.
        writeLists();
        QVERIFY(QFile::remove(registryFileName));
        if (folder)
            QVERIFY(QDir().mkdir(registryFileName));
        const SearchResult result = searchLists(QStringLiteral("Ann"), QStringLiteral("Nan"));
        // This flag keeps a registry that could not be read apart from an empty one. The reason is
        // then in registryFailure, and the list of failed entries stays empty.
        QVERIFY(!result.registryRead);
        QVERIFY2(result.registryFailure.contains(reason), qPrintable(result.registryFailure));
        QVERIFY(result.registryFailure.contains(registryFileName));
        QCOMPARE(lines(result), QStringList());
        QCOMPARE(failedEntries(result), QStringList());
    }

    // With the whole registry in use the lists are searched several at a time; the lines still
    // come in registry order, slot order within each list, and every failure in its place.
    void fullRegistryKeepsItsOrder() {
        WorkingFolder working;
        QStringList names;
        QStringList expected;
        QStringList failed;
        for (int entry = 1; entry <= maxLists; ++entry) {
            const QString list = QStringLiteral("list%1").arg(entry);
            names << list;
            // Entries 13, 26 and so on up to 91 have no file, seven in all. None of them is a
            // multiple of 17, so no entry is due to fail in both ways.
            if (entry % 13 == 0) {
                failed << QStringLiteral("%1:%2").arg(entry).arg(list); // never written
                continue;
            }
            ListDocument d = newListDocument();
            // Each list holds its own number of matches, so that lists take unequal times.
            for (int slot = 1; slot <= entry % 7 + 1; ++slot) {
                // Spreads the people out: slots 1 to 7 become persons 8, 15, 22, 29, 36, 43 and
                // 50. They are all different, so no one is overwritten.
                const int person = slot * 7 % maxPeople + 1;
                d.edit(person).name = QStringLiteral("Ann");
                // The alias number moves with the entry, from 2 for entry 1 to 50 for entry 49,
                // and is 1 for entry 50.
                d.edit(person).alias(entry % maxAliases + 1) = QStringLiteral("Nan");
            }
            QVERIFY(writeListFile(list + QStringLiteral(".lst"), d));
            if (entry % 17 == 0) {
                // Cut short in its first slot, before any of its people.
                QVERIFY(QFile(list + QStringLiteral(".lst")).resize(100));
                // Both kinds of failure are noted in the one loop over the entries, so the
                // expected failures are in registry order too.
                failed << QStringLiteral("%1:%2").arg(entry).arg(list);
                continue;
            }
            // Reads the people back from the document, so the expected lines follow the slots
            // whatever order they were filled in above.
            for (int person = 1; person <= maxPeople; ++person) {
                if (!d.person(person).name.isEmpty())
                    expected << list + QStringLiteral("|Ann|--")
                             << list + QStringLiteral("|Ann|Nan");
            }
        }
        writeBytes(registryFileName, registryBytes(names));
        // One thread gives the plain order to measure by; the other settings must give the same
        // lines and failures, however the lists are shared out.
        for (unsigned threads : {0u, 1u, 3u}) {
            const SearchResult result = searchLists(QStringLiteral("Ann"), QStringLiteral("Nan"),
                                                    registryFileName, threads);
            QVERIFY(result.registryRead);
            QCOMPARE(lines(result), expected);
            QCOMPARE(failedEntries(result), failed);
        }
    }
};

// A QCoreApplication is enough for these tests, and it is also what the translator of the wording
// test is installed on.
QTEST_GUILESS_MAIN(TestListSearch)
#include "tst_listsearch.moc"
