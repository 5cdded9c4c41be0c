// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/codepage.h"
#include "storage/listfile.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStatusBar>
#include <QTest>

using namespace testfiles;
using namespace uitest;

namespace {

const QByteArray heading =
    "\"Person / Nickname / Age / Height / Phone# / Email / Description / Location\"\r\n";
// 83 underscores between quotes and a line end, 87 bytes in all.
const QByteArray rule = '"' + QByteArray(83, '_') + "\"\r\n";

// The slots cover the cases the export tells apart: Ann with a gap between her aliases, slot 2
// with an alias but no name, slot 3 wholly empty, and Bob with an alias in slot 50 only.
ListDocument familyList() {
    ListDocument d = newListDocument();
    d.header.backColor = 0x00C0C0C0;
    PersonRecord &ann = d.edit(1);
    ann.name = QStringLiteral("Ann");
    ann.age = QStringLiteral("30");
    ann.alias(1) = QStringLiteral("Annie");
    ann.alias(3) = QStringLiteral("A.");
    d.edit(2).alias(6) = QStringLiteral("orphan");
    PersonRecord &bob = d.edit(4);
    bob.name = QStringLiteral("Bob");
    bob.height = QStringLiteral("180 cm");
    // The two UTF-8 bytes are one letter, which the expected export holds as the single byte 0xF6.
    bob.email = QString::fromUtf8("b\xc3\xb6@example.org");
    bob.alias(50) = QStringLiteral("Robert");
    return d;
}

// Aliases are printed five to a line, and a group without any gives no line. Ann's 1 and 3 fill
// the first and third places of group 1 to 5, alias 6 opens group 6 to 10, and Bob's 50 closes
// group 46 to 50. An empty field of a named person prints as "--". The nameless slot gives its
// alias line alone, with neither a person line nor a rule, and the empty slot 3 gives nothing.
const QByteArray familyExport =
    heading + rule + "\"Ann / -- / 30 / -- / -- / -- / -- / --\"\r\n" +
    "\"Annie ,  , A. ,  , \"\r\n" + rule + "\"orphan ,  ,  ,  , \"\r\n" +
    "\"Bob / -- / -- / 180 cm / -- / b\xf6@example.org / -- / --\"\r\n" +
    "\" ,  ,  ,  , Robert\"\r\n" + rule;

// Every text the code page holds: the bytes from 0x80 up, and the signs below them but the
// double quote, which no list text holds.
ListDocument everyByteList() {
    // The counter is an int because a byte could not pass 0xFF to end the loop. It gives 128
    // bytes.
    QByteArray high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += static_cast<char>(b);
    QByteArray signs;
    for (int b = 0x20; b < 0x80; ++b) {
        if (b != '"')
            signs += static_cast<char>(b);
    }
    ListDocument d = newListDocument();
    PersonRecord &first = d.edit(1);
    // The 128 high bytes are split in two, 0x80 to 0xBF in the name and 0xC0 to 0xFF in the
    // description, and appear once more in full as an alias. Decoding first means that the list
    // holds text, which writing must turn back into the same bytes.
    first.name = codepage::decode(high.left(64));
    first.nickname = codepage::decode(signs);
    first.description = codepage::decode(high.mid(64));
    first.alias(5) = codepage::decode(high);
    // An email in a slot without a name, at the far end of the list.
    d.edit(50).email = QStringLiteral("last@example.org");
    return d;
}

// Runs `nomenkin` with `arguments` in `folder` as a terminal would: no display, no platform.
int runProgram(const QStringList &arguments, const QString &folder, QByteArray &err) {
    // Starts from the caller's environment, so that the program still finds its libraries, and
    // removes only the variables that would give it a display or a platform.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(QStringLiteral(NOMENKIN_PROGRAM), arguments);
    // Also false when the program could not be started. In both cases the result is -1 and `err`
    // stays as the caller passed it. The second wait lets the killed process end before its
    // QProcess is destroyed.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return -1;
    }
    err = program.readAllStandardError();
    // An exit code means something only after a normal exit, so a crash gives -1 and cannot pass
    // for success.
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

QString statusText(Main &w) {
    return w.statusBar()->currentMessage();
}

} // namespace

