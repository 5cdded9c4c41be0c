// SPDX-License-Identifier: GPL-3.0-or-later
// The CardDAV client against a real Radicale on loopback: discovery, the cards' round trip,
// the sync report, and every failure, made real by a proxy in front of the server that cuts,
// holds or answers a request as a row needs; TLS with certificates made by openssl.

#include "radicaleserver.h"
#include "sync/davclient.h"
#include "tcpproxy.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Leaving out the certificate passes a null QSslCertificate, meaning no pinned trust; the TLS
// tests pass a null one on purpose to see the refusal.
DavAccount davAccount(const QUrl &server, const QString &user, const QString &password,
                      const QSslCertificate &pinned = QSslCertificate()) {
    DavAccount account;
    account.server = server;
    account.user = user;
    account.password = password;
    account.pinnedCertificate = pinned;
    return account;
}

// Everything the Qt message handler was given while the tests ran: no password may be in it.
QStringList g_messages;
// The handler that was in place before initTestCase(). recordMessage() passes messages on to it,
// and cleanupTestCase() installs it again.
QtMessageHandler g_previousHandler = nullptr;

// Keeps a copy of the text and hands the message on, so recording does not swallow anything the
// earlier handler would have shown.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    g_messages.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Runs one call of the client and waits (at most 30 s) for its callback.
template <typename T>
DavResult<T> await(const std::function<void(std::function<void(DavResult<T>)>)> &call) {
    // The callback shares ownership of the result. If the wait below gives up and this function
    // returns, a late callback still writes into live memory. The optional stays empty until the
    // callback has run.
    auto result = std::make_shared<std::optional<DavResult<T>>>();
    call([result](DavResult<T> r) { result->emplace(std::move(r)); });
    // qWaitFor() runs the event loop while it waits, which the client's network replies depend on;
    // a plain sleep would block the very callback awaited.
    if (!QTest::qWaitFor([&] { return result->has_value(); }, 30000)) {
        // Running out of time becomes an ordinary failed result, so callers need no separate
        // check. Its kind is left at the default, so the message is what tells this case apart.
        DavFailure none;
        none.message = QStringLiteral("no callback within 30 s");
        return none;
    }
    // The first star opens the shared pointer, the second the optional. Both are known to be
    // filled, because the wait has just succeeded.
    return **result;
}

// Shows the kind as its number in DavFailureKind. The message is filled in last, so a percent sign
// in it, as in an encoded href, cannot be mistaken for a placeholder by a later arg().
QString describe(const DavFailure &f) {
    return QStringLiteral("kind %1, status %2: %3")
        .arg(int(f.kind))
        .arg(f.httpStatus)
        .arg(f.message);
}

// Evaluates `result` once: it is often the call itself.
#define VERIFY_OK(result)                                                                          \
    do {                                                                                           \
        const auto &verified = (result);                                                           \
        QVERIFY2(verified.ok(), qPrintable(describe(verified.failure())));                         \
    } while (false)

// The name goes into both FN and N, so card("g", "Good") holds FN:Good and N:Good;;;;. Both values
// are passed to a single arg() call, so text such as %2 inside the uid is not replaced in a second
// pass.
QByteArray card(const QString &uid, const QString &name) {
    return QStringLiteral(
               "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2\r\nN:%2;;;;\r\nEND:VCARD\r\n")
        .arg(uid, name)
        .toUtf8();
}

// A server with two books, a proxy in front of it and a client of the proxy's address.
struct Setup {
    // The members are destroyed in reverse order: the client first, then the proxy, then the
    // server, so neither outlives what it talks to. The user and the book names here are repeated
    // in the hrefs and texts the tests expect, such as /alice/family/=Family, and must change
    // together with them.
    RadicaleServer server{
        RadicaleServer::Options{QStringLiteral("alice"),
                                QStringLiteral("correct horse 7"),
                                {{QStringLiteral("family"), QStringLiteral("Family")},
                                 {QStringLiteral("work"), QStringLiteral("Work people")}},
                                {},
                                {}}};
    std::unique_ptr<TcpProxy> proxy;
    DavClient client;

    // The order is fixed: the proxy needs the port of a running server, and the account needs the
    // port of a listening proxy. On failure the reason is left in `error` for START to print.
    bool start(QString *error) {
        if (!server.start(error))
            return false;
        // Built here rather than with the other members because the port to forward to is read
        // from the server after its start.
        proxy = std::make_unique<TcpProxy>(server.port());
        if (!proxy->listen()) {
            *error = QStringLiteral("the proxy does not listen");
            return false;
        }
        // Every test begins with the server's root as its address and the right password. Tests
        // that need another path or password call account() again.
        account(QStringLiteral("/"), server.options().password);
        return true;
    }
    // Needs the proxy made by start(). An empty path gives an address that ends at the port, which
    // is how the "no path" row of findsBooks() is made.
    QUrl proxyUrl(const QString &path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(proxy->port()).arg(path));
    }
    // Replaces the account on the same client, so a test can change the address or password
    // between calls without building a new Setup.
    void account(const QString &path, const QString &password) {
        client.setAccount(davAccount(proxyUrl(path), server.options().user, password));
    }
    QString password() const { return server.options().password; }

    // The type must be named in await<...>: it cannot be deduced from a lambda that still has to
    // be converted to std::function.
    DavResult<QList<AddressBook>> findBooks() {
        return await<QList<AddressBook>>([this](auto done) { client.findAddressBooks(done); });
    }
    // An empty token asks for the full listing of the family book; a token from an earlier answer
    // asks for what changed since then.
    DavResult<BookChanges> changes(const QString &token) {
        return await<BookChanges>(
            [&](auto done) { client.listChanges(QStringLiteral("/alice/family/"), token, done); });
    }
    DavResult<FetchedCards> fetch(const QStringList &hrefs) {
        return await<FetchedCards>(
            [&](auto done) { client.fetchCards(QStringLiteral("/alice/family/"), hrefs, done); });
    }
    // An empty ETag means a new card and is sent as If-None-Match: *. Otherwise the ETag is sent
    // as If-Match, and the write holds only for that version. On success the value is the ETag of
    // the stored card.
    DavResult<QByteArray> put(const QString &href, const QByteArray &bytes,
                              const QByteArray &etag) {
        return await<QByteArray>([&](auto done) {
            client.putCard(QStringLiteral("/alice/family/"), href, bytes, etag, done);
        });
    }
    // The tests look at whether the result is ok and, if not, at its failure; the bool inside is
    // not examined.
    DavResult<bool> remove(const QString &href, const QByteArray &etag) {
        return await<bool>([&](auto done) {
            client.deleteCard(QStringLiteral("/alice/family/"), href, etag, done);
        });
    }
};

