// SPDX-License-Identifier: GPL-3.0-or-later
// Every way a write can fail, made to happen: the old file must stay byte for byte, no
// temporary file may be left, no file descriptor may stay open, and the caller must get a
// reason that names the file.

#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "storage/safefile.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testfiles;

namespace {

// Picks which of the two kinds of file a data row writes. The helpers below turn it into old and
// new contents, a file name and a call of the matching writer, so one test body covers both kinds
// under the same checks.
enum class Target { List, Registry };

// What the injected calls do. Reset before every write by Injection's constructor.
struct InjectionState {
    // Counts down as bytes are stored. Zero means spent, so the next call fails, while -1 switches
    // the limit off. The countdown cannot slip from one to the other, because a write is cut to
    // the remaining budget first.
    qsizetype budget = -1; // bytes write() may still store; -1: no limit
    int writeError = 0;    // errno once the budget is spent; 0: return 0 instead
    qsizetype chunk = 0;   // most bytes one write() stores; 0: all it is given
    int interruptions = 0; // write() calls that fail with EINTR before any data goes
    int callError = 0;     // errno for the call that is made to fail
    QByteArray vanishing;  // a file removed when the temporary file is created
};
// The replacement calls are plain functions with no parameter for settings, so they read them from
// here. A test fills in the fields after it has constructed its Injection, because that
// constructor would wipe anything set earlier.
InjectionState state;
// Counts calls rather than bytes, and includes the interrupted and failing ones, since the count
// goes up before anything else is decided.
int writesMade = 0;

// Stands in for write(2) and still stores real bytes, so a failure leaves a truly half-written
// temporary file to clean up. With a budget of 10 and a request for 50, the first call stores 10
// and returns 10, and the next one fails with writeError.
ssize_t injectedWrite(int fd, const void *buffer, size_t count) {
    ++writesMade;
    // Checked before the budget and the chunk, so an interrupted call stores nothing and uses up
    // none of the budget. The caller has to repeat it with the same data.
    if (state.interruptions > 0) {
        --state.interruptions;
        errno = EINTR;
        return -1;
    }
    size_t n = count;
    if (state.chunk > 0)
        n = std::min(n, static_cast<size_t>(state.chunk));
    // With a budget of 0 the first call already fails and the temporary file stays empty. A
    // writeError of 0 selects the other odd outcome, a return of 0 with errno left untouched.
    if (state.budget >= 0) {
        if (state.budget == 0) {
            if (state.writeError == 0)
                return 0;
            errno = state.writeError;
            return -1;
        }
        n = std::min(n, static_cast<size_t>(state.budget));
    }
    // Passes on the real result, which may itself be less than asked for. The budget then drops by
    // what was stored, not by what was requested.
    const ssize_t written = ::write(fd, buffer, n);
    if (written > 0 && state.budget > 0)
        state.budget -= written;
    return written;
}
// Fails on each call, however often the writer tries. With EEXIST in callError this looks like a
// folder in which each temporary name it tries is already taken.
int failingOpen(const char *, int, mode_t) {
    errno = state.callError;
    return -1;
}
// Removes the target at the moment the writer opens its temporary file, which is after any reading
// and before the replacement. If the writer opens again, the second unlink merely finds nothing.
int vanishingOpen(const char *path, int flags, mode_t mode) {
    ::unlink(state.vanishing.constData());
    return ::open(path, flags, mode);
}
// Fails after the data has been written. As the old file must survive this, the sync has to come
// before the rename, and the finished temporary file has to be removed.
int failingFsync(int) {
    errno = state.callError;
    return -1;
}
// Like Linux: the descriptor is released even though the call reports an error.
int failingClose(int fd) {
    ::close(fd);
    errno = state.callError;
    return -1;
}
// Fails at the step that would put the new file in place, so a complete temporary file exists at
// that point and must be removed by the writer.
int failingRename(const char *, const char *) {
    errno = state.callError;
    return -1;
}

// Puts the real calls back however the test ends.
struct Injection {
    // Clears the leftovers of an earlier test or loop round. The real calls stay in place until
    // the test assigns a replacement to fileOps().
    Injection() {
        state = InjectionState{};
        writesMade = 0;
    }
    // A failing QVERIFY returns from the test function early. Restoring in the destructor covers
    // that path too, so the next test does not inherit a broken call.
    ~Injection() { restoreDefaultFileOps(); }
};

// The entries are links, and the System filter keeps those that lead to something other than a
// plain file, such as a pipe or socket. The number itself means little; the tests compare a count
// taken before the write with one taken after it.
int openDescriptors() {
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size();
}

// Produces the expected text from the same errno that is injected, so the comparison does not
// depend on the wording or language of the system's messages.
QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The list before and after the write under test: small, so that every byte count can be tried.
ListDocument oldList() {
    ListDocument d = newListDocument();
    d.edit(1).name = QStringLiteral("Ann");
    d.edit(1).alias(1) = QStringLiteral("Nan");
    return d;
}
// Builds on the old list, so the new bytes differ from the old ones in both a person and the
// header. A test can therefore tell a kept file from a replaced one.
ListDocument newList() {
    ListDocument d = oldList();
    d.edit(2).name = QStringLiteral("Bob");
    d.edit(2).description = QStringLiteral("tall, quiet");
    d.header.backColor = 0x00C0C0C0;
    return d;
}
ListRegistry oldRegistry() {
    ListRegistry r;
    r.name(1) = QStringLiteral("family");
    return r;
}
// Adds the second name in slot 2, which is also where registerList() is expected to put "work"
// when slot 1 is taken.
ListRegistry newRegistry() {
    ListRegistry r = oldRegistry();
    r.name(2) = QStringLiteral("work");
    return r;
}

// Takes the expected bytes straight from the serialiser, without going through a file. The lists
// are written as family.lst but serialised here with "x", so the comparisons hold only while that
// argument has no influence on the bytes.
QByteArray oldBytes(Target target) {
    return target == Target::List
               ? RESULT_VALUE(serialiseListDocument(oldList(), QStringLiteral("x")))
               : RESULT_VALUE(serialiseRegistry(oldRegistry()));
}
QByteArray newBytes(Target target) {
    return target == Target::List
               ? RESULT_VALUE(serialiseListDocument(newList(), QStringLiteral("x")))
               : RESULT_VALUE(serialiseRegistry(newRegistry()));
}
// A relative name, so a WorkingFolder has to exist before it is used; otherwise the file would
// land in whatever folder the test program was started from.
QString fileName(Target target) {
    return target == Target::List ? QStringLiteral("family.lst") : registryFileName;
}
// The two writers take their arguments in opposite order, path first for a list and path last for
// a registry. This is the one place that has to get it right for both.
Status writeNew(Target target, const QString &path) {
    return target == Target::List ? writeListFile(path, newList())
                                  : writeRegistry(newRegistry(), path);
}

// The checks every failed write must pass. `old` null: there was no file before.
void expectRefused(const Status &written, const QString &path, const QByteArray &old,
                   const QString &reason, int descriptorsBefore) {
    // A failing check returns from this helper alone, not from the test that called it. A caller
    // that goes on afterwards, as the byte count loop does, has to ask QTest::currentTestFailed()
    // itself.
    QVERIFY2(!written, qPrintable(path));
    QVERIFY2(written.error().contains(QFileInfo(path).fileName()), qPrintable(written.error()));
    // Ignores case because a reason such as "read-only" may also open a sentence.
    QVERIFY2(written.error().contains(reason, Qt::CaseInsensitive),
             qPrintable(written.error() + QStringLiteral(" / expected: ") + reason));
    // Null and empty differ here: a default QByteArray() says there was no file, while an empty
    // but non-null array would stand for an existing file of zero bytes.
    if (old.isNull())
        QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
    else
        QCOMPARE(readBytes(path), old);
    const QString folder = QFileInfo(path).path();
    const QStringList expected =
        old.isNull() ? QStringList() : QStringList{QFileInfo(path).fileName()};
    // Compares the whole folder listing, so a leftover temporary file is found whatever its name
    // is. The tests must therefore keep other files out of this folder.
    QCOMPARE(folderEntries(folder), expected);
    QCOMPARE(openDescriptors(), descriptorsBefore);
}

// Rows for both kinds share their wording, so the prefix keeps the tags apart, as in "list: at
// once" and "registry: at once".
QString rowName(Target target, const char *what) {
    return QStringLiteral("%1: %2").arg(target == Target::List ? QStringLiteral("list")
                                                               : QStringLiteral("registry"),
                                        QLatin1String(what));
}

// Mounts a small tmpfs for the time of a test; as root only.
class SmallDisk {
public:
    explicit SmallDisk(const QString &folder)
        : m_folder(folder) {
        QDir().mkpath(folder);
        // QProcess::execute() returns the exit code, or a negative value if mount could not be
        // started or crashed. Anything but 0 counts as not mounted.
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                       QStringLiteral("-o"), QStringLiteral("size=1m,mode=0755"),
                                       QStringLiteral("nomenkin-test"), folder}) == 0;
    }
    ~SmallDisk() {
        // Unmounts only what was mounted here. The object has to be destroyed before the folder
        // that holds the mount point is removed, so it is declared after the WorkingFolder.
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

// Fills the file system that holds `path` until no byte is left, then frees `keep` bytes.
bool fillDisk(const QString &path, qint64 keep) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    qint64 total = 0;
    // Writes until the system refuses. Short writes are fine, because total adds up what was
    // really stored.
    for (;;) {
        const ssize_t n = ::write(fd, block.constData(), static_cast<size_t>(block.size()));
        if (n <= 0)
            break;
        total += n;
    }
    // Reads errno before ftruncate() and close() can change it, and accepts a full disk as the one
    // valid reason for stopping. With 1,000,000 bytes stored and 8192 to keep free, the file is
    // cut to 991,808; a larger keep than total empties it.
    const bool ok = errno == ENOSPC && ::ftruncate(fd, std::max<qint64>(0, total - keep)) == 0;
    ::close(fd);
    return ok;
}

} // namespace

