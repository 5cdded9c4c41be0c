// SPDX-License-Identifier: GPL-3.0-or-later
// The Earlier Versions window on the real widgets: what it lists, in which order and words,
// what Restore asks for, and how it reads with nothing kept.

#include "storage/versionstore.h"
#include "support/testfiles.h"
#include "ui/tools/earlierversionswindow.h"
#include "uisupport.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <ctime>

using namespace testfiles;
using namespace uitest;

namespace {

// Drives an EarlierVersionsWindow on the screen and checks its rows, its messages and its
// restoreRequested signal against a real VersionStore. A test keeps versions through Kept, turns
// them into the window's input with listcommands::keptVersions, shows the window, then works it by
// mouse or keyboard. What the store returns afterwards is the yardstick for times, ids and order.
// The window works from the versions handed to it, so a version kept later appears only after
// another call of showVersions. Widgets are reached by object name, and a missing tree or button
// ends the whole run through qFatal.
QTreeWidget *versionsView(QWidget *window) {
    auto *view = find<QTreeWidget>(window, "tvVersions");
    if (!view)
        qFatal("%s: no tvVersions", QTest::currentTestFunction());
    return view;
}
// Never returns null: qFatal ends the program, so callers use the result unchecked. A QVERIFY here
// would not do, because it returns without a value and this function has to return one.
QPushButton *button(QWidget *window, const char *name) {
    auto *b = find<QPushButton>(window, name);
    if (!b)
        qFatal("%s: no %s", QTest::currentTestFunction(), name);
    return b;
}

// Gives the columns from left to right. For a version these are the time, the command and the
// count, the order in which the tests build their expected lists.
QStringList rowTexts(QTreeWidgetItem *item) {
    QStringList out;
    for (int c = 0; c < item->columnCount(); ++c)
        out.append(item->text(c));
    return out;
}

// A list and its folder's registry with a few versions kept of each.
struct Kept {
    // The order of the members matters. list and registry are built from lists, and store from
    // state, so both folders must be declared first. Destruction runs backwards, so the store is
    // gone before its folder is removed.
    QTemporaryDir lists;
    QTemporaryDir state;
    QString list = lists.filePath(QStringLiteral("family.lst"));
    QString registry = lists.filePath(QStringLiteral("Lists.dat"));
    VersionStore store{state.path()};

