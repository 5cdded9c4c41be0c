// SPDX-License-Identifier: GPL-3.0-or-later
// `nomenkin sync LIST` run as a child process against a real Radicale: with the password in a
// real secret store (gnome-keyring on a session bus of the test's own, unlocked with a known
// password), with a store that holds none, and with no store at all. It never waits for input.

#include "radicaleserver.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "sync/passwordstore.h"
#include "sync/syncstate.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The paths are returned, not a yes or no, so a failed comparison with an empty list prints which
// file holds the secret. Hidden files and subfolders are searched too. A folder that does not
// exist gives an empty list, so a row whose sync created no such folder still passes.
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

class TestSyncCommand : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void syncFromTheTerminal_data();
    void syncFromTheTerminal();
};

// `store` picks how the child is started, and `said` is looked for inside standard error: a whole
// line for the successful rows, a fragment for the others. Exit code 3 covers both a store without
// the password and no store at all, so only the text tells those two apart.
void TestSyncCommand::syncFromTheTerminal_data() {
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("language"); // LANGUAGE and LANG; none for the tests' C locale
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");
    // One received is Cy Dunn, whose card lies on the server; one sent is Ann Lee, who is only in
    // the list.
    QTest::newRow("password in the secret store")
        << QStringLiteral("keyring with password") << QString() << 0
        << QStringLiteral("nomenkin: Synced family.lst with “Family” on 127.0.0.1: 1 person "
                          "received, 1 sent, 0 deleted here, 0 conflicts.\n");
    QTest::newRow("secret store without it")
        << QStringLiteral("empty keyring") << QString() << 3 << QStringLiteral("no password of");
    QTest::newRow("no secret store")
        << QStringLiteral("none") << QString() << 3 << QStringLiteral("no secret store answered");
    QTest::newRow("German, password in the secret store")
        << QStringLiteral("keyring with password") << QStringLiteral("de") << 0
        << QStringLiteral("nomenkin: family.lst wurde mit „Family“ auf 127.0.0.1 abgeglichen: 1 "
                          "Person empfangen, 1 gesendet, 0 hier gelöscht, 0 Konflikte.\n");
    QTest::newRow("German, no secret store")
        << QStringLiteral("none") << QStringLiteral("de") << 3
        << QStringLiteral("Kein Passwortspeicher hat geantwortet");
}

