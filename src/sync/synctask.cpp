// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/synctask.h"

#include "sync/davbookclient.h"

#include "storage/messagetext.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <QSslCertificate>
#include <QThread>
#include <QUrl>

QString syncSentence(const Pairing &pairing, const SyncOutcome &outcome) {
    auto tr = [](const char *text) {
        return QCoreApplication::translate("SyncTask", text);
    };
    const QString received = outcome.received == 1 ? tr("1 person received")
                                                   : tr("%1 people received").arg(outcome.received);
    const QString conflicts =
        outcome.conflicts == 1 ? tr("1 conflict") : tr("%1 conflicts").arg(outcome.conflicts);
    QString parts =
        tr("%1, %2 sent, %3 deleted here").arg(received).arg(outcome.sent).arg(outcome.deletedHere);
    if (outcome.deletedOnServer > 0)
        parts = tr("%1, %2 deleted on the server").arg(parts).arg(outcome.deletedOnServer);
    return tr("Synced %1 with \u201C%2\u201D on %3: %4, %5.")
        .arg(QFileInfo(pairing.listPath).fileName(), pairing.bookName, QUrl(pairing.bookUrl).host(),
             parts, conflicts);
}

QString syncReport(const SyncOutcome &outcome) {
    QStringList lines;
    for (const SyncReportItem &item : outcome.items)
        lines << item.text;
    for (const QString &kept : outcome.keptCards)
        lines << QCoreApplication::translate(
                     "SyncTask", "The server's card before the sync is kept in %1; Import brings "
                                 "it back.")
                     .arg(shownPath(kept));
    if (lines.isEmpty())
        lines << QCoreApplication::translate("SyncTask", "Nothing changed on either side.");
    return lines.join(u'\n');
}

DavAccount accountOf(const Pairing &pairing, const QString &password) {
    DavAccount account;
    account.server = QUrl(pairing.server);
    account.user = pairing.user;
    account.password = password;
    if (!pairing.pinnedCertificate.isEmpty())
        account.pinnedCertificate = QSslCertificate(pairing.pinnedCertificate, QSsl::Pem);
    return account;
}

SyncResult runSyncHere(const SyncRequest &request, const SyncControl &control) {
    DavBookClient book(accountOf(request.pairing, request.password),
                       QUrl(request.pairing.bookUrl).path(QUrl::FullyEncoded));
    book.client().setTransferTimeout(request.transferTimeout);
    SyncStateStore store(request.stateRoot);
    SyncResult result;
    result.outcome = runSync(request.commands, request.pairing, book, store, control);
    if (!result.outcome.failure.isEmpty())
        result.failure = book.lastFailure();
    result.requests = book.requests();
    return result;
}

SyncTask::SyncTask(QObject *parent)
    : QObject(parent) {}

SyncTask::~SyncTask() {
    if (m_thread) {
        m_stop = true;
        m_thread->wait();
        delete m_thread;
    }
}

bool SyncTask::running() const {
    return m_thread != nullptr;
}

void SyncTask::stop() {
    m_stop = true;
}

bool SyncTask::start(const SyncRequest &request) {
    if (m_thread)
        return false;
    m_stop = false;
    m_thread = QThread::create([this, request] {
        SyncControl control;
        control.stop = &m_stop;
        // Progress crosses to the task's thread queued: the signal is the task's, emitted here.
        control.progress = [this](int done, int total, const QString &text) {
            Q_EMIT progress(done, total, text);
        };
        SyncResult result = runSyncHere(request, control);
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)]() mutable {
                m_result = std::move(result);
                m_thread->wait();
                delete m_thread;
                m_thread = nullptr;
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
    return true;
}
