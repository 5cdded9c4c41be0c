// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/davbookclient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QUrl>

namespace {

// Runs one call of the client and waits for its callback, which always comes (every request
// has a time limit).
template <typename T>
DavResult<T> await(const std::function<void(std::function<void(DavResult<T>)>)> &call) {
    std::optional<DavResult<T>> result;
    QEventLoop loop;
    // The callback writes to locals of this frame by reference, which holds only because the
    // function does not return before the callback has run.
    call([&](DavResult<T> r) {
        result.emplace(std::move(r));
        loop.quit();
    });
    // The callback may already have run inside `call`. Its quit() then came before the loop
    // started and has no effect, so entering exec() now would wait for a quit that never comes
    // again.
    if (!result)
        loop.exec();
    return std::move(*result);
}

} // namespace

DavBookClient::DavBookClient(const DavAccount &account, QString bookHref)
    : m_bookHref(std::move(bookHref)) {
    m_client.setAccount(account);
    // The stored href always ends in a slash: "/ann/book" becomes "/ann/book/", and "/ann/book/"
    // stays as it is.
    if (!m_bookHref.endsWith(u'/'))
        m_bookHref += u'/';
}

// `onBook` tells what the request was aimed at: the whole book (list, fetch) or one item (put,
// remove). A 404 on an item gives NotFound, which the engine can act on; a 404 on the book gives
// Failed with a message for the user. The failure is also kept in `m_lastFailure`, which a later
// success here does not clear.
BookAnswer DavBookClient::answerOf(const DavFailure &failure, bool onBook) {
    m_lastFailure = failure;
    switch (failure.kind) {
    case DavFailureKind::PreconditionFailed:
        if (!onBook)
            return {BookAnswer::Status::PreconditionFailed, {}, failure.message};
        break;
    case DavFailureKind::NotFound:
        if (!onBook)
            return {BookAnswer::Status::NotFound, {}, failure.message};
        return {BookAnswer::Status::Failed,
                {},
                QCoreApplication::translate("DavBookClient",
                                            "The address book %1 is no longer on the server: "
                                            "it was deleted or moved. Forget the pairing and "
                                            "choose the book again.")
                    .arg(m_bookHref)};
    default:
        break;
    }
    return {BookAnswer::Status::Failed, {}, failure.message};
}

BookAnswer DavBookClient::list(const QByteArray &syncToken, BookListing &listing) {
    const DavResult<BookChanges> changes = await<BookChanges>([&](auto done) {
        m_client.listChanges(m_bookHref, QString::fromUtf8(syncToken), std::move(done));
    });
    // Counted before the result is looked at, so a failed call counts too.
    ++m_requests;
    if (!changes)
        return answerOf(changes.failure(), true);
    // Reset only after success: a failed call leaves the caller's listing untouched, and a
    // successful one leaves nothing from an earlier listing in it.
    listing = BookListing();
    listing.complete = changes.value().complete;
    for (const ServerCard &card : changes.value().cards)
        listing.items.push_back({card.href, card.etag});
    listing.removed = changes.value().removedHrefs;
    listing.syncToken = changes.value().syncToken.toUtf8();
    return {};
}

BookAnswer DavBookClient::fetch(const QStringList &hrefs, std::vector<ServerCard> &cards) {
    const DavResult<FetchedCards> fetched = await<FetchedCards>(
        [&](auto done) { m_client.fetchCards(m_bookHref, hrefs, std::move(done)); });
    ++m_requests;
    if (!fetched)
        return answerOf(fetched.failure(), true);
    // Cards are appended; whatever `cards` already held stays.
    for (const ServerCard &card : fetched.value().cards)
        cards.push_back(card);
    // A card that is no vCard goes to the merge without content: the merge reports it and
    // leaves it on the server, where a card left out would look deleted there.
    for (const QString &href : fetched.value().notVCardHrefs)
        cards.push_back(ServerCard{href, QByteArray(), QByteArray()});
    return {};
}

BookAnswer DavBookClient::put(const QString &href, const QByteArray &vcard,
                              const QByteArray &etag) {
    const DavResult<QByteArray> put = await<QByteArray>(
        [&](auto done) { m_client.putCard(m_bookHref, href, vcard, etag, std::move(done)); });
    ++m_requests;
    if (!put)
        return answerOf(put.failure(), false);
    return {BookAnswer::Status::Done, put.value(), {}};
}

BookAnswer DavBookClient::remove(const QString &href, const QByteArray &etag) {
    const DavResult<bool> removed = await<bool>(
        [&](auto done) { m_client.deleteCard(m_bookHref, href, etag, std::move(done)); });
    ++m_requests;
    if (!removed)
        return answerOf(removed.failure(), false);
    // A default BookAnswer has the status Done, with no etag and no message.
    return {};
}
