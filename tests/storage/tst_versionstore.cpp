// SPDX-License-Identifier: GPL-3.0-or-later
// The store of earlier versions: what it keeps and shows, its private modes, its bounds, and
// how it fares with a root it cannot write, a full disk, junk among its files and two
// programs keeping at once.

#include "forkedchild.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "storage/versionstore.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace testfiles;

namespace {

// Every byte value, over and over: nothing in a list's bytes may be changed on the way.
QByteArray allByteValues(qsizetype size) {
    // The bytes start uninitialised because the loop writes each of them. As 7 is odd, 256 steps
    // in a row give all 256 values, and i / 256 shifts each following block by one, so blocks
    // differ: index 0 gives 0, index 1 gives 7, index 256 gives 1793 & 0xFF = 1. A block lost or
    // swapped on the way therefore shows.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

mode_t modeOf(const QString &path) {
    // lstat looks at a link itself, not at what it points to. A path that cannot be read gives 0,
    // which then fails the comparison with 0700 or 0600 in the test. The mask keeps the set-id and
    // sticky bits, so a stray one of those fails it too.
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// The order of the versions is kept, so comparing the result with a list of commands checks the
// order as well as the content.
QStringList commandsOf(const QList<EarlierVersion> &versions) {
    QStringList out;
    for (const EarlierVersion &v : versions)
        out.append(v.command);
    return out;
}

// The one key folder under `root`.
QString onlyKeyFolder(const QString &root) {
    // Anything but exactly one folder gives an empty string. A test that adds folders of its own
    // to the root has to call this first.
    const QStringList keys = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (keys.size() != 1)
        return {};
    return root + QLatin1Char('/') + keys.first();
}

// Mounts a tmpfs for the time of a test; as root only.
class Mount {
public:
    // Makes the mount point, then counts the mount as done only when the command ran and ended
    // with 0; a mount program that cannot be started gives a negative number. The constructor
    // reports nothing itself, so callers ask mounted() and skip their test if it is false.
    Mount(const QString &folder, const QString &options)
        : m_folder(folder) {
        QDir().mkpath(folder);
        m_mounted =
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               options, QStringLiteral("nomenkin-test"), folder}) == 0;
    }
    // Unmounts only what was mounted here. A Mount has to be declared after the QTemporaryDir that
    // holds its folder: locals are destroyed in reverse order, so the file system is gone before
    // the temporary folder is removed.
    ~Mount() {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    bool mounted() const { return m_mounted; }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace

// The tests that keep versions use two temporary folders, one for the lists and one for the store,
// so that anything the store writes beside a list would show. They work through keep, versions and
// read, and look into the store's folders directly only for modes, leftovers and junk. Ids for
// reading come from versions, except where a wrong id is the point.
class TestVersionStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptVersions_newestFirstWithWhatReplacedThem() {
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString list = lists.filePath(QStringLiteral("family.lst"));
        writeBytes(list, "now");
        VersionStore store(state.filePath(QStringLiteral("nomenkin")));
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const QStringList commands{QStringLiteral("Add Name \u201cAnn\u201d"),
                                   QStringLiteral("Delete Name \u201cAnn\u201d"),
                                   QStringLiteral("Save \u201cZo\u00eb\u201d")};
        for (int i = 0; i < commands.size(); ++i) {
            // The index goes in as the number of people too, so bytes, command and count of one
            // version can be matched with each other later.
            const Status kept =
                store.keep(list, QByteArray("version ") + QByteArray::number(i), commands[i], i);
            QVERIFY2(kept, qPrintable(kept.error()));
        }
        const QDateTime after = QDateTime::currentDateTimeUtc();

        const QList<EarlierVersion> versions = store.versions(list);
        QCOMPARE(commandsOf(versions), (QStringList{commands[2], commands[1], commands[0]}));
        for (int i = 0; i < versions.size(); ++i) {
            const EarlierVersion &v = versions[i];
            // The newest version comes first: index 0 is the one kept with i = 2, index 2 the one
            // kept with i = 0.
            const int kept = 2 - i;
            QCOMPARE(v.people, kept);
            // "version " has 8 characters and the digit makes 9. The size shown is that of the
            // list's bytes alone, without the header stored with them.
            QCOMPARE(v.size, qint64(9));
            QCOMPARE(v.when.timeSpec(), Qt::UTC);
            QVERIFY(v.when >= before.addMSecs(-1) && v.when <= after.addSecs(1));
            // Equal times are allowed, since versions kept in quick succession may carry the same
            // one.
            if (i > 0)
                QVERIFY(v.when <= versions[i - 1].when);
            const Result<QByteArray> bytes = store.read(list, v.id);
            QVERIFY2(bytes, qPrintable(bytes.error()));
            QCOMPARE(*bytes, QByteArray("version ") + QByteArray::number(kept));
        }
        // The list itself is never touched.
        QCOMPARE(readBytes(list), QByteArray("now"));
        QCOMPARE(folderEntries(lists.path()), QStringList{QStringLiteral("family.lst")});
    }

    void readBack_exactBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("every byte value") << allByteValues(512);
        // A blank line ends a version's header, so the search for that end has to stop at the
        // first one and leave those in the list's bytes alone.
        QTest::newRow("a line break in the bytes like a header's end") << QByteArray("\n\n\r\n\n");
        QTest::newRow("a full list's size") << allByteValues(81 * 1024);
        // 12305 bytes: three whole blocks of 4096 and 17 over, so a reader that stops after a
        // first block, or handles whole blocks only, loses bytes.
        QTest::newRow("larger than a version's header is read") << allByteValues(4096 * 3 + 17);
    }
    void readBack_exactBytes() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString list = lists.filePath(QStringLiteral("family.lst"));
        VersionStore store(state.path());
        QVERIFY(store.keep(list, bytes, QStringLiteral("Save"), 1));
        const QList<EarlierVersion> versions = store.versions(list);
        QCOMPARE(versions.size(), 1);
        // An empty list is a version like any other: it is listed with size 0 and reads back as no
        // bytes, not as an error.
        QCOMPARE(versions[0].size, qint64(bytes.size()));
        const Result<QByteArray> read = store.read(list, versions[0].id);
        QVERIFY2(read, qPrintable(read.error()));
        QCOMPARE(*read, bytes);
    }

