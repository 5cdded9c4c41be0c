// SPDX-License-Identifier: GPL-3.0-or-later
#include "layoutcheck.h"
#include "mainscreen.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/common/fittedlabel.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace testfiles;
using namespace uitest;
using namespace mainscreen;

namespace {

// Drives Main's two rename windows, one for names and one for aliases, and checks how they look,
// what they prompt and what a rename does to the list file and to Main. Most tests take a kind
// column, "name" or "alias", which the helpers turn into the button, window and box to use. A test
// fills Main's boxes before it opens the window, because the prompt is built from them when the
// window is created. It then types the new text, notes the screen or the file's bytes, and clicks
// Change or Cancel. The result is compared with those notes or with a changed copy of the loaded
// document.
const QString family = QStringLiteral("family.lst");
// Its backColor is set on Main without being saved, so the rename tests can tell a write of the
// new text from a write of whatever Main has on show.
const ColourScheme edited{0x000000FF, 0x0000FF00, 0x00FF0000};

// Derives the other fields from the name, so that a record mixed up with another shows in a
// comparison: "Bob" gets "Bob nick" and "Bob location". An empty name still gives " nick" and "
// location", which makes a nameless slot that is not blank.
void setPerson(PersonRecord &p, const QString &name, const QStringList &aliases = {}) {
    p.name = name;
    p.nickname = name + " nick";
    p.location = name + " location";
    // Alias slots count from 1 and the list from 0, so Ann's fifth entry lands in alias(5). Slots
    // beyond the list keep what they held.
    for (int i = 0; i < aliases.size(); ++i)
        p.alias(i + 1) = aliases[i];
}

// Ann (aliases Nan, Annie, -, -, Nan) in slot 1, Bob in 2, slot 3 free, Carl in 4.
ListDocument familyDocument() {
    ListDocument d = newListDocument();
    d.header.setScheme({0x00C0C0C0, 0x00FF0000, 0x00FFFFFF});
    // The repeated Nan shows whether just the first match changes, and the two gaps give an empty
    // alias box a first free slot, number 3.
    setPerson(d.edit(1), "Ann", {"Nan", "Annie", "", "", "Nan"});
    // Bob's B lets a test ask for an alias that exists in the list but does not belong to Ann.
    setPerson(d.edit(2), "Bob", {"B"});
    setPerson(d.edit(4), "Carl");
    return d;
}

// The call must stay qualified: a plain readBack(family) would find this function first, which
// takes no argument, and would not compile.
ListDocument readBack() {
    return mainscreen::readBack(family);
}

// The one place a kind is tested; text other than "name" counts as alias.
bool isName(const QString &kind) {
    return kind == "name";
}
const char *windowName(const QString &kind) {
    return isName(kind) ? "frmRenameName" : "frmRenameAlias";
}
// The box on Main whose text the window of this kind quotes in its prompt and looks for when
// Change is clicked.
const char *box(const QString &kind) {
    return isName(kind) ? "cmbName" : "cmbAlias";
}

// Presses the window's Rename button on Main and gives the window it shows.
QWidget *openRename(Main &w, const QString &kind) {
    // Gives null if no such window appears, so a caller that wants a clear failure checks the
    // result first. A window that is slow to be exposed leads to a warning and is still returned.
    click(&w, isName(kind) ? "cmdRenameName" : "cmdRenameAlias");
    QWidget *window = topLevel(windowName(kind));
    if (window && !QTest::qWaitForWindowExposed(window))
        qWarning("rename window not exposed");
    return window;
}

// Reads the label's full text, which for a long name differs from the shortened text it draws.
QString prompt(QWidget *window) {
    return find<QLabel>(window, "lblRename")->text();
}
QString typed(QWidget *window) {
    return find<QLineEdit>(window, "txtRename")->text();
}
void typeNew(QWidget *window, const QString &text) {
    typeInto(window, "txtRename", text);
}

// Gives two rows to the tests whose body is the same for both windows; isName then picks the
// values that differ.
void addKindRows() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("name") << "name";
    QTest::newRow("alias") << "alias";
}

} // namespace

