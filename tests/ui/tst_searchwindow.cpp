// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"
#include "layoutcheck.h"
#include "mainscreen.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace testfiles;
using namespace uitest;

namespace {

const QString heading = QStringLiteral("SEARCH RESULTS:   List / Name / Alias");
const QString closeHeading = QStringLiteral("CLOSE MATCHES:");

// Builds a registry of maxLists quoted lines, with "" for the unused places. Names come without
// ".lst", and names past maxLists are dropped. For {"family", "work"} the file starts with
// "family" and "work" on lines of their own, and the other lines hold only the two quotes.
QByteArray registryBytes(const QStringList &names) {
    QByteArray out;
    for (int i = 0; i < maxLists; ++i)
        out += '"' + (i < names.size() ? names[i].toLatin1() : QByteArray()) + "\"\r\n";
    return out;
}

// family: Ann carries Nan; a nameless slot holds Nan too. work: Bob carries Nan.
void writeLists() {
    ListDocument family = newListDocument();
    family.edit(1).name = QStringLiteral("Ann");
    family.edit(1).alias(3) = QStringLiteral("Nan");
    family.edit(2).alias(1) = QStringLiteral("Nan");
    family.edit(4).name = QStringLiteral("Bob");
    QVERIFY(writeListFile(QStringLiteral("family.lst"), family));
    ListDocument work = newListDocument();
    work.edit(2).name = QStringLiteral("Bob");
    // Alias 50 puts the match at a high slot, so a search that stopped early would miss it.
    work.edit(2).alias(50) = QStringLiteral("Nan");
    QVERIFY(writeListFile(QStringLiteral("work.lst"), work));
    writeBytes(registryFileName, registryBytes({"family", "work"}));
}

// Tools > Search; the window is shown at once.
QWidget *openSearch(Main &w) {
    triggerMenu(&w, "D2");
    QWidget *window = topLevel("frmSearch");
    // Aborts the whole run, since callers use the returned pointer without a check of their own in
    // most tests.
    if (!window || !window->isVisible())
        qFatal("Tools > Search showed no frmSearch");
    return window;
}

QString results(QWidget *window) {
    return find<QPlainTextEdit>(window, "searchResults")->toPlainText();
}

void runSearch(QWidget *window, const QString &name, const QString &alias) {
    typeInto(window, "txtSName", name);
    typeInto(window, "txtSAlias", alias);
    click(window, "cmdSearch");
}

// Chooses line `line` of the results as a user does: a double click on it, or Enter with the
// text cursor on it.
void chooseLine(QWidget *window, int line, bool byEnter) {
    auto *view = find<QPlainTextEdit>(window, "searchResults");
    QTextCursor cursor(view->document()->findBlockByNumber(line));
    if (byEnter) {
        view->setFocus();
        view->setTextCursor(cursor);
        QTest::keyClick(view, Qt::Key_Return);
    } else {
        // cursorRect gives viewport coordinates, which is why the click goes to the viewport and
        // not to the view. Two pixels to the right lands on the first character instead of its
        // left edge.
        const QPoint at = view->cursorRect(cursor).center() + QPoint(2, 0);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    }
}

// The bounding box of the pixels drawn in about `ink`'s colour on a white background.
QRect inkBounds(const QImage &image, const QRect &within) {
    // The box starts inside out, so the first dark pixel sets all four sides. If none is found,
    // `right` is still -1 and the result is a null rectangle, whose size no real text can match.
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    // QRect's bottom and right are the last row and column inside it, so both loops include them.
    // The limits are clipped to the image because a caller's band may reach past its edge.
    for (int y = std::max(0, within.top()); y <= std::min(image.height() - 1, within.bottom());
         ++y) {
        for (int x = std::max(0, within.left()); x <= std::min(image.width() - 1, within.right());
             ++x) {
            // White is 255 and black 0; the threshold leaves out the palest pixels of smoothed
            // edges, which vary with where a letter falls on the pixel grid.
            if (qGray(image.pixel(x, y)) < 160) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The ink of `text` drawn alone with room around it, in device pixels.
QSize inkOf(const QFont &font, const QString &text, qreal ratio) {
    const QFontMetricsF metrics(font);
    // The extra 16 is a margin of 8 on every side, so that strokes reaching beyond the advance
    // width or the line height are still counted.
    const QSizeF room(metrics.horizontalAdvance(text) + 16, metrics.height() + 16);
    QImage image((room * ratio).toSize(), QImage::Format_RGB32);
    // Set before the painter starts, so that drawing uses logical units while the image is
    // measured in device pixels. At a ratio of 2, a room of 100 by 30 becomes an image of 200 by
    // 60.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The point given is the baseline, so the ascent is added to the upper margin.
    painter.drawText(QPointF(8, 8 + metrics.ascent()), text);
    // The painter has to let go of the image before its pixels are read.
    painter.end();
    return inkBounds(image, image.rect()).size();
}

} // namespace

// The tests write lists and a registry into a working folder, open the search window from the main
// window's menu and compare the text of its result view. Expected lines are written out in full,
// blanks included, because column widths are part of what is checked. Other tests choose a result
// line and look at the main window, or measure how the window is laid out and drawn.
class TestSearchWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    void windowAndControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twipRect");
        // Positions are in twips, 15 to a pixel. The button's 3840, 480, 735, 615 is thus 256, 32,
        // 49, 41 in pixels, the rectangle that resultsGrowWithTheWindow expects.
        auto row = [](const char *name, const char *caption, int l, int t, int w, int h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                                << QRect(l, t, w, h);
        };
        row("Label3", "Search for what?...", 120, 120, 4455, 255);
        row("Label1", "Name", 120, 480, 735, 255);
        row("txtSName", "", 960, 480, 2775, 285);
        row("Label2", "Alias", 120, 840, 735, 255);
        row("txtSAlias", "", 960, 840, 2775, 285);
        row("cmdSearch", "Search", 3840, 480, 735, 615);
    }
    void windowAndControls() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twipRect);
        WorkingFolder folder;
        Main w;
        QWidget *window = openSearch(w);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("Search..."));
        QCOMPARE(window->size(), QSize(312, 301));
        QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(window->minimumSize() != window->maximumSize()); // sizable
        // A spot of bare window: the boxes end at pixel 249 and the button starts at 256, so x =
        // 252 lies in the gap between them.
        QCOMPARE(pixelAt(window, QPoint(252, 60)), QColor(Qt::white));

        auto *control = window->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), pixels(twipRect));
        // The row's control is a label, a button or a box, and only the block for its own class
        // applies.
        if (auto *label = qobject_cast<QLabel *>(control)) {
            QCOMPARE(label->text(), caption);
            // The caption has to fit its label without being cut.
            QVERIFY(label->fontMetrics().horizontalAdvance(caption) <=
                    label->contentsRect().width());
            QCOMPARE(labelBackground(label), QApplication::palette().color(QPalette::Button));
        }
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(button->text(), caption);
            // Neither default nor auto-default, since Enter in a box must not press the button;
            // enterInABoxStartsNothing tries it with real keys.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        if (auto *box = qobject_cast<QLineEdit *>(control))
            QCOMPARE(box->text(), QString());

        // Line1 runs across the window at 1200 twips; the results lie below it, empty.
        auto *line = find<QFrame>(window, "Line1");
        // 1200 twips divided by 15 gives the 80 here.
        QCOMPARE(line->geometry(), QRect(0, 80, 312, 1));
        auto *view = find<QPlainTextEdit>(window, "searchResults");
        QVERIFY(view->geometry().top() > 80);
        QVERIFY(window->rect().contains(view->geometry()));
        QVERIFY(view->isReadOnly());
        QCOMPARE(view->toPlainText(), QString());
    }

    void focusOrderAndStart() {
        WorkingFolder folder;
        Main w;
        w.show();
        QWidget *window = openSearch(w);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Focus arrives with the window's activation, through the event loop, so the check is
        // repeated until it holds.
        QTRY_COMPARE(QApplication::focusWidget(), find<QWidget>(window, "txtSName"));
        const char *order[] = {"txtSName", "txtSAlias", "cmdSearch", "searchResults"};
        // Compares neighbours, so the loop ends one before the last name.
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            QWidget *next = find<QWidget>(window, order[i])->nextInFocusChain();
            // The focus chain also runs through widgets that Tab does not stop at, such as labels;
            // these and hidden ones are passed over to reach the next real stop.
            while (next->focusPolicy() == Qt::NoFocus || !next->isVisibleTo(window))
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QLatin1String(order[i + 1]));
        }
    }

    void searchPrintsAlignedLines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("close");
        // A match by name prints "--" for the alias, and a match by alias prints the alias, so Ann
        // appears twice. The nameless slot leaves its name column blank. The list column is as
        // wide as its longest entry plus three blanks: "family" has 6 letters and 3 blanks, "work"
        // has 4 letters and 5 blanks.
        QTest::newRow("both boxes") << "Ann"
                                    << "Nan"
                                    << QStringList{"family   Ann   --", "family   Ann   Nan",
                                                   "family         Nan", "work     Bob   Nan"}
                                    << QStringList{};
        QTest::newRow("name only")
            << "Bob"
            << "" << QStringList{"family   Bob   --", "work     Bob   --"} << QStringList{};
        QTest::newRow("alias of a nameless slot only")
            << ""
            << "Nan"
            << QStringList{"family   Ann   Nan", "family         Nan", "work     Bob   Nan"}
            << QStringList{};
        // The exact search stays case-sensitive: its block is empty, and what it would not
        // find comes below as close matches.
        QTest::newRow("case-sensitive")
            << "ann"
            << "nan" << QStringList{}
            << QStringList{"family   Ann   --    other case", "family   Ann   Nan   other case",
                           "family         Nan   other case", "work     Bob   Nan   other case"};
        // Two empty boxes find nothing: an empty box does not match the empty slots.
        QTest::newRow("both empty") << ""
                                    << "" << QStringList{} << QStringList{};
    }
    void searchPrintsAlignedLines() {
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, close);
        WorkingFolder folder;
        writeLists();
        Main w;
        QWidget *window = openSearch(w);
        runSearch(window, name, alias);
        // The heading is printed even without matches, while the close block, with its blank line
        // and its own heading, appears only when it has lines.
        QStringList expected = QStringList{heading} + lines;
        if (!close.isEmpty())
            expected += QStringList{QString(), closeHeading} + close;
        QCOMPARE(results(window), expected.join(QLatin1Char('\n')));
        // Blanks line up the columns only in a font of fixed pitch.
        QVERIFY(QFontInfo(find<QPlainTextEdit>(window, "searchResults")->font()).fixedPitch());
        // Searching changes nothing on the main window.
        QCOMPARE(w.statusBar()->currentMessage(), QString());
    }

    // Below the exact block, which stays as it was (the lists not fully searched included):
    // the close matches, nearest first, in columns of their own widths, and past 200 one line
    // that counts the rest.
    void closeMatchesFollowTheExactBlock() {
        WorkingFolder folder;
        ListDocument family = newListDocument();
        family.edit(1).name = QStringLiteral("Ann");
        // Slot 1 is the one exact match in the list, and the other 49 slots are close ones.
        for (int slot = 2; slot <= maxPeople; ++slot)
            family.edit(slot).name = QStringLiteral("Annabel");
        QVERIFY(writeListFile(QStringLiteral("family.lst"), family));
        ListDocument other = newListDocument();
        other.edit(7).name = QStringLiteral("ANN");
        QVERIFY(writeListFile(QStringLiteral("a much longer list.lst"), other));
        // The registry names family five times, which gives 5 exact lines and 5 x 49 = 245 close
        // ones. ANN in the other list makes 246, so 200 are shown and 46 counted. "gone" has no
        // file and is reported as not fully searched.
        writeBytes(registryFileName, registryBytes({"family", "family", "family", "gone", "family",
                                                    "family", "a much longer list"}));
        Main w;
        QWidget *window = openSearch(w);
        runSearch(window, QStringLiteral("Ann"), QString());
        const QStringList lines = results(window).split(QLatin1Char('\n'));
        // The heading, 5 exact lines, a blank and the list not searched, a blank and the close
        // heading, 200 close lines and the count: 211 lines, with indexes 0 to 210.
        QCOMPARE(lines.size(), 1 + 5 + 2 + 2 + 200 + 1);
        QCOMPARE(lines.mid(0, 7),
                 (QStringList{heading, "family   Ann   --", "family   Ann   --",
                              "family   Ann   --", "family   Ann   --", "family   Ann   --", ""}));
        QVERIFY2(lines[7].startsWith(QStringLiteral("Not fully searched: ")) &&
                     lines[7].contains(QStringLiteral("gone.lst")),
                 qPrintable(lines[7]));
        // ANN comes first although its list is registered last, because another case is nearer
        // than the start of a word. The list column is now 18 + 3 = 21 wide, while the exact block
        // above keeps its narrower columns.
        QCOMPARE(lines.mid(8, 3),
                 (QStringList{"", closeHeading, "a much longer list   ANN       --   other case"}));
        // Indexes 11 to 209 are the remaining 199 of the 200 close lines shown.
        for (int i = 11; i < 210; ++i)
            QCOMPARE(lines[i],
                     QStringLiteral("family               Annabel   --   start of a word"));
        QCOMPARE(lines.last(), QStringLiteral("\u2026 and 46 more close matches"));
    }

    // Every kind of line in the language shown; the lists' own texts as they are. Each row's
    // line must be among the results: `start` is how it begins, `end` how it ends.
    void linesInTheLanguageShown_data() {
        QTest::addColumn<QString>("folder"); // "kinds", "many" lists, or "none" registered
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        const QString heading = QStringLiteral("SUCHERGEBNISSE:   Liste / Name / Alias");
        QTest::newRow("heading") << "kinds" << heading << heading;
        QTest::newRow("a name found, in the list's own words") << "kinds"
                                                               << "family   Ann   --"
                                                               << "family   Ann   --";
        QTest::newRow("an alias found") << "kinds"
                                        << "other    Bob   Christabella"
                                        << "other    Bob   Christabella";
        QTest::newRow("a list not fully searched") << "kinds"
                                                   << "Nicht vollständig durchsucht: "
                                                   << "";
        QTest::newRow("the close matches' heading") << "kinds"
                                                    << "ÄHNLICHE TREFFER:"
                                                    << "ÄHNLICHE TREFFER:";
        QTest::newRow("other case") << "kinds"
                                    << "other    ANN "
                                    << "   andere Groß-/Kleinschreibung";
        QTest::newRow("accents") << "kinds"
                                 << "other    \u00C4nn "
                                 << "   Akzente";
        // Found by the name box: "Ann" begins "Annabel", while in "Joanna" below it stands in the
        // middle.
        QTest::newRow("start of a word") << "kinds"
                                         << "family   Annabel "
                                         << "   Wortanfang";
        QTest::newRow("part") << "kinds"
                              << "other    Joanna "
                              << "   Teil";
        // Found by the alias box, which holds "Christabella": this alias differs from it in the
        // last letter, and the one in the next row in two letters.
        QTest::newRow("one letter off") << "kinds"
                                        << "other    Bob "
                                        << "Christabelly   ein Buchstabe anders";
        QTest::newRow("two letters off") << "kinds"
                                         << "other    Bob "
                                         << "Christobelly   zwei Buchstaben anders";
        QTest::newRow("the close matches not shown, in the locale's digits")
            << "many"
            << "\u2026 und 1.270 weitere ähnliche Treffer"
            << "\u2026 und 1.270 weitere ähnliche Treffer";
        // This row's folder gets family.lst but no registry, as neither branch of the test writes
        // one for "none".
        QTest::newRow("no list registered")
            << "none"
            << "Lists.dat gibt es nicht, also ist noch keine Liste registriert"
            << "(Liste hinzufügen registriert dort jede neue Liste).";
    }
    void linesInTheLanguageShown() {
        QFETCH(QString, folder);
        QFETCH(QString, start);
        QFETCH(QString, end);
        WorkingFolder working;
        ListDocument family = newListDocument();
        family.edit(1).name = QStringLiteral("Ann");
        // Both lists hold one kind of match after another for "Ann" and "Christabella", so a
        // single search prints every line that the "kinds" rows look for.
        if (folder == QLatin1String("kinds")) {
            family.edit(2).name = QStringLiteral("Annabel");
            ListDocument other = newListDocument();
            other.edit(1).name = QStringLiteral("ANN");
            other.edit(2).name = QStringLiteral("\u00C4nn");
            other.edit(3).name = QStringLiteral("Joanna");
            other.edit(4).name = QStringLiteral("Bob");
            other.edit(4).alias(1) = QStringLiteral("Christabella");
            other.edit(4).alias(2) = QStringLiteral("Christabelly");
            other.edit(4).alias(3) = QStringLiteral("Christobelly");
            QVERIFY(writeListFile(QStringLiteral("other.lst"), other));
            writeBytes(registryFileName, registryBytes({"family", "other", "gone"}));
        } else if (folder == QLatin1String("many")) {
            // 30 lists of 49 close names each: 200 shown, 1270 counted.
            for (int slot = 2; slot <= maxPeople; ++slot)
                family.edit(slot).name = QStringLiteral("Annabel");
            writeBytes(registryFileName, registryBytes(QStringList(30, QStringLiteral("family"))));
        }
        QVERIFY(writeListFile(QStringLiteral("family.lst"), family));

        // A default-constructed QLocale is a copy of the current default, kept here to be put back
        // after the search.
        const QLocale before;
        // The locale decides the digit grouping of the count and the translations decide the
        // words, so both are set, and before the window is created.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(language::installTranslations(QStringLiteral("de"), true));
        QStringList lines;
        {
            // The window lives only inside this scope and is destroyed while the translations are
            // still installed. Only its lines are kept.
            Main w;
            QWidget *window = openSearch(w);
            runSearch(window, QStringLiteral("Ann"), QStringLiteral("Christabella"));
            lines = results(window).split(QLatin1Char('\n'));
        }
        language::removeTranslations();
        QLocale::setDefault(before);
        // Checked after the language is put back, because a failing check returns at once and
        // would leave German to the tests that follow. The ends of a line are compared separately
        // so that a row need not know the column widths.
        const bool found = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
            return line.startsWith(start) && line.endsWith(end) && line.size() >= start.size();
        });
        QVERIFY2(found, qPrintable(lines.join(QLatin1Char('\n'))));
        // The English heading must be gone, not just joined by the German one.
        QVERIFY2(!lines.join(QLatin1Char('\n')).contains(QLatin1String("SEARCH RESULTS")),
                 qPrintable(lines.first()));
    }

    void openingAPersonFromALine_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QString>("change"); // what happens to the files after the search
        QTest::addColumn<QString>("list");   // what txtList then holds; empty: nothing changed
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("status");
        QTest::newRow("exact line, double click")
            << "Ann"
            << "" << 1 << false << ""
            << "family.lst"
            << "Ann"
            << "Annie" << u"Now showing \u201CAnn\u201D of family.lst, from Search."_qs;
        QTest::newRow("exact line, Enter")
            << "Bob"
            << "" << 2 << true << ""
            << "work.lst"
            << "Bob"
            << "Rob" << u"Now showing \u201CBob\u201D of work.lst, from Search."_qs;
        QTest::newRow("close line, Enter")
            << "bob"
            << "" << 3 << true << ""
            << "family.lst"
            << "Bob"
            << "Bobby" << u"Now showing \u201CBob\u201D of family.lst, from Search."_qs;
        QTest::newRow("close line of an alias, double click")
            << ""
            << "NAN" << 3 << false << ""
            << "family.lst"
            << "Ann"
            << "Annie" << u"Now showing \u201CAnn\u201D of family.lst, from Search."_qs;
        QTest::newRow("alias of a person without a name") << ""
                                                          << "Nan" << 2 << false << ""
                                                          << ""
                                                          << ""
                                                          << ""
                                                          << "without a name";
        QTest::newRow("list gone since the search") << "Ann"
                                                    << "" << 1 << false << "delete"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "family.lst";
        QTest::newRow("list cut short since the search") << "Ann"
                                                         << "" << 1 << true << "cut"
                                                         << ""
                                                         << ""
                                                         << ""
                                                         << "family.lst";
        QTest::newRow("person renamed since the search")
            << "Ann"
            << "" << 1 << false << "rename"
            << ""
            << ""
            << "" << u"no longer holds a person named \u201CAnn\u201D"_qs;
        // Neither a change nor a message is expected for a line that is no match.
        QTest::newRow("the heading stands for nobody") << "Ann"
                                                       << "" << 0 << false << ""
                                                       << ""
                                                       << ""
                                                       << ""
                                                       << "";
    }
    void openingAPersonFromALine() {
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(int, line);
        QFETCH(bool, byEnter);
        QFETCH(QString, change);
        QFETCH(QString, list);
        QFETCH(QString, person);
        QFETCH(QString, nickname);
        QFETCH(QString, status);
        WorkingFolder folder;
        writeLists();
        ListDocument family = mainscreen::readBack(QStringLiteral("family.lst"));
        // Nicknames are not searched, so they show which record was opened. Both lists have a Bob,
        // told apart only by "Bobby" and "Rob".
        family.edit(1).nickname = QStringLiteral("Annie");
        family.edit(4).nickname = QStringLiteral("Bobby");
        QVERIFY(writeListFile(QStringLiteral("family.lst"), family));
        ListDocument work = mainscreen::readBack(QStringLiteral("work.lst"));
        work.edit(2).nickname = QStringLiteral("Rob");
        QVERIFY(writeListFile(QStringLiteral("work.lst"), work));
        ListDocument other = newListDocument();
        // Zed matches none of the searches and other.lst is not registered, so what the main
        // window shows at first cannot be mistaken for a result.
        other.edit(1).name = QStringLiteral("Zed");
        other.edit(1).nickname = QStringLiteral("Zeddy");
        QVERIFY(writeListFile(QStringLiteral("other.lst"), other));

        // The main window shows another list, with typing not yet saved.
        Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        mainscreen::load(w, QStringLiteral("other.lst"));
        find<QLineEdit>(&w, "txtNickname")->setText(QStringLiteral("typed, not saved"));
        // Taken after the unsaved typing, so a choice that opens nothing must leave that typing in
        // place too.
        const mainscreen::Screen before = mainscreen::screen(w);

        QWidget *window = openSearch(w);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        runSearch(window, name, alias);
        // The files change between the search and the choice, so the lines shown are out of date
        // and opening has to notice it from the file.
        if (change == QLatin1String("delete")) {
            QVERIFY(QFile::remove(QStringLiteral("family.lst")));
        } else if (change == QLatin1String("cut")) {
            QVERIFY(QFile(QStringLiteral("family.lst")).resize(5000));
        } else if (change == QLatin1String("rename")) {
            // The same slot now holds another name. The line must not open whoever happens to be
            // there.
            family.edit(1).name = QStringLiteral("Anne");
            QVERIFY(writeListFile(QStringLiteral("family.lst"), family));
        }
        // Read after the change above, so the comparison at the end covers only what choosing the
        // line does.
        const QByteArray familyBytes = readBytes(QStringLiteral("family.lst"));
        const QString shownLines = results(window);
        // Whatever message is there afterwards comes from the choice.
        w.statusBar()->clearMessage();
        chooseLine(window, line, byEnter);

        // An empty `list` marks the rows where nothing may open: the whole main screen has to
        // equal the earlier one, and a reason is expected in the status line if the row gives one.
        if (list.isEmpty()) {
            COMPARE_SCREENS(mainscreen::screen(w), before);
            QCOMPARE(mainscreen::text(w, "txtNickname"), QStringLiteral("typed, not saved"));
            if (status.isEmpty())
                QCOMPARE(mainscreen::statusText(w), QString());
            else
                QVERIFY2(mainscreen::statusText(w).contains(status),
                         qPrintable(mainscreen::statusText(w)));
        } else {
            QCOMPARE(mainscreen::text(w, "txtList"), list);
            QCOMPARE(mainscreen::text(w, "cmbName"), person);
            QCOMPARE(mainscreen::text(w, "txtNickname"), nickname);
            QCOMPARE(mainscreen::statusText(w), status);
            // As Load List and a pick in Name show it: every name of the list, the person's
            // aliases.
            const ListDocument shown = mainscreen::readBack(list);
            // The expected entries are rebuilt from the file in slot order, with empty slots
            // skipped, so they follow from the list itself and not from the window.
            QStringList names;
            for (const PersonRecord &p : shown.people()) {
                if (!p.name.isEmpty())
                    names << p.name;
            }
            QCOMPARE(mainscreen::entries(w, "cmbName"), names);
            QStringList aliases;
            for (const PersonRecord &p : shown.people()) {
                if (p.name == person) {
                    for (const QString &a : p.aliases) {
                        if (!a.isEmpty())
                            aliases << a;
                    }
                }
            }
            QCOMPARE(mainscreen::entries(w, "cmbAlias"), aliases);
        }
        // Opening reads only; the search window keeps its lines.
        QCOMPARE(readBytes(QStringLiteral("family.lst")), familyBytes);
        QCOMPARE(results(window), shownLines);
    }

    // With close matches shown, every text of the window is drawn whole, the lines of the
    // view too (run again at twice the pixel density).
    void lookWithCloseMatches() {
        WorkingFolder folder;
        ListDocument d = newListDocument();
        // Capitals with a ring above and letters that reach below the line make the tallest ink,
        // which shows first when a line is cut at its top or bottom.
        d.edit(1).name = QStringLiteral("\u00C5sa \u00C5gren");
        d.edit(1).alias(1) = QStringLiteral("Zo\u00EB");
        d.edit(2).name = QStringLiteral("Ren\u00E9e Dubois-Gagn\u00E9");
        d.edit(2).alias(9) = QStringLiteral("ZOE");
        d.edit(3).name = QStringLiteral("asa");
        QVERIFY(writeListFile(QStringLiteral("family.lst"), d));
        writeBytes(registryFileName, registryBytes({"family", "gone"}));
        Main w;
        QWidget *window = openSearch(w);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        bool ok = false;
        // Without QT_SCALE_FACTOR the conversion fails and a ratio of 1 is expected; with it, the
        // window has to use that factor.
        const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        QCOMPARE(window->devicePixelRatioF(), ok ? factor : 1.0);
        // No exact match here: the names and aliases differ from the searched texts in accents or
        // case, so they come as close matches, below the notice for the missing list.
        runSearch(window, QStringLiteral("Asa"), QStringLiteral("zoe"));
        QVERIFY(results(window).contains(closeHeading));
        const QStringList cut = cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));

        // Wide enough for the longest line: each line of the view shows all of its ink.
        auto *view = find<QPlainTextEdit>(window, "searchResults");
        const QFontMetricsF metrics(view->font());
        qreal longest = 0;
        for (const QString &l : results(window).split(QLatin1Char('\n')))
            longest = std::max(longest, metrics.horizontalAdvance(l));
        // The spare 60 pixels leave room beside the longest line for the frame, the margins and a
        // scroll bar.
        window->resize(int(longest) + 60, 400);
        // The new size reaches the viewport through events, so the test waits for it and then lets
        // pending events run before the picture is taken.
        QTRY_VERIFY(view->viewport()->width() > longest + 10);
        QTest::qWait(0);
        // The picture has device pixels, while the cursor rectangles below are in logical ones,
        // hence the ratio.
        const QImage grab =
            view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = grab.devicePixelRatio();
        int checked = 0;
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            // Trimmed only to pass over blank lines; the measurements use the text with its
            // blanks.
            const QString text = block.text().trimmed();
            if (text.isEmpty())
                continue;
            QTextCursor start(block);
            QTextCursor end(block);
            end.movePosition(QTextCursor::EndOfBlock);
            const QRect startRect = view->cursorRect(start);
            const QRect endRect = view->cursorRect(end);
            // The strip of the picture that holds this line, from the cursor before its first
            // character to the one after its last, slightly widened for strokes that overhang. The
            // last row is the start of the next one less 1: at a ratio of 2, a bottom of 19
            // becomes (19 + 1) x 2 - 1 = 39.
            const QRect band(
                QPoint(int((startRect.left() - 2) * ratio), int(startRect.top() * ratio)),
                QPoint(int((endRect.right() + 4) * ratio),
                       int((startRect.bottom() + 1) * ratio) - 1));
            const QRect drawn = inkBounds(grab, band);
            const QSize expected = inkOf(view->font(), block.text(), ratio);
            // One device pixel may be missing either way, since the line can sit at another
            // fraction of a pixel in the view than in the picture drawn alone.
            QVERIFY2(drawn.width() >= expected.width() - 1 &&
                         drawn.height() >= expected.height() - 1,
                     qPrintable(QStringLiteral("\"%1\": %2x%3 px of %4x%5 px shown")
                                    .arg(block.text())
                                    .arg(drawn.width())
                                    .arg(drawn.height())
                                    .arg(expected.width())
                                    .arg(expected.height())));
            ++checked;
        }
        // Keeps the loop from passing because it met too few lines.
        QVERIFY(checked >= 6);
        // At its first size the longest line is reached by scrolling.
        window->resize(312, 301);
        // The scroll range is the content's width less the visible part, so the two together must
        // cover the longest line.
        QTRY_VERIFY(view->horizontalScrollBar()->maximum() + view->viewport()->width() >= longest);
    }

    void longTextsKeepTheirColumns() {
        WorkingFolder folder;
        ListDocument d = newListDocument();
        d.edit(1).name = QStringLiteral("A very long name indeed");
        d.edit(1).alias(1) = QStringLiteral("x");
        // A name of a single blank is still a name in the data and takes up its column like
        // another.
        d.edit(2).name = QStringLiteral(" ");
        d.edit(2).alias(1) = QStringLiteral("x");
        QVERIFY(writeListFile(QStringLiteral("a list with a long name.lst"), d));
        QVERIFY(writeListFile(QStringLiteral("b.lst"), d));
        // The short list is registered first, so its lines have to be padded for a longer name
        // that comes only later.
        writeBytes(registryFileName, registryBytes({"b", "a list with a long name"}));
        Main w;
        QWidget *window = openSearch(w);
        runSearch(window, QString(), QStringLiteral("x"));
        const QStringList lines = results(window).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        // Both long texts have 23 characters and 3 blanks follow, so names start at column 26 and
        // aliases at 52. After "b" that leaves 25 blanks to the name.
        const int nameColumn = QStringLiteral("a list with a long name   ").size();
        const int aliasColumn = nameColumn + QStringLiteral("A very long name indeed   ").size();
        QCOMPARE(lines[1], QStringLiteral("b") + QString(nameColumn - 1, QLatin1Char(' ')) +
                               QStringLiteral("A very long name indeed   x"));
        QCOMPARE(lines[2], QStringLiteral("b") + QString(aliasColumn - 1, QLatin1Char(' ')) +
                               QStringLiteral("x"));
        QCOMPARE(lines[3].mid(nameColumn), QStringLiteral("A very long name indeed   x"));
        // Four blanks: three separate the columns and the fourth is the name itself.
        QCOMPARE(lines[4].left(nameColumn + 1), QStringLiteral("a list with a long name    "));
        QCOMPARE(lines[4].mid(aliasColumn), QStringLiteral("x"));
    }

    void enterInABoxStartsNothing() {
        WorkingFolder folder;
        writeLists();
        Main w;
        w.show();
        QWidget *window = openSearch(w);
        QVERIFY(QTest::qWaitForWindowActive(window));
        typeInto(window, "txtSName", QStringLiteral("Ann"));
        // Return on the main keys here and Enter of the number pad below are different key codes,
        // so both are tried.
        QTest::keyClick(find<QLineEdit>(window, "txtSName"), Qt::Key_Return);
        typeInto(window, "txtSAlias", QStringLiteral("Nan"));
        QTest::keyClick(find<QLineEdit>(window, "txtSAlias"), Qt::Key_Enter);
        QCOMPARE(results(window), QString());
        // The same texts do give results from the button, so the empty view before it was not for
        // want of a match.
        click(window, "cmdSearch");
        QVERIFY(results(window).startsWith(heading + QLatin1Char('\n')));
    }

    void newSearchReplacesTheOldLines() {
        WorkingFolder folder;
        writeLists();
        Main w;
        QWidget *window = openSearch(w);
        runSearch(window, QStringLiteral("Ann"), QString());
        QCOMPARE(results(window), heading + QStringLiteral("\nfamily   Ann   --"));
        // The files change between clicks: the next search reads them anew.
        ListDocument work = newListDocument();
        work.edit(9).name = QStringLiteral("Bob");
        QVERIFY(writeListFile(QStringLiteral("work.lst"), work));
        runSearch(window, QStringLiteral("Bob"), QString());
        QCOMPARE(results(window),
                 heading + QStringLiteral("\nfamily   Bob   --\nwork     Bob   --"));
    }

    // With the registry gone there is nothing to search. The explanation takes the place of the
    // matches under the usual heading, so the view is not left looking like a search that found
    // nobody.
    void registryThatCannotBeReadIsSaid() {
        WorkingFolder folder;
        writeLists();
        QVERIFY(QFile::remove(registryFileName));
        Main w;
        QWidget *window = openSearch(w);
        runSearch(window, QStringLiteral("Ann"), QString());
        const QStringList lines = results(window).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], heading);
        QCOMPARE(lines[1], QStringLiteral("Lists.dat does not exist, so no list is registered yet "
                                          "(Add List registers each new list there)."));
    }

    void listsNotSearchedToTheEndAreMentioned() {
        WorkingFolder folder;
        writeLists();
        // One list without a file and one cut short give the two kinds of notice, in registry
        // order below a blank line.
        writeBytes(registryFileName, registryBytes({"gone", "family"}));
        const QByteArray family = readBytes(QStringLiteral("family.lst"));
        // Only the last 100 bytes are missing, and Ann is in slot 1, so she is still found before
        // the reading fails. What was read counts, and the list is mentioned as incomplete all the
        // same.
        writeBytes(QStringLiteral("family.lst"), family.left(family.size() - 100));
        Main w;
        QWidget *window = openSearch(w);
        runSearch(window, QStringLiteral("Ann"), QString());
        const QStringList lines = results(window).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.mid(0, 3), (QStringList{heading, "family   Ann   --", ""}));
        QVERIFY2(lines[3].contains(QStringLiteral("gone.lst")), qPrintable(lines[3]));
        QVERIFY2(lines[4].contains(QStringLiteral("family.lst is not a complete list")),
                 qPrintable(lines[4]));
    }

    void keptUntilTheCloseBox() {
        WorkingFolder folder;
        writeLists();
        Main w;
        w.show();
        // The QPointer turns null when the window is destroyed, which tells destruction from
        // hiding further down.
        QPointer<QWidget> window = openSearch(w);
        runSearch(window, QStringLiteral("Ann"), QStringLiteral("Nan"));
        const QString shown = results(window);
        QVERIFY(shown.contains(QStringLiteral("work")));

        // Covered by the main window, minimised, hidden: opening it again shows it as it was.
        w.activateWindow();
        w.raise();
        // Compares the pointers: the menu has to bring back the same window and not create a
        // second one with the same texts.
        QVERIFY(openSearch(w) == window);
        window->showMinimized();
        QVERIFY(openSearch(w) == window);
        QVERIFY(!window->isMinimized());
        window->hide();
        QVERIFY(openSearch(w) == window);
        QVERIFY(window->isVisible());
        QCOMPARE(find<QLineEdit>(window, "txtSName")->text(), QStringLiteral("Ann"));
        QCOMPARE(find<QLineEdit>(window, "txtSAlias")->text(), QStringLiteral("Nan"));
        QCOMPARE(results(window), shown);

        // The close box destroys it: the next one starts empty.
        window->close();
        // Deletion may be left to the event loop, so this waits instead of testing once.
        QTRY_VERIFY(window.isNull());
        QWidget *fresh = openSearch(w);
        QVERIFY(fresh);
        QCOMPARE(find<QLineEdit>(fresh, "txtSName")->text(), QString());
        QCOMPARE(find<QLineEdit>(fresh, "txtSAlias")->text(), QString());
        QCOMPARE(results(fresh), QString());
    }

    void resultsGrowWithTheWindow() {
        WorkingFolder folder;
        Main w;
        QWidget *window = openSearch(w);
        auto *view = find<QPlainTextEdit>(window, "searchResults");
        const QRect before = view->geometry();
        window->resize(600, 500);
        // The window system may apply the new size later, and the view follows it.
        QTRY_COMPARE(window->size(), QSize(600, 500));
        const QRect after = view->geometry();
        QCOMPARE(after.top(), before.top());
        // All the added space goes to the view: 600 - 312 = 288 pixels wider and 500 - 301 = 199
        // higher, with its top edge in place.
        QCOMPARE(after.width(), before.width() + 600 - 312);
        QCOMPARE(after.height(), before.height() + 500 - 301);
        QCOMPARE(find<QFrame>(window, "Line1")->width(), 600);
        // The input controls keep their places.
        QCOMPARE(find<QWidget>(window, "cmdSearch")->geometry(), QRect(256, 32, 49, 41));
    }

    void manyLinesScroll() {
        WorkingFolder folder;
        ListDocument d = newListDocument();
        for (int slot = 1; slot <= maxPeople; ++slot)
            d.edit(slot).name = QStringLiteral("Ann");
        QVERIFY(writeListFile(QStringLiteral("family.lst"), d));
        // Naming the list twice doubles its 50 matches without a second file.
        writeBytes(registryFileName, registryBytes({"family", "family"}));
        Main w;
        QWidget *window = openSearch(w);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        runSearch(window, QStringLiteral("Ann"), QString());
        // The heading and 100 matches are 101 lines, joined by 100 line breaks.
        QCOMPARE(results(window).count(QLatin1Char('\n')), 100);
        auto *view = find<QPlainTextEdit>(window, "searchResults");
        // The scroll range is set when the view lays out its text, which may follow the search.
        QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    }
};

QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
