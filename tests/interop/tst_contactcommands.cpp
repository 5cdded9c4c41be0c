// SPDX-License-Identifier: GPL-3.0-or-later
// Export as vCard / CSV and Import as commands of the core, without a window: what they read,
// the lock they write under, the bytes they leave, the step and the earlier version of an
// import, and that nothing is written when a file cannot be read.

#include "interop/contactcommands.h"
#include "interop/csv.h"
#include "interop/vcard.h"
#include "lists/commandhistory.h"
#include "storage/folderlock.h"
#include "storage/listfile.h"
#include "storage/versionstore.h"
#include "support/testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace contactcommands;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

// A relative name, so each test creates its testfiles::WorkingFolder before it touches the list.
const QString listName = QStringLiteral("family.lst");

// Slots 1, 3 and 4 have names, slot 2 is empty and slot 5 has only an email. The tests lean on
// these gaps: an export counts 3 people, and an import of two contacts lands in slots 2 and 5.
// Changing a slot here changes those expected numbers.
ListDocument familyList() {
    ListDocument d = newListDocument();
    d.edit(1).name = QStringLiteral("Ann");
    d.edit(1).alias(1) = QStringLiteral("Nan");
    d.edit(3).name = QStringLiteral("Bob");
    d.edit(4).name = QString::fromUtf8("Zoë");
    d.edit(5).email = QStringLiteral("nameless@example.org"); // no name: not exported
    return d;
}

// A failed QVERIFY2 marks the running test as failed but returns only from this helper, so the
// caller still goes on to its next line.
void writeFamily() {
    const Status written = writeListFile(listName, familyList());
    QVERIFY2(written.ok(), qPrintable(written.error()));
}

// The order matters: Cleo comes first and takes the lower free slot, Dan the next one. Only Cleo
// has a nickname, which shows that more than the name is carried over.
const QByteArray twoCards = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cleo\r\nNICKNAME:Cle\r\nEND:VCARD\r\n"
                            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Dan\r\nEND:VCARD\r\n";

} // namespace

// Qt Test runs the private slots in the order declared, and a slot ending in _data fills the table
// whose rows the slot of the same name is run with. Each run sets up its own folder and list, so
// no test depends on what another left behind.
class ContactCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportWritesTheListAsContacts_data();
    void exportWritesTheListAsContacts();
    void exportStopsBeforeTheTarget_data();
    void exportStopsBeforeTheTarget();
    void exportWritesUnderTheFolderLock();
    void importIsOneStepWithAnEarlierVersion();
    void importWritesNothingWhenAFileCannotBeRead_data();
    void importWritesNothingWhenAFileCannotBeRead();
};

void ContactCommandsTest::exportWritesTheListAsContacts_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("target");
    // The enum travels through the table as an int, a type Qt's meta-type system already knows,
    // and the test casts it back.
    QTest::newRow("vCard") << int(ContactFormat::VCard) << QStringLiteral("family.vcf");
    QTest::newRow("CSV") << int(ContactFormat::Csv) << QStringLiteral("family.csv");
}

void ContactCommandsTest::exportWritesTheListAsContacts() {
    QFETCH(int, format);
    QFETCH(QString, target);
    testfiles::WorkingFolder folder;
    writeFamily();
    // Taken before the export, to compare with the list file at the end.
    const QByteArray list = readBytes(listName);
    // What the format's writer makes of the same list.
    const ContactFormat kind = ContactFormat(format);
    // The reference comes straight from the list in memory, while exportList starts from the file.
    // Equal bytes therefore cover the reading of the list as well as the choice of writer.
    const Status reference = kind == ContactFormat::VCard
                                 ? exportVCard(familyList(), QStringLiteral("reference"))
                                 : exportCsv(familyList(), QStringLiteral("reference"));
    QVERIFY(reference.ok());

    const ExportOutcome outcome = exportList(listName, kind, target);
    QVERIFY2(outcome.report.written(), qPrintable(outcome.report.failure.reason));
    // Slots 1, 3 and 4; the nameless slot 5 is not counted.
    QCOMPARE(outcome.people, 3);
    QCOMPARE(readBytes(target), readBytes(QStringLiteral("reference")));
    // An export changes no list: no step to undo, and the list is as it was.
    QVERIFY(outcome.report.changes.isEmpty());
    QCOMPARE(readBytes(listName), list);
}

