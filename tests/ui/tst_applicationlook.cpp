// SPDX-License-Identifier: GPL-3.0-or-later
// The style every window is drawn with: Fusion, whose tool bar extension arrows are read only
// when drawn, so that the main window comes up without Qt loading its image-format plugins.
#include "support/childprocess.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

using namespace uitest;

class TestApplicationLook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    // The main window, painted, with its logo, icon and menu bar, needs no image-format plugin
    // (each of which would be loaded, about a millisecond of start-up, only to learn that it
    // does not read PNG). Seen in a process of its own, in which nothing else has read a
    // picture file of Qt's own, whichever tests ran here before.
    void mainWindowNeedsNoImagePlugin() {
        if (!testchild::isChild()) {
            const testchild::Outcome child = testchild::runCurrentTestInChild();
            QVERIFY(child.started);
            if (child.output.contains("SKIP   : "))
                QSKIP(child.output.constData());
            QVERIFY2(child.exitStatus == QProcess::NormalExit && child.exitCode == 0,
                     child.output.constData());
            QVERIFY2(child.output.contains("PASS   : TestApplicationLook::"
                                           "mainWindowNeedsNoImagePlugin()"),
                     child.output.constData());
            return;
        }
        Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.grab().isNull());
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("this system shows no map of a process's memory");
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Widgets"));
        QVERIFY2(!mapped.contains("/imageformats/"), "an image-format plugin was loaded");
    }

    // The arrows, when drawn, are Fusion's own, in every mode and at any size.
    void extensionArrows_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("side");
        const std::pair<const char *, QStyle::StandardPixmap> arrows[] = {
            {"horizontal", QStyle::SP_ToolBarHorizontalExtensionButton},
            {"vertical", QStyle::SP_ToolBarVerticalExtensionButton}};
        const std::pair<const char *, QIcon::Mode> modes[] = {{"normal", QIcon::Normal},
                                                              {"disabled", QIcon::Disabled}};
        for (const auto &[arrowName, arrow] : arrows) {
            for (const auto &[modeName, mode] : modes) {
                for (int side : {16, 32}) {
                    QTest::addRow("%s, %s, %d px", arrowName, modeName, side)
                        << int(arrow) << int(mode) << side;
                }
            }
        }
    }

    void extensionArrows() {
        QFETCH(int, which);
        QFETCH(int, mode);
        QFETCH(int, side);
        const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QVERIFY(fusion);
        const QIcon expected = fusion->standardIcon(pixmap);
        const QIcon drawn = QApplication::style()->standardIcon(pixmap);
        QCOMPARE(drawn.isNull(), expected.isNull());
        QCOMPARE(drawn.availableSizes(), expected.availableSizes());
        const QSize size(side, side);
        const auto iconMode = static_cast<QIcon::Mode>(mode);
        QCOMPARE(drawn.actualSize(size, iconMode), expected.actualSize(size, iconMode));
        QCOMPARE(drawn.pixmap(size, iconMode).toImage(), expected.pixmap(size, iconMode).toImage());
    }
};

QTEST_MAIN(TestApplicationLook)
#include "tst_applicationlook.moc"
