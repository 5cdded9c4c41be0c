// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar shows every message whole: drawn whole where it fits, and otherwise shortened
// at its end with an ellipsis, with the whole message as the bar's tooltip; a screen reader
// always gets the whole message. Checked on Main's own bar, at the program's font, on a grab.
#include "layoutcheck.h"
#include "support/testfiles.h"
#include "ui/common/statusbarmessages.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAccessible>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

using namespace uitest;

namespace {

QString accessibleText(QObject *object, QAccessible::Text which) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QString();
}

// The part of a grab of the bar where its message goes.
QImage messagePart(const QImage &bar, const QRect &room) {
    const qreal ratio = bar.devicePixelRatio();
    QImage part =
        bar.copy(
               QRectF(QPointF(room.topLeft()) * ratio, QSizeF(room.size()) * ratio).toAlignedRect())
            .convertToFormat(QImage::Format_RGB32);
    part.setDevicePixelRatio(ratio);
    return part;
}

// The ink drawn in the message's part of a grab of the bar.
QRect messageInk(QStatusBar *bar, const QImage &grab, const QRect &room) {
    const QImage part = messagePart(grab, room);
    const QColor background = part.pixelColor(part.width() - 1, part.height() - 1);
    return inkBounds(part, bar->palette().color(QPalette::WindowText), background);
}

// Why a grab of the bar does not show `shown` whole in `room`, or nothing when it does: the
// ink drawn there against the same text drawn with room to spare.
QString notDrawnWhole(QStatusBar *bar, const QImage &grab, const QRect &room,
                      const QString &shown) {
    const QImage part = messagePart(grab, room);
    const QColor background = part.pixelColor(part.width() - 1, part.height() - 1);
    const QColor ink = bar->palette().color(QPalette::WindowText);
    const QRect drawn = inkBounds(part, ink, background);
    const QRect expected =
        unclippedInk(bar->font(), shown, part.devicePixelRatio(), ink, background);
    if (drawn.width() >= expected.width() - 1 && drawn.height() >= expected.height() - 1)
        return QString();
    return QStringLiteral("\"%1\": %2x%3 px of %4x%5 px shown")
        .arg(shown)
        .arg(drawn.width())
        .arg(drawn.height())
        .arg(expected.width())
        .arg(expected.height());
}

const QString ellipsis = QStringLiteral("\u2026");

} // namespace

class TestStatusMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    // The messages are data: add a row for each message worth seeing on the bar.
    void messageShownWhole_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("fits");
        QTest::newRow("short") << "Saved family.lst." << true;
        QTest::newRow("accented capitals and descenders")
            << QStringLiteral("Loaded \u00C5ngby.lst: \u00C9lodie \u00DCnal, \u00D1and\u00FA, "
                              "Gjyqi \u00C7elik.")
            << true;
        QTest::newRow("long")
            << "family.lst already exists: Add List does not replace a list. Pick another name, "
               "or load it with Load List."
            << false;
        QTest::newRow("long, accented at its start")
            << QStringLiteral("\u00C9lodie \u00DCnal was not renamed: the new name holds a "
                              "character that a list file cannot store (\u2603 in \"Snow "
                              "\u2603 man\"). Type it without that character.")
            << false;
        QTest::newRow("very long")
            << QStringLiteral("Nothing was saved: ") +
                   QStringLiteral("the list could not be written, ").repeated(20)
            << false;
        QTest::newRow("Save with Name empty")
            << "Saved the boxes into the 47 slots without a name in family.lst (Name is empty)."
            << true;
        QTest::newRow("Add Name with Name empty")
            << "No one was added: Name is empty (the details of a slot without a name in "
               "family.lst were cleared). Type a name, then press Add."
            << false;
        QTest::newRow("a second person of a name")
            << QStringLiteral("Renamed \u201CBob\u201D to \u201C\u00C9lodie \u00DCnal\u201D in "
                              "family.lst; there are now 2 people named \u201C\u00C9lodie "
                              "\u00DCnal\u201D.")
            << false;
        QTest::newRow("no earlier version kept")
            << "Deleted \u201CAnn\u201D from family.lst. No earlier version was kept: the folder "
               "/home/ann/.local/state/nomenkin cannot be made (Permission denied)."
            << false;
        QTest::newRow("one word longer than the bar") << QString(300, QLatin1Char('W')) << false;
        QTest::newRow("with a line break")
            << "Could not read family.lst:\nthe file ends after line 1200 of 2551, so it is not a "
               "complete list."
            << false;
    }
    void messageShownWhole() {
        QFETCH(QString, message);
        QFETCH(bool, fits);
        testfiles::WorkingFolder folder;
        Main main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QStatusBar *bar = main.statusBar();
        const QSize barSize = bar->size();

        main.tell(message);
        // What the bar shows as Main left it.
        const QImage grab = bar->grab().toImage();
        const QString toolTip = bar->toolTip();
        QCOMPARE(bar->currentMessage(), message);
        QCOMPARE(accessibleText(bar, QAccessible::Name), message);
        QVERIFY(!accessibleText(bar, QAccessible::Description).isEmpty());
        StatusBarMessages *messages = StatusBarMessages::of(bar);
        const QRect room = messages->messageRect();
        const QString shown = messages->shownText();
        QVERIFY(bar->rect().contains(room));
        QVERIFY2(bar->fontMetrics().horizontalAdvance(shown) <= room.width(), qPrintable(shown));
        if (fits) {
            QCOMPARE(shown, message);
            QCOMPARE(toolTip, QString());
        } else {
            // Its first words (on one line), up to an ellipsis; the whole message as tooltip.
            QVERIFY2(shown.endsWith(ellipsis), qPrintable(shown));
            QString line = message;
            line.replace(QLatin1Char('\n'), QLatin1Char(' '));
            QVERIFY2(line.startsWith(shown.chopped(1)), qPrintable(shown));
            QVERIFY2(shown.size() > 10, qPrintable(shown));
            QCOMPARE(toolTip, message);
        }
        const QString cut = notDrawnWhole(bar, grab, room, shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
        QCOMPARE(bar->size(), barSize);

        // Cleared, the bar shows nothing, tells nothing and has no tooltip.
        main.clearReport();
        QCOMPARE(bar->currentMessage(), QString());
        QCOMPARE(accessibleText(bar, QAccessible::Name), QString());
        QCOMPARE(bar->toolTip(), QString());
        QCOMPARE(messages->shownText(), QString());
        QVERIFY(!messageInk(bar, bar->grab().toImage(), room).isValid());
    }

    // A message that fits after one that did not loses the tooltip.
    void shortAfterLong() {
        testfiles::WorkingFolder folder;
        Main main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        main.tell(QStringLiteral("A message far too long for the bar: ").repeated(5));
        QVERIFY(!main.statusBar()->toolTip().isEmpty());
        main.tell(QStringLiteral("Saved family.lst."));
        QCOMPARE(main.statusBar()->toolTip(), QString());
        const QString cut = notDrawnWhole(main.statusBar(), main.statusBar()->grab().toImage(),
                                          StatusBarMessages::of(main.statusBar())->messageRect(),
                                          QStringLiteral("Saved family.lst."));
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // The check above sees a message that a bare status bar cuts off at its edge.
    void checkSeesACutMessage() {
        QMainWindow window;
        window.resize(408, 200);
        window.statusBar()->setObjectName(QStringLiteral("bareStatusBar"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QString message = QStringLiteral("the list could not be written, ").repeated(5);
        window.statusBar()->showMessage(message);
        const QRect room(6, 0, window.statusBar()->width() - 30, window.statusBar()->height());
        QVERIFY(
            !notDrawnWhole(window.statusBar(), window.statusBar()->grab().toImage(), room, message)
                 .isEmpty());
    }
};

QTEST_MAIN(TestStatusMessages)
#include "tst_statusmessages.moc"
