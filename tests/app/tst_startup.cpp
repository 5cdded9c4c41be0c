// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as a user starts it: it comes up and paints its window, in memory or on
// an X server of its own (without a session bus, as under xvfb-run), or, with no display to
// show it on, says so and ends; either way it ends cleanly, with no thread of its start-up
// left running. What it says before any application object exists is in the user's language.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestStartup : public QObject {
    Q_OBJECT

    QTemporaryDir m_locales; // a German locale, generated for the C library

    // The environment of a run with no display and German asked for, under the C library's
    // locale `locale` (LC_ALL).
    QProcessEnvironment germanWithoutDisplay(const QByteArray &locale) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "LANG", "LC_MESSAGES"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        environment.insert(QStringLiteral("LOCPATH"), m_locales.path());
        return environment;
    }

private Q_SLOTS:
    void initTestCase();
    void startsAndEnds_data();
    void startsAndEnds();
    void messagesBeforeTheApplicationInTheUsersLanguage_data();
    void messagesBeforeTheApplicationInTheUsersLanguage();
    void argumentsWithoutADisplayInTheUsersLanguage_data();
    void argumentsWithoutADisplayInTheUsersLanguage();
};

void TestStartup::initTestCase() {
    QVERIFY(m_locales.isValid());
    QCOMPARE(QProcess::execute(QStringLiteral("localedef"),
                               {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                QStringLiteral("UTF-8"),
                                m_locales.filePath(QStringLiteral("de_DE.UTF-8"))}),
             0);
}

void TestStartup::startsAndEnds_data() {
    QTest::addColumn<QString>("platform"); // empty: no display at all
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");

    const QStringList steps{"main", "application", "look", "window", "shown", "first-paint-ns"};
    QTest::newRow("offscreen, quits after its first paint")
        << QStringLiteral("offscreen") << 0 << steps << QString();
    QTest::newRow("X server, quits after its first paint")
        << QStringLiteral("xcb") << 0 << steps << QString();
    QTest::newRow("no display") << QString() << 2 << QStringList{}
                                << QStringLiteral("needs a graphical display and found none");
}