    // Folders 0700 and files 0600 whatever the umask: lists hold personal data.
    void privateModes() {
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString list = lists.filePath(QStringLiteral("family.lst"));
        writeBytes(list, "now");
        // Neither deep nor deep/state exists yet, so the store has to make the folders above its
        // root as well, and their modes are checked below.
        const QString stateHome = state.filePath(QStringLiteral("deep/state"));
        const QString root = stateHome + QStringLiteral("/nomenkin");
        // With a mask of 0 nothing is taken off the modes the store asks for, so a folder made
        // with 0777 would show as such. The mask belongs to the whole process and is put back
        // before the first check, because a failing check returns from the test at once.
        const mode_t oldMask = ::umask(0);
        VersionStore store(root);
        const Status kept = store.keep(list, "before", QStringLiteral("Save"), 0);
        ::umask(oldMask);
        QVERIFY2(kept, qPrintable(kept.error()));

        QCOMPARE(modeOf(state.filePath(QStringLiteral("deep"))), mode_t(0700));
        QCOMPARE(modeOf(stateHome), mode_t(0700));
        QCOMPARE(modeOf(root), mode_t(0700));
        const QString key = onlyKeyFolder(root);
        QVERIFY(!key.isEmpty());
        QCOMPARE(modeOf(key), mode_t(0700));
        const QStringList files = QDir(key).entryList(QDir::Files | QDir::Hidden);
        // One file is the version, the other is the one named path. Hidden files are listed too,
        // so a leftover under a dotted name would make three.
        QCOMPARE(files.size(), 2);
        for (const QString &file : files)
            QCOMPARE(modeOf(key + QLatin1Char('/') + file), mode_t(0600));
        // The folder says which file it keeps the versions of.
        QCOMPARE(readBytes(key + QStringLiteral("/path")),
                 QFileInfo(list).canonicalFilePath().toUtf8() + '\n');
    }

    void boundPerFile_oldestFirstOut() {
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString list = lists.filePath(QStringLiteral("family.lst"));
        const QString other = lists.filePath(QStringLiteral("work.lst"));
        VersionStore store(state.path());
        // Bounds are set before anything is kept, so each keep below works under the limit of
        // three versions for one file.
        store.setBounds(3, VersionStore::defaultMaxTotalBytes);
        // Kept first, this is the oldest version in the store. If the limit counted all files
        // together, it would be the first to go.
        QVERIFY(store.keep(other, "other", QStringLiteral("other 1"), 0));
        for (int i = 1; i <= 5; ++i)
            QVERIFY(
                store.keep(list, QByteArray::number(i), QStringLiteral("command %1").arg(i), 0));
        // Five versions were kept under a limit of three, so commands 1 and 2 have gone.
        QCOMPARE(commandsOf(store.versions(list)),
                 (QStringList{QStringLiteral("command 5"), QStringLiteral("command 4"),
                              QStringLiteral("command 3")}));
        // Another file's versions count on their own.
        QCOMPARE(commandsOf(store.versions(other)), QStringList{QStringLiteral("other 1")});
    }

