#include "lists/listsearch.h"
#include "storage/listfile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace testfiles;

namespace {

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

QStringList failedEntries(const SearchResult &result) {
    QStringList out;
    for (const SearchFailure &f : result.failures)
        out << QStringLiteral("%1:%2").arg(f.entry).arg(f.list);
    return out;
}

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
    QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
    QVERIFY(writeListFile(QStringLiteral("work.lst"), workList()));
    ListDocument other = newListDocument();
    other.edit(1).name = QStringLiteral("Ann");
    other.edit(1).alias(1) = QStringLiteral("Nan");
    QVERIFY(writeListFile(QStringLiteral("other.lst"), other));
    writeBytes(registryFileName, registryBytes({"work", "", "family", "gone", "work"}));
}

} // namespace

class TestListSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchesEveryRegisteredList_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QStringList>("expected");
        const QStringList workAnn = {"work|Ann|--"};
        const QStringList familyAnn = {"family|Ann|--", "family|Ann|--"};
        QTest::newRow("name only") << "Ann"
                                   << "" << workAnn + familyAnn + workAnn;
        const QStringList workNan = {"work|Bob|Nan", "work|Ann|Nan"};
        const QStringList familyNan = {"family|Ann|Nan", "family|Bob|Nan", "family||Nan",
                                       "family|Ann|Nan"};
        QTest::newRow("alias only, nameless slot included")
            << ""
            << "Nan" << workNan + familyNan + workNan;
        const QStringList workBoth = {"work|Bob|Nan", "work|Ann|--", "work|Ann|Nan"};
        const QStringList familyBoth = {"family|Ann|--", "family|Ann|Nan", "family|Bob|Nan",
                                        "family||Nan",   "family|Ann|--",  "family|Ann|Nan"};
        QTest::newRow("both: name line before the person's alias lines")
            << "Ann"
            << "Nan" << workBoth + familyBoth + workBoth;
        QTest::newRow("lower case name") << "ann"
                                         << "" << QStringList{"work|ann|--", "work|ann|--"};
        QTest::newRow("trailing blank in the box")
            << "Ann "
            << "" << QStringList{"work|Ann |--", "work|Ann |--"};
        QTest::newRow("trailing blank in the alias box")
            << ""
            << "Nan " << QStringList{"work|Bob|Nan ", "work|Bob|Nan "};
        QTest::newRow("case differs") << "bob"
                                      << "NAN" << QStringList{};
        QTest::newRow("a name is not an alias") << "Nan"
                                                << "Bob" << QStringList{};
        QTest::newRow("character of the code page")
            << QString::fromUtf8("Zo\xc3\xab") << ""
            << QStringList{QString::fromUtf8("work|Zo\xc3\xab|--"),
                           QString::fromUtf8("work|Zo\xc3\xab|--")};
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
        const QByteArray registry = readBytes(registryFileName);
        const QByteArray family = readBytes(QStringLiteral("family.lst"));

        const SearchResult result = searchLists(name, alias);
        QVERIFY(result.registryRead);
        QCOMPARE(lines(result), expected);
        // The deleted list is passed over; the lists after it are still searched.
        QCOMPARE(failedEntries(result), QStringList{"4:gone"});
        QVERIFY2(result.failures[0].reason.contains(QStringLiteral("gone.lst")),
                 qPrintable(result.failures[0].reason));
        // Searching writes nothing.
        QCOMPARE(readBytes(registryFileName), registry);
        QCOMPARE(readBytes(QStringLiteral("family.lst")), family);
    }

    void bothBoxesEmptyMatchNothingAndOpenNoList() {
        WorkingFolder folder;
        writeLists();
        const SearchResult result = searchLists(QString(), QString());
        QVERIFY(result.registryRead);
        QCOMPARE(lines(result), QStringList());
        // Not even the missing list is tried.
        QCOMPARE(failedEntries(result), QStringList());
    }

    void emptySlotsNeverMatch() {
        // A box holding one blank is not empty, and a blank is not the empty text either.
        WorkingFolder folder;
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
        for (int line = 0; line < 5; ++line)
            afterAlias3 = full.indexOf("\r\n", afterAlias3) + 2;
        const QStringList slot1 = {"cut|Ann|--", "cut|Ann|Nan"};
        QTest::newRow("cut after alias 3 of slot 1")
            << full.left(afterAlias3) << slot1 << "not a complete list";
        QTest::newRow("cut inside the quotes of alias 4")
            << full.left(afterAlias3 + 2) << slot1 << "no closing quote";
        QTest::newRow("cut in slot 20")
            << full.left(full.size() / 2) << QStringList{"cut|Ann|--", "cut|Ann|Nan", "cut|Ann|Nan"}
            << "cut.lst";
        QTest::newRow("last alias of slot 50 missing")
            << full.left(full.size() - 4)
            << QStringList{"cut|Ann|--", "cut|Ann|Nan", "cut|Ann|Nan", "cut|Ann|--"}
            << "alias 50 of person 50";
        QTest::newRow("cut in the header") << full.left(6) << QStringList{} << "in the header";
        QTest::newRow("empty file") << QByteArray() << QStringList{} << "version number";
        QTest::newRow("not a list file")
            << QByteArray("\"Ann\",\"Nan\"\r\n") << QStringList{} << "not a list file";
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
        ListDocument after = newListDocument();
        after.edit(1).name = QStringLiteral("Ann");
        QVERIFY(writeListFile(QStringLiteral("after.lst"), after));
        writeBytes(registryFileName, registryBytes({"cut", "after"}));

        const SearchResult result = searchLists(QStringLiteral("Ann"), QStringLiteral("Nan"));
        QCOMPARE(lines(result), expected + QStringList{"after|Ann|--"});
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
        writeBytes(QStringLiteral("old.lst"),
                   "16777215,-2147483633" + current.mid(current.indexOf("\r\n")));
        writeBytes(registryFileName, registryBytes({"old"}));

        SearchResult result = searchLists(QStringLiteral("Ann"), QStringLiteral("Bob"));
        QCOMPARE(lines(result), QStringList{"old|Ann|--"});
        QCOMPARE(failedEntries(result), QStringList());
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
        for (const char *name : {"a.lst", "b.lst"}) {
            ListDocument d = newListDocument();
            d.edit(1).name = QStringLiteral("Ann");
            QVERIFY(writeListFile(QLatin1String(name), d));
        }
        writeBytes(registryFileName, registry);
        const SearchResult result = searchLists(QStringLiteral("Ann"), QString());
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
        writeLists();
        QVERIFY(QFile::remove(registryFileName));
        if (folder)
            QVERIFY(QDir().mkdir(registryFileName));
        const SearchResult result = searchLists(QStringLiteral("Ann"), QStringLiteral("Nan"));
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
            if (entry % 13 == 0) {
                failed << QStringLiteral("%1:%2").arg(entry).arg(list); // never written
                continue;
            }
            ListDocument d = newListDocument();
            // Each list holds its own number of matches, so that lists take unequal times.
            for (int slot = 1; slot <= entry % 7 + 1; ++slot) {
                const int person = slot * 7 % maxPeople + 1;
                d.edit(person).name = QStringLiteral("Ann");
                d.edit(person).alias(entry % maxAliases + 1) = QStringLiteral("Nan");
            }
            QVERIFY(writeListFile(list + QStringLiteral(".lst"), d));
            if (entry % 17 == 0) {
                // Cut short in its first slot, before any of its people.
                QVERIFY(QFile(list + QStringLiteral(".lst")).resize(100));
                failed << QStringLiteral("%1:%2").arg(entry).arg(list);
                continue;
            }
            for (int person = 1; person <= maxPeople; ++person) {
                if (!d.person(person).name.isEmpty())
                    expected << list + QStringLiteral("|Ann|--")
                             << list + QStringLiteral("|Ann|Nan");
            }
        }
        writeBytes(registryFileName, registryBytes(names));
        for (unsigned threads : {0u, 1u, 3u}) {
            const SearchResult result = searchLists(QStringLiteral("Ann"), QStringLiteral("Nan"),
                                                    registryFileName, threads);
            QVERIFY(result.registryRead);
            QCOMPARE(lines(result), expected);
            QCOMPARE(failedEntries(result), failed);
        }
    }
};

QTEST_GUILESS_MAIN(TestListSearch)
#include "tst_listsearch.moc"