void TestStartup::startsAndEnds() {
    QFETCH(QString, platform);
    QFETCH(int, exitCode);
    QFETCH(QStringList, steps);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    // An X server of the test's own: it picks a free display and tells its number.
    const auto stop = [](QProcess *process) {
        process->terminate();
        process->waitForFinished(10000);
        delete process;
    };
    std::unique_ptr<QProcess, decltype(stop)> server(nullptr, stop);
    if (platform == QLatin1String("xcb")) {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        QVERIFY2(!xvfb.isEmpty(), "Xvfb is needed (package xvfb)");
        server.reset(new QProcess);
        server->start(xvfb,
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(server->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(server->canReadLine(), 30000);
        const QByteArray number = server->readLine().trimmed();
        QVERIFY2(!number.isEmpty(), "Xvfb gave no display");
        environment.insert(QStringLiteral("DISPLAY"),
                           QLatin1Char(':') + QString::fromLatin1(number));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    }
    if (!platform.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("NOMENKIN_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
#if defined(__SANITIZE_ADDRESS__)
    // Without a session bus the accessibility bridge has libdbus start one, forking the
    // program while its font thread runs; AddressSanitizer's allocator is not safe across such
    // a fork (the child can wait forever on a lock another thread held), where glibc's is.
    // The sanitizer build therefore starts the program on an X server with a bus of its own.
    if (platform == QLatin1String("xcb")) {
        const QString session = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        QVERIFY2(!session.isEmpty(), "dbus-run-session is needed (package dbus)");
        program.start(session, {QStringLiteral("--"), QStringLiteral(NOMENKIN_PROGRAM)});
    } else {
        program.start(QStringLiteral(NOMENKIN_PROGRAM), {});
    }
#else
    program.start(QStringLiteral(NOMENKIN_PROGRAM), {});
#endif
    QVERIFY2(program.waitForFinished(60000), "the program did not end");
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(err));
    if (!message.isEmpty())
        QVERIFY2(err.contains(message), qPrintable(err));

    // Every step of start-up once, in order, each at or after the one before.
    QStringList reached;
    qint64 previous = 0;
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList words = line.split(QLatin1Char(' '));
        QVERIFY2(words.size() == 2 || (words.size() == 3 && words.first() == "step"),
                 qPrintable(line));
        reached << words.at(words.size() - 2);
        bool ok = false;
        const qint64 at = words.last().toLongLong(&ok);
        QVERIFY2(ok && at >= previous, qPrintable(line));
        previous = at;
    }
    QCOMPARE(reached, steps);
}

// The messages told before any application object exists: that there is no display, and that
// a module of the program cannot be loaded (the program copied alone into a folder of its
// own). Under a German locale, generated so that the C library has it too, they are German;
// with the messages locale C they are English, byte for byte as ever.
void TestStartup::messagesBeforeTheApplicationInTheUsersLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("alone");        // the program without its modules beside it
    QTest::addColumn<QByteArray>("locale"); // LC_ALL; LANGUAGE is "de" throughout
    QTest::addColumn<QByteArray>("start");  // %1: the folder of the program alone
    QTest::addColumn<QByteArray>("end");

    const QByteArray display = "Nomenkin needs a graphical display and found none (DISPLAY is "
                               "not set): start it from a desktop session, or on a virtual "
                               "display with: xvfb-run nomenkin\n";
    QTest::newRow("no display, German")
        << QStringList() << false << QByteArray("de_DE.UTF-8")
        << QByteArray("Nomenkin braucht eine grafische Anzeige und hat keine gefunden (DISPLAY "
                      "ist nicht gesetzt): Starten Sie es aus einer Desktop-Sitzung oder auf "
                      "einer virtuellen Anzeige mit: xvfb-run nomenkin\n")
        << QByteArray("xvfb-run nomenkin\n");
    QTest::newRow("no display, messages locale C")
        << QStringList() << false << QByteArray("C") << display << display;
    const QByteArray window = "%1/../libexec/nomenkin/nomenkin-window.so";
    const QByteArray pdf = "%1/../libexec/nomenkin/nomenkin-pdf.so";
    QTest::newRow("no window module, German")
        << QStringList() << true << QByteArray("de_DE.UTF-8")
        << "nomenkin: das Fenster kann nicht aus " + window + " geladen werden: " + window + ": "
        << QByteArray("\n");
    QTest::newRow("no window module, messages locale C")
        << QStringList() << true << QByteArray("C.UTF-8")
        << "nomenkin: cannot load the window from " + window + ": " + window +
               ": cannot open shared object file"
        << QByteArray("\n");
    const QStringList export_{"export", "--pdf", "family", "-o", "family.pdf"};
    QTest::newRow("no PDF module, German")
        << export_ << true << QByteArray("de_DE.UTF-8")
        << "nomenkin: der PDF-Export kann nicht aus " + pdf + " geladen werden: " + pdf + ": "
        << QByteArray("\n");
    QTest::newRow("no PDF module, messages locale C")
        << export_ << true << QByteArray("C")
        << "nomenkin: cannot load the PDF export from " + pdf + ": " + pdf +
               ": cannot open shared object file"
        << QByteArray("\n");
    const QByteArray sync = "%1/../libexec/nomenkin/nomenkin-sync.so";
    const QStringList sync_{"sync", "family"};
    QTest::newRow("no sync module, German")
        << sync_ << true << QByteArray("de_DE.UTF-8")
        << "nomenkin: der Abgleich kann nicht aus " + sync + " geladen werden: " + sync + ": "
        << QByteArray("\n");
    QTest::newRow("no sync module, messages locale C")
        << sync_ << true << QByteArray("C")
        << "nomenkin: cannot load the sync from " + sync + ": " + sync +
               ": cannot open shared object file"
        << QByteArray("\n");
}

void TestStartup::messagesBeforeTheApplicationInTheUsersLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, alone);
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, end);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString program = QStringLiteral(NOMENKIN_PROGRAM);
    const QString aloneFolder = folder.filePath(QStringLiteral("alone"));
    if (alone) {
        QVERIFY(QDir().mkpath(aloneFolder));
        QVERIFY(QFile::copy(program, aloneFolder + QStringLiteral("/nomenkin")));
        program = aloneFolder + QStringLiteral("/nomenkin");
    }
    const QProcessEnvironment environment = germanWithoutDisplay(locale);

    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(folder.path());
    run.start(program, arguments);
    QVERIFY2(run.waitForFinished(60000), "the program did not end");
    const QByteArray err = run.readAllStandardError();
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 2);
    start.replace("%1", QFile::encodeName(aloneFolder));
    QVERIFY2(err.startsWith(start) && err.endsWith(end), err.constData());
    QCOMPARE(err.count('\n'), 1);
}

// With no display, an argument that names nothing is what is wrong: said in the user's
// language, as with a display.
void TestStartup::argumentsWithoutADisplayInTheUsersLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("locale"); // LC_ALL; LANGUAGE is "de" throughout
    QTest::addColumn<QByteArray>("said");

    QTest::newRow("nothing of that name, German")
        << QStringList{QStringLiteral("frobnicate")} << QByteArray("de_DE.UTF-8")
        << QByteArray("nomenkin: Es gibt keinen Ordner und keine Listendatei frobnicate.\n"
                      "\xc2\xbbnomenkin --help\xc2\xab gibt weitere Informationen.\n");
    QTest::newRow("two arguments, German")
        << QStringList{QStringLiteral("."), QStringLiteral(".")} << QByteArray("de_DE.UTF-8")
        << QByteArray("nomenkin: das Fenster \xc3\xb6"
                      "ffnet einen Ordner oder eine Listendatei, "
                      "nicht 2\n\xc2\xbbnomenkin --help\xc2\xab gibt weitere Informationen.\n");
    QTest::newRow("nothing of that name, messages locale C")
        << QStringList{QStringLiteral("frobnicate")} << QByteArray("C.UTF-8")
        << QByteArray("nomenkin: There is no folder or list file frobnicate.\n"
                      "Try 'nomenkin --help' for more information.\n");
}

void TestStartup::argumentsWithoutADisplayInTheUsersLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, said);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QProcessEnvironment environment = germanWithoutDisplay(locale);

    QProcess run;
    run.setProcessEnvironment(environment);
    run.setWorkingDirectory(folder.path());
    run.start(QStringLiteral(NOMENKIN_PROGRAM), arguments);
    QVERIFY2(run.waitForFinished(60000), "the program did not end");
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 2);
    QCOMPARE(run.readAllStandardError(), said);
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