// Each row builds its own server, list, pairing and home folder, runs the command once, and then
// judges exit code, output, list and server folder. Nothing carries over from one row to the next.
void TestSyncCommand::syncFromTheTerminal() {
    QFETCH(QString, store);
    QFETCH(QString, language);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    RadicaleServer server;
    QString error;
    QVERIFY2(server.start(&error), qPrintable(error));
    const QByteArray onServer = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:s1\r\nFN:Cy Dunn\r\n"
                                "N:Dunn;Cy;;;\r\nEND:VCARD\r\n";
    testfiles::writeBytes(server.bookFolder() + QStringLiteral("/s1.vcf"), onServer);

    QTemporaryDir home;
    const QString lists = home.filePath(QStringLiteral("lists"));
    QVERIFY(QDir().mkpath(lists));
    ListDocument document = newListDocument();
    document.edit(1).name = QStringLiteral("Ann Lee");
    QVERIFY(writeListFile(lists + QStringLiteral("/family.lst"), document));
    // Kept as raw bytes, so a failing row can show that the list was not even rewritten with equal
    // content.
    const QByteArray listBefore = testfiles::readBytes(lists + QStringLiteral("/family.lst"));
    Pairing pairing;
    pairing.listPath = lists + QStringLiteral("/family.lst");
    // The stored address carries no user name or password. The same string also goes into the key
    // below, under which the account's password is stored.
    pairing.server = server.url().toString(QUrl::RemoveUserInfo);
    pairing.user = server.options().user;
    pairing.bookUrl = server.url().resolved(QUrl(server.bookHref())).toString();
    pairing.bookName = QStringLiteral("Family");
    const QString config = home.filePath(QStringLiteral("config"));
    const QString state = home.filePath(QStringLiteral("state"));
    // The folder has to be the one the child derives from XDG_CONFIG_HOME, set below to `config`;
    // saved elsewhere, the pairing would not be found.
    QVERIFY(SyncPairings(config + QStringLiteral("/nomenkin")).pair(pairing));

    // Starting from the system environment keeps PATH, by which `dbus-run-session` and `bash` are
    // found. The HOME and XDG entries then turn the child away from the files of whoever runs the
    // test.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_STATE_HOME"), state);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    // LC_ALL outranks LANG, so it has to go before the language can take effect. For "de" the
    // child gets LANGUAGE=de and LANG=de_DE.UTF-8.
    if (!language.isEmpty()) {
        env.remove(QStringLiteral("LC_ALL"));
        env.insert(QStringLiteral("LANGUAGE"), language);
        env.insert(QStringLiteral("LANG"), language + QStringLiteral("_DE.UTF-8"));
    }
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The script reads these four as quoted shell variables, so paths with spaces need no escaping
    // in its text.
    env.insert(QStringLiteral("PROGRAM"), QStringLiteral(NOMENKIN_PROGRAM));
    env.insert(QStringLiteral("STORE"), QStringLiteral(STORE_PASSWORD_PROGRAM));
    env.insert(QStringLiteral("KEY"), passwordstore::keyOf(pairing.server, pairing.user));
    env.insert(QStringLiteral("LISTS"), lists);
    QProcess program;
    program.setProcessEnvironment(env);
    // Nothing on standard input: the command must not wait for a person.
    program.setStandardInputFile(QProcess::nullDevice());
    // The address names a socket that does not exist. Without it the child would inherit the bus
    // of the desktop session running the test and could reach a real secret store there.
    if (store == QLatin1String("none")) {
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + home.filePath(QStringLiteral("no-bus")));
        // The process holds its own copy of the environment, so the address added after the first
        // call has to be handed over again.
        program.setProcessEnvironment(env);
        program.start(
            QStringLiteral(NOMENKIN_PROGRAM),
            {QStringLiteral("sync"), QStringLiteral("-C"), lists, QStringLiteral("family")});
    } else {
        // The keyring's own password and the account's reach the script on its standard
        // input, never in an argument.
        const QString script = QStringLiteral(
            "read -r keyring; read -r account\n"
            "printf '%s' \"$keyring\" | gnome-keyring-daemon --unlock --components=secrets "
            ">/dev/null || exit 9\n"
            "if [ -n \"$account\" ]; then printf '%s\\n' \"$account\" | \"$STORE\" \"$KEY\" "
            "|| exit 8; fi\n"
            "\"$PROGRAM\" sync -C \"$LISTS\" family </dev/null\n");
        // Undoes the null device set above, so that standard input is a pipe again and the writes
        // below reach the script.
        program.setStandardInputFile(QString());
        // The exit code comes through from the script, whose last command is the sync. Codes 9
        // (keyring not unlocked) and 8 (password not stored) match no row, so a failed preparation
        // cannot pass for a result of the sync.
        program.start(QStringLiteral("dbus-run-session"),
                      {QStringLiteral("--"), QStringLiteral("bash"), QStringLiteral("-c"), script});
        QVERIFY(program.waitForStarted(10000));
        // For the empty keyring the second line is blank, the script's `-n` test fails and nothing
        // is stored.
        const QByteArray account = store == QLatin1String("keyring with password")
                                       ? server.options().password.toUtf8()
                                       : QByteArray();
        // The order follows the script's two `read` calls: keyring first, account second.
        program.write("keyring test 1\n" + account + "\n");
        program.closeWriteChannel();
    }
    QVERIFY(program.waitForStarted(10000));
    QVERIFY2(program.waitForFinished(60000), "the command waited");
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    // Checked before the text, with both streams in the message, so a script that broke off early
    // shows its reason.
    QVERIFY2(program.exitCode() == exitCode,
             qPrintable(QStringLiteral("exit %1: %2 %3").arg(program.exitCode()).arg(out, err)));
    QVERIFY2(err.contains(said), qPrintable(out + err));
    // What the sync did is a message; the list and the state are its results.
    QCOMPARE(out, QString());
    QVERIFY(!(out + err).contains(server.options().password));
    const QByteArray listAfter = testfiles::readBytes(lists + QStringLiteral("/family.lst"));
    if (exitCode == 0) {
        QVERIFY(listAfter.contains("Cy Dunn"));
        // Two cards: `s1.vcf` from the start and the one sent for Ann Lee.
        QCOMPARE(QDir(server.bookFolder()).entryList({QStringLiteral("*.vcf")}).size(), 2);
    } else {
        QCOMPARE(listAfter, listBefore);
    }
    // The password is in no file of the program's: configuration, state, lists.
    for (const QString &folder : {config, state, lists})
        QCOMPARE(filesHolding(folder, server.options().password.toUtf8()), QStringList());
}

// Runs without a GUI application object, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestSyncCommand)
#include "tst_synccommand.moc"
