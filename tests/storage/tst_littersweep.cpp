// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep of temporary files left by saves that were killed: it removes exactly the safe
// replacement's own temporary files, and nothing else that lies in the folder.

#include "forkedchild.h"
#include "storage/folderlock.h"
#include "storage/littersweep.h"
#include "storage/safefile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testfiles;

namespace {

// The temporary files replaceFile() made, as its open call saw them.
QList<QByteArray> openedPaths;
// Notes the path before opening, so an attempt that fails is recorded too; a single entry
// therefore means a single try.
int recordingOpen(const char *path, int flags, mode_t mode) {
    openedPaths.append(QByteArray(path));
    return ::open(path, flags, mode);
}

// A write that goes slowly, 64 KiB at a time, and tells the test once the first part is on
// disk, so that the test can kill the writer in the middle.
ForkedChild *slowWriter = nullptr;
// Stands in for write() in the child process. The count returned may be less than was asked for,
// so the caller has to go on with the rest, which leaves time between the parts.
ssize_t slowWrite(int fd, const void *buffer, size_t count) {
    const ssize_t n = ::write(fd, buffer, std::min<size_t>(count, 64 * 1024));
    // Signals after the first part is written, not before, so the temporary file has content once
    // the test wakes. Clearing the pointer keeps later parts from signalling again.
    if (slowWriter) {
        slowWriter->signalReady();
        slowWriter = nullptr;
    }
    // 20 ms after each part: 8 MiB in parts of 64 KiB is 128 writes, so the save lasts at least
    // 2.5 seconds and the kill falls inside it.
    timespec pause{0, 20 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
    return n;
}

enum class Kind { File, Link, Folder };

// Creates one directory entry under a name given as raw bytes; `elsewhere` is used just for a
// link, as its target. A failed check here returns from this helper alone: the test is marked as
// failed, but its caller runs on.
void makeEntry(const QString &folder, const QByteArray &name, Kind kind, const QString &elsewhere) {
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    switch (kind) {
    case Kind::File: {
        // O_EXCL makes this fail if the name is already taken, so an entry that should have gone
        // is not quietly reused.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY2(fd >= 0, path.constData());
        // These 7 bytes are the size that leftoverOfASave_isSwept() expects the sweep to report.
        QCOMPARE(::write(fd, "partial", 7), ssize_t(7));
        ::close(fd);
        break;
    }
    case Kind::Link:
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), path.constData()), 0);
        break;
    case Kind::Folder:
        QCOMPARE(::mkdir(path.constData(), 0700), 0);
        break;
    }
}

