// SPDX-License-Identifier: GPL-3.0-or-later
// The whole sync on a real Radicale on loopback, with vdirsyncer as the phone on the same book:
// the engine over the CardDAV client on real list files and the sync's own files. Failures go
// through a proxy in front of the server; a sync stopped at each step is finished by the next.

#include "lists/currentformlist.h"
#include "radicaleserver.h"
#include "storage/listfile.h"
#include "storage/versionstore.h"
#include "support/testfiles.h"
#include "sync/synctask.h"
#include "tcpproxy.h"
#include "vdirsyncerdevice.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

QByteArray card(const QString &uid, const QString &name, const QString &extra = QString()) {
    return QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:%1\r\nFN:%2\r\nN:%2;;;;\r\n%3"
                          "END:VCARD\r\n")
        .arg(uid, name, extra)
        .toUtf8();
}

// A server, a proxy in front of it that the sync talks to, the phone on the server itself,
// a list paired with the book, and the sync's own folders.
struct Setup {
    RadicaleServer server;
    std::unique_ptr<TcpProxy> proxy;
    std::unique_ptr<VdirsyncerDevice> phone;
    QTemporaryDir folder;
    QString listPath;
    Pairing pairing;
    std::unique_ptr<VersionStore> versions;

    bool start(QString *error) {
        if (!server.start(error))
            return false;
        proxy = std::make_unique<TcpProxy>(server.port());
        if (!proxy->listen()) {
            *error = QStringLiteral("the proxy does not listen");
            return false;
        }
        phone =
            std::make_unique<VdirsyncerDevice>(server.url().resolved(QUrl(server.bookHref())),
                                               server.options().user, server.options().password);
        if (!phone->configure(error))
            return false;
        QDir(folder.path()).mkpath(QStringLiteral("lists"));
        listPath = folder.filePath(QStringLiteral("lists/family.lst"));
        if (!writeListFile(listPath, newListDocument())) {
            *error = QStringLiteral("cannot write the list");
            return false;
        }
        versions = std::make_unique<VersionStore>(folder.filePath(QStringLiteral("versions")));
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(proxy->port());
        pairing.listPath = QFileInfo(listPath).canonicalFilePath();
        pairing.server = origin;
        pairing.user = server.options().user;
        pairing.bookUrl = origin + server.bookHref();
        pairing.bookName = QStringLiteral("Family");
        return true;
    }
    QString stateRoot() const { return folder.filePath(QStringLiteral("state")); }
    SyncResult sync(const SyncControl &control = {}, const QString &password = QString()) const {
        SyncRequest request;
        request.pairing = pairing;
        request.password = password.isEmpty() ? server.options().password : password;
        request.stateRoot = stateRoot();
        request.commands = listcommands::Context{versions.get()};
        request.transferTimeout = 3s;
        return runSyncHere(request, control);
    }
    ListDocument list() const { return *readCurrentFormList(listPath); }
    void writeList(const ListDocument &document) const { (void)writeListFile(listPath, document); }
    // The cards as the server stores them, by file name.
    QMap<QString, QByteArray> serverCards() const {
        QMap<QString, QByteArray> cards;
        const QDir book(server.bookFolder());
        for (const QString &name : book.entryList({QStringLiteral("*.vcf")}, QDir::Files))
            cards.insert(name, testfiles::readBytes(book.filePath(name)));
        return cards;
    }
    QByteArray serverCardOf(const QString &name) const {
        for (const QByteArray &bytes : serverCards())
            if (bytes.contains(("FN:" + name).toUtf8()))
                return bytes;
        return {};
    }
    QByteArray phoneCardOf(const QString &name) const {
        for (const QByteArray &bytes : phone->cards())
            if (bytes.contains(("FN:" + name).toUtf8()))
                return bytes;
        return {};
    }
};

#define START(setup)                                                                               \
    do {                                                                                           \
        QString startError;                                                                        \
        QVERIFY2((setup).start(&startError), qPrintable(startError));                              \
    } while (false)

#define PHONE_SYNC(setup)                                                                          \
    do {                                                                                           \
        QString phoneError;                                                                        \
        QVERIFY2((setup).phone->sync(&phoneError), qPrintable(phoneError));                        \
    } while (false)

#define SYNC_OK(result)                                                                            \
    do {                                                                                           \
        const SyncResult &checked = (result);                                                      \
        QVERIFY2(checked.outcome.failure.isEmpty(), qPrintable(checked.outcome.failure));          \
        QCOMPARE(checked.outcome.stage, SyncOutcome::Stage::Done);                                 \
    } while (false)

