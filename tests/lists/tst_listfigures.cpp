// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/currentformlist.h"
#include "lists/listfigures.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "support/testfiles.h"

#include <QTest>

using namespace testfiles;

// Checks how people and aliases are counted in a list, how a list is read for commands that only
// look at it, and how a count is got from the bare bytes of a file. Each test slot runs once per
// row of the _data() slot of the same name and takes its values by column name with QFETCH. The
// two declarations let ListDocument and FailureKind travel through those rows as QVariant values.
// The reading test puts its files in a WorkingFolder; the other two work on data in memory.
Q_DECLARE_METATYPE(ListDocument)
Q_DECLARE_METATYPE(FailureKind)

class TestListFigures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figures_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<int>("people");
        QTest::addColumn<int>("aliases");

        QTest::newRow("new list") << newListDocument() << 0 << 0;

        ListDocument d = listWithNames({"Ann", "Bob", "Cy"});
        for (int a : {1, 7, 8, 50})
            d.edit(2).alias(a) = QStringLiteral("x");
        QTest::newRow("three people, one with four aliases") << d << 3 << 4;

        // Equal names in different slots are different people, and the empty slot between them
        // neither counts nor ends the count.
        QTest::newRow("the same name twice") << listWithNames({"Ann", "", "Ann"}) << 2 << 0;

        // Slot 2 has no name, so its two aliases and its nickname stay out of the figures: Ann and
        // her one alias are all that is left.
        d = listWithNames({"Ann", ""});
        d.edit(1).alias(1) = QStringLiteral("a");
        d.edit(2).alias(1) = QStringLiteral("left behind");
        d.edit(2).alias(2) = QStringLiteral("left behind");
        d.edit(2).nickname = QStringLiteral("still here");
        QTest::newRow("aliases of a nameless slot do not count") << d << 1 << 1;

        // A single blank counts as a text, not as an empty slot: 50 slots give 50 people, and 50
        // aliases in each give 50 * 50 = 2500.
        d = newListDocument();
        for (int slot = 1; slot <= maxPeople; ++slot) {
            d.edit(slot).name = QStringLiteral(" ");
            for (int a = 1; a <= maxAliases; ++a)
                d.edit(slot).alias(a) = QStringLiteral(" ");
        }
        QTest::newRow("full list of blanks") << d << 50 << 2500;
    }
    void figures() {
        QFETCH(ListDocument, document);
        QFETCH(int, people);
        QFETCH(int, aliases);
        const ListFigures figures = countListFigures(document);
        QCOMPARE(figures.people, people);
        QCOMPARE(figures.aliases, aliases);
    }

    void readingForTheReadOnlyCommands_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // empty: the list reads
        QTest::addColumn<FailureKind>("kind");
        const QByteArray current = RESULT_VALUE(serialiseListDocument(listWithNames({"Ann"}), {}));
        // Swaps the first line for one with two numbers and keeps everything from its line end on,
        // so the two forms differ here in nothing but the header.
        const QByteArray legacy = "16777215,-2147483633" + current.mid(current.indexOf("\r\n"));
        QTest::newRow("current form") << "l.lst" << current << "" << FailureKind::Reason;
        // The window tells how to mend these, so they come with their kind.
        QTest::newRow("old form") << "l.lst" << legacy << "format of versions before 1.2"
                                  << FailureKind::OldFormat;
        QTest::newRow("old form with two items to spare")
            << "l.lst" << legacy + "\"\",\"\"\r\n"
            << "format of versions before 1.2" << FailureKind::OldFormat;
        // A default-built QByteArray is null, which tells the test to write no file; here there is
        // no path to write to either.
        QTest::newRow("no path") << "" << QByteArray() << "No list is named"
                                 << FailureKind::NoListNamed;
        QTest::newRow("missing file")
            << "gone.lst" << QByteArray() << "gone.lst" << FailureKind::Reason;
        // The last four bytes are the empty quotes and line end of the final alias, so the list
        // lacks just its last item.
        QTest::newRow("cut short") << "l.lst" << current.left(current.size() - 4)
                                   << "not a complete list" << FailureKind::Reason;
        QTest::newRow("not a list")
            << "l.lst" << QByteArray("hello\r\n") << "not a list file" << FailureKind::Reason;
    }
    void readingForTheReadOnlyCommands() {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(FailureKind, kind);
        WorkingFolder folder;
        // isNull() and not isEmpty(), so that a row could still ask for a file of zero bytes.
        if (!bytes.isNull())
            writeBytes(path, bytes);
        const Result<ListDocument> read = readCurrentFormList(path);
        if (reason.isEmpty()) {
            QVERIFY2(read, qPrintable(read.error()));
            QCOMPARE(read->person(1).name, QStringLiteral("Ann"));
            QCOMPARE(read->header.version, 1.2);
        } else {
            QVERIFY(!read);
            QVERIFY2(read.error().contains(reason), qPrintable(read.error()));
            QCOMPARE(read.failure().kind, kind);
            // The core names no control of the window.
            QVERIFY2(!read.error().contains(QStringLiteral("Load List")), qPrintable(read.error()));
            if (kind == FailureKind::OldFormat)
                QCOMPARE(read.failure().subject, path);
        }
        // List Info is handed what this reading gives, and the same reason when it fails.
        const Result<ListInfo> info = readListInfo(path);
        // Once the two are known to agree, an info that is ok also means that *read may be used
        // below.
        QCOMPARE(info.ok(), read.ok());
        if (info) {
            QCOMPARE(info->version, 1.2);
            QCOMPARE(info->figures, countListFigures(*read));
        } else {
            QCOMPARE(info.error(), read.error());
        }
        if (!bytes.isNull())
            QCOMPARE(readBytes(path), bytes);
    }
    // The people a list file held, in either form, or the lists "Lists.dat" registers.
    void peopleInFile_data() {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("people");
        QTest::newRow("list of two")
            << QStringLiteral("family.lst")
            << *serialiseListDocument(
                   listWithNames({QStringLiteral("Ann"), QString(), QStringLiteral("Bob")}),
                   QStringLiteral("family.lst"))
            << 2;
        QTest::newRow("empty list")
            << QStringLiteral("family.lst") << newListFirstLine + emptySlotLines(maxPeople) << 0;
        // The first line has two numbers. Slot 1 is then one line of eight items, the name first,
        // and 50 alias lines; the other 49 slots are empty.
        QTest::newRow("list of an earlier form")
            << QStringLiteral("old.lst")
            << QByteArray(
                   "16777215,-2147483633\r\n\"Ann\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n") +
                   QByteArray("\"\"\r\n").repeated(maxAliases) + emptySlotLines(maxPeople - 1)
            << 1;
        // For the registry the people column holds the number of lists named: entries 1 and 5 give
        // 2, whatever lies between them.
        ListRegistry registry;
        registry.name(1) = QStringLiteral("family");
        registry.name(5) = QStringLiteral("work");
        QTest::newRow("registry") << QStringLiteral("Lists.dat") << *serialiseRegistry(registry)
                                  << 2;
        // -1 keeps bytes that cannot be counted apart from an empty list, which gives 0.
        QTest::newRow("bytes that are no list")
            << QStringLiteral("family.lst") << QByteArray("junk") << -1;
    }
    void peopleInFile() {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(int, people);
        // The leading :: is needed because this slot hides the free function of the same name. The
        // test writes no file at that path: the count comes from the file name and the bytes
        // handed over.
        QCOMPARE(::peopleInFile(QStringLiteral("some/folder/") + fileName, bytes), people);
    }
};

// Runs the slots under a QCoreApplication, without a display. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestListFigures)
#include "tst_listfigures.moc"
