// SPDX-License-Identifier: GPL-3.0-or-later
// The folder lock between processes: it refuses a second holder within the time given, dies
// with a killed holder, needs no write permission, follows links to the folder really written,
// and keeps concurrent read-change-write rounds from losing one another's changes.

#include "forkedchild.h"
#include "storage/folderlock.h"
#include "storage/safefile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace testfiles;

namespace {

enum class Mechanism { Flock, LockFile };

// A file system without flock, as some network file systems are.
int flockNotSupported(int, int) {
    errno = ENOLCK;
    return -1;
}

void useMechanism(Mechanism mechanism) {
    if (mechanism == Mechanism::LockFile)
        folderFlockCall() = flockNotSupported;
    else
        restoreDefaultFlock();
}

QString busyMessage(const QString &folder) {
    return QStringLiteral("Another Nomenkin is changing the lists in %1; try again.")
        .arg(QDir::toNativeSeparators(folder));
}

// A child that locks the folder of `path`, says so and holds it until it is killed.
int holdLock(ForkedChild &self, const QString &path) {
    Result<FolderLock> lock = FolderLock::lockFolderOf(path);
    if (!lock)
        return 3;
    self.signalReady();
    ForkedChild::waitForKill();
}

QString canonical(const QString &folder) {
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace

class TestFolderLock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { restoreDefaultFlock(); }

    void mechanisms_data() {
        QTest::addColumn<Mechanism>("mechanism");
        QTest::newRow("flock") << Mechanism::Flock;
        QTest::newRow("lock file where flock is not supported") << Mechanism::LockFile;
    }

    void heldByAnotherProcess_timesOutNamingTheFolder_data() { mechanisms_data(); }
    void heldByAnotherProcess_timesOutNamingTheFolder() {
        QFETCH(Mechanism, mechanism);
        useMechanism(mechanism);
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("family.lst"));
        writeBytes(list, "x");
        ForkedChild holder([&](ForkedChild &self) { return holdLock(self, list); });
        QVERIFY(holder.started());
        QVERIFY(holder.waitReady());

        const Result<FolderLock> second = FolderLock::lockFolderOf(list, 100);
        QVERIFY(!second);
        QCOMPARE(second.error(), busyMessage(canonical(dir.path())));
        // Another file of the same folder, and its registry, share the one lock.
        const Result<FolderLock> registry =
            FolderLock::lockFolderOf(dir.filePath(QStringLiteral("Lists.dat")), 0);
        QVERIFY(!registry);
        QCOMPARE(registry.error(), busyMessage(canonical(dir.path())));
    }

    void killedHolder_lockIsTakenAtOnce_data() { mechanisms_data(); }
    void killedHolder_lockIsTakenAtOnce() {
        QFETCH(Mechanism, mechanism);
        useMechanism(mechanism);
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("family.lst"));
        writeBytes(list, "x");
        ForkedChild holder([&](ForkedChild &self) { return holdLock(self, list); });
        QVERIFY(holder.started());
        QVERIFY(holder.waitReady());
        QVERIFY(!FolderLock::lockFolderOf(list, 0));
        QVERIFY(holder.killAndReap());