    void boundInAll_oldestOfAnyFileFirstOut() {
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString a = lists.filePath(QStringLiteral("a.lst"));
        const QString b = lists.filePath(QStringLiteral("b.lst"));
        const QByteArray bytes(1000, 'x');
        VersionStore store(state.path());
        // Room for three versions of 1000 bytes and their headers, not four.
        store.setBounds(VersionStore::defaultMaxPerFile, 3500);
        QVERIFY(store.keep(a, bytes, QStringLiteral("a1"), 0));
        QVERIFY(store.keep(b, bytes, QStringLiteral("b1"), 0));
        QVERIFY(store.keep(a, bytes, QStringLiteral("a2"), 0));
        QCOMPARE(store.versions(a).size() + store.versions(b).size(), 3);
        // The fourth version brings the lists' bytes alone to 4000, over the 3500 allowed. The
        // oldest goes, which is a1, although the version being kept belongs to b.
        QVERIFY(store.keep(b, bytes, QStringLiteral("b2"), 0));
        QCOMPARE(commandsOf(store.versions(a)), QStringList{QStringLiteral("a2")});
        QCOMPARE(commandsOf(store.versions(b)),
                 (QStringList{QStringLiteral("b2"), QStringLiteral("b1")}));

        // Bytes that could never fit are refused, and nothing kept is dropped for them.
        const Status tooLarge = store.keep(a, QByteArray(4000, 'y'), QStringLiteral("a3"), 0);
        QVERIFY(!tooLarge);
        // The list a.lst was never written, and canonicalFilePath gives an empty string for a
        // missing file. So the folder is resolved and the name added by hand.
        const QString shownPath = QDir::toNativeSeparators(
            QFileInfo(lists.path()).canonicalFilePath() + QStringLiteral("/a.lst"));
        // The message gives the bound, not the size of the bytes: 3500 / 1024 is 3.418, shown as
        // 3.42 KiB.
        QCOMPARE(tooLarge.error(),
                 QStringLiteral("No earlier version was kept: %1 is larger than the room for "
                                "earlier versions (3.42 KiB).")
                     .arg(shownPath));
        QCOMPARE(commandsOf(store.versions(a)), QStringList{QStringLiteral("a2")});
        QCOMPARE(store.versions(b).size(), 2);
    }

    // Versions another program keeps count against the bound in all too, if not at once.
    void boundInAll_countsAnotherProgramsVersions() {
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString mine = lists.filePath(QStringLiteral("a.lst"));
        const QString theirs = lists.filePath(QStringLiteral("b.lst"));
        constexpr qint64 bound = 20000;
        VersionStore store(state.path());
        store.setBounds(VersionStore::defaultMaxPerFile, bound);
        // This version is older than those of the other process, and this store now has bytes of
        // its own to count before the other adds any.
        QVERIFY(store.keep(mine, "small", QStringLiteral("a"), 0));
        // The child opens a store of its own on the same folder. It reports failure by its exit
        // code, since a check that fails in a forked child would not reach the parent's test
        // result.
        ForkedChild other([&](ForkedChild &) {
            VersionStore otherStore(state.path());
            otherStore.setBounds(VersionStore::defaultMaxPerFile, bound);
            for (int i = 0; i < 3; ++i) {
                if (!otherStore.keep(theirs, QByteArray(6000, 'b'), QStringLiteral("b"), 0))
                    return 3;
            }
            return 0;
        });
        // The exit code is known only once the child has ended, so its three versions are complete
        // when they are counted next.
        QCOMPARE(other.exitCode(), 0);
        QCOMPARE(store.versions(theirs).size(), 3);
        // Small versions of this program's own: only counting the other's makes room.
        for (int i = 0; i < 40; ++i)
            QVERIFY(store.keep(mine, "small", QStringLiteral("a"), 0));
        // Oldest first out: this program's first version, kept before the other's, then the
        // other's first.
        QCOMPARE(store.versions(mine).size(), 40);
        QCOMPARE(store.versions(theirs).size(), 2);
    }

