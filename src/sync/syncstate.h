// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/result.h"
#include "sync/merge.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The sync's own files, outside the user's folders and private to the user (folders 0700,
// files 0600), each written with the safe replacement under the lock of its folder, so that two
// Nomenkin processes never interleave their writes. None of them ever holds a password.
//
//   $XDG_CONFIG_HOME/nomenkin/sync-pairings.json   which list is paired with which book
//   $XDG_STATE_HOME/nomenkin/sync/KEY/state.json   per book: the base of the next merge
//   $XDG_STATE_HOME/nomenkin/sync/KEY/journal.json the requests of a sync under way
//   $XDG_STATE_HOME/nomenkin/sync/KEY/last-sync.json how the last sync ended
//   $XDG_STATE_HOME/nomenkin/sync/KEY/cards/       copies of cards a sync overwrote or deleted
// KEY is the SHA-256 of the book's address (bookKey()) in hexadecimal. Without an absolute
// XDG_CONFIG_HOME (XDG_STATE_HOME) the folders are under ~/.config (~/.local/state).

// One list paired with one address book.
struct Pairing {
    QString listPath; // the list's canonical path
    QString server;   // the address the user gave: "https://dav.example.org"
    QString user;     // the account's user name (the password is in the secret store only)
    QString bookUrl;  // the book's whole address: "https://dav.example.org/ann/family/"
    QString bookName; // its display name: "Family"
    QByteArray pinnedCertificate; // PEM of the one certificate the user chose to trust; empty:
                                  // the system's trust alone

    friend bool operator==(const Pairing &, const Pairing &) = default;
};

// The book's address as pairings and state folders know it: without user name and password,
// scheme and host in lower case, the default port left out, the path ending in "/".
QString bookKey(const QString &bookUrl);

// The pairings of the user's lists with books.
class SyncPairings {
public:
    explicit SyncPairings(QString configRoot = defaultRoot());

    // $XDG_CONFIG_HOME/nomenkin, else ~/.config/nomenkin.
    static QString defaultRoot();
    QString filePath() const;

    // Every pairing; none when the file does not exist yet.
    Result<QList<Pairing>> all() const;

    // The pairing of the list at `listPath` (any path that names it), if it has one. A list
    // moved or renamed since it was paired has none, nor has a path where no list is.
    Result<std::optional<Pairing>> forList(const QString &listPath) const;

    // Pairings whose list is no longer where it was paired (moved, renamed or deleted).
    Result<QList<Pairing>> lost() const;

    // Pairs the list `pairing.listPath` (made canonical here) with the book. A book already
    // paired with another list is refused, naming that list; a list paired with another book
    // before is paired anew, and `replaced` then gives the book it left, whose sync state the
    // caller removes. An address that holds a user name or password is refused.
    Status pair(Pairing pairing, std::optional<Pairing> *replaced = nullptr);

    // Removes the pairing of the list at `listPath`; gives the pairing removed, if any.
    Result<std::optional<Pairing>> forget(const QString &listPath);

private:
    static QByteArray bytesOf(const QList<Pairing> &pairings);

    QString m_root;
};

// What the sync keeps of one book between syncs.
struct BookState {
    QByteArray syncToken;           // the server's token of the last sync; empty for none
    std::vector<SyncEntry> entries; // the base of the next merge

    friend bool operator==(const BookState &, const BookState &) = default;
};

// How the last sync of a book ended: kinds and counts, worded where they are shown. Kept beside
// the state, outside the history: undoing a sync takes the state back, not the fact that the
// sync ran.
struct LastSync {
    enum class End {
        Synced,  // done: the counts say what changed
        Stopped, // stopped at the user's request
        Failed,  // a failure stopped it
    };
    QDateTime time; // when it ended
    End end = End::Synced;
    bool partly = false; // Stopped, Failed: some requests went out, the next sync finishes them
    SyncCounts counts;   // Synced

    friend bool operator==(const LastSync &, const LastSync &) = default;
};

