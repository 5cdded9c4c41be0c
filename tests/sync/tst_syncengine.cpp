// SPDX-License-Identifier: GPL-3.0-or-later
// The sync's steps around the merge, on real list files and the sync's own files, against a
// book held in memory that answers as a CardDAV server does (sync tokens, etags, 412, 404)
// and rewrites cards as Radicale stores them.

#include "storage/listfile.h"
#include "support/testfiles.h"
#include "sync/cardpatch.h"
#include "sync/syncengine.h"
#include "synctexts.h"

#include <QTemporaryDir>
#include <QTest>

#include <map>

#include <sys/stat.h>

namespace {

const QString bookUrl = QStringLiteral("https://dav.example.org/ann/family/");
const QString bookPath = QStringLiteral("/ann/family/");

class MemoryBook : public BookClient {
public:
    std::map<QString, ServerCard> cards;
    int requests = 0;
    int puts = 0;
    // Runs before each request, with its number from 1: a test changes things there.
    std::function<void(int)> beforeRequest;
    // Answers every PUT and DELETE with this failure when set.
    QString failWrites;

    void add(const QString &href, const QByteArray &card) { store(href, card); }
    QStringList texts() const {
        QStringList out;
        for (const auto &[href, card] : cards)
            out << synctexts::describe(*cardpatch::meaning(card.vcard));
        out.sort();
        return out;
    }

    BookAnswer list(const QByteArray &syncToken, BookListing &listing) override {
        begin();
        listing = BookListing();
        listing.syncToken = QByteArray::number(m_changes.size());
        bool ok = false;
        const int since = syncToken.toInt(&ok);
        listing.complete = !ok || since > static_cast<int>(m_changes.size());
        if (listing.complete) {
            for (const auto &[href, card] : cards)
                listing.items.push_back({href, card.etag});
            return {};
        }
        QStringList seen;
        for (std::size_t i = static_cast<std::size_t>(since); i < m_changes.size(); ++i)
            if (!seen.contains(m_changes[i]))
                seen << m_changes[i];
        for (const QString &href : seen) {
            if (cards.count(href))
                listing.items.push_back({href, cards.at(href).etag});
            else
                listing.removed << href;
        }
        return {};
    }
    BookAnswer fetch(const QStringList &hrefs, std::vector<ServerCard> &out) override {
        begin();
        for (const QString &href : hrefs)
            if (cards.count(href))
                out.push_back(cards.at(href));
        return {};
    }
    BookAnswer put(const QString &href, const QByteArray &vcard, const QByteArray &etag) override {
        begin();
        ++puts;
        if (!failWrites.isEmpty())
            return {BookAnswer::Status::Failed, {}, failWrites};
        const auto found = cards.find(href);
        if (etag.isEmpty() ? found != cards.end()
                           : (found == cards.end() || found->second.etag != etag))
            return {found == cards.end() ? BookAnswer::Status::NotFound
                                         : BookAnswer::Status::PreconditionFailed,
                    {},
                    {}};
        return {BookAnswer::Status::Done, store(href, vcard), {}};
    }
    BookAnswer remove(const QString &href, const QByteArray &etag) override {
        begin();
        if (!failWrites.isEmpty())
            return {BookAnswer::Status::Failed, {}, failWrites};
        const auto found = cards.find(href);
        if (found == cards.end())
            return {BookAnswer::Status::NotFound, {}, {}};
        if (found->second.etag != etag)
            return {BookAnswer::Status::PreconditionFailed, {}, {}};
        cards.erase(found);
        m_changes.push_back(href);
        return {};
    }

private:
    void begin() {
        ++requests;
        if (beforeRequest)
            beforeRequest(requests);
    }
    QByteArray store(const QString &href, const QByteArray &card) {
        const QByteArray etag = "\"" + QByteArray::number(++m_etags) + '"';
        cards[href] = ServerCard{href, etag, synctexts::storedByServer(card)};
        m_changes.push_back(href);
        return etag;
    }
    std::vector<QString> m_changes;
    int m_etags = 0;
};

QByteArray vcf(const QByteArray &uid, const QString &texts) {
    return cardpatch::newCard(uid, synctexts::contact(texts));
}

void writeList(const QString &path, const std::map<int, QString> &people) {
    ListDocument d;
    for (const auto &[slot, text] : people)
        d.edit(slot) = synctexts::person(text);
    QVERIFY(writeListFile(path, d));
}

QStringList listTexts(const QString &path) {
    const Result<ListDocument> d = readListFile(path, ListForm::Current);
    return d ? synctexts::describe(*d) : QStringList{d.error()};
}

// A working folder with family.lst paired with the book, and private state folders.
mode_t modeOf(const QString &path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

// Sets the umask for the life of the object.
class Umask {
public:
    explicit Umask(mode_t mask)
        : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }
    Umask(const Umask &) = delete;
    Umask &operator=(const Umask &) = delete;

private:
    mode_t m_old;
};

struct Setup {
    testfiles::WorkingFolder folder;
    QTemporaryDir state;
    SyncStateStore store{state.path()};
    listcommands::Context commands; // no earlier versions kept
    Pairing pairing;

