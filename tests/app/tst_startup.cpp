// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as a user starts it: it comes up and paints its window, in memory or on
// an X server of its own (without a session bus, as under xvfb-run), or, with no display to
// show it on, says so and ends; either way it ends cleanly, with no thread of its start-up
// left running.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsAndEnds_data();
    void startsAndEnds();
};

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

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