// One list slot a sync changes: what it held when the sync read the list, and what the sync
// writes there.
struct ListSlotChange {
    int slot = 0;
    PersonRecord before;
    PersonRecord after;

    friend bool operator==(const ListSlotChange &, const ListSlotChange &) = default;
};

// What a sync is about to do, written (and synced) before its first request. A sync stopped or
// killed at any point leaves it behind, and the next sync finishes it before anything else:
//  1. it sends each operation again: a create answered 412 was made already; a delete
//     answered 404 was done, one answered 412 found the card changed by someone else; an
//     update answered 412 is read again, done when the card means what was sent, else
//     refused (someone else changed the card);
//  2. finishListChanges() puts the sync's changes into the list (written through the command
//     layer), where the user did not change those slots meanwhile;
//  3. finishedState() gives the state the sync meant to write; it is written, the journal
//     removed, and the sync then goes on as usual against that state.
struct SyncJournal {
    QString listPath;                      // the list's canonical path
    std::vector<SyncOperation> operations; // in the order they are sent
    std::vector<SyncEntry> planned;        // the state once all went through (MergeResult)
    std::vector<ListSlotChange> listChanges;

    friend bool operator==(const SyncJournal &, const SyncJournal &) = default;
};

// The journal of `merge`, a merge of `listBefore` (the list as the sync read it), for the list
// at `listPath` (canonical).
SyncJournal journalOf(const QString &listPath, const ListDocument &listBefore,
                      const MergeResult &merge);

// Puts the journal's changes into `list` where each slot still holds what the sync read
// there (a slot changed since keeps the user's texts, which the next merge sends); gives
// whether `list` changed.
bool finishListChanges(const SyncJournal &journal, ListDocument &list);

// The state to write once the journal's requests are finished: the planned one, less the sync
// token (which may predate the requests). An entry whose update was refused (`refused`, by
// href) keeps what `base` held for that card, so that the next merge finds the list's change
// and the other's both, and keeps the list's as in any conflict.
BookState finishedState(const BookState &base, const SyncJournal &journal,
                        const QStringList &refused);

// The state, journal and kept cards of each book.
class SyncStateStore {
public:
    static constexpr int maxKeptCards = 50;

    explicit SyncStateStore(QString stateRoot = defaultRoot());

    // $XDG_STATE_HOME/nomenkin, else ~/.local/state/nomenkin (shared with earlier versions).
    static QString defaultRoot();
    // The folder of a book's files, and its state file.
    QString bookFolder(const QString &bookUrl) const;
    QString statePath(const QString &bookUrl) const;

    // The state of the last sync; an empty state when there was none.
    Result<BookState> read(const QString &bookUrl) const;
    Status write(const QString &bookUrl, const BookState &state);

    // How the last sync ended, if one was told (a state written before this was kept has
    // none).
    Result<std::optional<LastSync>> readLastSync(const QString &bookUrl) const;
    Status writeLastSync(const QString &bookUrl, const LastSync &last);

    // The journal of a sync that did not finish, if there is one.
    Result<std::optional<SyncJournal>> readJournal(const QString &bookUrl) const;
    // Written and synced before the function returns.
    Status writeJournal(const QString &bookUrl, const SyncJournal &journal);
    Status removeJournal(const QString &bookUrl);

    // Keeps `card`, the card at `href` as the server held it, before a sync overwrites or
    // deletes it; gives the path of the copy, for the report. The newest maxKeptCards copies
    // of each book are kept, the oldest removed. A copy is named after the time (UTC, to the
    // millisecond), a number counting the copies of that millisecond and the card's file
    // name: "20261226T081502123-000-abc.vcf".
    Result<QString> keepCard(const QString &bookUrl, const QString &href, const QByteArray &card);
    // The paths of the kept copies, newest first.
    QStringList keptCards(const QString &bookUrl) const;

    // Removes all the book's files: state, journal and kept copies.
    Status remove(const QString &bookUrl);

private:
    QString m_root;
};
