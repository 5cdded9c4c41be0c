// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/appearance/colourmapping.h"
#include "ui/appearance/palette.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStatusBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace testfiles;
using namespace uitest;

namespace {

// The palette as the user sees it, row by row, columns 1 to 12 (0x00BBGGRR).
constexpr quint32 paletteGrid[4][12] = {
    {0x00FFFFFF, 0x00E0E0E0, 0x00C0C0C0, 0x00808080, 0x00404040, 0x00000000, 0x00000040, 0x00000080,
     0x000000C0, 0x000000FF, 0x008080FF, 0x00C0C0FF},
    {0x00C0E0FF, 0x0080C0FF, 0x000080FF, 0x000040C0, 0x00004080, 0x00404080, 0x00004040, 0x00008080,
     0x0000C0C0, 0x0000FFFF, 0x0080FFFF, 0x00C0FFFF},
    {0x00C0FFC0, 0x0080FF80, 0x0000FF00, 0x0000C000, 0x00008000, 0x00004000, 0x00404000, 0x00808000,
     0x00C0C000, 0x00FFFF00, 0x00FFFF80, 0x00FFFFC0},
    {0x00FFC0C0, 0x00FF8080, 0x00FF0000, 0x00C00000, 0x00800000, 0x00400000, 0x00400040, 0x00800080,
     0x00C000C0, 0x00FF00FF, 0x00FF80FF, 0x00FFC0FF},
};

// The first group's button of a cell: on from the left in columns 1 to 6, on from the right
// in columns 7 to 12.
int firstGroupNumber(int row, int column) {
    // Numbers run 1 to 6 from the left, then 12 down to 7, so the right half counts backwards. Row
    // 2, column 7 gives 12 + 12 = 24, and row 2, column 12 gives 12 + 7 = 19. Rows and columns
    // count from 1.
    return 12 * (row - 1) + (column <= 6 ? column : 19 - column);
}

// Turns a first group's number, 1 to 48, into that of the same cell in another group. Group 2
// takes 49 to 96 in the same order, and group 3 takes 97 to 144 in reverse. Cell 39 is button 39,
// 87 (39 + 48) and 106 (145 - 39).
int numberIn(int group, int n) {
    return group == 1 ? n : group == 2 ? n + 48 : 145 - n;
}

// Red is the lowest byte and blue the third, the reverse of the usual RRGGBB: 0x000000FF is red
// and 0x00FF0000 is blue.
QColor rgbOf(quint32 value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The background expected of a label whose colour has not been picked.
QColor systemButtonFace() {
    return QApplication::palette().color(QPalette::Button);
}

// Gives null when the window is not found or does not reach the screen in time, so callers check
// the result before using it.
QWidget *openEditColors(Main &w) {
    triggerMenu(&w, "B2");
    QWidget *window = topLevel("frmEditColors");
    if (window && !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

// The buttons are told apart by object name alone: number 39 is "Command39".
QPushButton *colourButton(QWidget *window, int number) {
    const QByteArray name = "Command" + QByteArray::number(number);
    return find<QPushButton>(window, name.constData());
}

// A missing button fails the test, but QVERIFY returns only from this helper, so the caller goes
// on to its next step.
void clickColour(QWidget *window, int number) {
    QPushButton *button = colourButton(window, number);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// Whether a grab of the label shows its text drawn in `colour`: the text is smoothed, so its
// most covered pixel lies most of the way from the background to the colour, in every channel
// alike. Channels in which the two differ little tell nothing and are left out.
bool labelShowsTextIn(QLabel *label, const QColor &colour) {
    const QImage image = label->grab().toImage();
    const QColor background = label->palette().color(QPalette::Window);
    // The sum of the differences in the three channels. The search below keeps the pixel that lies
    // farthest from the background, which is where the text covers most.
    auto distance = [&](const QColor &p) {
        return std::abs(p.red() - background.red()) + std::abs(p.green() - background.green()) +
               std::abs(p.blue() - background.blue());
    };
    // Starting from the background means that a label without any drawn text yields the background
    // itself, and so a coverage of 0 in the channels that are measured.
    QColor most = background;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixelColor(x, y)) > distance(most))
                most = image.pixelColor(x, y);
    const int channels[3][3] = {{most.red(), background.red(), colour.red()},
                                {most.green(), background.green(), colour.green()},
                                {most.blue(), background.blue(), colour.blue()}};
    // Both start outside the range of real coverage, so the first channel measured replaces both.
    // If no channel is measured, high stays at -1.
    double low = 2.0, high = -1.0;
    for (const auto &[shown, back, text] : channels) {
        // A difference below 40 is too small to divide by, but the channel must still not stray.
        // For blue text on a background of 240 in each channel, blue differs by only 15. Black
        // text would match in red and green, yet it moves blue by 240, more than the 31 allowed,
        // and is turned down here.
        if (std::abs(text - back) < 40) {
            if (std::abs(shown - back) > std::abs(text - back) + 16)
                return false;
            continue;
        }
        // The share of the way from background to text colour, and it holds in either direction.
        // With background 240, text 0 and a pixel of 48 it is (48 - 240) / (0 - 240) = 0.8.
        const double coverage = double(shown - back) / double(text - back);
        low = std::min(low, coverage);
        high = std::max(high, coverage);
    }
    if (high < 0.0)
        return true; // too close to the background to tell by its pixels
    // Names the pixel found, the colour wanted and the background, because the caller's failure
    // would report only a false result.
    if (low < 0.6 || high > 1.05 || high - low > 0.15)
        qWarning("text pixel %s for colour %s on %s", qPrintable(most.name()),
                 qPrintable(colour.name()), qPrintable(background.name()));
    // Thin smoothed strokes may never reach full coverage, so 0.6 is enough, and 1.05 leaves room
    // for rounding. The spread of at most 0.15 is what ties the pixel to this colour: another hue
    // would cover the channels unequally.
    return low >= 0.6 && high <= 1.05 && high - low <= 0.15;
}

// A list with two people whose three stored colours all differ from the default scheme and from
// one another. A colour that was not loaded, or landed in the wrong place, therefore shows. The
// colours are silver, blue and white, red being the low byte.
ListDocument storedSchemeList() {
    ListDocument d = newListDocument();
    d.header.backColor = 0x00C0C0C0;
    d.header.labelColor = 0x00FF0000;
    d.header.fontColor = 0x00FFFFFF;
    d.edit(1).name = QStringLiteral("Ann");
    d.edit(1).nickname = QStringLiteral("Annie");
    d.edit(2).name = QStringLiteral("Bob");
    return d;
}

} // namespace

// The tests open Edit Colors from the main window's menu, click its numbered buttons and look at
// the main window for the result. They compare the scheme it reports, and most also compare pixels
// or label palettes, so that a scheme which is recorded but not painted fails too. Tests that need
// a list file work in a folder of their own, where they also check when a pick reaches the file
// and when stored colours replace it.
class TestEditColors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    void everyButtonShowsAndAppliesItsCell_data() {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("number");
        QTest::addColumn<quint32>("value");
        // Makes 3 x 4 x 12 = 144 rows, one for each button. For group 3, row 1, column 7 the first
        // group's number is 12, so the button is 145 - 12 = 133 and its value 0x00000040.
        for (int group = 1; group <= 3; ++group)
            for (int row = 1; row <= 4; ++row)
                for (int column = 1; column <= 12; ++column) {
                    const int number = numberIn(group, firstGroupNumber(row, column));
                    QTest::addRow("Command%d group %d row %d column %d", number, group, row, column)
                        << group << row << column << number << paletteGrid[row - 1][column - 1];
                }
    }
    void everyButtonShowsAndAppliesItsCell() {
        QFETCH(int, group);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, number);
        QFETCH(quint32, value);
        Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget *window = openEditColors(w);
        QVERIFY(window);
        QPushButton *button = colourButton(window, number);
        QVERIFY(button);

        // Its place in its group's grid, captionless.
        const int top = group == 1 ? 120 : group == 2 ? 1200 : 2280;
        // Positions are worked out in units of 15 to the pixel. Columns are 24 pixels apart and
        // rows 16, while a button measures 25 by 17, so neighbours share a one-pixel edge. Group
        // 2, row 3, column 4 lies at (1680 + 1080) / 15 = 184 and (1200 + 480) / 15 = 112.
        QCOMPARE(button->geometry(),
                 QRect((1680 + 360 * (column - 1)) / 15, (top + 240 * (row - 1)) / 15, 25, 17));
        QCOMPARE(button->text(), QString());
        QVERIFY(!button->accessibleName().isEmpty());

        // The face shows the cell's colour, inside the frame and in the middle.
        const QColor colour = rgbOf(value);
        // Two pixels in from the corner lies just inside the frame. The same distance from the
        // opposite corner is checked below, so a face filled only in part is caught.
        QCOMPARE(pixelAt(button, QPoint(2, 2)), colour);
        QCOMPARE(pixelAt(button, button->rect().center()), colour);
        QCOMPARE(pixelAt(button, QPoint(button->width() - 3, button->height() - 3)), colour);

        // A click applies exactly that colour to exactly its group.
        QCOMPARE(w.shownColourScheme(), defaultColourScheme);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        // Starts from the default and replaces one colour, so the comparison also fails if the
        // click touched either of the other two.
        ColourScheme expected = defaultColourScheme;
        (group == 1   ? expected.backColor
         : group == 2 ? expected.labelColor
                      : expected.fontColor) = ColourValue(value);
        QCOMPARE(w.shownColourScheme(), expected);

        // The point (405, 150) is bare window background with no control over it. It stays white
        // unless the background group was clicked.
        const QColor back = group == 1 ? colour : QColor(Qt::white);
        QCOMPARE(pixelAt(w.centralWidget(), QPoint(405, 150)), back);
        const QColor labelBack = group == 2 ? colour : systemButtonFace();
        const QColor labelText =
            group == 3 ? colour : QApplication::palette().color(QPalette::ButtonText);
        // The palette is compared as well as the painted background, because the colour of
        // smoothed text cannot be read exactly from a single pixel.
        for (QLabel *label : w.fieldLabels()) {
            QCOMPARE(labelBackground(label), labelBack);
            QCOMPARE(label->palette().color(QPalette::WindowText), labelText);
        }
        if (group == 3)
            QVERIFY(labelShowsTextIn(find<QLabel>(&w, "lblDescription"), colour));
        // The window stays open for the next pick, and marks nothing.
        QVERIFY(window->isVisible());
        // The click must leave no pressed or chosen look on the button's face.
        QCOMPARE(pixelAt(button, button->rect().center()), colour);
    }

