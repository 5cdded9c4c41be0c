// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/davclient.h"

#include "interop/vcard.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

#include <algorithm>

namespace {

// Cards read by one multiget: enough to keep requests few, small enough to keep answers small.
constexpr qsizetype multigetChunk = 100;
// A request counts the hops it has followed. With 5 allowed, the sixth redirect in a row is not
// followed, and finish() reports it as UnexpectedStatus, so two addresses that point at each other
// cannot loop forever.
constexpr int maxRedirects = 5;

// Whatever is not https counts as http here. The scheme must already be in lower case, which is
// why the callers lower it first.
int defaultPort(const QString &scheme) {
    return scheme == QLatin1String("https") ? 443 : 80;
}

// Works on its own copy, so the caller's address keeps its user and password. Failures and answers
// carry the stripped address, and the login travels in the header that send() builds.
QUrl withoutUserInfo(QUrl url) {
    url.setUserInfo(QString());
    return url;
}

// For message texts: besides the login, the query and fragment are left out too, so two addresses
// that differ just there read alike.
QString shown(const QUrl &url) {
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// QUrl::port() is -1 when the address names no port, and then the bare host is enough. A port that
// was typed is shown even when it is the scheme's default.
QString hostShown(const QUrl &url) {
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

// Collection paths are compared and used as prefixes with the slash on. Without it "/dav/book"
// would also be a prefix of "/dav/book2/1.vcf". An empty path becomes "/".
QString withSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// Other 3xx statuses, such as 304, are not followed: they go on to the request's callback as
// ordinary answers.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

// What is gathered for one reply while it runs. m_inFlight holds it by bare pointer. finish()
// takes it out and frees it, or the destructor does, so the lambdas in send() may use it just as
// long as the reply is in the map.
struct DavClient::InFlight {
    Request request;
    QByteArray body;
    // stopped and tooBig record why abort() was called. Qt reports the same OperationCanceledError
    // for both and for a timeout, so finish() could not tell them apart without these flags.
    bool stopped = false;
    bool tooBig = false;
    QSslCertificate certificate;
    QStringList tlsErrors;
};

DavClient::DavClient(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_maxAnswerBytes(davxml::defaultMaxBytes) {}

DavClient::~DavClient() {
    // The replies go with the access manager; their callbacks must not run any more.
    for (auto it = m_inFlight.begin(); it != m_inFlight.end(); ++it) {
        // Disconnecting must come before abort(), which emits finished(): finish() would otherwise
        // take entries out of the map during this loop and call back into owners. As finish() no
        // longer runs, the record is deleted here, and the callbacks of these requests are never
        // called.
        it.key()->disconnect(this);
        it.key()->abort();
        delete it.value();
    }
    m_inFlight.clear();
}

void DavClient::setAccount(const DavAccount &account) {
    // Qt keeps a connection, and the outcome of its TLS handshake, for the host whatever
    // certificates the next request trusts: a new trust (or account) starts from new
    // connections, so that a certificate trusted or no longer trusted counts at once.
    if (account.pinnedCertificate != m_account.pinnedCertificate ||
        withoutUserInfo(account.server) != m_account.server || account.user != m_account.user) {
        // A new password alone does not get here: send() builds the login header afresh from
        // m_account for each request, so the open connections can stay.
        m_network->clearConnectionCache();
        m_network->clearAccessCache();
    }
    m_account = account;
    m_account.server = withoutUserInfo(account.server);
    // The origin is scheme, host and port with the path "/". It is the base that urlOf() resolves
    // against and the measure for sameOrigin(). A default port is left out: https with port 443 is
    // stored without a port, with 8443 the port is kept.
    m_origin = QUrl();
    m_origin.setScheme(m_account.server.scheme().toLower());
    m_origin.setHost(m_account.server.host());
    if (m_account.server.port() > 0 && m_account.server.port() != defaultPort(m_origin.scheme()))
        m_origin.setPort(m_account.server.port());
    m_origin.setPath(QStringLiteral("/"));
}

void DavClient::setTransferTimeout(std::chrono::milliseconds timeout) {
    // Read when a request is sent. Requests already under way keep the old limit, but a redirect
    // they follow goes through send() again and takes the new one.
    m_timeout = timeout;
}

void DavClient::setMaxAnswerBytes(qsizetype bytes) {
    // Looked up whenever data arrives, so a new limit also holds for answers still being received.
    // The XML parser is given the same number.
    m_maxAnswerBytes = bytes;
}

bool DavClient::busy() const {
    // False while a callback runs, if no other request is open, since finish() takes the request
    // out of the map first. A result that later() has queued does not count as busy either.
    return !m_inFlight.isEmpty();
}

void DavClient::stop() {
    // Works on a copy of the keys because abort() leads into finish(), which removes the entry,
    // and the callback may send new requests. Those new ones are not in the copy and keep running.
    const QList<QNetworkReply *> replies = m_inFlight.keys();
    for (QNetworkReply *reply : replies) {
        // Looked up again for each reply: a callback run by an earlier abort() may have ended this
        // one already, and its record would be freed.
        if (InFlight *flight = m_inFlight.value(reply)) {
            // Must be set before abort(), since finish() can run inside that call and reads the
            // flag.
            flight->stopped = true;
            reply->abort();
        }
    }
}

QString DavClient::fingerprint(const QSslCertificate &certificate) {
    // SHA-256 gives 32 bytes, so 64 hex digits, which the loop cuts into 32 pairs: "ab12" would
    // become "AB:12".
    const QByteArray hex = certificate.digest(QCryptographicHash::Sha256).toHex().toUpper();
    QStringList pairs;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        pairs.append(QString::fromLatin1(hex.mid(i, 2)));
    return pairs.join(QLatin1Char(':'));
}

// The gate that putCard(), deleteCard() and their redirects pass through: true just for a path
// directly inside the book with a name ending in .vcf. With the book "/dav/b", "/dav/b/1.vcf"
// passes, while "/dav/b/" (the book itself), "/dav/b/sub/1.vcf" and "/dav/b/1.vcf?x" do not.
bool DavClient::isCardOfBook(const QString &bookHref, const QString &href) {
    // Both paths are compared fully encoded, so that an escaped character looks the same on both
    // sides. The book may be given as a path or a whole address, as the path alone is taken.
    const QString book = withSlash(QUrl(bookHref).path(QUrl::FullyEncoded));
    const QUrl item(href);
    if (!item.isRelative() || item.hasQuery() || item.hasFragment() ||
        !book.startsWith(QLatin1Char('/')))
        return false;
    const QString path = item.path(QUrl::FullyEncoded);
    if (!path.startsWith(book))
        return false;
    const QString name = path.mid(book.size());
    // Decoded once to find separators hidden by escapes: "a%2Fb.vcf" holds no slash as written but
    // does once decoded, and a server might take it for a card in a subfolder.
    const QString decoded = QUrl::fromPercentEncoding(name.toUtf8());
    // More than four characters means that something must stand before the ending, so a bare
    // ".vcf" is refused.
    return name.size() > 4 && name.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive) &&
           !name.contains(QLatin1Char('/')) && !decoded.contains(QLatin1Char('/')) &&
           !decoded.contains(QLatin1Char('\\'));
}

QUrl DavClient::urlOf(const QString &href) const {
    // A path such as "/dav/b/1.vcf" gets the account's scheme, host and port. An href that is a
    // whole address keeps its own, which is why the login in send() depends on sameOrigin().
    return m_origin.resolved(QUrl(href));
}

// Decides where the password may go, which redirects are followed and which hrefs in an answer
// count. A missing port is filled in from the scheme, so https without a port equals https with
// 443, while http and https on the same host differ.
bool DavClient::sameOrigin(const QUrl &url) const {
    const QString scheme = url.scheme().toLower();
    return scheme == m_origin.scheme() &&
           url.host().compare(m_origin.host(), Qt::CaseInsensitive) == 0 &&
           url.port(defaultPort(scheme)) == m_origin.port(defaultPort(scheme));
}

template <typename T>
void DavClient::later(std::function<void(DavResult<T>)> done, DavResult<T> result) {
    // For results known without a request. The callback runs from the event loop once the calling
    // method has returned, as it does for a network answer, so callers see one order of events.
    // With this as context, it is dropped if the client is destroyed first.
    QTimer::singleShot(0, this,
                       [done = std::move(done), result = std::move(result)]() { done(result); });
}

// --- Failures ---

DavFailure DavClient::failure(DavFailureKind kind, const Request &request, int status) const {
    // For requests at hand. The status stays 0 unless the caller passes the one the server
    // answered with.
    return failure(kind, request.method, request.url, status);
}

DavFailure DavClient::failure(DavFailureKind kind, const QByteArray &method, const QUrl &url,
                              int status) const {
    // Builds the message from the kind alone. Callers that know more, such as the certificate or
    // the parser's error, replace or extend the message afterwards.
    DavFailure f;
    f.kind = kind;
    f.httpStatus = status;
    f.method = method;
    f.url = withoutUserInfo(url);
    const QString where = shown(f.url);
    const QString host = hostShown(f.url);
    switch (kind) {
    case DavFailureKind::NoNetwork:
        f.message = tr("Could not reach %1: this computer has no network connection.").arg(host);
        break;
    case DavFailureKind::HostNotFound:
        f.message = tr("Could not find the server %1: its name does not resolve.").arg(host);
        break;
    case DavFailureKind::Refused:
        f.message = tr("The server %1 refused the connection.").arg(host);
        break;
    case DavFailureKind::TimedOut:
        // Milliseconds are rounded up to whole seconds, and at least 1 is shown: 1500 gives (1500
        // + 999) / 1000 = 2, and 200 gives 1.
        f.message = tr("The server %1 did not answer %2 within %n second(s).", nullptr,
                       int(qMax<qint64>(1, (m_timeout.count() + 999) / 1000)))
                        .arg(host, where);
        break;
    case DavFailureKind::ConnectionLost:
        f.message = tr("The connection to %1 was cut before the answer to %2 was complete.")
                        .arg(host, where);
        break;
    case DavFailureKind::Tls:
        f.message = tr("The certificate of %1 is not trusted.").arg(host);
        break;
    case DavFailureKind::Unauthorized:
        f.message = tr("The server %1 did not accept the user name or password.").arg(host);
        break;
    case DavFailureKind::Forbidden:
        f.message = tr("The server %1 does not allow %2 on %3 (403).")
                        .arg(host, QString::fromLatin1(method), where);
        break;
    case DavFailureKind::NotFound:
        f.message =
            tr("%1 is not on the server (404): the address book or the card is gone.").arg(where);
        break;
    case DavFailureKind::Conflict:
        f.message =
            tr("The server refused %1 because it conflicts with what it holds (409).").arg(where);
        break;
    case DavFailureKind::PreconditionFailed:
        f.message = tr("The card %1 was changed on the server meanwhile (412).").arg(where);
        break;
    case DavFailureKind::ServerError:
        f.message = tr("The server %1 failed on %2 with error %3.").arg(host, where).arg(status);
        break;
    case DavFailureKind::InsufficientStorage:
        f.message = tr("The server %1 has no room left for %2 (507).").arg(host, where);
        break;
    case DavFailureKind::UnexpectedStatus:
        f.message = tr("The server %1 answered %2 on %3 with the unexpected status %4.")
                        .arg(host, QString::fromLatin1(method), where)
                        .arg(status);
        break;
    case DavFailureKind::NotWebDav:
        f.message = tr("The answer of %1 to %2 is not a WebDAV answer: is this the address "
                       "of an address-book server?")
                        .arg(host, where);
        break;
    case DavFailureKind::NotVCard:
        f.message = tr("The card %1 is not a vCard.").arg(where);
        break;
    case DavFailureKind::TooBig:
        // Bytes are shown as MB with three significant digits: a limit of 1572864 reads as 1.5.
        f.message = tr("The answer of %1 to %2 is larger than %3 MB, more than is taken.")
                        .arg(host, where)
                        .arg(QString::number(double(m_maxAnswerBytes) / (1024 * 1024), 'g', 3));
        break;
    case DavFailureKind::RedirectLeavesOrigin:
        f.message = tr("The server %1 sends %2 on to another server; type the full address "
                       "of the address book instead.")
                        .arg(host, where);
        break;
    case DavFailureKind::UnsafeTarget:
        f.message =
            tr("Refused to change %1: it is not a card inside the address book.").arg(where);
        break;
    case DavFailureKind::Stopped:
        f.message = tr("The request %1 was stopped.").arg(where);
        break;
    }
    return f;
}

// For a status the caller did not accept, which may even be a success code: a DELETE answered with
// 202 ends as UnexpectedStatus. 410 counts as 404, and 507 has to be tested before the 5xx range,
// which would otherwise swallow it.
DavFailure DavClient::statusFailure(const Answer &answer) const {
    const int s = answer.status;
    DavFailureKind kind = DavFailureKind::UnexpectedStatus;
    if (s == 401)
        kind = DavFailureKind::Unauthorized;
    else if (s == 403)
        kind = DavFailureKind::Forbidden;
    else if (s == 404 || s == 410)
        kind = DavFailureKind::NotFound;
    else if (s == 409)
        kind = DavFailureKind::Conflict;
    else if (s == 412)
        kind = DavFailureKind::PreconditionFailed;
    else if (s == 507)
        kind = DavFailureKind::InsufficientStorage;
    else if (s >= 500 && s <= 599)
        kind = DavFailureKind::ServerError;
    return failure(kind, answer.method, answer.url, s);
}

DavResult<davxml::Multistatus> DavClient::multistatusOf(const Answer &answer) const {
    // Only 207 carries a multistatus. Another 2xx, such as a web page sent with 200, means that
    // the address does not speak WebDAV, while the remaining statuses keep their own meaning
    // through statusFailure().
    if (answer.status != 207) {
        if (answer.status >= 200 && answer.status < 300)
            return failure(DavFailureKind::NotWebDav, answer.method, answer.url, answer.status);
        return statusFailure(answer);
    }
    Result<davxml::Multistatus> parsed = davxml::parseMultistatus(answer.body, m_maxAnswerBytes);
    if (!parsed) {
        DavFailure f = failure(DavFailureKind::NotWebDav, answer.method, answer.url, 207);
        // The status was right but the body could not be read, so the parser's reason is added to
        // the general message.
        f.message += QLatin1Char(' ') + parsed.error();
        return f;
    }
    return std::move(parsed).value();
}

DavFailure DavClient::notVCard(const QString &href) const {
    // Sends nothing: it turns an href, such as one from notVCardHrefs, into a failure. The method
    // is REPORT because that is how fetchChunk() reads cards.
    return failure(DavFailureKind::NotVCard, "REPORT", urlOf(href));
}

// --- Requests ---

void DavClient::send(Request request) {
    QNetworkRequest r(request.url);
    // Qt must not follow redirects by itself: finish() first checks the origin and, for a PUT or
    // DELETE, that the target is still a card of the book.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Etags and sync tokens are worth something only when they come from the server itself, so no
    // cached answer is used and none is stored.
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Qt aborts the transfer when no bytes move for this long, so a slow answer that keeps coming
    // is not cut off.
    r.setTransferTimeout(int(m_timeout.count()));
    for (const auto &[name, value] : request.headers)
        r.setRawHeader(name, value);
    // The login is sent with the first request instead of waiting for a 401, and just to the
    // account's own origin. The pair is encoded as UTF-8 before Base64, so names and passwords
    // outside ASCII work.
    if (!m_account.user.isEmpty() && sameOrigin(request.url)) {
        const QByteArray pair = (m_account.user + QLatin1Char(':') + m_account.password).toUtf8();
        r.setRawHeader("Authorization", "Basic " + pair.toBase64());
    }
    if (request.url.scheme().toLower() == QLatin1String("https") &&
        !m_account.pinnedCertificate.isNull()) {
        // The pinned certificate replaces the whole list of authorities for this request: the
        // system's usual ones no longer count for this account. With no pin, Qt's default list
        // applies.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates({m_account.pinnedCertificate});
        r.setSslConfiguration(tls);
    }

    // The signals below arrive from the event loop, so connecting them after sending loses
    // nothing. The request is moved into its record only afterwards, because its method and body
    // are still needed here.
    QNetworkReply *reply = m_network->sendCustomRequest(r, request.method, request.body);
    auto *flight = new InFlight;
    flight->request = std::move(request);
    m_inFlight.insert(reply, flight);

    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, flight] {
        // An answer that announces too great a length is dropped before its body is received.
        // Without a length, as in a chunked answer, the count in readyRead has to catch it.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxAnswerBytes) {
            flight->tooBig = true;
            // Nothing may touch the record after this call: abort() can run finish(), which frees
            // it. The same holds for the abort() in readyRead.
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, flight] {
        flight->body += reply->readAll();
        if (flight->body.size() > m_maxAnswerBytes) {
            flight->tooBig = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::sslErrors, this,
            [reply, flight](const QList<QSslError> &errors) {
                // The errors are noted but not ignored, so Qt breaks off the handshake and
                // finish() reports Tls. The first certificate named by an error is kept, so that
                // the user can be shown its fingerprint.
                for (const QSslError &error : errors) {
                    flight->tlsErrors.append(error.errorString());
                    if (flight->certificate.isNull() && !error.certificate().isNull())
                        flight->certificate = error.certificate();
                }
                // Some errors name no certificate. The one the server presented is taken then, if
                // there is one.
                if (flight->certificate.isNull())
                    flight->certificate = reply->sslConfiguration().peerCertificate();
            });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void DavClient::finish(QNetworkReply *reply) {
    // Taken out of the map before a callback runs, so that the callback may send new requests or
    // call stop() without meeting this one again.
    InFlight *flight = m_inFlight.take(reply);
    // This runs inside a signal of the reply, so the reply can be deleted only once control is
    // back in the event loop.
    reply->deleteLater();
    if (!flight)
        return;
    // Frees the record on each way out. The request, and the callback in it, live in the record,
    // so it has to last until the callback has returned.
    std::unique_ptr<InFlight> owner(flight);
    Request &request = flight->request;
    auto fail = [&](DavFailure f) {
        request.done(std::move(f));
    };

    // Both flags come before the look at reply->error(), where an aborted request would pass for a
    // timeout.
    if (flight->stopped)
        return fail(failure(DavFailureKind::Stopped, request));
    if (flight->tooBig)
        return fail(failure(DavFailureKind::TooBig, request));

    const QNetworkReply::NetworkError error = reply->error();
    // Qt's codes below ContentAccessDenied are connection and proxy errors, without a usable
    // answer. From there on they mostly mirror an HTTP status, such as ContentNotFoundError for
    // 404, and the status itself is judged further down.
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) {
        switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            return fail(failure(DavFailureKind::Refused, request));
        case QNetworkReply::HostNotFoundError:
            return fail(failure(DavFailureKind::HostNotFound, request));
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError: // setTransferTimeout's; stop() is told above
            return fail(failure(DavFailureKind::TimedOut, request));
        case QNetworkReply::SslHandshakeFailedError: {
            DavFailure f = failure(DavFailureKind::Tls, request);
            f.certificate = flight->certificate;
            // With a certificate at hand the message names the reasons and the fingerprint, so
            // that the user can compare it. Without one the general Tls text stays.
            if (!f.certificate.isNull()) {
                f.fingerprint = fingerprint(f.certificate);
                f.message = tr("The certificate of %1 is not trusted (%2). Its SHA-256 "
                               "fingerprint is %3.")
                                .arg(hostShown(f.url),
                                     flight->tlsErrors.isEmpty()
                                         ? reply->errorString()
                                         : flight->tlsErrors.join(QStringLiteral("; ")),
                                     f.fingerprint);
            }
            return fail(f);
        }
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::BackgroundRequestNotAllowedError:
        case QNetworkReply::UnknownNetworkError:
            return fail(failure(DavFailureKind::NoNetwork, request));
        // Also catches a server that closes the connection early and the proxy errors.
        default:
            return fail(failure(DavFailureKind::ConnectionLost, request));
        }
    }

    Answer answer;
    // 0 when the reply has no HTTP status at all, which is reported as NotWebDav below.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Data that arrived after the last readyRead is still in the reply. It has not been counted
    // yet, hence the second size check below.
    answer.body = flight->body + reply->readAll();
    answer.method = request.method;
    // The address that really answered, after redirects. Relative hrefs in the body must be
    // resolved against it, not against the address first asked.
    answer.url = withoutUserInfo(reply->url());
    answer.etag = reply->rawHeader("ETag");
    answer.contentType = reply->rawHeader("Content-Type");
    if (answer.body.size() > m_maxAnswerBytes)
        return fail(failure(DavFailureKind::TooBig, request));
    if (answer.status == 0)
        return fail(failure(DavFailureKind::NotWebDav, request));

    if (isRedirect(answer.status)) {
        const QByteArray location = reply->rawHeader("Location");
        // Location may be a path or a whole address; resolving it against the answering address
        // handles both.
        const QUrl target = answer.url.resolved(QUrl(QString::fromUtf8(location)));
        if (location.isEmpty() || !target.isValid())
            return fail(failure(DavFailureKind::UnexpectedStatus, request, answer.status));
        // Following would mean asking another server without the login, so the target is handed to
        // the caller in redirectTarget instead.
        if (!sameOrigin(target)) {
            DavFailure f = failure(DavFailureKind::RedirectLeavesOrigin, request, answer.status);
            f.redirectTarget = withoutUserInfo(target);
            return fail(f);
        }
        // A PUT or DELETE is followed only to another card of its book, never onto the book.
        if (!request.cardOfBook.isEmpty() &&
            !isCardOfBook(request.cardOfBook, target.path(QUrl::FullyEncoded)))
            return fail(failure(DavFailureKind::UnsafeTarget, request.method, target));
        // 307 and 308 demand the same method and body again. After 301, 302 or 303 the request is
        // repeated only if it was sent with followMoved, as discovery does. A PUT answered with
        // 301 thus ends as UnexpectedStatus.
        const bool keepsMethod = answer.status == 307 || answer.status == 308;
        if ((keepsMethod || request.followMoved) && request.redirects < maxRedirects) {
            // Moves the method, body, headers and callback on to the next hop. The old request is
            // empty from here on, so it must not be used for a failure. The book to check against
            // moves along, so the next target is tested too.
            Request next = std::move(request);
            next.url = target;
            ++next.redirects;
            return send(std::move(next));
        }
        return fail(failure(DavFailureKind::UnexpectedStatus, request, answer.status));
    }
    // An HTTP error such as 404 or 412 arrives here as an answer, not as a failure. Each callback
    // has to look at the status itself, because some of them act on it.
    request.done(std::move(answer));
}

void DavClient::propfind(const QUrl &url, int depth, const QList<davxml::Property> &properties,
                         bool followMoved, std::function<void(DavResult<Answer>)> done) {
    Request request;
    request.method = "PROPFIND";
    request.url = url;
    request.body = davxml::propfindBody(properties);
    // Depth 0 asks about the address itself, depth 1 also about its direct members.
    request.headers = {{"Depth", QByteArray::number(depth)},
                       {"Content-Type", "application/xml; charset=utf-8"}};
    request.followMoved = followMoved;
    request.done = std::move(done);
    send(std::move(request));
}

QString DavClient::pathOf(const QUrl &requestUrl, const QString &href) const {
    // Servers may write an href as a path or as a whole address, and both come out as the same
    // encoded path. An empty result means another origin, and the callers skip such entries.
    const QUrl url = requestUrl.resolved(QUrl(href));
    if (!sameOrigin(url))
        return QString();
    return url.path(QUrl::FullyEncoded);
}

// --- Discovery ---

void DavClient::findAddressBooks(std::function<void(DavResult<QList<AddressBook>>)> done) {
    // A bare host starts at the well-known address, which the server may redirect. A typed path is
    // asked as it is, so the address of a single book works too.
    const QString path = m_account.server.path();
    if (path.isEmpty() || path == QLatin1String("/"))
        discoverAt(m_origin.resolved(QUrl(QStringLiteral("/.well-known/carddav"))), true,
                   std::move(done));
    else
        discoverAt(m_account.server, false, std::move(done));
}

void DavClient::discoverAt(const QUrl &url, bool wellKnown,
                           std::function<void(DavResult<QList<AddressBook>>)> done) {
    using davxml::Property;
    // One question asks for all that could lead to the books. The answer decides the way: a book
    // ends the search, a principal leads through findPrincipalHome() to listBooks(), and a home
    // set leads straight to listBooks().
    propfind(url, 0,
             {Property::CurrentUserPrincipal, Property::AddressbookHomeSet, Property::ResourceType,
              Property::DisplayName},
             true, [this, url, wellKnown, done](DavResult<Answer> answer) {
                 if (!answer)
                     return done(answer.failure());
                 DavResult<davxml::Multistatus> found = multistatusOf(answer.value());
                 if (!found) {
                     // A server without the well-known address may still answer at its root.
                     const DavFailureKind kind = found.failure().kind;
                     // The retry passes wellKnown as false, so it happens once at most. Other
                     // failures, such as a refused password, would be the same at the root and are
                     // reported at once.
                     if (wellKnown &&
                         (kind == DavFailureKind::NotFound || kind == DavFailureKind::NotWebDav ||
                          kind == DavFailureKind::UnexpectedStatus))
                         return discoverAt(m_origin, false, done);
                     return done(found.failure());
                 }
                 const QUrl at = answer.value().url;
                 for (const davxml::Response &response : found.value().responses) {
                     const QString path = pathOf(at, response.href);
                     if (path.isEmpty())
                         continue;
                     // The book is tested first because it may name a principal as well, and
                     // following that would list all books instead of the one whose address was
                     // given.
                     if (response.isAddressBook) {
                         QString name = response.displayName;
                         // A nameless book is called after the last part of its path:
                         // "/dav/my%20book/" splits into "", "dav", "my%20book" and "", and the
                         // second from the end, decoded, gives "my book".
                         if (name.isEmpty())
                             name = QUrl::fromPercentEncoding(
                                 withSlash(path).section(QLatin1Char('/'), -2, -2).toUtf8());
                         return done(QList<AddressBook>{{withSlash(path), name}});
                     }
                     if (!response.principalHref.isEmpty())
                         return findPrincipalHome(at.resolved(QUrl(response.principalHref)), done);
                     if (!response.homeSetHrefs.isEmpty())
                         return listBooks(at.resolved(QUrl(response.homeSetHrefs.first())), done);
                 }
                 DavFailure f = failure(DavFailureKind::NotWebDav, "PROPFIND", url, 207);
                 f.message = tr("Found no address book at %1.").arg(shown(url));
                 done(f);
             });
}

void DavClient::findPrincipalHome(const QUrl &principal,
                                  std::function<void(DavResult<QList<AddressBook>>)> done) {
    // The principal's address comes from the server's answer and may point to another host, where
    // send() would leave out the login. That is reported before asking.
    if (!sameOrigin(principal)) {
        DavFailure f = failure(DavFailureKind::RedirectLeavesOrigin, "PROPFIND", m_account.server);
        f.redirectTarget = withoutUserInfo(principal);
        return later(std::move(done), DavResult<QList<AddressBook>>(f));
    }
    propfind(principal, 0, {davxml::Property::AddressbookHomeSet}, true,
             [this, principal, done](DavResult<Answer> answer) {
                 if (!answer)
                     return done(answer.failure());
                 DavResult<davxml::Multistatus> found = multistatusOf(answer.value());
                 if (!found)
                     return done(found.failure());
                 for (const davxml::Response &response : found.value().responses) {
                     // Just the first home set of the first response that has one is read, even if
                     // the account names several.
                     if (!response.homeSetHrefs.isEmpty())
                         return listBooks(
                             answer.value().url.resolved(QUrl(response.homeSetHrefs.first())),
                             done);
                 }
                 DavFailure f = failure(DavFailureKind::NotWebDav, "PROPFIND", principal, 207);
                 f.message = tr("The account at %1 has no address books.").arg(shown(principal));
                 done(f);
             });
}

void DavClient::listBooks(const QUrl &home,
                          std::function<void(DavResult<QList<AddressBook>>)> done) {
    if (!sameOrigin(home)) {
        DavFailure f = failure(DavFailureKind::RedirectLeavesOrigin, "PROPFIND", m_account.server);
        f.redirectTarget = withoutUserInfo(home);
        return later(std::move(done), DavResult<QList<AddressBook>>(f));
    }
    using davxml::Property;
    propfind(
        home, 1, {Property::ResourceType, Property::DisplayName}, true,
        [this, done](DavResult<Answer> answer) {
            if (!answer)
                return done(answer.failure());
            DavResult<davxml::Multistatus> found = multistatusOf(answer.value());
            if (!found)
                return done(found.failure());
            QList<AddressBook> books;
            for (const davxml::Response &response : found.value().responses) {
                const QString path = pathOf(answer.value().url, response.href);
                // Depth 1 also returns the home collection itself and other collections, which are
                // left out here. A home without books gives an empty list, not a failure.
                if (!response.isAddressBook || path.isEmpty())
                    continue;
                QString name = response.displayName;
                if (name.isEmpty())
                    name = QUrl::fromPercentEncoding(
                        withSlash(path).section(QLatin1Char('/'), -2, -2).toUtf8());
                books.append({withSlash(path), name});
            }
            // In the order they are picked from: by name.
            std::sort(books.begin(), books.end(), [](const AddressBook &a, const AddressBook &b) {
                // Names that differ only in case compare equal, and the href then decides, so the
                // order is the same each time.
                const int byName = a.displayName.compare(b.displayName, Qt::CaseInsensitive);
                return byName != 0 ? byName < 0 : a.href < b.href;
            });
            done(books);
        });
}

// --- Changes ---

void DavClient::listChanges(const QString &bookHref, const QString &syncToken,
                            std::function<void(DavResult<BookChanges>)> done) {
    // Without a token there is nothing to compare with, so the whole book is listed. With one, the
    // sync report returns just what changed since.
    if (syncToken.isEmpty())
        return listAllCards(bookHref, false, std::move(done));
    Request request;
    request.method = "REPORT";
    request.url = urlOf(withSlash(bookHref));
    request.body = davxml::syncCollectionBody(syncToken);
    request.headers = {{"Depth", "0"}, {"Content-Type", "application/xml; charset=utf-8"}};
    request.done = [this, bookHref, done](DavResult<Answer> answer) {
        if (!answer)
            return done(answer.failure());
        const Answer &a = answer.value();
        // Must come before the next test, which also takes 400: with this precondition the server
        // knows the report but not the token, and the caller is told so through tokenExpired.
        if (a.status == 403 || a.status == 409 || a.status == 400) {
            if (davxml::hasPrecondition(a.body, davxml::davNamespace, "valid-sync-token"))
                return listAllCards(bookHref, true, done);
        }
        // A server without the report: the etags instead.
        if (a.status == 405 || a.status == 501 || a.status == 400 ||
            (a.status == 403 &&
             davxml::hasPrecondition(a.body, davxml::davNamespace, "supported-report")))
            return listAllCards(bookHref, false, done);
        DavResult<davxml::Multistatus> found = multistatusOf(a);
        if (!found)
            return done(found.failure());
        const QString book = withSlash(QUrl(bookHref).path(QUrl::FullyEncoded));
        BookChanges changes;
        // The token for the next call. It belongs with the changes listed here, so a caller should
        // keep it only once these are dealt with.
        changes.syncToken = found.value().syncToken;
        for (const davxml::Response &response : found.value().responses) {
            const QString path = pathOf(a.url, response.href);
            // The report may name the book itself, with or without its final slash. It is not a
            // card.
            if (path.isEmpty() || withSlash(path) == book)
                continue;
            // Within a sync report, 404 on a member means that it was removed. Other members count
            // as new or changed if they have an etag, and their card data stays empty until
            // fetchCards() reads it.
            if (response.status == 404)
                changes.removedHrefs.append(path);
            else if (!response.etag.isEmpty() && !response.isCollection)
                changes.cards.append({path, response.etag, {}});
        }
        done(changes);
    };
    send(std::move(request));
}

void DavClient::listAllCards(const QString &bookHref, bool tokenExpired,
                             std::function<void(DavResult<BookChanges>)> done) {
    using davxml::Property;
    const QString book = withSlash(QUrl(bookHref).path(QUrl::FullyEncoded));
    propfind(urlOf(book), 1, {Property::ResourceType, Property::GetEtag, Property::SyncToken},
             false, [this, book, tokenExpired, done](DavResult<Answer> answer) {
                 if (!answer)
                     return done(answer.failure());
                 DavResult<davxml::Multistatus> found = multistatusOf(answer.value());
                 if (!found)
                     return done(found.failure());
                 BookChanges changes;
                 // Marks the list as the whole book. removedHrefs stays empty here, so a removed
                 // card shows just by being absent from cards.
                 changes.complete = true;
                 changes.tokenExpired = tokenExpired;
                 for (const davxml::Response &response : found.value().responses) {
                     const QString path = pathOf(answer.value().url, response.href);
                     if (path.isEmpty())
                         continue;
                     // The book's own entry carries the sync token, the others are its members. If
                     // the server sends no token, it stays empty, and listChanges() lists the
                     // whole book again next time.
                     if (withSlash(path) == book)
                         changes.syncToken = response.syncToken;
                     else if (!response.isCollection && !response.etag.isEmpty())
                         changes.cards.append({path, response.etag, {}});
                 }
                 done(changes);
             });
}

// --- Cards ---

void DavClient::fetchCards(const QString &bookHref, const QStringList &hrefs,
                           std::function<void(DavResult<FetchedCards>)> done) {
    if (hrefs.isEmpty())
        return later(std::move(done), DavResult<FetchedCards>(FetchedCards{}));
    fetchChunk(bookHref, hrefs, FetchedCards{}, std::move(done));
}

void DavClient::fetchChunk(const QString &bookHref, QStringList rest, FetchedCards sofar,
                           std::function<void(DavResult<FetchedCards>)> done) {
    // The chunks are read one after the other: 250 hrefs make requests for 100, 100 and 50. The
    // last one takes what is left.
    const QStringList chunk = rest.mid(0, multigetChunk);
    rest = rest.mid(chunk.size());
    Request request;
    request.method = "REPORT";
    request.url = urlOf(withSlash(bookHref));
    request.body = davxml::multigetBody(chunk);
    request.headers = {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}};
    // Holds copies of the remaining hrefs and of the cards so far, and is mutable because it adds
    // to them. If a later chunk fails, the callback gets that failure alone, without the cards
    // already read.
    request.done = [this, bookHref, chunk, rest, sofar, done](DavResult<Answer> answer) mutable {
        if (!answer)
            return done(answer.failure());
        DavResult<davxml::Multistatus> found = multistatusOf(answer.value());
        if (!found)
            return done(found.failure());
        // Starts with all hrefs asked for, and answered ones are struck off. The comparison is by
        // text, so hrefs must be fully encoded paths, as pathOf() writes them.
        QStringList unanswered = chunk;
        for (const davxml::Response &response : found.value().responses) {
            const QString path = pathOf(answer.value().url, response.href);
            if (path.isEmpty())
                continue;
            unanswered.removeAll(path);
            // An entry with neither card data nor an etag tells of no card, so it counts as
            // missing like a 404.
            if (response.status == 404 || (!response.hasAddressData && response.etag.isEmpty()))
                sofar.missingHrefs.append(path);
            else if (!vcard::looksLikeVCard(response.addressData))
                sofar.notVCardHrefs.append(path);
            else
                sofar.cards.append({path, response.etag, response.addressData});
        }
        // Cards the server passed over in silence are reported as missing, so that no requested
        // href goes without an outcome.
        sofar.missingHrefs.append(unanswered);
        if (rest.isEmpty())
            return done(sofar);
        fetchChunk(bookHref, rest, sofar, done);
    };
    send(std::move(request));
}

void DavClient::putCard(const QString &bookHref, const QString &href, const QByteArray &vcard,
                        const QByteArray &ifMatch,
                        std::function<void(DavResult<QByteArray>)> done) {
    Request request;
    request.method = "PUT";
    // Set before the check because the failure takes its method and address from the request.
    request.url = urlOf(href);
    if (!isCardOfBook(bookHref, href))
        return later(std::move(done),
                     DavResult<QByteArray>(failure(DavFailureKind::UnsafeTarget, request)));
    // Lets finish() apply the same test to the target of a redirect.
    request.cardOfBook = bookHref;
    request.body = vcard;
    request.headers = {{"Content-Type", "text/vcard; charset=utf-8"}};
    // An empty etag means a new card: the server must refuse with 412 if something already exists
    // there. Otherwise the write goes through only while the server still holds the version with
    // this etag.
    if (ifMatch.isEmpty())
        request.headers.append(std::pair<QByteArray, QByteArray>("If-None-Match", "*"));
    else
        request.headers.append(std::pair<QByteArray, QByteArray>("If-Match", ifMatch));
    request.done = [this, done](DavResult<Answer> answer) {
        if (!answer)
            return done(answer.failure());
        const Answer &a = answer.value();
        // The etag is empty if the server did not send one. The write has succeeded all the same,
        // but the caller does not know the new version yet.
        if (a.status == 200 || a.status == 201 || a.status == 204)
            return done(a.etag);
        done(statusFailure(a));
    };
    send(std::move(request));
}

void DavClient::deleteCard(const QString &bookHref, const QString &href, const QByteArray &ifMatch,
                           std::function<void(DavResult<bool>)> done) {
    Request request;
    request.method = "DELETE";
    request.url = urlOf(href);
    // A delete without an etag is refused before it is sent, since it would remove whatever
    // version is there, including one changed meanwhile.
    if (!isCardOfBook(bookHref, href) || ifMatch.isEmpty())
        return later(std::move(done),
                     DavResult<bool>(failure(DavFailureKind::UnsafeTarget, request)));
    request.cardOfBook = bookHref;
    request.headers = {{"If-Match", ifMatch}};
    request.done = [this, done](DavResult<Answer> answer) {
        if (!answer)
            return done(answer.failure());
        const Answer &a = answer.value();
        // A card that is already gone is not a success here: 404 reaches the caller as NotFound,
        // and a changed one as PreconditionFailed.
        if (a.status == 200 || a.status == 204)
            return done(true);
        done(statusFailure(a));
    };
    send(std::move(request));
}