// A macro and not a function, because QVERIFY2 returns from the function it stands in: here that
// must be the test itself, or it would go on with a server that did not start.
#define START(setup)                                                                               \
    do {                                                                                           \
        QString startError;                                                                        \
        QVERIFY2((setup).start(&startError), qPrintable(startError));                              \
    } while (false)

// Compares hrefs exactly, as the listing gave them. An href that is not in the list gives an empty
// ETag.
QByteArray etagOf(const QList<ServerCard> &cards, const QString &href) {
    for (const ServerCard &c : cards) {
        if (c.href == href)
            return c.etag;
    }
    return QByteArray();
}

// Keeps the order of the list, so comparing the text also checks the order of the books. Two books
// read as "/alice/family/=Family /alice/work/=Work people".
QString booksText(const QList<AddressBook> &books) {
    QStringList parts;
    for (const AddressBook &book : books)
        parts.append(book.href + QLatin1Char('=') + book.displayName);
    return parts.join(QLatin1Char(' '));
}

// openssl's own SHA-256 fingerprint of a PEM certificate, "AB:CD:...".
QString opensslFingerprint(const QString &pem) {
    // A second opinion from outside Qt: the fingerprint the client reports is compared with one
    // that was computed by another program.
    QProcess openssl;
    openssl.start(QStringLiteral("/usr/bin/openssl"),
                  {QStringLiteral("x509"), QStringLiteral("-noout"), QStringLiteral("-fingerprint"),
                   QStringLiteral("-sha256"), QStringLiteral("-in"), pem});
    // If openssl does not start or does not finish in 10 s, the output lacks a fingerprint and the
    // comparison in the test fails.
    openssl.waitForFinished(10000);
    const QString out = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
    // openssl prints a label, an equals sign and the fingerprint. Section 1 and everything after
    // it is the part behind the first equals sign.
    return out.section(QLatin1Char('='), 1);
}

// Gives a null certificate if the file holds none. To davAccount() that is the same as no pin, so
// a test expecting trust would then fail with a TLS error.
QSslCertificate certificateAt(const QString &pem) {
    const QList<QSslCertificate> all = QSslCertificate::fromPath(pem);
    return all.isEmpty() ? QSslCertificate() : all.first();
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills a table
// first, and the slot of the same name then runs once per row. The tests build their own servers,
// so the recorded messages are what they have in common.
class TestDavClient : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void findsBooks_data();
    void findsBooks();
    void cardsRoundTrip();
    void unchangedBookCostsOneRequest();
    void expiredTokenFallsBack();
    void hrefsInEveryForm();
    void refusesUnsafeTargets_data();
    void refusesUnsafeTargets();
    void redirects_data();
    void redirects();
    void cardsThatAreNoVCards();
    void failures_data();
    void failures();
    void refusedConnection();
    void wrongPasswordIsToldOnce();
    void userInfoInTheAddressIsDropped();
    void stopIsNotATimeOut();
    void certificates();
    void sameClientFollowsItsTrust();
};

// Runs before the first test, so whatever the tests log through Qt is recorded from the start.
void TestDavClient::initTestCase() {
    g_previousHandler = qInstallMessageHandler(recordMessage);
}

// Nothing the program logged while the tests ran holds the password or the header made of it.
void TestDavClient::cleanupTestCase() {
    // Put back before the checks, so that nothing more is added to g_messages while the loop below
    // walks through it.
    qInstallMessageHandler(g_previousHandler);
    const QString password = RadicaleServer::Options().password;
    // Basic authentication sends the base64 form of user:password, which anyone can turn back into
    // the password. A log holding that form would give away as much as the plain text.
    const QString header = QString::fromLatin1(
        (RadicaleServer::Options().user + QLatin1Char(':') + password).toUtf8().toBase64());
    for (const QString &message : std::as_const(g_messages)) {
        QVERIFY2(!message.contains(password), qPrintable(message));
        QVERIFY2(!message.contains(header), qPrintable(message));
    }
}

// Each row gives the path typed by the user, the books to be found, and the path of the first
// request. The last shows where discovery begins: at the well-known address when there is no path
// of its own, otherwise at the path given.
void TestDavClient::findsBooks_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("books");
    QTest::addColumn<QString>("firstPath");
    const QString both = QStringLiteral("/alice/family/=Family /alice/work/=Work people");
    // Radicale answers /.well-known/carddav with 301 to every method: followed, as PROPFIND.
    QTest::newRow("server's root: the well-known address")
        << QStringLiteral("/") << both << QStringLiteral("/.well-known/carddav");
    QTest::newRow("no path") << QString() << both << QStringLiteral("/.well-known/carddav");
    QTest::newRow("the principal")
        << QStringLiteral("/alice/") << both << QStringLiteral("/alice/");
    // An address that names a book yields that book alone, although the same user has another one.
    QTest::newRow("a book itself")
        << QStringLiteral("/alice/work/") << QStringLiteral("/alice/work/=Work people")
        << QStringLiteral("/alice/work/");
}

void TestDavClient::findsBooks() {
    QFETCH(QString, path);
    QFETCH(QString, books);
    QFETCH(QString, firstPath);
    Setup s;
    START(s);
    // Replaces the root address set by START with the row's own path.
    s.account(path, s.password());
    const DavResult<QList<AddressBook>> found = s.findBooks();
    VERIFY_OK(found);
    QCOMPARE(booksText(found.value()), books);
    const QList<TcpProxy::Seen> &seen = s.proxy->requests();
    QVERIFY(!seen.isEmpty());
    // The result alone would not show which address was tried first, so it is read from what the
    // proxy saw.
    QCOMPARE(seen.first().path, firstPath.toUtf8());
    for (const TcpProxy::Seen &request : seen) {
        QCOMPARE(request.method, QByteArray("PROPFIND"));
        // Authentication goes with the first request: no 401 round trip.
        QVERIFY(request.head.contains("\r\nAuthorization: Basic "));
    }
    // An upper limit and not an exact count, because the rows start at different depths and need
    // different numbers of steps.
    QVERIFY(seen.size() <= 4);
}