QStringList names(const ListDocument &document) {
    QStringList out;
    for (int slot = 1; slot <= maxPeople; ++slot)
        if (!document.person(slot).name.isEmpty())
            out << document.person(slot).name;
    out.sort();
    return out;
}

// Every file under `folder` that holds `secret`.
QStringList filesHolding(const QString &folder, const QByteArray &secret) {
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
            found << path;
    }
    return found;
}

} // namespace

class TestSyncEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstSyncBothWaysThenChangesEachWay();
    void propertiesTheListCannotHoldSurvive();
    void moreCardsThanTheListHolds();
    void failureLeavesBothSidesAsTheyWere_data();
    void failureLeavesBothSidesAsTheyWere();
    void stoppedAtEachStepIsFinishedByTheNext_data();
    void stoppedAtEachStepIsFinishedByTheNext();
    void unchangedBookCostsOneRequest();
};

void TestSyncEndToEnd::firstSyncBothWaysThenChangesEachWay() {
    Setup s;
    START(s);
    ListDocument document = newListDocument();
    document.edit(1).name = QStringLiteral("Ann Lee");
    document.edit(1).phone = QStringLiteral("555 0101");
    document.edit(1).alias(1) = QStringLiteral("Annie");
    document.edit(2).name = QStringLiteral("Bo Chen");
    s.writeList(document);
    QVERIFY(s.phone->writeCard(QStringLiteral("phone-1.vcf"),
                               card(QStringLiteral("phone-1"), QStringLiteral("Cy Dunn"),
                                    QStringLiteral("TEL:555 0303\r\n"))));
    PHONE_SYNC(s);

    const SyncResult first = s.sync();
    SYNC_OK(first);
    QCOMPARE(first.outcome.received, 1);
    QCOMPARE(first.outcome.sent, 2);
    QCOMPARE(names(s.list()), (QStringList{"Ann Lee", "Bo Chen", "Cy Dunn"}));
    PHONE_SYNC(s);
    QCOMPARE(s.phone->cards().size(), 3);
    QVERIFY(s.phoneCardOf(QStringLiteral("Ann Lee")).contains(":Annie\n"));

    // A change on the phone arrives in the list.
    QByteArray changed = s.phoneCardOf(QStringLiteral("Cy Dunn"));
    changed.replace("555 0303", "555 0999");
    QVERIFY(s.phone->writeCard(QStringLiteral("phone-1.vcf"), changed));
    PHONE_SYNC(s);
    SYNC_OK(s.sync());
    ListDocument now = s.list();
    for (int slot = 1; slot <= maxPeople; ++slot)
        if (now.person(slot).name == QLatin1String("Cy Dunn"))
            QCOMPARE(now.person(slot).phone, QStringLiteral("555 0999"));

    // A change in the list arrives on the phone.
    now.edit(2).email = QStringLiteral("bo@example.org");
    s.writeList(now);
    SYNC_OK(s.sync());
    PHONE_SYNC(s);
    QVERIFY2(s.phoneCardOf(QStringLiteral("Bo Chen")).contains("bo@example.org"),
             s.phoneCardOf(QStringLiteral("Bo Chen")).constData());

    // The password is in no file the syncs wrote: list folder, state, kept versions.
    QCOMPARE(filesHolding(s.folder.path(), s.server.options().password.toUtf8()), QStringList());
}

// A card of the phone with a photo, a birthday and another program's property, and a Cyrillic
// name: a list change of the card keeps all of that; the Cyrillic card untouched keeps its text.
void TestSyncEndToEnd::propertiesTheListCannotHoldSurvive() {
    Setup s;
    START(s);
    QVERIFY(s.phone->writeCard(
        QStringLiteral("rich.vcf"),
        card(QStringLiteral("rich"), QStringLiteral("Dee Ess"),
             QStringLiteral("BDAY:1990-04-01\r\nPHOTO;ENCODING=b;TYPE=PNG:iVBORw0KGgo=\r\n"
                            "X-PHONE-APP-FLAG:kept\r\n"))));
    QVERIFY(s.phone->writeCard(QStringLiteral("boris.vcf"),
                               card(QStringLiteral("boris"), QString::fromUtf8("Борис Петров"))));
    PHONE_SYNC(s);
    SYNC_OK(s.sync());
    ListDocument document = s.list();
    int dee = 0;
    for (int slot = 1; slot <= maxPeople; ++slot)
        if (document.person(slot).name == QLatin1String("Dee Ess"))
            dee = slot;
    QVERIFY(dee > 0);
    document.edit(dee).phone = QStringLiteral("555 0404");
    s.writeList(document);
    SYNC_OK(s.sync());
    PHONE_SYNC(s);
    const QByteArray rich = s.phoneCardOf(QStringLiteral("Dee Ess"));
    QVERIFY2(rich.contains("555 0404"), rich.constData());
    for (const char *kept : {"BDAY", "PHOTO", "X-PHONE-APP-FLAG:kept"})
        QVERIFY2(rich.contains(kept), kept);
    const QByteArray boris = s.serverCardOf(QString::fromUtf8("Борис Петров"));
    QVERIFY2(!boris.isEmpty(), "the Cyrillic card lost its name on the server");
}

