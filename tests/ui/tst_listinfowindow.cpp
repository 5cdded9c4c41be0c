// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace testfiles;
using namespace uitest;

namespace {

// Checks the small window that shows a list's version, name, people count and alias count. Each
// test writes list files into a WorkingFolder, types a name into txtList of a Main, opens the
// window from the menu and compares its labels with figures worked out by hand. The figures are
// read when the window is created: hiding it with Command1 keeps them, while closing it destroys
// the window so that the next opening reads afresh. The order of the names here is the order
// figures() returns, so expected lists must run version, list, people, alias.
const char *const valueLabels[] = {"lblVersion", "lblList", "lblPeople", "lblAlias"};

// Opens the window through menu action D3, or brings back the hidden one. QVERIFY leaves a
// function with a bare return, which one returning a pointer cannot use, so a failure here ends
// the whole test program through qFatal.
QWidget *openListInfo(Main &w) {
    triggerMenu(&w, "D3");
    QWidget *window = topLevel("frmListInfo");
    if (!window || !window->isVisible())
        qFatal("Tools > List Info showed no frmListInfo");
    return window;
}

QStringList figures(QWidget *window) {
    QStringList out;
    for (const char *name : valueLabels)
        out << find<QLabel>(window, name)->text();
    return out;
}

// Counts as 3 people and 4 aliases. The empty third name leaves slot 3 nameless, and Bob in slot 2
// gets b2, b9, b10 and b50, with gaps between them. Several expected figures rest on these totals,
// and a later test names slot 3 to raise the people to 4.
ListDocument threePeople() {
    ListDocument d = listWithNames({"Ann", "Bob", "", "Cy"});
    for (int a : {2, 9, 10, 50})
        d.edit(2).alias(a) = QStringLiteral("b%1").arg(a);
    return d;
}

} // namespace

class TestListInfoWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    // Rectangles are left, top, width and height in twips, 15 to the pixel: lblList's 1200, 480,
    // 1215, 255 becomes 80, 32, 81, 17.
    void windowAndLabels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twipRect");
        QTest::addColumn<QColor>("background");
        const QColor grey(0xE0, 0xE0, 0xE0);
        auto row = [](const char *name, const char *caption, int l, int t, int w, int h,
                      QColor colour) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                                << QRect(l, t, w, h) << colour;
        };
        row("Label4", "Version", 120, 120, 975, 255, grey);
        row("lblVersion", "1.2", 1200, 120, 1215, 255, Qt::white);
        row("Label1", "List", 120, 480, 975, 255, grey);
        row("lblList", "l.lst", 1200, 480, 1215, 255, Qt::white);
        row("Label2", "# of People", 120, 840, 975, 255, grey);
        row("lblPeople", "3", 1200, 840, 1215, 255, Qt::white);
        row("Label3", "# of Alias'", 120, 1200, 975, 255, grey);
        row("lblAlias", "4", 1200, 1200, 1215, 255, Qt::white);
        // The invalid colour is never compared, because only the QLabel branch of the test reads
        // the background column.
        row("Command1", "Ok", 840, 1560, 975, 375, QColor());
    }
    void windowAndLabels() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twipRect);
        QFETCH(QColor, background);
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("l.lst"), threePeople()));
        Main w;
        // The name is typed but Load List is not clicked: the window reads the named file by
        // itself, whatever the main window has loaded.
        typeInto(&w, "txtList", QStringLiteral("l.lst"));
        QWidget *window = openListInfo(w);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("List Info..."));
        QCOMPARE(window->size(), QSize(170, 137));
        // Equal minimum and maximum sizes are what make the window impossible to resize.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));

        auto *control = window->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), pixels(twipRect));
        if (auto *label = qobject_cast<QLabel *>(control)) {
            QCOMPARE(label->text(), caption);
            QVERIFY(label->alignment() & Qt::AlignHCenter);
            QVERIFY(label->fontMetrics().horizontalAdvance(caption) <=
                    label->contentsRect().width());
            QCOMPARE(labelBackground(label), background);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(button->text(), caption);
            // Both flags are checked because Qt turns autoDefault on by itself for a push button
            // inside a QDialog, which would let Enter press it.
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            // The only control that takes the focus.
            QVERIFY(button->focusPolicy() != Qt::NoFocus);
            // findChildren searches the whole tree, so widgets nested inside others are held to
            // the rule as well.
            for (QWidget *child : window->findChildren<QWidget *>()) {
                if (child != button)
                    QCOMPARE(child->focusPolicy(), Qt::NoFocus);
            }
        }
    }

    void figuresOfTheList_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("aliasSlot"); // 0: no aliases; else slot 1 gets alias there
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("new list") << QStringList{} << 0 << QStringList{"1.2", "l.lst", "0", "0"};
        // People are counted by named slot, not by distinct name, so two Anns give 2. The single
        // alias in slot 50 of the first Ann gives 1.
        QTest::newRow("same name twice")
            << QStringList{"Ann", "Ann"} << 50 << QStringList{"1.2", "l.lst", "2", "1"};
        // An alias counts only when its slot has a name: slot 1 has alias 3 but no name, so the
        // figures are one person (Bob) and no aliases.
        QTest::newRow("aliases of a nameless slot")
            << QStringList{"", "Bob"} << 3 << QStringList{"1.2", "l.lst", "1", "0"};
    }
    void figuresOfTheList() {
        QFETCH(QStringList, names);
        QFETCH(int, aliasSlot);
        QFETCH(QStringList, expected);
        WorkingFolder folder;
        ListDocument d = listWithNames(names);
        if (aliasSlot)
            d.edit(1).alias(aliasSlot) = QStringLiteral("x");
        QVERIFY(writeListFile(QStringLiteral("l.lst"), d));
        // Read before the window opens, so that the last comparison proves that loading and
        // showing the figures write nothing to the list.
        const QByteArray bytes = readBytes(QStringLiteral("l.lst"));
        Main w;
        typeInto(&w, "txtList", QStringLiteral("l.lst"));
        click(&w, "cmdLoadList");
        QWidget *window = openListInfo(w);
        QCOMPARE(figures(window), expected);
        QCOMPARE(readBytes(QStringLiteral("l.lst")), bytes);
    }

    // A null QByteArray means that no file is written for the row. The first two rows depend on
    // this, as the test decides with isNull() and not with isEmpty().
    void unreadableListLeavesTheFiguresEmpty_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray full = *serialiseListDocument(threePeople(), {});
        QTest::newRow("no list named") << "" << QByteArray() << "No list is named";
        QTest::newRow("missing file") << "gone.lst" << QByteArray() << "gone.lst";
        QTest::newRow("cut short")
            << "l.lst" << full.left(full.size() - 4) << "not a complete list";
        // Replaces the first line with one of two numbers and keeps the rest from the first line
        // break on. The window does not upgrade such a file: it leaves the bytes alone, and the
        // message names Load List.
        QTest::newRow("old format")
            << "l.lst"
            << "16777215,-2147483633" + full.mid(full.indexOf("\r\n")) << "Load List";
    }
    void unreadableListLeavesTheFiguresEmpty() {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        WorkingFolder folder;
        if (!bytes.isNull())
            writeBytes(path, bytes);
        Main w;
        typeInto(&w, "txtList", path);
        QWidget *window = openListInfo(w);
        QCOMPARE(figures(window), (QStringList{"", "", "", ""}));
        // The reason appears in the main window's status bar, since the info window itself has
        // only its empty labels.
        const QString status = w.statusBar()->currentMessage();
        QVERIFY2(status.contains(reason), qPrintable(status));
        if (!bytes.isNull())
            QCOMPARE(readBytes(path), bytes);

        // They stay empty when it is shown again, even once the list can be read.
        click(window, "Command1");
        QVERIFY(!window->isVisible());
        QVERIFY(writeListFile(QStringLiteral("good.lst"), threePeople()));
        typeInto(&w, "txtList", QStringLiteral("good.lst"));
        // The same pointer shows that the hidden window was reused, which is why a list that can
        // be read still brings no figures.
        QVERIFY(openListInfo(w) == window);
        QCOMPARE(figures(window), (QStringList{"", "", "", ""}));
    }

    // A screen reader says each figure as the value label's name, and its heading through the
    // label relation (as it is spoken); a figure that could not be computed is said to be missing.
    void figuresReachAScreenReader_data() {
        // The heading column holds the spoken words, which differ from the captions on screen: "#
        // of People" is spoken as "Number of people".
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("name");
        auto row = [](const char *tag, const char *path, const char *value, const char *heading,
                      const char *name) {
            QTest::newRow(tag) << QString::fromLatin1(path) << QString::fromLatin1(value)
                               << QString::fromLatin1(heading) << QString::fromLatin1(name);
        };
        row("version", "l.lst", "lblVersion", "Version", "1.2");
        row("list", "l.lst", "lblList", "List", "l.lst");
        row("people", "l.lst", "lblPeople", "Number of people", "3");
        row("aliases", "l.lst", "lblAlias", "Number of aliases", "4");
        row("version of a missing list", "gone.lst", "lblVersion", "Version", "No figure");
        row("people of a missing list", "gone.lst", "lblPeople", "Number of people", "No figure");
    }
    void figuresReachAScreenReader() {
        QFETCH(QString, path);
        QFETCH(QString, value);
        QFETCH(QString, heading);
        QFETCH(QString, name);
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("l.lst"), threePeople()));
        Main w;
        typeInto(&w, "txtList", path);
        QWidget *window = openListInfo(w);
        auto *label = find<QLabel>(window, qPrintable(value));
        // The interface belongs to Qt's accessibility cache, so the test must not delete it.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QStringList headings;
        // Each pair holds a related object and the kind of relation. Collecting them all lets the
        // comparison also catch a second heading on the same figure.
        for (const auto &[other, relation] : iface->relations(QAccessible::Label))
            headings << other->text(QAccessible::Name);
        QCOMPARE(headings, QStringList{heading});
    }

    void okKeepsTheFiguresTheCloseBoxDropsThem() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("l.lst"), threePeople()));
        QVERIFY(writeListFile(QStringLiteral("other.lst"), newListDocument()));
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("l.lst"));
        click(&w, "cmdLoadList");
        // A QPointer turns null when its widget is destroyed, so the test can tell hidden from
        // destroyed without touching a dangling pointer.
        QPointer<QWidget> window = openListInfo(w);
        QCOMPARE(figures(window), (QStringList{"1.2", "l.lst", "3", "4"}));

        // "Ok" hides it; a person added and another list named since do not show.
        click(window, "Command1");
        QVERIFY(!window->isVisible());
        QVERIFY(!window.isNull());
        ListDocument grown = threePeople();
        // Names the empty slot 3, which makes 4 people in the file while the window must go on
        // showing 3.
        grown.edit(3).name = QStringLiteral("Dee");
        QVERIFY(writeListFile(QStringLiteral("l.lst"), grown));
        typeInto(&w, "txtList", QStringLiteral("other.lst"));
        QVERIFY(openListInfo(w) == window);
        QCOMPARE(figures(window), (QStringList{"1.2", "l.lst", "3", "4"}));
        // Opening it while it is shown recomputes nothing either.
        QVERIFY(openListInfo(w) == window);
        QCOMPARE(figures(window), (QStringList{"1.2", "l.lst", "3", "4"}));

        // The close box destroys it: the next opening reads the list named now.
        window->close();
        // The wait runs the event loop, which a deletion put off until after close() needs before
        // it can happen.
        QTRY_VERIFY(window.isNull());
        QWidget *fresh = openListInfo(w);
        QCOMPARE(figures(fresh), (QStringList{"1.2", "other.lst", "0", "0"}));
        typeInto(&w, "txtList", QStringLiteral("l.lst"));
        fresh->close();
        // The old window must be gone before the next opening, or openListInfo() could find it
        // again. The new one then reads the grown l.lst: 4 people, with Bob's 4 aliases as before.
        QTRY_VERIFY(!topLevel("frmListInfo"));
        QCOMPARE(figures(openListInfo(w)), (QStringList{"1.2", "l.lst", "4", "4"}));
    }

    void longPathKeepsTheLabelSize() {
        WorkingFolder folder;
        // 204 characters, far wider than the 81 pixel label.
        const QString longName = QString(200, QLatin1Char('n')) + QStringLiteral(".lst");
        QVERIFY(writeListFile(longName, threePeople()));
        Main w;
        typeInto(&w, "txtList", longName);
        QWidget *window = openListInfo(w);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *label = find<QLabel>(window, "lblList");
        QCOMPARE(label->geometry(), QRect(80, 32, 81, 17));
        QCOMPARE(window->size(), QSize(170, 137));
        // What it shows fits its box; the whole path is in its tooltip.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                label->contentsRect().width());
        // The shortening keeps the end of the path, so the file's extension stays in sight.
        QVERIFY(label->text().endsWith(QStringLiteral("n.lst")));
        QCOMPARE(label->toolTip(), longName);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), longName);
        // A count of 3 shows that the file was opened by its full path and not by the shortened
        // text.
        QCOMPARE(find<QLabel>(window, "lblPeople")->text(), QStringLiteral("3"));
    }

    void pathIsShownAsPlainText() {
        WorkingFolder folder;
        // The tags are left unclosed because a closing tag would need a slash, which separates
        // folders in a path.
        const QString name = QStringLiteral("<b>x<i>y.lst");
        QVERIFY(writeListFile(name, newListDocument()));
        Main w;
        typeInto(&w, "txtList", name);
        QWidget *window = openListInfo(w);
        auto *label = find<QLabel>(window, "lblList");
        QCOMPARE(label->text(), name);
        // text() returns the string as it was set in any format, so only this check shows that the
        // tags are not rendered as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
};

// Supplies a main() that creates the QApplication and runs the slots. The moc file is included
// after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestListInfoWindow)
#include "tst_listinfowindow.moc"