// Follows one card through its life by its ETags: `created` names the first version, `changed` the
// second. Once the second exists, the first serves to prove that stale writes and deletes are
// refused.
void TestDavClient::cardsRoundTrip() {
    Setup s;
    START(s);
    const QString href = QStringLiteral("/alice/family/ann.vcf");
    // A name outside ASCII, so that the fetch further down also proves that UTF-8 survives the way
    // there and back.
    const DavResult<QByteArray> created =
        s.put(href, card(QStringLiteral("ann-1"), QString::fromUtf8("Анна Ли")), {});
    VERIFY_OK(created);
    // The steps below send this ETag back as a condition. An empty one would turn the later change
    // into a request for a new card.
    QVERIFY(!created.value().isEmpty());
    const TcpProxy::Seen &put = s.proxy->requests().last();
    QVERIFY(put.head.contains("\r\nContent-Type: text/vcard; charset=utf-8"));
    QVERIFY(put.head.contains("\r\nIf-None-Match: *"));

    // A second "new" card at the same place is refused: it exists.
    const DavResult<QByteArray> again =
        s.put(href, card(QStringLiteral("ann-1"), QStringLiteral("X")), {});
    QVERIFY(!again.ok());
    QCOMPARE(again.failure().kind, DavFailureKind::PreconditionFailed);

    // Without a token the answer is the whole book, marked complete. The ETag in the listing must
    // equal the one the PUT returned, or a card just uploaded would look changed at the next sync.
    const DavResult<BookChanges> listed = s.changes(QString());
    VERIFY_OK(listed);
    QVERIFY(listed.value().complete);
    QCOMPARE(listed.value().cards.size(), 1);
    QCOMPARE(listed.value().cards.first().href, href);
    QCOMPARE(listed.value().cards.first().etag, created.value());

    // Asks for one card that exists and one that was never written. The missing one does not fail
    // the call: it is named in missingHrefs while the other arrives as usual.
    DavResult<FetchedCards> fetched = s.fetch({href, QStringLiteral("/alice/family/none.vcf")});
    VERIFY_OK(fetched);
    QCOMPARE(fetched.value().cards.size(), 1);
    QCOMPARE(fetched.value().cards.first().etag, created.value());
    QVERIFY(QString::fromUtf8(fetched.value().cards.first().vcard)
                .contains(QString::fromUtf8("FN:Анна Ли")));
    QCOMPARE(fetched.value().missingHrefs, QStringList{QStringLiteral("/alice/family/none.vcf")});

    // The same href with the ETag of the version it replaces: this time a change and not a new
    // card.
    const DavResult<QByteArray> changed =
        s.put(href, card(QStringLiteral("ann-1"), QStringLiteral("Ann Lee")), created.value());
    VERIFY_OK(changed);
    // The ETag is joined to the header name without adding quotes: the client must send it back
    // exactly as it was given.
    QVERIFY(s.proxy->requests().last().head.contains("\r\nIf-Match: " + created.value()));
    QVERIFY(!changed.value().isEmpty());
    // Without a new ETag the stale attempts below would still match, and would prove nothing.
    QVERIFY(changed.value() != created.value());

    // The old version is gone: neither a change nor a delete of it is taken.
    const DavResult<QByteArray> stale =
        s.put(href, card(QStringLiteral("ann-1"), QStringLiteral("Old")), created.value());
    QVERIFY(!stale.ok());
    QCOMPARE(stale.failure().kind, DavFailureKind::PreconditionFailed);
    QCOMPARE(stale.failure().httpStatus, 412);
    const DavResult<bool> staleDelete = s.remove(href, created.value());
    QVERIFY(!staleDelete.ok());
    QCOMPARE(staleDelete.failure().kind, DavFailureKind::PreconditionFailed);

    // The same delete that was just refused succeeds with the current ETag, so the refusal came
    // from the version and not from deleting as such.
    const DavResult<bool> removed = s.remove(href, changed.value());
    VERIFY_OK(removed);
    QVERIFY(s.proxy->requests().last().head.contains("\r\nIf-Match: " + changed.value()));
    fetched = s.fetch({href});
    VERIFY_OK(fetched);
    QVERIFY(fetched.value().cards.isEmpty());
    QCOMPARE(fetched.value().missingHrefs, QStringList{href});
    // A card already gone is reported as NotFound, not as a failed precondition, so a caller can
    // tell "deleted already" from "changed by someone else".
    const DavResult<bool> removedAgain = s.remove(href, changed.value());
    QVERIFY(!removedAgain.ok());
    QCOMPARE(removedAgain.failure().kind, DavFailureKind::NotFound);
}

void TestDavClient::unchangedBookCostsOneRequest() {
    Setup s;
    START(s);
    // Three cards, so that later one can be removed, two left alone, and a fourth added.
    for (int i = 1; i <= 3; ++i)
        VERIFY_OK(s.put(QStringLiteral("/alice/family/p%1.vcf").arg(i),
                        card(QStringLiteral("p%1").arg(i), QStringLiteral("P%1").arg(i)), {}));
    DavResult<BookChanges> first = s.changes(QString());
    VERIFY_OK(first);
    QCOMPARE(first.value().cards.size(), 3);
    const QString token = first.value().syncToken;
    QVERIFY(!token.isEmpty());

    // Forgets the three PUTs and the first listing, so the counts below start from zero.
    s.proxy->clearRequests();
    DavResult<BookChanges> unchanged = s.changes(token);
    VERIFY_OK(unchanged);
    QCOMPARE(s.proxy->requestCount(), 1);
    QCOMPARE(s.proxy->requests().first().method, QByteArray("REPORT"));
    // Not complete means the answer lists differences only: an empty list here says that nothing
    // changed, not that the book is empty. A caller that confused the two would drop all of its
    // cards.
    QVERIFY(!unchanged.value().complete);
    QVERIFY(unchanged.value().cards.isEmpty());
    QVERIFY(unchanged.value().removedHrefs.isEmpty());

    VERIFY_OK(s.put(QStringLiteral("/alice/family/p4.vcf"),
                    card(QStringLiteral("p4"), QStringLiteral("P4")), {}));
    // The ETag from the first listing is still valid, because p1 has not been written since.
    VERIFY_OK(s.remove(QStringLiteral("/alice/family/p1.vcf"),
                       etagOf(first.value().cards, QStringLiteral("/alice/family/p1.vcf"))));
    s.proxy->clearRequests();
    // Uses the old token again, so the report spans both the new p4 and the removed p1. The
    // untouched p2 and p3 must not appear, hence exactly one card and one removed href.
    DavResult<BookChanges> later = s.changes(token);
    VERIFY_OK(later);
    QCOMPARE(s.proxy->requestCount(), 1);
    QCOMPARE(later.value().cards.size(), 1);
    QCOMPARE(later.value().cards.first().href, QStringLiteral("/alice/family/p4.vcf"));
    QCOMPARE(later.value().removedHrefs, QStringList{QStringLiteral("/alice/family/p1.vcf")});
    // The token has to move on with the book, or the next sync would report the same two changes
    // again.
    QVERIFY(later.value().syncToken != token);
}

