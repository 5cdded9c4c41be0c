// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export as vCard, Export as CSV and Import on the real main window: the path the
// dialog proposes, the bytes on disk, the status bar, the import report window and the screen
// after an import.

#include "interop/csv.h"
#include "interop/vcard.h"
#include "samples.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/common/filedialogs.h"
#include "ui/main/mainwindow.h"
#include "ui/uisupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

using namespace testfiles;
using namespace uitest;

namespace {

// The dialogs answer with `answer` and keep what they were asked.
struct FakeDialogs {
    // The path handed back for a save and for an open dialog alike; left empty, it acts as a
    // cancelled dialog.
    QString answer;
    // Save and open requests in one list, in the order they were made. An empty list proves that a
    // command gave up before it asked for a path.
    QList<filedialogs::Request> asked;

    // The lambda holds this object's address, so the object has to stay where it was built for as
    // long as the askers are installed.
    FakeDialogs() {
        auto ask = [this](const filedialogs::Request &r) {
            asked << r;
            return answer;
        };
        filedialogs::setSaveAsker(ask);
        filedialogs::setOpenAsker(ask);
    }
    // The askers are global. Without this reset they would go on pointing at a destroyed object in
    // the next test.
    ~FakeDialogs() {
        filedialogs::setSaveAsker({});
        filedialogs::setOpenAsker({});
    }
};

// Slot 2 is left free on purpose between Ann in 1 and Bob in 3. Zoë has 4, so an import has to
// fill slot 2 first and then go on from 5.
ListDocument familyList() {
    ListDocument d = newListDocument();
    d.edit(1).name = QStringLiteral("Ann");
    d.edit(1).alias(1) = QStringLiteral("Nan");
    d.edit(3).name = QStringLiteral("Bob");
    d.edit(4).name = QString::fromUtf8("Zoë");
    return d;
}

QString statusText(Main &w) {
    return w.statusBar()->currentMessage();
}

QStringList entries(QComboBox *box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

class TestInteropCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        installLook();
        // Set once before the first window is built, so that what is kept under the XDG folders
        // goes to the temporary folder and not to the home of whoever runs the tests.
        qputenv("XDG_CONFIG_HOME", QDir::tempPath().toUtf8() + "/nomenkin-interop-config");
        qputenv("XDG_STATE_HOME", QDir::tempPath().toUtf8() + "/nomenkin-interop-state");
    }

    void exportWritesBesideTheList_data() {
        QTest::addColumn<QByteArray>("menuItem");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("expected");
        // The expected bytes come from the same writers the commands use. What is tested here is
        // that the menu entry picks the right writer and puts its output on disk unchanged; the
        // format itself is tested elsewhere.
        QTest::newRow("vCard") << QByteArray("A6") << ".vcf" << vcard::write(familyList());
        QTest::newRow("CSV") << QByteArray("A7") << ".csv" << csv::write(familyList());
    }
    void exportWritesBesideTheList() {
        QFETCH(QByteArray, menuItem);
        QFETCH(QString, extension);
        QFETCH(QByteArray, expected);
        WorkingFolder folder;
        // The list lies in a subfolder so that a proposal made beside the list can be told from
        // one made in the working folder.
        QDir().mkdir(QStringLiteral("lists"));
        const QString list = QStringLiteral("lists/family.lst");
        QVERIFY(writeListFile(list, familyList()));
        // Kept to show at the end that an export does not touch the list it reads.
        const QByteArray listBytes = readBytes(list);
        FakeDialogs dialogs;
        // Differs from the proposed path in both folder and name, so the file can only turn up
        // here if the dialog's answer was followed.
        dialogs.answer = folder.filePath(QStringLiteral("out") + extension);
        Main w;
        typeInto(&w, "txtList", list);
        triggerMenu(&w, menuItem.constData());

        QCOMPARE(dialogs.asked.size(), 1);
        // The proposal is an absolute path although the list was typed as a relative one:
        // lists/family.lst gives lists/family.vcf or lists/family.csv under the working folder.
        QCOMPARE(dialogs.asked[0].proposedPath,
                 QDir(folder.path()).filePath(QStringLiteral("lists/family") + extension));
        QCOMPARE(readBytes(dialogs.answer), expected);
        QCOMPARE(readBytes(list), listBytes);
        // Three people, Ann, Bob and Zoë: the empty slot between them is not counted.
        QCOMPARE(statusText(w), QStringLiteral("Exported 3 people to %1.")
                                    .arg(QDir::toNativeSeparators(dialogs.answer)));
    }

