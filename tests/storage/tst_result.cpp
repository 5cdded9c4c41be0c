// SPDX-License-Identifier: GPL-3.0-or-later
// Using the value of a failed result stops the program with the failure's reason, in every
// build, rather than reading a value that is not there.
#include "storage/result.h"
#include "support/childprocess.h"

#include <QTest>

#include <functional>

namespace {

// A value with a member, so that the arrow operator can be tested as well.
struct Named {
    QString name;
};

// Gives a new failed result on each call; the child's output must contain this same reason.
Result<Named> failed() {
    return Failure{QStringLiteral("Cannot open family.lst: No such file or directory.")};
}

} // namespace

// Access to a good value is tested directly. Access to a failed one ends the process, so each such
// case runs in a child, whose exit and output the parent checks.
class TestResult : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valueOfSuccess() {
        Result<Named> r = Named{QStringLiteral("Ann")};
        QVERIFY(r.ok());
        QCOMPARE(r->name, QStringLiteral("Ann"));
        QCOMPARE((*r).name, QStringLiteral("Ann"));
        r.value().name = QStringLiteral("Bob");
        // std::as_const() selects the const access and std::move() below the one for temporaries.
        // The move comes last, as it may leave `r` without its name.
        QCOMPARE(std::as_const(r).value().name, QStringLiteral("Bob"));
        QCOMPARE(std::move(r).value().name, QStringLiteral("Bob"));
    }

    // The numbers are indexes into `accesses` below, so both must stay in the same order.
    void failedValueStopsTheProgram_data() {
        QTest::addColumn<int>("access");
        QTest::newRow("value()") << 0;
        QTest::newRow("const value()") << 1;
        QTest::newRow("value() of a temporary") << 2;
        QTest::newRow("operator*") << 3;
        QTest::newRow("const operator*") << 4;
        QTest::newRow("operator->") << 5;
        QTest::newRow("const operator->") << 6;
    }
    void failedValueStopsTheProgram() {
        QFETCH(int, access);
        // The child runs this same function again and takes this branch; the parent skips it and
        // starts the child.
        if (testchild::isChild()) {
            Result<Named> r = failed();
            const Result<Named> &c = r;
            const std::function<QString()> accesses[] = {[&] { return r.value().name; },
                                                         [&] { return c.value().name; },
                                                         [&] { return failed().value().name; },
                                                         [&] { return (*r).name; },
                                                         [&] { return (*c).name; },
                                                         [&] { return r->name; },
                                                         [&] {
                                                             return c->name;
                                                         }};
            // If the access wrongly returns, the message is printed and the child ends normally,
            // which fails the check for a crash in the parent.
            const QString got = accesses[access]();
            qInfo("the failed result gave a value of %lld characters", qlonglong(got.size()));
            return; // not reached when the access stops the program
        }
        const testchild::Outcome child = testchild::runCurrentTestInChild();
        QVERIFY(child.started);
        QVERIFY2(child.exitStatus == QProcess::CrashExit, child.output.constData());
        QVERIFY2(child.output.contains("The value of a failed result was used: Cannot open "
                                       "family.lst: No such file or directory."),
                 child.output.constData());
    }
};

QTEST_GUILESS_MAIN(TestResult)
#include "tst_result.moc"
