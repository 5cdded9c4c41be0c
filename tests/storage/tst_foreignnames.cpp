// SPDX-License-Identifier: GPL-3.0-or-later
// List files whose names are not UTF-8: seen in the folder by their Windows-1252 reading, found
// again from that reading, and renamed to it without ever replacing a file.

#include "storage/foreignnames.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace testfiles;

namespace {

// "Fräulein.lst" as Windows-1252 writes it.
const QByteArray foreignName("Fr\xE4ulein.lst");

// Makes a file named by raw bytes in the current folder.
void makeRaw(const QByteArray &name, const QByteArray &bytes) {
    // O_EXCL makes the call fail if the name is already taken, so a test cannot quietly write into
    // a file that an earlier step made.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())),
             static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// Takes the name as bytes because a QString cannot stand for a lone 0xE4 in a UTF-8 file name. A
// file that cannot be opened gives an empty result, which compares equal to an empty file, so
// callers check for contents that are not empty.
QByteArray readRaw(const QByteArray &name) {
    QByteArray bytes;
    const int fd = ::open(name.constData(), O_RDONLY);
    if (fd < 0)
        return QByteArray();
    char buffer[4096];
    ssize_t n = 0;
    // Zero at the end of the file and -1 on an error both end the loop.
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    ::close(fd);
    return bytes;
}

QStringList rawEntries() {
    QStringList names;
    // Hidden and system entries are listed too, so a leftover under a dot name would also show up
    // in the comparison.
    for (const QString &n : QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System))
        names << n;
    names.sort();
    return names;
}

} // namespace

class TestForeignNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theFolderIsReadAsBytes() {
        WorkingFolder folder;
        makeRaw(foreignName, "x");
        makeRaw("family.lst", "y");
        makeRaw("Notes.LST", "z");
        makeRaw("family.lst.txt", "not a list");
        // The name ends like a list but belongs to a folder, so the listing must leave it out.
        QVERIFY(QDir().mkdir(QStringLiteral("folder.lst")));
        const Result<QList<ListFileName>> files = listFilesIn(folder.path());
        QVERIFY2(files.ok(), qPrintable(files.error()));
        QStringList shown;
        for (const ListFileName &f : *files) {
            shown << f.shown + (f.utf8 ? QString() : QStringLiteral(" (not UTF-8)"));
            // Only a name that is not UTF-8 may differ from the UTF-8 form of what is shown; its
            // bytes must come back unaltered.
            QCOMPARE(f.bytes, f.utf8 ? f.shown.toUtf8() : foreignName);
        }
        // The order of the listing is not checked. This sort goes by character code, which puts
        // "Notes.LST" before "family.lst".
        shown.sort();
        QCOMPARE(shown, (QStringList{QStringLiteral("Fr\u00E4ulein.lst (not UTF-8)"),
                                     QStringLiteral("Notes.LST"), QStringLiteral("family.lst")}));
    }

    void aReadingFindsItsFile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("the reading") << QStringLiteral("Fr\u00E4ulein.lst") << true;
        // The path leads to the same result as the bare name: the bytes returned carry no "./".
        QTest::newRow("the reading in a folder path")
            << QStringLiteral("./Fr\u00E4ulein.lst") << true;
        QTest::newRow("another name") << QStringLiteral("Fraulein.lst") << false;
        // This file exists, but an ASCII name has the same bytes in both encodings, so there is no
        // foreign name to report.
        QTest::newRow("a plain ASCII name") << QStringLiteral("family.lst") << false;
        // Windows-1252 has no byte for U+0101, so no file name can have this reading.
        QTest::newRow("outside the code page") << QStringLiteral("Fr\u0101ulein.lst") << false;
    }
    void aReadingFindsItsFile() {
        QFETCH(QString, typed);
        QFETCH(bool, found);
        WorkingFolder folder;
        makeRaw(foreignName, "x");
        makeRaw("family.lst", "y");
        const std::optional<QByteArray> name = foreignNameFor(typed);
        QCOMPARE(name.has_value(), found);
        if (found)
            QCOMPARE(*name, foreignName);
    }

    // Once the reading exists as a file of its own, that file is the one meant.
    void aUtf8FileOfTheReadingComesFirst() {
        WorkingFolder folder;
        makeRaw(foreignName, "x");
        makeRaw(QStringLiteral("Fr\u00E4ulein.lst").toUtf8(), "y");
        QVERIFY(!foreignNameFor(QStringLiteral("Fr\u00E4ulein.lst")).has_value());
    }

    void renamedToItsReading() {
        WorkingFolder folder;
        makeRaw(foreignName, "the list");
        makeRaw("other.lst", "other");
        const Status renamed = renameToReading(QStringLiteral("Fr\u00E4ulein.lst"), foreignName);
        QVERIFY2(renamed.ok(), qPrintable(renamed.error()));
        QCOMPARE(readBytes(QStringLiteral("Fr\u00E4ulein.lst")), QByteArray("the list"));
        // The whole folder is compared, so a copy left under another readable name would fail the
        // test, as would a change to the neighbour's name.
        QCOMPARE(rawEntries(),
                 (QStringList{QStringLiteral("Fr\u00E4ulein.lst"), QStringLiteral("other.lst")}));
    }

    void neverRenamedOverAFile() {
        WorkingFolder folder;
        makeRaw(foreignName, "the list");
        makeRaw(QStringLiteral("Fr\u00E4ulein.lst").toUtf8(), "another list");
        const Status renamed = renameToReading(QStringLiteral("Fr\u00E4ulein.lst"), foreignName);
        QVERIFY(!renamed.ok());
        // The message must show the raw byte as an escape, since both files would otherwise read
        // the same.
        QVERIFY2(renamed.error().contains(QStringLiteral("Fr\\xE4ulein.lst")),
                 qPrintable(renamed.error()));
        QVERIFY2(renamed.error().contains(QStringLiteral("exists")), qPrintable(renamed.error()));
        // A refusal must leave both files with their own contents.
        QCOMPARE(readRaw(foreignName), QByteArray("the list"));
        QCOMPARE(readBytes(QStringLiteral("Fr\u00E4ulein.lst")), QByteArray("another list"));
    }

    void namesShownEscaped() {
        QCOMPARE(escapedName(foreignName), QStringLiteral("Fr\\xE4ulein.lst"));
        // The literal is split because a hex escape takes in every hex digit after it: "\x01b"
        // would be the single byte 0x1B.
        QCOMPARE(escapedName("a\x01"
                             "b"),
                 QStringLiteral("a\\x01b"));
    }
};

QTEST_GUILESS_MAIN(TestForeignNames)
#include "tst_foreignnames.moc"
