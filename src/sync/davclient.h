// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/davxml.h"
#include "sync/servercard.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// What went wrong with a request to the server, as a kind the caller acts on.
enum class DavFailureKind {
    NoNetwork,           // no network to send it on
    HostNotFound,        // the server's name does not resolve
    Refused,             // nothing listens there
    TimedOut,            // no (complete) answer within the time limit
    ConnectionLost,      // the connection was cut before the answer was complete
    Tls,                 // the certificate is not trusted (see certificate, fingerprint)
    Unauthorized,        // 401: the user name or password was not taken
    Forbidden,           // 403
    NotFound,            // 404: the book or the card is gone
    Conflict,            // 409: e.g. the same UID under another href
    PreconditionFailed,  // 412: the card changed on the server (If-Match) or exists (If-None-Match)
    ServerError,         // 5xx other than 507
    InsufficientStorage, // 507
    UnexpectedStatus,    // any other status, a redirect that cannot be followed included
    NotWebDav,           // the answer is no WebDAV answer (or no address book was found)
    NotVCard,            // a card that is not a vCard
    TooBig,              // the answer exceeds the size bound
    RedirectLeavesOrigin, // sent on to another server (see redirectTarget): never followed
    UnsafeTarget,         // a PUT or DELETE that would not go to a card inside the book: not sent
    Stopped,              // stop() was called
};

// A failure: its kind, the request it happened to and one English sentence naming what failed
// (translated with QCoreApplication::translate). Never holds the password or any header.
struct DavFailure {
    DavFailureKind kind = DavFailureKind::UnexpectedStatus;
    int httpStatus = 0; // 0 when no answer came
    QByteArray method;
    QUrl url; // what the request went to; never carries a user name or password
    QString message;
    QSslCertificate certificate; // Tls: the certificate the server showed
    QString fingerprint;         // Tls: its SHA-256, "AB:CD:..."
    QUrl redirectTarget;         // RedirectLeavesOrigin: where the server sent the request
};

// A value, or the failure that kept it.
template <typename T> class DavResult {
public:
    DavResult(T value)
        : m_value(std::move(value)) {}
    DavResult(DavFailure failure)
        : m_failure(std::move(failure)) {}
    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return *m_value; }
    const DavFailure &failure() const { return m_failure; }

private:
    std::optional<T> m_value;
    DavFailure m_failure;
};

// Where the client talks to and as whom. `server` is what the user typed (https:// or http://,
// with or without a path); its origin (scheme, host, port) is the only one the client sends the
// password to or follows a redirect to. A user name or password inside the address is dropped.
struct DavAccount {
    QUrl server;
    QString user;
    QString password;
    // A certificate the user trusted: the only one the connection then accepts, for this host.
    QSslCertificate pinnedCertificate;
};

// Hrefs, of books and cards alike, are absolute paths on the account's origin, percent-encoded
// as the server wrote them ("/alice/family/a%20b.vcf"), whether the server gave a relative
// path, an absolute one or a whole URL; an href of another origin is never taken.

// An address book of the account: its path on the server (ending in '/') and the name it shows.
struct AddressBook {
    QString href;
    QString displayName;
};

// What changed in a book since a sync token, or, when `complete`, every card in it.
struct BookChanges {
    bool complete = false;     // cards lists every card; any other is gone
    QList<ServerCard> cards;   // href and etag of each changed (or, complete, every) card
    QStringList removedHrefs;  // gone since the token (never set when complete)
    QString syncToken;         // for the next call; empty when the server offers no sync report
    bool tokenExpired = false; // the token given was refused, so this is a complete listing
};

// The cards read by fetchCards().
struct FetchedCards {
    QList<ServerCard> cards;
    QStringList missingHrefs;  // asked for, but gone from the server
    QStringList notVCardHrefs; // there, but what they hold is no vCard (see notVCard())
};

// A CardDAV client over Qt Network: asynchronous, one callback per call, called exactly once,
// later (never from inside the call) and only while the client lives. Every request follows
// redirects by hand (307 and 308 keep method and body; discovery's 301-303 too; never to
// another origin), has a time limit and a size bound, and sends Basic authentication with the
// first request, to the account's origin only. A 401 is reported, never retried. (Qt itself
// sends a request again, up to twice, when a connection closes before any answer came: a PUT
// or DELETE is always conditional, so that a repeat changes nothing.)
class DavClient : public QObject {
    Q_OBJECT
public:
    explicit DavClient(QObject *parent = nullptr);
    ~DavClient() override;

