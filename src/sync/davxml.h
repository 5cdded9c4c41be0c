// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The XML of WebDAV and CardDAV: reading the multistatus answers of PROPFIND and of the
// sync-collection and addressbook-multiget reports, and writing the bodies of those requests.
// The reader takes elements by namespace and local name (prefixes are the sender's choice),
// refuses any document type declaration (and so every entity declaration) and answers larger
// than its bound, and keeps from a propstat only the properties its status says were found.
namespace davxml {

inline constexpr char davNamespace[] = "DAV:";
inline constexpr char cardDavNamespace[] = "urn:ietf:params:xml:ns:carddav";

// The answers this reader takes unless told otherwise: many cards with photos fit.
inline constexpr qsizetype defaultMaxBytes = 64 * 1024 * 1024;

// The properties the client asks for.
enum class Property {
    CurrentUserPrincipal, // DAV:current-user-principal
    AddressbookHomeSet,   // CARDDAV:addressbook-home-set
    DisplayName,          // DAV:displayname
    ResourceType,         // DAV:resourcetype
    GetEtag,              // DAV:getetag
    SyncToken,            // DAV:sync-token
    SupportedReportSet,   // DAV:supported-report-set
};

// One <response> of a multistatus answer. Found properties only: one that the server reports
// with a non-2xx propstat status is left as if absent.
struct Response {
    QString href;   // as the server wrote it, surrounding white space removed
    int status = 0; // the response's own <status> (sync-collection: 404 = removed); 0 if none
    QByteArray etag;
    QString displayName;
    bool hasDisplayName = false;
    bool isCollection = false;         // resourcetype holds DAV:collection
    bool isAddressBook = false;        // resourcetype holds CARDDAV:addressbook
    QString principalHref;             // current-user-principal's href
    QStringList homeSetHrefs;          // addressbook-home-set's hrefs
    QString syncToken;                 // the DAV:sync-token property of a collection
    bool offersSyncCollection = false; // supported-report-set holds DAV:sync-collection
    QByteArray addressData;            // CARDDAV:address-data in UTF-8
    bool hasAddressData = false;
};

struct Multistatus {
    QList<Response> responses;
    QString syncToken; // the multistatus's own <sync-token> (sync-collection)
};

// Reads a 207 answer. Fails, with an English sentence, on anything that is not a well-formed
// multistatus document in the DAV: namespace, on a DTD, or when `body` exceeds `maxBytes`.
Result<Multistatus> parseMultistatus(const QByteArray &body, qsizetype maxBytes = defaultMaxBytes);

// Whether an error answer's body is a DAV:error holding the precondition `name` of namespace
// `ns` (for example DAV:valid-sync-token). False for anything else, malformed XML included.
bool hasPrecondition(const QByteArray &body, const char *ns, const char *name);

// The request bodies, UTF-8 XML.
QByteArray propfindBody(const QList<Property> &properties);
// An empty token asks for the whole collection (the first sync).
QByteArray syncCollectionBody(const QString &syncToken);
// Asks for etag and address data of each href.
QByteArray multigetBody(const QStringList &hrefs);

} // namespace davxml