void TestDavClient::expiredTokenFallsBack() {
    Setup s;
    START(s);
    VERIFY_OK(s.put(QStringLiteral("/alice/family/a.vcf"),
                    card(QStringLiteral("a"), QStringLiteral("A")), {}));
    // This freshly started server has not handed out such a token. The client has to cope within
    // the same call: the refused report is followed by a full listing, and the caller gets one
    // successful result.
    const DavResult<BookChanges> changes = s.changes(
        QStringLiteral("http://radicale.org/ns/sync/0000000000000000000000000000000000000000"));
    VERIFY_OK(changes);
    // Two separate facts for the caller: the old token is of no more use, and the cards given are
    // the whole book, so that a card missing from them no longer exists on the server.
    QVERIFY(changes.value().tokenExpired);
    QVERIFY(changes.value().complete);
    QCOMPARE(changes.value().cards.size(), 1);
    QVERIFY(!changes.value().syncToken.isEmpty());

    QCOMPARE(s.proxy->requestCount(), 3); // the PUT, the refused report, the listing
    QCOMPARE(s.proxy->requests().at(2).method, QByteArray("PROPFIND"));
}

// Hrefs come relative, absolute, as whole URLs or encoded: each card is named by its absolute
// path, and one on another server is not taken as a card of the book.
void TestDavClient::hrefsInEveryForm() {
    Setup s;
    START(s);
    // The proxy's address, not the server's, because that is the server as the client knows it.
    // The port is known only at run time, so the answer has to be put together here.
    const QByteArray self = "http://127.0.0.1:" + QByteArray::number(s.proxy->port());
    TcpProxy::Rule rule;
    rule.action = TcpProxy::Action::Answer;
    // Six responses: the book itself with the token, a.vcf as a relative href, b.vcf as a whole
    // URL of this server, c.vcf on another host, d%20e.vcf as an absolute path, and a collection
    // inside the book. Three are cards of the book: a, b and d.
    rule.answer = TcpProxy::httpAnswer(
        207, "Content-Type: text/xml\r\n",
        "<multistatus xmlns=\"DAV:\"><response><href>" + self +
            "/alice/family/</href><propstat><prop><resourcetype><collection/></resourcetype>"
            "<sync-token>tok-9</sync-token></prop><status>HTTP/1.1 200 OK</status></propstat>"
            "</response><response><href>a.vcf</href><propstat><prop><getetag>\"a\"</getetag>"
            "</prop><status>HTTP/1.1 200 OK</status></propstat></response><response><href>" +
            self +
            "/alice/family/b.vcf</href><propstat><prop><getetag>\"b\"</getetag></prop><status>"
            "HTTP/1.1 200 OK</status></propstat></response><response><href>"
            "http://elsewhere.example/alice/family/c.vcf</href><propstat><prop><getetag>\"c\""
            "</getetag></prop><status>HTTP/1.1 200 OK</status></propstat></response><response>"
            "<href>/alice/family/d%20e.vcf</href><propstat><prop><getetag>\"d\"</getetag>"
            "</prop><status>HTTP/1.1 200 OK</status></propstat></response><response><href>"
            "/alice/family/sub/</href><propstat><prop><resourcetype><collection/></resourcetype>"
            "<getetag>\"s\"</getetag></prop><status>HTTP/1.1 200 OK</status></propstat>"
            "</response></multistatus>");
    s.proxy->addRule(rule);
    const DavResult<BookChanges> listed = s.changes(QString());
    VERIFY_OK(listed);
    QStringList hrefs;
    for (const ServerCard &c : listed.value().cards)
        hrefs.append(c.href + QLatin1Char(' ') + QString::fromLatin1(c.etag));
    // The order is that of the answer. The relative a.vcf has become /alice/family/a.vcf, while
    // %20 stays encoded, so the href can be used in a request as it is. The nested collection is
    // left out even though it carries an ETag.
    QCOMPARE(hrefs, (QStringList{QStringLiteral("/alice/family/a.vcf \"a\""),
                                 QStringLiteral("/alice/family/b.vcf \"b\""),
                                 QStringLiteral("/alice/family/d%20e.vcf \"d\"")}));
    // The token stands among the properties of the book's own response, which is therefore read
    // although it is not a card.
    QCOMPARE(listed.value().syncToken, QStringLiteral("tok-9"));
}

// Every href is judged against the book /alice/family/. A card is a direct child of the book, with
// a name in front of .vcf, on the same server.
void TestDavClient::refusesUnsafeTargets_data() {
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("isCard");
    QTest::newRow("a card") << QStringLiteral("/alice/family/a.vcf") << true;
    QTest::newRow("encoded name") << QStringLiteral("/alice/family/a%20b%40c.vcf") << true;
    // A PUT on the book's own address replaces the whole book on Radicale.
    QTest::newRow("the book itself") << QStringLiteral("/alice/family/") << false;
    QTest::newRow("the book without its slash") << QStringLiteral("/alice/family") << false;
    QTest::newRow("the book's parent") << QStringLiteral("/alice/") << false;
    QTest::newRow("a card of another book") << QStringLiteral("/alice/work/a.vcf") << false;
    // A comparison that left out the book's closing slash would accept this one, since
    // /alice/family2/ begins with /alice/family.
    QTest::newRow("a book beside with a longer name")
        << QStringLiteral("/alice/family2/a.vcf") << false;
    QTest::newRow("deeper down") << QStringLiteral("/alice/family/sub/a.vcf") << false;
    // Begins with the book's path, yet resolves to /alice/work/a.vcf: comparing the beginning of
    // the text is not enough.
    QTest::newRow("up and out") << QStringLiteral("/alice/family/../work/a.vcf") << false;
    // There is no plain slash after the book's path, but decoding %2F gives ../work/a.vcf, which
    // leads out of the book.
    QTest::newRow("an encoded slash") << QStringLiteral("/alice/family/..%2Fwork%2Fa.vcf") << false;
    QTest::newRow("not a vCard name") << QStringLiteral("/alice/family/a.txt") << false;
    QTest::newRow("only the extension") << QStringLiteral("/alice/family/.vcf") << false;
    QTest::newRow("with a query") << QStringLiteral("/alice/family/a.vcf?x=1") << false;
    QTest::newRow("another server")
        << QStringLiteral("http://127.0.0.2/alice/family/a.vcf") << false;
    // Listings may carry relative hrefs, but they are made absolute when read. By the time of a
    // write a relative one is no longer accepted.
    QTest::newRow("relative") << QStringLiteral("a.vcf") << false;
}