    void unwritableRoot_failsWithAReason_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("root is a file") << QStringLiteral("file");
        QTest::newRow("a file above the root") << QStringLiteral("file above");
        QTest::newRow("read-only folder") << QStringLiteral("read-only");
    }
    void unwritableRoot_failsWithAReason() {
        QFETCH(QString, kind);
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString list = lists.filePath(QStringLiteral("family.lst"));
        writeBytes(list, "now");
        QString root = state.filePath(QStringLiteral("nomenkin"));
        // Stays null unless the root is mounted read-only, which the end of the test relies on. It
        // is declared after state so that it unmounts before that folder is removed.
        std::unique_ptr<Mount> mount;
        if (kind == QLatin1String("file")) {
            writeBytes(root, "in the way");
        } else if (kind == QLatin1String("file above")) {
            // A plain file stands where the store needs a folder, so making anything below it
            // fails with "Not a directory".
            writeBytes(state.filePath(QStringLiteral("state")), "in the way");
            root = state.filePath(QStringLiteral("state/nomenkin"));
        } else if (runningAsRoot()) {
            // Permission bits do not stop root; a read-only file system does.
            mount = std::make_unique<Mount>(root, QStringLiteral("ro,mode=0755"));
            if (!mount->mounted())
                QSKIP("cannot mount a read-only file system here");
        } else {
            // For an ordinary user, read and search rights without write are enough to stop the
            // store from making its folder for the list.
            QVERIFY(QDir().mkdir(root));
            QVERIFY(QFile::setPermissions(root, QFile::ReadOwner | QFile::ExeOwner));
        }
        VersionStore store(root);
        const Status kept = store.keep(list, "before", QStringLiteral("Save"), 0);
        QVERIFY(!kept);
        QVERIFY2(kept.error().startsWith(QStringLiteral("No earlier version was kept: ")),
                 qPrintable(kept.error()));
        // The reason has to name a place below the temporary state folder, so that a user can tell
        // where the trouble lies.
        QVERIFY2(kept.error().contains(QDir::toNativeSeparators(state.path())),
                 qPrintable(kept.error()));
        if (kind == QLatin1String("file above")) {
            // One sentence: the file's own folder under the root, and the system's words.
            const QString start =
                QStringLiteral("No earlier version was kept: cannot create the folder %1/")
                    .arg(QDir::toNativeSeparators(root));
            QVERIFY2(kept.error().startsWith(start), qPrintable(kept.error()));
            // The start ends with a slash, after which comes the name of the list's own folder, 64
            // characters long. The test skips it by length and compares only what follows.
            QCOMPARE(kept.error().mid(start.size() + 64), QStringLiteral(": Not a directory."));
        }
        // Listing has no error to return: with a root that cannot be used it gives an empty list.
        QVERIFY(store.versions(list).isEmpty());
        QCOMPARE(readBytes(list), QByteArray("now"));
        // Gives the owner the right to write again before the temporary folder is cleared away.
        // With a mount there is nothing to restore, as the file system itself is read-only.
        if (!mount)
            QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A disk too full for the version: the half-written copy does not stay to take room.
    void fullDisk_leavesNoPartialVersion() {
        if (!runningAsRoot())
            QSKIP("mounting a small file system needs root");
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString list = lists.filePath(QStringLiteral("family.lst"));
        const QString root = state.filePath(QStringLiteral("nomenkin"));
        // The file system holds 256 KiB and the version kept below is 1 MiB, so writing runs out
        // of room part of the way. The mount takes the place of the root folder, hence its mode of
        // 0700.
        Mount small(root, QStringLiteral("size=256k,mode=0700"));
        if (!small.mounted())
            QSKIP("cannot mount a small file system here");
        VersionStore store(root);
        const Status kept =
            store.keep(list, QByteArray(1024 * 1024, 'x'), QStringLiteral("Save"), 0);
        QVERIFY(!kept);
        QVERIFY2(kept.error().contains(QStringLiteral("No space left on device")),
                 qPrintable(kept.error()));
        const QString key = onlyKeyFolder(root);
        // The file named path was written before the version and stays. Hidden files are listed as
        // well, so a half-written copy under a dotted name would be found.
        QCOMPARE(QDir(key).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("path")});
        // Room enough for a small one.
        QVERIFY(store.keep(list, "small", QStringLiteral("Save"), 0));
        // The failed attempt is not listed, and it does not stand in the way of the next one.
        QCOMPARE(store.versions(list).size(), 1);
    }

    // What lies in the store without being a whole version is never shown, read or a crash.
    void junkInTheStore_isSkipped_data() {
        QTest::addColumn<QString>("junkName");
        QTest::addColumn<QByteArray>("junkBytes");
        QTest::addColumn<bool>("asFolder");
        // Header and bytes as the store expects them, 50 and 3 bytes long. The rows below start
        // from these and mostly spoil one thing at a time, so that a row that fails points to the
        // check concerned.
        const QByteArray header = "Nomenkin earlier version 1\npeople 3\ncommand Save\n\n";
        const QByteArray good = header + "abc";
        const QString goodName =
            QStringLiteral("1000000000000000-0123abcd-%1.ver").arg(good.size());
        // The last number in a name is the size of the whole file, header included. Here the name
        // says 63 while the file has 53 bytes, as when writing stopped early.
        QTest::newRow("half-written version")
            << QStringLiteral("1000000000000000-0123abcd-%1.ver").arg(good.size() + 10) << good
            << false;
        // The size in the name is right, so only the missing header can give this file away.
        QTest::newRow("no header")
            << QStringLiteral("1000000000000000-0123abcd-3.ver") << QByteArray("abc") << false;
        // Without its last byte the header ends in one line break instead of a blank line. The
        // name gives the shortened size, 49, so the size check alone does not catch it.
        QTest::newRow("header without its end")
            << QStringLiteral("1000000000000000-0123abcd-%1.ver").arg(header.size() - 1)
            << header.chopped(1) << false;
        const QByteArray badPeople = "Nomenkin earlier version 1\npeople many\ncommand Save\n\nabc";
        QTest::newRow("people not a number")
            << QStringLiteral("1000000000000000-0123abcd-%1.ver").arg(badPeople.size()) << badPeople
            << false;
        const QByteArray otherMagic = "Nomenkin earlier version 9\npeople 3\ncommand Save\n\nabc";
        QTest::newRow("unknown header")
            << QStringLiteral("1000000000000000-0123abcd-%1.ver").arg(otherMagic.size())
            << otherMagic << false;
        QTest::newRow("time too short")
            << QStringLiteral("100000000000000-0123abcd-%1.ver").arg(good.size()) << good << false;
        QTest::newRow("capital hex")
            << QStringLiteral("1000000000000000-0123ABCD-%1.ver").arg(good.size()) << good << false;
        // The number is right but written as 053. A name must have the one form that the store
        // itself would write.
        QTest::newRow("size with a leading zero")
            << QStringLiteral("1000000000000000-0123abcd-0%1.ver").arg(good.size()) << good
            << false;
        QTest::newRow("other extension") << goodName + QStringLiteral("~") << good << false;
        QTest::newRow("folder of a version's name") << goodName << QByteArray() << true;
        // The name says 1 byte and the file has none.
        QTest::newRow("empty file")
            << QStringLiteral("1000000000000000-0123abcd-1.ver") << QByteArray() << false;
        QTest::newRow("unknown file") << QStringLiteral("notes.txt") << good << false;
    }
    void junkInTheStore_isSkipped() {
        QFETCH(QString, junkName);
        QFETCH(QByteArray, junkBytes);
        QFETCH(bool, asFolder);
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString list = lists.filePath(QStringLiteral("family.lst"));
        VersionStore store(state.path());
        QVERIFY(store.keep(list, "kept", QStringLiteral("Save"), 1));
        // Asked for before the second folder is added to the root below, since onlyKeyFolder gives
        // an empty string when it finds two.
        const QString key = onlyKeyFolder(state.path());
        // Junk beside the versions, and in the root beside the key folders.
        if (asFolder)
            QVERIFY(QDir(key).mkdir(junkName));
        else
            writeBytes(key + QLatin1Char('/') + junkName, junkBytes);
        writeBytes(state.filePath(QStringLiteral("stray file")), "junk");
        // A folder whose name is as long as that of a real key folder but which holds nothing, not
        // even the file named path.
        QVERIFY(QDir(state.path()).mkdir(QString(64, QLatin1Char('f'))));

        const QList<EarlierVersion> versions = store.versions(list);
        QCOMPARE(commandsOf(versions), QStringList{QStringLiteral("Save")});
        QCOMPARE(*store.read(list, versions[0].id), QByteArray("kept"));
        // Leaving junk out of the list is not enough: its name can still be passed as an id, so
        // read has to refuse it by itself.
        const Result<QByteArray> junk = store.read(list, junkName);
        QVERIFY(!junk);
        QVERIFY(!junk.error().isEmpty());
        // Keeping and its bounds go on over the junk.
        store.setBounds(1, VersionStore::defaultMaxTotalBytes);
        // With a bound of one, this keep has to drop the version kept first while the junk lies
        // beside it.
        QVERIFY(store.keep(list, "newer", QStringLiteral("Save again"), 1));
        QCOMPARE(commandsOf(store.versions(list)), QStringList{QStringLiteral("Save again")});
    }

    void readOfAnIdOutsideTheStore_isRefused_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        // The last part is formed like a version's name, so the step to the parent folder is what
        // makes this id wrong.
        QTest::newRow("parent folder") << QStringLiteral("../1000000000000000-0123abcd-60.ver");
        QTest::newRow("absolute path") << QStringLiteral("/etc/passwd");
        // Formed as it should be, but nothing was kept in this store, so there is no such file to
        // read.
        QTest::newRow("version of no file") << QStringLiteral("1000000000000000-0123abcd-60.ver");
    }
    void readOfAnIdOutsideTheStore_isRefused() {
        QFETCH(QString, id);
        QTemporaryDir lists;
        QTemporaryDir state;
        VersionStore store(state.path());
        const Result<QByteArray> read =
            store.read(lists.filePath(QStringLiteral("family.lst")), id);
        QVERIFY(!read);
        QVERIFY(!read.error().isEmpty());
    }

    // Each file has versions of its own, whichever path names it.
    void filesApart_pathsOfOneFileTogether() {
        QTemporaryDir lists;
        QTemporaryDir state;
        QVERIFY(QDir(lists.path()).mkpath(QStringLiteral("a")));
        QVERIFY(QDir(lists.path()).mkpath(QStringLiteral("b")));
        const QString inA = lists.filePath(QStringLiteral("a/family.lst"));
        const QString inB = lists.filePath(QStringLiteral("b/family.lst"));
        writeBytes(inA, "a");
        writeBytes(inB, "b");
        const QString link = lists.filePath(QStringLiteral("b/link.lst"));
        // The target is relative to the folder of the link, b, and so leads to a/family.lst.
        QVERIFY(QFile::link(QStringLiteral("../a/family.lst"), link));
        VersionStore store(state.path());
        QVERIFY(store.keep(inA, "a1", QStringLiteral("a1"), 0));
        QVERIFY(store.keep(inB, "b1", QStringLiteral("b1"), 0));
        QVERIFY(store.keep(link, "a2", QStringLiteral("a2 through the link"), 0));
        QVERIFY(store.keep(lists.filePath(QStringLiteral("b/../a/./family.lst")), "a3",
                           QStringLiteral("a3 by a roundabout path"), 0));
        // All three ways of naming the file lead to one set of versions, newest first, whichever
        // path each was kept under.
        const QStringList expectedA{QStringLiteral("a3 by a roundabout path"),
                                    QStringLiteral("a2 through the link"), QStringLiteral("a1")};
        QCOMPARE(commandsOf(store.versions(inA)), expectedA);
        QCOMPARE(commandsOf(store.versions(link)), expectedA);
        QCOMPARE(commandsOf(store.versions(inB)), QStringList{QStringLiteral("b1")});
        // A list in the same folder has no versions: they go by the file, not by its folder.
        QVERIFY(store.versions(lists.filePath(QStringLiteral("a/work.lst"))).isEmpty());
        // A removed list's versions are still found by its path.
        QVERIFY(QFile::remove(inB));
        QCOMPARE(commandsOf(store.versions(inB)), QStringList{QStringLiteral("b1")});
    }

    // The count a command gives is what the version tells; a negative one stands for not known.
    void peopleAsGiven_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("people");
        QTest::newRow("three") << 3 << 3;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("not known") << -1 << -1;
        // Any negative count comes back as -1, so a caller needs to test for one value only.
        QTest::newRow("below not known") << -7 << -1;
    }
    void peopleAsGiven() {
        QFETCH(int, given);
        QFETCH(int, people);
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString path = lists.filePath(QStringLiteral("family.lst"));
        VersionStore store(state.path());
        // Bytes of a list of two: the store does not read them for a count.
        const QByteArray bytes = *serialiseListDocument(
            listWithNames({QStringLiteral("Ann"), QStringLiteral("Bob")}), path);
        // The bytes hold two people and no row gives 2, so a count taken from the bytes would fail
        // in every row.
        QVERIFY(store.keep(path, bytes, QStringLiteral("Save"), given));
        const QList<EarlierVersion> versions = store.versions(path);
        QCOMPARE(versions.size(), 1);
        QCOMPARE(versions[0].people, people);
    }

    // A command's text on one line, whatever it holds.
    void commandTextOnOneLine() {
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString list = lists.filePath(QStringLiteral("family.lst"));
        VersionStore store(state.path());
        // Each line break character becomes one space and nothing is trimmed: the \n between A and
        // B gives one space, the \r\n at the end gives two. Left as it is, a break would end the
        // command's line in the header too early.
        QVERIFY(store.keep(list, "x", QStringLiteral("Rename \u201cA\nB\u201d\r\n"), 1));
        QCOMPARE(commandsOf(store.versions(list)),
                 QStringList{QStringLiteral("Rename \u201cA B\u201d  ")});
        QCOMPARE(*store.read(list, store.versions(list)[0].id), QByteArray("x"));
    }

    // Two programs keeping versions of one list at the same time lose none and mix none.
    void twoProcessesKeepingAtOnce() {
        QTemporaryDir lists;
        QTemporaryDir state;
        const QString list = lists.filePath(QStringLiteral("family.lst"));
        constexpr int perProcess = 40;
        auto keepMany = [&](char mark) {
            VersionStore store(state.path());
            // Both processes keep 40 versions of one list, 80 in all. The limit for one file is
            // raised well above that, so that a missing version means a lost one and not one
            // dropped for the bound.
            store.setBounds(1000, VersionStore::defaultMaxTotalBytes);
            for (int i = 0; i < perProcess; ++i) {
                // Letter and length together mark each version: process a writes 2000 to 2039
                // times the letter a, process b the same with b. Mixed or cut bytes cannot match.
                const QByteArray bytes = QByteArray(2000 + i, mark);
                const Status kept = store.keep(
                    list, bytes, QStringLiteral("%1 %2").arg(QLatin1Char(mark)).arg(i), i);
                // Runs in a child, so the reason is printed and the failure passed on as an exit
                // code, which the parent checks.
                if (!kept) {
                    qWarning("%s", qPrintable(kept.error()));
                    return 3;
                }
            }
            return 0;
        };
        ForkedChild first([&](ForkedChild &) { return keepMany('a'); });
        // Started before the exit code of the first is asked for, so that the two can run side by
        // side.
        ForkedChild second([&](ForkedChild &) { return keepMany('b'); });
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);

        VersionStore store(state.path());
        const QList<EarlierVersion> versions = store.versions(list);
        QCOMPARE(versions.size(), 2 * perProcess);
        for (const EarlierVersion &v : versions) {
            // The command "a 7" gives the letter a and, from its third character on, the number 7.
            // From these the expected bytes, 2007 times a, and the count of 7 follow, which ties
            // command, bytes and count of one version together.
            const QChar mark = v.command.at(0);
            const int i = v.command.mid(2).toInt();
            QCOMPARE(*store.read(list, v.id),
                     QByteArray(2000 + i, static_cast<char>(mark.unicode())));
            QCOMPARE(v.people, i);
        }
    }

    void defaultRoot_data() {
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("state home set")
            << QByteArray("/srv/state") << QStringLiteral("/srv/state/nomenkin");
        QTest::newRow("state home unset")
            << QByteArray() << QDir::homePath() + QStringLiteral("/.local/state/nomenkin");
        // The XDG base directory rules ask for absolute paths, so a relative value is treated as
        // if none were set.
        QTest::newRow("relative state home is ignored")
            << QByteArray("state") << QDir::homePath() + QStringLiteral("/.local/state/nomenkin");
    }
    void defaultRoot() {
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        // A null array stands for a variable that is not set at all, as in the second row.
        if (stateHome.isNull())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateHome);
        // The result is held in a variable so that the saved value is written back before the
        // comparison, which would return from the test on failure.
        const QString root = VersionStore::defaultRoot();
        qputenv("XDG_STATE_HOME", saved);
        QCOMPARE(root, expected);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestVersionStore)
#include "tst_versionstore.moc"
