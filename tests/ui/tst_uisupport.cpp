// SPDX-License-Identifier: GPL-3.0-or-later
// The helpers of the UI tests: a control a test asks for and that is not there stops the test
// program with a message, instead of handing the test a null pointer to use.
#include "support/childprocess.h"
#include "uisupport.h"

#include <QLabel>
#include <QTest>

using namespace uitest;

class TestUiSupport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsTheControl() {
        QWidget window;
        auto *label = new QLabel(&window);
        label->setObjectName(QStringLiteral("lblHere"));
        QCOMPARE(find<QLabel>(&window, "lblHere"), label);
    }

    // Missing by name, of another type than asked for, or with no window to look in.
    void missingControlStopsTheTest_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no such name") << "lblNowhere"
                                      << QByteArray("missingControlStopsTheTest:no such name: no "
                                                    "QLabel named lblNowhere in frmTest (QWidget)");
        QTest::newRow("another type")
            << "btnHere"
            << QByteArray("missingControlStopsTheTest:another type: no QLabel named btnHere in "
                          "frmTest (QWidget)");
        QTest::newRow("no window") << ""
                                   << QByteArray("missingControlStopsTheTest:no window: no QLabel "
                                                 "named lblHere in no window at all");
    }
    void missingControlStopsTheTest() {
        QFETCH(QString, asked);
        QFETCH(QByteArray, message);
        if (testchild::isChild()) {
            QWidget window;
            window.setObjectName(QStringLiteral("frmTest"));
            auto *label = new QLabel(&window);
            label->setObjectName(QStringLiteral("lblHere"));
            auto *other = new QWidget(&window);
            other->setObjectName(QStringLiteral("btnHere"));
            const QByteArray name = asked.isEmpty() ? QByteArray("lblHere") : asked.toUtf8();
            QLabel *found = find<QLabel>(asked.isEmpty() ? nullptr : &window, name.constData());
            qInfo("found %p", static_cast<void *>(found));
            return; // not reached: the missing control stops the program
        }
        const testchild::Outcome child = testchild::runCurrentTestInChild();
        QVERIFY(child.started);
        QVERIFY2(child.exitStatus == QProcess::CrashExit, child.output.constData());
        QVERIFY2(child.output.contains(message), child.output.constData());
    }
};

QTEST_MAIN(TestUiSupport)
#include "tst_uisupport.moc"
