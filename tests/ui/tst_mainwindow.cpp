// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "support/testfiles.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace testfiles;
using namespace uitest;

namespace {

// Drives the main window as a user would and checks what it shows, what it writes and what it
// leaves alone. Tests that need files create a WorkingFolder first and then a Main, type a list
// name into txtList, click a command, and compare widgets, status bar text and raw file bytes. For
// commands that must fail, screen() takes a snapshot before and after and the two must be equal.
// The names here are the plain text boxes of a person; the name, alias and list boxes are left out
// because tests treat them separately.
const char *const textBoxes[] = {"txtNickname", "txtAge",      "txtHeight",     "txtPhone",
                                 "txtEmail",    "txtLocation", "txtDescription"};

QString statusText(Main &w) {
    return w.statusBar()->currentMessage();
}

// Returns the items of the drop-down list in order. The text typed into the box is not among them;
// text() reads that.
QStringList entries(Main &w, const char *combo) {
    auto *box = find<QComboBox>(&w, combo);
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Reads a line edit or a combo box by name. A line edit that sits inside a combo box is passed
// over, so that such a name falls through to the combo box and its currentText().
QString text(Main &w, const char *name) {
    if (auto *edit = w.findChild<QLineEdit *>(QLatin1String(name));
        edit && !edit->parent()->inherits("QComboBox"))
        return edit->text();
    return find<QComboBox>(&w, name)->currentText();
}

// A snapshot of everything a failed command must leave as it was.
struct Screen {
    QStringList names, aliases, fields;
    QString name, alias, list;
    ColourScheme scheme;
    // The defaulted comparison covers each member in turn, so a member added later is compared
    // without further work, provided screen() fills it.
    friend bool operator==(const Screen &, const Screen &) = default;
};
Screen screen(Main &w) {
    // The values are matched to the members by position, so they must keep the order of the
    // declaration. The empty braces are for fields, which the loop fills afterwards.
    Screen s{entries(w, "cmbName"), entries(w, "cmbAlias"), {},
             text(w, "cmbName"),    text(w, "cmbAlias"),    text(w, "txtList"),
             w.shownColourScheme()};
    for (const char *box : textBoxes)
        s.fields << text(w, box);
    return s;
}

// Two people, Ann in slot 1 with every text field filled and Bob in slot 2 with a name only. Ann's
// aliases sit in slots 2 and 7, leaving gaps. The three colours differ from the default scheme, so
// a load or a reset can be seen.
ListDocument personDocument() {
    ListDocument d = newListDocument();
    d.header.backColor = 0x00C0C0C0;
    // Colours keep red in the lowest byte and blue in the third, so 0x00FF0000 is pure blue, which
    // coloursOnAGrab() finds on screen as QColor(0, 0, 0xFF).
    d.header.labelColor = 0x00FF0000;
    d.header.fontColor = 0x00FFFFFF;
    PersonRecord &ann = d.edit(1);
    ann.name = QStringLiteral("Ann");
    ann.nickname = QStringLiteral("Annie");
    ann.height = QStringLiteral("170 cm");
    ann.age = QStringLiteral("30");
    ann.phone = QStringLiteral("555");
    ann.email = QStringLiteral("ann@example.org");
    ann.description = QStringLiteral("tall, quiet");
    ann.location = QStringLiteral("Leeds");
    ann.alias(2) = QStringLiteral("Nan");
    ann.alias(7) = QStringLiteral("A.");
    d.edit(2).name = QStringLiteral("Bob");
    return d;
}

} // namespace

// The file names are relative, so a WorkingFolder has to exist before the files are written and
// before Main lists them. Being declared first, it is also destroyed last, after the window that
// uses it.
class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    void startState() {
        WorkingFolder folder;
        // One byte is not a valid list, but the file box goes by name alone and does not look
        // inside. "c.LST.txt" stays out because the pattern must match the end of the name.
        writeBytes(QStringLiteral("b.lst"), "x");
        writeBytes(QStringLiteral("A.lst"), "x");
        writeBytes(QStringLiteral("c.LST.txt"), "x");
        writeBytes(QStringLiteral("notes.txt"), "x");
        // The pattern's case does not count; hidden files and folders are not listed; a link
        // to a list is a list.
        writeBytes(QStringLiteral("D.LST"), "x");
        writeBytes(QStringLiteral(".e.lst"), "x");
        QVERIFY(QDir().mkdir(QStringLiteral("f.lst")));
        QVERIFY(QFile::link(QStringLiteral("A.lst"), QStringLiteral("g.lst")));
        Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Nomenkin"));
        QCOMPARE(w.centralWidget()->size(), QSize(408, 319));
        for (const char *name : {"cmbName", "cmbAlias", "txtList"})
            QCOMPARE(text(w, name), QString());
        for (const char *name : textBoxes)
            QCOMPARE(text(w, name), QString());
        QCOMPARE(entries(w, "cmbName"), QStringList());
        auto *files = find<QListWidget>(&w, "File1");
        QStringList listed;
        for (int i = 0; i < files->count(); ++i)
            listed << files->item(i)->text();
        // The order ignores case: by character code "D.LST" would come before "b.lst".
        QCOMPARE(listed, (QStringList{"A.lst", "b.lst", "D.LST", "g.lst"}));
        QVERIFY(files->selectedItems().isEmpty());
        QCOMPARE(QApplication::focusWidget(), find<QComboBox>(&w, "cmbName"));
        QCOMPARE(w.shownColourScheme(), defaultColourScheme);