    Setup() {
        pairing.listPath = QDir(folder.path()).canonicalPath() + QStringLiteral("/family.lst");
        pairing.bookUrl = bookUrl;
        pairing.bookName = QStringLiteral("Family");
    }
};

} // namespace

class TestSyncEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstSyncBothWaysThenOneRequest() {
        Setup s;
        writeList(s.pairing.listPath, {{1, "name=Ann; phone=1"}, {2, "name=Bob"}});
        MemoryBook book;
        book.add(bookPath + QStringLiteral("cid.vcf"), vcf("u-cid", "name=Cid; phone=3"));

        const SyncOutcome first = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(first.failure, QString());
        QCOMPARE(first.stage, SyncOutcome::Stage::Done);
        QCOMPARE(first.received, 1);
        QCOMPARE(first.sent, 2);
        QCOMPARE(listTexts(s.pairing.listPath),
                 (QStringList{"1: name=Ann; phone=1", "2: name=Bob", "3: name=Cid; phone=3"}));
        QCOMPARE(book.texts(), (QStringList{"name=Ann; phone=1", "name=Bob", "name=Cid; phone=3"}));
        QCOMPARE(first.listWrites.size(), 1);
        QVERIFY(!RESULT_VALUE(s.store.readJournal(bookUrl)).has_value());

        // Nothing changed: one request, nothing written.
        book.requests = 0;
        const QByteArray listBytes = testfiles::readBytes(s.pairing.listPath);
        const SyncOutcome second = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(second.stage, SyncOutcome::Stage::Done);
        QCOMPARE(book.requests, 1);
        QCOMPARE(second.received + second.sent, 0);
        QVERIFY(second.listWrites.isEmpty());
        QCOMPARE(testfiles::readBytes(s.pairing.listPath), listBytes);