void TestDavClient::refusesUnsafeTargets() {
    QFETCH(QString, href);
    QFETCH(bool, isCard);
    QCOMPARE(DavClient::isCardOfBook(QStringLiteral("/alice/family/"), href), isCard);
    // The rows that are cards end here without starting a server; putting and removing real cards
    // is covered by cardsRoundTrip().
    if (isCard)
        return;
    Setup s;
    START(s);
    const DavResult<QByteArray> put =
        s.put(href, card(QStringLiteral("x"), QStringLiteral("X")), {});
    QVERIFY(!put.ok());
    QCOMPARE(put.failure().kind, DavFailureKind::UnsafeTarget);
    // An ETag is given, so the delete is complete in every respect except its target.
    const DavResult<bool> removed = s.remove(href, "\"etag\"");
    QVERIFY(!removed.ok());
    QCOMPARE(removed.failure().kind, DavFailureKind::UnsafeTarget);
    // Neither call sent anything: the refusal comes before the network and does not depend on what
    // the server would have answered.
    QCOMPARE(s.proxy->requestCount(), 0);
}

// The last column counts what the proxy sees: 2 is the first request plus the one that followed
// the redirect, 1 means the client stopped at the redirect.
void TestDavClient::redirects_data() {
    QTest::addColumn<QString>("operation"); // put or list
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("location"); // ELSEWHERE: a second server in front of the same one
    QTest::addColumn<int>("kind");         // -1: it works
    QTest::addColumn<int>("requests");
    const int works = -1;
    QTest::newRow("307 of a PUT to another card: followed with its body")
        << QStringLiteral("put") << 307 << QStringLiteral("/alice/family/moved.vcf") << works << 2;
    QTest::newRow("308 of a PROPFIND: followed with its body")
        << QStringLiteral("list") << 308 << QStringLiteral("/alice/family/") << works << 2;
    // Being sent there by the server does not lift the rule for write targets: the new address is
    // checked just as the href given by the caller is.
    QTest::newRow("307 of a PUT onto the book itself: refused")
        << QStringLiteral("put") << 307 << QStringLiteral("/alice/family/")
        << int(DavFailureKind::UnsafeTarget) << 1;
    QTest::newRow("307 of a PUT into another book: refused")
        << QStringLiteral("put") << 307 << QStringLiteral("/alice/work/x.vcf")
        << int(DavFailureKind::UnsafeTarget) << 1;
    QTest::newRow("301 of a PUT: not followed, it would lose the method")
        << QStringLiteral("put") << 301 << QStringLiteral("/alice/family/moved.vcf")
        << int(DavFailureKind::UnexpectedStatus) << 1;
    // ELSEWHERE is replaced in redirects(), because the second proxy's port does not exist yet
    // when the rows are made.
    QTest::newRow("307 to another origin: not followed")
        << QStringLiteral("put") << 307 << QStringLiteral("ELSEWHERE/alice/family/x.vcf")
        << int(DavFailureKind::RedirectLeavesOrigin) << 1;
    QTest::newRow("308 to another origin: not followed")
        << QStringLiteral("list") << 308 << QStringLiteral("ELSEWHERE/alice/family/")
        << int(DavFailureKind::RedirectLeavesOrigin) << 1;
}

void TestDavClient::redirects() {
    QFETCH(QString, operation);
    QFETCH(int, status);
    QFETCH(QString, location);
    QFETCH(int, kind);
    QFETCH(int, requests);
    Setup s;
    START(s);
    // Leads to the same Radicale, so a redirect wrongly followed would work there and go unnoticed
    // in the result. Its own request count is what gives it away.
    TcpProxy elsewhere(s.server.port());
    QVERIFY(elsewhere.listen());
    location.replace(QStringLiteral("ELSEWHERE"),
                     QStringLiteral("http://127.0.0.1:%1").arg(elsewhere.port()));
    TcpProxy::Rule rule;
    rule.action = TcpProxy::Action::Answer;
    rule.answer = TcpProxy::httpAnswer(status, "Location: " + location.toUtf8() + "\r\n", {});
    // The rule takes the first request; in the rows that work, the request that follows the
    // redirect passes through to Radicale.
    s.proxy->addRule(rule);

    const QByteArray bytes = card(QStringLiteral("r-1"), QStringLiteral("Moved Person"));
    DavFailure failure;
    bool ok = false;
    if (operation == QLatin1String("put")) {
        const DavResult<QByteArray> r = s.put(QStringLiteral("/alice/family/x.vcf"), bytes, {});
        ok = r.ok();
        failure = r.failure();
    } else {
        const DavResult<BookChanges> r = s.changes(QString());
        ok = r.ok();
        failure = r.failure();
    }
    if (kind == -1)
        QVERIFY2(ok, qPrintable(describe(failure)));
    else
        QVERIFY2(!ok && failure.kind == DavFailureKind(kind), qPrintable(describe(failure)));
    QCOMPARE(s.proxy->requestCount(), requests);
    // No request reached the other origin, and so neither did the Authorization header nor the
    // card.
    QCOMPARE(elsewhere.requestCount(), 0);
    const QList<TcpProxy::Seen> &seen = s.proxy->requests();
    // A followed redirect must repeat the request whole: the same method and the same body, with
    // only the path taken from Location.
    if (requests == 2) {
        QCOMPARE(seen.at(1).method, seen.at(0).method);
        QCOMPARE(seen.at(1).body, seen.at(0).body);
        QCOMPARE(seen.at(1).path, location.toUtf8());
    }
    // Reads the card back from the new place: an ok result alone would not show where it was
    // stored. In the row that gets here, `location` is a plain path and can serve as an href.
    if (ok && operation == QLatin1String("put")) {
        const DavResult<FetchedCards> moved = s.fetch({location});
        VERIFY_OK(moved);
        QCOMPARE(moved.value().cards.size(), 1);
        QVERIFY(moved.value().cards.first().vcard.contains("Moved Person"));
    }
}

