// SPDX-License-Identifier: GPL-3.0-or-later
// The sync's own files: pairings of lists with books, the state of each book, the journal of
// a sync under way and the kept copies of server cards; all private to the user.

#include "support/testfiles.h"
#include "sync/syncstate.h"
#include "synctexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

mode_t modeOf(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// Every folder under `root` is 0700 and every file 0600; gives the first that is not.
QString notPrivate(const QString &root) {
    if (modeOf(root) != 0700)
        return root;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const mode_t wanted = it.fileInfo().isDir() ? 0700 : 0600;
        if (modeOf(path) != wanted)
            return QStringLiteral("%1 (%2)").arg(path).arg(modeOf(path), 0, 8);
    }
    return {};
}

// Sets the umask for the life of the object: the files must be private whatever it is.
class Umask {
public:
    explicit Umask(mode_t mask)
        : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

Pairing pairingOf(const QString &list, const QString &bookUrl, const QString &name) {
    Pairing p;
    p.listPath = list;
    p.server = QStringLiteral("https://dav.example.org");
    p.user = QStringLiteral("ann");
    p.bookUrl = bookUrl;
    p.bookName = name;
    return p;
}

BookState sampleState() {
    BookState state;
    state.syncToken = "http://radicale.org/ns/sync/5f2a";
    SyncEntry a;
    a.slot = 3;
    a.href = QStringLiteral("/ann/family/ann.vcf");
    a.uid = "4f7c2a9e-1b3d-4e5f-8a6b-0c9d8e7f6a5b";
    a.etag = "\"79c706ba\"";
    a.card = testfiles::fixture(QStringLiteral("sync-stored-phone-card.vcf"));
    a.listPerson = synctexts::person(QString::fromUtf8("name=Zoë, “quoted”; phone=+44 1; "
                                                       "aliases=Nan,,€5"));
    a.listPerson.alias(maxAliases) = QStringLiteral("last");
    SyncEntry b;
    b.slot = 50;
    b.href = QStringLiteral("/ann/family/b%20c.vcf");
    b.uid = "b";
    b.card = QByteArray("BEGIN:VCARD\r\nNOTE;CHARSET=ISO-8859-1:caf\xE9\r\nEND:VCARD\r\n");
    b.listPerson = synctexts::person(QStringLiteral("name=Bob"));
    state.entries = {a, b};
    return state;
}

const QString sharedBook = QStringLiteral("https://dav.example.org/ann/family/");

QString writerList(const QString &lists, int writer, int round) {
    return lists + QStringLiteral("/w%1-%2.lst").arg(writer).arg(round);
}

QByteArray writerCard(int writer, int round) {
    return "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Writer " + QByteArray::number(writer) + " round " +
           QByteArray::number(round) + "\r\nEND:VCARD\r\n";
}

// One of the writers of twoWritersLoseNothing(), in a process of its own: each round pairs a
// list of its own with a book of its own, keeps a copy of a card of the shared book and writes
// that book's state, as a sync of the window and one of `nomenkin sync` would.
int runWriter(const QStringList &args) {
    const int writer = args.value(2).toInt();
    const int rounds = args.value(3).toInt();
    const QString lists = args.value(4);
    SyncPairings pairings(args.value(5));
    SyncStateStore store(args.value(6));
    for (int round = 0; round < rounds; ++round) {
        const Status paired = pairings.pair(
            pairingOf(writerList(lists, writer, round),
                      QStringLiteral("https://dav.example.org/w%1/%2/").arg(writer).arg(round),
                      QStringLiteral("Book %1-%2").arg(writer).arg(round)));
        const Result<QString> kept = store.keepCard(
            sharedBook, QStringLiteral("/ann/family/w%1-%2.vcf").arg(writer).arg(round),
            writerCard(writer, round));
        BookState state;
        state.syncToken = "token-" + QByteArray::number(writer) + "-" + QByteArray::number(round);
        const Status written = store.write(sharedBook, state);
        for (const QString &failure :
             {paired ? QString() : paired.error(), kept ? QString() : kept.error(),
              written ? QString() : written.error()}) {
            if (!failure.isEmpty()) {
                qCritical("writer %d, round %d: %s", writer, round, qPrintable(failure));
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

class TestSyncState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void foldersFollowTheEnvironment_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QString>("configRoot"); // below the home folder when relative
        QTest::addColumn<QString>("stateRoot");
        QTest::newRow("absolute folders")
            << QByteArray("/tmp/c") << QByteArray("/tmp/s") << "/tmp/c/nomenkin"
            << "/tmp/s/nomenkin";
        QTest::newRow("unset: the user's own") << QByteArray() << QByteArray() << ".config/nomenkin"
                                               << ".local/state/nomenkin";
        QTest::newRow("relative ones are ignored")
            << QByteArray("rel/c") << QByteArray("rel/s") << ".config/nomenkin"
            << ".local/state/nomenkin";
    }
    void foldersFollowTheEnvironment() {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, state);
        QFETCH(QString, configRoot);
        QFETCH(QString, stateRoot);
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldState = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_CONFIG_HOME", config);
        qputenv("XDG_STATE_HOME", state);
        const QString configNow = SyncPairings::defaultRoot();
        const QString stateNow = SyncStateStore::defaultRoot();
        qputenv("XDG_CONFIG_HOME", oldConfig);
        qputenv("XDG_STATE_HOME", oldState);
        auto expected = [](const QString &root) {
            return root.startsWith(u'/') ? root : QDir::homePath() + u'/' + root;
        };
        QCOMPARE(configNow, expected(configRoot));
        QCOMPARE(stateNow, expected(stateRoot));
    }

    void aBookIsPairedWithOneList_data() {
        QTest::addColumn<QString>("otherAddress"); // the same book, as another list names it
        QTest::newRow("the same address") << "https://dav.example.org/ann/family/";
        QTest::newRow("without the last slash") << "https://dav.example.org/ann/family";
        QTest::newRow("host in capitals, default port")
            << "https://DAV.Example.org:443/ann/family/";
        QTest::newRow("with a dot segment") << "https://dav.example.org/ann/./family/";
    }
    void aBookIsPairedWithOneList() {
        QFETCH(QString, otherAddress);
        QTemporaryDir config;
        testfiles::WorkingFolder folder;
        testfiles::writeBytes(folder.filePath(QStringLiteral("family.lst")), "x");
        testfiles::writeBytes(folder.filePath(QStringLiteral("work.lst")), "x");
        SyncPairings pairings(config.path() + QStringLiteral("/nomenkin"));
        QVERIFY(pairings.pair(pairingOf(QStringLiteral("family.lst"),
                                        QStringLiteral("https://dav.example.org/ann/family/"),
                                        QStringLiteral("Family"))));
        const Status refused = pairings.pair(
            pairingOf(QStringLiteral("work.lst"), otherAddress, QStringLiteral("Family")));
        QVERIFY(!refused);
        QCOMPARE(refused.error(),
                 QString::fromUtf8("The address book “Family” is already paired with the list "
                                   "%1.")
                     .arg(QDir(folder.path()).canonicalPath() + QStringLiteral("/family.lst")));
        QCOMPARE(RESULT_VALUE(pairings.all()).size(), 1);
        QVERIFY(!RESULT_VALUE(pairings.forList(QStringLiteral("work.lst"))).has_value());
        // Another book is fine.
        QVERIFY(pairings.pair(pairingOf(QStringLiteral("work.lst"),
                                        QStringLiteral("https://dav.example.org/ann/work/"),
                                        QStringLiteral("Work"))));
        QCOMPARE(RESULT_VALUE(pairings.all()).size(), 2);
    }

    void aPairingFollowsTheListsPathOnly() {
        QTemporaryDir config;
        testfiles::WorkingFolder folder;
        QDir(folder.path()).mkdir(QStringLiteral("sub"));
        const QString list = folder.filePath(QStringLiteral("sub/family.lst"));
        testfiles::writeBytes(list, "x");
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("sub")),
                            folder.filePath(QStringLiteral("link"))));
        SyncPairings pairings(config.path() + QStringLiteral("/nomenkin"));
        const Pairing made = pairingOf(QStringLiteral("sub/../sub/family.lst"),
                                       QStringLiteral("https://dav.example.org/ann/family/"),
                                       QStringLiteral("Family"));
        QVERIFY(pairings.pair(made));

