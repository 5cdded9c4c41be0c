// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/listcommands.h"
#include "storage/result.h"
#include "sync/bookclient.h"
#include "sync/merge.h"
#include "sync/syncstate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// One sync of a list with its paired book:
//   a journal left by a sync that did not finish is finished first; then
//   read the state → fetch what changed → merge → write the journal → send the requests
//   (keeping a copy of each card overwritten or deleted) → write the list through the command
//   layer → write the state → remove the journal.
// A request refused with 412 (another device changed the card meanwhile), or a list changed
// by another command while the requests went out, leaves those people to a further round of
// the same steps, at most a few; whatever is left then waits for the next sync. Nothing here
// shows anything: the outcome says what happened.
struct SyncOutcome {
    enum class Stage {
        NothingDone, // stopped before any request or write: nothing changed on either side
        Partly,      // stopped after some requests: the journal finishes them next time
        Done,
    };
    Stage stage = Stage::NothingDone;
    QString failure;      // why it stopped, when it did ("" when stopped on request)
    bool stopped = false; // stopped at the user's request
    int rounds = 0;
    int received = 0;
    int sent = 0;
    int deletedHere = 0;
    int deletedOnServer = 0;
    int conflicts = 0;
    QList<SyncReportItem> items;
    QStringList keptCards;                  // copies of cards overwritten or deleted
    QList<listcommands::Report> listWrites; // every write of the list
    // The list and the book's sync state as they were before the sync and after it: one step
    // of the history. Undoing it takes both back, and changes nothing on the server: the next
    // sync brings the server's changes in again.
    QList<listcommands::FileChange> historyChanges;

    SyncCounts counts() const { return {received, sent, deletedHere, deletedOnServer, conflicts}; }
};

// What the engine reports while it works and how it is asked to stop.
struct SyncControl {
    // Called before each request: `done` of `total` requests, with a sentence such as
    // "Sending 12 of 50…".
    std::function<void(int done, int total, const QString &text)> progress;
    // Set from any thread; the engine stops at the next safe point (before a request or a
    // write).
    const std::atomic<bool> *stop = nullptr;
};

// Syncs the list `pairing.listPath` with its book through `client`, keeping the sync's files
// in `store`; the list is written through the command layer with `commands`. `makeUid` as for
// mergeBook().
SyncOutcome runSync(const listcommands::Context &commands, const Pairing &pairing,
                    BookClient &client, SyncStateStore &store, const SyncControl &control = {},
                    const UidMaker &makeUid = {});