// Gives the folder's names as bytes in sorted order, so that comparing them with a list does not
// depend on the order in which the folder is read.
QList<QByteArray> rawEntries(const QString &folder) {
    QList<QByteArray> out;
    for (const QString &name : folderEntries(folder))
        out.append(QFile::encodeName(name));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// Each test fills a temporary folder, runs sweepLitter() on it and checks two things: the report,
// with its counts of files and bytes, and the names still in the folder. Leftovers come from a
// killed child process or are made by hand under the name a real save used.
class TestLitterSweep : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The test framework runs this after each test and each data row, also when a failed check
    // returned early. Without it a replaced file operation or an old recorded path would carry
    // over into the next row.
    void cleanup() {
        restoreDefaultFileOps();
        openedPaths.clear();
    }

    // A save killed while it writes leaves its temporary file; the sweep, under the lock the
    // killed writer held, removes it and leaves the list and every other file as they were.
    void killedSave_itsTemporaryFileIsSwept() {
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("family.lst"));
        const QByteArray oldBytes = "the list as it was\r\n";
        writeBytes(list, oldBytes);
        // Near misses of the temporary form: one has no digits, one has seven instead of eight,
        // one lacks the leading dot. All three must survive the sweep.
        const QList<QByteArray> bystanders{".family.lst.swp", ".family.lst.1234567.tmp",
                                           "family.lst.0badcafe.tmp"};
        for (const QByteArray &name : bystanders)
            makeEntry(dir.path(), name, Kind::File, {});

        // This function runs in the child, so the slow write replaces the real one there and not
        // in the test's own process. The lock is taken before the save, as the sweep further down
        // takes it too.
        ForkedChild writer([&](ForkedChild &self) {
            Result<FolderLock> lock = FolderLock::lockFolderOf(list);
            if (!lock)
                return 3;
            slowWriter = &self;
            fileOps().write = slowWrite;
            (void)replaceFile(list, QByteArray(8 * 1024 * 1024, 'x'));
            return 4; // not to be reached: the test kills the writer first
        });
        QVERIFY(writer.started());
        // Killing before the signal could find no temporary file yet, or an empty one, and the
        // checks on it below would fail.
        QVERIFY(writer.waitReady());
        QVERIFY(writer.killAndReap());

        // Gathers the names that the matcher takes for temporary files. Exactly one must be found,
        // which also shows that it rejects the three bystanders and the list.
        QList<QByteArray> left;
        for (const QByteArray &name : rawEntries(dir.path())) {
            if (isReplacementTemporaryName(name))
                left.append(name);
        }
        QCOMPARE(left.size(), 1);
        // Read before the sweep, as the file is gone afterwards. The size depends on when the kill
        // struck, so it is compared with the report and not with a fixed number.
        const qint64 leftSize = QFileInfo(dir.filePath(QFile::decodeName(left[0]))).size();
        QVERIFY(leftSize > 0);
        QCOMPARE(readBytes(list), oldBytes);

        // Can be had because the lock went with the killed process; it stays held in `lock` while
        // the sweep runs.
        Result<FolderLock> lock = FolderLock::lockFolderOf(list, 0);
        QVERIFY2(lock, qPrintable(lock.error()));
        const Result<SweptLitter> swept = sweepLitter(dir.path());
        QVERIFY2(swept, qPrintable(swept.error()));
        QCOMPARE(swept->files, 1);
        QCOMPARE(swept->bytes, leftSize);
        QCOMPARE(swept->names, left);
        QVERIFY(swept->problems.isEmpty());

        QList<QByteArray> expected = bystanders;
        expected.append("family.lst");
        std::sort(expected.begin(), expected.end());
        QCOMPARE(rawEntries(dir.path()), expected);
        QCOMPARE(readBytes(list), oldBytes);
    }

    // The temporary file a real save of each kind of name makes, left behind, is swept.
    void leftoverOfASave_isSwept_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("list") << QStringLiteral("family.lst");
        QTest::newRow("registry") << QStringLiteral("Lists.dat");
        QTest::newRow("text export") << QStringLiteral("family.lst.txt");
        QTest::newRow("hidden name") << QStringLiteral(".family.lst");
        QTest::newRow("blanks and commas") << QStringLiteral("my family, 2024.lst");
        QTest::newRow("non-ASCII name") << QStringLiteral("Zo\u00eb.lst");
        // With the ending the name is exactly NAME_MAX bytes long. The temporary form adds two
        // dots, eight digits and ".tmp", 14 bytes in all, so the save has to shorten the name.
        QTest::newRow("name cut to fit")
            << QString(NAME_MAX - 4, QLatin1Char('n')) + QStringLiteral(".lst");
    }
    void leftoverOfASave_isSwept() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        const QString path = dir.filePath(target);
        fileOps().open = recordingOpen;
        QVERIFY(replaceFile(path, "new bytes"));
        restoreDefaultFileOps();
        // Exactly one open means that the path recorded is the temporary file's.
        QCOMPARE(openedPaths.size(), 1);
        // Keeps what follows the last slash; without a slash, lastIndexOf() gives -1 and the whole
        // path is kept.
        const QByteArray temporary = openedPaths[0].mid(openedPaths[0].lastIndexOf('/') + 1);
        // Ties the two sides together: the name that saving makes must be one that the sweep
        // recognises. The save has renamed that file away by now, so makeEntry() can create it
        // again.
        QVERIFY2(isReplacementTemporaryName(temporary), temporary.constData());
        // As a killed save leaves it.
        makeEntry(dir.path(), temporary, Kind::File, {});

        const Result<SweptLitter> swept = sweepLitter(dir.path());
        QVERIFY2(swept, qPrintable(swept.error()));
        QCOMPARE(swept->files, 1);
        QCOMPARE(swept->bytes, qint64(7));
        QCOMPARE(rawEntries(dir.path()), QList<QByteArray>{QFile::encodeName(target)});
        QCOMPARE(readBytes(path), QByteArray("new bytes"));
    }

    // Names and kinds of entry that are not the safe replacement's temporary files.
    void othersAreLeftAlone_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<Kind>("kind");
        // The full form: a dot, the target's name, a dot, eight lowercase hexadecimal digits and
        // ".tmp". In the first two rows the name fits, so nothing but the kind of entry keeps it
        // from being swept.
        const QByteArray good = ".family.lst.0123abcd.tmp";
        QTest::newRow("link of the temporary form") << good << Kind::Link;
        QTest::newRow("folder of the temporary form") << good << Kind::Folder;
        QTest::newRow("dot-file") << QByteArray(".bashrc") << Kind::File;
        QTest::newRow("seven digits") << QByteArray(".family.lst.0123abc.tmp") << Kind::File;
        QTest::newRow("nine digits") << QByteArray(".family.lst.0123abcde.tmp") << Kind::File;
        QTest::newRow("capital digits") << QByteArray(".family.lst.0123ABCD.tmp") << Kind::File;
        QTest::newRow("not a digit") << QByteArray(".family.lst.0123abcg.tmp") << Kind::File;
        QTest::newRow("capital extension") << QByteArray(".family.lst.0123abcd.TMP") << Kind::File;
        QTest::newRow("more after .tmp") << QByteArray(".family.lst.0123abcd.tmp~") << Kind::File;
        QTest::newRow("no leading dot") << QByteArray("family.lst.0123abcd.tmp") << Kind::File;
        QTest::newRow("dash before digits") << QByteArray(".family.lst-0123abcd.tmp") << Kind::File;
        QTest::newRow("no name") << QByteArray(".0123abcd.tmp") << Kind::File;
        // Between the leading dot and the digits the target's name would be "." here and ".." in
        // the next row; both stand for folders, so no save can have had them as its target.
        QTest::newRow("name of the folder itself") << QByteArray("..0123abcd.tmp") << Kind::File;
        QTest::newRow("name of the parent folder") << QByteArray("...0123abcd.tmp") << Kind::File;
        QTest::newRow("list") << QByteArray("family.lst") << Kind::File;
        QTest::newRow("lock file") << QFile::encodeName(FolderLock::lockFileName()) << Kind::File;
    }
    void othersAreLeftAlone() {
        QFETCH(QByteArray, name);
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        // The link's target lies in a second folder, so a sweep that followed the link would show
        // as a change to that file.
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("kept.lst"));
        writeBytes(outside, "kept");
        makeEntry(dir.path(), name, kind, outside);

        const Result<SweptLitter> swept = sweepLitter(dir.path());
        QVERIFY2(swept, qPrintable(swept.error()));
        // Finding nothing to remove is a success with zero counts; a folder that cannot be read is
        // a failure, as missingFolder_isAFailure() checks.
        QCOMPARE(swept->files, 0);
        QCOMPARE(swept->bytes, qint64(0));
        QCOMPARE(rawEntries(dir.path()), QList<QByteArray>{name});
        QCOMPARE(readBytes(outside), QByteArray("kept"));
    }

    void missingFolder_isAFailure() {
        QTemporaryDir dir;
        const Result<SweptLitter> swept = sweepLitter(dir.filePath(QStringLiteral("gone")));
        QVERIFY(!swept);
        QVERIFY2(swept.error().contains(QStringLiteral("gone")), qPrintable(swept.error()));
    }
};

QTEST_GUILESS_MAIN(TestLitterSweep)
#include "tst_littersweep.moc"
