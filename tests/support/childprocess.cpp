// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/childprocess.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QTest>

namespace testchild {

namespace {
// Re-runs the current Qt Test function in a second process of the same executable, told apart from
// the first by an environment variable. A test asks isChild() first: the child goes on to the part
// that may die, while the parent calls runCurrentTestInChild() and checks the Outcome. A test that
// skipped this question would have each child start another.
constexpr char childVariable[] = "NOMENKIN_TEST_CHILD";
}

bool isChild() {
    return qEnvironmentVariableIsSet(childVariable);
}

Outcome runCurrentTestInChild() {
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    // Qt Test selects one data row as function:tag; a test without data rows has no tag and is
    // passed by function name alone.
    if (const char *tag = QTest::currentDataTag(); tag && *tag)
        function += QLatin1Char(':') + QString::fromUtf8(tag);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    environment.insert(QStringLiteral("QTEST_DISABLE_CORE_DUMP"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {function});

    Outcome outcome;
    outcome.started = child.waitForStarted();
    if (!outcome.started)
        return outcome;
    // No time limit: a child that hangs holds up the parent as well.
    child.waitForFinished(-1);
    outcome.exitStatus = child.exitStatus();
    outcome.exitCode = child.exitCode();
    outcome.output = child.readAll();
    return outcome;
}

} // namespace testchild
