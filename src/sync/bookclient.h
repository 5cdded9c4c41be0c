// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/servercard.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The address book on the server as the sync engine needs it: one paired book, reached with
// the pairing's account. The CardDAV client stands behind it; tests give one of their own.
// Each call waits for its answer (the engine runs away from the window's thread).

// How a request ended, as far as the engine has to tell the cases apart.
struct BookAnswer {
    enum class Status {
        Done,
        PreconditionFailed, // 412: If-Match or If-None-Match did not hold
        NotFound,           // 404
        Failed,             // anything else: `message` says what, in a whole sentence
    };
    Status status = Status::Done;
    QByteArray etag; // a PUT's new etag, where the server gave one
    QString message;

    bool done() const { return status == Status::Done; }
};

// The items of the book, with their etags.
struct BookListing {
    struct Item {
        QString href;
        QByteArray etag;
    };
    // Whether `items` is every item of the book (a PROPFIND, or a sync-collection without
    // token); otherwise they are the items changed since the token given, and `removed`
    // the ones gone since.
    bool complete = true;
    std::vector<Item> items;
    QStringList removed;
    QByteArray syncToken; // the new token; empty when the server offers none
};

class BookClient {
public:
    virtual ~BookClient() = default;

    // The book's items changed since `syncToken`, or all of them when it is empty or the
    // server no longer knows it (which `complete` then says).
    virtual BookAnswer list(const QByteArray &syncToken, BookListing &listing) = 0;
    // The cards at `hrefs` (a multiget); a card that is gone is left out.
    virtual BookAnswer fetch(const QStringList &hrefs, std::vector<ServerCard> &cards) = 0;
    // PUT of an item inside the book: with If-Match `etag`, or If-None-Match: * when it is
    // empty (a new card).
    virtual BookAnswer put(const QString &href, const QByteArray &vcard,
                           const QByteArray &etag) = 0;
    // DELETE of an item inside the book, with If-Match `etag`.
    virtual BookAnswer remove(const QString &href, const QByteArray &etag) = 0;
};
