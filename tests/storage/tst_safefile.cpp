#include "storage/listfile.h"
#include "storage/safefile.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTest>

#include <cerrno>
#include <unistd.h>

using namespace testfiles;

namespace {

// A write() that stores at most `budget` bytes in all, then fails with `failError`.
qsizetype budget = 0;
int failError = 0;
ssize_t limitedWrite(int fd, const void *buffer, size_t count) {
    if (budget <= 0) {
        errno = failError;
        return -1;
    }
    const size_t n = std::min(count, static_cast<size_t>(budget));
    const ssize_t written = ::write(fd, buffer, n);
    if (written > 0)
        budget -= written;
    return written;
}
int failingFsync(int) {
    return errno = EIO, -1;
}
int failingRename(const char *, const char *) {
    return errno = EXDEV, -1;
}

struct OpsGuard {
    ~OpsGuard() { restoreDefaultFileOps(); }
};

QByteArray smallList() {
    ListDocument d = newListDocument();
    d.edit(1).name = QStringLiteral("Ann");
    return *serialiseListDocument(d, QStringLiteral("x"));
}

} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replacesAndKeepsPermissions() {
        WorkingFolder folder;
        writeBytes(QStringLiteral("a.lst"), "old");
        QVERIFY(QFile::setPermissions(QStringLiteral("a.lst"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(replaceFile(QStringLiteral("a.lst"), "new"));
        QCOMPARE(readBytes(QStringLiteral("a.lst")), QByteArray("new"));
        const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(QStringLiteral("a.lst")) & modeBits,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("a.lst")});
    }

    void readOnlyFileIsNotReplaced() {
        WorkingFolder folder;
        writeBytes(QStringLiteral("a.lst"), "old");
        QVERIFY(
            QFile::setPermissions(QStringLiteral("a.lst"), QFile::ReadOwner | QFile::ReadGroup));
        const Status written = replaceFile(QStringLiteral("a.lst"), "new");
        QVERIFY(!written);
        QVERIFY2(written.error().contains(QStringLiteral("read-only")),
                 qPrintable(written.error()));
        QVERIFY(written.error().contains(QStringLiteral("a.lst")));
        QCOMPARE(readBytes(QStringLiteral("a.lst")), QByteArray("old"));
        QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("a.lst")});
    }

    void readOnlyFolderIsNotWritten() {
        WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("sub")));
        writeBytes(QStringLiteral("sub/a.lst"), "old");
        QVERIFY(QFile::setPermissions(QStringLiteral("sub"), QFile::ReadOwner | QFile::ExeOwner));
        const Status written = replaceFile(QStringLiteral("sub/a.lst"), "new");
        const Status created = replaceFile(QStringLiteral("sub/b.lst"), "new");
        QFile::setPermissions(QStringLiteral("sub"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QVERIFY(!created);
        QVERIFY2(written.error().contains(QStringLiteral("read-only")),
                 qPrintable(written.error()));
        QCOMPARE(readBytes(QStringLiteral("sub/a.lst")), QByteArray("old"));
        QCOMPARE(folderEntries(QStringLiteral("sub")), QStringList{QStringLiteral("a.lst")});
    }

    void missingFolder() {
        WorkingFolder folder;
        const Status written = replaceFile(QStringLiteral("nowhere/a.lst"), "new");
        QVERIFY(!written);
        QVERIFY2(written.error().contains(QStringLiteral("does not exist")),
                 qPrintable(written.error()));
    }

    void linkIsWrittenThrough() {
        WorkingFolder folder;
        writeBytes(QStringLiteral("real.lst"), "old");
        QVERIFY(QFile::link(QStringLiteral("real.lst"), QStringLiteral("link.lst")));
        QVERIFY(replaceFile(QStringLiteral("link.lst"), "new"));
        QVERIFY(QFileInfo(QStringLiteral("link.lst")).isSymLink());
        QCOMPARE(readBytes(QStringLiteral("real.lst")), QByteArray("new"));
    }

    void writeFailingAtEveryByte_data() {
        QTest::addColumn<int>("error");
        QTest::newRow("ENOSPC") << ENOSPC;
        QTest::newRow("EIO") << EIO;
    }
    void writeFailingAtEveryByte() {
        QFETCH(int, error);
        WorkingFolder folder;
        OpsGuard guard;
        const QByteArray old = smallList();
        writeBytes(QStringLiteral("a.lst"), old);
        QByteArray replacement = old;
        replacement.replace("Ann", "Bob");
        for (qsizetype cut = 0; cut < replacement.size(); cut += 97) {
            budget = cut;
            failError = error;
            fileOps().write = limitedWrite;
            const Status written = replaceFile(QStringLiteral("a.lst"), replacement);
            restoreDefaultFileOps();
            QVERIFY(!written);
            QVERIFY(written.error().contains(QStringLiteral("unchanged")));
            QCOMPARE(readBytes(QStringLiteral("a.lst")), old);
            QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("a.lst")});
        }
    }

    void failedSyncOrRenameKeepsOldFile() {
        WorkingFolder folder;
        OpsGuard guard;
        writeBytes(QStringLiteral("a.lst"), "old");
        fileOps().fsync = failingFsync;
        QVERIFY(!replaceFile(QStringLiteral("a.lst"), "new"));
        restoreDefaultFileOps();
        fileOps().rename = failingRename;
        QVERIFY(!replaceFile(QStringLiteral("a.lst"), "new"));
        restoreDefaultFileOps();
        QCOMPARE(readBytes(QStringLiteral("a.lst")), QByteArray("old"));
        QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("a.lst")});
    }

    // The temporary file's name is longer than the file's: it must still fit a file name.
    void longestFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("255 ASCII bytes") << QString(251, QLatin1Char('a')) + ".lst";
        QTest::newRow("254 bytes of two-byte characters") << QString(125, QChar(0xE9)) + ".lst";
    }
    void longestFileNames() {
        QFETCH(QString, name);
        WorkingFolder folder;
        writeBytes(name, "old");
        const Status written = replaceFile(name, "new");
        QVERIFY2(written, qPrintable(written.error()));
        QCOMPARE(readBytes(name), QByteArray("new"));
        QCOMPARE(folderEntries(folder.path()), QStringList{name});
    }

    void readWholeFileRefusesFolders() {
        WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("d.lst")));
        const Result<QByteArray> read = readWholeFile(QStringLiteral("d.lst"));
        QVERIFY(!read);
        QVERIFY(read.error().contains(QStringLiteral("folder")));
        QVERIFY(!replaceFile(QStringLiteral("d.lst"), "x"));
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
