// SPDX-License-Identifier: GPL-3.0-or-later
// frmSync and Tools > Sync Now on the real widgets against a real Radicale on loopback: pairing
// by the found books, the sync in the background with its status sentence and report, its undo,
// a book paired with another list, Forget Pairing, the http:// warning and a wrong password.

#include "language/language.h"
#include "radicaleserver.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "sync/davclient.h"
#include "sync/syncstate.h"
#include "ui/main/mainwindow.h"
#include "ui/sync/synccontroller.h"
#include "uisupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace uitest;

namespace {

// A server with one card, a list of one person loaded in Main, the sync's folders the test's.
struct Setup {
    // Members are destroyed in reverse order, so main goes first, while its two root folders, the
    // working folder and the server still exist.
    RadicaleServer server;
    testfiles::WorkingFolder folder;
    QTemporaryDir roots;
    Main main;

    // Server options such as the certificate files or a second book have to be set before this
    // call, since the server starts with them here. On a failure it returns false with the reason
    // in *error, and START turns that into a failed test.
    bool start(QString *error) {
        if (!server.start(error))
            return false;
        // The card is put in the server's folder as a file, without a request. Cy is on the server
        // and Ann in the list, so a first sync has one person to receive and one to send.
        testfiles::writeBytes(server.bookFolder() + QStringLiteral("/s1.vcf"),
                              "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:s1\r\nFN:Cy Dunn\r\n"
                              "N:Dunn;Cy;;;\r\nEND:VCARD\r\n");
        // family.lst gets Ann as person 1. other.lst stays a new list and serves as the second
        // list a book can be paired with.
        ListDocument document = newListDocument();
        document.edit(1).name = QStringLiteral("Ann Lee");
        if (!writeListFile(QStringLiteral("family.lst"), document) ||
            !writeListFile(QStringLiteral("other.lst"), newListDocument())) {
            *error = QStringLiteral("cannot write the lists");
            return false;
        }
        // The roots are set before the window is shown or a menu used, so that pairings and states
        // land in the temporary folder. pairings() and store() below read the same two folders.
        main.syncController().setRoots(roots.filePath(QStringLiteral("config")),
                                       roots.filePath(QStringLiteral("state")));
        main.show();
        find<QLineEdit>(&main, "txtList")->setText(QStringLiteral("family.lst"));
        click(&main, "cmdLoadList");
        return true;
    }
    // A new object on each call, made over the folder the controller was given: the tests look at
    // what was stored and share no object with the window.
    SyncPairings pairings() const { return SyncPairings(roots.filePath(QStringLiteral("config"))); }
    QString bookUrl() const { return server.url().resolved(QUrl(server.bookHref())).toString(); }
    SyncStateStore store() const { return SyncStateStore(roots.filePath(QStringLiteral("state"))); }
    // The state is found by the book's URL, not by the list, so this path is right just as long as
    // bookUrl() gives the same text as the window's pairing.
    QString statePath() const { return store().statePath(bookUrl()); }
    // `list` paired with the server's book, as frmSync pairs it.
    Pairing pairingOf(const QString &list) const {
        // pinnedCertificate is left at its default, so such a pairing trusts no certificate of its
        // own. The path is stored as the caller gives it.
        Pairing pairing;
        pairing.listPath = list;
        pairing.server = server.url().toString();
        pairing.user = server.options().user;
        pairing.bookUrl = bookUrl();
        pairing.bookName = QStringLiteral("Family");
        return pairing;
    }
    // frmSync opened from the menu with the account typed and the books found.
    QWidget *openAndFind(const QString &password) {
        triggerMenu(&main, "D5");
        QWidget *window = topLevel("frmSync");
        if (!window)
            return nullptr;
        typeInto(window, "txtServer", server.url().toString());
        typeInto(window, "txtUser", server.options().user);
        typeInto(window, "txtPassword", password);
        click(window, "cmdFindBooks");
        // The search runs on after the click, so the events are processed until a book is in the
        // drop-down. After 20 seconds without one the result is null, which is why each caller
        // checks the window before using it.
        if (!QTest::qWaitFor([&] { return find<QComboBox>(window, "cmbBook")->count() > 0; },
                             20000))
            return nullptr;
        return window;
    }
    // Waits up to 30 seconds for the controller to be idle. It also returns true at once when no
    // sync was started, so a caller has to check the sentence, the list or the state as well to
    // know that one took place.
    bool waitForSync() {
        return QTest::qWaitFor([&] { return !main.syncController().running(); }, 30000);
    }
};

// A macro and not a function, because QVERIFY2 returns from the function it stands in: here that
// ends the test itself. The do/while makes it one statement and keeps startError out of the test's
// scope.
#define START(setup)                                                                               \
    do {                                                                                           \
        QString startError;                                                                        \
        QVERIFY2((setup).start(&startError), qPrintable(startError));                              \
    } while (false)

QString stateText(QWidget *window) {
    return find<QLabel>(window, "lblState")->text();
}

// Overwrites the label from outside, so that a later check can't be met by a sentence left from an
// earlier step.
void showState(QWidget *window, const QString &text) {
    find<QLabel>(window, "lblState")->setText(text);
}

// Compared as a whole with the note in the window, so a change of wording there has to be made
// here too.
const QString notRemembered =
    QStringLiteral("No secret store answered, so the password could not be remembered: it will "
                   "be asked for again in the next session.");

QString lastSyncText(QWidget *window) {
    return find<QLabel>(window, "lblLastSync")->text();
}

// The time in the local zone, cut to the minute, in the form used with no translation installed.
// 09:30 UTC reads as 10:30 where the zone is one hour ahead.
QString shownTime(const QDateTime &time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first, to
// fill the rows for the test of the same name. Each test builds its own Setup, so none depends on
// what another left behind.
class TestSyncWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once, before the first test. The bus address names a socket that does not exist, and it
    // is set before a Main is made, so that nothing has connected to the real session bus by then.
    void initTestCase() {
        installLook();
        // No secret store in these rows: the password is typed, and kept for the session only.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/nomenkin-test-bus");
    }
    void pairSyncUndoAndSyncAgain();
    void bookPairedWithAnotherListIsRefused();
    void forgetPairingChangesNeitherSide();
    void listMovedWhileOpenIsTold_data();
    void listMovedWhileOpenIsTold();
    void wrongPasswordIsAskedAgain();
    void untrustedCertificateTrustedThenRenewed();
    void lastSyncToldInALaterSession();
    void lastSyncAsTold_data();
    void lastSyncAsTold();
    void booksFoundAsCounted_data();
    void booksFoundAsCounted();
    void lastSyncTimeInTheLanguage_data();
    void lastSyncTimeInTheLanguage();
    void passwordNotRememberedIsTold_data();
    void passwordNotRememberedIsTold();
};

void TestSyncWindow::pairSyncUndoAndSyncAgain() {
    Setup s;
    START(s);
    // The exact bytes are kept, because the undo further down has to give back the same file and
    // not just the same people.
    const QByteArray listBefore = testfiles::readBytes(QStringLiteral("family.lst"));
    QWidget *window = s.openAndFind(s.server.options().password);
    QVERIFY(window);
    // The test server is http://: the window says the password crosses in the clear.
    QVERIFY(find<QLabel>(window, "lblWarning")->isVisible());
    QCOMPARE(find<QComboBox>(window, "cmbBook")->currentText(), QStringLiteral("Family"));
    click(window, "cmdSyncNow");
    QVERIFY(s.waitForSync());
    // The one received is Cy from s1.vcf, the one sent is Ann from family.lst. The counts follow
    // from what Setup::start wrote.
    QCOMPARE(s.main.statusBar()->currentMessage(),
             QStringLiteral("Synced family.lst with \u201CFamily\u201D on 127.0.0.1: 1 person "
                            "received, 1 sent, 0 deleted here, 0 conflicts."));
    QWidget *report = topLevel("frmSyncReport");
    QVERIFY(report && report->isVisible());
    QVERIFY(find<QPlainTextEdit>(report, "txtReport")
                ->toPlainText()
                .contains(QStringLiteral("Cy Dunn")));
    QVERIFY(testfiles::readBytes(QStringLiteral("family.lst")).contains("Cy Dunn"));
    QVERIFY(QFile::exists(s.statePath()));
    // s1.vcf and the card made for Ann.
    QCOMPARE(QDir(s.server.bookFolder()).entryList({QStringLiteral("*.vcf")}).size(), 2);
    // The name drop-down shows the person received.
    QCOMPARE(find<QComboBox>(&s.main, "cmbName")->count(), 2);

    // Undo takes the list and the state back; the server keeps both cards.
    triggerMenu(&s.main, "mnuUndo");
    // List and state have to go back together. With the state file gone as well, the next sync
    // starts with no record of the one undone, and Cy's absence from the list can't be read as a
    // deletion.
    QCOMPARE(testfiles::readBytes(QStringLiteral("family.lst")), listBefore);
    QVERIFY(!QFile::exists(s.statePath()));
    QCOMPARE(QDir(s.server.bookFolder()).entryList({QStringLiteral("*.vcf")}).size(), 2);

    // Tools > Sync Now, the window closed: the server's card comes in again, Ann is not made
    // twice.
    window->close();
    // The undo left the pairing in place, and the password typed before is still held for the
    // session, so this sync runs without the window.
    triggerMenu(&s.main, "D6");
    QVERIFY(s.waitForSync());
    QVERIFY2(s.main.statusBar()->currentMessage().startsWith(QStringLiteral("Synced")),
             qPrintable(s.main.statusBar()->currentMessage()));
    QVERIFY(testfiles::readBytes(QStringLiteral("family.lst")).contains("Cy Dunn"));
    // Ann's card is already on the server from the sync undone. Had she been sent as somebody new,
    // there would be three files.
    QCOMPARE(QDir(s.server.bookFolder()).entryList({QStringLiteral("*.vcf")}).size(), 2);
    // The password is in no file the window's syncs wrote.
    const QByteArray secret = s.server.options().password.toUtf8();
    for (const QString &file : {s.statePath(), s.pairings().filePath(),
                                QDir::current().filePath(QStringLiteral("family.lst"))})
        QVERIFY2(!testfiles::readBytes(file).contains(secret), qPrintable(file));
}

void TestSyncWindow::bookPairedWithAnotherListIsRefused() {
    Setup s;
    START(s);
    // canonicalFilePath gives the absolute path with links resolved, and an empty string for a
    // file that does not exist. Setup::start has written other.lst by now, so the pairing gets a
    // real path.
    QVERIFY(
        s.pairings().pair(s.pairingOf(QFileInfo(QStringLiteral("other.lst")).canonicalFilePath())));
    const QByteArray listBefore = testfiles::readBytes(QStringLiteral("family.lst"));
    QWidget *window = s.openAndFind(s.server.options().password);
    QVERIFY(window);
    click(window, "cmdSyncNow");
    // Checked straight after the click, with no wait: the refusal comes before a sync is put in
    // the background.
    QVERIFY(!s.main.syncController().running());
    QVERIFY2(stateText(window).contains(QStringLiteral("other.lst")),
             qPrintable(stateText(window)));
    QCOMPARE(testfiles::readBytes(QStringLiteral("family.lst")), listBefore);
}

void TestSyncWindow::forgetPairingChangesNeitherSide() {
    Setup s;
    START(s);
    QWidget *window = s.openAndFind(s.server.options().password);
    QVERIFY(window);
    click(window, "cmdSyncNow");
    QVERIFY(s.waitForSync());
    // Read after the sync, not before it: forgetting must keep Cy, who has just been received, and
    // not take the list back as an undo does.
    const QByteArray listSynced = testfiles::readBytes(QStringLiteral("family.lst"));
    QVERIFY(QFile::exists(s.statePath()));
    click(window, "cmdUnpair");
    QVERIFY2(stateText(window).contains(QStringLiteral("no longer paired")),
             qPrintable(stateText(window)));
    // Both records go, the pairing of the list and the state of the book, while the list and the
    // two cards stay as the sync left them.
    QVERIFY(!RESULT_VALUE(s.pairings().forList(QStringLiteral("family.lst"))).has_value());
    QVERIFY(!QFile::exists(s.statePath()));
    QCOMPARE(testfiles::readBytes(QStringLiteral("family.lst")), listSynced);
    QCOMPARE(QDir(s.server.bookFolder()).entryList({QStringLiteral("*.vcf")}).size(), 2);
    // Not paired now, Sync Now opens the window instead of syncing.
    window->close();
    triggerMenu(&s.main, "D6");
    QVERIFY(!s.main.syncController().running());
    QWidget *again = topLevel("frmSync");
    QVERIFY(again && again->isVisible());
}

// The two rows differ in whether a pairing exists when the file is renamed. The same click on Sync
// Now then has to give a different reason.
void TestSyncWindow::listMovedWhileOpenIsTold_data() {
    QTest::addColumn<bool>("syncedBefore");
    QTest::addColumn<QString>("told");

    QTest::newRow("paired, then moved") << true << QStringLiteral("no longer paired");
    QTest::newRow("never paired, then moved") << false << QStringLiteral("load the list");
}

// The list renamed while frmSync is open: Sync Now says why it does not sync, pairs nothing
// and changes nothing on the server.
void TestSyncWindow::listMovedWhileOpenIsTold() {
    QFETCH(bool, syncedBefore);
    QFETCH(QString, told);

    Setup s;
    START(s);
    QWidget *window = s.openAndFind(s.server.options().password);
    QVERIFY(window);
    if (syncedBefore) {
        click(window, "cmdSyncNow");
        QVERIFY(s.waitForSync());
    }
    // The file's bytes are compared later, so a pairing added, dropped or changed by the refused
    // click would show.
    const QByteArray pairingsBefore =
        testfiles::readBytes(s.roots.filePath(QStringLiteral("config/sync-pairings.json")));
    const QStringList cardsBefore =
        QDir(s.server.bookFolder()).entryList({QStringLiteral("*.vcf")});
    // Renamed on disk behind the program's back: the main window still has family.lst loaded, and
    // frmSync was opened for that name.
    QVERIFY(QFile::rename(QStringLiteral("family.lst"), QStringLiteral("moved.lst")));

    // After the first sync or the search the label already holds a sentence. Emptied here, it can
    // match only through what the next click writes.
    showState(window, QString());
    click(window, "cmdSyncNow");
    QVERIFY(!s.main.syncController().running());
    QVERIFY2(stateText(window).contains(told), qPrintable(stateText(window)));
    QCOMPARE(testfiles::readBytes(s.roots.filePath(QStringLiteral("config/sync-pairings.json"))),
             pairingsBefore);
    QCOMPARE(QDir(s.server.bookFolder()).entryList({QStringLiteral("*.vcf")}), cardsBefore);
}

// A wrong password: the window asks for it again (once, for this attempt), nothing changes.
void TestSyncWindow::wrongPasswordIsAskedAgain() {
    Setup s;
    START(s);
    const QByteArray listBefore = testfiles::readBytes(QStringLiteral("family.lst"));
    QWidget *window = s.openAndFind(s.server.options().password);
    QVERIFY(window);
    // The books were found with the right password, so the wrong one is first met by the sync
    // itself.
    typeInto(window, "txtPassword", QStringLiteral("not the password"));
    click(window, "cmdSyncNow");
    QVERIFY(s.waitForSync());
    QVERIFY2(stateText(window).contains(QStringLiteral("type the password again")),
             qPrintable(stateText(window)));
    // The refused password is cleared from the field, so a second click can't send it again
    // unseen.
    QCOMPARE(find<QLineEdit>(window, "txtPassword")->text(), QString());
    QCOMPARE(testfiles::readBytes(QStringLiteral("family.lst")), listBefore);
    // Just the ending is compared, since the sentence starts with the time of the sync, which the
    // test does not know.
    QVERIFY2(lastSyncText(window).endsWith(
                 QStringLiteral(": failed; nothing changed in the list or on the server.")),
             qPrintable(lastSyncText(window)));
    // Tools > Sync Now does not try the refused password again: it asks.
    triggerMenu(&s.main, "D6");
    QVERIFY(!s.main.syncController().running());
    // (once the secret store has answered that it holds none)
    QTRY_VERIFY2_WITH_TIMEOUT(stateText(window).contains(QStringLiteral("Type the password")),
                              qPrintable(stateText(window)), 15000);
    typeInto(window, "txtPassword", s.server.options().password);
    click(window, "cmdSyncNow");
    QVERIFY(s.waitForSync());
    // The right password now completes the sync with the same window and pairing, so the refused
    // attempt left nothing that blocks a later one.
    QVERIFY(testfiles::readBytes(QStringLiteral("family.lst")).contains("Cy Dunn"));
    QVERIFY2(lastSyncText(window).endsWith(
                 QStringLiteral(": 1 person received, 1 sent, 0 deleted here, 0 conflicts.")),
             qPrintable(lastSyncText(window)));
}

// A home server's own certificate: refused with its fingerprint, trusted by the user for this
// pairing, which then syncs; renewed, it is refused again with the new fingerprint.
void TestSyncWindow::untrustedCertificateTrustedThenRenewed() {
    Setup s;
    QTemporaryDir certificates;
    QString error;
    // Returns the path of the certificate, or an empty string with the reason in error. Its key
    // lies beside it under the same name: "first" gives first.key.
    const QString first = makeCertificate(certificates.path(), QStringLiteral("first"), &error);
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    const QString renewed = makeCertificate(certificates.path(), QStringLiteral("renewed"), &error);
    QVERIFY2(!renewed.isEmpty(), qPrintable(error));
    // Set before START, as the server has to come up with the certificate for its address to be
    // https.
    s.server.options().certificateFile = first;
    s.server.options().keyFile = certificates.filePath(QStringLiteral("first.key"));
    START(s);
    // Works out the fingerprint from the PEM file with DavClient's own function, so that the text
    // has the same form as the one in the window.
    auto fingerprintOf = [](const QString &pem) {
        return DavClient::fingerprint(QSslCertificate(testfiles::readBytes(pem), QSsl::Pem));
    };

    // openAndFind() would not do here: it waits for a book to appear, and none does until the
    // certificate is trusted.
    triggerMenu(&s.main, "D5");
    QWidget *window = topLevel("frmSync");
    QVERIFY(window);
    QVERIFY(s.server.url().scheme() == QLatin1String("https"));
    typeInto(window, "txtServer", s.server.url().toString());
    QVERIFY(!find<QLabel>(window, "lblWarning")->isVisible());
    typeInto(window, "txtUser", s.server.options().user);
    typeInto(window, "txtPassword", s.server.options().password);
    click(window, "cmdFindBooks");
    auto *certificate = find<QLabel>(window, "lblCertificate");
    QTRY_VERIFY_WITH_TIMEOUT(certificate->isVisible(), 20000);
    QVERIFY2(certificate->text().contains(fingerprintOf(first)), qPrintable(certificate->text()));
    QCOMPARE(find<QComboBox>(window, "cmbBook")->count(), 0);

    // Trusting does not repeat the search, so the books have to be looked for again. No pairing
    // exists yet at this point; the sync below makes it, with the trusted certificate in it.
    click(window, "cmdTrust");
    click(window, "cmdFindBooks");
    QTRY_VERIFY2_WITH_TIMEOUT(find<QComboBox>(window, "cmbBook")->count() == 1,
                              qPrintable(stateText(window)), 20000);
    click(window, "cmdSyncNow");
    QVERIFY(s.waitForSync());
    QVERIFY2(s.main.statusBar()->currentMessage().startsWith(QStringLiteral("Synced")),
             qPrintable(s.main.statusBar()->currentMessage()));
    const std::optional<Pairing> pairing =
        RESULT_VALUE(s.pairings().forList(QStringLiteral("family.lst")));
    QVERIFY(pairing.has_value());
    // The pinned certificate is compared by fingerprint, so a difference in how the PEM text is
    // laid out does not matter.
    QCOMPARE(fingerprintOf(first),
             DavClient::fingerprint(QSslCertificate(pairing->pinnedCertificate, QSsl::Pem)));

    // The server's certificate renewed: the pinned one no longer matches, the sync is refused
    // and the new fingerprint shown; the list is left as it was.
    s.server.stop();
    s.server.options().certificateFile = renewed;
    s.server.options().keyFile = certificates.filePath(QStringLiteral("renewed.key"));
    QVERIFY2(s.server.start(&error), qPrintable(error));
    // The server came back on another port, so address and book URL are renewed while the copy
    // keeps the old pinned certificate. The old pairing is forgotten first, which leaves the list
    // with this one alone. Without the move, the sync would fail to connect and not get as far as
    // the certificate.
    Pairing moved = *pairing;
    moved.server = s.server.url().toString();
    moved.bookUrl = s.server.url().resolved(QUrl(s.server.bookHref())).toString();
    QVERIFY(s.pairings().forget(pairing->listPath));
    QVERIFY(s.pairings().pair(moved));
    const QByteArray listBefore = testfiles::readBytes(QStringLiteral("family.lst"));
    // (On its new port the account's password is not known this session: the window asks.)
    window->close();
    triggerMenu(&s.main, "D6");
    QTRY_VERIFY_WITH_TIMEOUT(topLevel("frmSync") && topLevel("frmSync")->isVisible(), 15000);
    window = topLevel("frmSync");
    QTRY_VERIFY_WITH_TIMEOUT(stateText(window).contains(QStringLiteral("Type the password")),
                             15000);
    typeInto(window, "txtPassword", s.server.options().password);
    click(window, "cmdSyncNow");
    QVERIFY(s.waitForSync());
    QVERIFY2(s.main.statusBar()->currentMessage().contains(QStringLiteral("not trusted")),
             qPrintable(s.main.statusBar()->currentMessage()));
    QVERIFY2(find<QLabel>(window, "lblCertificate")->text().contains(fingerprintOf(renewed)),
             qPrintable(find<QLabel>(window, "lblCertificate")->text()));
    QCOMPARE(testfiles::readBytes(QStringLiteral("family.lst")), listBefore);
}

// The window of a later session tells how the last sync ended, from what that sync kept: its
// time and its counts, worded anew.
void TestSyncWindow::lastSyncToldInALaterSession() {
    Setup s;
    START(s);
    // A QPointer turns null when the window is deleted, which the wait after close() relies on.
    QPointer<QWidget> window = s.openAndFind(s.server.options().password);
    QVERIFY(window);
    click(window, "cmdSyncNow");
    QVERIFY(s.waitForSync());
    const QString told =
        QStringLiteral(": 1 person received, 1 sent, 0 deleted here, 0 conflicts.");
    QVERIFY2(lastSyncText(window).endsWith(told), qPrintable(lastSyncText(window)));
    window->close();
    // The old window has to be gone before the next one opens, or topLevel("frmSync") could find
    // the old one, with its sentence still in it.
    QTRY_VERIFY(!window);
    s.main.close();

    // A second main window over the same two folders stands in for a later session: what it tells
    // about the last sync has to come from disk.
    Main later;
    later.syncController().setRoots(s.roots.filePath(QStringLiteral("config")),
                                    s.roots.filePath(QStringLiteral("state")));
    later.show();
    find<QLineEdit>(&later, "txtList")->setText(QStringLiteral("family.lst"));
    click(&later, "cmdLoadList");
    triggerMenu(&later, "D5");
    QWidget *again = topLevel("frmSync");
    QVERIFY(again && again->isVisible());
    // The time is read from the store, because the test can't know the minute in which the sync
    // ended.
    const std::optional<LastSync> last = RESULT_VALUE(s.store().readLastSync(s.bookUrl()));
    QVERIFY(last.has_value());
    QCOMPARE(lastSyncText(again), QStringLiteral("Last sync on ") + shownTime(last->time) + told);
}

void TestSyncWindow::lastSyncAsTold_data() {
    QTest::addColumn<QString>("kept"); // "nothing", "state only" or "told"
    QTest::addColumn<LastSync>("last");
    QTest::addColumn<QString>("expected"); // %1: the time shown
    const QDateTime when(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC);
    QTest::newRow("never synced") << QStringLiteral("nothing") << LastSync()
                                  << QStringLiteral("Not synced yet.");
    QTest::newRow("a state kept before the end was told")
        << QStringLiteral("state only") << LastSync() << QStringLiteral("Last sync: %1.");
    // The counts are, in order, received, sent, deleted here, deleted on the server and conflicts:
    // {2, 1, 0, 3, 1} gives the sentence below. Deletions on the server are named when there are
    // some; the sentences of the other tests, with none, leave them out. One conflict takes the
    // singular.
    QTest::newRow("synced, deletions on the server")
        << QStringLiteral("told") << LastSync{when, LastSync::End::Synced, false, {2, 1, 0, 3, 1}}
        << QStringLiteral("Last sync on %1: 2 people received, 1 sent, 0 deleted here, 3 deleted "
                          "on the server, 1 conflict.");
    QTest::newRow("stopped before anything")
        << QStringLiteral("told") << LastSync{when, LastSync::End::Stopped, false, {}}
        << QStringLiteral("Last sync on %1: stopped before anything changed.");
    // The flag after the end tells whether something had already changed. With true the sentence
    // promises that the next sync finishes the work, with false it says that nothing changed.
    QTest::newRow("stopped part way")
        << QStringLiteral("told") << LastSync{when, LastSync::End::Stopped, true, {}}
        << QStringLiteral("Last sync on %1: stopped part way; the next sync finishes it.");
    QTest::newRow("failed")
        << QStringLiteral("told") << LastSync{when, LastSync::End::Failed, false, {}}
        << QStringLiteral("Last sync on %1: failed; nothing changed in the list or on the server.");
    QTest::newRow("failed part way")
        << QStringLiteral("told") << LastSync{when, LastSync::End::Failed, true, {}}
        << QStringLiteral("Last sync on %1: failed part way; the next sync finishes it.");
}

// What another session or `nomenkin sync` on a timer kept, as the window tells it.
void TestSyncWindow::lastSyncAsTold() {
    QFETCH(QString, kept);
    QFETCH(LastSync, last);
    QFETCH(QString, expected);
    Setup s;
    START(s);
    // Paired straight in the store, with no sync run, so that the window finds just what each row
    // puts there. This has to be done before the window is opened.
    QVERIFY(s.pairings().pair(s.pairingOf(QStringLiteral("family.lst"))));
    SyncStateStore store = s.store();
    if (kept == QLatin1String("state only")) {
        QVERIFY(store.write(s.bookUrl(), BookState()));
        // With no record of how the sync ended, the time shown is the one at which the state file
        // was last written.
        expected = expected.arg(shownTime(QFileInfo(s.statePath()).lastModified()));
    } else if (kept == QLatin1String("told")) {
        QVERIFY(store.write(s.bookUrl(), BookState()));
        QVERIFY(store.writeLastSync(s.bookUrl(), last));
        // Read back before the window is opened, so that a fault in storing the record is told
        // apart from one in its wording.
        QCOMPARE(RESULT_VALUE(store.readLastSync(s.bookUrl())), std::optional<LastSync>(last));
        expected = expected.arg(shownTime(last.time));
    }
    triggerMenu(&s.main, "D5");
    QWidget *window = topLevel("frmSync");
    QVERIFY(window && window->isVisible());
    QCOMPARE(lastSyncText(window), expected);
}

// The books found, counted in the plural forms of the language shown.
void TestSyncWindow::booksFoundAsCounted_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("books");
    QTest::addColumn<QString>("told");
    QTest::newRow("English, one") << QString() << 1
                                  << QStringLiteral("Found 1 address book. Choose the book, then "
                                                    "press Sync Now.");
    QTest::newRow("English, two") << QString() << 2
                                  << QStringLiteral("Found 2 address books. Choose the book, then "
                                                    "press Sync Now.");
    QTest::newRow("Spanish, one")
        << QStringLiteral("es") << 1
        << QStringLiteral("Se encontr\u00F3 1 libreta de direcciones. Elija la libreta y pulse "
                          "Sincronizar ahora.");
    QTest::newRow("Spanish, two")
        << QStringLiteral("es") << 2
        << QStringLiteral("Se encontraron 2 libretas de direcciones. Elija la libreta y pulse "
                          "Sincronizar ahora.");
    QTest::newRow("German, one")
        << QStringLiteral("de") << 1
        << QStringLiteral("1 Adressbuch gefunden. W\u00E4hlen Sie das Adressbuch und dr\u00FCcken "
                          "Sie dann Jetzt abgleichen.");
}