void ContactCommandsTest::exportStopsBeforeTheTarget_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("stage");
    using Stage = listcommands::Report::Stage;
    // The first two rows fail on the list, before the target matters. The third has a readable
    // list and fails only on writing, because nothing creates the folder no/such.
    QTest::newRow("no list") << QStringLiteral("missing.lst") << QStringLiteral("out.vcf")
                             << int(Stage::NotRead);
    QTest::newRow("list not named")
        << QString() << QStringLiteral("out.vcf") << int(Stage::NotRead);
    QTest::newRow("target folder missing")
        << listName << QStringLiteral("no/such/out.vcf") << int(Stage::NotWritten);
}

void ContactCommandsTest::exportStopsBeforeTheTarget() {
    QFETCH(QString, list);
    QFETCH(QString, target);
    QFETCH(int, stage);
    testfiles::WorkingFolder folder;
    writeFamily();
    // An earlier export stays as it was when the list cannot be read.
    const bool earlier = !target.contains(QLatin1Char('/'));
    // A target with a slash lies in the folder that does not exist, so no earlier file can be put
    // there; that row checks instead that no file appears.
    if (earlier)
        writeBytes(target, "earlier export");
    const ExportOutcome outcome = exportList(list, ContactFormat::VCard, target);
    QCOMPARE(int(outcome.report.stage), stage);
    QVERIFY(!outcome.report.failure.reason.isEmpty());
    if (earlier)
        QCOMPARE(readBytes(target), QByteArray("earlier export"));
    else
        QVERIFY(!QFile::exists(target));
}

// Every write holds its folder's lock while its temporary file stands; an export that wrote
// past another holder's lock would race the sweep of killed saves' files.
void ContactCommandsTest::exportWritesUnderTheFolderLock() {
    testfiles::WorkingFolder folder;
    writeFamily();
    // A folder apart from the list's, so the lock held below covers the target alone. NotWritten
    // rather than NotRead then shows that the list was read and the write was what stopped.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("family.csv"));
    {
        // Held until the end of this block. The same export is repeated after it and must succeed,
        // which ties the first refusal to the lock and not to the target.
        Result<FolderLock> held = FolderLock::lockFolderOf(target);
        QVERIFY(held.ok());
        const ExportOutcome outcome = exportList(listName, ContactFormat::Csv, target);
        QCOMPARE(outcome.report.stage, listcommands::Report::Stage::NotWritten);
        QVERIFY(!QFile::exists(target));
        // Checks for any leftover, not just the target, so a temporary file under another name
        // would fail here too.
        QVERIFY(testfiles::folderEntries(elsewhere.path()).isEmpty());
    }
    QVERIFY(exportList(listName, ContactFormat::Csv, target).report.written());
    QVERIFY(QFile::exists(target));
}