    void setAccount(const DavAccount &account);
    // The limit for each request without progress; 30 s unless set.
    void setTransferTimeout(std::chrono::milliseconds timeout);
    // The largest answer taken; larger ones fail with TooBig.
    void setMaxAnswerBytes(qsizetype bytes);

    // The account's address books: /.well-known/carddav (when the address has no path) or the
    // address itself, then the current user's principal, its address-book home set, the books
    // in it, by display name. An address that is itself a book gives that book.
    void findAddressBooks(std::function<void(DavResult<QList<AddressBook>>)> done);

    // With a token: the sync-collection report (one request when nothing changed); without one,
    // or when the server refuses the token or the report: a PROPFIND of every card's etag.
    void listChanges(const QString &bookHref, const QString &syncToken,
                     std::function<void(DavResult<BookChanges>)> done);

    // The cards at the hrefs, with their etags (addressbook-multiget, a bounded number a request).
    void fetchCards(const QString &bookHref, const QStringList &hrefs,
                    std::function<void(DavResult<FetchedCards>)> done);

    // Writes a card: a new one (empty `ifMatch`: If-None-Match: *) or a change of the version
    // with etag `ifMatch`. Gives the new etag when the server tells it, else an empty one.
    // `href` must be a .vcf item directly inside the book, or nothing is sent (UnsafeTarget).
    void putCard(const QString &bookHref, const QString &href, const QByteArray &vcard,
                 const QByteArray &ifMatch, std::function<void(DavResult<QByteArray>)> done);

    // Deletes the version with etag `ifMatch` (required) of a .vcf item inside the book.
    void deleteCard(const QString &bookHref, const QString &href, const QByteArray &ifMatch,
                    std::function<void(DavResult<bool>)> done);

    // The failure to report for a card of fetchCards()'s notVCardHrefs.
    DavFailure notVCard(const QString &href) const;

    // Ends every request in flight: their callbacks get Stopped (before stop() returns).
    void stop();
    bool busy() const;

    // Whether `href` names a card (ending in .vcf) directly inside the book `bookHref`.
    static bool isCardOfBook(const QString &bookHref, const QString &href);
    // A certificate's SHA-256 as upper-case hex pairs joined by colons.
    static QString fingerprint(const QSslCertificate &certificate);

private:
    struct Answer {
        QByteArray method;
        int status = 0;
        QByteArray body;
        QUrl url; // after redirects
        QByteArray etag;
        QByteArray contentType;
    };
    struct Request {
        QByteArray method;
        QUrl url;
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        bool followMoved = false; // follow 301-303 too, keeping the method (discovery)
        QString cardOfBook;       // PUT, DELETE: a redirect must stay a card of this book
        int redirects = 0;
        std::function<void(DavResult<Answer>)> done;
    };
    struct InFlight;

    void send(Request request);
    void finish(QNetworkReply *reply);
    void propfind(const QUrl &url, int depth, const QList<davxml::Property> &properties,
                  bool followMoved, std::function<void(DavResult<Answer>)> done);
    void discoverAt(const QUrl &url, bool wellKnown,
                    std::function<void(DavResult<QList<AddressBook>>)> done);
    void findPrincipalHome(const QUrl &principal,
                           std::function<void(DavResult<QList<AddressBook>>)> done);
    void listBooks(const QUrl &home, std::function<void(DavResult<QList<AddressBook>>)> done);
    void listAllCards(const QString &bookHref, bool tokenExpired,
                      std::function<void(DavResult<BookChanges>)> done);
    void fetchChunk(const QString &bookHref, QStringList rest, FetchedCards sofar,
                    std::function<void(DavResult<FetchedCards>)> done);

    QUrl urlOf(const QString &href) const;
    bool sameOrigin(const QUrl &url) const;
    DavFailure failure(DavFailureKind kind, const Request &request, int status = 0) const;
    DavFailure failure(DavFailureKind kind, const QByteArray &method, const QUrl &url,
                       int status = 0) const;
    DavFailure statusFailure(const Answer &answer) const;
    // The multistatus of a 207 answer; any other answer as its failure.
    DavResult<davxml::Multistatus> multistatusOf(const Answer &answer) const;
    // A response's href as an absolute path on the account's origin; empty if it is elsewhere.
    QString pathOf(const QUrl &requestUrl, const QString &href) const;
    template <typename T> void later(std::function<void(DavResult<T>)> done, DavResult<T> result);

    QNetworkAccessManager *m_network;
    DavAccount m_account;
    QUrl m_origin;
    std::chrono::milliseconds m_timeout{30000};
    qsizetype m_maxAnswerBytes;
    QHash<QNetworkReply *, InFlight *> m_inFlight;
};