        // Any path that names the list finds its pairing, with all it was given.
        for (const QString &path :
             {list, QStringLiteral("sub/family.lst"), QStringLiteral("link/family.lst")}) {
            const std::optional<Pairing> found = RESULT_VALUE(pairings.forList(path));
            QVERIFY2(found.has_value(), qPrintable(path));
            QCOMPARE(found->listPath, QFileInfo(list).canonicalFilePath());
            QCOMPARE(found->bookUrl, made.bookUrl);
            QCOMPARE(found->bookName, made.bookName);
            QCOMPARE(found->user, made.user);
        }
        QVERIFY(RESULT_VALUE(pairings.lost()).isEmpty());

        // Renamed: no longer paired, and the pairing is told as lost.
        QVERIFY(QFile::rename(list, folder.filePath(QStringLiteral("sub/renamed.lst"))));
        QVERIFY(!RESULT_VALUE(pairings.forList(QStringLiteral("sub/renamed.lst"))).has_value());
        QVERIFY(!RESULT_VALUE(pairings.forList(list)).has_value());
        const QList<Pairing> lost = RESULT_VALUE(pairings.lost());
        QCOMPARE(lost.size(), 1);
        QCOMPARE(lost.first().bookName, QStringLiteral("Family"));

        // Forgetting it removes it.
        const std::optional<Pairing> forgotten = RESULT_VALUE(pairings.forget(list));
        QVERIFY(forgotten.has_value());
        QVERIFY(RESULT_VALUE(pairings.all()).isEmpty());
        QVERIFY(!RESULT_VALUE(pairings.forget(list)).has_value());
    }

    void pairingAnotherBookTellsTheOneLeft() {
        QTemporaryDir config;
        testfiles::WorkingFolder folder;
        testfiles::writeBytes(folder.filePath(QStringLiteral("family.lst")), "x");
        SyncPairings pairings(config.path() + QStringLiteral("/nomenkin"));
        const Pairing first =
            pairingOf(QStringLiteral("family.lst"),
                      QStringLiteral("https://dav.example.org/ann/old/"), QStringLiteral("Old"));
        std::optional<Pairing> replaced;
        QVERIFY(pairings.pair(first, &replaced));
        QVERIFY(!replaced);
        QVERIFY(pairings.pair(pairingOf(QStringLiteral("family.lst"),
                                        QStringLiteral("https://dav.example.org/ann/new/"),
                                        QStringLiteral("New")),
                              &replaced));
        QVERIFY(replaced.has_value());
        QCOMPARE(replaced->bookName, QStringLiteral("Old"));
        const QList<Pairing> all = RESULT_VALUE(pairings.all());
        QCOMPARE(all.size(), 1);
        QCOMPARE(all.first().bookName, QStringLiteral("New"));
    }

    void noPasswordReachesThePairings() {
        QTemporaryDir config;
        testfiles::WorkingFolder folder;
        testfiles::writeBytes(folder.filePath(QStringLiteral("family.lst")), "x");
        SyncPairings pairings(config.path() + QStringLiteral("/nomenkin"));
        Pairing withPassword = pairingOf(QStringLiteral("family.lst"),
                                         QStringLiteral("https://ann:s3cret@dav.example.org/"
                                                        "ann/family/"),
                                         QStringLiteral("Family"));
        QVERIFY(!pairings.pair(withPassword));
        withPassword.bookUrl = QStringLiteral("https://dav.example.org/ann/family/");
        withPassword.server = QStringLiteral("https://ann:s3cret@dav.example.org");
        QVERIFY(!pairings.pair(withPassword));
        QVERIFY(!QFile::exists(pairings.filePath()));
    }

    void filesArePrivateWhateverTheUmask_data() {
        QTest::addColumn<int>("umask");
        QTest::newRow("umask 0") << 0;
        QTest::newRow("umask 022") << 022;
    }
    void filesArePrivateWhateverTheUmask() {
        QFETCH(int, umask);
        const Umask mask(static_cast<mode_t>(umask));
        QTemporaryDir home;
        testfiles::WorkingFolder folder;
        testfiles::writeBytes(folder.filePath(QStringLiteral("family.lst")), "x");
        const QString configRoot = home.path() + QStringLiteral("/config/nomenkin");
        const QString stateRoot = home.path() + QStringLiteral("/state/nomenkin");
        SyncPairings pairings(configRoot);
        QVERIFY(pairings.pair(pairingOf(QStringLiteral("family.lst"),
                                        QStringLiteral("https://dav.example.org/ann/family/"),
                                        QStringLiteral("Family"))));
        SyncStateStore store(stateRoot);
        const QString bookUrl = QStringLiteral("https://dav.example.org/ann/family/");
        QVERIFY(store.write(bookUrl, sampleState()));
        QVERIFY(
            store.writeJournal(bookUrl, SyncJournal{QStringLiteral("/x/family.lst"), {}, {}, {}}));
        QVERIFY(store.keepCard(bookUrl, QStringLiteral("/ann/family/ann.vcf"), "BEGIN:VCARD"));
        QCOMPARE(notPrivate(configRoot), QString());
        QCOMPARE(notPrivate(stateRoot), QString());

        // A file made wider by hand is private again after the next write.
        const QString stateFile = store.bookFolder(bookUrl) + QStringLiteral("/state.json");
        QVERIFY(::chmod(QFile::encodeName(stateFile).constData(), 0644) == 0);
        QVERIFY(store.write(bookUrl, sampleState()));
        QCOMPARE(modeOf(stateFile), mode_t(0600));
    }

    void stateReadsBackAsWritten() {
        QTemporaryDir root;
        SyncStateStore store(root.path());
        const QString bookUrl = QStringLiteral("https://dav.example.org/ann/family/");
        QVERIFY(RESULT_VALUE(store.read(bookUrl)).entries.empty()); // no sync yet
        const BookState state = sampleState();
        QVERIFY(store.write(bookUrl, state));
        const BookState read = RESULT_VALUE(store.read(bookUrl));
        QCOMPARE(read.syncToken, state.syncToken);
        QCOMPARE(read.entries.size(), state.entries.size());
        for (std::size_t i = 0; i < read.entries.size(); ++i) {
            QCOMPARE(synctexts::describe(read.entries[i].listPerson),
                     synctexts::describe(state.entries[i].listPerson));
            QCOMPARE(read.entries[i].card, state.entries[i].card);
        }
        QVERIFY(read == state);
        // The same book under another spelling of its address.
        QVERIFY(RESULT_VALUE(store.read(QStringLiteral("https://DAV.example.org/ann/family"))) ==
                state);
        // Another book has a state of its own.
        QVERIFY(RESULT_VALUE(store.read(QStringLiteral("https://dav.example.org/ann/work/")))
                    .entries.empty());
    }

    void aStateThatCannotBeReadIsToldNotGuessed_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason"); // empty: reads as no state
        QTest::newRow("cut short")
            << QByteArray("{\"format\": 1, \"entries\": [") << "cannot be read";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "it holds no object";
        QTest::newRow("a form to come") << QByteArray("{\"format\": 2}") << "does not know";
        QTest::newRow("empty: a first write stopped before its bytes") << QByteArray() << "";
    }
    void aStateThatCannotBeReadIsToldNotGuessed() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir root;
        SyncStateStore store(root.path());
        const QString bookUrl = QStringLiteral("https://dav.example.org/ann/family/");
        QVERIFY(QDir().mkpath(store.bookFolder(bookUrl)));
        testfiles::writeBytes(store.bookFolder(bookUrl) + QStringLiteral("/state.json"), bytes);
        const Result<BookState> read = store.read(bookUrl);
        if (reason.isEmpty()) {
            QVERIFY(read);
            QVERIFY(read->entries.empty());
        } else {
            QVERIFY(!read);
            QVERIFY2(read.error().contains(reason), qPrintable(read.error()));
            QVERIFY2(read.error().contains(QStringLiteral("state.json")), qPrintable(read.error()));
        }
    }

    void journalReadsBackAndGoes() {
        QTemporaryDir root;
        SyncStateStore store(root.path());
        const QString bookUrl = QStringLiteral("https://dav.example.org/ann/family/");
        QVERIFY(!RESULT_VALUE(store.readJournal(bookUrl)).has_value());
        SyncJournal journal;
        journal.listPath = QString::fromUtf8("/home/ann/Zoë's lists/family.lst");
        SyncOperation create;
        create.kind = SyncOperation::Kind::Create;
        create.href = QStringLiteral("/ann/family/uid-1.vcf");
        create.uid = "uid-1";
        create.vcard = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:uid-1\r\nFN:Ann\r\nEND:VCARD\r\n";
        create.slot = 4;
        create.name = QStringLiteral("Ann");
        SyncOperation update = create;
        update.kind = SyncOperation::Kind::Update;
        update.href = QStringLiteral("/ann/family/bob.vcf");
        update.etag = "\"e2\"";
        update.replaced = "BEGIN:VCARD\r\nFN:Bob\r\nEND:VCARD\r\n";
        SyncOperation remove;
        remove.kind = SyncOperation::Kind::Delete;
        remove.href = QStringLiteral("/ann/family/cid.vcf");
        remove.etag = "\"e3\"";
        remove.replaced = "BEGIN:VCARD\r\nFN:Cid\r\nEND:VCARD\r\n";
        journal.operations = {remove, update, create};
        journal.planned = sampleState().entries;
        journal.listChanges = {{3, synctexts::person(QStringLiteral("name=Ann; phone=1")),
                                synctexts::person(QStringLiteral("name=Ann; phone=2"))},
                               {7, PersonRecord(), synctexts::person(QStringLiteral("name=Fay"))}};
        QVERIFY(store.writeJournal(bookUrl, journal));
        const std::optional<SyncJournal> read = RESULT_VALUE(store.readJournal(bookUrl));
        QVERIFY(read.has_value());
        QVERIFY(*read == journal);
        QVERIFY(store.removeJournal(bookUrl));
        QVERIFY(!RESULT_VALUE(store.readJournal(bookUrl)).has_value());
        QVERIFY(store.removeJournal(bookUrl)); // none left is no failure

        testfiles::writeBytes(store.bookFolder(bookUrl) + QStringLiteral("/journal.json"),
                              "{\"format\": 1, \"operations\": [{\"kind\": \"move\"}]}");
        QVERIFY(!store.readJournal(bookUrl));
    }

    void theLast50CopiesOfCardsAreKept() {
        QTemporaryDir root;
        SyncStateStore store(root.path());
        const QString bookUrl = QStringLiteral("https://dav.example.org/ann/family/");
        QStringList made;
        for (int n = 1; n <= SyncStateStore::maxKeptCards + 5; ++n) {
            const QByteArray card =
                "BEGIN:VCARD\r\nFN:Card " + QByteArray::number(n) + "\r\nEND:VCARD\r\n";
            const QString path = RESULT_VALUE(
                store.keepCard(bookUrl, QStringLiteral("/ann/family/card-%1.vcf").arg(n), card));
            QVERIFY2(QFileInfo(path).fileName().endsWith(QStringLiteral("-card-%1.vcf").arg(n)),
                     qPrintable(path));
            QCOMPARE(testfiles::readBytes(path), card);
            made << path;
        }
        // Also a name that is no plain file name.
        const QString odd =
            RESULT_VALUE(store.keepCard(bookUrl, QStringLiteral("/ann/family/../x y/.vcf"), "x"));
        QVERIFY2(QFileInfo(odd).absolutePath() ==
                     store.bookFolder(bookUrl) + QStringLiteral("/cards"),
                 qPrintable(odd));
        made << odd;
        const QStringList kept = store.keptCards(bookUrl);
        QCOMPARE(kept.size(), SyncStateStore::maxKeptCards);
        QStringList newest = made.mid(made.size() - SyncStateStore::maxKeptCards);
        std::reverse(newest.begin(), newest.end());
        QCOMPARE(kept, newest);
    }

    // Two processes change the same files at once: every pairing and every kept copy of both
    // is there at the end, none lost to the other's read-modify-write or to a copy of the same
    // name.
    void twoWritersLoseNothing() {
        QTemporaryDir root;
        const QString lists = root.filePath(QStringLiteral("lists"));
        const QString config = root.filePath(QStringLiteral("config"));
        const QString state = root.filePath(QStringLiteral("state"));
        QVERIFY(QDir().mkpath(lists));
        constexpr int writers = 2;
        constexpr int rounds = SyncStateStore::maxKeptCards / writers;
        for (int w = 1; w <= writers; ++w)
            for (int r = 0; r < rounds; ++r)
                testfiles::writeBytes(writerList(lists, w, r), QByteArray());
        QList<QProcess *> processes;
        for (int w = 1; w <= writers; ++w) {
            auto *process = new QProcess(this);
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->start(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--writer"), QString::number(w), QString::number(rounds),
                            lists, config, state});
            processes << process;
        }
        for (QProcess *process : processes) {
            QVERIFY(process->waitForFinished(120000));
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
        }

        const QList<Pairing> pairings = RESULT_VALUE(SyncPairings(config).all());
        QSet<QString> paired;
        for (const Pairing &p : pairings)
            paired.insert(p.listPath);
        QSet<QString> kept;
        SyncStateStore store(state);
        for (const QString &path : store.keptCards(sharedBook))
            kept.insert(QString::fromLatin1(testfiles::readBytes(path)));
        for (int w = 1; w <= writers; ++w) {
            for (int r = 0; r < rounds; ++r) {
                QVERIFY2(paired.contains(QFileInfo(writerList(lists, w, r)).canonicalFilePath()),
                         qPrintable(QStringLiteral("pairing %1-%2 lost").arg(w).arg(r)));
                QVERIFY2(kept.contains(QString::fromLatin1(writerCard(w, r))),
                         qPrintable(QStringLiteral("copy %1-%2 lost").arg(w).arg(r)));
            }
        }
        QCOMPARE(pairings.size(), writers * rounds);
        QCOMPARE(store.keptCards(sharedBook).size(), writers * rounds);
        QVERIFY(RESULT_VALUE(store.read(sharedBook)).syncToken.startsWith("token-"));
        QCOMPARE(notPrivate(state), QString());
        QCOMPARE(notPrivate(config), QString());
    }

    void removingABookRemovesAllItsFiles() {
        QTemporaryDir root;
        SyncStateStore store(root.path());
        const QString family = QStringLiteral("https://dav.example.org/ann/family/");
        const QString work = QStringLiteral("https://dav.example.org/ann/work/");
        QVERIFY(store.write(family, sampleState()));
        QVERIFY(store.write(work, sampleState()));
        QVERIFY(store.writeJournal(family, SyncJournal{}));
        QVERIFY(store.keepCard(family, QStringLiteral("/ann/family/a.vcf"), "x"));
        QVERIFY(store.remove(family));
        QVERIFY(!QFileInfo::exists(store.bookFolder(family)));
        QVERIFY(RESULT_VALUE(store.read(family)).entries.empty());
        QVERIFY(RESULT_VALUE(store.read(work)) == sampleState());
    }
};

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QStringLiteral("--writer"))
        return runWriter(app.arguments());
    TestSyncState test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_syncstate.moc"
