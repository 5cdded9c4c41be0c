// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/listfile.h"
#include "storage/safefile.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace testfiles;

namespace {

// A write() that stores at most `budget` bytes in all, then fails with `failError`.
qsizetype budget = 0;
// The errno that limitedWrite() reports once `budget` is used up. Both are globals, because the
// replaced function has to keep the signature of write(); set them before each save.
int failError = 0;
// Writes short first and fails afterwards, as a disk that fills up does. With a budget of 97 and
// 300 bytes to write, the first call returns 97 and the next returns -1.
ssize_t limitedWrite(int fd, const void *buffer, size_t count) {
    if (budget <= 0) {
        errno = failError;
        return -1;
    }
    // The budget is above zero here, so the cast to an unsigned type cannot turn it into a huge
    // number.
    const size_t n = std::min(count, static_cast<size_t>(budget));
    const ssize_t written = ::write(fd, buffer, n);
    if (written > 0)
        budget -= written;
    return written;
}
int failingFsync(int) {
    return errno = EIO, -1;
}
// Moves nothing, so the finished temporary file is still in the folder and replaceFile() has to
// remove it itself.
int failingRename(const char *, const char *) {
    return errno = EXDEV, -1;
}

// Puts the real file operations back when a test ends. A failed check returns from the test at
// once, so a plain call at its end could be skipped and the faults would reach later tests.
struct OpsGuard {
    ~OpsGuard() { restoreDefaultFileOps(); }
};

// An fchown() that refuses to give the file away, as it does for anyone but root; with
// `groupToo` it refuses a change of group as well, as for a writer outside the group.
bool refuseGroupToo = false;
// An owner of -1 means "leave the owner as it is". A call that names an owner fails, and one that
// changes the group alone goes through unless `refuseGroupToo` is set, so the caller has to try
// the group by itself.
int refusingFchown(int fd, uid_t owner, gid_t group) {
    if (owner != static_cast<uid_t>(-1) || refuseGroupToo)
        return errno = EPERM, -1;
    return ::fchown(fd, owner, group);
}

// Sets the umask while it lives; puts the old one back.
class UmaskGuard {
public:
    // umask() returns the mask it replaces, so one call both sets the new mask and saves the old
    // one.
    explicit UmaskGuard(mode_t mask)
        : m_previous(::umask(mask)) {}
    ~UmaskGuard() { ::umask(m_previous); }
    // A copy would put the old mask back when it died, while the first guard was still meant to
    // hold.
    UmaskGuard(const UmaskGuard &) = delete;
    UmaskGuard &operator=(const UmaskGuard &) = delete;

private:
    mode_t m_previous;
};

// Stops the whole program if the file is missing: a function that returns a value cannot use the
// checking macros, and a zeroed result would only mislead the caller. It follows links, as stat()
// does.
struct stat statOf(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        qFatal("cannot stat %s", qPrintable(path));
    return st;
}

// A real list in its stored form with one known name, "Ann", which writeFailingAtEveryByte() swaps
// for another of the same length.
QByteArray smallList() {
    ListDocument d = newListDocument();
    d.edit(1).name = QStringLiteral("Ann");
    return RESULT_VALUE(serialiseListDocument(d, QStringLiteral("x")));
}

} // namespace

// Most tests write an old file, call replaceFile() and then check its result, the bytes and the
// folder's entries, where one name too many would be a temporary file left behind. Failures of the
// system are played by functions put into fileOps(), which have to be taken out again before the
// next step.
class TestSafeFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replacesAndKeepsPermissions() {
        WorkingFolder folder;
        writeBytes(QStringLiteral("a.lst"), "old");
        // Mode 0640 is set explicitly, so the check at the end tells a kept mode from one that the
        // umask happened to give.
        QVERIFY(QFile::setPermissions(QStringLiteral("a.lst"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(replaceFile(QStringLiteral("a.lst"), "new"));
        QCOMPARE(readBytes(QStringLiteral("a.lst")), QByteArray("new"));
        // QFile also reports what the current user may do, in separate flags; this mask leaves
        // just the owner, group and other bits to compare.
        const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(QStringLiteral("a.lst")) & modeBits,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("a.lst")});
    }