void TestDavClient::cardsThatAreNoVCards() {
    Setup s;
    START(s);
    VERIFY_OK(s.put(QStringLiteral("/alice/family/good.vcf"),
                    card(QStringLiteral("g"), QStringLiteral("Good")), {}));
    TcpProxy::Rule rule;
    rule.action = TcpProxy::Action::Answer;
    // Limits the rule to the report that fetches cards, so requests with other methods still reach
    // the server.
    rule.method = "REPORT";
    // Both responses have status 200 and an ETag; they differ in the data alone. The first holds a
    // web page where the vCard should be, the second a short vCard.
    rule.answer = TcpProxy::httpAnswer(
        207, "Content-Type: text/xml\r\n",
        "<multistatus xmlns=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><response><href>"
        "/alice/family/bad.vcf</href><propstat><prop><getetag>\"b\"</getetag><C:address-data>"
        "<html>no card</html></C:address-data></prop><status>HTTP/1.1 200 OK</status>"
        "</propstat></response><response><href>/alice/family/good.vcf</href><propstat><prop>"
        "<getetag>\"g\"</getetag><C:address-data>BEGIN:VCARD\nFN:Good\nEND:VCARD\n"
        "</C:address-data></prop><status>HTTP/1.1 200 OK</status></propstat></response>"
        "</multistatus>");
    s.proxy->addRule(rule);
    const DavResult<FetchedCards> fetched = s.fetch(
        {QStringLiteral("/alice/family/bad.vcf"), QStringLiteral("/alice/family/good.vcf")});
    VERIFY_OK(fetched);
    // One unusable card does not spoil the rest: the call succeeds, names the bad href apart, and
    // still delivers the good card.
    QCOMPARE(fetched.value().notVCardHrefs, QStringList{QStringLiteral("/alice/family/bad.vcf")});
    QCOMPARE(fetched.value().cards.size(), 1);
    QCOMPARE(fetched.value().cards.first().href, QStringLiteral("/alice/family/good.vcf"));
    // Turns an href from notVCardHrefs into a failure that can be shown, with the card named in
    // its message.
    const DavFailure bad = s.client.notVCard(QStringLiteral("/alice/family/bad.vcf"));
    QCOMPARE(bad.kind, DavFailureKind::NotVCard);
    QVERIFY2(bad.message.contains(QStringLiteral("/alice/family/bad.vcf")),
             qPrintable(bad.message));
}

void TestDavClient::failures_data() {
    QTest::addColumn<QString>("operation"); // find, list or put
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");

    using A = TcpProxy::Action;
    auto answer = [](int status, const QByteArray &headers = {}, const QByteArray &body = {}) {
        return TcpProxy::httpAnswer(status, headers, body);
    };
    // The two enums are stored as int and cast back in failures(), so the table needs no types of
    // its own.
    auto row = [](const char *name, const char *operation, A action, const QByteArray &bytes,
                  DavFailureKind kind, int status) {
        QTest::newRow(name) << QString::fromLatin1(operation) << int(action) << bytes << int(kind)
                            << status;
    };
    row("403", "find", A::Answer, answer(403), DavFailureKind::Forbidden, 403);
    row("404: the book is gone", "list", A::Answer, answer(404), DavFailureKind::NotFound, 404);
    row("409", "put", A::Answer, answer(409), DavFailureKind::Conflict, 409);
    row("412", "put", A::Answer, answer(412), DavFailureKind::PreconditionFailed, 412);
    row("500", "list", A::Answer, answer(500), DavFailureKind::ServerError, 500);
    row("503", "find", A::Answer, answer(503), DavFailureKind::ServerError, 503);
    row("507", "put", A::Answer, answer(507), DavFailureKind::InsufficientStorage, 507);
    // A success as far as HTTP goes, but not the 207 that a WebDAV answer carries: a typical
    // result of typing the address of an ordinary site.
    row("a web page, not WebDAV", "find", A::Answer,
        answer(200, "Content-Type: text/html\r\n", "<html><body>Welcome</body></html>"),
        DavFailureKind::NotWebDav, 200);
    row("207 that is not XML", "list", A::Answer, answer(207, {}, "oops"),
        DavFailureKind::NotWebDav, 207);
    // Expanded, &b; would be five times ten letters, 50 characters from a few bytes, and every
    // further level would multiply that again. The client refuses such a document as not WebDAV.
    row("entity declarations", "list", A::Answer,
        answer(207, "Content-Type: text/xml\r\n",
               "<!DOCTYPE m [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
               "<multistatus xmlns=\"DAV:\"><response><href>&b;</href></response></multistatus>"),
        DavFailureKind::NotWebDav, 207);
    // The padding alone is 300 * 1024 = 307200 bytes, above the limit of 256 * 1024 = 262144 that
    // failures() sets. The XML is otherwise well formed, so size is the only reason to refuse it.
    const QByteArray big =
        "<multistatus xmlns=\"DAV:\">" + QByteArray(300 * 1024, ' ') + "</multistatus>";
    row("too big by its length", "list", A::Answer, answer(207, {}, big), DavFailureKind::TooBig,
        0);
    // The same body, but the limit has to be noticed while the bytes arrive and not from a length
    // announced beforehand.
    row("too big as it comes", "list", A::Answer, TcpProxy::httpAnswer(207, {}, big, false),
        DavFailureKind::TooBig, 0);
    row("connection cut", "list", A::Cut, {}, DavFailureKind::ConnectionLost, 0);
    row("answer cut", "find", A::CutAnswer, {}, DavFailureKind::ConnectionLost, 0);
    row("no answer in time", "list", A::Delay, {}, DavFailureKind::TimedOut, 0);
    // Discovery does follow a 301 within the server, as findsBooks() shows. Here the port differs,
    // which makes it another origin.
    row("redirect to another server", "find", A::Answer,
        answer(301, "Location: http://127.0.0.1:9/dav/\r\n"), DavFailureKind::RedirectLeavesOrigin,
        301);
    // The host is the same, but the scheme and with it the port differ, and that too is another
    // origin.
    row("307 to another server", "put", A::Answer,
        answer(307, "Location: https://127.0.0.1/alice/family/x.vcf\r\n"),
        DavFailureKind::RedirectLeavesOrigin, 307);
    // Location is the address just asked for, so every attempt gets the same answer. The client
    // gives up after a limited number and reports the last status, 307.
    row("redirect loop", "list", A::Answer, answer(307, "Location: /alice/family/\r\n"),
        DavFailureKind::UnexpectedStatus, 307);
}

