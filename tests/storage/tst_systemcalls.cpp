// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/systemcalls.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Tests how a file is created under a random name and what the random digits look like. The first
// test passes its own open call, which records paths and flags and fails the first few tries
// before handing on to the real one, so the limit on tries and the error returned can be checked
// without filling a folder. The second leaves that argument out and lets a real existing file do
// the refusing. Both work in a temporary folder of their own and close the descriptor that a
// successful call hands back.
class TestSystemCalls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The open that creates under a fresh name meets `refusals` names already taken, or another
    // error, before the folder is really written.
    void takenNamesAreSkipped_data() {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<int>("refusalError");
        QTest::addColumn<int>("expectedError"); // 0: a file is made
        QTest::addColumn<int>("expectedCalls");
        QTest::newRow("free at once") << 0 << EEXIST << 0 << 1;
        QTest::newRow("one name taken") << 1 << EEXIST << 0 << 2;
        // Ninety-nine refusals leave just the hundredth try, which succeeds. In the next row the
        // hundredth is refused too, and the call gives up with that error.
        QTest::newRow("free at the last try") << 99 << EEXIST << 0 << 100;
        QTest::newRow("every name taken") << 100 << EEXIST << EEXIST << 100;
        QTest::newRow("folder refuses") << 1 << EACCES << EACCES << 1;
        QTest::newRow("disk full after a taken name") << 1 << ENOSPC << ENOSPC << 1;
    }
    void takenNamesAreSkipped() {
        QFETCH(int, refusals);
        QFETCH(int, refusalError);
        QFETCH(int, expectedError);
        QFETCH(int, expectedCalls);
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        QList<QByteArray> tried;
        QList<int> flagsSeen;
        const OpenCall open = [&](const char *path, int flags, mode_t mode) {
            tried.append(path);
            flagsSeen.append(flags);
            // The path is appended before this test, so the first call sees a size of 1: with
            // refusals at 1 it fails, and a second call would go through.
            if (tried.size() <= refusals) {
                errno = refusalError;
                return -1;
            }
            return ::open(path, flags, mode);
        };
        int draws = 0;
        const CreatedFile created = createWithRandomName(
            [&](const QByteArray &digits) {
                ++draws;
                return folder + "/.x." + digits;
            },
            O_WRONLY | O_CLOEXEC, 0600, open);
        QCOMPARE(tried.size(), expectedCalls);
        QCOMPARE(created.error, expectedError);
        // Each try a name drawn afresh (two draws may meet now and then: the generator's
        // digits are random, not distinct), always exclusive, so that nobody's file is opened.
        QCOMPARE(draws, tried.size());
        QVERIFY(QSet<QByteArray>(tried.begin(), tried.end()).size() > 1 || tried.size() == 1);
        // The caller passes only O_WRONLY and O_CLOEXEC, so both bits must have been added inside
        // createWithRandomName.
        for (int flags : flagsSeen)
            QCOMPARE(flags & (O_CREAT | O_EXCL), O_CREAT | O_EXCL);
        if (expectedError != 0) {
            QVERIFY(created.fd < 0);
            // Hidden matters because the names start with a dot: without it a leftover file would
            // go unseen.
            QVERIFY(QDir(dir.path())
                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                        .isEmpty());
            return;
        }
        QVERIFY(created.fd >= 0);
        QCOMPARE(created.path, tried.last());
        struct stat st {};
        QCOMPARE(::fstat(created.fd, &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        ::close(created.fd);
        QVERIFY(QFileInfo::exists(QFile::decodeName(created.path)));
    }

    // A name that exists is never opened: the real open refuses it and the next try is used.
    void existingFileIsNotOpened() {
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        QFile taken(dir.filePath(QStringLiteral("taken")));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("theirs");
        taken.close();
        int calls = 0;
        const CreatedFile created = ::createWithRandomName(
            [&](const QByteArray &digits) {
                // The first draw ignores the digits and names the existing file. Later ones use
                // them, so exactly two draws are expected.
                return ++calls == 1 ? folder + "/taken" : folder + "/new." + digits;
            },
            O_WRONLY | O_CLOEXEC, 0600);
        QVERIFY(created.fd >= 0);
        ::close(created.fd);
        QCOMPARE(calls, 2);
        QVERIFY(created.path.startsWith(folder + "/new."));
        QVERIFY(taken.open(QIODevice::ReadOnly));
        QCOMPARE(taken.readAll(), QByteArray("theirs"));
    }

    void randomDigits() {
        const QByteArray digits = randomHexDigits();
        QCOMPARE(digits.size(), 8);
        for (char c : digits)
            QVERIFY((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    }
};

QTEST_GUILESS_MAIN(TestSystemCalls)
#include "tst_systemcalls.moc"