    Kept() {
        writeBytes(list, "now");
        writeBytes(registry, "now");
    }
    // Keeps a version whose bytes are made from its command: "Save" is kept as "bytes of Save". A
    // test can therefore work out the expected bytes from a row's command alone. For the registry
    // the number counts lists, not people. A failed QVERIFY2 marks the test as failed but returns
    // only from this function, so the calling test runs on.
    void keep(const QString &path, const QString &command, int people) {
        const Status kept = store.keep(path, "bytes of " + command.toUtf8(), command, people);
        QVERIFY2(kept, qPrintable(kept.error()));
    }
};

// Follows the time zone set in initTestCase, so the expected text is in local time, to the second.
QString shownTime(const EarlierVersion &v) {
    return v.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

class TestEarlierVersionsWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In a POSIX TZ string the sign counts hours west of UTC, so "XYZ-3" lies three hours east and
    // local time is ahead. The string has no summer time rule, which keeps the difference at three
    // hours on any date. tzset makes the C library take up the new value.
    void initTestCase() {
        installLook();
        // Local time three hours ahead of UTC, so that a time shown in UTC is caught.
        qputenv("TZ", "XYZ-3");
        ::tzset();
    }

    void versionsListedNewestFirstInTwoSections() {
        Kept k;
        k.keep(k.list, QStringLiteral("Add Name \u201cAnn\u201d"), 0);
        // The registry's version is kept between two of the list's, so the rows come out right
        // only if they are sorted by file and not just by time.
        k.keep(k.registry, QStringLiteral("Add List \u201cfamily\u201d"), 1);
        k.keep(k.list, QStringLiteral("Delete Name \u201cAnn\u201d"), 1);
        k.keep(k.list, QStringLiteral("Save"), 2);
        EarlierVersionsWindow window(listcommands::keptVersions(k.store, k.list));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.objectName(), QStringLiteral("frmEarlierVersions"));
        QCOMPARE(find<QLabel>(&window, "lblHeading")->text(),
                 QStringLiteral("Earlier versions of family.lst"));

        QTreeWidget *view = versionsView(&window);
        QVERIFY(view->isVisible());
        QCOMPARE(view->topLevelItemCount(), 2);
        QTreeWidgetItem *listSection = view->topLevelItem(0);
        QTreeWidgetItem *registrySection = view->topLevelItem(1);
        QCOMPARE(listSection->text(0), QStringLiteral("family.lst"));
        QCOMPARE(registrySection->text(0), QStringLiteral("Lists.dat"));

        // Index 0 is the newest version here too, so row i is compared with listVersions[i].
        // Versions kept within one second show the same time, which leaves the commands and counts
        // to prove the order.
        const QList<EarlierVersion> listVersions = k.store.versions(k.list);
        QCOMPARE(listSection->childCount(), 3);
        const QStringList commands{QStringLiteral("Save"),
                                   QStringLiteral("Delete Name \u201cAnn\u201d"),
                                   QStringLiteral("Add Name \u201cAnn\u201d")};
        // The counts 2, 1 and 0 cover the plural, the singular and zero, which takes the plural.
        const QStringList people{QStringLiteral("2 people"), QStringLiteral("1 person"),
                                 QStringLiteral("0 people")};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rowTexts(listSection->child(i)),
                     (QStringList{shownTime(listVersions[i]), commands[i], people[i]}));
        }
        // Shown in local time, three hours after the time kept in UTC.
        QCOMPARE(listSection->child(0)->text(0), listVersions[0].when.addSecs(3 * 3600).toString(
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(registrySection->childCount(), 1);
        // mid(1) leaves out the time column. The count of 1 reads "1 list" here, where a list's
        // version reads "1 person".
        QCOMPARE(
            rowTexts(registrySection->child(0)).mid(1),
            (QStringList{QStringLiteral("Add List \u201cfamily\u201d"), QStringLiteral("1 list")}));
    }

    // Restore names the file and the version chosen, and only a version can be chosen.
    void restoreAsksForTheChosenVersion_data() {
        // Section 0 is the list and section 1 the registry. Row 0 is the newest version of its
        // section, so section 0 with row 1 means "Add Name", the older of the two.
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::newRow("older version of the list") << 0 << 1;
        QTest::newRow("newest version of the list") << 0 << 0;
        QTest::newRow("version of Lists.dat") << 1 << 0;
    }
    void restoreAsksForTheChosenVersion() {
        QFETCH(int, section);
        QFETCH(int, row);
        Kept k;
        k.keep(k.list, QStringLiteral("Add Name \u201cAnn\u201d"), 0);
        k.keep(k.list, QStringLiteral("Save"), 1);
        k.keep(k.registry, QStringLiteral("Add List \u201cfamily\u201d"), 0);
        EarlierVersionsWindow window(listcommands::keptVersions(k.store, k.list));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy spy(&window, &EarlierVersionsWindow::restoreRequested);
        QTreeWidget *view = versionsView(&window);
        QPushButton *restore = button(&window, "cmdRestore");
        auto *state = find<QLabel>(&window, "lblState");
        // Restore is reachable as every button is; with a section's heading chosen, which is no
        // version, it asks for nothing and says what to do.
        QVERIFY(restore->isEnabled());
        QTreeWidgetItem *heading = view->topLevelItem(section);
        // An item view takes its mouse events in the viewport, and visualItemRect answers in the
        // viewport's coordinates, so the click goes there and not to the view itself.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualItemRect(heading).center());
        QTest::mouseClick(restore, Qt::LeftButton);
        QCOMPARE(spy.size(), 0);
        QCOMPARE(state->text(), QStringLiteral("Choose a version first, then press Restore."));

        // A row inside a closed section has no rectangle to click, so this step also needs the
        // sections to stand open, even after the click on the heading.
        QTreeWidgetItem *item = heading->child(row);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualItemRect(item).center());
        QVERIFY(restore->isEnabled());
        QTest::mouseClick(restore, Qt::LeftButton);
        // Checked before spy[0] is read, since reading an entry that does not exist is an error of
        // its own. It also shows that the first press, on the heading, added no signal.
        QCOMPARE(spy.size(), 1);
        const QString path = section == 0 ? k.list : k.registry;
        QCOMPARE(spy[0][0].toString(), path);
        const QString id = spy[0][1].toString();
        // A row's place in its section is its index in the store's answer for that file. For
        // section 0, row 1 the id must be that of versions(list)[1].
        QCOMPARE(id, k.store.versions(path)[row].id);
        // The id names bytes that can be read back.
        QCOMPARE(*k.store.read(path, id), "bytes of " + item->text(1).toUtf8());
    }

    // The keyboard alone reaches a version and Restore.
    void restoreByKeyboard() {
        Kept k;
        k.keep(k.list, QStringLiteral("Save"), 1);
        EarlierVersionsWindow window(listcommands::keptVersions(k.store, k.list));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // hasFocus is true only in the active window, so the window is activated before focus is
        // waited for.
        window.activateWindow();
        QSignalSpy spy(&window, &EarlierVersionsWindow::restoreRequested);
        QTreeWidget *view = versionsView(&window);
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        // The heading stands above the only version. Two presses end on the version whether the
        // first lands on the heading or goes past it, because Down on the last row stays there.
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        QPushButton *restore = button(&window, "cmdRestore");
        QVERIFY(restore->isEnabled());
        // Tab must leave the tree for the next control and not move between its rows. The Tab sent
        // to Restore further down checks that Close comes next.
        QTest::keyClick(view, Qt::Key_Tab);
        QTRY_VERIFY(restore->hasFocus());
        QTest::keyClick(restore, Qt::Key_Space);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][1].toString(), k.store.versions(k.list)[0].id);
        QTest::keyClick(restore, Qt::Key_Tab);
        QTRY_VERIFY(button(&window, "cmdClose")->hasFocus());
    }

    void nothingKept_saysSo_data() {
        QTest::addColumn<bool>("registryKept");
        QTest::newRow("nothing at all") << false;
        QTest::newRow("only the registry's") << true;
    }
    void nothingKept_saysSo() {
        QFETCH(bool, registryKept);
        Kept k;
        if (registryKept)
            k.keep(k.registry, QStringLiteral("Add List \u201cwork\u201d"), 1);
        // Junk in the store changes nothing.
        writeBytes(k.state.filePath(QStringLiteral("junk.ver")), "junk");
        EarlierVersionsWindow window(listcommands::keptVersions(k.store, k.list));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *state = find<QLabel>(&window, "lblState");
        QVERIFY(state->isVisible());
        QCOMPARE(state->text(), QStringLiteral("No earlier version of family.lst has been kept."));
        QTreeWidget *view = versionsView(&window);
        // The tree is hidden only when it would be empty. A file with nothing kept gets no
        // section, so with only the registry's version there is one section, not two.
        QCOMPARE(view->isVisible(), registryKept);
        QCOMPARE(view->topLevelItemCount(), registryKept ? 1 : 0);
        QSignalSpy spy(&window, &EarlierVersionsWindow::restoreRequested);
        QTest::mouseClick(button(&window, "cmdRestore"), Qt::LeftButton);
        QCOMPARE(spy.size(), 0);
        // Compared only when nothing at all is kept: with a version of the registry on show, this
        // sentence would be untrue.
        if (!registryKept)
            QCOMPARE(state->text(), QStringLiteral("There is no earlier version to restore."));
    }

    // Shown again, it shows what was kept since, and keeps the chosen version chosen.
    void refreshShowsNewVersions() {
        Kept k;
        k.keep(k.list, QStringLiteral("Add Name \u201cAnn\u201d"), 0);
        EarlierVersionsWindow window(listcommands::keptVersions(k.store, k.list));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget *view = versionsView(&window);
        // Row 0 is the only version now. After "Save" is kept and shown the same version is row 1,
        // so the selection has to follow the version and not the row number.
        view->topLevelItem(0)->child(0)->setSelected(true);
        k.keep(k.list, QStringLiteral("Save"), 1);
        window.showVersions(listcommands::keptVersions(k.store, k.list));
        // Fetched again after showVersions, so the test does not rely on the earlier items still
        // being there.
        QTreeWidgetItem *section = view->topLevelItem(0);
        QCOMPARE(section->childCount(), 2);
        QCOMPARE(section->child(0)->text(1), QStringLiteral("Save"));
        QVERIFY(section->child(1)->isSelected());
        QVERIFY(button(&window, "cmdRestore")->isEnabled());
    }

    // A long list name neither widens the window nor is cut off unseen.
    void longNameShortenedOnScreenWholeForScreenReader() {
        Kept k;
        const QString name = QString(200, QLatin1Char('n')) + QStringLiteral(".lst");
        const QString list = k.lists.filePath(name);
        // The long-named file is never written. The store is handed the bytes directly, so only
        // the path matters here.
        k.keep(list, QStringLiteral("Save"), 1);
        EarlierVersionsWindow window(listcommands::keptVersions(k.store, list));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize before = window.size();
        auto *heading = find<QLabel>(&window, "lblHeading");
        const QString whole = QStringLiteral("Earlier versions of ") + name;
        QCOMPARE(heading->accessibleName(), whole);
        QVERIFY(heading->toolTip().startsWith(whole));
        QVERIFY(heading->text() != whole);
        QVERIFY2(heading->text().contains(QChar(0x2026)), qPrintable(heading->text()));
        QVERIFY(heading->fontMetrics().horizontalAdvance(heading->text()) <=
                heading->contentsRect().width());
        QCOMPARE(window.size(), before);
        // The smallest width lies below the present one, so the user can still make the window
        // narrower in spite of the 204 characters in the name.
        QVERIFY(window.minimumSizeHint().width() < before.width());
    }

    void closeHides() {
        Kept k;
        EarlierVersionsWindow window(listcommands::keptVersions(k.store, k.list));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window lives on the stack and is asked for its visibility afterwards, so Close may
        // hide it but must not delete it.
        QTest::mouseClick(button(&window, "cmdClose"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // Every control is named and described for assistive technology.
    void controlsDescribed_data() {
        QTest::addColumn<QString>("control");
        for (const char *name : {"lblHeading", "lblState", "tvVersions", "cmdRestore", "cmdClose"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void controlsDescribed() {
        QFETCH(QString, control);
        Kept k;
        k.keep(k.list, QStringLiteral("Save"), 1);
        EarlierVersionsWindow window(listcommands::keptVersions(k.store, k.list));
        // Looked up as a plain QWidget because the names cover labels, a tree and buttons. The
        // window need not be shown, as the names and descriptions must be there once it is built.
        auto *widget = window.findChild<QWidget *>(control);
        QVERIFY(widget);
        QVERIFY(!widget->accessibleName().isEmpty());
        QVERIFY(!widget->accessibleDescription().isEmpty());
        QVERIFY(!window.accessibleDescription().isEmpty());
    }
};

QTEST_MAIN(TestEarlierVersionsWindow)
#include "tst_earlierversionswindow.moc"