    void exportOfAnUnreadableListWritesNothing_data() {
        QTest::addColumn<QByteArray>("menuItem");
        QTest::addColumn<QString>("listPath");
        QTest::addColumn<QString>("reason");
        // Both exports have to refuse in the same three cases, which makes six rows.
        for (const char *item : {"A6", "A7"}) {
            QTest::addRow("%s, no list named", item) << QByteArray(item) << ""
                                                     << "No list is named";
            // The reason looked for is the file's own name, so the message has to say which file
            // could not be read.
            QTest::addRow("%s, missing file", item) << QByteArray(item) << "gone.lst"
                                                    << "gone.lst";
            // For a list in the old form the message has to point to Load List.
            QTest::addRow("%s, old form", item) << QByteArray(item) << "old.lst"
                                                << "Load List";
        }
    }
    void exportOfAnUnreadableListWritesNothing() {
        QFETCH(QByteArray, menuItem);
        QFETCH(QString, listPath);
        QFETCH(QString, reason);
        WorkingFolder folder;
        // Written for every row, though only the "old form" rows name it. The gone.lst of the
        // other rows is never created.
        writeBytes(QStringLiteral("old.lst"),
                   "16777215,-2147483633\r\n" + emptySlotLines(maxPeople));
        FakeDialogs dialogs;
        // A usable path, so that an export that went ahead by mistake would leave a file to find.
        dialogs.answer = folder.filePath(QStringLiteral("out.any"));
        Main w;
        typeInto(&w, "txtList", listPath);
        triggerMenu(&w, menuItem.constData());
        // The list is read before a path is asked for; nobody should choose a file name for an
        // export that cannot happen.
        QVERIFY(dialogs.asked.isEmpty());
        QVERIFY(!QFile::exists(dialogs.answer));
        QVERIFY2(statusText(w).startsWith(QStringLiteral("Nothing was exported as ")),
                 qPrintable(statusText(w)));
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));
    }

    void aCancelledDialogWritesNothing() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
        FakeDialogs dialogs; // answers with no path
        Main w;
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        triggerMenu(&w, "A6");
        triggerMenu(&w, "A8");
        // One request from the export and one from the import: both commands got as far as their
        // dialog, so it is the empty answer that stopped them.
        QCOMPARE(dialogs.asked.size(), 2);
        // The whole folder is compared, which would also show a stray temporary file.
        QCOMPARE(folderEntries(folder.path()), QStringList{"family.lst"});
        // Cancelling is no error and leaves no message.
        QCOMPARE(statusText(w), QString());
    }

    // Import fills the lowest free slots as one write, shows the report and then the list as
    // Load List shows it.
    void importAddsTheContactsAndReports() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
        // Copied into the working folder under a plain name, because that name comes back in the
        // report, the status bar and the Undo text.
        writeBytes(QStringLiteral("contacts.vcf"), fixture(QStringLiteral("contacts30.vcf")));
        FakeDialogs dialogs;
        dialogs.answer = QStringLiteral("contacts.vcf");
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        triggerMenu(&w, "A8");
        QCOMPARE(dialogs.asked.size(), 1);
        // One Import command serves both formats, so a single filter has to offer both.
        QVERIFY(dialogs.asked[0].filter.contains(QStringLiteral("*.vcf")));
        QVERIFY(dialogs.asked[0].filter.contains(QStringLiteral("*.csv")));
        // An open dialog starts in the list's folder, without a file name.
        QCOMPARE(dialogs.asked[0].proposedPath, folder.path());

        const Result<ListDocument> read =
            readListFile(QStringLiteral("family.lst"), ListForm::Current);
        QVERIFY(read.ok());
        const QStringList names{"Ann",
                                "Ann Smith",
                                "Bob",
                                QString::fromUtf8("Zoë"),
                                "Dmitrij Ivanov",
                                "Example Books Ltd",
                                "someone@example.com"};
        // Slots count from 1, the string list from 0.
        for (int slot = 1; slot <= names.size(); ++slot)
            QCOMPARE(read->name(slot), names[slot - 1]);
        // The card's note has a line break after "quiet" and straight quotes. In the list the
        // break has become a blank and the quotes are typographic ones, while the semicolon and
        // the backslash are kept.
        QCOMPARE(read->person(2).description,
                 QString::fromUtf8("Tall; quiet likes \\ and ”quotes”"));
        // Дима in the card: the nickname is put into Latin letters just as the name is.
        QCOMPARE(read->person(5).nickname, QStringLiteral("Dima"));

        QWidget *report = topLevel("frmImportReport");
        QVERIFY(report && report->isVisible());
        const QString text = find<QPlainTextEdit>(report, "txtReport")->toPlainText();
        QVERIFY(find<QPlainTextEdit>(report, "txtReport")->isReadOnly());
        // Each text is looked for anywhere in the report, so its layout may change as long as
        // these lines stay. They cover the count, the slots given, the changes made to values, a
        // property left out and a card skipped.
        for (const QString &line :
             {QStringLiteral("4 people added from contacts.vcf (vCard)."),
              QStringLiteral("  slot 2: Ann Smith"), QStringLiteral("  slot 5: Dmitrij Ivanov"),
              QString::fromUtf8("the name “Дмитрий Иванов” was stored as “Dmitrij Ivanov”"),
              QStringLiteral("its line breaks became blanks"), QStringLiteral("BDAY was not taken"),
              QStringLiteral("Card 5 (from line 31) has no name")})
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + text));

        // As Load List shows it: every name in slot order, the first person shown.
        auto *cmbName = find<QComboBox>(&w, "cmbName");
        QCOMPARE(entries(cmbName), names);
        QCOMPARE(cmbName->currentText(), QStringLiteral("Ann"));
        QCOMPARE(entries(find<QComboBox>(&w, "cmbAlias")), QStringList{"Nan"});
        // Only the beginning is compared, because the message of the load that follows the import
        // runs on after it.
        QVERIFY2(statusText(w).startsWith(QStringLiteral("Imported 4 people from contacts.vcf "
                                                         "into family.lst. Loaded family.lst")),
                 qPrintable(statusText(w)));

        // A second import of the same file adds no one and leaves the list's bytes as they are.
        const QByteArray after = readBytes(QStringLiteral("family.lst"));
        // The four contacts are on the list by now, so all of them have to be recognised. The
        // report is read through the pointer taken above: the open window must be filled anew, not
        // replaced by another.
        triggerMenu(&w, "A8");
        QCOMPARE(readBytes(QStringLiteral("family.lst")), after);
        QVERIFY(find<QPlainTextEdit>(report, "txtReport")
                    ->toPlainText()
                    .startsWith(QStringLiteral("0 people added")));

        // The import is one step: Edit > Undo gives the list back as it was, byte for byte,
        // and Redo the imported list.
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuUndo"))->text(),
                 QString::fromUtf8("&Undo Import \u201Ccontacts.vcf\u201D"));
        // A single Undo has to lead back to the three people, so the second import, which added no
        // one, must not have left a step of its own.
        triggerMenu(&w, "mnuUndo");
        COMPARE_LIST(*readListFile(QStringLiteral("family.lst"), ListForm::Current), familyList());
        // Undo changes the file and the screen together; the drop-down must not go on showing
        // people who are no longer in the list.
        QCOMPARE(entries(cmbName), (QStringList{"Ann", "Bob", QString::fromUtf8("Zoë")}));
        triggerMenu(&w, "mnuRedo");
        QCOMPARE(readBytes(QStringLiteral("family.lst")), after);
    }

    // A table whose first line names no field is not refused: which column is which is asked
    // first, with a guess from the contents, and nothing is written until Import.
    void importOfAnUnnamedTableAsksForItsColumns() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
        const QByteArray listBytes = readBytes(QStringLiteral("family.lst"));
        // Who, Mail, Tel and Other are no field names the importer knows, so the columns can only
        // be told by the values below them.
        writeBytes(QStringLiteral("c.csv"), "Who,Mail,Tel,Other\r\n"
                                            "Carol Jones,carol@example.org,+44 113 496 0000,CJ\r\n"
                                            "Dan Brown,dan@example.org,555 0100,Danny\r\n");
        FakeDialogs dialogs;
        dialogs.answer = QStringLiteral("c.csv");
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        triggerMenu(&w, "A8");
        QWidget *columns = topLevel("frmImportColumns");
        QVERIFY(columns && columns->isVisible());
        QCOMPARE(columns->windowTitle(), QStringLiteral("Import Columns"));
        // While the window waits for an answer the list on disk is unchanged, and there is no
        // report yet.
        QCOMPARE(readBytes(QStringLiteral("family.lst")), listBytes);
        QVERIFY(!topLevel("frmImportReport"));
        // The guess goes by the values: full names, addresses with an @, and numbers. CJ and Danny
        // fit nothing clearly, so the fourth column is left out unless the user says otherwise.
        const QStringList guessed{"Name", "Email", "Phone", "(not taken)"};
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(find<QComboBox>(columns, qPrintable(QStringLiteral("cmbColumn%1").arg(c)))
                         ->currentText(),
                     guessed[c - 1]);
        // The sample starts with the file's first line, since it is not yet settled whether that
        // line is a heading or a person.
        QCOMPARE(find<QLabel>(columns, "lblColumnValues2")->text(),
                 QStringLiteral("Mail\ncarol@example.org\ndan@example.org"));
        // Ten choices, "(not taken)" and "Alias" among them.
        QCOMPARE(find<QComboBox>(columns, "cmbColumn4")->count(), 10);

        // Cancel imports nothing.
        click(columns, "cmdCancelColumns");
        QVERIFY(!columns->isVisible());
        QCOMPARE(readBytes(QStringLiteral("family.lst")), listBytes);

        triggerMenu(&w, "A8");
        // Looked up again, since the second import need not show the same window object.
        columns = topLevel("frmImportColumns");
        auto *other = find<QComboBox>(columns, "cmbColumn4");
        // Chosen by its text, so the order of the choices may change without breaking the test.
        other->setCurrentIndex(other->findText(QStringLiteral("Alias")));
        // Marks the first line as a heading. Otherwise "Who" would be imported as a person and
        // take slot 2, and Carol would move on to 5.
        find<QCheckBox>(columns, "chkFirstLine")->setChecked(true);
        click(columns, "cmdImportColumns");
        QVERIFY(!columns->isVisible());
        const Result<ListDocument> read =
            readListFile(QStringLiteral("family.lst"), ListForm::Current);
        QVERIFY(read.ok());
        // Slot 2 and then slot 5, the lowest free ones, as with a vCard import.
        QCOMPARE(read->name(2), QStringLiteral("Carol Jones"));
        QCOMPARE(read->person(2).email, QStringLiteral("carol@example.org"));
        QCOMPARE(read->person(2).phone, QStringLiteral("+44 113 496 0000"));
        QCOMPARE(read->person(2).alias(1), QStringLiteral("CJ"));
        QCOMPARE(read->name(5), QStringLiteral("Dan Brown"));
        QCOMPARE(read->person(5).alias(1), QStringLiteral("Danny"));
        // Two people and no third: the heading line was not stored.
        QCOMPARE(read->name(6), QString());
        QWidget *report = topLevel("frmImportReport");
        QVERIFY(report && report->isVisible());
        QVERIFY2(statusText(w).startsWith(
                     QStringLiteral("Imported 2 people from c.csv into family.lst.")),
                 qPrintable(statusText(w)));
        // One step, as every import.
        QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuUndo"))->text(),
                 QString::fromUtf8("&Undo Import \u201Cc.csv\u201D"));
        triggerMenu(&w, "mnuUndo");
        // Compared as bytes, so Undo has to restore the file itself and not merely an equal list.
        QCOMPARE(readBytes(QStringLiteral("family.lst")), listBytes);
    }

    // Cancel, or the window's close box, leaves no instruction to press Import behind in the
    // status bar; a message of another command since is left as it is.
    void cancelledColumnsLeaveNoInstruction_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<bool>("otherCommandMeanwhile");
        QTest::newRow("Cancel") << false << false;
        QTest::newRow("close box") << true << false;
        QTest::newRow("Cancel after another command") << false << true;
    }

    void cancelledColumnsLeaveNoInstruction() {
        QFETCH(bool, closeBox);
        QFETCH(bool, otherCommandMeanwhile);
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
        // A single line with no field name in it is enough to make the import ask for its columns.
        writeBytes(QStringLiteral("c.csv"), "Carol Jones,carol@example.org\r\n");
        FakeDialogs dialogs;
        dialogs.answer = QStringLiteral("c.csv");
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        triggerMenu(&w, "A8");
        QWidget *columns = topLevel("frmImportColumns");
        QVERIFY(columns && columns->isVisible());
        // The instruction has to be there first; otherwise finding it gone at the end would prove
        // nothing.
        QCOMPARE(statusText(w),
                 QStringLiteral("Choose what each column of c.csv holds, then press Import."));
        // Load List puts its own message in the status bar while the columns window is still open.
        if (otherCommandMeanwhile)
            click(&w, "cmdLoadList");
        // Read before the window closes. In the third row this is Load List's message, which
        // closing must not wipe out; in the other two it is still the instruction, which closing
        // has to clear.
        const QString meanwhile = statusText(w);
        if (closeBox)
            columns->close();
        else
            click(columns, "cmdCancelColumns");
        QVERIFY(!columns->isVisible());
        QCOMPARE(statusText(w), otherCommandMeanwhile ? meanwhile : QString());
    }

    // The window opens with the first column's drop-down to type on, not on the scroll area
    // around the columns, and Tab goes on to the next column.
    void columnsWindowStartsOnTheFirstColumn() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
        writeBytes(QStringLiteral("c.csv"), "Carol Jones,carol@example.org\r\n");
        FakeDialogs dialogs;
        dialogs.answer = QStringLiteral("c.csv");
        Main w;
        w.show();
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        triggerMenu(&w, "A8");
        QWidget *columns = topLevel("frmImportColumns");
        QVERIFY(columns);
        // An application has no focus widget until one of its windows is active, so the focus
        // cannot be checked before this.
        QVERIFY(QTest::qWaitForWindowActive(columns));
        // Tried repeatedly, because the focus may arrive a moment after the window becomes active.
        QTRY_COMPARE(QApplication::focusWidget(), find<QComboBox>(columns, "cmbColumn1"));
        // The key is sent to whatever has the focus, as a real key press would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), find<QComboBox>(columns, "cmbColumn2"));
    }

    // One column of words is a table of names.
    void importOfOneColumnOfNames() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
        writeBytes(QStringLiteral("names.csv"), "just some words\r\nand more\r\n");
        FakeDialogs dialogs;
        dialogs.answer = QStringLiteral("names.csv");
        Main w;
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        triggerMenu(&w, "A8");
        QWidget *columns = topLevel("frmImportColumns");
        QVERIFY(columns);
        QCOMPARE(find<QComboBox>(columns, "cmbColumn1")->currentText(), QStringLiteral("Name"));
        // One drop-down for each column found and no more. findChild gives null for a name that
        // does not exist.
        QVERIFY(!columns->findChild<QComboBox *>(QStringLiteral("cmbColumn2")));
        // The first-line box is left as the window set it, and the checks below expect both lines
        // as people. A file without headings must not lose its first entry.
        click(columns, "cmdImportColumns");
        const Result<ListDocument> read =
            readListFile(QStringLiteral("family.lst"), ListForm::Current);
        QCOMPARE(read->name(2), QStringLiteral("just some words"));
        QCOMPARE(read->name(5), QStringLiteral("and more"));
    }

    void importOfABadFileWritesNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size"); // the file is made this large when not zero
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << qint64(0) << "c.vcf is empty.";
        // The length is given because the text holds zero bytes, and without it the array would
        // end at the first one. 8 bytes of signature, 4 bytes of length and the 4 letters of IHDR
        // make 16.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << qint64(0)
                                << "holds binary data";
        QTest::newRow("cut short vCard") << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\n")
                                         << qint64(0) << "is cut short";
        // The quote before "open" is never closed. The file is called c.vcf in this row too, so
        // the reason can only come out right if the kind of file is told by its contents.
        QTest::newRow("cut short CSV")
            << QByteArray("Name,Notes\r\nAnn,\"open") << qint64(0) << "is cut short";
        // 67108865 bytes, one more than the limit. The multiplication starts from a qint64, so it
        // is done in 64 bits.
        QTest::newRow("larger than 64 MB")
            << QByteArray("BEGIN:VCARD\r\n") << qint64(64) * 1024 * 1024 + 1
            << "is larger than 64 MB";
    }
    void importOfABadFileWritesNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
        const QByteArray listBytes = readBytes(QStringLiteral("family.lst"));
        writeBytes(QStringLiteral("c.vcf"), bytes);
        // A size of zero leaves the file exactly as long as the bytes written, which is what the
        // rows about contents need.
        if (size > 0) {
            QFile file(QStringLiteral("c.vcf"));
            QVERIFY(file.resize(size)); // sparse: no 64 MB written
        }
        FakeDialogs dialogs;
        dialogs.answer = QStringLiteral("c.vcf");
        Main w;
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        triggerMenu(&w, "A8");
        // Every refusal has to come before the first write to the list.
        QCOMPARE(readBytes(QStringLiteral("family.lst")), listBytes);
        QVERIFY(!topLevel("frmImportReport"));
        QVERIFY2(statusText(w).startsWith(QStringLiteral("Nothing was imported: ")),
                 qPrintable(statusText(w)));
        // The fixed beginning tells that nothing happened and the rest tells why; both are needed
        // for the message to be of use.
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));
    }

    void importIntoAnUnreadableListWritesNothing() {
        WorkingFolder folder;
        writeBytes(QStringLiteral("contacts.vcf"), fixture(QStringLiteral("contacts40.vcf")));
        FakeDialogs dialogs;
        dialogs.answer = QStringLiteral("contacts.vcf");
        Main w;
        typeInto(&w, "txtList", QStringLiteral("missing.lst"));
        triggerMenu(&w, "A8");
        // The list that was named must not be created by a failed import: the contacts file is
        // still alone in the folder.
        QCOMPARE(folderEntries(folder.path()), QStringList{"contacts.vcf"});
        // Refused before the open dialog appears, as the exports are refused before theirs.
        QVERIFY(dialogs.asked.isEmpty());
        QVERIFY2(statusText(w).startsWith(QStringLiteral("Nothing was imported: ")),
                 qPrintable(statusText(w)));
        QVERIFY2(statusText(w).contains(QStringLiteral("missing.lst")), qPrintable(statusText(w)));
        QVERIFY(!topLevel("frmImportReport"));
    }
};

// Real widgets need a QApplication, which the guiless main of the other interop tests does not
// create.
QTEST_MAIN(TestInteropCommands)
#include "tst_interopcommands.moc"