void TestSyncWindow::booksFoundAsCounted() {
    QFETCH(QString, code);
    QFETCH(int, books);
    QFETCH(QString, told);
    // Installed before Setup builds the main window, so that the windows are made in this language
    // from the start. An empty code stands for English, which needs no translation.
    if (!code.isEmpty())
        QVERIFY(language::installTranslations(code, true));
    Setup s;
    // The server offers one book by default; the second has to be in its options before START.
    if (books == 2)
        s.server.options().books << RadicaleServer::Book{QStringLiteral("work"),
                                                         QStringLiteral("Work")};
    START(s);
    QWidget *window = s.openAndFind(s.server.options().password);
    // Taken off before the checks, because a failed QVERIFY leaves the function at once and the
    // next test would then run in this language. The label keeps the sentence it already has.
    language::removeTranslations();
    QVERIFY(window);
    QCOMPARE(find<QComboBox>(window, "cmbBook")->count(), books);
    QCOMPARE(stateText(window), told);
}

// The time of the last sync written as the language writes dates, as Earlier Versions does.
void TestSyncWindow::lastSyncTimeInTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("format");
    QTest::newRow("English") << QString() << QStringLiteral("yyyy-MM-dd HH:mm");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("dd.MM.yyyy HH:mm");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("dd/MM/yyyy HH:mm");
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("dd/MM/yyyy HH:mm");
}

