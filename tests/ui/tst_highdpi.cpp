// SPDX-License-Identifier: GPL-3.0-or-later
// Every window as drawn on the screen it is on: run once at the screen's own density and once
// more with QT_SCALE_FACTOR=2 (a second ctest entry), where each logical pixel is 2x2 device
// pixels. The twip layout is in logical pixels, so the windows keep their layout and every
// text must still be drawn whole, with no control over another. The language comes from the
// environment as the program takes it: the ctest entries run English and each translation.
#include "everywindow.h"
#include "language/language.h"
#include "layoutcheck.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/common/fittedlabel.h"
#include "ui/common/wholetextdelegate.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

using namespace uitest;

namespace {

// The ratio this run is for: the scale factor asked of Qt, on an offscreen screen of ratio 1.
qreal expectedRatio() {
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? factor : 1.0;
}

// Controls that stand on one another by design: the alias buttons on their label.
bool mayOverlap(const QWidget *a, const QWidget *b) {
    return a->window()->objectName() == QLatin1String("Main") &&
           a->objectName() == QLatin1String("lblAlias") &&
           QStringList{"cmdAddAlias", "cmdDeleteAlias", "cmdRenameAlias"}.contains(b->objectName());
}

// The tallest texts a list holds: accented capitals above, descenders below, and a name too
// long for any screen. Two list files whose names have them too.
void writeAccentedLists() {
    ListDocument d = testfiles::listWithNames(
        {QStringLiteral("\u00C9lodie \u00DCnal"), QStringLiteral("\u00C5sa \u00D1\u00FA\u00F1ez"),
         QStringLiteral("Gjyqi \u00C7elik"),
         QStringLiteral("\u00C5\u00C9\u00D1gjy ") + QString(300, QLatin1Char('n'))});
    PersonRecord &p = d.edit(1);
    p.nickname = QStringLiteral("\u00C9lo");
    p.location = QStringLiteral("\u00C5lesund");
    p.description = QStringLiteral("Tall, quiet, joyful");
    p.alias(1) = QStringLiteral("\u00D1and\u00FA");
    p.alias(2) = QStringLiteral("Jygg");
    p.alias(3) = QStringLiteral("\u00DC\u00C7gjy");
    QVERIFY(writeListFile(QStringLiteral("\u00C5ngby.lst"), d));
    QVERIFY(writeListFile(QStringLiteral("\u00D6lgjy.lst"), newListDocument()));
}

// Main with that list loaded, its first person and alias picked.
void loadAccentedList(Main &main) {
    find<QLineEdit>(&main, "txtList")->setText(QStringLiteral("\u00C5ngby.lst"));
    click(&main, "cmdLoadList");
    pick(&main, "cmbName", 0);
    pick(&main, "cmbAlias", 0);
}

// List rows a little lower than a line: the descenders of every entry are cut off.
class LowRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), option.fontMetrics.ascent()};
    }
};

