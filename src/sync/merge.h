// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"
#include "sync/servercard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The three-way merge of a list with an address book: a pure function of what both sides held
// at the last successful sync (the base), the list as it is and the book's cards as they are.
// No file and no network: the sync engine reads the state, fetches the cards, merges, writes
// the journal of the operations, sends them, writes the list through the command layer and
// then the state.

// One person both sides held at the last successful sync.
struct SyncEntry {
    int slot = 0;            // the list slot the person had then
    QString href;            // the card on the server
    QByteArray uid;          // the card's UID, made once when the card was first sent
    QByteArray etag;         // the card's etag then; empty when not known
    QByteArray card;         // the card as the server held it then
    PersonRecord listPerson; // the list's texts it stood for

    friend bool operator==(const SyncEntry &, const SyncEntry &) = default;
};

// A request the merge wants sent to the server.
struct SyncOperation {
    enum class Kind { Create, Update, Delete };
    Kind kind = Kind::Create;
    QString href;        // the item: inside the book, ending in ".vcf"
    QByteArray uid;      // Create: the new card's UID
    QByteArray etag;     // Update, Delete: the etag the card had (If-Match)
    QByteArray vcard;    // Create, Update: the card to PUT (If-None-Match: * for Create)
    QByteArray replaced; // Update, Delete: the server's card before, to keep a copy of
    int slot = 0;        // Create, Update: the list slot the card stands for
    QString name;        // the person, for progress and the report

    friend bool operator==(const SyncOperation &, const SyncOperation &) = default;
};

// One line of the sync's report: what happened and to whom, worded where the report is shown
// (syncReportLine()).
struct SyncReportItem {
    enum class Kind {
        Received,        // the list took the server's texts (a new person or changed fields)
        Sent,            // a card is created or changed on the server
        DeletedHere,     // deleted on the server and unchanged in the list: removed here
        DeletedOnServer, // deleted in the list and unchanged on the server: removed there
        Restored,        // deleted on one side, changed on the other: the change came back
        Paired,          // a person and a card found to be the same at their first meeting
        Conflict,        // a field changed on both sides: the list's text won
        NotTaken,        // a card or a text that could not be taken as it stood
    };
    // What the line says, within its kind.
    enum class Line {
        SentNew,           // Sent: `name` (`slot`) sent as a new card
        SentChanged,       // Sent: the card of `name` (`slot`) changed on the server
        ReceivedChanges,   // Received: `name` (`slot`) took the server's changes
        ReceivedNew,       // Received: the card's person came into `slot`
        CameBack,          // Restored: deleted here, changed on the server, back into `slot`
        SentAgain,         // Restored: deleted on the server, changed here, sent as a new card
        DeletedHere,       // DeletedHere
        DeletedOnServer,   // DeletedOnServer
        Paired,            // Paired: `name` (`slot`) and the card `href`
        Conflict,          // Conflict: `field` of `name` (`slot`); the server held `serverValue`
        CardUnreadable,    // NotTaken: the card `href` cannot be read (`problem`), left as it is
        NewCardUnreadable, // NotTaken: a new card `href` cannot be read, left on the server
        NameNotStorable,   // NotTaken: nothing of the card's name `name` can be stored
        ListFull,          // NotTaken: the list is full; the cards `names` stay on the server
        AliasesNoRoom,     // NotTaken: `name` (`slot`) has no room for the aliases `names`
        Remark,            // NotTaken: a text not taken as it stood, as `remark` tells it
    };
    Kind kind = Kind::NotTaken;
    Line line = Line::Remark;
    int slot = 0;        // the list slot, 0 for none
    QString name;        // the person
    QString href;        // the card, where there is one
    QString field;       // Conflict: the field, as messages name it ("phone")
    QString serverValue; // Conflict: the server's text, which was overwritten
    QString problem;     // CardUnreadable, NewCardUnreadable: why the card cannot be read
    QStringList names;   // ListFull, AliasesNoRoom: the names or aliases left on the server
    QString remark;      // Remark: the whole text, as the import's fitting of texts words it

    friend bool operator==(const SyncReportItem &, const SyncReportItem &) = default;
};

// What a sync did, counted: the values its sentence words where it is shown.
struct SyncCounts {
    int received = 0;        // people whose texts the list took from the server
    int sent = 0;            // cards created or changed
    int deletedHere = 0;     // people removed from the list
    int deletedOnServer = 0; // cards deleted
    int conflicts = 0;       // fields changed on both sides to different texts

    friend bool operator==(const SyncCounts &, const SyncCounts &) = default;
};

struct MergeResult {
    ListDocument list; // the list after the sync
    bool listChanged = false;
    std::vector<SyncOperation> operations; // deletes first, then changes, then new cards
    // The state once every operation went through: the entries of operations that PUT a card
    // have its new card and an empty etag, which the engine sets from the server's answer
    // (when it gives none, the next sync fetches the card again).
    std::vector<SyncEntry> state;
    QList<SyncReportItem> items;

    int received = 0;        // people whose texts the list took from the server
    int sent = 0;            // cards created or changed
    int deletedHere = 0;     // people removed from the list
    int deletedOnServer = 0; // cards deleted
    int conflicts = 0;       // fields changed on both sides to different texts

    SyncCounts counts() const { return {received, sent, deletedHere, deletedOnServer, conflicts}; }
};

// Makes the UID of a new card; the merge uses a random UUID unless told otherwise.
using UidMaker = std::function<QByteArray()>;

// Merges `list` with `cards`, all the cards of the book `bookHref` (its path, ending in "/"),
// against `base`, the entries of the last successful sync (none at the first sync). A card
// the engine did not fetch again because its etag is unchanged is given as the base's copy.
//
// - List people are matched to the base by their texts first (all equal, then the name), by
//   slot last; cards by href, then by UID. A rename is the same person.
// - Field by field: a change on one side goes to the other; the same change on both is
//   nothing; different changes are a conflict, which the list wins (its text is sent, the
//   report names the field and the server's text).
// - Aliases: the list's in their slots, then each new on the server in its order into the
//   lowest free alias slots; one removed on one side and untouched on the other is removed.
//   Aliases past the list's room are reported and stay on the server.
// - Deleted on one side and unchanged on the other: deleted on both. Deleted on one side and
//   changed on the other: the change comes back, on the server as a new card (new UID and
//   href), in the list into the lowest free slot or, with the list full, reported and left on
//   the server.
// - A person and a card new on both sides are paired when plainly the same (the same name
//   after folding, and where both have a phone or an e-mail, one of them equal); where their
//   texts differ the list's text wins as in a conflict. The rest is added to the other side.
// - Cards new to the list take the free slots in the order of their names; the ones that do
//   not fit are reported and never deleted on the server.
// - Texts come into the list as the import fits them (transliterated where the code page
//   lacks letters). A field the list holds as the fitted form of the server's text is never
//   sent back: the server keeps its own text until the list's field changes.
// - Every card an operation overwrites or deletes is in that operation's `replaced`.
MergeResult mergeBook(const std::vector<SyncEntry> &base, const ListDocument &list,
                      const std::vector<ServerCard> &cards, const QString &bookHref,
                      const UidMaker &makeUid = {});
