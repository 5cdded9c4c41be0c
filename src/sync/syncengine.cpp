// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/syncengine.h"

#include "storage/listfile.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"
#include "sync/cardpatch.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <map>

namespace {

// Rounds of fetch, merge and send in one sync: the first, and a few more for the people a
// refused request or a list changed meanwhile left over.
constexpr int maxRounds = 3;

// Carries out one sync of a list with its book. run() first finishes a journal left behind, then
// goes through rounds in which fetchCards() puts together the full set of cards, mergeBook()
// decides what to change, the plan is saved as a journal, and sendAndFinish() carries it out. The
// helpers share m_out: failed() and stopNow() fill in why and how far the sync got, so a helper
// only returns false and run() hands m_out back. runSync() wraps the engine and compares the files
// before and after for the history.
class Engine {
public:
    // Keeps references, not copies, so all six arguments must outlive the engine; runSync() uses
    // it as a temporary within one statement.
    Engine(const listcommands::Context &commands, const Pairing &pairing, BookClient &client,
           SyncStateStore &store, const SyncControl &control, const UidMaker &makeUid)
        : m_commands(commands)
        , m_pairing(pairing)
        , m_client(client)
        , m_store(store)
        , m_control(control)
        , m_makeUid(makeUid) {
        // Hrefs are paths on the server, so only the path of the book's address is kept. The
        // closing slash makes insideBook() tell "/user/book/" from "/user/book2/".
        m_bookPath = QUrl(pairing.bookUrl).path();
        if (!m_bookPath.endsWith(u'/'))
            m_bookPath += u'/';
    }

    SyncOutcome run() {
        Result<BookState> state = m_store.read(m_pairing.bookUrl);
        if (!state)
            return failed(state.error());
        const Result<std::optional<SyncJournal>> journal = m_store.readJournal(m_pairing.bookUrl);
        if (!journal)
            return failed(journal.error());
        // No listing was made for this journal, so an empty sync token goes with it. What it
        // leaves over needs no `again`, since the rounds below run anyway.
        if (journal->has_value()) {
            // A sync that did not finish: its requests and writes first.
            if (!sendAndFinish(**journal, *state, QByteArray()))
                return m_out;
            // The state was just rewritten; the merge must start from the new one.
            state = m_store.read(m_pairing.bookUrl);
            if (!state)
                return failed(state.error());
        }
        for (int round = 0; round < maxRounds; ++round) {
            if (stopNow())
                return m_out;
            ++m_out.rounds;
            // Read anew in each round, so that changes other commands made while requests went out
            // reach the merge.
            const Result<ListDocument> list = readListFile(m_pairing.listPath, ListForm::Current);
            if (!list)
                return failed(list.error());
            BookListing listing;
            std::vector<ServerCard> cards;
            if (!fetchCards(*state, listing, cards))
                return m_out;
            const MergeResult merge =
                mergeBook(state->entries, *list, cards, m_bookPath, m_makeUid);
            // With nothing to send or write, no journal is needed. The state is written only when
            // it differs, for example by a new token, so an idle sync leaves the file as it was
            // and adds nothing to the history.
            if (merge.operations.empty() && !merge.listChanged) {
                count(merge);
                BookState next{listing.syncToken, merge.state};
                if (!(next == *state)) {
                    if (const Status written = m_store.write(m_pairing.bookUrl, next); !written)
                        return failed(written.error());
                }
                break;
            }
            // The journal must be on disk before the first request: after a break it is the only
            // record of what was planned, and the next run() begins with it.
            const SyncJournal plan = journalOf(m_pairing.listPath, *list, merge);
            if (const Status written = m_store.writeJournal(m_pairing.bookUrl, plan); !written)
                return failed(written.error());
            bool again = false;
            if (!sendAndFinish(plan, *state, listing.syncToken, &again))
                return m_out;
            // Counted only once the plan went through; a round that fails halfway adds nothing to
            // the totals.
            count(merge);
            if (!again)
                break;
            state = m_store.read(m_pairing.bookUrl);
            if (!state)
                return failed(state.error());
        }
        // Also reached when the last round left people over.
        m_out.stage = SyncOutcome::Stage::Done;
        return m_out;
    }

private:
    SyncOutcome failed(const QString &why) {
        m_out.failure = why;
        m_out.stage = m_anythingDone ? SyncOutcome::Stage::Partly : SyncOutcome::Stage::NothingDone;
        return m_out;
    }