void everyWindowRow() {
    QTest::addColumn<QString>("window");
    for (const QString &name : everyWindow())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        language::installTranslations(language::chooseLanguage(language::processEnvironment()),
                                      true);
        installLook();
    }

    void drawnAtTheScreensRatio_data() { everyWindowRow(); }
    void drawnAtTheScreensRatio() {
        QFETCH(QString, window);
        testfiles::WorkingFolder folder;
        Main main;
        QWidget *shown = openFromMain(main, window);
        QVERIFY2(shown, "the window did not open");
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCOMPARE(shown->devicePixelRatioF(), expectedRatio());
        const QPixmap grab = shown->grab();
        QCOMPARE(grab.devicePixelRatio(), expectedRatio());
        QCOMPARE(grab.size(), (QSizeF(shown->size()) * expectedRatio()).toSize());
        if (window == QLatin1String("Main")) {
            // The client area keeps its twip size in logical pixels at every density.
            QCOMPARE(main.centralWidget()->size(), QSize(408, 319));
            QCOMPARE(main.centralWidget()->grab().size(),
                     (QSizeF(408, 319) * expectedRatio()).toSize());
            // The logo keeps its size and is drawn at the screen's density, not enlarged.
            const QPixmap logo = find<QLabel>(&main, "Picture1")->pixmap();
            QCOMPARE(logo.deviceIndependentSize(), QSizeF(126, 70));
            QCOMPARE(logo.devicePixelRatio(), expectedRatio() > 1 ? 2.0 : 1.0);
            // Read from its raw copy, it is the picture its PNG decodes to, pixel for pixel.
            const QImage png(expectedRatio() > 1 ? QStringLiteral(":/logo@2x.png")
                                                 : QStringLiteral(":/logo.png"));
            QVERIFY(!png.isNull());
            QCOMPARE(logo.toImage(), QPixmap::fromImage(png).toImage());
        }
    }

    // With a list of accented names loaded: every caption, box, prompt and figure, and every
    // entry of the file list and of the drop-downs' lists (opened for it).
    void everyTextDrawnWhole_data() { everyWindowRow(); }
    void everyTextDrawnWhole() {
        QFETCH(QString, window);
        testfiles::WorkingFolder folder;
        writeAccentedLists();
        Main main;
        main.show();
        loadAccentedList(main);
        QCOMPARE(find<QComboBox>(&main, "cmbName")->count(), 4);
        QWidget *shown = openFromMain(main, window);
        QVERIFY2(shown, "the window did not open");
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // Empty boxes get a text with an accent and a descender, the tallest a line shows.
        for (QLineEdit *box : shown->findChildren<QLineEdit *>()) {
            if (box->text().isEmpty())
                box->setText(QStringLiteral("\u00C5gy"));
            box->setCursorPosition(0);
        }
        const QStringList cut = cutTexts(shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    void noControlOverlapsAnother_data() { everyWindowRow(); }
    void noControlOverlapsAnother() {
        QFETCH(QString, window);
        testfiles::WorkingFolder folder;
        Main main;
        QWidget *shown = openFromMain(main, window);
        QVERIFY2(shown, "the window did not open");
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList overlapping = overlappingControls(shown, mayOverlap);
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QLatin1String("; "))));
        const QStringList covered = coveredControls(shown, mayOverlap);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QLatin1String("; "))));
    }

    // The line across Main between the person and the list is drawn from edge to edge, also
    // where the client area lies at a fraction of a device pixel.
    void dividingLineDrawnAcrossMain() {
        testfiles::WorkingFolder folder;
        Main main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const QImage grab = main.grab().toImage();
        const qreal ratio = grab.devicePixelRatio();
        const int lineY = main.centralWidget()->mapTo(&main, QPoint(0, 2760 / 15)).y();
        for (int x : {0, 204, 407}) {
            // The darkest device pixel of the line's logical row and its neighbours.
            int darkest = 255;
            for (int y = int((lineY - 1) * ratio); y < int((lineY + 2) * ratio); ++y)
                darkest = std::min(darkest, qGray(grab.pixel(int(x * ratio), y)));
            QVERIFY2(darkest < 64, qPrintable(QStringLiteral("no line at x=%1").arg(x)));
        }
    }

    // The checks above see a fault of a single pixel at this density.
    void checksSeeAFault_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("label cut into its last letter") << "label narrow";
        QTest::newRow("button too narrow") << "button narrow";
        QTest::newRow("text box too low") << "box low";
        QTest::newRow("button over a label") << "covered";
        QTest::newRow("button half out of the window") << "outside";
        QTest::newRow("drop-down entries too low") << "entries low";
        QTest::newRow("label shortened without its whole text") << "shortened bare";
    }
    void checksSeeAFault() {
        QFETCH(QString, fault);
        QWidget window;
        window.setObjectName(QStringLiteral("frmTest"));
        window.resize(300, 100);
        auto *label = new QLabel(QStringLiteral("Description"), &window);
        label->setObjectName(QStringLiteral("lblTest"));
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        label->setGeometry(10, 10, textWidth + 4, 17);
        auto *button = new QPushButton(QStringLiteral("Load List"), &window);
        button->setObjectName(QStringLiteral("cmdTest"));
        button->setGeometry(10, 40, 113, 17);
        auto *box = new QLineEdit(QStringLiteral("\u00C5gy"), &window);
        box->setObjectName(QStringLiteral("txtTest"));
        box->setGeometry(150, 40, 100, 19);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto never = [](const QWidget *, const QWidget *) {
            return false;
        };
        QCOMPARE(cutTexts(&window), QStringList());
        QCOMPARE(overlappingControls(&window, never), QStringList());
        QCOMPARE(coveredControls(&window, never), QStringList());

        if (fault == QLatin1String("label narrow")) {
            // Past the last letter's side bearing, two pixels into its stroke.
            label->resize(textWidth - 3, 17);
            QCOMPARE(cutTexts(&window).size(), 1);
        } else if (fault == QLatin1String("button narrow")) {
            button->resize(30, 17);
            QCOMPARE(cutTexts(&window).size(), 1);
        } else if (fault == QLatin1String("box low")) {
            box->resize(100, 9);
            QCOMPARE(cutTexts(&window).size(), 1);
        } else if (fault == QLatin1String("covered")) {
            button->move(12, 12);
            QCOMPARE(overlappingControls(&window, never).size(), 1);
            const QStringList covered = coveredControls(&window, never);
            QCOMPARE(covered.size(), 1);
            QVERIFY2(covered.first().startsWith(QLatin1String("lblTest: ")),
                     qPrintable(covered.first()));
        } else if (fault == QLatin1String("entries low")) {
            // A drop-down whose list rows are lower than its entry.
            auto *combo = new QComboBox(&window);
            combo->setObjectName(QStringLiteral("cmbTest"));
            combo->setGeometry(10, 70, 150, 21);
            combo->addItem(QStringLiteral("\u00C9lodie gjy"));
            combo->setItemDelegate(new WholeTextDelegate(combo));
            combo->show();
            QCOMPARE(cutTexts(&window), QStringList());
            combo->setItemDelegate(new LowRows(combo));
            const QStringList cut = cutTexts(&window);
            QCOMPARE(cut.size(), 1);
            QVERIFY2(cut.first().startsWith(QLatin1String("cmbTest entry")),
                     qPrintable(cut.first()));
        } else if (fault == QLatin1String("shortened bare")) {
            auto *fitted = new FittedLabel(&window);
            fitted->setObjectName(QStringLiteral("lblFitted"));
            fitted->setGeometry(10, 70, 100, 17);
            fitted->setText(QStringLiteral("Change the name, "), QString(60, QLatin1Char('n')),
                            QStringLiteral(", to what?"));
            fitted->show();
            QCOMPARE(cutTexts(&window), QStringList());
            fitted->setToolTip(QString());
            const QStringList cut = cutTexts(&window);
            QCOMPARE(cut.size(), 1);
            QVERIFY2(cut.first().startsWith(QLatin1String("lblFitted")), qPrintable(cut.first()));
        } else {
            button->move(250, 40);
            QCOMPARE(overlappingControls(&window, never),
                     QStringList{"cmdTest lies outside its window"});
        }
    }
};

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