        // On a real grab: white window, labels in the system button face and button text.
        QCOMPARE(pixelAt(w.centralWidget(), QPoint(405, 150)), QColor(Qt::white));
        auto *lblName = find<QLabel>(&w, "lblName");
        // Two pixels in from the bottom right corner, clear of the caption, so the colour read is
        // the label's background.
        QCOMPARE(pixelAt(lblName, QPoint(lblName->width() - 2, lblName->height() - 2)),
                 QApplication::palette().color(QPalette::Button));
        QCOMPARE(lblName->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::ButtonText));
        QVERIFY(!find<QLabel>(&w, "Picture1")->pixmap().isNull());
        QCOMPARE(find<QLabel>(&w, "Picture1")->pixmap().size(), QSize(126, 70));
        QVERIFY(!w.windowIcon().isNull());
    }

    // Start-up reads the logo ahead of the window: the window drawn with that picture is the
    // window drawn with its own, pixel for pixel, and only the next window is handed it.
    void logoReadAheadDrawsTheSameWindow() {
        WorkingFolder folder;
        writeBytes(QStringLiteral("family.lst"), "x");
        // The temporary window is gone at the end of this statement; the image is independent of
        // it and serves as the reference for both later windows.
        const QImage own = Main().grab().toImage();
        readProgramLogoAhead();
        Main ahead;
        QCOMPARE(ahead.grab().toImage(), own);
        QCOMPARE(find<QLabel>(&ahead, "Picture1")->pixmap().toImage(), programLogo().toImage());
        // By now the picture read ahead has been handed to the second window, so this third one
        // has to get its logo the ordinary way and still look the same.
        QCOMPARE(Main().grab().toImage(), own);
    }

    // Positions and sizes are in twips, 15 to the pixel: lblName's 120, 120, 855, 255 becomes 8,
    // 8, 57, 17. An empty caption means that the control has no fixed text to compare.
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twipRect");
        auto row = [](const char *name, const char *caption, int l, int t, int w, int h) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                                << QRect(l, t, w, h);
        };
        row("lblName", "Name", 120, 120, 855, 255);
        row("cmbName", "", 1080, 120, 2295, 315);
        row("cmdAddName", "Add", 3480, 120, 735, 255);
        row("cmdDeleteName", "Delete", 4320, 120, 735, 255);
        row("cmdRenameName", "Rename", 5160, 120, 855, 255);
        row("lblNickname", "Nickname", 120, 600, 855, 255);
        row("txtNickname", "", 1080, 600, 2295, 285);
        // This label reaches from 3480 to 6015 twips and lies behind the three alias buttons,
        // which cover 3960 to 6015. Its bottom edge at 975 also overlaps cmbAlias, which starts at
        // 960, by one pixel. The stacking order of these controls therefore matters.
        row("lblAlias", "Alias'", 3480, 600, 2535, 375);
        row("cmdAddAlias", "Add", 3960, 600, 495, 255);
        row("cmdDeleteAlias", "Del", 4560, 600, 495, 255);
        row("cmdRenameAlias", "Rename", 5160, 600, 855, 255);
        row("lblAge", "Age", 120, 960, 375, 255);
        row("txtAge", "", 600, 960, 735, 285);
        row("txtHeight", "", 1800, 960, 855, 285);
        row("lblHeight", "Height", 2760, 960, 615, 255);
        row("cmbAlias", "", 3480, 960, 2535, 315);
        row("lblPhone", "Phone #", 120, 1320, 855, 255);
        row("txtPhone", "", 1080, 1320, 1335, 285);
        row("lblEmail", "Email", 120, 1680, 855, 255);
        row("txtEmail", "", 1080, 1680, 2775, 285);
        row("lblLocation", "Location", 120, 2040, 855, 255);
        row("txtLocation", "", 1080, 2040, 2775, 285);
        row("lblDescription", "Description", 120, 2400, 855, 255);
        row("txtDescription", "", 1080, 2400, 4935, 285);
        row("lblList", "List", 120, 3000, 735, 255);
        row("txtList", "", 960, 3000, 2655, 285);
        row("File1", "", 3720, 3000, 2295, 1650);
        row("cmdAddList", "Add List", 120, 3360, 1695, 255);
        row("cmdLoadList", "Load List", 1920, 3360, 1695, 255);
        row("Picture1", "", 840, 3720, 1935, 975);
    }
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twipRect);
        Main w;
        auto *control = w.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), pixels(twipRect));
        // Picture1 is a QLabel too, but it shows a picture and has an empty caption, so the text
        // checks must skip it.
        if (auto *label = qobject_cast<QLabel *>(control); label && !caption.isEmpty()) {
            QCOMPARE(label->text(), caption);
            // The caption fits its box at the chosen font.
            QVERIFY2(label->fontMetrics().horizontalAdvance(caption) <=
                         label->contentsRect().width(),
                     qPrintable(name));
            QVERIFY(label->fontMetrics().height() <= label->contentsRect().height());
        }
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            QCOMPARE(button->text(), caption);
            // Asks for 4 pixels more than the caption's width, to leave some room for the button's
            // frame.
            QVERIFY2(button->fontMetrics().horizontalAdvance(caption) + 4 <= button->width(),
                     qPrintable(name));
        }
    }

    // Checks each neighbouring pair of the tab order, then the menus with their texts, shortcuts
    // and item order. The window is not shown, since none of this depends on it being on screen.
    void tabOrderAndMenus() {
        Main w;
        const char *order[] = {"cmbName",       "txtNickname",    "txtAge",       "txtHeight",
                               "txtPhone",      "txtEmail",       "txtLocation",  "txtDescription",
                               "cmbAlias",      "txtList",        "File1",        "cmdAddName",
                               "cmdDeleteName", "cmdDeleteAlias", "cmdAddAlias",  "cmdAddList",
                               "cmdLoadList",   "cmdRenameAlias", "cmdRenameName"};
        // Stops one short of the end because each step compares a control with the one after it;
        // the step from the last back to the first is not checked.
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            QWidget *from = w.findChild<QWidget *>(QLatin1String(order[i]));
            QWidget *next = from->nextInFocusChain();
            // The focus chain holds every widget, not just the stops of the Tab key. Passed over
            // are labels and others without focus, the inner parts of combo boxes, scroll bars and
            // hidden controls. isVisibleTo() is needed because isVisible() is false for everything
            // while the window itself is not shown.
            while (next->focusPolicy() == Qt::NoFocus ||
                   next->parentWidget()->inherits("QComboBox") || next->inherits("QScrollBar") ||
                   !next->isVisibleTo(&w))
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QLatin1String(order[i + 1]));
        }

        QStringList menus;
        for (QAction *a : w.menuBar()->actions())
            menus << a->menu()->objectName() + QLatin1Char('=') +
                         a->text().remove(QLatin1Char('&'));
        QCOMPARE(menus, (QStringList{"A1=File", "B1=Edit", "D1=Tools", "C1=Help"}));
        // Each entry is the text, a bar and the shortcut; nothing after the bar means that the
        // item must have no shortcut. The ampersands that mark the access keys are removed before
        // comparing.
        const std::pair<const char *, const char *> items[] = {{"A4", "Clear|Ctrl+C"},
                                                               {"A2", "Save|Ctrl+S"},
                                                               {"A5", "Save as text|"},
                                                               {"A9", "Print…|Ctrl+P"},
                                                               {"A10", "Export as PDF…|"},
                                                               {"A6", "Export as vCard…|"},
                                                               {"A7", "Export as CSV…|"},
                                                               {"A8", "Import…|"},
                                                               {"A3", "Quit|Ctrl+Q"},
                                                               {"B2", "Colors|"},
                                                               {"D2", "Search|"},
                                                               {"D4", "Find Duplicates…|"},
                                                               {"D3", "List Info|"},
                                                               {"D5", "Sync with Address Book…|"},
                                                               {"D6", "Sync Now|Ctrl+Shift+Y"},
                                                               {"C2", "Help|F1"},
                                                               {"C4", "Notes|"},
                                                               {"C3", "About|"}};
        // The texts go through fromUtf8 because some of them contain an ellipsis character, which
        // Latin-1 cannot hold.
        for (const auto &[name, expected] : items) {
            auto *action = w.findChild<QAction *>(QLatin1String(name));
            QVERIFY2(action, name);
            QCOMPARE(action->text().remove(QLatin1Char('&')) + QLatin1Char('|') +
                         action->shortcut().toString(),
                     QString::fromUtf8(expected));
        }
        auto *file = w.findChild<QMenu *>(QStringLiteral("A1"));
        QStringList fileItems;
        for (QAction *a : file->actions())
            fileItems << a->objectName();
        // Print and PDF follow Save as text; the contact exports and the import stand before
        // Quit.
        QCOMPARE(fileItems, (QStringList{"A4", "A2", "A5", "A9", "A10", "A6", "A7", "A8", "A3"}));
        // The sync's two items follow Earlier Versions; no other item of the window takes
        // Ctrl+Shift+Y.
        QStringList toolItems;
        for (QAction *a : w.findChild<QMenu *>(QStringLiteral("D1"))->actions())
            toolItems << a->objectName();
        QCOMPARE(toolItems, (QStringList{"D2", "D4", "D3", "mnuEarlierVersions", "D5", "D6"}));
        // Qt treats a shortcut shared by two enabled actions in one window as ambiguous and
        // triggers neither, so a second owner would disable Sync Now's key. shortcuts() is used so
        // that alternative keys are checked as well.
        for (QAction *a : w.findChildren<QAction *>())
            if (a->objectName() != QLatin1String("D6"))
                QVERIFY2(!a->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y)),
                         qPrintable(a->objectName()));
    }

    // A list whose file name is Windows-1252, not UTF-8, shows by its reading with a mark, and
    // Load List renames it to that reading first and says so; nothing else in the folder moves.
    void aListNamedInWindows1252IsShownRenamedAndLoaded() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("made.lst"), personDocument()));
        // The C call is needed to get the raw byte into the name, as Qt would encode a QString
        // name itself. Byte E4 is "ä" in Windows-1252, but followed by "u" it is not valid UTF-8.
        // The hex escape ends before the "u" because that is no hex digit.
        QCOMPARE(::rename("made.lst", "Fr\xE4ulein.lst"), 0);
        writeBytes(QStringLiteral("family.lst"), "x");
        const QByteArray list = *serialiseListDocument(personDocument(), {});
        Main w;
        w.show();
        auto *files = find<QListWidget>(&w, "File1");
        QCOMPARE(files->count(), 2);
        QCOMPARE(files->item(0)->text(), QStringLiteral("family.lst"));
        QCOMPARE(files->item(1)->text(), QStringLiteral("Fr\u00E4ulein.lst (name not UTF-8)"));
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(files->item(1)).center());
        // The box receives the name as read, without the mark that the file box adds to it.
        QCOMPARE(text(w, "txtList"), QStringLiteral("Fr\u00E4ulein.lst"));
        click(&w, "cmdLoadList");
        // One message covers both steps in the order they happened: first the rename, with the odd
        // byte written out as \xE4, then the load.
        QCOMPARE(statusText(w), QStringLiteral("Renamed \u201CFr\\xE4ulein.lst\u201D to "
                                               "\u201CFr\u00E4ulein.lst\u201D: its name was not "
                                               "UTF-8. Loaded Fr\u00E4ulein.lst (2 people)."));
        QCOMPARE(entries(w, "cmbName"), (QStringList{"Ann", "Bob"}));
        QCOMPARE(readBytes(QStringLiteral("Fr\u00E4ulein.lst")), list);
        // Only two entries remain, so the file was moved and not copied. Here the capital F sorts
        // before the small f, while the file box ignores case and puts family.lst first.
        QCOMPARE(folderEntries(folder.path()), (QStringList{"Fr\u00E4ulein.lst", "family.lst"}));
        QCOMPARE(files->count(), 2);
        QCOMPARE(files->item(1)->text(), QStringLiteral("Fr\u00E4ulein.lst"));
    }

    void selectingAFileOnlySetsTheListBox() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), personDocument()));
        Main w;
        w.show();
        // A marker: if the click loaded the list, this text would give way to Ann's nickname,
        // "Annie".
        find<QLineEdit>(&w, "txtNickname")->setText(QStringLiteral("kept"));
        const Screen before = screen(w);
        auto *files = find<QListWidget>(&w, "File1");
        // The click goes to the viewport because that is the widget that receives an item view's
        // mouse events, and visualItemRect() is given in its coordinates.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(files->item(0)).center());
        QCOMPARE(text(w, "txtList"), QStringLiteral("family.lst"));
        Screen after = screen(w);
        // The list name is the one member allowed to change, so it is set back before the two
        // snapshots are compared as a whole.
        after.list = before.list;
        QVERIFY(after == before);
        QCOMPARE(readBytes(QStringLiteral("family.lst")),
                 *serialiseListDocument(personDocument(), {}));
    }

    // The first person is the one in the lowest occupied slot. Slots 5 and 2 are filled in that
    // order, yet P2 is shown and listed first.
    void loadShowsFirstPerson_data() {
        QTest::addColumn<QList<int>>("slots");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("shown");
        QTest::newRow("slot 1 occupied") << QList<int>{1, 2} << QStringList{"P1", "P2"} << "P1";
        QTest::newRow("slots 3 and 5") << QList<int>{3, 5} << QStringList{"P3", "P5"} << "P3";
        QTest::newRow("slots 5 and 2") << QList<int>{5, 2} << QStringList{"P2", "P5"} << "P2";
        QTest::newRow("no people") << QList<int>{} << QStringList{} << "";
        QTest::newRow("slot 50 only") << QList<int>{50} << QStringList{"P50"} << "P50";
    }
    void loadShowsFirstPerson() {
        QFETCH(QList<int>, slots);
        QFETCH(QStringList, names);
        QFETCH(QString, shown);
        WorkingFolder folder;
        ListDocument d = newListDocument();
        d.header.backColor = 0x00C0C0C0;
        for (int slot : slots) {
            d.edit(slot).name = QStringLiteral("P%1").arg(slot);
            d.edit(slot).nickname = QStringLiteral("nick %1").arg(slot);
            d.edit(slot).alias(3) = QStringLiteral("alias %1").arg(slot);
        }
        QVERIFY(writeListFile(QStringLiteral("l.lst"), d));
        const QByteArray bytes = readBytes(QStringLiteral("l.lst"));
        Main w;
        w.show();
        // Leftover text that each load must replace; the row without people shows that it is
        // cleared even when there is nobody to show.
        find<QLineEdit>(&w, "txtNickname")->setText(QStringLiteral("old"));
        typeInto(&w, "txtList", QStringLiteral("l.lst"));
        click(&w, "cmdLoadList");
        QCOMPARE(entries(w, "cmbName"), names);
        QCOMPARE(text(w, "cmbName"), shown);
        // Every text is made from the slot number, so dropping the "P" of the shown name gives the
        // rest: "P3" leaves "3", which makes "nick 3" and "alias 3".
        QCOMPARE(text(w, "txtNickname"),
                 shown.isEmpty() ? QString() : QStringLiteral("nick ") + shown.mid(1));
        QCOMPARE(entries(w, "cmbAlias"),
                 shown.isEmpty() ? QStringList()
                                 : QStringList{QStringLiteral("alias ") + shown.mid(1)});
        // The aliases are offered in the drop-down list, but none of them is chosen after a load.
        QCOMPARE(text(w, "cmbAlias"), QString());
        QCOMPARE(text(w, "txtList"), QStringLiteral("l.lst"));
        QCOMPARE(w.shownColourScheme().backColor, 0x00C0C0C0);
        QCOMPARE(readBytes(QStringLiteral("l.lst")), bytes);
        // The file is already in the current format, so no upgrade notice may have been created.
        QVERIFY(!topLevel("frmNoteNewV"));
    }

    void loadKeepsAliasesOfEmptySlotsBeforeTheFirstPerson() {
        WorkingFolder folder;
        ListDocument d = newListDocument();
        // Slot 1 has an alias but no name. The first person is therefore Ann in slot 2, and the
        // alias box holds the aliases of both slots in slot order.
        d.edit(1).alias(4) = QStringLiteral("orphan");
        d.edit(2).name = QStringLiteral("Ann");
        d.edit(2).alias(1) = QStringLiteral("Nan");
        QVERIFY(writeListFile(QStringLiteral("l.lst"), d));
        Main w;
        typeInto(&w, "txtList", QStringLiteral("l.lst"));
        click(&w, "cmdLoadList");
        QCOMPARE(entries(w, "cmbAlias"), (QStringList{"orphan", "Nan"}));
        QCOMPARE(text(w, "cmbName"), QStringLiteral("Ann"));
    }

    void loadUpgradesLegacyFile() {
        WorkingFolder folder;
        QByteArray current = *serialiseListDocument(personDocument(), {});
        const qsizetype firstLineEnd = current.indexOf("\r\n");
        // The old first line has just two colours, without version or font colour: 12632256 is
        // 0xC0C0C0 and 16711680 is 0xFF0000. All that follows the line break is the same in both
        // formats.
        const QByteArray legacy = "12632256,16711680" + current.mid(firstLineEnd);
        writeBytes(QStringLiteral("old.lst"), legacy);
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("old.lst"));
        click(&w, "cmdLoadList");

        const QByteArray upgraded = readBytes(QStringLiteral("old.lst"));
        // The upgrade puts the version in front and adds a font colour. -2147483630 is 0x80000012
        // read as a signed number, the system colour 0x12 that the window must then show. The
        // remaining bytes must come through unchanged.
        QCOMPARE(upgraded, "1.2,12632256,16711680,-2147483630" + current.mid(firstLineEnd));
        QWidget *notice = topLevel("frmNoteNewV");
        QVERIFY(notice);
        // Waits because the notice may become visible only after the click has returned.
        QTRY_VERIFY(notice->isVisible());
        QCOMPARE(notice->windowTitle(), QStringLiteral("New Version..."));
        QCOMPARE(find<QLabel>(notice, "Label1")->text(),
                 QStringLiteral("This list has been automatically upgraded to be"));
        QCOMPARE(find<QLabel>(notice, "Label2")->text(),
                 QStringLiteral("compatible with version 1.2"));
        for (const char *name : {"Label1", "Label2"}) {
            auto *label = find<QLabel>(notice, name);
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                    label->contentsRect().width());
            QCOMPARE(labelBackground(label), QColor(0xE0, 0xE0, 0xE0));
        }
        QCOMPARE(notice->size(), QSize(241, 78));
        QCOMPARE(text(w, "cmbName"), QStringLiteral("Ann"));
        QCOMPARE(w.shownColourScheme().fontColor, systemColour(0x12));
        QVERIFY(statusText(w).contains(QStringLiteral("upgraded")));

        // "Ok" hides the notice; a second load shows none and leaves the file as it is.
        click(notice, "cmdOk");
        QVERIFY(!notice->isVisible());
        // The file now starts with the current version, so it is loaded as an ordinary list and
        // the hidden notice stays hidden.
        click(&w, "cmdLoadList");
        QVERIFY(!notice->isVisible());
        QCOMPARE(readBytes(QStringLiteral("old.lst")), upgraded);
    }

    void failedLoadChangesNothing_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray full = *serialiseListDocument(personDocument(), {});
        QTest::newRow("empty list box") << "" << QByteArray() << "Type a list";
        QTest::newRow("missing file") << "missing.lst" << QByteArray() << "missing.lst";
        // QByteArray("") is empty but not null, so the test does write a file, of zero bytes. The
        // rows with QByteArray() write none.
        QTest::newRow("empty file") << "t.lst" << QByteArray("") << "t.lst";
        QTest::newRow("cut short")
            << "t.lst" << full.left(full.size() - 10) << "not a complete list";
        QTest::newRow("first item not a number")
            << "t.lst" << QByteArray("\"x\"\r\n") << "not a list file";
        QTest::newRow("folder") << "dir.lst" << QByteArray() << "folder";
        // The copy is needed because replace() changes the array in place. The file is complete
        // and its first item is a number, so the refusal comes from the value of the colour alone.
        QTest::newRow("unusable colour")
            << "t.lst" << QByteArray(full).replace("12632256", "-5") << "background colour";
    }
    void failedLoadChangesNothing() {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        WorkingFolder folder;
        // Made for every row, though only the "folder" row names it.
        QDir().mkdir(QStringLiteral("dir.lst"));
        if (!bytes.isNull())
            writeBytes(path, bytes);
        Main w;
        w.show();
        // The entry and the age are markers. A load that cleared the window before it had checked
        // the file would lose them, and the snapshots would differ.
        find<QComboBox>(&w, "cmbName")->addItem(QStringLiteral("kept"));
        find<QLineEdit>(&w, "txtAge")->setText(QStringLiteral("41"));
        typeInto(&w, "txtList", path);
        const Screen before = screen(w);
        click(&w, "cmdLoadList");
        QVERIFY(screen(w) == before);
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));
        if (!bytes.isNull())
            QCOMPARE(readBytes(path), bytes);
    }

    void addListCreatesAndRegisters() {
        WorkingFolder folder;
        // One hundred empty entries, so the registry exists and has room from its first line on.
        writeBytes(registryFileName, QByteArray("\"\"\r\n").repeated(100));
        Main w;
        w.show();
        find<QLineEdit>(&w, "txtNickname")->setText(QStringLiteral("gone"));
        find<QComboBox>(&w, "cmbName")->addItem(QStringLiteral("gone"));
        // Moves the background away from the default, as otherwise the later check of the scheme
        // could not show that Add List resets it.
        QVERIFY(w.setBackColour(0x000000FF));
        typeInto(&w, "txtList", QStringLiteral("family"));
        click(&w, "cmdAddList");

        const QByteArray bytes = readBytes(QStringLiteral("family.lst"));
        QCOMPARE(bytes.size(), 11288);
        QVERIFY(bytes.startsWith(newListFirstLine));
        // The name takes the first empty entry, as typed and without ".lst", and the other 99
        // lines stay as they were.
        QCOMPARE(readBytes(registryFileName),
                 "\"family\"\r\n" + QByteArray("\"\"\r\n").repeated(99));
        // The box keeps the typed name, which lacks the extension of the file just made. Load List
        // takes the box literally, hence the retyping below.
        QCOMPARE(text(w, "txtList"), QStringLiteral("family"));
        QCOMPARE(text(w, "txtNickname"), QString());
        QCOMPARE(entries(w, "cmbName"), QStringList());
        QCOMPARE(w.shownColourScheme(), defaultColourScheme);
        QCOMPARE(find<QListWidget>(&w, "File1")->count(), 1);
        QCOMPARE(find<QListWidget>(&w, "File1")->item(0)->text(), QStringLiteral("family.lst"));

        // The new list loads once its file name is in the list box.
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        click(&w, "cmdLoadList");
        QCOMPARE(entries(w, "cmbName"), QStringList());
        QVERIFY2(statusText(w).contains(QStringLiteral("Loaded")), qPrintable(statusText(w)));
    }

    // Blanks around a name are part of it, as a stored file may be named so.
    void addListKeepsBlanksAroundTheName() {
        WorkingFolder folder;
        Main w;
        typeInto(&w, "txtList", QStringLiteral(" family "));
        click(&w, "cmdAddList");
        // The extension goes after the trailing blank, which proves that the name was not trimmed
        // on the way.
        QVERIFY2(QFileInfo::exists(QStringLiteral(" family .lst")), qPrintable(statusText(w)));
        QCOMPARE(readBytes(registryFileName),
                 "\" family \"\r\n" + QByteArray("\"\"\r\n").repeated(99));
    }

    void addListRefusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty name") << ""
                                    << "Type the new list's name";
        // Blanks are kept around a name, but a name of blanks alone counts as empty.
        QTest::newRow("blanks only") << "   "
                                     << "Type the new list's name";
        QTest::newRow("a tab and a blank") << "\t "
                                           << "Type the new list's name";
        QTest::newRow("existing list") << "family"
                                       << "already exists";
        // Registry entries are enclosed in double quotes, so a name containing one is refused.
        QTest::newRow("double quote") << "my \"best\""
                                      << "double quote";
        // Add List does not create folders on the way to the new file.
        QTest::newRow("missing folder") << "nowhere/family"
                                        << "does not exist";
    }
    void addListRefusals() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), personDocument()));
        const QByteArray before = readBytes(QStringLiteral("family.lst"));
        // Comparing the folder's entries at the end shows that a refused name leaves neither a new
        // list nor a registry behind.
        const QStringList filesBefore = folderEntries(folder.path());
        Main w;
        find<QLineEdit>(&w, "txtAge")->setText(QStringLiteral("41"));
        typeInto(&w, "txtList", name);
        const Screen screenBefore = screen(w);
        click(&w, "cmdAddList");
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));
        QVERIFY(screen(w) == screenBefore);
        QCOMPARE(readBytes(QStringLiteral("family.lst")), before);
        QCOMPARE(folderEntries(folder.path()), filesBefore);
    }

    // One window goes through all three steps while the test rewrites the registry underneath it.
    // The result depends on the file being read again at each Add List and not remembered from the
    // step before.
    void addListRegistryCases() {
        WorkingFolder folder;
        Main w;
        // A missing registry is created.
        typeInto(&w, "txtList", QStringLiteral("one"));
        click(&w, "cmdAddList");
        QCOMPARE(readBytes(registryFileName), "\"one\"\r\n" + QByteArray("\"\"\r\n").repeated(99));
        // A full registry: the list is created, not registered, and the user is told.
        QByteArray full;
        // Fills every one of the maxLists entries with a name, "l0", "l1" and so on, so that no
        // empty one is left for the new list.
        for (int i = 0; i < maxLists; ++i)
            full += "\"l" + QByteArray::number(i) + "\"\r\n";
        writeBytes(registryFileName, full);
        typeInto(&w, "txtList", QStringLiteral("two"));
        click(&w, "cmdAddList");
        QVERIFY(QFile::exists(QStringLiteral("two.lst")));
        QCOMPARE(readBytes(registryFileName), full);
        QVERIFY2(statusText(w).contains(QStringLiteral("not registered")),
                 qPrintable(statusText(w)));
        // After picking family.lst, Add List makes family.lst.lst.
        typeInto(&w, "txtList", QStringLiteral("two.lst"));
        click(&w, "cmdAddList");
        QVERIFY(QFile::exists(QStringLiteral("two.lst.lst")));
    }

    void clearByMenuAndByCtrlCInATextBox_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("menu") << QString();
        QTest::newRow("Ctrl+C in txtNickname") << "txtNickname";
        QTest::newRow("Ctrl+C in txtList") << "txtList";
        QTest::newRow("Ctrl+C in cmbName") << "cmbName";
        QTest::newRow("Ctrl+C in cmbAlias") << "cmbAlias";
    }
    void clearByMenuAndByCtrlCInATextBox() {
        QFETCH(QString, focus);
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), personDocument()));
        Main w;
        w.show();
        // Key presses and focus need an active window; being visible is not enough.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        click(&w, "cmdLoadList");
        // This check and the next confirm that there is something to clear, since the checks after
        // the command would also pass on a window that never loaded.
        QCOMPARE(text(w, "txtNickname"), QStringLiteral("Annie"));
        QVERIFY(w.shownColourScheme() != defaultColourScheme);
        if (focus.isEmpty()) {
            triggerMenu(&w, "A4");
        } else {
            QWidget *focused = w.findChild<QWidget *>(focus);
            QWidget *target = focused;
            // An editable combo box takes its typing in an inner line edit, which passes the focus
            // on to the combo box. The key is therefore sent to the line edit, while focusWidget()
            // is expected to report the combo box.
            if (auto *combo = qobject_cast<QComboBox *>(focused))
                target = combo->lineEdit();
            target->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), focused);
            // A line edit normally takes Ctrl+C as Copy for itself. The window's Clear command has
            // to win over that in every box with text.
            QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        }
        for (const char *name : textBoxes)
            QCOMPARE(text(w, name), QString());
        QCOMPARE(entries(w, "cmbName"), QStringList());
        QCOMPARE(entries(w, "cmbAlias"), QStringList());
        QCOMPARE(text(w, "cmbName"), QString());
        QCOMPARE(w.shownColourScheme(), defaultColourScheme);
        // Clear empties the person and resets the colours, but the name of the list stays for the
        // next command.
        QCOMPARE(text(w, "txtList"), QStringLiteral("family.lst"));
    }

    void coloursOnAGrab() {
        Main w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        ListHeader header;
        header.backColor = 0x00C0C0C0;
        header.labelColor = 0x00FF0000;
        header.fontColor = 0x00FFFFFF;
        QVERIFY(w.applyColourScheme(header));
        QCOMPARE(pixelAt(w.centralWidget(), QPoint(405, 150)), QColor(0xC0, 0xC0, 0xC0));
        for (QLabel *label : w.fieldLabels()) {
            // The header's 0x00FF0000 has its high colour byte set, which is blue, so the labels
            // come out blue and not red.
            QCOMPARE(labelBackground(label), QColor(0, 0, 0xFF));
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        }
        // The text of a label is drawn in its text colour.
        const QImage grab = find<QLabel>(&w, "lblDescription")->grab().toImage();
        // The background is pure blue, with red and green at 0. A pixel with both above 180 can
        // only come from the white text, and blue is not tested because both colours have it.
        bool whiteText = false;
        for (int x = 0; x < grab.width() && !whiteText; ++x)
            for (int y = 0; y < grab.height() && !whiteText; ++y)
                whiteText =
                    grab.pixelColor(x, y).red() > 180 && grab.pixelColor(x, y).green() > 180;
        QVERIFY(whiteText);
        // Text boxes and buttons keep their own colours.
        QCOMPARE(find<QLineEdit>(&w, "txtAge")->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));

        // An unusable number stops at that step; the colours set before it stay.
        header.backColor = 0x00112233;
        // Kept as a positive value, 2164260864, by the unsigned suffix and the conversion to
        // double. It is refused as a colour.
        header.labelColor = double(0x81000000u);
        const Status applied = w.applyColourScheme(header);
        QVERIFY(!applied);
        QCOMPARE(w.shownColourScheme().backColor, 0x00112233);
        // The background is set before the label colour, so it has already changed when the
        // failure comes, while the labels keep the colour from the first call.
        QCOMPARE(w.shownColourScheme().labelColor, 0x00FF0000);
    }
};

// The generated main() creates the QApplication that the widgets need. The moc file follows it
// because the test class is defined in this source file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
