// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/synctask.h"

#include "sync/davbookclient.h"

#include "storage/countedtext.h"
#include "storage/messagetext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <QSslCertificate>
#include <QThread>
#include <QUrl>

// Gives four phrases, or five when the sync deleted cards on the server, in a fixed order with the
// conflicts last. syncSentence() picks its wording by the size of this list and indexes into it,
// so a phrase added, dropped or moved here has to be matched there.
QStringList syncCountPhrases(const SyncCounts &counts) {
    QStringList phrases{countedText("SyncTask", "%n people received", nullptr, counts.received),
                        countedText("SyncTask", "%n sent", nullptr, counts.sent),
                        countedText("SyncTask", "%n deleted here", nullptr, counts.deletedHere)};
    // Left out at zero, while the other counts are told even then: 3 received, 1 sent and nothing
    // else gives four phrases, with 0 deleted here and 0 conflicts among them; 2 deleted on the
    // server would come fourth and move the conflicts to fifth.
    if (counts.deletedOnServer > 0)
        phrases << countedText("SyncTask", "%n deleted on the server", nullptr,
                               counts.deletedOnServer);
    phrases << countedText("SyncTask", "%n conflicts", nullptr, counts.conflicts);
    return phrases;
}

QString syncSentence(const Pairing &pairing, const SyncCounts &counts) {
    const QStringList p = syncCountPhrases(counts);
    const QString list = QFileInfo(pairing.listPath).fileName();
    const QString host = QUrl(pairing.bookUrl).host();
    // All placeholders at once, so that a "%4" in a name stays as it is.
    if (p.size() == 4)
        return QCoreApplication::translate("SyncTask", "Synced %1 with “%2” on %3: %4, %5, %6, %7.")
            .arg(list, pairing.bookName, host, p[0], p[1], p[2], p[3]);
    // Five phrases here, so p[3] is the deletions on the server and p[4] the conflicts; with four,
    // p[4] would be out of range.
    return QCoreApplication::translate("SyncTask", "Synced %1 with “%2” on %3: %4, %5, %6, %7, %8.")
        .arg(list, pairing.bookName, host, p[0], p[1], p[2], p[3], p[4]);
}

// Words one item of the report. The texts are looked up under the context "SyncMerge", not
// "SyncTask"; a translation is found by context and source text together, so changing either loses
// the existing translations.
QString syncReportLine(const SyncReportItem &item) {
    using Line = SyncReportItem::Line;
    const QString name = quoted(item.name);
    switch (item.line) {
    case Line::SentNew:
        return QCoreApplication::translate("SyncMerge", "%1 (slot %2) sent as a new card.")
            .arg(name)
            .arg(item.slot);
    case Line::SentChanged:
        return QCoreApplication::translate("SyncMerge",
                                           "%1 (slot %2) sent: the card on the server was changed.")
            .arg(name)
            .arg(item.slot);
    case Line::ReceivedChanges:
        return QCoreApplication::translate(
                   "SyncMerge", "%1 (slot %2) received: the list took the server's changes.")
            .arg(name)
            .arg(item.slot);
    case Line::ReceivedNew:
        return QCoreApplication::translate("SyncMerge", "%1 received into slot %2.")
            .arg(name)
            .arg(item.slot);
    case Line::CameBack:
        return QCoreApplication::translate("SyncMerge", "%1 was deleted here but changed on the "
                                                        "server, and came back into slot %2.")
            .arg(name)
            .arg(item.slot);
    case Line::SentAgain:
        return QCoreApplication::translate("SyncMerge",
                                           "%1 (slot %2) was deleted on the server but changed "
                                           "here, and was sent again as a new card.")
            .arg(name)
            .arg(item.slot);
    case Line::DeletedHere:
        return QCoreApplication::translate(
                   "SyncMerge", "%1 (slot %2) was deleted on the server and so removed here.")
            .arg(name)
            .arg(item.slot);
    // The one deletion told without a slot: the person is already gone from the list.
    case Line::DeletedOnServer:
        return QCoreApplication::translate("SyncMerge",
                                           "%1 was deleted here and so deleted on the server.")
            .arg(name);
    case Line::Paired:
        return QCoreApplication::translate(
                   "SyncMerge", "%1 (slot %2) and the card %3 are the same person and were paired.")
            .arg(name)
            .arg(item.slot)
            .arg(item.href);
    case Line::Conflict:
        return QCoreApplication::translate(
                   "SyncMerge", "%1 (slot %2): the %3 was changed on both sides; the list's text "
                                "was kept and sent, the server's was %4.")
            .arg(name)
            .arg(item.slot)
            .arg(item.field, quoted(item.serverValue));
    case Line::CardUnreadable:
        return QCoreApplication::translate("SyncMerge",
                                           "The card %1 cannot be read and was left as it is: %2")
            .arg(item.href, item.problem);
    case Line::NewCardUnreadable:
        return QCoreApplication::translate(
                   "SyncMerge", "The card %1 cannot be read and was left on the server: %2")
            .arg(item.href, item.problem);
    case Line::NameNotStorable:
        return QCoreApplication::translate("SyncMerge",
                                           "The card %1 was left on the server: nothing of its "
                                           "name %2 can be stored in a list.")
            .arg(item.href, name);
    // One item stands for all the cards that found no room: their names are joined into one line,
    // and the item's own name and slot are not used.
    case Line::ListFull:
        return QCoreApplication::translate("SyncMerge",
                                           "A list holds %1 people and this one is full; these "
                                           "cards stay on the server only: %2.")
            .arg(maxPeople)
            .arg(item.names.join(QLatin1String(", ")));
    // The inner text is filled first and becomes %1 of the outer one: Ann in slot 12 opens the
    // line with her name and "(slot 12)", then the limit takes %2 and the aliases left out take
    // %3.
    case Line::AliasesNoRoom:
        return QCoreApplication::translate(
                   "SyncMerge", "%1: a person holds %2 aliases; these stay on the server only: %3.")
            .arg(QCoreApplication::translate("SyncMerge", "%1 (slot %2)").arg(name).arg(item.slot))
            .arg(maxAliases)
            .arg(item.names.join(QLatin1String(", ")));
    case Line::Remark:
        return item.remark;
    }
    // Reached only by a value that no case handles; without it the function would end without
    // returning a string, which is undefined behaviour.
    return item.remark;
}

