// SPDX-License-Identifier: GPL-3.0-or-later
// frmSync's "Remember password" against a real secret store: the test runs itself again inside
// a session bus of its own, with gnome-keyring unlocked by a known password and a home folder
// of its own, so that no user's keyring is ever touched.
#include "radicaleserver.h"
#include "storage/listfile.h"
#include "sync/passwordstore.h"
#include "ui/sync/synccontroller.h"
#include "ui/sync/syncwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Set by the outer run and read in main(): it tells the inner run not to start yet another
// session.
const char *const insideSession = "NOMENKIN_TEST_KEYRING_SESSION";

// Waits up to 10 s for the store's answer; without one, the caller gets a default-constructed
// Lookup.
passwordstore::Lookup lookUp(const QString &key) {
    std::optional<passwordstore::Lookup> answer;
    passwordstore::read(key, [&answer](passwordstore::Lookup found) { answer = found; });
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
    return answer.value_or(passwordstore::Lookup{});
}

// False means either that the store reported failure or that it gave no answer within 10 s.
bool store(const QString &key, const QString &password) {
    std::optional<bool> stored;
    passwordstore::write(key, password, [&stored](bool done) { stored = done; });
    (void)QTest::qWaitFor([&stored] { return stored.has_value(); }, 10000);
    return stored.value_or(false);
}

} // namespace

class TestRememberPassword : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void clickOnTheBox_data() {
        QTest::addColumn<bool>("ticked");    // the box before the click
        QTest::addColumn<bool>("keptAfter"); // the password stored after it
        QTest::newRow("untick deletes at once") << true << false;
        QTest::newRow("tick keeps it") << false << true;
    }

    // Runs once for each row above. Both rows begin with a stored password, so the second one
    // shows that ticking the box leaves an existing entry alone.
    void clickOnTheBox() {
        QFETCH(bool, ticked);
        QFETCH(bool, keptAfter);
        const QString server = QStringLiteral("https://dav.example.org");
        const QString user = QStringLiteral("ann");
        // Built from the same two strings that are typed into the window below, so test and window
        // mean the same entry.
        const QString key = passwordstore::keyOf(server, user);
        QVERIFY(store(key, QStringLiteral("secret-1")));
        // Proves the entry is there first; otherwise NotStored at the end could come from a failed
        // write instead of the click.
        QCOMPARE(lookUp(key).status, passwordstore::Lookup::Status::Found);

        // Declared before the controller and the window, so the folder is removed only after both
        // are destroyed.
        QTemporaryDir roots;
        SyncController controller;
        controller.setRoots(roots.filePath(QStringLiteral("config")),
                            roots.filePath(QStringLiteral("state")));
        SyncWindow window(roots.filePath(QStringLiteral("family.lst")), &controller);
        window.show();
        window.findChild<QLineEdit *>(QStringLiteral("txtServer"))->setText(server);
        window.findChild<QLineEdit *>(QStringLiteral("txtUser"))->setText(user);
        auto *remember = window.findChild<QCheckBox *>(QStringLiteral("chkRemember"));
        QVERIFY(remember);
        // setChecked() only sets the starting state and doesn't emit clicked(); the click below
        // then flips it, for example from ticked to unticked in the first row.
        remember->setChecked(ticked);
        QSignalSpy forgotten(&window, &SyncWindow::passwordForgotten);
        remember->click();
        QCOMPARE(remember->isChecked(), !ticked);
        // The deletion ends after the click returns, and wait() counts only a signal that arrives
        // while it is waiting. Looking up the key before that could still find the password.
        if (!keptAfter)
            QVERIFY(forgotten.wait(10000));
        const passwordstore::Lookup after = lookUp(key);
        QCOMPARE(after.status, keptAfter ? passwordstore::Lookup::Status::Found
                                         : passwordstore::Lookup::Status::NotStored);
    }

    // With a secret store that takes the password, a sync with "Remember password" ticked
    // keeps it there and the window has nothing to say about it.
    void rememberedPasswordIsNotToldAsLost() {
        RadicaleServer server;
        QString error;
        QVERIFY2(server.start(&error), qPrintable(error));
        QTemporaryDir roots;
        const QString list = roots.filePath(QStringLiteral("family.lst"));
        ListDocument document = newListDocument();
        document.edit(1).name = QStringLiteral("Ann Lee");
        QVERIFY(writeListFile(list, document).ok());
        SyncController controller;
        controller.setRoots(roots.filePath(QStringLiteral("config")),
                            roots.filePath(QStringLiteral("state")));
        SyncWindow window(list, &controller);
        window.show();
        // Kept as one string because it is both typed into the window and used for the key; a
        // different spelling could give another key.
        const QString serverText = server.url().toString();
        window.findChild<QLineEdit *>(QStringLiteral("txtServer"))->setText(serverText);
        window.findChild<QLineEdit *>(QStringLiteral("txtUser"))->setText(server.options().user);
        window.findChild<QLineEdit *>(QStringLiteral("txtPassword"))
            ->setText(server.options().password);
        window.findChild<QPushButton *>(QStringLiteral("cmdFindBooks"))->click();
        auto *books = window.findChild<QComboBox *>(QStringLiteral("cmbBook"));
        QVERIFY(books);
        // The books arrive from the server some time after the click, and the sync needs one to
        // work on.
        QTRY_VERIFY_WITH_TIMEOUT(books->count() > 0, 20000);
        auto *remember = window.findChild<QCheckBox *>(QStringLiteral("chkRemember"));
        QVERIFY(remember);
        // Clicked only when unticked, since a click on a ticked box would untick it and forget the
        // password.
        if (!remember->isChecked())
            remember->click();
        window.findChild<QPushButton *>(QStringLiteral("cmdSyncNow"))->click();
        QVERIFY(QTest::qWaitFor([&controller] { return !controller.running(); }, 30000));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblState"))->text(),
                 QStringLiteral("Done."));
        const passwordstore::Lookup kept =
            lookUp(passwordstore::keyOf(serverText, server.options().user));
        QCOMPARE(kept.status, passwordstore::Lookup::Status::Found);
        QCOMPARE(kept.password, server.options().password);
        auto *note = window.findChild<QLabel *>(QStringLiteral("lblPasswordNote"));
        QVERIFY(note);
        // isVisible() is also false for any child of a hidden window, so this check means
        // something only because of show() above.
        QVERIFY(!note->isVisible());
        QCOMPARE(note->text(), QString());
    }
};