void TestDavClient::failures() {
    QFETCH(QString, operation);
    QFETCH(int, action);
    QFETCH(QByteArray, answer);
    QFETCH(int, kind);
    QFETCH(int, status);
    Setup s;
    START(s);
    TcpProxy::Rule rule;
    rule.action = TcpProxy::Action(action);
    rule.answer = answer;
    // These values are set for every row, and those that a row's action has no use for do no harm.
    // The delay of 3000 ms is well beyond the client's 500 ms time limit, so the delayed row has
    // to time out.
    rule.delayMs = 3000;
    rule.bytes = 60;
    // Applies to every request and not just the first. Otherwise a second attempt could reach the
    // real server, succeed and hide the failure.
    rule.times = -1;
    s.proxy->addRule(rule);
    s.client.setTransferTimeout(500ms);
    s.client.setMaxAnswerBytes(256 * 1024);

    DavFailure failure;
    if (operation == QLatin1String("find")) {
        const DavResult<QList<AddressBook>> r = s.findBooks();
        QVERIFY(!r.ok());
        failure = r.failure();
    } else if (operation == QLatin1String("list")) {
        const DavResult<BookChanges> r = s.changes(QString());
        QVERIFY(!r.ok());
        failure = r.failure();
    } else {
        const DavResult<QByteArray> r = s.put(QStringLiteral("/alice/family/x.vcf"),
                                              card(QStringLiteral("x"), QStringLiteral("X")), {});
        QVERIFY(!r.ok());
        failure = r.failure();
    }
    QVERIFY2(failure.kind == DavFailureKind(kind), qPrintable(describe(failure)));
    QCOMPARE(failure.httpStatus, status);
    // A sentence that names the server; nothing of the credentials anywhere in the failure.
    QVERIFY2(failure.message.contains(QStringLiteral("127.0.0.1")), qPrintable(failure.message));
    QVERIFY(failure.message.endsWith(QLatin1Char('.')) ||
            failure.message.endsWith(QLatin1Char('?')));
    // Gathers every text of the failure that could be shown or logged, so one search covers them
    // all.
    const QString all =
        failure.message + failure.url.toString() + failure.redirectTarget.toString();
    QVERIFY(!all.contains(s.password()));
    // The colon matters: /alice/ is a legitimate part of the paths, while "alice:" would be the
    // beginning of user information in an address.
    QVERIFY(!all.contains(QStringLiteral("alice:")));
    QVERIFY(failure.url.userInfo().isEmpty());
    if (failure.kind == DavFailureKind::RedirectLeavesOrigin)
        QVERIFY(!failure.redirectTarget.isEmpty());
    // Nothing is retried in a loop: the redirect loop stops at its bound; a server error on the
    // well-known address is told, not taken as a reason to look elsewhere.
    QVERIFY2(s.proxy->requestCount() <= 6, qPrintable(QString::number(s.proxy->requestCount())));
    // These answers are final, so there must be exactly one request, with no second try at another
    // address.
    if (failure.kind == DavFailureKind::ServerError || failure.kind == DavFailureKind::Forbidden)
        QCOMPARE(s.proxy->requestCount(), 1);
}

void TestDavClient::refusedConnection() {
    quint16 port = 0;
    {
        // Port 0 lets the system choose a free port. The server is closed at the end of this
        // block, which leaves a port number nobody listens on, so the connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        port = closed.serverPort();
    }
    DavClient client;
    client.setAccount(davAccount(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)),
                                 QStringLiteral("alice"), QStringLiteral("pw")));
    const DavResult<QList<AddressBook>> r =
        await<QList<AddressBook>>([&](auto done) { client.findAddressBooks(done); });
    QVERIFY(!r.ok());
    QCOMPARE(r.failure().kind, DavFailureKind::Refused);
    // The port belongs in the message as well, since a mistyped port is a likely cause of a
    // refused connection.
    QVERIFY(r.failure().message.contains(QStringLiteral("127.0.0.1:%1").arg(port)));
}

// A wrong password is told after one request, and again after one more on a second try:
// never a loop of attempts.
void TestDavClient::wrongPasswordIsToldOnce() {
    Setup s;
    START(s);
    // The proxy's count is not cleared between the rounds, so after attempt 1 it must be 1 and
    // after attempt 2 it must be 2.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        s.account(QStringLiteral("/alice/"), QStringLiteral("wrong %1").arg(attempt));
        const DavResult<QList<AddressBook>> r = s.findBooks();
        QVERIFY(!r.ok());
        QCOMPARE(r.failure().kind, DavFailureKind::Unauthorized);
        QCOMPARE(r.failure().httpStatus, 401);
        // Both passwords contain the word "wrong", so the message must not use that word in any
        // sense, or this check fails.
        QVERIFY(!r.failure().message.contains(QStringLiteral("wrong")));
        QCOMPARE(s.proxy->requestCount(), attempt);
    }
    // The same client works again once the password is right: earlier refusals leave nothing
    // behind that blocks it.
    s.account(QStringLiteral("/alice/"), s.password());
    VERIFY_OK(s.findBooks());
}

// A user name and password typed into the address go nowhere: the account's own are sent, and
// no failure shows the typed ones.
void TestDavClient::userInfoInTheAddressIsDropped() {
    Setup s;
    START(s);
    QUrl typed = s.proxyUrl(QStringLiteral("/alice/"));
    // Set after the URL is built, as if typed in front of the host. These credentials differ from
    // the account's, so it is clear which ones were sent.
    typed.setUserInfo(QStringLiteral("mallory:typed-secret"));
    s.client.setAccount(davAccount(typed, s.server.options().user, s.password()));
    VERIFY_OK(s.findBooks());
    // Includes the line end, so the header has to hold exactly this value with nothing after it.
    const QByteArray expected =
        "Authorization: Basic " +
        (s.server.options().user + QLatin1Char(':') + s.password()).toUtf8().toBase64() + "\r\n";
    for (const TcpProxy::Seen &request : s.proxy->requests()) {
        QVERIFY(request.head.contains(expected));
        QVERIFY(!request.head.contains("mallory"));
    }
    TcpProxy::Rule rule;
    rule.action = TcpProxy::Action::Answer;
    rule.answer = TcpProxy::httpAnswer(500, {}, {});
    // Added only after the successful search: the second search has to fail, so there is a failure
    // to look through for the typed credentials.
    s.proxy->addRule(rule);
    const DavResult<QList<AddressBook>> failed = s.findBooks();
    QVERIFY(!failed.ok());
    QVERIFY(failed.failure().url.userInfo().isEmpty());
    QVERIFY(!failed.failure().message.contains(QStringLiteral("typed-secret")));
    QVERIFY(!failed.failure().message.contains(QStringLiteral("mallory")));
}