    // Not a plain question: when a stop was asked for, it also records that in m_out. Without a
    // `stop` flag the sync cannot be stopped.
    bool stopNow() {
        if (!m_control.stop || !m_control.stop->load())
            return false;
        m_out.stopped = true;
        m_out.stage = m_anythingDone ? SyncOutcome::Stage::Partly : SyncOutcome::Stage::NothingDone;
        return true;
    }

    void count(const MergeResult &merge) {
        m_out.received += merge.received;
        m_out.sent += merge.sent;
        m_out.deletedHere += merge.deletedHere;
        m_out.deletedOnServer += merge.deletedOnServer;
        m_out.conflicts += merge.conflicts;
        m_out.items << merge.items;
    }

    // The book's cards now: the state's copy of each card whose etag is unchanged, the others
    // fetched.
    bool fetchCards(const BookState &state, BookListing &listing, std::vector<ServerCard> &cards) {
        if (const BookAnswer answer = m_client.list(state.syncToken, listing); !answer.done()) {
            failed(answer.message);
            return false;
        }
        // Only cards with a known etag can be compared with the listing, so the others are not
        // reused.
        std::map<QString, ServerCard> known;
        for (const SyncEntry &e : state.entries)
            if (!e.etag.isEmpty())
                known[e.href] = ServerCard{e.href, e.etag, e.card};
        std::map<QString, ServerCard> now;
        // A partial listing names changes only, so it starts from the known cards. With a and b
        // known, b removed and c listed, the result is a and c. A complete listing starts from
        // nothing, so a card it does not name drops out.
        if (!listing.complete) {
            now = known;
            for (const QString &gone : listing.removed)
                now.erase(gone);
            // An entry whose etag is not known is read again.
            for (const SyncEntry &e : state.entries)
                if (e.etag.isEmpty())
                    listing.items.push_back({e.href, QByteArray()});
        }
        QStringList toFetch;
        for (const BookListing::Item &item : listing.items) {
            const auto found = known.find(item.href);
            // A known etag "7" listed as "7" reuses the stored copy; "8" or an empty etag means a
            // fetch. The contains() test keeps an href from being asked for twice, as when an
            // entry added above was listed too.
            if (found != known.end() && !item.etag.isEmpty() && found->second.etag == item.etag)
                now[item.href] = found->second;
            else if (!toFetch.contains(item.href))
                toFetch << item.href;
        }
        if (!toFetch.isEmpty()) {
            if (stopNow())
                return false;
            std::vector<ServerCard> fetched;
            if (const BookAnswer answer = m_client.fetch(toFetch, fetched); !answer.done()) {
                failed(answer.message);
                return false;
            }
            // The old copies go first, so a card that was asked for but did not come back is
            // absent rather than out of date.
            for (const QString &href : toFetch)
                now.erase(href);
            for (ServerCard &card : fetched)
                now[card.href] = std::move(card);
        }
        for (auto &[href, card] : now)
            cards.push_back(std::move(card));
        return true;
    }

    // Whether a request may go to `href`: an item ending in ".vcf" inside the paired book,
    // never the book itself.
    bool insideBook(const QString &href) const {
        // The 4 is the length of ".vcf": with the book path "/user/book/" (11 characters),
        // "/user/book/.vcf" has 15 and is refused, "/user/book/a.vcf" has 16 and passes. The
        // ending is matched with its case.
        return href.startsWith(m_bookPath) && href.size() > m_bookPath.size() + 4 &&
               href.endsWith(QLatin1String(".vcf")) &&
               !href.mid(m_bookPath.size()).contains(u'/') && !href.contains(QLatin1String(".."));
    }

