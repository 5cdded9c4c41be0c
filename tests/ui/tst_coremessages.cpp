// SPDX-License-Identifier: GPL-3.0-or-later
// Messages made below the windows (reading, locking, saving, duplicates, import, sync) in the
// language shown: German with its translation installed, today's English bytes without one.
#include "interop/contactimport.h"
#include "interop/contacts.h"
#include "language/language.h"
#include "lists/duplicates.h"
#include "storage/folderlock.h"
#include "storage/listfile.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"
#include "support/testfiles.h"
#include "sync/merge.h"
#include "sync/synctask.h"
#include "ui/duplicates/duplicateswindow.h"
#include "uisupport.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace uitest;

namespace {

// Each value picks one branch of messageOf() and one both() call in the table, which makes an
// English and a German row. A new value needs both.
enum class Message {
    ReadFolder,      // storage: a folder named as a list
    LockBusy,        // storage: another holder of the folder's lock
    UnstorableField, // storage: a field's text the code page lacks, named by the field
    DuplicateReason, // lists, shown in frmDuplicates
    ImportRemark,    // interop: a second phone number left out
    ImportFitted,    // interop: a text stored in Latin letters, named by the field
    SyncConflict,    // sync: a field changed on both sides, named by the field
};

// The message `kind` as the program makes it now, working in `folder`.
QString messageOf(Message kind, const QString &folder) {
    // Texts in round brackets stand for an outcome without the wanted message. They match no
    // expected text, so the comparison fails and its output tells what happened instead.
    switch (kind) {
    case Message::ReadFolder: {
        // The folder's own path is given as the file to read, which is what brings about the
        // failure.
        const Result<QByteArray> read = readWholeFile(folder);
        return read ? QStringLiteral("(read)") : read.error();
    }
    case Message::LockBusy: {
        const QString list = folder + QStringLiteral("/family.lst");
        // The first lock must stay in scope while the second is tried, since the refusal depends
        // on it still being held. The list itself is never created; its path only leads to the
        // folder.
        const Result<FolderLock> held = FolderLock::lockFolderOf(list, 0);
        if (!held)
            return QStringLiteral("(not locked: %1)").arg(held.error());
        const Result<FolderLock> second = FolderLock::lockFolderOf(list, 0);
        return second ? QStringLiteral("(locked twice)") : second.error();
    }
    case Message::UnstorableField: {
        ListDocument document = newListDocument();
        document.edit(1).name = QStringLiteral("Ann");
        // The Greek capital omega is the character the expected text names, along with the field
        // and the person it was put in.
        document.edit(1).phone = QStringLiteral("555 \u03A9");
        // The list is turned into bytes in memory and nothing is written. The path serves to name
        // the file in the message.
        const Result<QByteArray> bytes =
            serialiseListDocument(document, folder + QStringLiteral("/family.lst"));
        return bytes ? QStringLiteral("(saved)") : bytes.error();
    }
    case Message::DuplicateReason: {
        DuplicatesWindow window;
        // Two people named Ann, in slots 1 and 2, form exactly one pair. The window is filled but
        // never shown, and the reason is read from its list.
        window.showPairs(folder + QStringLiteral("/family.lst"),
                         testfiles::listWithNames({QStringLiteral("Ann"), QStringLiteral("Ann")}));
        const auto *list = find<QListWidget>(&window, "lstDuplicates");
        return list->count() == 1 ? list->item(0)->text() : QStringLiteral("(no single pair)");
    }
    case Message::ImportRemark: {
        // Of the two TEL lines the first is kept, so the single remark names 222 as left out and
        // 111 as kept.
        const Result<ContactFile> file = parseContactFile(
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL:111\r\nTEL:222\r\nEND:VCARD\r\n",
            folder + QStringLiteral("/ann.vcf"));
        // The counts are checked before front() is called, which must not be used on an empty
        // container. The order of the conditions matters for the same reason.
        if (!file || file->contacts.size() != 1 || file->contacts.front().remarks.size() != 1)
            return QStringLiteral("(not one remark)");
        return file->contacts.front().remarks.front();
    }
    case Message::ImportFitted: {
        // Three semicolons put the text in the fourth part of ADR, which vCard defines as the
        // locality. Its six bytes are the UTF-8 form of three Cyrillic letters, U+041C, U+0438 and
        // U+0440, expected back as Mir.
        const Result<ContactFile> file = parseContactFile(
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nADR:;;;\xD0\x9C\xD0\xB8\xD1\x80;;;\r\n"
            "END:VCARD\r\n",
            folder + QStringLiteral("/ann.vcf"));
        if (!file)
            return file.error();
        ListDocument document = newListDocument();
        // This remark is taken from the import into a list, not from reading the card as in
        // ImportRemark, so both steps have to run.
        const ImportReport report = importContacts(document, *file);
        // With more than one remark all are joined, so a failed comparison shows every one of
        // them.
        return report.remarks.size() == 1 ? report.remarks.front()
                                          : report.remarks.join(QStringLiteral(" | "));
    }
    case Message::SyncConflict: {
        // The item is filled in by hand, so the wording is tested without a server or a sync run.
        SyncReportItem item;
        item.kind = SyncReportItem::Kind::Conflict;
        item.line = SyncReportItem::Line::Conflict;
        item.name = QStringLiteral("Ann");
        item.slot = 3;
        // The field is given by its English name, yet the German row expects Telefon:
        // syncReportLine() has to translate the name as well as the sentence.
        item.field = QStringLiteral("phone");
        item.serverValue = QStringLiteral("555");
        return syncReportLine(item);
    }
    }
    // Reached only by a value outside the enum, since every named one returns above.
    return {};
}

} // namespace