void ContactCommandsTest::importIsOneStepWithAnEarlierVersion() {
    testfiles::WorkingFolder folder;
    writeFamily();
    writeBytes(QStringLiteral("cards.vcf"), twoCards);
    // The one reference for three later checks: the change's before state, the stored earlier
    // version and the file after undo must all equal these bytes.
    const QByteArray before = readBytes(listName);
    QTemporaryDir state;
    // Context keeps a pointer to the store, and the store works in the temporary folder, so the
    // three are declared in the order folder, store, context and destroyed in reverse.
    VersionStore store(state.path());
    const listcommands::Context context{&store};

    const ImportOutcome outcome = importIntoList(context, listName, QStringLiteral("cards.vcf"));
    QVERIFY2(outcome.report.written(), qPrintable(outcome.report.failure.reason));
    QCOMPARE(outcome.report.command, QString::fromUtf8("Import \u201Ccards.vcf\u201D"));
    // Into the lowest slots without a name: the nameless slot 5 keeps nothing of its own.
    QCOMPARE(outcome.imported.added.size(), 2);
    // With names in 1, 3 and 4, the free slots from the bottom are 2 and 5: Cleo goes to 2 and Dan
    // to 5.
    QCOMPARE(outcome.imported.added[0].slot, 2);
    QCOMPARE(outcome.imported.added[0].name, QStringLiteral("Cleo"));
    QCOMPARE(outcome.imported.added[1].slot, 5);
    QCOMPARE(outcome.imported.fileName, QStringLiteral("cards.vcf"));
    // Read back from disk, so the slots are checked in the saved file and not only in what the
    // outcome reports.
    const ListDocument after = RESULT_VALUE(readListFile(listName, ListForm::Current));
    QCOMPARE(after.name(2), QStringLiteral("Cleo"));
    QCOMPARE(after.person(2).nickname, QStringLiteral("Cle"));
    QCOMPARE(after.name(5), QStringLiteral("Dan"));

    QCOMPARE(outcome.report.changes.size(), 1);
    // QCOMPARE wants the same type on both sides, hence the explicit optional.
    QCOMPARE(outcome.report.changes[0].before, std::optional<QByteArray>(before));
    QCOMPARE(outcome.report.changes[0].after, std::optional<QByteArray>(readBytes(listName)));
    const QList<EarlierVersion> versions = store.versions(listName);
    QCOMPARE(versions.size(), 1);
    QCOMPARE(store.read(listName, versions[0].id).value(), before);

    CommandHistory history;
    // The history gets exactly what the import reported, so undo can restore the old bytes only if
    // those changes are complete.
    history.record(outcome.report.command, outcome.report.changes);
    QVERIFY(history.undo(context).written());
    QCOMPARE(readBytes(listName), before);
}

void ContactCommandsTest::importWritesNothingWhenAFileCannotBeRead_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("contacts"); // empty: no contact file
    QTest::newRow("no contact file") << listName << QByteArray();
    // The length is explicit because without it the QByteArray would end at the first zero byte.
    // The 12 counts ten bytes of text, the zero written out and the literal's own closing zero.
    QTest::newRow("not a contact file") << listName << QByteArray("\x01\x02\x03 binary\x00", 12);
    // The last two rows supply readable cards, so the failure has to come from the list.
    QTest::newRow("no list") << QStringLiteral("missing.lst") << twoCards;
    QTest::newRow("list not named") << QString() << twoCards;
}

void ContactCommandsTest::importWritesNothingWhenAFileCannotBeRead() {
    QFETCH(QString, list);
    QFETCH(QByteArray, contacts);
    testfiles::WorkingFolder folder;
    writeFamily();
    if (!contacts.isEmpty())
        writeBytes(QStringLiteral("cards.vcf"), contacts);
    // Always family.lst, even in the rows that import into another name: a failed import must not
    // touch a neighbouring list either.
    const QByteArray before = readBytes(listName);
    QTemporaryDir state;
    VersionStore store(state.path());

    const ImportOutcome outcome =
        importIntoList(listcommands::Context{&store}, list, QStringLiteral("cards.vcf"));
    QCOMPARE(outcome.report.stage, listcommands::Report::Stage::NotRead);
    QVERIFY(!outcome.report.failure.reason.isEmpty());
    QVERIFY(outcome.report.changes.isEmpty());
    QVERIFY(outcome.imported.added.isEmpty());
    QCOMPARE(readBytes(listName), before);
    // An earlier version belongs to a write that happened, so a failed import must leave none.
    QVERIFY(store.versions(listName).isEmpty());
    // Importing into a list that does not exist must not create it.
    QVERIFY(!QFile::exists(QStringLiteral("missing.lst")));
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(ContactCommandsTest)
#include "tst_contactcommands.moc"