// The fault tests follow one order: enter a fresh folder, write the old file, count descriptors,
// construct Injection, set state and swap a call, then write and check. Setting up the old file
// first keeps the injected fault away from the preparation.
class TestFaultInjection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writeFailsAfterEveryByteCount_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("existing");
        for (Target target : {Target::List, Target::Registry}) {
            QTest::newRow(qPrintable(rowName(target, "ENOSPC, replacing")))
                << target << ENOSPC << true;
            QTest::newRow(qPrintable(rowName(target, "EIO, replacing"))) << target << EIO << true;
            QTest::newRow(qPrintable(rowName(target, "ENOSPC, creating")))
                << target << ENOSPC << false;
        }
    }
    // write() stores the first `cut` bytes (in one short write), then fails.
    void writeFailsAfterEveryByteCount() {
        QFETCH(Target, target);
        QFETCH(int, error);
        QFETCH(bool, existing);
        WorkingFolder folder;
        const QString path = fileName(target);
        // The null array for the creating rows tells expectRefused() that the path must not exist
        // afterwards.
        const QByteArray old = existing ? oldBytes(target) : QByteArray();
        if (existing)
            writeBytes(path, old);
        const qsizetype size = newBytes(target).size();
        const int descriptors = openDescriptors();
        // Stops at size - 1, since a budget of the full size would let the write succeed. For 5
        // bytes the cuts are 0 to 4, and 0 fails before anything is stored.
        for (qsizetype cut = 0; cut < size; ++cut) {
            // Constructed anew in each round, because the write before it has used up the budget
            // and raised the call count.
            Injection injection;
            state.budget = cut;
            state.writeError = error;
            fileOps().write = injectedWrite;
            const Status written = writeNew(target, path);
            expectRefused(written, path, old, systemError(error), descriptors);
            // Without this check the loop would go on after a failure and report the same fault
            // for the remaining byte counts, hiding the first one that matters.
            if (QTest::currentTestFailed()) {
                qWarning("failed when write() stopped after %lld bytes",
                         static_cast<long long>(cut));
                return;
            }
        }
        qInfo("%lld failing byte counts injected, the file intact after each",
              static_cast<long long>(size));
    }

    void shortWritesStillWriteEverything_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("chunk");
        QTest::addColumn<int>("interruptions");
        for (Target target : {Target::List, Target::Registry}) {
            QTest::newRow(qPrintable(rowName(target, "one byte a call"))) << target << 1 << 0;
            QTest::newRow(qPrintable(rowName(target, "7 bytes a call"))) << target << 7 << 0;
            QTest::newRow(qPrintable(rowName(target, "4 KiB a call"))) << target << 4096 << 0;
            QTest::newRow(qPrintable(rowName(target, "interrupted 3 times, then all")))
                << target << 0 << 3;
        }
    }
    void shortWritesStillWriteEverything() {
        QFETCH(Target, target);
        QFETCH(int, chunk);
        QFETCH(int, interruptions);
        WorkingFolder folder;
        const QString path = fileName(target);
        writeBytes(path, oldBytes(target));
        Injection injection;
        state.chunk = chunk;
        state.interruptions = interruptions;
        fileOps().write = injectedWrite;
        const Status written = writeNew(target, path);
        QVERIFY2(written, qPrintable(written.error()));
        QCOMPARE(readBytes(path), newBytes(target));
        QCOMPARE(folderEntries(folder.path()), QStringList{path});
        // Every short write is followed by one for the rest, and no more.
        const qsizetype size = newBytes(target).size();
        // Rounds up to whole chunks: 20 bytes at 7 a call give (20 + 6) / 7 = 3 calls, storing 7,
        // 7 and 6. A chunk of 0 means a single call takes everything, and 3 interruptions then
        // make 4 calls in all.
        const qsizetype calls = chunk > 0 ? (size + chunk - 1) / chunk : 1;
        QCOMPARE(writesMade, calls + interruptions);
    }

    // A write() that stores nothing and reports no error must not loop or pass for success.
    void writeThatMakesNoProgress_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<int>("after");
        for (Target target : {Target::List, Target::Registry}) {
            QTest::newRow(qPrintable(rowName(target, "at once"))) << target << 0;
            QTest::newRow(qPrintable(rowName(target, "after 100 bytes"))) << target << 100;
        }
    }
    void writeThatMakesNoProgress() {
        QFETCH(Target, target);
        QFETCH(int, after);
        WorkingFolder folder;
        const QString path = fileName(target);
        const QByteArray old = oldBytes(target);
        writeBytes(path, old);
        const int descriptors = openDescriptors();
        Injection injection;
        state.budget = after;
        state.writeError = 0;
        fileOps().write = injectedWrite;
        // The injected call sets no errno, so the writer has to supply a reason of its own. The
        // test expects it to be the text for a full disk.
        expectRefused(writeNew(target, path), path, old, systemError(ENOSPC), descriptors);
    }

    void failingCall_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("error");
        // Each entry becomes one row per target. The error name is kept beside the number because
        // it goes into the row's tag, where a bare errno would be hard to read.
        const struct {
            const char *call;
            int error;
            const char *name;
        } faults[] = {
            {"open", EMFILE, "EMFILE"},  {"open", ENOSPC, "ENOSPC"},  {"open", EACCES, "EACCES"},
            {"open", EROFS, "EROFS"},    {"open", EDQUOT, "EDQUOT"},  {"fsync", EIO, "EIO"},
            {"fsync", ENOSPC, "ENOSPC"}, {"fsync", EDQUOT, "EDQUOT"}, {"close", EIO, "EIO"},
            {"close", ENOSPC, "ENOSPC"}, {"rename", EXDEV, "EXDEV"},  {"rename", EACCES, "EACCES"},
            {"rename", EIO, "EIO"},      {"rename", EBUSY, "EBUSY"},  {"rename", ENOSPC, "ENOSPC"},
        };
        for (Target target : {Target::List, Target::Registry}) {
            for (const auto &fault : faults) {
                const QString name = QStringLiteral("%1 %2").arg(QLatin1String(fault.call),
                                                                 QLatin1String(fault.name));
                QTest::newRow(qPrintable(rowName(target, qPrintable(name))))
                    << target << QString::fromLatin1(fault.call) << fault.error;
            }
        }
    }
    void failingCall() {
        QFETCH(Target, target);
        QFETCH(QString, call);
        QFETCH(int, error);
        WorkingFolder folder;
        const QString path = fileName(target);
        const QByteArray old = oldBytes(target);
        writeBytes(path, old);
        const int descriptors = openDescriptors();
        Injection injection;
        state.callError = error;
        FileOps &ops = fileOps();
        // Any name other than the first three falls through to rename, so a new kind of call in
        // the table needs its own branch here.
        if (call == QLatin1String("open"))
            ops.open = failingOpen;
        else if (call == QLatin1String("fsync"))
            ops.fsync = failingFsync;
        else if (call == QLatin1String("close"))
            ops.close = failingClose;
        else
            ops.rename = failingRename;
        expectRefused(writeNew(target, path), path, old, systemError(error), descriptors);
    }

    // Every temporary name taken: the write gives up rather than loop or overwrite one.
    void noFreeTemporaryName() {
        WorkingFolder folder;
        writeBytes(QStringLiteral("family.lst"), oldBytes(Target::List));
        const int descriptors = openDescriptors();
        Injection injection;
        state.callError = EEXIST;
        fileOps().open = failingOpen;
        // Expects the writer's own wording about the temporary file instead of the system text for
        // EEXIST, which would suggest that the list itself was in the way.
        expectRefused(writeNew(Target::List, QStringLiteral("family.lst")),
                      QStringLiteral("family.lst"), oldBytes(Target::List),
                      QStringLiteral("temporary file"), descriptors);
    }

    void unwritablePlaces_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("reason");
        for (Target target : {Target::List, Target::Registry}) {
            QTest::newRow(qPrintable(rowName(target, "read-only file")))
                << target << "read-only file"
                << "read-only";
            QTest::newRow(qPrintable(rowName(target, "read-only folder")))
                << target << "read-only folder"
                << "read-only";
            QTest::newRow(qPrintable(rowName(target, "new file in a read-only folder")))
                << target << "new file in a read-only folder"
                << "read-only";
            QTest::newRow(qPrintable(rowName(target, "missing folder")))
                << target << "missing folder"
                << "does not exist";
            QTest::newRow(qPrintable(rowName(target, "folder in the file's place")))
                << target << "folder in the file's place"
                << "folder";
            QTest::newRow(qPrintable(rowName(target, "pipe in the file's place")))
                << target << "pipe in the file's place"
                << "not a regular file";
        }
    }
    // Decided from permission bits, so the outcome is the same for root (as in CI) and users.
    void unwritablePlaces() {
        QFETCH(Target, target);
        QFETCH(QString, place);
        QFETCH(QString, reason);
        WorkingFolder folder;
        // The permissions are changed on a subfolder, so the working folder around it stays
        // writable and can be cleaned up.
        const QString sub = QStringLiteral("sub");
        QVERIFY(QDir().mkdir(sub));
        const QString path = sub + QLatin1Char('/') + fileName(target);
        QByteArray old = oldBytes(target);
        const QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther;
        // Differs from path in the missing folder case alone, where the parent "gone" is never
        // created.
        QString written = path;
        if (place == QLatin1String("read-only file")) {
            writeBytes(path, old);
            QVERIFY(QFile::setPermissions(path,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (place == QLatin1String("read-only folder")) {
            writeBytes(path, old);
            QVERIFY(QFile::setPermissions(sub, readOnlyFolder));
        } else if (place == QLatin1String("new file in a read-only folder")) {
            old = QByteArray();
            QVERIFY(QFile::setPermissions(sub, readOnlyFolder));
        } else if (place == QLatin1String("missing folder")) {
            old = QByteArray();
            written = QStringLiteral("gone/") + fileName(target);
        } else if (place == QLatin1String("folder in the file's place")) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        }
        const int descriptors = openDescriptors();
        const Status status = writeNew(target, written);
        // Comes before the checks because a failing one returns at once, and a folder left without
        // write permission would keep its contents from being deleted.
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // These two cases cannot use expectRefused(), which reads the old file back: a folder has
        // no bytes to read, and opening a pipe for reading can wait for a writer. The checks
        // confirm instead that the same name is still there and is still no regular file.
        if (place == QLatin1String("folder in the file's place") ||
            place == QLatin1String("pipe in the file's place")) {
            QVERIFY(!status);
            QVERIFY2(status.error().contains(reason), qPrintable(status.error()));
            QCOMPARE(folderEntries(sub), QStringList{fileName(target)});
            QVERIFY(!QFileInfo(path).isFile());
            QCOMPARE(openDescriptors(), descriptors);
            return;
        }
        expectRefused(status, written, old, reason, descriptors);
    }

    // Reading what is not a regular file must fail at once, never block or eat memory.
    void readingWhatIsNoFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }
    void readingWhatIsNoFile() {
        QFETCH(QString, kind);
        WorkingFolder folder;
        // No process ever opens the other end of this pipe, so a reader that opened it in the
        // ordinary blocking way would hang the test.
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo("x.lst", 0644), 0);
        else
            QVERIFY(QDir().mkdir(QStringLiteral("x.lst")));
        const int descriptors = openDescriptors();
        const Result<double> version = readListVersion(QStringLiteral("x.lst"));
        QVERIFY(!version);
        QVERIFY2(version.error().contains(QStringLiteral("x.lst")), qPrintable(version.error()));
        QVERIFY(!readListFile(QStringLiteral("x.lst"), ListForm::Current));
        QVERIFY(!readRegistry(QStringLiteral("x.lst")));
        QCOMPARE(openDescriptors(), descriptors);
    }

    void fileVanishesBetweenReadAndWrite_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<bool>("duringWrite");
        for (Target target : {Target::List, Target::Registry}) {
            QTest::newRow(qPrintable(rowName(target, "removed after the read"))) << target << false;
            QTest::newRow(qPrintable(rowName(target, "removed while the write runs")))
                << target << true;
        }
    }
    // The document in hand is the whole list, read just before: writing it creates the file
    // again, so nothing the user had is lost; refusing would drop the change as well.
    void fileVanishesBetweenReadAndWrite() {
        QFETCH(Target, target);
        QFETCH(bool, duringWrite);
        WorkingFolder folder;
        const QString path = fileName(target);
        writeBytes(path, oldBytes(target));
        Injection injection;
        if (duringWrite) {
            state.vanishing = QFile::encodeName(path);
            fileOps().open = vanishingOpen;
        }
        Status written;
        if (target == Target::List) {
            Result<ListDocument> read = readListFile(path, ListForm::Current);
            QVERIFY2(read, qPrintable(read.error()));
            // Changes the document that was read instead of writing newList() itself. The final
            // byte comparison then also proves that the first person, with the alias, came through
            // the read.
            read->edit(2) = newList().edit(2);
            read->header = newList().header;
            if (!duringWrite)
                QVERIFY(QFile::remove(path));
            written = writeListFile(path, *read);
        } else if (duringWrite) {
            // registerList() reads the registry and writes it in one call, so the removal can only
            // be slipped in through the replaced open. Its result has another type than Status, so
            // the error is carried over by hand.
            const Result<Registration> registered = registerList(QStringLiteral("work"), path);
            written = registered ? Status::success() : Status(Failure{registered.error()});
        } else {
            Result<ListRegistry> read = readRegistry(path);
            QVERIFY2(read, qPrintable(read.error()));
            read->name(2) = QStringLiteral("work");
            QVERIFY(QFile::remove(path));
            written = writeRegistry(*read, path);
        }
        QVERIFY2(written, qPrintable(written.error()));
        QCOMPARE(readBytes(path), newBytes(target));
        QCOMPARE(folderEntries(folder.path()), QStringList{path});
    }

    // The folder goes away after the read: the write fails and says so.
    void folderVanishesBetweenReadAndWrite() {
        WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("sub")));
        const QString path = QStringLiteral("sub/family.lst");
        writeBytes(path, oldBytes(Target::List));
        const Result<ListDocument> read = readListFile(path, ListForm::Current);
        QVERIFY2(read, qPrintable(read.error()));
        QVERIFY(QDir(QStringLiteral("sub")).removeRecursively());
        const Status written = writeListFile(path, *read);
        QVERIFY(!written);
        QVERIFY2(written.error().contains(QStringLiteral("family.lst")) &&
                     written.error().contains(QStringLiteral("does not exist")),
                 qPrintable(written.error()));
        // The write must not bring the folder back: "sub" stays gone and nothing is left beside
        // it.
        QCOMPARE(folderEntries(folder.path()), QStringList());
    }

    void realFullDisk_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<int>("textSize");
        // A free value of -1 means no filler file. The description alone has 2 << 20 = 2,097,152
        // characters, more than the 1 MiB disk can hold.
        QTest::newRow("list larger than the disk") << Target::List << qint64(-1) << (2 << 20);
        QTest::newRow("list, disk full") << Target::List << qint64(0) << 0;
        QTest::newRow("list, 8 KiB free") << Target::List << qint64(8192) << 0;
        QTest::newRow("registry, disk full") << Target::Registry << qint64(0) << 0;
    }
    // A real file system that runs out of space, as root on a 1 MiB tmpfs.
    void realFullDisk() {
        QFETCH(Target, target);
        QFETCH(qint64, free);
        QFETCH(int, textSize);
        if (!runningAsRoot())
            QSKIP("Mounting a small file system needs root.");
        WorkingFolder folder;
        SmallDisk disk(folder.filePath(QStringLiteral("disk")));
        if (!disk.mounted())
            QSKIP("Mounting a tmpfs is not allowed here.");
        const QString path = QStringLiteral("disk/") + fileName(target);
        const QByteArray old = oldBytes(target);
        // Stored before the filler takes the remaining space, since there would be no room for it
        // afterwards.
        writeBytes(path, old);
        if (free >= 0)
            QVERIFY(fillDisk(QStringLiteral("disk/filler"), free));

        Status written;
        if (target == Target::List && textSize > 0) {
            ListDocument big = newList();
            big.edit(3).description = QString(textSize, QLatin1Char('x'));
            written = writeListFile(path, big);
        } else {
            written = writeNew(target, path);
        }
        // Checked by hand because the filler lies in the same folder, and the listing in
        // expectRefused() allows for nothing but the target file.
        QVERIFY(!written);
        QVERIFY2(written.error().contains(fileName(target)), qPrintable(written.error()));
        QVERIFY2(written.error().contains(systemError(ENOSPC)), qPrintable(written.error()));
        QCOMPARE(readBytes(path), old);
        QStringList expected{fileName(target)};
        if (free >= 0)
            expected << QStringLiteral("filler");
        expected.sort();
        QCOMPARE(folderEntries(QStringLiteral("disk")), expected);

        // Once there is room again the same write succeeds: nothing was left taking space.
        QFile::remove(QStringLiteral("disk/filler"));
        // Writes the small new list even after the oversized row, which has no filler to remove.
        // There, success shows that the large temporary file has given its space back.
        const Status retried = writeNew(target, path);
        QVERIFY2(retried, qPrintable(retried.error()));
        QCOMPARE(readBytes(path), newBytes(target));
    }
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
