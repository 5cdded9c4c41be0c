// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/bookclient.h"
#include "sync/davclient.h"

#include <optional>

// The paired book over the CardDAV client, for the engine: each call sends its requests and
// waits for the answer in an event loop of its own, so it belongs on a thread that may wait
// (the sync's worker, or a command-line run), never the window's. Made, used and destroyed
// on that one thread.
class DavBookClient : public BookClient {
public:
    DavBookClient(const DavAccount &account, QString bookHref);

    BookAnswer list(const QByteArray &syncToken, BookListing &listing) override;
    BookAnswer fetch(const QStringList &hrefs, std::vector<ServerCard> &cards) override;
    BookAnswer put(const QString &href, const QByteArray &vcard, const QByteArray &etag) override;
    BookAnswer remove(const QString &href, const QByteArray &etag) override;

    // The failure of the last call that failed, for the caller to act on its kind (ask the
    // password again, offer to trust a certificate).
    const std::optional<DavFailure> &lastFailure() const { return m_lastFailure; }
    // Requests answered or failed so far.
    int requests() const { return m_requests; }

    DavClient &client() { return m_client; }

private:
    // The engine's answer to a failure of a call on `what`.
    BookAnswer answerOf(const DavFailure &failure, bool onBook);

    DavClient m_client;
    QString m_bookHref;
    std::optional<DavFailure> m_lastFailure;
    int m_requests = 0;
};
