#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

using namespace testfiles;
using namespace uitest;

namespace {

const QString heading = QStringLiteral("SEARCH RESULTS:   List / Name / Alias");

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
    work.edit(2).alias(50) = QStringLiteral("Nan");
    QVERIFY(writeListFile(QStringLiteral("work.lst"), work));
    writeBytes(registryFileName, registryBytes({"family", "work"}));
}

// Tools > Search; the window is shown at once.
QWidget *openSearch(Main &w) {
    triggerMenu(&w, "D2");
    QWidget *window = topLevel("frmSearch");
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

} // namespace

class TestSearchWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    void windowAndControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twipRect");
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
        QCOMPARE(pixelAt(window, QPoint(252, 60)), QColor(Qt::white));

        auto *control = window->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), pixels(twipRect));
        if (auto *label = qobject_cast<QLabel *>(control)) {
            QCOMPARE(label->text(), caption);
            QVERIFY(label->fontMetrics().horizontalAdvance(caption) <=
                    label->contentsRect().width());
            QCOMPARE(labelBackground(label), QApplication::palette().color(QPalette::Button));
        }
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(button->text(), caption);
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        if (auto *box = qobject_cast<QLineEdit *>(control))
            QCOMPARE(box->text(), QString());

        // Line1 runs across the window at 1200 twips; the results lie below it, empty.
        auto *line = find<QFrame>(window, "Line1");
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
        QTRY_COMPARE(QApplication::focusWidget(), find<QWidget>(window, "txtSName"));
        const char *order[] = {"txtSName", "txtSAlias", "cmdSearch", "searchResults"};
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            QWidget *next = find<QWidget>(window, order[i])->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus || !next->isVisibleTo(window))
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QLatin1String(order[i + 1]));
        }
    }

    void searchPrintsAlignedLines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("both boxes") << "Ann"
                                    << "Nan"
                                    << QStringList{"family   Ann   --", "family   Ann   Nan",
                                                   "family         Nan", "work     Bob   Nan"};
        QTest::newRow("name only") << "Bob"
                                   << "" << QStringList{"family   Bob   --", "work     Bob   --"};
        QTest::newRow("alias of a nameless slot only")
            << ""
            << "Nan"
            << QStringList{"family   Ann   Nan", "family         Nan", "work     Bob   Nan"};
        QTest::newRow("case-sensitive") << "ann"
                                        << "nan" << QStringList{};
        QTest::newRow("both empty") << ""
                                    << "" << QStringList{};
    }
    void searchPrintsAlignedLines() {
        QFETCH(QString, name);
        QFETCH(QString, alias);
        QFETCH(QStringList, lines);
        WorkingFolder folder;
        writeLists();
        Main w;
        QWidget *window = openSearch(w);
        runSearch(window, name, alias);
        QCOMPARE(results(window), (QStringList{heading} + lines).join(QLatin1Char('\n')));
        // Blanks line up the columns only in a font of fixed pitch.
        QVERIFY(QFontInfo(find<QPlainTextEdit>(window, "searchResults")->font()).fixedPitch());
        // Searching changes nothing on the main window.
        QCOMPARE(w.statusBar()->currentMessage(), QString());
    }

    void longTextsKeepTheirColumns() {
        WorkingFolder folder;
        ListDocument d = newListDocument();
        d.edit(1).name = QStringLiteral("A very long name indeed");
        d.edit(1).alias(1) = QStringLiteral("x");
        d.edit(2).name = QStringLiteral(" ");
        d.edit(2).alias(1) = QStringLiteral("x");
        QVERIFY(writeListFile(QStringLiteral("a list with a long name.lst"), d));
        QVERIFY(writeListFile(QStringLiteral("b.lst"), d));
        writeBytes(registryFileName, registryBytes({"b", "a list with a long name"}));
        Main w;
        QWidget *window = openSearch(w);
        runSearch(window, QString(), QStringLiteral("x"));
        const QStringList lines = results(window).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 5);
        const int nameColumn = QStringLiteral("a list with a long name   ").size();
        const int aliasColumn = nameColumn + QStringLiteral("A very long name indeed   ").size();
        QCOMPARE(lines[1], QStringLiteral("b") + QString(nameColumn - 1, QLatin1Char(' ')) +
                               QStringLiteral("A very long name indeed   x"));
        QCOMPARE(lines[2], QStringLiteral("b") + QString(aliasColumn - 1, QLatin1Char(' ')) +
                               QStringLiteral("x"));
        QCOMPARE(lines[3].mid(nameColumn), QStringLiteral("A very long name indeed   x"));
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
        QTest::keyClick(find<QLineEdit>(window, "txtSName"), Qt::Key_Return);
        typeInto(window, "txtSAlias", QStringLiteral("Nan"));
        QTest::keyClick(find<QLineEdit>(window, "txtSAlias"), Qt::Key_Enter);
        QCOMPARE(results(window), QString());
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
        QVERIFY2(lines[1].contains(registryFileName), qPrintable(lines[1]));
    }

    void listsNotSearchedToTheEndAreMentioned() {
        WorkingFolder folder;
        writeLists();
        writeBytes(registryFileName, registryBytes({"gone", "family"}));
        const QByteArray family = readBytes(QStringLiteral("family.lst"));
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
        QPointer<QWidget> window = openSearch(w);
        runSearch(window, QStringLiteral("Ann"), QStringLiteral("Nan"));
        const QString shown = results(window);
        QVERIFY(shown.contains(QStringLiteral("work")));

        // Covered by the main window, minimised, hidden: opening it again shows it as it was.
        w.activateWindow();
        w.raise();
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
        QTRY_COMPARE(window->size(), QSize(600, 500));
        const QRect after = view->geometry();
        QCOMPARE(after.top(), before.top());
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
        writeBytes(registryFileName, registryBytes({"family", "family"}));
        Main w;
        QWidget *window = openSearch(w);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        runSearch(window, QStringLiteral("Ann"), QString());
        QCOMPARE(results(window).count(QLatin1Char('\n')), 100);
        auto *view = find<QPlainTextEdit>(window, "searchResults");
        QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    }
};

QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
