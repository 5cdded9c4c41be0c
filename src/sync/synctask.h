// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/listcommands.h"
#include "sync/davclient.h"
#include "sync/syncengine.h"
#include "sync/syncstate.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <optional>

class QThread;

// What one sync needs: the pairing, the account's password (held in memory only) and where the
// sync's own files are.
struct SyncRequest {
    Pairing pairing;
    QString password;
    QString stateRoot = SyncStateStore::defaultRoot();
    listcommands::Context commands;
    // The limit for each request without progress.
    std::chrono::milliseconds transferTimeout{30000};
};

// What one sync did: the engine's outcome, and the server's failure behind it, where there was
// one, for the caller to act on its kind (a 401 asks the password again, a certificate may be
// trusted).
struct SyncResult {
    SyncOutcome outcome;
    std::optional<DavFailure> failure;
    int requests = 0; // requests sent to the server
};

// What a sync did, in one sentence: "Synced family.lst with “Family” on dav.example.org: 3 people
// received, 1 sent, 1 deleted here, 0 conflicts." (the deletions on the server told only when
// there were some).
QString syncSentence(const Pairing &pairing, const SyncCounts &counts);
// The counted parts of that sentence, each a whole phrase translated with its own plural forms:
// "3 people received", "1 sent", "1 deleted here", ["2 deleted on the server",] "0 conflicts".
QStringList syncCountPhrases(const SyncCounts &counts);
// One line of the report, in the language shown.
QString syncReportLine(const SyncReportItem &item);
// Its report, one line a person received, sent, deleted or merged, a card kept or a card or
// text not taken, with the reason.
QString syncReport(const SyncOutcome &outcome);

// The DAV account of a pairing, with the password given.
DavAccount accountOf(const Pairing &pairing, const QString &password);

// Runs one sync on the calling thread, waiting for each answer there (the command line).
SyncResult runSyncHere(const SyncRequest &request, const SyncControl &control = {});

// One sync on a worker thread of its own, so that the window never waits: the CardDAV client
// lives on that thread; progress and the end come back as signals on the task's thread. Stop
// ends it at the engine's next safe point (before a request or a write), which the journal
// makes safe to finish later.
class SyncTask : public QObject {
    Q_OBJECT
public:
    explicit SyncTask(QObject *parent = nullptr);
    // Stops a sync still running and waits for it.
    ~SyncTask() override;

    // Starts the sync; refused (false) while one runs.
    bool start(const SyncRequest &request);
    void stop();
    bool running() const;
    // The last finished sync's result.
    const SyncResult &result() const { return m_result; }

Q_SIGNALS:
    void progress(int done, int total, const QString &text);
    void finished();

private:
    QThread *m_thread = nullptr;
    std::atomic<bool> m_stop{false};
    SyncResult m_result;
};
