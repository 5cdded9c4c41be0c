// SPDX-License-Identifier: GPL-3.0-or-later
// vdirsyncer as the other device on the same Radicale book: what it sends, the client reads;
// what the client writes, it receives.

#include "radicaleserver.h"
#include "sync/davclient.h"
#include "vdirsyncerdevice.h"

#include <QTest>

#include <memory>

namespace {

DavAccount davAccount(const QUrl &server, const QString &user, const QString &password,
                      const QSslCertificate &pinned = QSslCertificate()) {
    DavAccount account;
    account.server = server;
    account.user = user;
    account.password = password;
    account.pinnedCertificate = pinned;
    return account;
}

// Turns a callback-style client call into a blocking one by running the event loop until the
// callback fires, for at most 30 s. T has to be named at the call, since it can't be deduced from
// a lambda.
template <typename T>
DavResult<T> await(const std::function<void(std::function<void(DavResult<T>)>)> &call) {
    // Held by shared pointer because the callback keeps its own copy: an answer that comes after
    // the timeout still has somewhere to land.
    auto result = std::make_shared<std::optional<DavResult<T>>>();
    call([result](DavResult<T> r) { result->emplace(std::move(r)); });
    if (!QTest::qWaitFor([&] { return result->has_value(); }, 30000)) {
        // A timeout is returned as an ordinary failure, so the caller's ok() check covers it too.
        DavFailure none;
        none.message = QStringLiteral("no callback within 30 s");
        return none;
    }
    return **result;
}

} // namespace

class TestOtherDevice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardsGoBothWays();
};

void TestOtherDevice::cardsGoBothWays() {
    RadicaleServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    const QString book = server.bookHref();
    VdirsyncerDevice phone(server.url().resolved(QUrl(book)), server.options().user,
                           server.options().password);
    QVERIFY2(phone.configure(&error), qPrintable(error));

    const QByteArray fromPhone = QString::fromUtf8("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-1\r\n"
                                                   "FN:Борис Петров\r\nN:Петров;Борис;;;\r\n"
                                                   "BDAY:1990-01-02\r\nEND:VCARD\r\n")
                                     .toUtf8();
    // The card is only on the phone's side until sync() runs, so the order of write, sync and list
    // matters.
    QVERIFY(phone.writeCard(QStringLiteral("phone-1.vcf"), fromPhone));
    QVERIFY2(phone.sync(&error), qPrintable(error));

    DavClient client;
    client.setAccount(davAccount(server.url(), server.options().user, server.options().password));
    const DavResult<BookChanges> listed =
        await<BookChanges>([&](auto done) { client.listChanges(book, QString(), done); });
    QVERIFY(listed.ok());
    // QCOMPARE leaves the test on a mismatch, so first() below is not reached with an empty list.
    QCOMPARE(listed.value().cards.size(), 1);
    const DavResult<FetchedCards> fetched = await<FetchedCards>(
        [&](auto done) { client.fetchCards(book, {listed.value().cards.first().href}, done); });
    QVERIFY(fetched.ok());
    QCOMPARE(fetched.value().cards.size(), 1);
    const QString text = QString::fromUtf8(fetched.value().cards.first().vcard);
    QVERIFY2(text.contains(QString::fromUtf8("FN:Борис Петров")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("BDAY")));

    // The doubled backslash is one in the card itself: NICKNAME holds "Annie\, the first", where
    // the backslash marks the comma as text and not as a separator between two nicknames.
    const QByteArray fromUs = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:ours-1\r\nFN:Ann Lee\r\n"
                              "N:Lee;Ann;;;\r\nNICKNAME:Annie\\, the first\r\nEND:VCARD\r\n";
    const DavResult<QByteArray> put = await<QByteArray>([&](auto done) {
        client.putCard(book, book + QStringLiteral("ours-1.vcf"), fromUs, {}, done);
    });
    QVERIFY(put.ok());
    // The second sync has to bring in the card just put; with phone-1 already there, that makes 2.
    QVERIFY2(phone.sync(&error), qPrintable(error));
    const QMap<QString, QByteArray> cards = phone.cards();
    QCOMPARE(cards.size(), 2);
    bool found = false;
    // Searched by UID in the card's text, so the test doesn't depend on the key the phone files it
    // under.
    for (const QByteArray &bytes : cards) {
        if (bytes.contains("UID:ours-1")) {
            found = true;
            QVERIFY2(bytes.contains("Annie\\, the first"), bytes.constData());
        }
    }
    QVERIFY(found);
}

QTEST_GUILESS_MAIN(TestOtherDevice)
#include "tst_otherdevice.moc"