    // Sends the journal's requests, then writes the list and the state and removes the
    // journal. `again` tells whether people were left for another round.
    bool sendAndFinish(const SyncJournal &journal, const BookState &base,
                       const QByteArray &syncToken, bool *again = nullptr) {
        // Each early return below leaves the journal in place, because removing it is the last
        // step. The next run() then sends the same requests again from the first, so the answers
        // must be read with repeats in mind.
        QStringList refused;
        QHash<QString, QByteArray> etags;
        const int total = static_cast<int>(journal.operations.size());
        for (int i = 0; i < total; ++i) {
            const SyncOperation &op = journal.operations.at(static_cast<std::size_t>(i));
            if (stopNow())
                return false;
            if (!insideBook(op.href)) {
                failed(QCoreApplication::translate(
                           "SyncEngine", "The sync refused to send a request to %1, which is no "
                                         "card of the address book %2.")
                           .arg(op.href, m_pairing.bookUrl));
                return false;
            }
            if (m_control.progress)
                m_control.progress(
                    i, total,
                    QCoreApplication::translate("SyncEngine", "Sending %1 of %2\u2026")
                        .arg(i + 1)
                        .arg(total));
            // If the copy cannot be kept, the request is not sent.
            if (op.kind != SyncOperation::Kind::Create && !op.replaced.isEmpty()) {
                // Nothing the server held is lost: the card as it was, before it goes.
                const Result<QString> kept =
                    m_store.keepCard(m_pairing.bookUrl, op.href, op.replaced);
                if (!kept) {
                    failed(kept.error());
                    return false;
                }
                m_out.keptCards << *kept;
            }
            // Set before the request goes out: even when its answer is an error, the server may
            // have acted on it, so the outcome is Partly from here on.
            m_anythingDone = true;
            const BookAnswer answer = op.kind == SyncOperation::Kind::Delete
                                          ? m_client.remove(op.href, op.etag)
                                          : m_client.put(op.href, op.vcard, op.etag);
            switch (answer.status) {
            case BookAnswer::Status::Done:
                if (op.kind != SyncOperation::Kind::Delete)
                    etags.insert(op.href, answer.etag);
                break;
            case BookAnswer::Status::PreconditionFailed:
                if (op.kind == SyncOperation::Kind::Create)
                    break; // made already, by this sync before it was stopped
                // A repeated update may be refused only because its first sending changed the
                // etag; sentAlready() tells that from a change made elsewhere.
                if (op.kind == SyncOperation::Kind::Delete || !sentAlready(op))
                    refused << op.href;
                break;
            case BookAnswer::Status::NotFound:
                // For a delete, a missing card is already the result wanted.
                if (op.kind == SyncOperation::Kind::Update)
                    refused << op.href; // deleted meanwhile: the next round sees it
                break;
            case BookAnswer::Status::Failed:
                failed(answer.message);
                return false;
            }
        }
        // The last chance to stop in this round: the list, the state and the journal are then
        // dealt with in one go.
        if (stopNow())
            return false;

        // The list, through the command layer: the sync's changes go into the slots that still
        // hold what the sync read; a slot changed meanwhile keeps its texts for the next round.
        bool leftOver = false;
        const listcommands::ListOutcome written = listcommands::changeList(
            m_commands, m_pairing.listPath,
            QStringLiteral("Sync with %1")
                .arg(quoted(m_pairing.bookName.isEmpty() ? m_pairing.bookUrl : m_pairing.bookName)),
            [&](ListDocument &document) {
                // If the sync turns "Ann" into "Anna", a slot still holding "Ann" gets written,
                // "Anna" means an earlier run wrote it, and "Annie" is someone else's change, left
                // for another round.
                for (const ListSlotChange &change : journal.listChanges) {
                    const PersonRecord &now = document.person(change.slot);
                    if (now != change.before && now != change.after)
                        leftOver = true;
                }
                finishListChanges(journal, document);
            });
        if (!written.report.failure.reason.isEmpty()) {
            failed(written.report.failure.reason);
            return false;
        }
        // Only reports with changes are kept, since runSync() takes the first and last change of
        // them without a check.
        if (written.report.written() && !written.report.changes.isEmpty())
            m_out.listWrites << written.report;

        BookState state = finishedState(base, journal, refused);
        // Entries planned without an etag get the one the server answered with; where that is
        // empty too, fetchCards() reads the card again.
        for (SyncEntry &entry : state.entries)
            if (entry.etag.isEmpty())
                entry.etag = etags.value(entry.href);
        // Otherwise the token stays empty, as finishedState() left it.
        if (refused.isEmpty() && !leftOver)
            state.syncToken = syncToken;
        // The state goes in before the journal goes away. A break between the two only repeats the
        // journal; in the other order the plan would be lost while the old state remained.
        if (const Status stored = m_store.write(m_pairing.bookUrl, state); !stored) {
            failed(stored.error());
            return false;
        }
        if (const Status removed = m_store.removeJournal(m_pairing.bookUrl); !removed) {
            failed(removed.error());
            return false;
        }
        if (again)
            *again = !refused.isEmpty() || leftOver;
        return true;
    }