// Joins one line per item, in the outcome's order, then one per kept copy. The sentence that
// nothing changed stands in only when both lists are empty, so a lone remark is enough to suppress
// it.
QString syncReport(const SyncOutcome &outcome) {
    QStringList lines;
    for (const SyncReportItem &item : outcome.items)
        lines << syncReportLine(item);
    for (const QString &kept : outcome.keptCards)
        lines << QCoreApplication::translate(
                     "SyncTask", "The server's card before the sync is kept in %1; Import brings "
                                 "it back.")
                     .arg(shownPath(kept));
    if (lines.isEmpty())
        lines << QCoreApplication::translate("SyncTask", "Nothing changed on either side.");
    return lines.join(u'\n');
}

// The password comes as its own argument because a Pairing holds none. Without a pinned
// certificate the account's field keeps its default.
DavAccount accountOf(const Pairing &pairing, const QString &password) {
    DavAccount account;
    account.server = QUrl(pairing.server);
    account.user = pairing.user;
    account.password = password;
    if (!pairing.pinnedCertificate.isEmpty())
        account.pinnedCertificate = QSslCertificate(pairing.pinnedCertificate, QSsl::Pem);
    return account;
}

// Runs the whole sync in the calling thread and returns when it has ended; SyncTask calls it from
// its worker thread.
SyncResult runSyncHere(const SyncRequest &request, const SyncControl &control) {
    // The path stays percent-encoded: in "/ann/a%2Fb/" a decoded "%2F" would become a slash and
    // name another folder.
    DavBookClient book(accountOf(request.pairing, request.password),
                       QUrl(request.pairing.bookUrl).path(QUrl::FullyEncoded));
    book.client().setTransferTimeout(request.transferTimeout);
    SyncStateStore store(request.stateRoot);
    SyncResult result;
    result.outcome = runSync(request.commands, request.pairing, book, store, control);
    // The client's failure is taken over only when the sync itself reports one, so a sync that
    // ended well carries none.
    if (!result.outcome.failure.isEmpty())
        result.failure = book.lastFailure();
    result.requests = book.requests();
    // How it ended, for the window to tell in a later session. A sync that could not keep
    // this is still the sync it was: the window then tells the state's time alone.
    LastSync last;
    last.time = QDateTime::currentDateTimeUtc();
    // A failure outranks a stop: an outcome with both is recorded as Failed.
    last.end = !result.outcome.failure.isEmpty() ? LastSync::End::Failed
               : result.outcome.stopped          ? LastSync::End::Stopped
                                                 : LastSync::End::Synced;
    last.partly = result.outcome.stage == SyncOutcome::Stage::Partly;
    last.counts = result.outcome.counts();
    (void)store.writeLastSync(request.pairing.bookUrl, last);
    return result;
}

SyncTask::SyncTask(QObject *parent)
    : QObject(parent) {}

// The worker uses this object and its stop flag, so it must end before they go; the wait lasts
// until the sync returns. If the queued clean-up from start() has not run by then, it is dropped
// with the object and finished() is not emitted, which is why the thread is deleted here.
SyncTask::~SyncTask() {
    if (m_thread) {
        m_stop = true;
        m_thread->wait();
        delete m_thread;
    }
}

// Stays true after the worker's last step until the queued clean-up has run, and is already false
// when finished() is emitted.
bool SyncTask::running() const {
    return m_thread != nullptr;
}

// Only raises the flag and returns at once; the end of the sync is still told by finished().
void SyncTask::stop() {
    m_stop = true;
}

bool SyncTask::start(const SyncRequest &request) {
    if (m_thread)
        return false;
    // Cleared before the thread exists, or a stop() meant for the previous sync would end this
    // one.
    m_stop = false;
    // The request is captured by copy, since the caller's may be gone while the worker still runs.
    m_thread = QThread::create([this, request] {
        SyncControl control;
        control.stop = &m_stop;
        // Progress crosses to the task's thread queued: the signal is the task's, emitted here.
        control.progress = [this](int done, int total, const QString &text) {
            Q_EMIT progress(done, total, text);
        };
        SyncResult result = runSyncHere(request, control);
        // Hands the result to the thread this object lives in, whose event loop must run for it to
        // arrive. m_result and m_thread are thus changed there and not by the worker.
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)]() mutable {
                m_result = std::move(result);
                // The worker may still be returning from its function when this runs, and deleting
                // a QThread that is still running crashes the program.
                m_thread->wait();
                delete m_thread;
                // Cleared before the signal, so that a slot on finished() can call start() again.
                m_thread = nullptr;
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
    return true;
}
