// SPDX-License-Identifier: GPL-3.0-or-later
// The example folder that a new user starts the program in: every list in it reads as a list
// of the current form and writes back byte for byte, and its "Lists.dat" registers exactly
// the lists that are there.
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTest>

namespace {

QDir examplesFolder() {
    return QDir(QFINDTESTDATA("../../examples"));
}

QStringList exampleLists() {
    return examplesFolder().entryList({"*.lst"}, QDir::Files, QDir::Name);
}

} // namespace

class TestExamples : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(examplesFolder().exists(QStringLiteral("Lists.dat")),
                 "the examples folder or its Lists.dat is missing");
        QVERIFY(exampleLists().size() >= 2);
    }

    void listReadsAndWritesBackByteForByte_data() {
        QTest::addColumn<QString>("file");
        for (const QString &file : exampleLists())
            QTest::newRow(qPrintable(file)) << file;
    }
    void listReadsAndWritesBackByteForByte() {
        QFETCH(QString, file);
        const QString path = examplesFolder().filePath(file);
        const QByteArray bytes = testfiles::readBytes(path);

        // The current form, lines ended by CR LF only.
        const Result<double> version = readListVersion(path);
        QVERIFY2(version, qPrintable(version.error()));
        QCOMPARE(*version, currentFormatVersion);
        QCOMPARE(bytes.count("\r\n"), 2551);
        QCOMPARE(bytes.count('\n'), 2551);
        QCOMPARE(bytes.count('\r'), 2551);
        QVERIFY(bytes.endsWith("\r\n"));

        const Result<ListDocument> document = readListFile(path, ListForm::Current);
        QVERIFY2(document, qPrintable(document ? QString() : document.error()));
        int people = 0;
        for (const PersonRecord &person : document->people())
            people += person.name.isEmpty() ? 0 : 1;
        QVERIFY2(people >= 2, "an example list shows a few people");

        // Written again by the program, in a fresh folder, the file is the same to the byte.
        testfiles::WorkingFolder folder;
        QVERIFY(writeListFile(file, *document));
        QCOMPARE(testfiles::readBytes(file), bytes);
    }

    void registryNamesEveryListAndNothingElse() {
        const QString path = examplesFolder().filePath(registryFileName);
        const QByteArray bytes = testfiles::readBytes(path);
        QCOMPARE(bytes.count("\r\n"), maxLists);
        QCOMPARE(bytes.count('\n'), maxLists);

        const Result<ListRegistry> registry = readRegistry(path);
        QVERIFY2(registry, qPrintable(registry.error()));
        QCOMPARE(registry->slotsInFile, maxLists);
        QStringList registered;
        for (const QString &name : registry->names) {
            if (!name.isEmpty()) {
                QVERIFY2(!registered.contains(name), qPrintable(name + " is registered twice"));
                registered << name;
            }
        }
        QStringList files;
        for (const QString &file : exampleLists())
            files << file.chopped(4);
        registered.sort();
        files.sort();
        QCOMPARE(registered, files);

        testfiles::WorkingFolder folder;
        QVERIFY(writeRegistry(*registry));
        QCOMPARE(testfiles::readBytes(registryFileName), bytes);
    }
};

QTEST_GUILESS_MAIN(TestExamples)
#include "tst_examples.moc"