void TestDavClient::stopIsNotATimeOut() {
    Setup s;
    START(s);
    // Holds the answer back for 5 s, which leaves time to stop the call while it is still waiting.
    TcpProxy::Rule hold;
    hold.action = TcpProxy::Action::Delay;
    hold.delayMs = 5000;
    s.proxy->addRule(hold);
    // Does not use await(), because the test has to act between the start of the call and its
    // callback.
    auto result = std::make_shared<std::optional<DavResult<BookChanges>>>();
    s.client.listChanges(QStringLiteral("/alice/family/"), QString(),
                         [result](DavResult<BookChanges> r) { result->emplace(std::move(r)); });
    QVERIFY(s.client.busy());
    // Waits until the request has reached the proxy, so that stop() interrupts a request under way
    // and not one that was never sent.
    QTRY_COMPARE(s.proxy->requestCount(), 1);
    QVERIFY(!result->has_value());
    s.client.stop();
    // Stopping still delivers the callback, so a caller waiting for it is not left hanging. The
    // check allows it to come at once or a little later.
    QTRY_VERIFY(result->has_value());
    QVERIFY(!(*result)->ok());
    QCOMPARE((*result)->failure().kind, DavFailureKind::Stopped);
    // After the callback the client has to be free again, or its owner could not tell that another
    // call may begin.
    QVERIFY(!s.client.busy());
}

// An untrusted certificate is told with its fingerprint; trusted explicitly (pinned) it is
// taken, and only it: the renewed certificate is refused with the new fingerprint.
void TestDavClient::certificates() {
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt has no TLS backend here");
    QTemporaryDir folder;
    QString error;
    // Gives the path of the PEM file, or an empty string with the reason in `error`. The key lies
    // beside it under the same name, which is why first.key is used below.
    const QString first = makeCertificate(folder.path(), QStringLiteral("first"), &error);
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    const QString renewed = makeCertificate(folder.path(), QStringLiteral("renewed"), &error);
    QVERIFY2(!renewed.isEmpty(), qPrintable(error));

    RadicaleServer::Options options;
    options.certificateFile = first;
    options.keyFile = folder.filePath(QStringLiteral("first.key"));
    // No proxy here: the client has to meet the server's own certificate.
    RadicaleServer server(options);
    QVERIFY2(server.start(&error), qPrintable(error));

    // Makes a new client for each call, so no connection or trust carries over from one step to
    // the next. The address is read from the server each time, because the server is started again
    // in between.
    auto find = [&](const QSslCertificate &pinned) {
        DavClient client;
        client.setAccount(davAccount(server.url(), options.user, options.password, pinned));
        return await<QList<AddressBook>>([&](auto done) { client.findAddressBooks(done); });
    };

    DavResult<QList<AddressBook>> r = find(QSslCertificate());
    QVERIFY(!r.ok());
    QCOMPARE(r.failure().kind, DavFailureKind::Tls);
    QCOMPARE(r.failure().fingerprint, opensslFingerprint(first));
    QVERIFY2(r.failure().message.contains(r.failure().fingerprint),
             qPrintable(r.failure().message));
    // The failure carries the certificate itself and not just its fingerprint, so a caller can
    // offer to pin exactly what was refused.
    QCOMPARE(r.failure().certificate, certificateAt(first));

    r = find(certificateAt(first));
    VERIFY_OK(r);
    QCOMPARE(booksText(r.value()), QStringLiteral("/alice/family/=Family"));

    // Changes the options of the existing server and starts it again, so it comes back with the
    // other certificate, as after a renewal.
    server.options().certificateFile = renewed;
    server.options().keyFile = folder.filePath(QStringLiteral("renewed.key"));
    QVERIFY2(server.start(&error), qPrintable(error));
    r = find(certificateAt(first));
    QVERIFY(!r.ok());
    QCOMPARE(r.failure().kind, DavFailureKind::Tls);
    QCOMPARE(r.failure().fingerprint, opensslFingerprint(renewed));
    // Makes sure that the two certificates really differ; otherwise the refusal above could not be
    // laid to the renewal.
    QVERIFY(r.failure().fingerprint != opensslFingerprint(first));

    r = find(certificateAt(renewed));
    VERIFY_OK(r);

    // Pinning trusts the certificate, not any name on it: one made for another host is refused.
    const QString otherHost = makeCertificate(folder.path(), QStringLiteral("other"), &error,
                                              QStringLiteral("DNS:other.example"));
    QVERIFY2(!otherHost.isEmpty(), qPrintable(error));
    server.options().certificateFile = otherHost;
    server.options().keyFile = folder.filePath(QStringLiteral("other.key"));
    QVERIFY2(server.start(&error), qPrintable(error));
    // The pin matches the certificate exactly, and the call still has to fail, because the name in
    // it is not the host being contacted.
    r = find(certificateAt(otherHost));
    QVERIFY(!r.ok());
    QCOMPARE(r.failure().kind, DavFailureKind::Tls);
    QCOMPARE(r.failure().fingerprint, opensslFingerprint(otherHost));
}

// One client, as the window's finder is: refused, then the certificate trusted, then the trust
// taken back. Each request takes the trust given last, never a connection made under another.
void TestDavClient::sameClientFollowsItsTrust() {
    if (!QSslSocket::supportsSsl())
        QSKIP("Qt has no TLS backend here");
    QTemporaryDir folder;
    QString error;
    const QString pem = makeCertificate(folder.path(), QStringLiteral("own"), &error);
    QVERIFY2(!pem.isEmpty(), qPrintable(error));
    RadicaleServer::Options options;
    options.certificateFile = pem;
    options.keyFile = folder.filePath(QStringLiteral("own.key"));
    RadicaleServer server(options);
    QVERIFY2(server.start(&error), qPrintable(error));

    // Lives through all the steps below, unlike the client in certificates(), so whatever it keeps
    // between calls would show here.
    DavClient client;
    auto findTrusting = [&](const QSslCertificate &pinned) {
        client.setAccount(davAccount(server.url(), options.user, options.password, pinned));
        return await<QList<AddressBook>>([&](auto done) { client.findAddressBooks(done); });
    };
    DavResult<QList<AddressBook>> r = findTrusting(QSslCertificate());
    QVERIFY(!r.ok());
    QCOMPARE(r.failure().kind, DavFailureKind::Tls);
    // Two rounds, so that trust is tested after a refusal and refusal after trust, and then both
    // again. The critical step is the refusal right after a success, when an open connection
    // accepted under the pin could still be at hand.
    for (int round = 0; round < 2; ++round) {
        r = findTrusting(certificateAt(pem));
        VERIFY_OK(r);
        QCOMPARE(booksText(r.value()), QStringLiteral("/alice/family/=Family"));
        r = findTrusting(QSslCertificate());
        QVERIFY2(!r.ok(), "a connection made under a trust taken back was used");
        QCOMPARE(r.failure().kind, DavFailureKind::Tls);
    }
}

// Runs the tests with a QCoreApplication: the network code gets its event loop, and no display is
// needed.
QTEST_GUILESS_MAIN(TestDavClient)
#include "tst_davclient.moc"