// 60 cards on the server: 50 fill the list, the other 10 are reported and stay on the server.
void TestSyncEndToEnd::moreCardsThanTheListHolds() {
    Setup s;
    START(s);
    for (int i = 0; i < 60; ++i) {
        const QString uid = QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(s.phone->writeCard(uid + QStringLiteral(".vcf"),
                                   card(uid, QStringLiteral("Person %1").arg(uid))));
    }
    PHONE_SYNC(s);
    const SyncResult result = s.sync();
    SYNC_OK(result);
    QCOMPARE(names(s.list()).size(), 50);
    // The report names each card left out, the names after the 50th in order.
    QString notTaken;
    for (const SyncReportItem &item : result.outcome.items)
        if (item.kind == SyncReportItem::Kind::NotTaken)
            notTaken += syncReportLine(item);
    for (int i = 50; i < 60; ++i)
        QVERIFY2(notTaken.contains(QStringLiteral("\u201CPerson c%1\u201D").arg(i)),
                 qPrintable(notTaken));
    QVERIFY(!notTaken.contains(QStringLiteral("Person c49")));
    QCOMPARE(s.serverCards().size(), 60);
    // Again: nothing moves, nothing is deleted.
    SYNC_OK(s.sync());
    QCOMPARE(names(s.list()).size(), 50);
    QCOMPARE(s.serverCards().size(), 60);
}

void TestSyncEndToEnd::failureLeavesBothSidesAsTheyWere_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("expected");
    using A = TcpProxy::Action;
    QTest::newRow("cut") << int(A::Cut) << QByteArray("REPORT") << QByteArray()
                         << QStringLiteral("cut");
    QTest::newRow("time-out") << int(A::Delay) << QByteArray("REPORT") << QByteArray()
                              << QStringLiteral("did not answer");
    QTest::newRow("401") << int(A::Answer) << QByteArray("REPORT")
                         << TcpProxy::httpAnswer(401, "WWW-Authenticate: Basic realm=\"x\"\r\n",
                                                 "no")
                         << QStringLiteral("user name or password");
    QTest::newRow("404 book gone")
        << int(A::Answer) << QByteArray("REPORT") << TcpProxy::httpAnswer(404, {}, "gone")
        << QStringLiteral("no longer on the server");
    // Every PUT refused with 412: the rounds run out and the person waits for the next sync,
    // told as nothing sent.
    QTest::newRow("412 past the bound") << int(A::Answer) << QByteArray("PUT")
                                        << TcpProxy::httpAnswer(412, {}, "changed") << QString();
    QTest::newRow("507") << int(A::Answer) << QByteArray("PUT")
                         << TcpProxy::httpAnswer(507, {}, "full") << QStringLiteral("no room");
}

// A list person and a phone card synced once; then the list changes a field and the sync
// fails. The list keeps its change, nothing reaches the phone, and the next sync sends it.
void TestSyncEndToEnd::failureLeavesBothSidesAsTheyWere() {
    QFETCH(int, action);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, answer);
    QFETCH(QString, expected);
    Setup s;
    START(s);
    ListDocument document = newListDocument();
    document.edit(1).name = QStringLiteral("Ann Lee");
    s.writeList(document);
    SYNC_OK(s.sync());
    document = s.list();
    document.edit(1).phone = QStringLiteral("555 0101");
    s.writeList(document);
    const QByteArray listBefore = testfiles::readBytes(s.listPath);
    const QMap<QString, QByteArray> serverBefore = s.serverCards();

    TcpProxy::Rule rule;
    rule.action = TcpProxy::Action(action);
    rule.method = method;
    rule.times = -1;
    rule.delayMs = 5000;
    rule.answer = answer;
    s.proxy->addRule(rule);
    const SyncResult failed = s.sync();
    if (expected.isEmpty()) {
        QCOMPARE(failed.outcome.failure, QString());
        QCOMPARE(s.proxy->requestCount() > 3, true); // read again and tried again
    } else {
        QVERIFY2(failed.outcome.failure.contains(expected), qPrintable(failed.outcome.failure));
    }
    QVERIFY(!failed.outcome.failure.contains(s.server.options().password));
    QCOMPARE(testfiles::readBytes(s.listPath), listBefore);
    if (method != "PUT")
        QCOMPARE(s.serverCards(), serverBefore);

    s.proxy->clearRules();
    SYNC_OK(s.sync());
    QVERIFY(s.serverCardOf(QStringLiteral("Ann Lee")).contains("555 0101"));
    QCOMPARE(s.serverCards().size(), 1);
}