// Runs in two roles: the outer process only prepares the session and passes on the result, the
// inner one runs the tests.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty(insideSession)) {
        // Outside: start the session bus, the unlocked keyring and this test again inside it.
        QCoreApplication outside(argc, argv);
        QTemporaryDir home;
        // Starts from the full environment so that settings such as PATH still reach the inner
        // run.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(insideSession), QStringLiteral("1"));
        environment.insert(QStringLiteral("HOME"), home.path());
        // Set besides HOME because an inherited XDG_DATA_HOME would take precedence and lead out
        // of the temporary home.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        QProcess inside;
        inside.setProcessEnvironment(environment);
        inside.setProcessChannelMode(QProcess::ForwardedChannels);
        // After "-c" and the script, bash takes the next argument as $0 and the rest as $@. With
        // argv {"tst", "-v2"} the script ends in exec "tst" "-v2". printf adds no newline, which
        // would otherwise reach the daemon with the password. If the daemon fails, the script ends
        // with 9 before any test; exec makes the test's exit code the shell's own.
        QStringList arguments = {QStringLiteral("--"), QStringLiteral("bash"), QStringLiteral("-c"),
                                 QStringLiteral("printf 'keyring test 1' | gnome-keyring-daemon "
                                                "--unlock --components=secrets >/dev/null || "
                                                "exit 9\nexec \"$0\" \"$@\"")};
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        inside.start(QStringLiteral("dbus-run-session"), arguments);
        // Also false when dbus-run-session could not be started. The 120 s cover the whole inner
        // run, so longer waits in the tests may need a higher limit here.
        if (!inside.waitForFinished(120000)) {
            std::fputs("the test in its keyring session did not end\n", stderr);
            return 1;
        }
        // exitCode() means nothing after a crash, so a crash is turned into 1; otherwise the inner
        // result is passed on unchanged.
        return inside.exitStatus() == QProcess::NormalExit ? inside.exitCode() : 1;
    }
    // The tests open real widgets, so the inner run needs a QApplication, where the outer one
    // manages with QCoreApplication.
    QApplication application(argc, argv);
    TestRememberPassword test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rememberpassword.moc"