// Lets Message be the type of a column in the test table. The macro has to stand at global scope,
// after the enum is complete.
Q_DECLARE_METATYPE(Message)

class TestCoreMessages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installLook(); }
    // Runs after every row, even a failed one. Rows alternate between English and German, so a
    // translation left installed would turn the next English row German.
    void cleanup() { language::removeTranslations(); }

    // `expected` holds %1 where the message names the working folder.
    void inTheShownLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Message>("kind");
        QTest::addColumn<QString>("expected");
        // Adds two rows for one message. An empty code marks the English one, for which no
        // translation is installed.
        const auto both = [](const char *name, Message kind, const QString &english,
                             const QString &german) {
            QTest::newRow(qPrintable(QStringLiteral("English: %1").arg(QLatin1String(name))))
                << QString() << kind << english;
            QTest::newRow(qPrintable(QStringLiteral("German: %1").arg(QLatin1String(name))))
                << QStringLiteral("de") << kind << german;
        };
        both("a read failure", Message::ReadFolder, QStringLiteral("%1 is a folder, not a file."),
             QStringLiteral("%1 ist ein Ordner, keine Datei."));
        both("a lock refusal", Message::LockBusy,
             QStringLiteral("Another Nomenkin is changing the lists in %1; try again."),
             QStringLiteral("Ein anderes Nomenkin \u00E4ndert gerade die Listen in %1; bitte "
                            "erneut versuchen."));
        // English puts the field's name straight into the sentence, while German quotes it after
        // the word Feld. The field name and the sentence are thus translated separately and must
        // fit together.
        both("a field the list cannot store", Message::UnstorableField,
             QStringLiteral("Cannot save %1/family.lst: the phone of person 1 holds the character "
                            "'\u03A9' (U+03A9), which a list file cannot store."),
             QStringLiteral(
                 "%1/family.lst kann nicht gespeichert werden: Das Feld \u201ETelefon\u201C "
                 "von Person 1 enth\u00E4lt das Zeichen '\u03A9' (U+03A9), das eine "
                 "Listendatei nicht speichern kann."));
        // In German too, names and values keep the English quotation marks; the German pair
        // appears only around field names, as in the rows for Telefon and Ort.
        both("a duplicate reason", Message::DuplicateReason,
             QStringLiteral("\u201CAnn\u201D (slot 1) and \u201CAnn\u201D (slot 2): same name"),
             QStringLiteral(
                 "\u201CAnn\u201D (Platz 1) und \u201CAnn\u201D (Platz 2): gleicher Name"));
        both("an import remark", Message::ImportRemark,
             QStringLiteral("card 1 (Ann): the phone number \u201C222\u201D was not taken; a list "
                            "holds one, and \u201C111\u201D was kept."),
             QStringLiteral("Karte 1 (Ann): Die Telefonnummer \u201C222\u201D wurde nicht "
                            "\u00FCbernommen; eine Liste fasst eine, und \u201C111\u201D wurde "
                            "behalten."));
        both("an import remark naming a field", Message::ImportFitted,
             QStringLiteral("card 1 (Ann): the location \u201C\u041C\u0438\u0440\u201D was stored "
                            "as \u201CMir\u201D: letters the code page lacks were written in "
                            "Latin letters."),
             QStringLiteral("Karte 1 (Ann): Der Text \u201C\u041C\u0438\u0440\u201D im Feld "
                            "\u201EOrt\u201C wurde als \u201CMir\u201D gespeichert: Buchstaben, "
                            "die der Zeichensatz nicht kennt, wurden in lateinischen Buchstaben "
                            "geschrieben."));
        both("a sync conflict", Message::SyncConflict,
             QStringLiteral("\u201CAnn\u201D (slot 3): the phone was changed on both sides; the "
                            "list's text was kept and sent, the server's was \u201C555\u201D."),
             QStringLiteral("\u201CAnn\u201D (Platz 3): Das Feld \u201ETelefon\u201C wurde auf "
                            "beiden Seiten ge\u00E4ndert; der Text der Liste wurde behalten und "
                            "gesendet, der des Servers war \u201C555\u201D."));
    }
    void inTheShownLanguage() {
        QFETCH(QString, code);
        QFETCH(Message, kind);
        QFETCH(QString, expected);
        // The translation has to be in place before messageOf() runs, because each text is made in
        // the language installed at that moment.
        if (!code.isEmpty())
            QVERIFY(language::installTranslations(code, true));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Links in the temporary path are resolved first, so the path in a message cannot differ
        // from the expected one merely by going through a link.
        const QString folder = QDir(dir.path()).canonicalPath();
        const QString message = messageOf(kind, folder);
        // replace() changes nothing in texts without %1, such as the sync conflict, where arg()
        // would warn of a missing place marker. The folder goes through shownPath() so that it is
        // written as the messages write it.
        QCOMPARE(message, QString(expected).replace(QLatin1String("%1"), shownPath(folder)));
    }
};

// Creates the QApplication that the widgets of the DuplicateReason case need.
QTEST_MAIN(TestCoreMessages)
#include "tst_coremessages.moc"
