// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window on files that are no lists, or lists far larger than usual:
// no crash, a message that names the file, and nothing on disk changed by a failure.

#include "mainscreen.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

using namespace testfiles;
using namespace uitest;
using namespace mainscreen;

namespace {

// Only slots 1 and 2 are filled, and the tests count on these exact texts: makeBadFile() cuts
// inside Bob's name, the search test looks for Bob and Nan, and hugeList() counts the two aliases
// here among its three.
ListDocument goodList() {
    ListDocument d = newListDocument();
    d.header.backColor = 0x00C0C0C0;
    d.edit(1).name = QStringLiteral("Ann");
    d.edit(1).nickname = QStringLiteral("Annie");
    d.edit(1).alias(1) = QStringLiteral("Nan");
    d.edit(2).name = QStringLiteral("Bob");
    d.edit(2).alias(1) = QStringLiteral("Rob");
    return d;
}

// The same bytes serve twice: as the intact good.lst, and as the material from which makeBadFile()
// cuts its damaged lists.
QByteArray goodBytes() {
    return *serialiseListDocument(goodList(), QStringLiteral("good.lst"));
}

QByteArray registryOf(const QStringList &names) {
    ListRegistry registry;
    // Registry entries count from 1 and the string list from 0, so {"bad", "good"} puts bad in
    // entry 1 and good in entry 2.
    for (int i = 0; i < names.size(); ++i)
        registry.name(i + 1) = names[i];
    return *serialiseRegistry(registry);
}

// Everything in the folder: the bytes of each file, and what each other entry is.
QMap<QString, QByteArray> diskState(const QString &folder) {
    // The map is keyed by entry name, so two snapshots are equal only when the same names exist
    // with the same bytes or kind. Time stamps are not compared: a file rewritten with identical
    // bytes counts as unchanged.
    QMap<QString, QByteArray> state;
    for (const QString &entry : folderEntries(folder)) {
        // Only a regular file is read. A pipe gets the fixed text instead, because opening one for
        // reading waits until some process opens it for writing, and the test would hang here.
        const QFileInfo info(folder + QLatin1Char('/') + entry);
        if (info.isDir())
            state[entry] = "<folder>";
        else if (info.isFile())
            state[entry] = readBytes(info.filePath());
        else
            state[entry] = "<other>";
    }
    return state;
}

// The kinds of bad file, with words the message about each must hold.
const char *const badFileKinds[][2] = {{"cut at a line end", "not a complete list"},
                                       {"cut inside a text", "no closing quote"},
                                       {"old form, cut short", ""},
                                       {"random bytes", "not a list file"},
                                       {"0 bytes", "not a list file"},
                                       {"folder", "folder"},
                                       {"pipe", "not a regular file"}};

// Writes bad.lst as one of the kinds of bad file.
void makeBadFile(const QString &kind) {
    // The path is relative, so a WorkingFolder must exist before this is called, as both callers
    // see to. The kind must match a first column of badFileKinds letter for letter.
    const QString path = QStringLiteral("bad.lst");
    const QByteArray good = goodBytes();
    if (kind == QLatin1String("cut at a line end")) {
        // Cuts just behind the first line end at or after byte 6000: one found at 6010 leaves 6012
        // bytes, with the last line whole. The good list has to be longer than that, since a
        // search without a hit gives -1 and would leave a single byte.
        writeBytes(path, good.left(good.indexOf("\r\n", 6000) + 2));
    } else if (kind == QLatin1String("cut inside a text")) {
        // Keeps the opening quote and one letter: a match at 900 leaves 902 bytes, which end in a
        // quote and B, so the text is never closed.
        writeBytes(path, good.left(good.indexOf("\"Bob") + 2));
    } else if (kind == QLatin1String("old form, cut short")) {
        // The first line is replaced by one of two numbers, and just 3000 bytes of what followed
        // it are kept, so the file also ends early.
        writeBytes(path, "16777215,-2147483633\r\n" + good.mid(good.indexOf('\n') + 1, 3000));
    } else if (kind == QLatin1String("random bytes")) {
        // The seed is fixed, so each run writes the same bytes and a failure can be repeated.
        QRandomGenerator random(20240611);
        QByteArray bytes(20000, Qt::Uninitialized);
        for (char &b : bytes)
            b = static_cast<char>(random.bounded(256));
        // 0xff lies outside ASCII, so the file cannot begin with a digit or a quote by chance.
        bytes[0] = '\xff';
        writeBytes(path, bytes);
    } else if (kind == QLatin1String("0 bytes")) {
        writeBytes(path, QByteArray());
    } else if (kind == QLatin1String("folder")) {
        // A failed check in a helper leaves only the helper. The test is marked as failed, but its
        // caller runs on.
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("pipe")) {
        // Nothing ever writes to this pipe, so a command that opened it for reading in the usual
        // blocking way would never come back. The kind has to be found out before the file is
        // opened.
        QCOMPARE(::mkfifo("bad.lst", 0644), 0);
    } else {
        QFAIL("unknown kind of bad file");
    }
}

// Runs one command of the main window on the list named in txtList.
void runCommand(Main &w, const QString &command) {
    // The strings are those of the table in commandOnBadFile_data(). A new command needs a branch
    // here as well, or its rows end in the QFAIL below.
    if (command == QLatin1String("Load List"))
        click(&w, "cmdLoadList");
    else if (command == QLatin1String("pick in cmbName"))
        pick(&w, "cmbName", 1);
    else if (command == QLatin1String("File > Save"))
        triggerMenu(&w, "A2");
    else if (command == QLatin1String("Save as text"))
        triggerMenu(&w, "A5");
    else if (command == QLatin1String("List Info"))
        triggerMenu(&w, "D3");
    else if (command == QLatin1String("Add Name"))
        click(&w, "cmdAddName");
    else if (command == QLatin1String("Delete Name"))
        click(&w, "cmdDeleteName");
    else if (command == QLatin1String("Add Alias"))
        click(&w, "cmdAddAlias");
    else if (command == QLatin1String("Delete Alias"))
        click(&w, "cmdDeleteAlias");
    else
        QFAIL("unknown command");
}

// Picks a drop-down entry as pick() does, clicking near the entry's left end: an entry of
// 100 000 characters reaches far beyond the screen.
void pickByItsStart(QWidget *parent, const char *comboName, int index) {
    // The index counts from 0, so 2 picks the third entry.
    auto *combo = find<QComboBox>(parent, comboName);
    QVERIFY2(combo, comboName);
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    // The popup may open and close with a delay, so both states are waited for. The click needs a
    // visible view, and the caller needs the choice to be finished.
    QTRY_VERIFY(view->isVisible());
    const QModelIndex item = view->model()->index(index, 0);
    view->scrollTo(item);
    // The rectangle is as wide as the whole text, so its centre, where a click would normally go,
    // can lie far outside the viewport. Ten pixels from the left edge stays inside, and scrollTo()
    // has brought the row into view first.
    const QRect rect = view->visualRect(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() + 10, rect.center().y()));
    QTRY_VERIFY(!view->isVisible());
}