void TestSyncWindow::lastSyncTimeInTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, format);
    if (!code.isEmpty())
        QVERIFY(language::installTranslations(code, true));
    Setup s;
    START(s);
    QVERIFY(s.pairings().pair(s.pairingOf(QStringLiteral("family.lst"))));
    SyncStateStore store = s.store();
    // Day and month differ, so their order shows: 2026-12-01 in English, 01.12.2026 in German,
    // 01/12/2026 in French and Spanish, save where the local zone moves the date to 30 November,
    // which shows the order just as well.
    const QDateTime when(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC);
    QVERIFY(store.write(s.bookUrl(), BookState()));
    QVERIFY(store.writeLastSync(s.bookUrl(), LastSync{when, LastSync::End::Failed, false, {}}));
    triggerMenu(&s.main, "D5");
    QWidget *window = topLevel("frmSync");
    // The text is taken while the language is still installed, and a missing window gives an empty
    // string, so that the translations are removed in either case before a check can end the test.
    const QString told = window ? lastSyncText(window) : QString();
    language::removeTranslations();
    QVERIFY(window && window->isVisible());
    QVERIFY2(told.contains(when.toLocalTime().toString(format)), qPrintable(told));
}

// "Remember password" ticked with no secret store running: the sync goes on with the password
// typed, and the window says, beside the sync's own sentence and once for each sync, that it
// was not remembered.
void TestSyncWindow::passwordNotRememberedIsTold_data() {
    QTest::addColumn<bool>("remember");
    QTest::newRow("ticked: told") << true;
    QTest::newRow("not ticked: nothing to tell") << false;
}

