// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/listcommands.h"
#include "mainscreen.h"
#include "storage/versionstore.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace testfiles;
using namespace uitest;
using namespace mainscreen;

namespace {

const QString family = QStringLiteral("family.lst");

// Earlier versions kept in a folder of the test's own while it lives.
struct KeptVersions {
    KeptVersions()
        : store(state.path()) {}
    QTemporaryDir state;
    VersionStore store;
};

} // namespace

class RestoreVersionTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    // Tools > Earlier Versions lists what the commands replaced; Restore puts the chosen one
    // back, shows it, and is a step that can be undone.
    void restoreFromTheToolsMenuAndUndoIt() {
        KeptVersions kept;
        Loaded l(listWithNames({"Ann", "Bob"}));
        Main &w = l.w;
        w.setCommandContext({&kept.store});
        const QByteArray original = readBytes(family);
        pickName(w, 0);
        click(&w, "cmdDeleteName"); // Ann
        pickName(w, 0);
        click(&w, "cmdDeleteName"); // Bob
        const QByteArray empty = readBytes(family);
        QCOMPARE(entries(w, "cmbName"), QStringList());

        triggerMenu(&w, "mnuEarlierVersions");
        QWidget *window = topLevel("frmEarlierVersions");
        QVERIFY(window);
        QVERIFY(window->isVisible());
        auto *view = find<QTreeWidget>(window, "tvVersions");
        QTreeWidgetItem *listSection = view->topLevelItem(0);
        QCOMPARE(listSection->childCount(), 2);
        // Newest first: the list before Bob went, then the list before Ann went.
        QTreeWidgetItem *oldest = listSection->child(1);
        QCOMPARE(oldest->text(1), QString::fromUtf8("Delete Name \u201CAnn\u201D"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualItemRect(oldest).center());
        click(window, "cmdRestore");

        QCOMPARE(readBytes(family), original);
        QCOMPARE(entries(w, "cmbName"), (QStringList{"Ann", "Bob"}));
        QVERIFY2(statusText(w).startsWith(QStringLiteral("Restored family.lst as it was on ")),
                 qPrintable(statusText(w)));
        // The bytes Restore replaced are a version too, and the window shows it.
        QCOMPARE(view->topLevelItem(0)->childCount(), 3);
        QCOMPARE(kept.store.versions(family).size(), 3);

        triggerMenu(&w, "mnuUndo");
        QCOMPARE(readBytes(family), empty);
        QCOMPARE(entries(w, "cmbName"), QStringList());
    }

    void withoutAStoreItSaysSo() {
        WorkingFolder folder;
        Main w;
        triggerMenu(&w, "mnuEarlierVersions");
        QCOMPARE(statusText(w), QStringLiteral("No earlier versions are kept in this session."));
    }
};

QTEST_MAIN(RestoreVersionTest)
#include "tst_restoreversion.moc"