void TestSyncEndToEnd::stoppedAtEachStepIsFinishedByTheNext_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("after some cards were sent") << QStringLiteral("sent");
    QTest::newRow("before the list was written") << QStringLiteral("list");
    QTest::newRow("before the state was written") << QStringLiteral("state");
}

// A list of 8 people and 4 cards on the phone, synced for the first time; the sync stops (or
// cannot write its state) at the step; the next sync finishes it: every person once on each
// side, none lost.
void TestSyncEndToEnd::stoppedAtEachStepIsFinishedByTheNext() {
    QFETCH(QString, step);
    Setup s;
    START(s);
    ListDocument document = newListDocument();
    for (int i = 1; i <= 8; ++i)
        document.edit(i).name = QStringLiteral("List Person %1").arg(i);
    s.writeList(document);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(s.phone->writeCard(
            QStringLiteral("p%1.vcf").arg(i),
            card(QStringLiteral("p%1").arg(i), QStringLiteral("Phone Person %1").arg(i))));
    PHONE_SYNC(s);

    std::atomic<bool> stop{false};
    SyncControl control;
    control.stop = &stop;
    QString statePath;
    QString stateAside;
    control.progress = [&](int done, int total, const QString &) {
        if (step == QLatin1String("sent") && done == 3)
            stop = true; // the fourth request goes, then the sync stops
        if (step == QLatin1String("list") && done == total - 1)
            stop = true; // every request sent; the list is not written
        if (step == QLatin1String("state") && done == total - 1) {
            // The state cannot be written where it goes: a folder stands in its place.
            statePath = SyncStateStore(s.stateRoot()).statePath(s.pairing.bookUrl);
            if (QFile::exists(statePath)) {
                stateAside = statePath + QStringLiteral(".aside");
                QVERIFY(QFile::rename(statePath, stateAside));
            }
            QVERIFY(QDir().mkpath(statePath));
        }
    };
    const SyncResult broken = s.sync(control);
    QCOMPARE(broken.outcome.stage, SyncOutcome::Stage::Partly);
    if (step == QLatin1String("state")) {
        QVERIFY(!broken.outcome.failure.isEmpty());
        QVERIFY(QDir().rmdir(statePath));
        if (!stateAside.isEmpty())
            QVERIFY(QFile::rename(stateAside, statePath));
    } else {
        QVERIFY(broken.outcome.stopped);
    }

    SYNC_OK(s.sync());
    QStringList expected;
    for (int i = 1; i <= 8; ++i)
        expected << QStringLiteral("List Person %1").arg(i);
    for (int i = 1; i <= 4; ++i)
        expected << QStringLiteral("Phone Person %1").arg(i);
    expected.sort();
    QCOMPARE(names(s.list()), expected);
    QStringList onServer;
    for (const QByteArray &bytes : s.serverCards()) {
        const qsizetype at = bytes.indexOf("FN:");
        onServer
            << QString::fromUtf8(bytes.mid(at + 3, bytes.indexOf('\n', at) - at - 3)).trimmed();
    }
    onServer.sort();
    QCOMPARE(onServer, expected);
    // And a sync after that changes nothing.
    const SyncResult again = s.sync();
    SYNC_OK(again);
    QCOMPARE(again.outcome.sent + again.outcome.received, 0);
}

// With nothing changed on either side, a sync is one request: the sync report.
void TestSyncEndToEnd::unchangedBookCostsOneRequest() {
    Setup s;
    START(s);
    ListDocument document = newListDocument();
    document.edit(1).name = QStringLiteral("Ann Lee");
    s.writeList(document);
    SYNC_OK(s.sync());
    SYNC_OK(s.sync()); // the first gives the etags of its own PUTs where the server gave none
    s.proxy->clearRequests();
    const SyncResult unchanged = s.sync();
    SYNC_OK(unchanged);
    QCOMPARE(s.proxy->requestCount(), 1);
    QCOMPARE(s.proxy->requests().first().method, QByteArray("REPORT"));
}

QTEST_GUILESS_MAIN(TestSyncEndToEnd)
#include "tst_syncendtoend.moc"