    // Whether the card at the update's href already means what the update sends (it went
    // through before the sync was stopped).
    bool sentAlready(const SyncOperation &op) {
        // Compares what the cards mean, not their bytes, which may differ for the same texts. If
        // the card cannot be fetched or read, the answer is false and the update counts as
        // refused.
        std::vector<ServerCard> now;
        if (!m_client.fetch({op.href}, now).done() || now.empty())
            return false;
        const Result<Contact> there = cardpatch::meaning(now.front().vcard);
        const Result<Contact> sent = cardpatch::meaning(op.vcard);
        return there && sent && cardpatch::sameTexts(*there, *sent);
    }

    const listcommands::Context &m_commands;
    const Pairing &m_pairing;
    BookClient &m_client;
    SyncStateStore &m_store;
    const SyncControl &m_control;
    const UidMaker &m_makeUid;
    QString m_bookPath;
    // Stays set across rounds once a request was about to go out; decides between Partly and
    // NothingDone.
    bool m_anythingDone = false;
    SyncOutcome m_out;
};

} // namespace

namespace {

// Empty both for a missing file and for one that cannot be read.
std::optional<QByteArray> bytesOf(const QString &path) {
    if (!QFileInfo::exists(path))
        return std::nullopt;
    const Result<QByteArray> bytes = readWholeFile(path);
    return bytes ? std::optional<QByteArray>(*bytes) : std::nullopt;
}

} // namespace

// The history is filled in whatever way the sync ended, so a sync that failed halfway can be
// undone on this side too.
SyncOutcome runSync(const listcommands::Context &commands, const Pairing &pairing,
                    BookClient &client, SyncStateStore &store, const SyncControl &control,
                    const UidMaker &makeUid) {
    const QString statePath = store.statePath(pairing.bookUrl);
    const std::optional<QByteArray> stateBefore = bytesOf(statePath);
    SyncOutcome outcome = Engine(commands, pairing, client, store, control, makeUid).run();
    // Several writes become one step: a first round taking the list from A to B and a second from
    // B to C give a single change from A to C.
    if (!outcome.listWrites.isEmpty()) {
        const listcommands::FileChange &first = outcome.listWrites.first().changes.first();
        const listcommands::FileChange &last = outcome.listWrites.last().changes.last();
        outcome.historyChanges << listcommands::FileChange{first.path, first.canonicalPath,
                                                           first.before, last.after};
    }
    const std::optional<QByteArray> stateAfter = bytesOf(statePath);
    if (stateAfter != stateBefore)
        outcome.historyChanges << listcommands::FileChange{statePath, statePath, stateBefore,
                                                           stateAfter, true};
    return outcome;
}