void TestSyncWindow::passwordNotRememberedIsTold() {
    QFETCH(bool, remember);
    Setup s;
    START(s);
    QWidget *window = s.openAndFind(s.server.options().password);
    QVERIFY(window);
    auto *box = find<QCheckBox>(window, "chkRemember");
    // Clicked only when its state differs, so the test does not depend on how the box stands when
    // the window opens.
    if (box->isChecked() != remember)
        box->click();
    auto *note = find<QLabel>(window, "lblPasswordNote");
    // The second round shows that the note comes with each sync and that the first one does not
    // stop the second from running.
    for (int sync = 1; sync <= 2; ++sync) {
        click(window, "cmdSyncNow");
        QVERIFY(s.waitForSync());
        QCOMPARE(stateText(window), QStringLiteral("Done."));
        if (remember) {
            // The note may come after the sync has ended, once the secret store has failed to
            // answer, so it is waited for.
            QTRY_VERIFY_WITH_TIMEOUT(note->isVisible(), 10000);
            QCOMPARE(note->text(), notRemembered);
        } else {
            QVERIFY(!note->isVisible());
            QCOMPARE(note->text(), QString());
        }
        // Checked a second time because the note arrives late: it must stand beside the sync's own
        // sentence and not replace it.
        QCOMPARE(stateText(window), QStringLiteral("Done."));
    }
    QVERIFY(testfiles::readBytes(QStringLiteral("family.lst")).contains("Cy Dunn"));
}

// Makes the application object and runs the slots. The .moc file is included because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(TestSyncWindow)
#include "tst_syncwindow.moc"