// Each test writes a list into a working folder, names it in the window and triggers the menu
// command, then compares the export with bytes spelled out above or with the command line's
// result. The folder's entries are compared as well, which shows any stray file.
class TestSaveAsText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }

    void exportsTheCurrentList() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
        const QByteArray list = readBytes(QStringLiteral("family.lst"));
        Main w;
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        click(&w, "cmdLoadList");
        // Taken before the export, to be compared with the field afterwards.
        const QString nickname = find<QLineEdit>(&w, "txtNickname")->text();
        triggerMenu(&w, "A5");

        QCOMPARE(readBytes(QStringLiteral("family.lst.txt")), familyExport);
        QCOMPARE(readBytes(QStringLiteral("family.lst")), list);
        QVERIFY2(statusText(w).contains(QStringLiteral("family.lst.txt")),
                 qPrintable(statusText(w)));
        // Nothing on screen changes: empty fields stay empty, not "--".
        QCOMPARE(find<QLineEdit>(&w, "txtNickname")->text(), nickname);
        QCOMPARE(nickname, QString());
        QCOMPARE(find<QLineEdit>(&w, "txtList")->text(), QStringLiteral("family.lst"));
        // One entry although the folder now holds two files: the export is not offered as a list.
        QCOMPARE(find<QListWidget>(&w, "File1")->count(), 1);
        QCOMPARE(folderEntries(folder.path()), (QStringList{"family.lst", "family.lst.txt"}));
    }

    // The list is named but not loaded, so the export has to read the file that txtList names
    // rather than what is on screen.
    void emptyListGivesTwoLines() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("e.lst"), newListDocument()));
        Main w;
        typeInto(&w, "txtList", QStringLiteral("e.lst"));
        triggerMenu(&w, "A5");
        QCOMPARE(readBytes(QStringLiteral("e.lst.txt")), heading + rule);
    }

    void existingExportIsReplaced() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
        // Far longer than the new export, so an overwrite that did not cut the file would leave a
        // tail of x.
        writeBytes(QStringLiteral("family.lst.txt"), QByteArray(20000, 'x'));
        QVERIFY(QFile::setPermissions(QStringLiteral("family.lst.txt"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // Read back instead of comparing with the flags set above, because Qt may report further
        // flags, such as those of the current user.
        const QFile::Permissions permissions = QFile::permissions(QStringLiteral("family.lst.txt"));
        Main w;
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        triggerMenu(&w, "A5");
        QCOMPARE(readBytes(QStringLiteral("family.lst.txt")), familyExport);
        QCOMPARE(QFile::permissions(QStringLiteral("family.lst.txt")), permissions);
        // A second export gives the same file again, and leaves no temporary file behind.
        triggerMenu(&w, "A5");
        QCOMPARE(readBytes(QStringLiteral("family.lst.txt")), familyExport);
        QCOMPARE(folderEntries(folder.path()), (QStringList{"family.lst", "family.lst.txt"}));
    }

    void nothingWrittenWhenTheListCannotBeRead_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The bad files are made from a valid one, so that each differs from it in one way: four
        // bytes missing at the end, or another first line before the first line end.
        const QByteArray full = *serialiseListDocument(familyList(), {});
        QTest::newRow("no list named") << "" << QByteArray() << "No list is named";
        QTest::newRow("missing file") << "gone.lst" << QByteArray() << "gone.lst";
        QTest::newRow("new list's name without .lst") << "family" << QByteArray() << "family";
        QTest::newRow("cut short")
            << "l.lst" << full.left(full.size() - 4) << "not a complete list";
        QTest::newRow("old format")
            << "l.lst"
            << "16777215,-2147483633" + full.mid(full.indexOf("\r\n")) << "Load List";
        QTest::newRow("not a list") << "l.lst" << QByteArray("hello\r\n") << "not a list file";
    }
    void nothingWrittenWhenTheListCannotBeRead() {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        WorkingFolder folder;
        // Null, not empty, means that no list file is written; the rows pass a default QByteArray
        // for that.
        if (!bytes.isNull())
            writeBytes(path, bytes);
        // An earlier export of that name stays as it was.
        const QByteArray earlier = "\"earlier export\"\r\n";
        writeBytes(path + QStringLiteral(".txt"), earlier);
        // Listed after the earlier export is in place, so any entry added or lost by the command
        // shows up.
        const QStringList files = folderEntries(folder.path());
        Main w;
        typeInto(&w, "txtList", path);
        triggerMenu(&w, "A5");
        QVERIFY2(statusText(w).contains(reason), qPrintable(statusText(w)));
        QCOMPARE(readBytes(path + QStringLiteral(".txt")), earlier);
        QCOMPARE(folderEntries(folder.path()), files);
        if (!bytes.isNull())
            QCOMPARE(readBytes(path), bytes);
    }

    // The command line's text export into a file is the menu's command: the same bytes, in
    // the code page, over an earlier file or into a new one.
    void commandLineWritesTheSameBytes_data() {
        QTest::addColumn<ListDocument>("list");
        QTest::addColumn<QByteArray>("earlier"); // null: no earlier file
        QTest::newRow("nameless slots, accents") << familyList() << QByteArray();
        QTest::newRow("every text of the code page") << everyByteList() << QByteArray();
        QTest::newRow("empty list") << newListDocument() << QByteArray();
        // The new file is shorter than the 20000 bytes it replaces, so leftovers would show.
        QTest::newRow("over a longer file") << familyList() << QByteArray(20000, 'x');
    }
    void commandLineWritesTheSameBytes() {
        QFETCH(ListDocument, list);
        QFETCH(QByteArray, earlier);
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), list));
        const QByteArray listBytes = readBytes(QStringLiteral("family.lst"));
        Main w;
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        triggerMenu(&w, "A5");
        const QByteArray menuBytes = readBytes(QStringLiteral("family.lst.txt"));
        // The menu's bytes are the expected value below, so they are first checked to be a real
        // export; two empty results would otherwise agree.
        QVERIFY(menuBytes.startsWith(heading + rule));

        if (!earlier.isNull())
            writeBytes(QStringLiteral("out.txt"), earlier);
        QByteArray err;
        QCOMPARE(
            runProgram({QStringLiteral("export"), QStringLiteral("--text"),
                        QStringLiteral("family"), QStringLiteral("-o"), QStringLiteral("out.txt")},
                       folder.path(), err),
            0);
        // Success is silent: nothing on standard error.
        QCOMPARE(err, QByteArray());
        QCOMPARE(readBytes(QStringLiteral("out.txt")), menuBytes);
        QCOMPARE(readBytes(QStringLiteral("family.lst")), listBytes);
        QCOMPARE(folderEntries(folder.path()),
                 (QStringList{"family.lst", "family.lst.txt", "out.txt"}));
    }

    // A folder that already has the export's name blocks the write. The message has to mention it,
    // and the folder and the list have to stay as they were.
    void exportThatCannotBeWrittenIsSaid() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), familyList()));
        const QByteArray list = readBytes(QStringLiteral("family.lst"));
        QVERIFY(QDir().mkdir(QStringLiteral("family.lst.txt")));
        Main w;
        typeInto(&w, "txtList", QStringLiteral("family.lst"));
        triggerMenu(&w, "A5");
        QVERIFY2(statusText(w).contains(QStringLiteral("folder")), qPrintable(statusText(w)));
        QVERIFY(QFileInfo(QStringLiteral("family.lst.txt")).isDir());
        QCOMPARE(readBytes(QStringLiteral("family.lst")), list);
        QCOMPARE(folderEntries(folder.path()), (QStringList{"family.lst", "family.lst.txt"}));
    }
};

QTEST_MAIN(TestSaveAsText)
#include "tst_saveastext.moc"
