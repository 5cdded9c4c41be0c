// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as a user starts it: it comes up and paints its window, or, with no
// display to show it on, says so and ends; either way it ends cleanly, with no thread of its
// start-up left running.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsAndEnds_data();
    void startsAndEnds();
};

void TestStartup::startsAndEnds_data() {
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message");

    QTest::newRow("offscreen, quits after its first paint")
        << true << 0
        << QStringList{"main", "application", "look", "window", "shown", "first-paint-ns"}
        << QString();
    QTest::newRow("no display") << false << 2 << QStringList{}
                                << QStringLiteral("needs a graphical display and found none");
}

void TestStartup::startsAndEnds() {
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QStringList, steps);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    if (display) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("NOMENKIN_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(NOMENKIN_PROGRAM), {});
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