// Callers check the returned pointer before they type into the window.
QWidget *openSearch(Main &w) {
    triggerMenu(&w, "D2");
    return topLevel("frmSearch");
}

} // namespace

// The two table-driven tests share badFileKinds and makeBadFile(), and take a snapshot of the
// folder before the window acts, to compare with afterwards. hugeList() needs no bad file: it
// sends one very large valid list through loading, picking, saving, searching and List Info. Each
// test works in its own WorkingFolder.
class TestBadFiles : public QObject {
    Q_OBJECT

    static void badKinds() {
        // This helper stands outside the private slots, so Qt Test does not run it as a test of
        // its own.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        for (const auto &kind : badFileKinds)
            QTest::newRow(kind[0]) << QString::fromLatin1(kind[0]) << QString::fromLatin1(kind[1]);
    }

private Q_SLOTS:
    void initTestCase() { installLook(); }

    void commandOnBadFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const char *const commands[] = {"Load List",    "pick in cmbName", "File > Save",
                                        "Save as text", "List Info",       "Add Name",
                                        "Delete Name",  "Add Alias",       "Delete Alias"};
        // Every command meets every kind: 9 commands and 7 kinds give 63 rows.
        for (const char *command : commands) {
            for (const auto &kind : badFileKinds) {
                QTest::addRow("%s, %s", command, kind[0])
                    << QString::fromLatin1(command) << QString::fromLatin1(kind[0])
                    << QString::fromLatin1(kind[1]);
            }
        }
    }
    // good.lst is loaded and Ann shown; then txtList names the bad file and a command runs.
    void commandOnBadFile() {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        WorkingFolder folder;
        writeBytes(QStringLiteral("good.lst"), goodBytes());
        makeBadFile(kind);
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("good.lst"));
        click(&w, "cmdLoadList");
        // The good list must really be loaded, or the commands below would not be tried with a
        // list already in the window.
        QVERIFY2(statusText(w).startsWith(QStringLiteral("Loaded")), qPrintable(statusText(w)));
        typeInto(&w, "txtList", QStringLiteral("bad.lst"));
        // Gives the alias commands a text to work on; Nan is the alias Ann already has.
        typeInto(&w, "cmbAlias", QStringLiteral("Nan"));
        // Taken after both files are written and before the command runs, so any difference later
        // is the command's doing.
        const QMap<QString, QByteArray> before = diskState(folder.path());

        runCommand(w, command);
        const QString message = statusText(w);
        QVERIFY2(message.contains(QStringLiteral("bad.lst")), qPrintable(message));
        // The reason is empty for the old form cut short, and every text contains the empty
        // string, so that kind is checked for the file name alone.
        QVERIFY2(message.contains(reason), qPrintable(message));
        QCOMPARE(diskState(folder.path()), before);
    }

    void searchWithBadFileRegistered_data() { badKinds(); }
    // The bad list is told in the results; the good one is still searched.
    void searchWithBadFileRegistered() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        WorkingFolder folder;
        writeBytes(QStringLiteral("good.lst"), goodBytes());
        // The bad list is registered ahead of the good one, so a search that gave up at the first
        // failure would never reach Bob and Ann.
        writeBytes(registryFileName, registryOf({"bad", "good"}));
        makeBadFile(kind);
        const QMap<QString, QByteArray> before = diskState(folder.path());
        Main w;
        w.show();
        QWidget *search = openSearch(w);
        QVERIFY(search);
        // No one has both texts: Bob's alias is Rob, and Nan belongs to Ann. The two rows expected
        // below therefore show that either box alone is enough for a match.
        typeInto(search, "txtSName", QStringLiteral("Bob"));
        typeInto(search, "txtSAlias", QStringLiteral("Nan"));
        click(search, "cmdSearch");
        const QString results = find<QPlainTextEdit>(search, "searchResults")->toPlainText();
        QVERIFY2(results.contains(QStringLiteral("bad.lst")) && results.contains(reason),
                 qPrintable(results));
        // Bob is found by his name, so his row shows -- where Ann's, found by alias, shows Nan.
        QVERIFY2(results.contains(QRegularExpression(QStringLiteral("good +Bob +--"))),
                 qPrintable(results));
        QVERIFY2(results.contains(QRegularExpression(QStringLiteral("good +Ann +Nan"))),
                 qPrintable(results));
        QCOMPARE(diskState(folder.path()), before);
    }

    // A list of 50 MB: every person with a description of a million characters, one with a
    // name and an alias of 100 000. Everything works, and no text is cut.
    void hugeList() {
        WorkingFolder folder;
        ListDocument huge = goodList();
        for (int slot = 1; slot <= maxPeople; ++slot) {
            PersonRecord &p = huge.edit(slot);
            // Ann and Bob keep their names, since the search below looks for Bob's row.
            if (p.name.isEmpty())
                p.name = QStringLiteral("Person %1").arg(slot);
            // Fifty descriptions of a million characters make 50 000 000 before anything else is
            // counted, hence the size check below. The slot number in front makes each one
            // different, so a description shown for the wrong person would be noticed.
            p.description = QStringLiteral("%1:").arg(slot) + QString(1000000, QLatin1Char('d'));
        }
        // Slot 3 was named Person 3 by the loop; now it has a name of 100 010 characters and the
        // only alias beyond Nan and Rob.
        PersonRecord &longest = huge.edit(3);
        longest.name = QString(100000, QLatin1Char('n')) + QStringLiteral(" the third");
        longest.alias(1) = QString(100000, QLatin1Char('a'));
        const QByteArray bytes = *serialiseListDocument(huge, QStringLiteral("huge.lst"));
        QVERIFY(bytes.size() > 50000000);
        writeBytes(QStringLiteral("huge.lst"), bytes);
        writeBytes(registryFileName, registryOf({"huge"}));

        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("huge.lst"));
        click(&w, "cmdLoadList");
        QCOMPARE(statusText(w), QStringLiteral("Loaded huge.lst (50 people)."));
        QCOMPARE(text(w, "txtDescription"), huge.person(1).description);

        // Entry 2 is slot 3, as every slot has a name and the entries count from 0.
        pickByItsStart(&w, "cmbName", 2);
        QCOMPARE(text(w, "cmbName"), longest.name);
        QCOMPARE(text(w, "txtDescription"), longest.description);
        QCOMPARE(entries(w, "cmbAlias"), QStringList{longest.alias(1)});

        // Save stores the boxes as they are: every text must come back whole.
        triggerMenu(&w, "A2");
        QCOMPARE(statusText(w), QStringLiteral("Saved huge.lst."));
        // The list is saved with person 3 on show, so the longest texts pass through the boxes on
        // their way back to disk. QVERIFY on a plain comparison keeps a failure from printing the
        // bytes.
        QVERIFY(readBytes(QStringLiteral("huge.lst")) == bytes);

        QWidget *search = openSearch(w);
        QVERIFY(search);
        typeInto(search, "txtSAlias", QStringLiteral("Rob"));
        click(search, "cmdSearch");
        const QString results = find<QPlainTextEdit>(search, "searchResults")->toPlainText();
        // Only the first 300 characters are printed on failure, as the results could be very long.
        QVERIFY2(results.contains(QRegularExpression(QStringLiteral("huge +Bob +Rob"))),
                 qPrintable(results.left(300)));

        triggerMenu(&w, "D3");
        QWidget *info = topLevel("frmListInfo");
        QVERIFY(info);
        QCOMPARE(find<QLabel>(info, "lblPeople")->text(), QStringLiteral("50"));
        // Nan, Rob and the alias of 100 000 characters.
        QCOMPARE(find<QLabel>(info, "lblAlias")->text(), QStringLiteral("3"));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included here for its slots
// and meta-object to be built.
QTEST_MAIN(TestBadFiles)
#include "tst_badfiles.moc"