        const QString lockFile = dir.filePath(FolderLock::lockFileName());
        // The lock file of a killed holder stays behind and must be taken over; flock leaves
        // nothing.
        QCOMPARE(QFileInfo::exists(lockFile), mechanism == Mechanism::LockFile);
        {
            Result<FolderLock> taken = FolderLock::lockFolderOf(list, 0);
            QVERIFY2(taken, qPrintable(taken.error()));
            QCOMPARE(taken->usesLockFile(), mechanism == Mechanism::LockFile);
            QCOMPARE(taken->folders(), QStringList{canonical(dir.path())});
        }
        // Let go, the folder holds the list alone again.
        QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("family.lst")});
    }

    void folderWithoutWritePermission_isLocked() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("readonly"));
        QVERIFY(QDir().mkdir(folder));
        writeBytes(folder + QStringLiteral("/family.lst"), "x");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup));
        Result<FolderLock> lock = FolderLock::lockFolderOf(folder + QStringLiteral("/family.lst"));
        QVERIFY2(lock, qPrintable(lock.error()));
        QVERIFY(!lock->usesLockFile());
        QCOMPARE(folderEntries(folder), QStringList{QStringLiteral("family.lst")});
        // A second holder is still refused.
        QVERIFY(!FolderLock::lockFolderOf(folder + QStringLiteral("/family.lst"), 0));
        lock->unlock();
        QVERIFY(FolderLock::lockFolderOf(folder + QStringLiteral("/family.lst"), 0));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A list reached through a link is written in the link target's folder, which is the one
    // locked.
    void linkToAnotherFolder_locksTheTargetsFolder_data() {
        QTest::addColumn<bool>("relativeLink");
        QTest::newRow("absolute link") << false;
        QTest::newRow("relative link") << true;
    }
    void linkToAnotherFolder_locksTheTargetsFolder() {
        QFETCH(bool, relativeLink);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("here")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("there")));
        const QString target = dir.filePath(QStringLiteral("there/family.lst"));
        writeBytes(target, "x");
        const QString link = dir.filePath(QStringLiteral("here/family.lst"));
        QVERIFY(QFile::link(relativeLink ? QStringLiteral("../there/family.lst") : target, link));

        ForkedChild holder([&](ForkedChild &self) { return holdLock(self, target); });
        QVERIFY(holder.started());
        QVERIFY(holder.waitReady());
        const Result<FolderLock> throughLink = FolderLock::lockFolderOf(link, 50);
        QVERIFY(!throughLink);
        QCOMPARE(throughLink.error(),
                 busyMessage(canonical(dir.filePath(QStringLiteral("there")))));
        // The link's own folder is free.
        const Result<FolderLock> linkFolder =
            FolderLock::lockFolderOf(dir.filePath(QStringLiteral("here/other.lst")), 0);
        QVERIFY2(linkFolder, qPrintable(linkFolder.error()));
        QCOMPARE(linkFolder->folders(),
                 QStringList{canonical(dir.filePath(QStringLiteral("here")))});
    }

    void severalFolders_eachOnceInOrder() {
        QTemporaryDir dir;
        for (const char *name : {"b", "a", "c"})
            QVERIFY(QDir(dir.path()).mkpath(QLatin1String(name)));
        const QString a = canonical(dir.filePath(QStringLiteral("a")));
        const QString b = canonical(dir.filePath(QStringLiteral("b")));
        Result<FolderLock> lock = FolderLock::lockFoldersOf(
            {dir.filePath(QStringLiteral("b/family.lst")), dir.filePath(QStringLiteral("a/x.lst")),
             dir.filePath(QStringLiteral("b/Lists.dat")),
             dir.filePath(QStringLiteral("a/../b/work.lst"))},
            0);
        QVERIFY2(lock, qPrintable(lock.error()));
        QCOMPARE(lock->folders(), (QStringList{a, b}));
        QVERIFY(!FolderLock::lockFolderOf(a + QStringLiteral("/y.lst"), 0));
        QVERIFY(!FolderLock::lockFolderOf(b + QStringLiteral("/y.lst"), 0));
        QVERIFY(FolderLock::lockFolderOf(dir.filePath(QStringLiteral("c/y.lst")), 0));

        // Moved, the hold goes with it; the moved-from lock holds nothing.
        FolderLock moved = std::move(*lock);
        QVERIFY(!lock->isLocked());
        QVERIFY(moved.isLocked());
        QVERIFY(!FolderLock::lockFolderOf(a + QStringLiteral("/y.lst"), 0));
        moved.unlock();
        QVERIFY(FolderLock::lockFoldersOf(
            {a + QStringLiteral("/y.lst"), b + QStringLiteral("/y.lst")}, 0));
    }

    // Failing on the second folder, the first one is let go too.
    void severalFolders_failureLeavesNothingLocked() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("b")));
        const QString inA = dir.filePath(QStringLiteral("a/x.lst"));
        const QString inB = dir.filePath(QStringLiteral("b/x.lst"));
        ForkedChild holder([&](ForkedChild &self) { return holdLock(self, inB); });
        QVERIFY(holder.started());
        QVERIFY(holder.waitReady());
        const Result<FolderLock> both = FolderLock::lockFoldersOf({inA, inB}, 50);
        QVERIFY(!both);
        QCOMPARE(both.error(), busyMessage(canonical(dir.filePath(QStringLiteral("b")))));
        QVERIFY(FolderLock::lockFolderOf(inA, 0));
    }

    void missingFolder_isNamed() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nowhere/family.lst"));
        const Result<FolderLock> lock = FolderLock::lockFolderOf(path, 0);
        QVERIFY(!lock);
        QVERIFY2(lock.error().contains(
                     QDir::toNativeSeparators(dir.filePath(QStringLiteral("nowhere")))),
                 qPrintable(lock.error()));
    }

    // Several processes each read a shared file, raise their own counter in it and replace
    // it, many times over, under the lock: no raise may be lost.
    void manyProcesses_loseNoIncrement_data() { mechanisms_data(); }
    void manyProcesses_loseNoIncrement() {
        QFETCH(Mechanism, mechanism);
        useMechanism(mechanism);
        constexpr int processes = 6;
        constexpr int rounds = 500;
        // In memory where the machine has such a folder: the proof is of the lock, and the
        // syncs of thousands of writes to a disk would only make it slow.
        const QFileInfo memory(QStringLiteral("/dev/shm"));
        QTemporaryDir dir(memory.isDir() && memory.isWritable()
                              ? QStringLiteral("/dev/shm/nomenkin-lock-XXXXXX")
                              : QDir::tempPath() + QStringLiteral("/nomenkin-lock-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString counters = dir.filePath(QStringLiteral("counters.lst"));
        writeBytes(counters, QByteArray("0\n").repeated(processes));

        auto work = [&](int index) {
            for (int round = 0; round < rounds; ++round) {
                Result<FolderLock> lock = FolderLock::lockFolderOf(counters, 20000);
                if (!lock)
                    return 3;
                const Result<QByteArray> bytes = readWholeFile(counters);
                if (!bytes)
                    return 4;
                QList<QByteArray> lines = bytes->split('\n');
                // Our own counter must be what we last wrote: anything else is a lost write.
                if (lines.size() != processes + 1 || lines[index].toInt() != round)
                    return 5;
                lines[index] = QByteArray::number(round + 1);
                if (!replaceFile(counters, lines.join('\n')))
                    return 6;
            }
            return 0;
        };
        std::vector<std::unique_ptr<ForkedChild>> children;
        for (int i = 0; i < processes; ++i) {
            children.push_back(
                std::make_unique<ForkedChild>([&, i](ForkedChild &) { return work(i); }));
            QVERIFY(children.back()->started());
        }
        for (int i = 0; i < processes; ++i)
            QCOMPARE(children[static_cast<std::size_t>(i)]->exitCode(), 0);

        QCOMPARE(readBytes(counters), (QByteArray::number(rounds) + '\n').repeated(processes));
        QCOMPARE(folderEntries(dir.path()), QStringList{QStringLiteral("counters.lst")});
    }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
