// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/rawpicture.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace uitest;

namespace {

// Triggers the menu action, then looks the window up by object name and waits until it is exposed,
// so that callers can grab pixels at once. Null stands both for a window that did not open and for
// one that was not exposed in time; callers check the result before using it.
QWidget *openByMenu(Main &w, const char *action, const char *window) {
    triggerMenu(&w, action);
    QWidget *opened = topLevel(window);
    // A null lookup skips the wait, which needs a widget, and is returned as it is.
    if (opened && !QTest::qWaitForWindowExposed(opened))
        return nullptr;
    return opened;
}

// None of its callers shows Main first: the action is triggered directly, without a visible menu.
QWidget *openHelp(Main &w) {
    return openByMenu(w, "C2", "frmHelp");
}

// Hidden windows count too, as topLevelWidgets() lists them. A result of 0 therefore means the
// window is destroyed and not merely closed, which secondaryWindows() relies on.
int topLevelCount(const char *name) {
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += window->objectName() == QLatin1String(name) ? 1 : 0;
    return count;
}

// Gives the view only when the window holds exactly one; none or several give null, so a second
// text view added to Help makes these tests fail instead of picking one of them.
QPlainTextEdit *topicView(QWidget *help) {
    const QList<QPlainTextEdit *> views = help->findChildren<QPlainTextEdit *>();
    return views.size() == 1 ? views.first() : nullptr;
}

// The lines as the user reads them, one string for each block. An empty document returns early
// because splitting an empty string would give one empty line, not an empty list. No view gives
// the same empty list, so a test that expects no text has to check topicView() as well.
QStringList shownLines(QWidget *help) {
    QPlainTextEdit *view = topicView(help);
    if (!view || view->document()->isEmpty())
        return {};
    return view->toPlainText().split(QLatin1Char('\n'));
}

// Every topic's lines, headings with one leading blank, instructions with two and a hyphen.
const QStringList generalLines = {
    " GENERAL HELP:",
    "  -A list must be created before anything else.",
    "  -Names are then added to the list.",
    "  -Alias' are added to names.",
    "  -A list must always be loaded to modify anything.",
    "  -It automatically saves when you add a person or alias.",
    "  -The search feature is case sensitive.",
};
// An empty string is the blank line between two sections and counts as a line of its own: this
// topic has 7 lines, so its document must have 7 blocks.
const QStringList listsLines = {
    " ADDING A LIST:",
    "  -Type the name you want in the list text box. (Do NOT include the .lst)",
    "  -Click the Add List button.",
    "",
    " LOADING A LIST:",
    "  -Select the list name from the box that shows all of the lists.",
    "  -Click the Load List button.",
};
const QStringList namesLines = {
    " ADDING A NAME:",
    "  -Make sure you already have a list loaded.",
    "  -Type in the name you want in the name text box.",
    "  -Click on the Add button to the right of the name box.",
    "",
    " DELETING A NAME:",
    "  -Select the name you wish to delete from the drop down list.",
    "  -Click the Delete button to the right of the name box.",
    "",
    " RENAMING A NAME:",
    "  -Make sure to have a list loaded and a name selected.",
    "  -Click on the Rename button to the right of the name box.",
    "  -Type in the new name in the text box.",
    "  -Click on the Change button.",
    "",
    " STORING INFORMATION WITH NAMES:",
    "  -Type in whatever you want in the numerous information fields below Name.",
    "  -Goto the menu at the top and click on File.",
    "  -Click on Save.",
};
const QStringList aliasLines = {
    " ADDING AN ALIAS:",
    "  -Make sure you have a list loaded and have the correct name selected.",
    "  -Type in the alias you wish to add in the Alias box.",
    "  -Click on the Add button near the Alias label.",
    "",
    " DELETING AN ALIAS:",
    "  -Select the alias you want to delete drop the Alias dropdown arrow.",
    "  -Click on the Del button near the Alias label.",
    "",
    " RENAMING AN ALIAS:",
    "  -Make sure to have a list loaded, a Name selected and an Alias selected.",
    "  -Click on the Rename button that is to the right of the Alias label.",
    "  -Type in the new alias in the text box.",
    "  -Click on the Change button.",
};
const QStringList colorsLines = {
    " CHANGING COLORS:",
    "  -To get to the colors window, goto the menu at the top and click on Edit.",
    "  -Click on Colors.",
    "  -Now select what colors you want by pressing any color button.",
    "  -When your colors are selected, close the color window.",
    "  -On the main window, goto the menu at the top and click File.",
    "  -Click on Save.",
};
const QStringList searchLines = {
    " SEARCHING FOR NAMES AND ALIAS':",
    "  -To get to the search window, goto the menu at the top and click on Tools.",
    "  -Click on Search.",
    "  -Type in what name and/or alias you want to search for.",
    "  -Click on the Search button.",
};

// Pairs each topic button with the lines it must show. Both data functions of the topic tests loop
// over this table, so a new topic needs one entry here to get its own row and its pairings with
// every other topic.
const std::pair<const char *, const QStringList *> topics[] = {
    {"cmdGeneral", &generalLines}, {"cmdLists", &listsLines},   {"cmdNames", &namesLines},
    {"cmdAlias", &aliasLines},     {"cmdColors", &colorsLines}, {"cmdSearch", &searchLines},
};

// Where the view's text ends: the bottom of its last line, in viewport pixels.
int textBottom(QPlainTextEdit *view) {
    // This cursor belongs to the test alone; moving it leaves the view's own cursor and scroll
    // position as they were.
    QTextCursor end(view->document());
    end.movePosition(QTextCursor::End);
    // QRect::bottom() is the last row inside the rectangle, so the first row free of text is one
    // further down, where blankBelowText() starts.
    return view->cursorRect(end).bottom();
}

// The part of a grab of the view below its text's last line holds nothing but white.
bool blankBelowText(QPlainTextEdit *view) {
    // Text rows from textBottom() are used directly as image rows, which holds at a device pixel
    // ratio of 1. If the text ends at or below the viewport's bottom the loop has no rows and the
    // answer is true, so helpTopicTexts() first checks that the text ends inside.
    const QImage image = view->viewport()->grab().toImage();
    for (int y = textBottom(view) + 1; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

// Whether the grab shows anything but white at all.
bool blank(QPlainTextEdit *view) {
    // True when every pixel is white, false at the first one that is not. A test that wants to see
    // drawn text negates it.
    const QImage image = view->viewport()->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                return false;
    return true;
}

} // namespace

// Tests that need windows build their own Main on the stack. The Edit and Help windows are its
// children, so they are deleted with it at the end of the test, and the next one starts with no
// copy open. The picture tests at the end read resources and need no window.
class TestInfoWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so every Main below is built after
    // the look is installed.
    void initTestCase() { installLook(); }

    // Every window of the Edit and Help menus: its look, one copy at a time, to the front.
    void secondaryWindows_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Position and size in twips, 15 to a pixel; the test converts them itself.
        QTest::addColumn<QRect>("twipRect");
        QTest::newRow("Edit Colors") << "B2"
                                     << "frmEditColors"
                                     << "Edit Colors" << QRect(3000, 4335, 6135, 3375);
        QTest::newRow("Help") << "C2"
                              << "frmHelp"
                              << "Help..." << QRect(3270, 2325, 5655, 6060);
        QTest::newRow("About") << "C3"
                               << "frmAbout"
                               << "About..." << QRect(4110, 3780, 3735, 2730);
        QTest::newRow("Notes") << "C4"
                               << "frmNotes"
                               << "Notes..." << QRect(3675, 3255, 4680, 2295);
    }
    void secondaryWindows() {
        QFETCH(QString, action);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twipRect);
        const QByteArray actionName = action.toLatin1(), windowName = name.toLatin1();
        Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A QPointer turns null when its widget is destroyed. That is how the test sees below that
        // the close box deletes the window; a plain pointer would be left dangling.
        QPointer<QWidget> window = openByMenu(w, actionName, windowName);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), caption);
        // Adding 7 before the integer division by 15 rounds to the nearest pixel: 22 twips give 29
        // / 15 = 1 and 23 give 30 / 15 = 2. Edit Colors, 6135 by 3375 twips, must come out as 409
        // by 225 pixels.
        QCOMPARE(window->geometry(),
                 QRect((twipRect.x() + 7) / 15, (twipRect.y() + 7) / 15,
                       (twipRect.width() + 7) / 15, (twipRect.height() + 7) / 15));
        // A fixed border, only a close box, no task-bar entry of its own, the program's icon.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // windowType() leaves out the hint flags, so the type can be compared exactly; the hints
        // are tested one by one below.
        QCOMPARE(window->windowType(), Qt::Dialog);
        // With Main as its parent the dialog shares Main's task-bar entry and is deleted along
        // with Main.
        QCOMPARE(window->parentWidget(), &w);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!window->isModal());
        // QIcon has no comparison of its own, so both icons are drawn at the same size and their
        // pixels compared.
        QCOMPARE(window->windowIcon().pixmap(32).toImage(), programIcon().pixmap(32).toImage());
        // Two null icons would both draw nothing and pass the comparison above; this rules that
        // out.
        QVERIFY(!window->windowIcon().isNull());
        // White where nothing stands: the bottom-left corner.
        QCOMPARE(pixelAt(window, QPoint(1, window->height() - 2)), QColor(Qt::white));

        // Opening it again shows the same window, in front; no second copy.
        w.activateWindow();
        // Main must really be in front before the action is triggered again. Otherwise the window
        // might never have lost activation, and the last check of this step would prove nothing.
        // Activation arrives through the event loop, hence the retrying check.
        QTRY_VERIFY(w.isActiveWindow());
        QCOMPARE(openByMenu(w, actionName, windowName), window.data());
        // The same pointer alone would not rule out a second copy beside the first, so the copies
        // are counted too.
        QCOMPARE(topLevelCount(windowName), 1);
        QTRY_VERIFY(window->isActiveWindow());

        // The close box destroys it; the next opening makes a new one.
        window->close();
        // Deletion on closing goes through the event loop, so the test keeps processing events
        // until the pointer clears.
        QTRY_VERIFY(!window);
        QCOMPARE(topLevelCount(windowName), 0);
        QWidget *again = openByMenu(w, actionName, windowName);
        // The new window is not compared with the old one by address, since the allocator may hand
        // out the same address again. The count of 0 above already proves the old one is gone.
        QVERIFY(again);
        QCOMPARE(topLevelCount(windowName), 1);
        QVERIFY(w.isVisible());
    }

    void helpOpensWithF1AndShowsNoTopicFirst() {
        Main w;
        w.show();
        // Shortcuts are matched for the active window, so Main has to be active before the key is
        // sent.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_F1);
        QWidget *help = topLevel("frmHelp");
        QVERIFY(help);
        QTRY_VERIFY(help->isVisible());
        QCOMPARE(shownLines(help), QStringList());
        // shownLines() is also empty when there is no view, so the view is checked by itself, and
        // then its pixels.
        QPlainTextEdit *view = topicView(help);
        QVERIFY(view);
        QVERIFY(blank(view));

        // F1 again, with a topic shown: the same window, its text unchanged.
        click(help, "cmdLists");
        w.activateWindow();
        // Help has taken the activation by now; F1 is meant to come from Main again.
        QTRY_VERIFY(w.isActiveWindow());
        QTest::keyClick(&w, Qt::Key_F1);
        QCOMPARE(topLevel("frmHelp"), help);
        QCOMPARE(shownLines(help), listsLines);
    }

    void helpLayout() {
        Main w;
        QWidget *help = openHelp(w);
        QVERIFY(help);
        auto *title = find<QLabel>(help, "Label1");
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Help Topics"));
        QCOMPARE(title->geometry(), pixels(120, 120, 5415, 255));
        QCOMPARE(labelBackground(title), QApplication::palette().color(QPalette::Button));
        // Object name, caption and left edge in twips. The steps between the edges alternate
        // between 960 and 840 twips, so each edge is written out instead of being computed from
        // one step.
        const std::tuple<const char *, const char *, int> buttons[] = {
            {"cmdGeneral", "General", 120}, {"cmdLists", "Lists", 1080},
            {"cmdNames", "Names", 1920},    {"cmdAlias", "Alias'", 2880},
            {"cmdColors", "Colors", 3720},  {"cmdSearch", "Search", 4680}};
        for (const auto &[name, caption, left] : buttons) {
            auto *button = find<QPushButton>(help, name);
            QVERIFY(button);
            QCOMPARE(button->text(), QLatin1String(caption));
            QCOMPARE(button->geometry(), pixels(left, 360, 855, 375));
            // Leaves at least 4 pixels beside the caption: a button is 855 / 15 = 57 pixels wide,
            // so its text may take up to 53.
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 4 <= button->width());
        }
        // The text lies below the buttons, from the left edge, in the window's own font,
        // and never wraps or scrolls.
        QPlainTextEdit *view = topicView(help);
        QVERIFY(view);
        QVERIFY(view->isReadOnly());
        // The buttons start at 360 / 15 = 24 pixels and are 375 / 15 = 25 high, so the text may
        // begin at row 49 at the earliest.
        QVERIFY(view->geometry().top() >= pixels(0, 360, 0, 375).top() + 25);
        QCOMPARE(view->geometry().left(), 0);
        // right() and bottom() are the last column and row inside the rectangle, hence the 1 taken
        // off: in a window 377 pixels wide the view must end at column 376.
        QCOMPARE(view->geometry().right(), help->width() - 1);
        QCOMPARE(view->geometry().bottom(), help->height() - 1);
        QCOMPARE(view->font(), help->font());
        // Without wrapping or scroll bars, text that is too long would be cut with no sign of it.
        // helpTopicTexts() therefore measures every line against the viewport.
        QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void helpTopicTexts_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("lines");
        for (const auto &[button, lines] : topics)
            QTest::newRow(button) << QString::fromLatin1(button) << *lines;
    }
    void helpTopicTexts() {
        QFETCH(QString, button);
        QFETCH(QStringList, lines);
        Main w;
        QWidget *help = openHelp(w);
        QVERIFY(help);
        click(help, button.toLatin1());
        QCOMPARE(shownLines(help), lines);
        for (const QString &line : lines) {
            // Checks the expected lines themselves, so that a slip in the tables above shows up: a
            // line is empty, an instruction, or a heading with exactly one blank. at(1) is read
            // only when the line starts with a blank, so a heading needs at least two characters.
            QVERIFY2(line.isEmpty() || line.startsWith(QLatin1String("  -")) ||
                         (line.startsWith(QLatin1Char(' ')) && line.at(1) != QLatin1Char(' ')),
                     qPrintable(line));
        }
        // Every line fits the view on one line, and all of them fit below each other.
        QPlainTextEdit *view = topicView(help);
        for (const QString &line : lines)
            QVERIFY2(view->fontMetrics().horizontalAdvance(line) < view->viewport()->width(),
                     qPrintable(line));
        // Has to hold before blankBelowText() is asked, as that returns true when no rows are left
        // below the text.
        QVERIFY(textBottom(view) < view->viewport()->height());
        // One block for each line: the general topic must give 7. A stray line break at the end
        // would add a block.
        QCOMPARE(view->document()->blockCount(), lines.size());
        // Hidden scroll bars still hold the scroll position, so a view that had moved would show
        // it here.
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        // Drawn: something in the first line, nothing below the last.
        QVERIFY(!blank(view));
        QVERIFY(blankBelowText(view));
        // The same click again shows the same text in the same place.
        const QImage shown = view->viewport()->grab().toImage();
        // Comparing the whole picture also catches a text added twice, a scrolled view or a
        // changed selection.
        click(help, button.toLatin1());
        QCOMPARE(shownLines(help), lines);
        QCOMPARE(view->viewport()->grab().toImage(), shown);
    }

    void helpTopicReplacesTheEarlierOne_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("lines");
        // Each ordered pair of different topics, 6 * 5 = 30 rows. Comparing the name pointers is
        // enough to leave out a topic paired with itself, as both loops then read the same entry
        // of the table.
        for (const auto &[first, firstLines] : topics)
            for (const auto &[second, lines] : topics)
                if (first != second)
                    QTest::addRow("%s then %s", first, second)
                        << QString::fromLatin1(first) << QString::fromLatin1(second) << *lines;
    }
    void helpTopicReplacesTheEarlierOne() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, lines);
        Main w;
        QWidget *help = openHelp(w);
        QVERIFY(help);
        click(help, first.toLatin1());
        click(help, second.toLatin1());
        QCOMPARE(shownLines(help), lines);
        // Matters most when a long topic gives way to a short one: after the 19 lines of Names the
        // 5 of Search must leave nothing of the old text drawn below them.
        QVERIFY(blankBelowText(topicView(help)));
    }

    void helpIsEmptyAgainAfterItsCloseBox() {
        Main w;
        QPointer<QWidget> help = openHelp(w);
        QVERIFY(help);
        click(help, "cmdNames");
        help->close();
        // Wait for the destruction before opening again; a window still alive could be found by
        // name and bring its old topic along.
        QTRY_VERIFY(!help);
        help = openHelp(w);
        QVERIFY(help);
        QCOMPARE(shownLines(help), QStringList());
    }

    void labels_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twipRect");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("centred");
        const QColor white(Qt::white), grey(0xE0, 0xE0, 0xE0);
        // The rows for About differ only in label, text and place: all are centred on white.
        auto about = [&](const char *label, const QString &text, QRect rect) {
            QTest::addRow("frmAbout %s", label)
                << "C3"
                << "frmAbout" << label << text << rect << white << true;
        };
        about("Label1", "Nomenkin", QRect(840, 120, 1935, 375));
        about("Label2", "Version 1.2", QRect(1080, 480, 1455, 375));
        about("Label3", "Oct 20, 2002", QRect(1080, 840, 1455, 375));
        about("Label4", QString(), QRect(1080, 1200, 1455, 375)); // the credit line, below
        // Each label in Notes starts at 120 twips and is 4455 by 255, which is 297 by 17 pixels;
        // only the top, colour and text vary.
        auto notes = [&](const char *label, int top, const QColor &colour, const QString &text) {
            QTest::addRow("frmNotes %s", label)
                << "C4"
                << "frmNotes" << label << text << QRect(120, top, 4455, 255) << colour << false;
        };
        notes("Label1", 120, grey, "Version 1.2 -- Info");
        notes("Label2", 360, white, "--A new feature allows the list to be saved as a text file.");
        notes("Label3", 600, white, "--The font color on labels is now changable.");
        notes("Label4", 840, white, "--A general help topic was added to the help screen.");
        notes("Label5", 1080, white, "--An option to display a list's stats has been added.");
        // The label before this one ends at 1080 + 255 = 1335 twips, pixel 89, and this one starts
        // at 1680, pixel 112. aboutCreditAndNotesContact() checks that the band between them is
        // white, at rows 90, 100 and 111.
        notes("Label8", 1680, grey, QString()); // holds the contact address, below
        notes("Label9", 1920, grey, "have comments or suggestions.");
    }
    void labels() {
        QFETCH(QString, action);
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QRect, twipRect);
        QFETCH(QColor, background);
        QFETCH(bool, centred);
        Main w;
        QWidget *opened = openByMenu(w, action.toLatin1(), window.toLatin1());
        QVERIFY(opened);
        auto *shown = find<QLabel>(opened, label.toLatin1());
        QVERIFY(shown);
        // A row given without a text asks only that the label has one;
        // aboutCreditAndNotesContact() looks at what those labels say.
        if (!text.isEmpty())
            QCOMPARE(shown->text(), text);
        else
            QVERIFY(!shown->text().isEmpty());
        QCOMPARE(shown->geometry(), pixels(twipRect));
        // Only the horizontal part is compared, so the vertical alignment is left open.
        QCOMPARE(shown->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::Alignment(centred ? Qt::AlignHCenter : Qt::AlignLeft));
        // The whole text fits, on one line, in the default font and text colour.
        QVERIFY(!shown->wordWrap());
        // contentsRect() leaves out any frame and margin, so this is the room the text really has.
        QVERIFY2(shown->fontMetrics().horizontalAdvance(shown->text()) <=
                     shown->contentsRect().width(),
                 qPrintable(shown->text()));
        // The tightest case is a label 255 twips high: a line of the font has to fit into 17
        // pixels.
        QVERIFY(shown->fontMetrics().height() <= shown->contentsRect().height());
        QCOMPARE(shown->font(), QApplication::font());
        QCOMPARE(shown->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));
        QCOMPARE(labelBackground(shown), background);
    }

    void aboutCreditAndNotesContact() {
        Main w;
        QWidget *about = openByMenu(w, "C3", "frmAbout");
        QVERIFY(about);
        const QString credit = find<QLabel>(about, "Label4")->text();
        QVERIFY(credit.contains(QLatin1String("Nomenkin")));

        QWidget *notes = openByMenu(w, "C4", "frmNotes");
        QVERIFY(notes);
        const QString line = find<QLabel>(notes, "Label8")->text();
        const QString head = QStringLiteral("Email me at "),
                      tail = QStringLiteral(" if you find problems or if you");
        QVERIFY2(line.startsWith(head) && line.endsWith(tail), qPrintable(line));
        // What stands between head and tail. The check above returns from the test when either is
        // not in place, so the lengths can be subtracted here.
        const QString address = line.mid(head.size(), line.size() - head.size() - tail.size());
        QVERIFY2(!address.contains(QLatin1Char(' ')) && address.count(QLatin1Char('@')) == 1 &&
                     address.endsWith(QLatin1String(".org")),
                 qPrintable(address));
        // The empty white band between the notes and the contact lines.
        for (int y : {1350 / 15, 1500 / 15, 1665 / 15})
            QCOMPARE(pixelAt(notes, QPoint(150, y)), QColor(Qt::white));
        // The seven labels that have rows in labels_data(). A label added to Notes needs a row
        // there and a new count here.
        QCOMPARE(notes->findChildren<QLabel *>().size(), 7);
    }

    void aboutShowsTheMainWindowsLogo() {
        Main w;
        QWidget *about = openByMenu(w, "C3", "frmAbout");
        QVERIFY(about);
        auto *picture = find<QLabel>(about, "Picture1");
        QVERIFY(picture);
        QCOMPARE(picture->geometry(), pixels(840, 1680, 1935, 975));
        QCOMPARE(picture->pixmap().size(), QSize(126, 70));
        QCOMPARE(picture->pixmap().toImage(), find<QLabel>(&w, "Picture1")->pixmap().toImage());
        // Centred across its box: as much room on either side.
        const QImage grab = picture->grab().toImage();
        const QImage logo = picture->pixmap().toImage();
        // The box is 1935 / 15 = 129 pixels wide and the logo 126, so left is 3 / 2 = 1. Column 10
        // of the logo is then column 11 of the box, and column 116 is column 117. No vertical
        // offset is added: the same row is read in both pictures.
        const int left = (picture->width() - logo.width()) / 2;
        QCOMPARE(grab.pixelColor(left + 10, 20), logo.pixelColor(10, 20));
        QCOMPARE(grab.pixelColor(left + logo.width() - 10, 30),
                 logo.pixelColor(logo.width() - 10, 30));
    }
    // The icon's pictures are read only when asked for; every size asked for is drawn from the
    // nearest file at or above it, and a disabled one looks different. The build's raw copy of
    // each file draws the same pixmap as the PNG it was made from.
    void programIconPictures_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("file");
        QTest::newRow("16") << 16 << 16;
        QTest::newRow("20 from 32") << 20 << 32;
        QTest::newRow("32") << 32 << 32;
        QTest::newRow("48") << 48 << 48;
        QTest::newRow("64") << 64 << 64;
        QTest::newRow("100 from 128") << 100 << 128;
        QTest::newRow("128") << 128 << 128;
        QTest::newRow("256") << 256 << 256;
        // Past the largest file there is none at or above, so the 256 picture is enlarged; the
        // result must still be the full 512 pixels.
        QTest::newRow("512 from 256") << 512 << 256;
    }

    void programIconPictures() {
        QFETCH(int, asked);
        QFETCH(int, file);
        const QIcon icon = programIcon();
        // The list is compared in order, and before any picture is asked for.
        QCOMPARE(icon.availableSizes(),
                 (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64),
                               QSize(128, 128), QSize(256, 256)}));
        const QImage drawn = icon.pixmap(QSize(asked, asked)).toImage();
        QCOMPARE(drawn.size(), QSize(asked, asked));
        const QImage source(QStringLiteral(":/icons/nomenkin-%1.png").arg(file));
        QVERIFY(!source.isNull());
        // The raw copy's presence is checked separately because the program falls back to the PNG:
        // the pictures would match without it.
        QVERIFY(QResource(QStringLiteral(":/icons/nomenkin-%1.argb").arg(file)).isValid());
        // Pixels can be compared only where a file has the size asked for. The rows for 20, 100
        // and 512 are scaled, so they check just the size and the disabled look.
        if (asked == file) {
            // In one common format first, so that a difference here is one of colour; the next
            // comparison also takes in the format a pixmap uses.
            QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32),
                     source.convertToFormat(QImage::Format_ARGB32));
            QCOMPARE(drawn, QPixmap::fromImage(source).toImage());
        }
        const QImage disabled = icon.pixmap(QSize(asked, asked), QIcon::Disabled).toImage();
        // Pictures of different sizes are unequal anyway, so the size is settled first and the
        // check after it really speaks of the pixels.
        QCOMPARE(disabled.size(), QSize(asked, asked));
        QVERIFY(disabled != drawn);
    }

    // The logo is read from its raw copy: the picture its PNG decodes to, format and pixels.
    void programLogoPicture() {
        // Both copies must be there, since a fallback to the PNG would let the comparison below
        // pass. The larger one is only looked up here; rawCopiesReadAsTheirPngs() decodes it.
        QVERIFY(QResource(QStringLiteral(":/logo.argb")).isValid());
        QVERIFY(QResource(QStringLiteral(":/logo@2x.argb")).isValid());
        const QImage png(QStringLiteral(":/logo.png"));
        QVERIFY(!png.isNull());
        QCOMPARE(programLogo().toImage(), QPixmap::fromImage(png).toImage());
    }

    // Each raw copy the build made reads back as its PNG's pixmap: the program falls back to
    // the PNG where one does not, which no picture on screen would show.
    void rawCopiesReadAsTheirPngs_data() {
        QTest::addColumn<QString>("stem");
        for (const char *stem :
             {"logo", "logo@2x", "icons/nomenkin-16", "icons/nomenkin-32", "icons/nomenkin-48",
              "icons/nomenkin-64", "icons/nomenkin-128", "icons/nomenkin-256"})
            QTest::newRow(stem) << QString::fromLatin1(stem);
    }
    void rawCopiesReadAsTheirPngs() {
        QFETCH(QString, stem);
        QFile raw(QStringLiteral(":/%1.argb").arg(stem));
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // Calls the decoder directly, so no fallback can hide a copy that does not read; a null
        // picture fails the next check.
        const QImage read = rawpicture::decode(raw.readAll());
        QVERIFY(!read.isNull());
        QImage png(QStringLiteral(":/%1.png").arg(stem));
        QVERIFY(!png.isNull());
        png.setDevicePixelRatio(1.0); // taken from "@2x" in the name; the program sets its own
        // The PNG goes through a pixmap because that converts it to the format pixmaps use, and
        // the decoded copy must already be in that format.
        QCOMPARE(read, QPixmap::fromImage(png).toImage());
    }
};

// In a build with Qt Widgets this main creates a QApplication, which the windows, fonts and
// palettes above need. The moc file is included after it because the Q_OBJECT class is declared in
// this source and not in a header.
QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