    // Renaming over a file needs write permission on its folder, not on the file. Without a check
    // of its own the save would therefore replace a read-only file.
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
        // The folder can be read and entered but not written, so neither replacing a file in it
        // nor creating one can succeed.
        QVERIFY(QFile::setPermissions(QStringLiteral("sub"), QFile::ReadOwner | QFile::ExeOwner));
        const Status written = replaceFile(QStringLiteral("sub/a.lst"), "new");
        const Status created = replaceFile(QStringLiteral("sub/b.lst"), "new");
        // The rights go back before any check: a failed check returns at once, and the files in a
        // read-only folder could not be deleted.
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

    // A rename onto the link's own name would put a plain file in place of the link and leave the
    // real file old, so the link has to be followed before the save.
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
        // The new content has the same length as the old but differs in the name, so the
        // comparison below shows which of the two is in the file.
        replacement.replace("Ann", "Bob");
        // Cuts at 0, 97, 194 and so on, all below the full size, so each round must fail: the
        // first before a single byte is stored, the later ones in the middle of the content.
        for (qsizetype cut = 0; cut < replacement.size(); cut += 97) {
            // Set again in each round, as limitedWrite() counts it down to zero.
            budget = cut;
            failError = error;
            fileOps().write = limitedWrite;
            const Status written = replaceFile(QStringLiteral("a.lst"), replacement);
            restoreDefaultFileOps();
            QVERIFY(!written);
            QVERIFY(written.error().contains(QStringLiteral("unchanged")));
            QCOMPARE(readBytes(QStringLiteral("a.lst")), old);
            // The half-written temporary file has to be gone too, not just the old list intact.
            QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("a.lst")});
        }
    }

    void failedSyncOrRenameKeepsOldFile() {
        WorkingFolder folder;
        OpsGuard guard;
        writeBytes(QStringLiteral("a.lst"), "old");
        fileOps().fsync = failingFsync;
        QVERIFY(!replaceFile(QStringLiteral("a.lst"), "new"));
        // The real fsync() has to be back first, or the second save would stop there and never
        // reach the rename.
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
        // 251 letters and the 4 of the ending make 255 bytes, the usual limit for a file name, so
        // nothing can be added without shortening.
        QTest::newRow("255 ASCII bytes") << QString(251, QLatin1Char('a')) + ".lst";
        // In UTF-8 these are 125 times 2 bytes plus 4, so 254. Shortening by bytes could cut one
        // of the characters in half.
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

    // A new file gets 0666 less the umask, like any file the user creates.
    void newFileTakesTheUmask_data() {
        QTest::addColumn<int>("mask");
        // The mode is 0666 with the mask's bits cleared: mask 0027 takes write from the group and
        // everything from others, which leaves 0640.
        QTest::addColumn<int>("expected");
        QTest::newRow("022") << 0022 << 0644;
        QTest::newRow("027") << 0027 << 0640;
        QTest::newRow("077") << 0077 << 0600;
        QTest::newRow("002") << 0002 << 0664;
        QTest::newRow("none") << 0 << 0666;
    }
    void newFileTakesTheUmask() {
        QFETCH(int, mask);
        QFETCH(int, expected);
        WorkingFolder folder;
        UmaskGuard umask(static_cast<mode_t>(mask));
        const Status written = replaceFile(QStringLiteral("new.lst"), "new");
        QVERIFY2(written, qPrintable(written.error()));
        // 07777 strips the file type, which stat() reports in the same field.
        QCOMPARE(int(statOf(QStringLiteral("new.lst")).st_mode & 07777), expected);
        QCOMPARE(readBytes(QStringLiteral("new.lst")), QByteArray("new"));
    }

    // Writing never touches the process's umask, which every thread shares: a file another
    // thread creates meanwhile gets the umask's mode, and so does every file written.
    void umaskStaysForOtherThreads() {
        WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("other")));
        // Set before the second thread starts, so that all files in this test should come out as
        // 0640.
        UmaskGuard umask(0027);
        std::atomic<bool> stop = false;
        std::atomic<int> created = 0;
        // -1 means that no wrong mode was seen; otherwise it holds the last one found.
        std::atomic<int> wrongMode = -1;
        // Creates and deletes a file over and over while the main thread saves. Had a save cleared
        // the umask for even a moment, a file made in that moment would have mode 0666 instead of
        // 0640.
        std::thread creator([&] {
            const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("other/f")));
            while (!stop) {
                const int fd =
                    ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                if (fd < 0)
                    continue;
                struct stat st {};
                if (::fstat(fd, &st) == 0 && (st.st_mode & 07777) != 0640)
                    wrongMode = int(st.st_mode & 07777);
                ::close(fd);
                ::unlink(path.constData());
                // Counted so that the test can tell that this thread really ran; with no file
                // created, the check of the modes would prove nothing.
                ++created;
            }
        });
        // Failures are collected here instead of being checked in the loop. A check that returned
        // before join() would destroy a running std::thread, which ends the whole program.
        QString failure;
        for (int i = 0; i < 2000 && failure.isEmpty(); ++i) {
            const QString name = QStringLiteral("new%1.lst").arg(i);
            const Status written = replaceFile(name, "new");
            if (!written)
                failure = written.error();
            else if (const int mode = int(statOf(name).st_mode & 07777); mode != 0640)
                failure = QStringLiteral("%1 has mode %2").arg(name).arg(mode, 0, 8);
            QFile::remove(name);
        }
        // Has to come before join(), as the thread's loop ends on nothing else.
        stop = true;
        creator.join();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(created > 0);
        QVERIFY2(
            wrongMode == -1,
            qPrintable(
                QStringLiteral("another thread's new file got mode %1").arg(int(wrongMode), 0, 8)));
        // The mask can be read just by setting it, so the same value is put in again. The `::` is
        // needed because the guard above is itself called `umask`.
        const mode_t now = ::umask(0027);
        QCOMPARE(int(now), 0027);
    }

    // As root, the replacement keeps the old file's owner and group, whoever they are.
    void ownerAndGroupAreKept() {
        if (!runningAsRoot())
            QSKIP("only root may give a file to another owner");
        WorkingFolder folder;
        writeBytes(QStringLiteral("a.lst"), "old");
        // Plain numbers will do: root can give a file to ids that have no account.
        QCOMPARE(::chown("a.lst", 12345, 23456), 0);
        QCOMPARE(::chmod("a.lst", 0640), 0);
        const Status written = replaceFile(QStringLiteral("a.lst"), "new");
        QVERIFY2(written, qPrintable(written.error()));
        const struct stat st = statOf(QStringLiteral("a.lst"));
        QCOMPARE(st.st_uid, uid_t(12345));
        QCOMPARE(st.st_gid, gid_t(23456));
        QCOMPARE(int(st.st_mode & 07777), 0640);
        QCOMPARE(readBytes(QStringLiteral("a.lst")), QByteArray("new"));
    }

    // Where the owner cannot be kept, the file belongs to its writer and keeps its group and
    // mode; where the group cannot be kept either, it is written only when the group's rights
    // are everyone's.
    void ownerOrGroupNotKept_data() {
        QTest::addColumn<bool>("groupRefused");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("owner refused: group and mode kept") << false << 0640 << true;
        // Group and others both have read, so it makes no difference which group the new file ends
        // up with.
        QTest::newRow("group refused, its rights everyone's: written") << true << 0644 << true;
        QTest::newRow("group refused, world-writable: written") << true << 0666 << true;
        // Group has read and others have nothing. Under another group, the old one would lose its
        // access and strangers would gain it, so the save is refused.
        QTest::newRow("group refused, it may read, others not: refused") << true << 0640 << false;
        // Group has 6 and others 4: the two differ in the write bit, and that is enough to refuse.
        QTest::newRow("group refused, it may write, others only read: refused")
            << true << 0664 << false;
    }
    void ownerOrGroupNotKept() {
        QFETCH(bool, groupRefused);
        QFETCH(int, mode);
        QFETCH(bool, replaced);
        WorkingFolder folder;
        OpsGuard guard;
        writeBytes(QStringLiteral("a.lst"), "old");
        // As root the old file can be given a group of its own, to see it kept.
        const gid_t group = runningAsRoot() ? gid_t(23456) : statOf(QStringLiteral("a.lst")).st_gid;
        if (runningAsRoot())
            QCOMPARE(::chown("a.lst", static_cast<uid_t>(-1), group), 0);
        QCOMPARE(::chmod("a.lst", static_cast<mode_t>(mode)), 0);
        // A global that keeps its value between rows, so each row sets it, before the function
        // that reads it is put in place.
        refuseGroupToo = groupRefused;
        fileOps().fchown = refusingFchown;
        const Status written = replaceFile(QStringLiteral("a.lst"), "new");
        restoreDefaultFileOps();
        const struct stat st = statOf(QStringLiteral("a.lst"));
        // Holds for both outcomes: a refused save leaves the old file's mode, and a successful one
        // copies it.
        QCOMPARE(int(st.st_mode & 07777), mode);
        QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("a.lst")});
        if (!replaced) {
            QVERIFY(!written);
            QVERIFY2(written.error().contains(QStringLiteral("group could not be kept")) &&
                         written.error().contains(QStringLiteral("unchanged")),
                     qPrintable(written.error()));
            QCOMPARE(readBytes(QStringLiteral("a.lst")), QByteArray("old"));
            QCOMPARE(st.st_gid, group);
            return;
        }
        QVERIFY2(written, qPrintable(written.error()));
        QCOMPARE(readBytes(QStringLiteral("a.lst")), QByteArray("new"));
        // The replacement is a new file and so belongs to the user who wrote it, now that its
        // owner could not be changed.
        QCOMPARE(st.st_uid, ::geteuid());
        // Where the change of group was refused, the group is whatever the system gave the new
        // file, so it is not checked.
        if (!groupRefused)
            QCOMPARE(st.st_gid, group);
    }

    // On Linux a folder can be opened for reading and fails just at the first read, so this checks
    // that the reason given names a folder.
    void readWholeFileRefusesFolders() {
        WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("d.lst")));
        const Result<QByteArray> read = readWholeFile(QStringLiteral("d.lst"));
        QVERIFY(!read);
        QVERIFY(read.error().contains(QStringLiteral("folder")));
        QVERIFY(!replaceFile(QStringLiteral("d.lst"), "x"));
    }

    // Files read one after another into one buffer: each read gives that file's bytes alone,
    // larger or smaller than the one before, empty or missing; a buffer that another array
    // still shares is never written into, and its memory is used again once it is not.
    void readIntoOneBuffer_data() {
        QTest::addColumn<QList<QByteArray>>("files"); // a null array: no such file
        const QByteArray big(100000, 'b');
        // The last file is one byte shorter than the first, so a stray byte left from an earlier
        // read would show.
        QTest::newRow("smaller after larger") << QList<QByteArray>{big, "small", big.left(99999)};
        QTest::newRow("larger after smaller")
            << QList<QByteArray>{"small", big, big + big.left(30000), "x"};
        // An empty literal gives an array that is empty but not null, so that file exists with no
        // bytes; the null array after it stands for a missing file.
        QTest::newRow("empty and missing files between")
            << QList<QByteArray>{big, "", QByteArray(), "after"};
    }
    void readIntoOneBuffer() {
        QFETCH(QList<QByteArray>, files);
        WorkingFolder folder;
        QByteArray buffer;
        QList<QByteArray> kept;
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString name = QStringLiteral("f%1").arg(i);
            if (!files[i].isNull())
                writeBytes(name, files[i]);
            const Status read = readWholeFileInto(name, buffer);
            if (files[i].isNull()) {
                QVERIFY(!read);
                QVERIFY2(read.error().contains(name), qPrintable(read.error()));
                // After a failed read the buffer's content is not checked, and nothing is kept for
                // this file.
                continue;
            }
            QVERIFY2(read, qPrintable(read.error()));
            QCOMPARE(buffer, files[i]);
            // Shared, as a document read from it shares it; the next read leaves it alone.
            kept.append(buffer);
        }
        // `kept` has no entry for missing files, so it needs its own index: with the third of four
        // files missing, file 3 is entry 2.
        for (qsizetype i = 0, k = 0; i < files.size(); ++i) {
            if (!files[i].isNull())
                QCOMPARE(kept[k++], files[i]);
        }
        // Not shared any more: the next file no larger goes into the same memory.
        kept.clear();
        // Reading the first file again fills the buffer now that nothing else shares it, which
        // makes its memory fit to be used again.
        QVERIFY(readWholeFileInto(QStringLiteral("f0"), buffer));
        // constData() gives the address without copying; data() could detach the buffer and so
        // change the very thing being tested.
        const char *memory = buffer.constData();
        // Half of the first file, so it surely fits: 50000 bytes of 100000, or 2 of the 5 in
        // "small".
        writeBytes(QStringLiteral("again"), files.first().left(files.first().size() / 2));
        QVERIFY(readWholeFileInto(QStringLiteral("again"), buffer));
        QCOMPARE(buffer, files.first().left(files.first().size() / 2));
        // The same address as before shows that the smaller file was read without allocating a new
        // buffer.
        QCOMPARE(buffer.constData(), memory);
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