    void buttonsAreNamedForScreenReaders() {
        Main w;
        QWidget *window = openEditColors(w);
        QVERIFY(window);
        // A set drops duplicates, so two buttons sharing a name would leave it with fewer than 144
        // entries.
        QSet<QString> names;
        for (int number = 1; number <= 144; ++number) {
            QPushButton *button = colourButton(window, number);
            QVERIFY(button);
            QVERIFY(button->isFlat());
            names.insert(button->accessibleName());
            // Asks through the accessibility interface, the way a screen reader does, and not just
            // for the property set on the widget.
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face);
            QCOMPARE(face->text(QAccessible::Name), button->accessibleName());
        }
        // Each button of a group says which colour it is, and the groups say what they set.
        QCOMPARE(names.size(), 144);
        // 39, 87 and 106 are the same cell, row 4 and column 3, in the three groups. Only the
        // group's word can tell their names apart.
        QVERIFY(colourButton(window, 39)->accessibleName().contains(QLatin1String("Background")));
        QVERIFY(colourButton(window, 87)->accessibleName().contains(QLatin1String("Label")));
        QVERIFY(colourButton(window, 106)->accessibleName().contains(QLatin1String("Font")));
        QCOMPARE(colourButton(window, 39)->accessibleDescription(), QStringLiteral("0x00FF0000"));
    }

    void picksInAGroupChangeOnlyItsColour_data() {
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<quint32>("back");
        QTest::addColumn<quint32>("label");
        QTest::addColumn<quint32>("font");
        // The label and font colours expected as long as nothing has been picked for them.
        const auto face = quint32(systemColour(0x0F));
        const auto text = quint32(systemColour(0x12));
        // Button 39 is blue. Buttons 57 (9 + 48) and 136 (145 - 9) in the next rows are both cell
        // 9, red, applied to the labels and to the text.
        QTest::newRow("one background pick") << QList<int>{39} << 0x00FF0000u << face << text;
        QTest::newRow("one label pick") << QList<int>{57} << 0x00FFFFFFu << 0x000000FFu << text;
        QTest::newRow("one font pick") << QList<int>{136} << 0x00FFFFFFu << face << 0x000000FFu;
        QTest::newRow("the last of several background picks counts")
            << QList<int>{39, 9, 27} << 0x0000FF00u << face << text;
        // Button 87 first turns the labels blue, then 49 (1 + 48) turns them white. The blue that
        // remains is the font's, from 106.
        QTest::newRow("one of each group, then the label again")
            << QList<int>{3, 87, 106, 49} << 0x00C0C0C0u << 0x00FFFFFFu << 0x00FF0000u;
        // Both numbers are cell 6, black: 54 - 48 = 6 and 145 - 139 = 6. Text that can no longer
        // be read is applied as picked, with no correction.
        QTest::newRow("label and text in the same colour")
            << QList<int>{54, 139} << 0x00FFFFFFu << 0x00000000u << 0x00000000u;
    }
    void picksInAGroupChangeOnlyItsColour() {
        QFETCH(QList<int>, buttons);
        QFETCH(quint32, back);
        QFETCH(quint32, label);
        QFETCH(quint32, font);
        Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWidget *window = openEditColors(w);
        QVERIFY(window);
        for (int number : buttons)
            clickColour(window, number);
        // Built from all three values, so a pick that spilled into another group fails even when
        // its own colour is right.
        const ColourScheme expected{ColourValue(back), ColourValue(label), ColourValue(font)};
        QCOMPARE(w.shownColourScheme(), expected);
        QCOMPARE(pixelAt(w.centralWidget(), QPoint(405, 150)), *colourFromValue(ColourValue(back)));
        QCOMPARE(labelBackground(find<QLabel>(&w, "lblName")),
                 *colourFromValue(ColourValue(label)));
        QCOMPARE(find<QLabel>(&w, "lblName")->palette().color(QPalette::WindowText),
                 *colourFromValue(ColourValue(font)));
    }

    void aPickChangesNoFileAndLoadListRestoresTheStoredColours() {
        // Created before the list is written, because the bare name "family.lst" is resolved in
        // this folder.
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), storedSchemeList()));
        // Taken before any pick, so that the file can later be compared byte for byte and not only
        // by its colours.
        const QByteArray bytes = readBytes(QStringLiteral("family.lst"));
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        click(&w, "cmdLoadList");
        const ColourScheme stored{0x00C0C0C0, 0x00FF0000, 0x00FFFFFF};
        QCOMPARE(w.shownColourScheme(), stored);
        QWidget *window = openEditColors(w);
        QVERIFY(window);
        clickColour(window, 27);  // background green
        clickColour(window, 57);  // labels red
        clickColour(window, 142); // text silver (145 - 3)
        QCOMPARE(w.shownColourScheme(), (ColourScheme{0x0000FF00, 0x000000FF, 0x00C0C0C0}));
        QCOMPARE(readBytes(QStringLiteral("family.lst")), bytes);
        // The picks must not leave a second file beside the list either.
        QCOMPARE(folderEntries(folder.path()), QStringList{"family.lst"});

        // The same list is loaded again, and the colours stored in its file win over the unsaved
        // picks.
        click(&w, "cmdLoadList");
        QCOMPARE(w.shownColourScheme(), stored);
        QCOMPARE(pixelAt(w.centralWidget(), QPoint(405, 150)), QColor(0xC0, 0xC0, 0xC0));
    }

    void pickSaveAndLoadShowsThePickedColours() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), storedSchemeList()));
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        click(&w, "cmdLoadList");
        QWidget *window = openEditColors(w);
        QVERIFY(window);
        // Cell 41 is row 4, column 5, whose value 0x00800000 has only its blue byte set.
        clickColour(window, 41);  // background navy
        clickColour(window, 68);  // labels light yellow (20 + 48)
        clickColour(window, 140); // text dark grey (145 - 5)
        const ColourScheme picked{0x00800000, 0x0080FFFF, 0x00404040};
        QCOMPARE(w.shownColourScheme(), picked);

        triggerMenu(&w, "A2");
        // Read back from the disk, so this checks the file itself and not what the main window
        // remembers.
        ListDocument saved = *readListFile(QStringLiteral("family.lst"), ListForm::Current);
        QCOMPARE(saved.header.backColor, 0x00800000);
        QCOMPARE(saved.header.labelColor, 0x0080FFFF);
        QCOMPARE(saved.header.fontColor, 0x00404040);
        // Goes back to the default scheme first. Without this step the picked colours would still
        // be showing, and the load below would prove nothing.
        triggerMenu(&w, "A4");
        QCOMPARE(w.shownColourScheme(), defaultColourScheme);
        click(&w, "cmdLoadList");
        QCOMPARE(w.shownColourScheme(), picked);
        QCOMPARE(pixelAt(w.centralWidget(), QPoint(405, 150)), QColor(0, 0, 0x80));
        QCOMPARE(labelBackground(find<QLabel>(&w, "lblName")), QColor(0xFF, 0xFF, 0x80));
    }

    void pickingANameRestoresTheStoredColours() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), storedSchemeList()));
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        click(&w, "cmdLoadList");
        QWidget *window = openEditColors(w);
        QVERIFY(window);
        clickColour(window, 6);  // background black
        clickColour(window, 50); // labels light grey
        clickColour(window, 97); // text darkest magenta (145 - 48)
        QCOMPARE(w.shownColourScheme(), (ColourScheme{0x00000000, 0x00E0E0E0, 0x00400040}));
        // Choosing a person shows the list's stored scheme again, so picks that were not saved are
        // lost at this point.
        pick(&w, "cmbName", 1);
        QCOMPARE(w.shownColourScheme(), (ColourScheme{0x00C0C0C0, 0x00FF0000, 0x00FFFFFF}));
        QCOMPARE(pixelAt(w.centralWidget(), QPoint(405, 150)), QColor(0xC0, 0xC0, 0xC0));
    }

    void pickedLabelColourStaysUntilClear() {
        // The default label colours are system colours, which no button offers: only Clear
        // brings them back.
        Main w;
        w.show();
        QWidget *window = openEditColors(w);
        QVERIFY(window);
        // Sets labels to white and the next click sets the text to cell 48 (145 - 97), so both
        // system colours have been replaced before Clear is tried.
        clickColour(window, 49);
        clickColour(window, 97);
        QCOMPARE(w.shownColourScheme().labelColor, 0x00FFFFFF);
        QCOMPARE(w.shownColourScheme().fontColor, 0x00400040);
        triggerMenu(&w, "A4");
        QCOMPARE(w.shownColourScheme(), defaultColourScheme);
        QCOMPARE(labelBackground(find<QLabel>(&w, "lblName")), systemButtonFace());
    }

    void theWindow() {
        Main w;
        w.show();
        QWidget *window = openEditColors(w);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Edit Colors"));
        QCOMPARE(window->geometry(), QRect(200, 289, 409, 225));
        // Equal smallest and largest sizes mean that the user cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->findChildren<QPushButton *>().size(), 144);
        const std::pair<const char *, const char *> labels[] = {
            {"Label1", "Background Color"}, {"Label2", "Label Color"}, {"Label3", "Font Color"}};
        // Counted in the same units of 15 to the pixel as the grids. Steps of 1080 put the
        // captions at 8, 80 and 152 pixels, level with the first row of their groups.
        int top = 120;
        for (const auto &[name, caption] : labels) {
            auto *label = find<QLabel>(window, name);
            QVERIFY(label);
            QCOMPARE(label->text(), QLatin1String(caption));
            QCOMPARE(label->geometry(), QRect(8, top / 15, 97, 17));
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                    label->contentsRect().width());
            QCOMPARE(labelBackground(label), QColor(Qt::white));
            top += 1080;
        }
        // White between the labels and the grids, and below the last grid.
        QCOMPARE(pixelAt(window, QPoint(108, 100)), QColor(Qt::white));
        // The last grid starts at 152 and its fourth row ends at 152 + 48 + 17 = 217, so 220 lies
        // below it. Likewise 108 above falls between the labels, which end at 105, and the grids,
        // which start at 112.
        QCOMPARE(pixelAt(window, QPoint(300, 220)), QColor(Qt::white));

        // The window holds no state: closed and opened again it looks the same.
        const QImage before = window->grab().toImage();
        // A pick is made before closing, so a window that marked or remembered the chosen button
        // would look different when opened again.
        clickColour(window, 100);
        // Becomes null when the window is deleted. Deletion may wait for the event loop, so
        // QTRY_VERIFY keeps events running until then. Only after that is the window opened again,
        // so what is found must be a new one and not the old one shown again.
        QPointer<QWidget> first = window;
        window->close();
        QTRY_VERIFY(!first);
        window = openEditColors(w);
        QVERIFY(window);
        QCOMPARE(window->grab().toImage(), before);
    }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The .moc include
// after it is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestEditColors)
#include "tst_editcolors.moc"
