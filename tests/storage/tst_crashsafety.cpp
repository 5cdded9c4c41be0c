// SPDX-License-Identifier: GPL-3.0-or-later
// A writer killed at any moment: the list must always read as the document before or the
// document after the save that was under way, never as anything else.

#include "storage/listfile.h"
#include "support/testfiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <ctime>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testfiles;

namespace {

ListDocument smallList() {
    ListDocument d = newListDocument();
    d.edit(1).name = QStringLiteral("Ann");
    d.edit(1).alias(1) = QStringLiteral("Nan");
    return d;
}

// Every slot and alias filled, so that a save takes long enough to be cut in the middle.
ListDocument fullList() {
    ListDocument d = newListDocument();
    d.header.backColor = 0x00C0C0C0;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        PersonRecord &p = d.edit(slot);
        p.name = QStringLiteral("Person %1").arg(slot);
        p.description = QStringLiteral("a description, with commas, of person %1").arg(slot);
        for (int a = 1; a <= maxAliases; ++a)
            p.alias(a) =
                QStringLiteral("alias %1 of person %2, spelt out at length").arg(a).arg(slot);
    }
    return d;
}

// The child: saves the two documents in turn until it is killed.
[[noreturn]] void saveForEver(const QString &path, const ListDocument &first,
                              const ListDocument &second) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (;;) {
        if (!writeListFile(path, first) || !writeListFile(path, second))
            ::_exit(2);
    }
}

// The seed of the pauses before each kill: NOMENKIN_CRASH_SEED when set, so that a failed run
// can be run again with the same pauses, else a fresh one.
quint32 crashSeed() {
    bool given = false;
    const quint32 seed = qEnvironmentVariable("NOMENKIN_CRASH_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::system()->generate();
}

void sleepFor(qint64 nanoseconds) {
    timespec pause{static_cast<time_t>(nanoseconds / 1000000000),
                   static_cast<long>(nanoseconds % 1000000000)};
    while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

} // namespace

class TestCrashSafety : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedWriterLeavesOldOrNew() {
        WorkingFolder folder;
        const QString path = QStringLiteral("family.lst");
        const ListDocument oldDocument = smallList();
        const ListDocument newDocument = fullList();
        const Result<QByteArray> oldWritten = serialiseListDocument(oldDocument, path);
        const Result<QByteArray> newWritten = serialiseListDocument(newDocument, path);
        QVERIFY2(oldWritten && newWritten, qPrintable(oldWritten.error() + newWritten.error()));
        const QByteArray &oldBytes = *oldWritten;
        const QByteArray &newBytes = *newWritten;
        QVERIFY(writeListFile(path, oldDocument));

        // How long one round of both saves takes here: the kills fall anywhere within two.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(writeListFile(path, newDocument));
        QVERIFY(writeListFile(path, oldDocument));
        const qint64 round = std::max<qint64>(timer.nsecsElapsed(), 100000);

        const quint32 seed = crashSeed();
        QRandomGenerator pauses(seed);
        qInfo("pauses before the kills from seed %u: NOMENKIN_CRASH_SEED=%u makes them again", seed,
              seed);
        const QString replay = QStringLiteral(" (seed %1)").arg(seed);

        // A killed writer may leave its temporary file; it is never taken for a list.
        const QRegularExpression temporary(QStringLiteral("^\\.family\\.lst\\.[0-9a-f]{8}\\.tmp$"));
        const QDeadlineTimer deadline(20000);
        int kills = 0, foundOld = 0, foundNew = 0, leftovers = 0;
        while (kills < 400 && !deadline.hasExpired()) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0)
                saveForEver(path, newDocument, oldDocument);
            sleepFor(static_cast<qint64>(pauses.bounded(2.0 * static_cast<double>(round))));
            QCOMPARE(::kill(child, SIGKILL), 0);
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
                     qPrintable(QStringLiteral("the writer failed before it was killed: status %1")
                                    .arg(status) +
                                replay));
            ++kills;

            const QByteArray bytes = readBytes(path);
            if (bytes == oldBytes)
                ++foundOld;
            else if (bytes == newBytes)
                ++foundNew;
            else
                QFAIL(qPrintable(QStringLiteral("after kill %1 the list is neither document (%2 "
                                                "bytes)")
                                     .arg(kills)
                                     .arg(bytes.size()) +
                                 replay));
            const Result<ListDocument> read = readListFile(path, ListForm::Current);
            QVERIFY2(read, qPrintable(read.error() + replay));
            QVERIFY2(*read == oldDocument || *read == newDocument, qPrintable(replay));

            QCOMPARE(QDir().entryList({QStringLiteral("*.lst")}, QDir::Files | QDir::Hidden),
                     QStringList{path});
            int temporaries = 0;
            for (const QString &entry : folderEntries(folder.path())) {
                if (entry == path)
                    continue;
                QVERIFY2(temporary.match(entry).hasMatch(), qPrintable(entry + replay));
                ++temporaries;
            }
            // At most the one file the killed writer was writing.
            QVERIFY2(temporaries <= leftovers + 1, qPrintable(replay));
            leftovers = temporaries;
        }
        qInfo("%d kills: %d times the old list, %d times the new one, %d temporary files left "
              "by killed writers",
              kills, foundOld, foundNew, leftovers);
        QVERIFY(kills > 0);
    }
};

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
