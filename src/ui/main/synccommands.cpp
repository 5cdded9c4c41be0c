// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Sync with Address Book… and Tools > Sync Now: the list named in List synced with its
// paired book on the sync's worker; the window stays free meanwhile. The sync is one step of
// the history (the list and the book's sync state), told in the status bar and reported
// person by person.

#include "storage/messagetext.h"
#include "sync/merge.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"
#include "ui/sync/synccontroller.h"
#include "ui/sync/syncreportwindow.h"
#include "ui/sync/syncwindow.h"

#include <QFileInfo>
#include <QUrl>

void Main::openSync() {
    clearReport();
    // The window shows one list: opened for another list, it is made anew.
    // (While a sync runs, the window of that sync stays.)
    if (auto *open = qobject_cast<SyncWindow *>(m_syncWindow.data()); open && !m_sync->running()) {
        const QFileInfo info(listPath());
        if (open->listPath() != (info.exists() ? info.canonicalFilePath() : QString())) {
            open->close();
            delete open;
        }
    }
    openWindow(m_syncWindow, [this] { return new SyncWindow(listPath(), m_sync, this); });
}

void Main::syncNow() {
    clearReport();
    if (m_sync->running()) {
        tell(tr("A sync is already running."));
        return;
    }
    const QFileInfo info(listPath());
    if (listPath().isEmpty() || !info.exists()) {
        tell(tr("Nothing to sync: type or load a list first."));
        return;
    }
    const Result<std::optional<Pairing>> pairing =
        SyncPairings(m_sync->configRoot()).forList(info.canonicalFilePath());
    if (!pairing || !pairing->has_value()) {
        openSync();
        return;
    }
    tell(tr("Syncing %1 with “%2”…").arg(info.fileName(), (*pairing)->bookName));
    m_sync->sync(**pairing);
}

void Main::syncFinished(bool wrongPassword) {
    const SyncResult &result = m_sync->result();
    const SyncOutcome &outcome = result.outcome;
    const Pairing &pairing = m_sync->pairing();
    // Whatever was done is one step: the list and the state go back together.
    if (!outcome.historyChanges.isEmpty()) {
        m_history.record(tr("Sync with “%1”").arg(pairing.bookName), outcome.historyChanges);
        updateUndoItems();
        showChangesInWindows(outcome.historyChanges);
    }
    if (wrongPassword) {
        tell(tr("Not synced: %1").arg(outcome.failure));
        openSync();
        if (auto *window = qobject_cast<SyncWindow *>(m_syncWindow.data()))
            window->askPassword(true);
        return;
    }
    if (result.failure && result.failure->kind == DavFailureKind::Tls) {
        // A certificate not trusted (or renewed since it was): the window shows its
        // fingerprint, to trust it or not.
        openSync();
        if (auto *window = qobject_cast<SyncWindow *>(m_syncWindow.data()))
            window->showFailure(*result.failure);
    }
    if (!outcome.failure.isEmpty()) {
        tell(outcome.stage == SyncOutcome::Stage::NothingDone
                 ? tr("Not synced: %1 Nothing changed in the list or on the server.")
                       .arg(outcome.failure)
                 : tr("The sync stopped part way: %1 The next sync finishes it.")
                       .arg(outcome.failure));
    } else if (outcome.stopped) {
        tell(outcome.stage == SyncOutcome::Stage::NothingDone
                 ? tr("Sync stopped: nothing changed in the list or on the server.")
                 : tr("Sync stopped part way: the next sync finishes it."));
    } else {
        tell(syncSentence(pairing, outcome.counts()));
        QPointer<QWidget> slot = findChild<SyncReportWindow *>(QStringLiteral("frmSyncReport"));
        openWindow(slot, [this] { return new SyncReportWindow(this); });
        static_cast<SyncReportWindow *>(slot.data())->showReport(syncReport(outcome));
    }
    // The list on show again where the sync changed it.
    if (!outcome.listWrites.isEmpty())
        showChangedList(outcome.historyChanges);
}