// Lets a ListDocument travel as a test-data column, as the two tables of renames need. The macro
// specialises a template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(ListDocument)

class TestRenameWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, before the first test.
    void initTestCase() { installLook(); }

    void look_data() { addKindRows(); }
    // Checks the window as first opened: frame, prompt, box, buttons and then the Tab order.
    void look() {
        QFETCH(QString, kind);
        Loaded l(familyDocument());
        Main &w = l.w;
        pickName(w, 0);
        // Entries count from 0, so 1 is Annie, the alias the prompt must quote. Ann is picked
        // first because the aliases offered are hers.
        pick(&w, "cmbAlias", 1);
        QWidget *window = openRename(w, kind);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Rename..."));
        QCOMPARE(window->geometry(), pixels(3885, 4125, 3495, 1200));
        // Equal limits mean the user cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowType(), Qt::Dialog); // no task-bar entry of its own
        QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(pixelAt(window, QPoint(230, 77)), QColor(Qt::white));

        auto *label = find<QLabel>(window, "lblRename");
        QCOMPARE(label->text(), isName(kind) ? QStringLiteral("Change the name, Ann, to what?")
                                             : QStringLiteral("Change the alias, Annie, to what?"));
        QCOMPARE(label->geometry(), pixels(120, 120, 3255, 255));
        QVERIFY(label->alignment() & Qt::AlignLeft);
        // A short prompt must fit the label whole, without being shortened.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                label->contentsRect().width());
        QCOMPARE(labelBackground(label), QColor(0xE0, 0xE0, 0xE0));
        auto *text = find<QLineEdit>(window, "txtRename");
        QCOMPARE(text->geometry(), pixels(120, 480, 3255, 285));
        QCOMPARE(text->text(), QString());
        // The measures share one grid: Cancel ends at 1800 + 1575 = 3375, the same right edge as
        // the label and the text box at 120 + 3255.
        const std::pair<const char *, QRect> buttons[] = {
            {"cmdChange", pixels(120, 840, 1575, 255)},
            {"cmdCancel", pixels(1800, 840, 1575, 255)}};
        for (const auto &[name, rect] : buttons) {
            auto *button = find<QPushButton>(window, name);
            QCOMPARE(button->geometry(), rect);
            // Dropping the three letters "cmd" gives the caption: cmdChange reads "Change".
            QCOMPARE(button->text(), QLatin1String(name).mid(3));
            // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would
            // then press one. enterAndEscapeDoNothing relies on this being off.
            QVERIFY(!button->autoDefault());
            QVERIFY(!button->isDefault());
            QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 4 <= button->width());
        }

        // Focus starts in the text box (name) or on Cancel (alias), and Tab goes round in order.
        const QStringList order = isName(kind) ? QStringList{"txtRename", "cmdChange", "cmdCancel"}
                                               : QStringList{"cmdCancel", "cmdChange", "txtRename"};
        // Keyboard focus belongs to the active window, so focusWidget() means nothing here until
        // the window is active.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), order[0]);
        // The third Tab compares with order[3 % 3], the starting widget, which proves that the
        // round closes.
        for (int i = 1; i <= 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i % 3]);
        }
    }

    void promptShowsTheTextAsItIs_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("expected");
        // Nothing stands in for an empty text, so the two commas of the question meet with one
        // blank between them.
        QTest::newRow("empty name") << "name"
                                    << ""
                                    << "Change the name, , to what?";
        QTest::newRow("empty alias") << "alias"
                                     << ""
                                     << "Change the alias, , to what?";
        // Would come out changed if the label read it as rich text or if the name were passed
        // through a further QString::arg().
        QTest::newRow("markup and placeholders") << "name"
                                                 << "<b>%1 & %2</b>"
                                                 << "Change the name, <b>%1 & %2</b>, to what?";
        // The blanks around the alias are kept, which gives two in a row after the comma.
        QTest::newRow("alias with blanks") << "alias"
                                           << " Nan "
                                           << "Change the alias,  Nan , to what?";
    }
    void promptShowsTheTextAsItIs() {
        QFETCH(QString, kind);
        QFETCH(QString, current);
        QFETCH(QString, expected);
        WorkingFolder folder;
        Main w;
        w.show();
        // The text is put straight into the box with no list loaded; the prompt quotes the box and
        // needs no matching person.
        find<QComboBox>(&w, box(kind))->setEditText(current);
        QWidget *window = openRename(w, kind);
        QCOMPARE(prompt(window), expected);
        QCOMPARE(find<QLabel>(window, "lblRename")->textFormat(), Qt::PlainText);
    }

    // The prompt's label keeps its size. A text too long for it is shortened inside the
    // question, which stays whole, and the whole prompt is the label's tooltip and what a
    // screen reader says; a text that fits is shown as it is, with no tooltip.
    void longTextShortenedInThePrompt_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("shortened");
        // Accents above capitals and the tails of g, j and y take the full height of a line, so
        // these rows try the label's height as well as its width.
        const QString accented = QStringLiteral("\u00C9lodie \u00DCnal \u00C5gjy");
        QTest::newRow("name that fits") << "name" << accented << false;
        QTest::newRow("alias that fits") << "alias" << accented << false;
        QTest::newRow("long name")
            << "name" << accented + QStringLiteral(" van der ") + QString(120, QLatin1Char('n'))
            << true;
        // Without a blank there is no word boundary to shorten at, so the cut has to fall between
        // letters.
        QTest::newRow("long alias without blanks")
            << "alias" << QString(150, QChar(0x00C7)) << true;
        // 32767 is QLineEdit's default maximum length, hence the longest text an ordinary edit box
        // takes.
        QTest::newRow("name as long as a box holds")
            << "name" << QString(32767, QLatin1Char('W')) << true;
    }
    void longTextShortenedInThePrompt() {
        QFETCH(QString, kind);
        QFETCH(QString, current);
        QFETCH(bool, shortened);
        WorkingFolder folder;
        Main w;
        w.show();
        find<QComboBox>(&w, box(kind))->setEditText(current);
        QWidget *window = openRename(w, kind);
        const QString before = isName(kind) ? QStringLiteral("Change the name, ")
                                            : QStringLiteral("Change the alias, ");
        const QString whole = before + current + QStringLiteral(", to what?");
        // text() on this label is the whole prompt and shownText() the part it draws; the test
        // compares the two.
        auto *label = find<FittedLabel>(window, "lblRename");
        QVERIFY(label);
        QCOMPARE(label->text(), whole);
        QCOMPARE(label->geometry(), pixels(120, 120, 3255, 255));
        QCOMPARE(window->geometry(), pixels(3885, 4125, 3495, 1200));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(iface->text(QAccessible::Name), whole);
        // The text box carries the prompt as its accessible name too, so a screen reader says the
        // question when focus is there.
        QCOMPARE(find<QLineEdit>(window, "txtRename")->accessibleName(), whole);

        const QString shown = label->shownText();
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(),
                 qPrintable(shown));
        if (shortened) {
            // At least the first letter of the name must survive, between the unbroken start of
            // the question and the ellipsis.
            QVERIFY2(shown.startsWith(before + current.left(1)), qPrintable(shown));
            QVERIFY2(shown.endsWith(QStringLiteral("\u2026, to what?")), qPrintable(shown));
            QCOMPARE(label->toolTip(), whole);
        } else {
            QCOMPARE(shown, whole);
            QCOMPARE(label->toolTip(), QString());
        }
        // Looks over the whole window, so a shortened prompt must not leave some other text
        // clipped.
        const QStringList cut = cutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    // The slot column says which record must change in the file, and names what Main's list must
    // show afterwards, in slot order and without nameless slots.
    void changeRenamesTheFirstMatchingName_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("slot"); // 0: no slot renamed
        QTest::addColumn<QStringList>("names");
        // The people sit in slots 4, 6 and 9, so a mix-up of list position and slot number would
        // show: the first Ann is entry 0 but slot 4.
        ListDocument anns = newListDocument();
        setPerson(anns.edit(4), "Ann", {"first"});
        setPerson(anns.edit(6), "Bob");
        setPerson(anns.edit(9), "Ann", {"second"});
        QTest::newRow("the first of two alike") << anns << "Ann"
                                                << "Anna" << 4 << QStringList{"Anna", "Bob", "Ann"};
        // An empty new name is accepted. Bob leaves the list of names, while his other fields stay
        // in slot 2 of the file.
        QTest::newRow("to empty") << familyDocument() << "Bob"
                                  << "" << 2 << QStringList{"Ann", "Carl"};
        // A rename does not check for duplicates, so two people called Ann are a valid result.
        QTest::newRow("to another person's name") << familyDocument() << "Carl"
                                                  << "Ann" << 4 << QStringList{"Ann", "Bob", "Ann"};
        // Finding no match is no failure: the file keeps its contents, yet the box still takes
        // "Eve".
        QTest::newRow("a typed name nobody has") << familyDocument() << "Dora"
                                                 << "Eve" << 0 << QStringList{"Ann", "Bob", "Carl"};
        QTest::newRow("case differs") << familyDocument() << "bob"
                                      << "Rob" << 0 << QStringList{"Ann", "Bob", "Carl"};
        // Slot 3 has no name but does hold an alias. Slots 1 and 2 are named, so an empty name box
        // matches 3, and its new name appears between Bob and Carl with "kept" still in place.
        ListDocument orphan = familyDocument();
        setPerson(orphan.edit(3), "", {"kept"});
        QTest::newRow("empty name box: the lowest nameless slot")
            << orphan << ""
            << "Dora" << 3 << QStringList{"Ann", "Bob", "Dora", "Carl"};
    }
    void changeRenamesTheFirstMatchingName() {
        QFETCH(ListDocument, document);
        QFETCH(QString, current);
        QFETCH(QString, newName);
        QFETCH(int, slot);
        QFETCH(QStringList, names);
        Loaded l(document);
        Main &w = l.w;
        // The colour is changed on show but not in the file. The expected document is a copy of
        // the loaded one, so it does not have this colour.
        QVERIFY(w.setBackColour(edited.backColor));
        typeInto(&w, "cmbName", current);
        typeInto(&w, "cmbAlias", "typed alias");
        QWidget *window = openRename(w, "name");
        typeNew(window, newName);
        // Taken with the window open and before the click, so the fields set below are the
        // differences the rename may make.
        Screen expected = screen(w);

        click(window, "cmdChange");
        QVERIFY(!window->isVisible());
        ListDocument after = document;
        // Slot numbers start at 1, which leaves 0 free to mean that the file must equal the loaded
        // document.
        if (slot != 0)
            after.edit(slot).name = newName;
        COMPARE_LIST(readBack(), after);
        // The fields and aliases on show stay: the same person under the new name.
        expected.names = names;
        expected.name = newName;
        COMPARE_SCREENS(screen(w), expected);
        // Hiding the window keeps its state: the new text stays in the box, and the prompt still
        // quotes the old name.
        QCOMPARE(typed(window), newName);
        QCOMPARE(prompt(window), "Change the name, " + current + ", to what?");
    }

    // The slot column pairs a person slot as x with an alias slot as y. Both count from 1, so the
    // null point (0, 0) can stand for no change.
    void changeRenamesTheFirstMatchingAlias_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("newAlias");
        QTest::addColumn<QPoint>("slot"); // person slot, alias slot; null: none changed
        QTest::addColumn<QStringList>("aliases");
        QTest::newRow("the first copy only")
            << familyDocument() << "Ann"
            << "Nan"
            << "Nancy" << QPoint(1, 1) << QStringList{"Nancy", "Annie", "Nan"};
        // A second Ann in slot 3 adds her Nan to the aliases on show, after those of slot 1. The
        // rename must stop at the first match, alias 1 of slot 1, and leave the two later copies.
        ListDocument anns = familyDocument();
        setPerson(anns.edit(3), "Ann", {"Nan"});
        QTest::newRow("two alike: the lower slot")
            << anns << "Ann"
            << "Nan"
            << "Nancy" << QPoint(1, 1) << QStringList{"Nancy", "Annie", "Nan", "Nan"};
        QTest::newRow("to empty") << familyDocument() << "Ann"
                                  << "Annie"
                                  << "" << QPoint(1, 2) << QStringList{"Nan", "Nan"};
        // An empty box matches the first empty alias slot. For Ann that is 3, so "Na" shows
        // between Annie and the Nan of slot 5.
        QTest::newRow("empty alias box: the first free alias slot")
            << familyDocument() << "Ann"
            << ""
            << "Na" << QPoint(1, 3) << QStringList{"Nan", "Annie", "Na", "Nan"};
        // B belongs to Bob, and the search keeps to the person named in the name box, so nothing
        // in the file changes.
        QTest::newRow("a typed alias the person lacks")
            << familyDocument() << "Ann"
            << "B"
            << "Bee" << QPoint() << QStringList{"Nan", "Annie", "Nan"};
        QTest::newRow("a name nobody has") << familyDocument() << "Dora"
                                           << "Nan"
                                           << "Bee" << QPoint() << QStringList{};
    }
    void changeRenamesTheFirstMatchingAlias() {
        QFETCH(ListDocument, document);
        QFETCH(QString, name);
        QFETCH(QString, current);
        QFETCH(QString, newAlias);
        QFETCH(QPoint, slot);
        QFETCH(QStringList, aliases);
        Loaded l(document);
        Main &w = l.w;
        QVERIFY(w.setBackColour(edited.backColor));
        // The name goes in before the alias, because it decides whose aliases are offered and
        // searched.
        typeInto(&w, "cmbName", name);
        typeInto(&w, "cmbAlias", current);
        QWidget *window = openRename(w, "alias");
        typeNew(window, newAlias);
        Screen expected = screen(w);

        click(window, "cmdChange");
        QVERIFY(!window->isVisible());
        ListDocument after = document;
        if (!slot.isNull())
            after.edit(slot.x()).alias(slot.y()) = newAlias;
        COMPARE_LIST(readBack(), after);
        expected.aliases = aliases;
        // As with names, the box takes the new text even when no slot matched.
        expected.alias = newAlias;
        COMPARE_SCREENS(screen(w), expected); // colours, names and fields untouched
        QCOMPARE(typed(window), newAlias);
    }

    void lifecycle_data() { addKindRows(); }
    // Follows one window through Cancel, reopening, Change and the close box. The first three keep
    // the same window and its prompt; closing destroys it.
    void lifecycle() {
        QFETCH(QString, kind);
        Loaded l(familyDocument());
        Main &w = l.w;
        // The name window acts on Ann then Bob; the alias window on Ann's Nan then Annie.
        const QString first = isName(kind) ? "Ann" : "Nan";
        const QString second = isName(kind) ? "Bob" : "Annie";
        typeInto(&w, "cmbName", "Ann");
        find<QComboBox>(&w, box(kind))->setEditText(first);
        const QString firstPrompt = prompt(openRename(w, kind));
        // A QPointer turns null when its widget is deleted, which is how the destruction at the
        // end is seen.
        QPointer<QWidget> window = topLevel(windowName(kind));
        QVERIFY(firstPrompt.contains(", " + first + ","));

        // Cancel hides, reads and writes nothing, and brings Main to the front.
        typeNew(window, "typed");
        const QByteArray bytes = readBytes(family);
        const Screen before = screen(w);
        click(window, "cmdCancel");
        QVERIFY(!window->isVisible());
        // Activation comes back from the window system through the event loop, so it is polled
        // for. The cast gives both sides the same type, which QCOMPARE needs.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&w));
        QCOMPARE(readBytes(family), bytes);
        COMPARE_SCREENS(screen(w), before);

        // Opened again: the same window as it was left, the prompt not rebuilt.
        find<QComboBox>(&w, box(kind))->setEditText(second);
        QCOMPARE(openRename(w, kind), window.data());
        QVERIFY(window->isVisible());
        QCOMPARE(prompt(window), firstPrompt);
        QCOMPARE(typed(window), QStringLiteral("typed"));
        QTRY_COMPARE(QApplication::activeWindow(), window.data());

        // Opened while open: brought to the front, nothing rebuilt.
        w.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&w));
        QCOMPARE(openRename(w, kind), window.data());
        QTRY_COMPARE(QApplication::activeWindow(), window.data());
        QCOMPARE(typed(window), QStringLiteral("typed"));

        // Change acts on what Main holds now, not on what the prompt names.
        click(window, "cmdChange");
        QVERIFY(!window->isVisible());
        const ListDocument after = readBack();
        // The prompt still names Ann or Nan, but the box holds Bob or Annie, so the second entry
        // changes and the first stays.
        if (isName(kind)) {
            QCOMPARE(after.person(1).name, QStringLiteral("Ann"));
            QCOMPARE(after.person(2).name, QStringLiteral("typed"));
        } else {
            QCOMPARE(after.person(1).alias(1), QStringLiteral("Nan"));
            QCOMPARE(after.person(1).alias(2), QStringLiteral("typed"));
        }
        QCOMPARE(text(w, box(kind)), QStringLiteral("typed"));
        QCOMPARE(openRename(w, kind), window.data());
        QCOMPARE(prompt(window), firstPrompt);
        QCOMPARE(typed(window), QStringLiteral("typed"));

        // The close box destroys it: the next opening builds it afresh.
        QVERIFY(window->close());
        // Deletion on close is deferred to the event loop, so the pointer may still be set just
        // after close() returns.
        QTRY_VERIFY(window.isNull());
        QVERIFY(!topLevel(windowName(kind)));
        // Nobody bears this text, so a prompt that quotes it can only have come from the box at
        // this opening.
        find<QComboBox>(&w, box(kind))->setEditText("Carl's");
        QWidget *fresh = openRename(w, kind);
        QVERIFY(fresh);
        QVERIFY(prompt(fresh).contains(", Carl's,"));
        QCOMPARE(typed(fresh), QString());
    }

    void enterAndEscapeDoNothing_data() { addKindRows(); }
    // A QDialog by default closes on Escape and presses its default button on Enter; this window
    // must do neither, wherever the focus is.
    void enterAndEscapeDoNothing() {
        QFETCH(QString, kind);
        Loaded l(familyDocument());
        Main &w = l.w;
        typeInto(&w, "cmbName", "Ann");
        find<QComboBox>(&w, box(kind))->setEditText(isName(kind) ? "Ann" : "Nan");
        QWidget *window = openRename(w, kind);
        QVERIFY(QTest::qWaitForWindowActive(window));
        typeNew(window, "new");
        const QByteArray bytes = readBytes(family);
        const Screen before = screen(w);
        for (const char *target : {"txtRename", "cmdChange", "cmdCancel"}) {
            // Looked up as plain QWidget, because the three targets are of different classes.
            QWidget *widget = window->findChild<QWidget *>(target);
            widget->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), widget);
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(widget, key);
                QVERIFY2(window->isVisible(), target);
            }
        }
        QCOMPARE(readBytes(family), bytes);
        COMPARE_SCREENS(screen(w), before);
        QCOMPARE(typed(window), QStringLiteral("new"));
    }

    // Two kinds by three failures give six rows. The reason is a piece of the message expected on
    // Main's status line.
    void failedChange_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("reason");
        for (const char *kind : {"name", "alias"}) {
            QTest::addRow("%s, read-only file", kind) << kind << "read-only"
                                                      << "read-only";
            QTest::addRow("%s, file cut short", kind) << kind << "cut short"
                                                      << "not a complete list";
            QTest::addRow("%s, no list named", kind) << kind << "no list"
                                                     << "No list is named";
        }
    }
    void failedChange() {
        QFETCH(QString, kind);
        QFETCH(QString, failure);
        QFETCH(QString, reason);
        Loaded l(familyDocument());
        Main &w = l.w;
        typeInto(&w, "cmbName", "Ann");
        find<QComboBox>(&w, box(kind))->setEditText(isName(kind) ? "Ann" : "Nan");
        QWidget *window = openRename(w, kind);
        // The window is opened and filled while the list is still good, so the failure is met by
        // Change itself.
        typeNew(window, "new");
        if (failure == "read-only")
            QVERIFY(QFile::setPermissions(family, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ReadOther));
        else if (failure == "cut short")
            writeBytes(family, readBytes(family).left(3000));
        else
            typeInto(&w, "txtList", "");
        // Read after the damage is done: for the shortened file, the 3000 bytes left are what must
        // remain.
        const QByteArray bytes = readBytes(family);
        // The folder's entries are compared as well, so a failed write may not leave an extra file
        // behind.
        const QStringList files = folderEntries(l.folder.path());
        Screen expected = screen(w);
        // A failed write comes after the box has taken the new text.
        if (failure == "read-only")
            (isName(kind) ? expected.name : expected.alias) = "new";

        click(window, "cmdChange");
        // A failed change hides the window, whereas a refused text leaves it open for correction.
        QVERIFY(!window->isVisible());
        QCOMPARE(readBytes(family), bytes);
        QCOMPARE(folderEntries(l.folder.path()), files);
        COMPARE_SCREENS(screen(w), expected);
        QVERIFY2(statusText(w).startsWith("Not renamed."), qPrintable(statusText(w)));
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));
    }

    // These texts are turned down for what they contain, before the file or Main's boxes are
    // touched.
    void refusedTextKeepsTheWindowOpen_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("reason");
        QTest::newRow("name with a double quote") << "name"
                                                  << "Ann \"Nan\""
                                                  << "The new name holds a double quote";
        QTest::newRow("alias outside the code page")
            << "alias" << QString::fromUtf8("\xce\xa9mega") << "The new alias holds the character";
    }
    void refusedTextKeepsTheWindowOpen() {
        QFETCH(QString, kind);
        QFETCH(QString, newText);
        QFETCH(QString, reason);
        Loaded l(familyDocument());
        Main &w = l.w;
        typeInto(&w, "cmbName", "Ann");
        find<QComboBox>(&w, box(kind))->setEditText(isName(kind) ? "Ann" : "Nan");
        QWidget *window = openRename(w, kind);
        // Sets the text directly instead of typing it, so the refusal is tested at Change and does
        // not depend on key input.
        find<QLineEdit>(window, "txtRename")->setText(newText);
        const QByteArray bytes = readBytes(family);
        const Screen before = screen(w);

        click(window, "cmdChange");
        QVERIFY(window->isVisible());
        QCOMPARE(typed(window), newText);
        QCOMPARE(readBytes(family), bytes);
        COMPARE_SCREENS(screen(w), before);
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));

        // Corrected, the same window carries the change through.
        typeNew(window, "Fixed");
        click(window, "cmdChange");
        QVERIFY(!window->isVisible());
        QCOMPARE(text(w, box(kind)), QStringLiteral("Fixed"));
    }
};

// Supplies main() with a QApplication and runs the private slots as tests. The moc file has to be
// included after it, because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestRenameWindows)
#include "tst_renamewindows.moc"
