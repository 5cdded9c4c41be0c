// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/currentformlist.h"
#include "lists/listfigures.h"
#include "storage/listfile.h"
#include "support/testfiles.h"

#include <QTest>

using namespace testfiles;

Q_DECLARE_METATYPE(ListDocument)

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

        QTest::newRow("the same name twice") << listWithNames({"Ann", "", "Ann"}) << 2 << 0;

        d = listWithNames({"Ann", ""});
        d.edit(1).alias(1) = QStringLiteral("a");
        d.edit(2).alias(1) = QStringLiteral("left behind");
        d.edit(2).alias(2) = QStringLiteral("left behind");
        d.edit(2).nickname = QStringLiteral("still here");
        QTest::newRow("aliases of a nameless slot do not count") << d << 1 << 1;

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
        const QByteArray current = RESULT_VALUE(serialiseListDocument(listWithNames({"Ann"}), {}));
        const QByteArray legacy = "16777215,-2147483633" + current.mid(current.indexOf("\r\n"));
        QTest::newRow("current form") << "l.lst" << current << "";
        QTest::newRow("old form") << "l.lst" << legacy << "Load List";
        QTest::newRow("old form with two items to spare") << "l.lst" << legacy + "\"\",\"\"\r\n"
                                                          << "Load List";
        QTest::newRow("no path") << "" << QByteArray() << "No list is named";
        QTest::newRow("missing file") << "gone.lst" << QByteArray() << "gone.lst";
        QTest::newRow("cut short")
            << "l.lst" << current.left(current.size() - 4) << "not a complete list";
        QTest::newRow("not a list") << "l.lst" << QByteArray("hello\r\n") << "not a list file";
    }
    void readingForTheReadOnlyCommands() {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        WorkingFolder folder;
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
        }
        // List Info is handed what this reading gives, and the same reason when it fails.
        const Result<ListInfo> info = readListInfo(path);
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
};

QTEST_GUILESS_MAIN(TestListFigures)
#include "tst_listfigures.moc"