        // A change on the server: the list request and one fetch.
        book.requests = 0;
        book.add(bookPath + QStringLiteral("cid.vcf"), vcf("u-cid", "name=Cid; phone=4"));
        const SyncOutcome third = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(book.requests, 2);
        QCOMPARE(third.received, 1);
        QVERIFY(listTexts(s.pairing.listPath).contains("3: name=Cid; phone=4"));
    }

    void stoppedAtAnyRequestIsFinishedNextTime_data() {
        QTest::addColumn<int>("stopAt"); // the request before which Stop is pressed
        // The first sync below makes 1 list request, 1 fetch, then 3 writes.
        for (int at = 1; at <= 5; ++at)
            QTest::addRow("stop before request %d", at) << at;
    }
    void stoppedAtAnyRequestIsFinishedNextTime() {
        QFETCH(int, stopAt);
        Setup s;
        writeList(s.pairing.listPath, {{1, "name=Ann"}, {2, "name=Bob"}, {3, "name=Cid"}});
        MemoryBook book;
        book.add(bookPath + QStringLiteral("dan.vcf"), vcf("u-dan", "name=Dan"));
        std::atomic<bool> stop{stopAt == 1};
        book.beforeRequest = [&](int n) {
            if (n == stopAt - 1)
                stop = true; // pressed while request n is under way
        };
        SyncControl control;
        control.stop = &stop;
        const SyncOutcome stopped = runSync(s.commands, s.pairing, book, s.store, control);
        QVERIFY(stopped.stopped);
        QCOMPARE(book.requests, stopAt - 1);
        QVERIFY(stopped.failure.isEmpty());

        book.beforeRequest = nullptr;
        const SyncOutcome next = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(next.failure, QString());
        QCOMPARE(next.stage, SyncOutcome::Stage::Done);
        QCOMPARE(listTexts(s.pairing.listPath),
                 (QStringList{"1: name=Ann", "2: name=Bob", "3: name=Cid", "4: name=Dan"}));
        QCOMPARE(book.texts(), (QStringList{"name=Ann", "name=Bob", "name=Cid", "name=Dan"}));
        QVERIFY(!RESULT_VALUE(s.store.readJournal(bookUrl)).has_value());
        const SyncOutcome after = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(after.sent + after.received, 0);
    }

    void anotherDeviceAndAnotherCommandMeanwhile() {
        Setup s;
        writeList(s.pairing.listPath, {{1, "name=Ann; phone=1"}, {2, "name=Bob"}});
        MemoryBook book;
        QVERIFY(runSync(s.commands, s.pairing, book, s.store).stage == SyncOutcome::Stage::Done);
        const QString annHref = [&] {
            for (const auto &[href, card] : book.cards)
                if (cardpatch::meaning(card.vcard)->field(PersonField::Name) == "Ann")
                    return href;
            return QString();
        }();

        // Ann's phone changed here; while the sync sends it, the phone changes Ann's e-mail
        // and another command changes Bob in the list.
        writeList(s.pairing.listPath, {{1, "name=Ann; phone=2"}, {2, "name=Bob"}});
        book.requests = 0;
        book.beforeRequest = [&](int n) {
            if (n != 2)
                return;
            book.add(annHref, vcf(cardpatch::uidOf(book.cards.at(annHref).vcard),
                                  "name=Ann; phone=1; email=ann@example.org"));
            writeList(s.pairing.listPath, {{1, "name=Ann; phone=2"}, {2, "name=Bob; age=40"}});
        };
        const SyncOutcome outcome = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(outcome.failure, QString());
        QVERIFY(outcome.rounds >= 2);
        QCOMPARE(
            listTexts(s.pairing.listPath),
            (QStringList{"1: name=Ann; phone=2; email=ann@example.org", "2: name=Bob; age=40"}));
        QCOMPARE(book.texts(),
                 (QStringList{"name=Ann; phone=2; email=ann@example.org", "name=Bob; age=40"}));
    }

    void aFailedRequestLeavesAWholeToFinish() {
        Setup s;
        writeList(s.pairing.listPath, {{1, "name=Ann"}});
        MemoryBook book;
        book.add(bookPath + QStringLiteral("bob.vcf"), vcf("u-bob", "name=Bob"));
        book.failWrites = QStringLiteral("The server dav.example.org is full (507).");
        const SyncOutcome failed = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(failed.failure, book.failWrites);
        QCOMPARE(failed.stage, SyncOutcome::Stage::Partly);
        QCOMPARE(listTexts(s.pairing.listPath), QStringList{"1: name=Ann"});
        QVERIFY(RESULT_VALUE(s.store.readJournal(bookUrl)).has_value());

        book.failWrites.clear();
        const SyncOutcome next = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(next.failure, QString());
        QCOMPARE(listTexts(s.pairing.listPath), (QStringList{"1: name=Ann", "2: name=Bob"}));
        QCOMPARE(book.texts(), (QStringList{"name=Ann", "name=Bob"}));
    }

    void noRequestLeavesTheBook() {
        Setup s;
        writeList(s.pairing.listPath, {{1, "name=Ann; phone=1; email=a@example.org"}});
        MemoryBook book;
        // A server that lists a card outside the book, which pairs with Ann and is to take
        // her e-mail; and one at the book's own address.
        book.add(QStringLiteral("/ann/other/ann.vcf"),
                 vcf("u-x", "name=Ann; phone=1; email=b@example.org"));
        book.add(bookPath, vcf("u-y", "name=Zed"));
        const SyncOutcome outcome = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(book.puts, 0);
        QVERIFY2(outcome.failure.contains(QStringLiteral("refused to send")),
                 qPrintable(outcome.failure));
        QCOMPARE(listTexts(s.pairing.listPath),
                 QStringList{"1: name=Ann; phone=1; email=a@example.org"});
    }

    void undoTakesTheListAndTheStateBack() {
        Setup s;
        writeList(s.pairing.listPath, {{1, "name=Ann; phone=1"}, {2, "name=Bob"}});
        MemoryBook book;
        QVERIFY(runSync(s.commands, s.pairing, book, s.store).stage == SyncOutcome::Stage::Done);
        QString bobHref;
        for (const auto &[href, card] : book.cards)
            if (cardpatch::meaning(card.vcard)->field(PersonField::Name) == "Bob")
                bobHref = href;
        book.add(bobHref, vcf(cardpatch::uidOf(book.cards.at(bobHref).vcard), "name=Bob; "
                                                                              "phone=5"));
        writeList(s.pairing.listPath, {{1, "name=Ann; phone=2"}, {2, "name=Bob"}});
        const QByteArray listBefore = testfiles::readBytes(s.pairing.listPath);
        const QByteArray stateBefore = testfiles::readBytes(s.store.statePath(bookUrl));

        const SyncOutcome synced = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(listTexts(s.pairing.listPath),
                 (QStringList{"1: name=Ann; phone=2", "2: name=Bob; phone=5"}));
        QCOMPARE(synced.historyChanges.size(), 2);

        const listcommands::Report undone =
            listcommands::applyStep(s.commands, synced.historyChanges,
                                    listcommands::Direction::Undo, QStringLiteral("Undo Sync"));
        QVERIFY2(undone.written(), qPrintable(undone.failure.reason));
        QCOMPARE(testfiles::readBytes(s.pairing.listPath), listBefore);
        QCOMPARE(testfiles::readBytes(s.store.statePath(bookUrl)), stateBefore);
        QCOMPARE(book.texts(), (QStringList{"name=Ann; phone=2", "name=Bob; phone=5"}));

        // The next sync brings the server's change in again and makes nobody twice.
        const SyncOutcome again = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(again.failure, QString());
        QCOMPARE(listTexts(s.pairing.listPath),
                 (QStringList{"1: name=Ann; phone=2", "2: name=Bob; phone=5"}));
        QCOMPARE(book.texts(), (QStringList{"name=Ann; phone=2", "name=Bob; phone=5"}));
        QCOMPARE(again.sent, 0);
    }

    // Undo and redo of a sync write its state file private to the user whatever the umask,
    // as the sync itself does, whether they make it anew or write over it.
    void undoAndRedoKeepTheStatePrivate_data() {
        QTest::addColumn<bool>("laterSync");
        QTest::addColumn<bool>("widenedByHand");
        QTest::newRow("first sync: redo makes the state anew") << false << false;
        QTest::newRow("later sync: both write over it") << true << false;
        QTest::newRow("later sync, the state made wider by hand") << true << true;
    }

    void undoAndRedoKeepTheStatePrivate() {
        QFETCH(bool, laterSync);
        QFETCH(bool, widenedByHand);
        const Umask mask(022);
        Setup s;
        writeList(s.pairing.listPath, {{1, "name=Ann; phone=1"}, {2, "name=Bob"}});
        MemoryBook book;
        const QString statePath = s.store.statePath(bookUrl);
        if (laterSync) {
            QVERIFY(runSync(s.commands, s.pairing, book, s.store).stage ==
                    SyncOutcome::Stage::Done);
            writeList(s.pairing.listPath, {{1, "name=Ann; phone=2"}, {2, "name=Bob"}});
        }
        const std::optional<QByteArray> stateBefore =
            laterSync ? std::optional<QByteArray>(testfiles::readBytes(statePath)) : std::nullopt;
        const SyncOutcome synced = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(synced.stage, SyncOutcome::Stage::Done);
        const QByteArray stateAfter = testfiles::readBytes(statePath);
        QVERIFY(stateBefore != stateAfter);
        QCOMPARE(modeOf(statePath), mode_t(0600));

        auto apply = [&](listcommands::Direction direction) {
            if (widenedByHand)
                QVERIFY(::chmod(QFile::encodeName(statePath).constData(), 0644) == 0);
            const listcommands::Report report = listcommands::applyStep(
                s.commands, synced.historyChanges, direction, QStringLiteral("Sync"));
            QVERIFY2(report.written(), qPrintable(report.failure.reason));
        };
        apply(listcommands::Direction::Undo);
        if (stateBefore) {
            QCOMPARE(testfiles::readBytes(statePath), *stateBefore);
            QCOMPARE(modeOf(statePath), mode_t(0600));
        } else {
            QVERIFY(!QFileInfo::exists(statePath));
        }
        apply(listcommands::Direction::Redo);
        QCOMPARE(testfiles::readBytes(statePath), stateAfter);
        QCOMPARE(modeOf(statePath), mode_t(0600));
        QCOMPARE(modeOf(QFileInfo(statePath).path()), mode_t(0700));
    }

    void cardsOverwrittenOrDeletedAreKept() {
        Setup s;
        writeList(s.pairing.listPath, {{1, "name=Ann; phone=1"}, {2, "name=Bob"}});
        MemoryBook book;
        QVERIFY(runSync(s.commands, s.pairing, book, s.store).stage == SyncOutcome::Stage::Done);
        writeList(s.pairing.listPath, {{1, "name=Ann; phone=2"}});
        const std::map<QString, ServerCard> before = book.cards;
        const SyncOutcome outcome = runSync(s.commands, s.pairing, book, s.store);
        QCOMPARE(outcome.keptCards.size(), 2);
        QStringList kept;
        for (const QString &path : outcome.keptCards)
            kept << synctexts::describe(*cardpatch::meaning(testfiles::readBytes(path)));
        kept.sort();
        QCOMPARE(kept, (QStringList{"name=Ann; phone=1", "name=Bob"}));
        QCOMPARE(s.store.keptCards(bookUrl).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestSyncEngine)
#include "tst_syncengine.moc"
