// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/commandhistory.h"
#include "lists/listcommands.h"
#include "storage/folderlock.h"
#include "storage/listfile.h"
#include "storage/versionstore.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace listcommands;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

// The path is relative, so it means the file in whatever folder is current. A test sets up its
// testfiles::WorkingFolder before touching it, and the worker processes are started in that same
// folder.
const QString listName = QStringLiteral("family.lst");

// Ann (two aliases), Bob, an empty slot, Cleo.
ListDocument family() {
    // Slots and aliases count from 1: Ann is 1, Bob 2, the empty slot 3 and Cleo 4. Tests lean on
    // this layout, for instance by putting "Eve" in slot 3 or by expecting three people to be
    // counted.
    ListDocument d = testfiles::listWithNames({"Ann", "Bob", "", "Cleo"});
    d.edit(1).nickname = QStringLiteral("Annie");
    d.edit(1).alias(1) = QStringLiteral("Nan");
    d.edit(1).alias(2) = QStringLiteral("A.");
    return d;
}

// Writes into the current folder, so the caller's WorkingFolder must already exist.
void writeFamily() {
    QVERIFY(writeListFile(listName, family()));
}

using Command = std::function<Report()>;

// Commands run without a store keep no earlier versions.
const Context noVersions;

// The steps a worker process of the many-process test takes.
int runWorker(const QStringList &args);

} // namespace

// Most tests take the same route: run a command in a fresh working folder, hand the report's
// command text and changes to a CommandHistory, then undo or redo and compare the files byte for
// byte. Qt Test runs a slot that has a "_data" partner once for each row. The last test starts
// this same program again as worker processes, which main() sends to runWorker() instead of to
// these slots.
class ListCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandsGiveExactBytesAndUndoRedoPutThemBack_data();
    void commandsGiveExactBytesAndUndoRedoPutThemBack();
    void commandThatChangesNoByteMakesNoStep();
    void addListUndoneRemovesWhatItMade_data();
    void addListUndoneRemovesWhatItMade();
    void addListOverAListIsRefused();
    void legacyUpgradeIsUndone();
    void severalLevelsAndRedoClearedByANewCommand();
    void stepRefusedWhenAFileChangedElsewhere_data();
    void stepRefusedWhenAFileChangedElsewhere();
    void historyIsBounded();
    void historySharesBytesBetweenSteps();
    void replacedBytesAreKeptAsEarlierVersions();
    void versionsOfWholeFileWritesAreCounted();
    void versionNotKeptIsToldAndTheCommandStillDone();
    void keptVersionsOfAListAndItsRegistry();
    void restoreVersionIsAStep_data();
    void restoreVersionIsAStep();
    void commandStopsWhenTheFolderIsLocked();
    void manyProcessesLoseNoChange();
};

// A row holds a command still to be run and the text its report should carry. The commands run
// later, inside the test's own folder, which is why the lambdas take the path by value: the local
// is gone by then.
void ListCommandsTest::commandsGiveExactBytesAndUndoRedoPutThemBack_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("text");
    const QString path = listName;
    QTest::newRow("save") << Command([path] {
        personops::PersonFields fields{"N", "1.7", "30", "555", "a@b", "tall", "Oslo"};
        return saveFields(noVersions, path, "Bob", fields, ColourScheme{0x00FF0000, 0, 0}).report;
    }) << QString::fromUtf8("Save \u201CBob\u201D");
    QTest::newRow("add name") << Command([path] { return addName(noVersions, path, "Dan").report; })
                              << QString::fromUtf8("Add Name \u201CDan\u201D");
    QTest::newRow("delete name") << Command([path] {
        return deleteName(noVersions, path, "Ann").report;
    }) << QString::fromUtf8("Delete Name \u201CAnn\u201D");
    QTest::newRow("rename name") << Command([path] {
        return renameName(noVersions, path, "Cleo", "Clio").report;
    }) << QString::fromUtf8("Rename Name \u201CCleo\u201D to \u201CClio\u201D");
    QTest::newRow("add alias") << Command([path] {
        return addAlias(noVersions, path, "Bob", "Bobby").report;
    }) << QString::fromUtf8("Add Alias \u201CBobby\u201D");
    QTest::newRow("delete alias") << Command([path] {
        return deleteAlias(noVersions, path, "Ann", "Nan").report;
    }) << QString::fromUtf8("Delete Alias \u201CNan\u201D");
    QTest::newRow("rename alias") << Command([path] {
        return renameAlias(noVersions, path, "Ann", "A.", "Anna").report;
    }) << QString::fromUtf8("Rename Alias \u201CA.\u201D to \u201CAnna\u201D");
    // The caller supplies both the new bytes and the command text here, so the expected text is
    // the bare word passed in, with no name quoted in it.
    QTest::newRow("replace whole") << Command([path] {
        QByteArray bytes = *serialiseListDocument(testfiles::listWithNames({"Zed"}), path);
        return replaceWith(noVersions, path, bytes, "Restore");
    }) << QStringLiteral("Restore");
    // The edit is a function applied to the document that changeList hands it. Slot 3 is the empty
    // one in family(), so this fills a gap and leaves the other people alone.
    QTest::newRow("change list") << Command([path] {
        return changeList(noVersions, path, "Import",
                          [](ListDocument &d) { d.edit(3).name = "Eve"; })
            .report;
    }) << QStringLiteral("Import");
}

// Checks one command from end to end: its report, the bytes on disk, and the step that a history
// makes from the report.
void ListCommandsTest::commandsGiveExactBytesAndUndoRedoPutThemBack() {
    QFETCH(Command, command);
    QFETCH(QString, text);
    testfiles::WorkingFolder folder;
    writeFamily();
    const QByteArray before = readBytes(listName);

    const Report report = command();
    QVERIFY2(report.written(), qPrintable(report.failure.reason));
    QCOMPARE(report.command, text);
    const QByteArray after = readBytes(listName);
    // Guards the rest of the test: if the command changed nothing, undo and redo would have
    // nothing to prove.
    QVERIFY(after != before);
    QCOMPARE(report.changes.size(), 1);
    QCOMPARE(report.changes[0].path, listName);
    // The recorded bytes are optional, so the expected value is wrapped to give both sides of the
    // comparison the same type.
    QCOMPARE(report.changes[0].before, std::optional<QByteArray>(before));
    QCOMPARE(report.changes[0].after, std::optional<QByteArray>(after));

    CommandHistory history;
    history.record(report.command, report.changes);
    QVERIFY(history.canUndo());
    QCOMPARE(history.nextUndo().text, text);
    // The history does the writing itself, through the same kind of context a command gets, and
    // answers with the same kind of report.
    const Report undone = history.undo(noVersions);
    QVERIFY2(undone.written(), qPrintable(undone.failure.reason));
    QCOMPARE(readBytes(listName), before);
    QVERIFY(!history.canUndo());
    QVERIFY(history.canRedo());
    const Report redone = history.redo(noVersions);
    QVERIFY2(redone.written(), qPrintable(redone.failure.reason));
    QCOMPARE(readBytes(listName), after);
    // The list must be the sole entry after a command, an undo and a redo: a lock or temporary
    // file that folderEntries() reports would fail here.
    QCOMPARE(testfiles::folderEntries(folder.path()), QStringList{listName});
}

// Deleting a name that is not in the list still reports written(), but with no changes. Recording
// an empty set of changes must add no step, or Undo would offer something that does nothing.
void ListCommandsTest::commandThatChangesNoByteMakesNoStep() {
    testfiles::WorkingFolder folder;
    writeFamily();
    const Report report = deleteName(noVersions, listName, "Nobody").report;
    QVERIFY(report.written());
    QVERIFY(report.changes.isEmpty());
    CommandHistory history;
    history.record(report.command, report.changes);
    QVERIFY(!history.canUndo());
}

void ListCommandsTest::addListUndoneRemovesWhatItMade_data() {
    QTest::addColumn<bool>("registryExists");
    QTest::newRow("new Lists.dat") << false;
    QTest::newRow("existing Lists.dat") << true;
}

// Add List touches two files in one step, and undo must treat them by what was there before: a
// file the command made is removed, and a file it altered gets its old bytes back.
void ListCommandsTest::addListUndoneRemovesWhatItMade() {
    QFETCH(bool, registryExists);
    testfiles::WorkingFolder folder;
    ListRegistry registry;
    // Slot 1 is taken only in the row that writes this registry, so "friends" lands in slot 2
    // there and in slot 1 when Lists.dat is new.
    registry.name(1) = QStringLiteral("family");
    if (registryExists)
        QVERIFY(writeRegistry(registry));
    const QByteArray registryBefore = registryExists ? readBytes("Lists.dat") : QByteArray();

    const AddListOutcome added = addList(noVersions, "friends");
    QVERIFY2(added.report.written(), qPrintable(added.report.failure.reason));
    QVERIFY(added.listCreated());
    QVERIFY(added.registered.ok());
    QCOMPARE(added.registered->slot, registryExists ? 2 : 1);
    // One change for friends.lst and one for Lists.dat, recorded together so that a single undo
    // takes back both.
    QCOMPARE(added.report.changes.size(), 2);
    const QByteArray listAfter = readBytes("friends.lst");
    const QByteArray registryAfter = readBytes("Lists.dat");

    CommandHistory history;
    history.record(added.report.command, added.report.changes);
    QVERIFY(history.undo(noVersions).written());
    QVERIFY(!QFile::exists("friends.lst"));
    // With no registry beforehand, undo must remove Lists.dat altogether; leaving an empty one
    // behind would fail here.
    QCOMPARE(QFile::exists("Lists.dat"), registryExists);
    if (registryExists)
        QCOMPARE(readBytes("Lists.dat"), registryBefore);

    // Redo has to make the removed files again with the very bytes the command first wrote, not
    // merely equivalent ones.
    QVERIFY(history.redo(noVersions).written());
    QCOMPARE(readBytes("friends.lst"), listAfter);
    QCOMPARE(readBytes("Lists.dat"), registryAfter);
}

// Add List never replaces a file; the refusal is of a kind the window words, about that file.
void ListCommandsTest::addListOverAListIsRefused() {
    testfiles::WorkingFolder folder;
    writeFamily();
    const QByteArray before = readBytes(listName);
    // The command takes the bare name and forms "family.lst" from it, which writeFamily() has
    // already put in the folder.
    const AddListOutcome added = addList(noVersions, QStringLiteral("family"));
    QCOMPARE(added.report.stage, Report::Stage::NotRead);
    QCOMPARE(added.report.failure.kind, FailureKind::ListExists);
    QCOMPARE(added.report.failure.subject, listName);
    QCOMPARE(added.report.failure.reason, QStringLiteral("family.lst already exists."));
    QVERIFY(!added.listCreated());
    QCOMPARE(readBytes(listName), before);
    // The refusal comes before any registration, so no registry may appear for a list that was not
    // made.
    QVERIFY(!QFile::exists(registryFileName));
}

void ListCommandsTest::legacyUpgradeIsUndone() {
    testfiles::WorkingFolder folder;
    // A list in the old form, built by hand: the first line, Ann's line of eight quoted fields,
    // her maxAliases empty alias lines, then the remaining maxPeople - 1 slots left empty.
    QByteArray legacy = "16777215,-2147483633\r\n";
    legacy += "\"Ann\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    legacy += QByteArray("\"\"\r\n").repeated(maxAliases);
    legacy += testfiles::emptySlotLines(maxPeople - 1);
    writeBytes(listName, legacy);

    const LoadOutcome loaded = readAndUpgrade(noVersions, listName);
    QVERIFY(loaded.upgraded());
    QCOMPARE(loaded.document.name(1), QStringLiteral("Ann"));
    // The upgrade is written to disk at once and not just held in the loaded document: the file
    // itself now opens with the new form's first line.
    QVERIFY(readBytes(listName).startsWith(testfiles::newListFirstLine));
    CommandHistory history;
    history.record(loaded.report.command, loaded.report.changes);
    QVERIFY(history.undo(noVersions).written());
    // Undo returns the old form exactly as it was, since the step keeps the replaced bytes and
    // does not convert the document back.
    QCOMPARE(readBytes(listName), legacy);

    // A list in the current form is only read: nothing is written, and the outcome says so.
    writeFamily();
    const QByteArray current = readBytes(listName);
    const LoadOutcome read = readAndUpgrade(noVersions, listName);
    QCOMPARE(read.report.stage, Report::Stage::Unchanged);
    // done() and written() part ways here: a read that had nothing to upgrade succeeded, yet wrote
    // no file.
    QVERIFY(read.report.done());
    QVERIFY(!read.report.written());
    QVERIFY(!read.upgraded());
    QVERIFY(read.report.changes.isEmpty());
    QCOMPARE(readBytes(listName), current);
}

void ListCommandsTest::severalLevelsAndRedoClearedByANewCommand() {
    testfiles::WorkingFolder folder;
    writeFamily();
    // states[0] is the list before any command and states[n] the list after n of them, so undoing
    // and redoing can be checked by index.
    QList<QByteArray> states{readBytes(listName)};
    CommandHistory history;
    for (const char *name : {"Dan", "Eve", "Fay"}) {
        const Report r = addName(noVersions, listName, name).report;
        history.record(r.command, r.changes);
        states << readBytes(listName);
    }
    QCOMPARE(history.size(), 3);
    // The three undos walk back through the states after two names, after one, and then the
    // starting list.
    for (int i = 2; i >= 0; --i) {
        QVERIFY(history.undo(noVersions).written());
        QCOMPARE(readBytes(listName), states[i]);
    }
    QVERIFY(!history.undo(noVersions).written()); // nothing left: nothing written
    QCOMPARE(readBytes(listName), states[0]);
    // One redo brings back "Dan" alone, leaving "Eve" and "Fay" still to redo when the next
    // command is recorded.
    QVERIFY(history.redo(noVersions).written());
    QCOMPARE(readBytes(listName), states[1]);

    const Report r = deleteName(noVersions, listName, "Bob").report;
    history.record(r.command, r.changes);
    // A new command starts from states[1], so the steps for "Eve" and "Fay" no longer fit the file
    // and are dropped. What stays is the adding of "Dan" and the deletion of "Bob": two steps.
    QVERIFY(!history.canRedo());
    QCOMPARE(history.size(), 2);
    QVERIFY(history.undo(noVersions).written());
    QCOMPARE(readBytes(listName), states[1]);
}

void ListCommandsTest::stepRefusedWhenAFileChangedElsewhere_data() {
    QTest::addColumn<QString>("changedFile");
    QTest::addColumn<bool>("removeIt");
    QTest::newRow("list edited by hand") << "friends.lst" << false;
    QTest::newRow("registry edited by hand") << "Lists.dat" << false;
    QTest::newRow("list removed") << "friends.lst" << true;
}

// The recorded step covers two new files, and each row alters just one of them. Undo must then
// refuse the whole step, including the part for the file nobody touched.
void ListCommandsTest::stepRefusedWhenAFileChangedElsewhere() {
    QFETCH(QString, changedFile);
    QFETCH(bool, removeIt);
    testfiles::WorkingFolder folder;
    const AddListOutcome added = addList(noVersions, "friends");
    CommandHistory history;
    history.record(added.report.command, added.report.changes);
    // Removing the file or adding a line break at its end both make it differ from the bytes the
    // step recorded as its result.
    if (removeIt)
        QVERIFY(QFile::remove(changedFile));
    else
        writeBytes(changedFile, readBytes(changedFile) + "\r\n");
    // Taken after the outside change, since that is the state the refused undo must leave alone.
    // With the list removed there is nothing to read, and the comparison below is skipped.
    const QByteArray list = removeIt ? QByteArray() : readBytes("friends.lst");
    const QByteArray registry = readBytes("Lists.dat");

    const Report refused = history.undo(noVersions);
    QVERIFY(!refused.written());
    // The reason has to name the file that changed, so that the user can tell which of the two
    // stands in the way.
    QVERIFY2(refused.failure.reason.contains(changedFile), qPrintable(refused.failure.reason));
    // Nothing was written, and the step is still there to undo.
    QCOMPARE(QFile::exists("friends.lst"), !removeIt);
    if (!removeIt)
        QCOMPARE(readBytes("friends.lst"), list);
    QCOMPARE(readBytes("Lists.dat"), registry);
    QVERIFY(history.canUndo());
    QVERIFY(!history.canRedo());
}

// The history has two limits, a number of steps and a number of bytes, and drops its oldest steps
// to stay within them. Each is tested with the other set too high to matter.
void ListCommandsTest::historyIsBounded() {
    testfiles::WorkingFolder folder;
    writeFamily();
    CommandHistory history;
    history.setLimits(3, CommandHistory::defaultMaxBytes);
    QList<QByteArray> states{readBytes(listName)};
    for (int i = 0; i < 5; ++i) {
        const Report r = addAlias(noVersions, listName, "Bob", QStringLiteral("b%1").arg(i)).report;
        history.record(r.command, r.changes);
        states << readBytes(listName);
    }
    // Five commands against a limit of three: the steps from states[0] to states[1] and from
    // states[1] to states[2] are gone, so three undos get back to states[2] and no further.
    QCOMPARE(history.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(history.undo(noVersions).written());
    QVERIFY(!history.canUndo());
    QCOMPARE(readBytes(listName), states[2]); // the oldest two steps went first

    // Bound by bytes: each step of an 11 KB list shares one buffer with the next.
    CommandHistory small;
    const qint64 listSize = readBytes(listName).size();
    // Room for three and a half lists. Two steps need three buffers and fit; a third step would
    // need a fourth buffer and does not. The spare half takes up the few bytes each new alias
    // adds.
    small.setLimits(1000, listSize * 3 + listSize / 2);
    for (int i = 0; i < 6; ++i) {
        const Report r =
            addAlias(noVersions, listName, "Cleo", QStringLiteral("c%1").arg(i)).report;
        small.record(r.command, r.changes);
    }
    QVERIFY(small.keptBytes() <= listSize * 3 + listSize / 2);
    QCOMPARE(small.size(), 2); // 2 steps hold 3 buffers
}

// The bytes after one step are the bytes before the next, so neighbouring steps should share one
// buffer. Held separately, ten steps would need twenty buffers and break the upper bound below.
void ListCommandsTest::historySharesBytesBetweenSteps() {
    testfiles::WorkingFolder folder;
    writeFamily();
    CommandHistory history;
    const qint64 size = readBytes(listName).size();
    for (int i = 0; i < 10; ++i) {
        const Report r = addAlias(noVersions, listName, "Bob", QStringLiteral("b%1").arg(i)).report;
        history.record(r.command, r.changes);
    }
    // Ten steps: eleven states of the file, each held once.
    QVERIFY2(history.keptBytes() <= 11 * (size + 40),
             qPrintable(QString::number(history.keptBytes())));
    // The lower bound shows that the count is honest: eleven different states are held, and none
    // is shorter than the first, as each command only adds an alias.
    QVERIFY(history.keptBytes() >= 11 * size);
}

// Versions live in a store apart from the undo history: a command given a context with a store
// hands it the bytes it replaces.
void ListCommandsTest::replacedBytesAreKeptAsEarlierVersions() {
    testfiles::WorkingFolder folder;
    QTemporaryDir state;
    VersionStore store(state.path());
    // The context holds a pointer to the store, so the store has to outlive each command run with
    // it.
    const Context keeping{&store};
    writeFamily();
    const QByteArray before = readBytes(listName);
    QVERIFY(deleteName(keeping, listName, "Ann").report.written());
    QVERIFY(
        deleteName(keeping, listName, "Nobody").report.written()); // no byte changed: no version
    const QList<EarlierVersion> versions = store.versions(listName);
    // Two commands ran but only one replaced any bytes, hence a single version.
    QCOMPARE(versions.size(), 1);
    QCOMPARE(versions[0].command, QString::fromUtf8("Delete Name \u201CAnn\u201D"));
    // Ann, Bob and Cleo: the count describes the replaced bytes, so Ann is still in it, and the
    // empty slot is not counted.
    QCOMPARE(versions[0].people, 3);
    const Result<QByteArray> kept = store.read(listName, versions[0].id);
    QVERIFY(kept.ok());
    QCOMPARE(*kept, before);
}

// The commands that replace a file whole, without a document of their own, still count what
// the replaced bytes held: the lists a registry had, the people of a list in the old form.
void ListCommandsTest::versionsOfWholeFileWritesAreCounted() {
    testfiles::WorkingFolder folder;
    QTemporaryDir state;
    VersionStore store(state.path());
    const Context keeping{&store};
    // The first Add List makes Lists.dat and so has no earlier bytes to keep; the second replaces
    // it, which gives the one registry version checked below.
    QVERIFY(addList(keeping, QStringLiteral("family")).registered);
    QVERIFY(addList(keeping, QStringLiteral("work")).registered);
    QByteArray legacy = "16777215,-2147483633\r\n";
    for (const char *name : {"Ann", "Bob"}) {
        // Each person takes one line of eight fields and maxAliases alias lines, so two people
        // leave maxPeople - 2 empty slots to add.
        legacy += QByteArray("\"") + name + "\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        legacy += QByteArray("\"\"\r\n").repeated(maxAliases);
    }
    legacy += testfiles::emptySlotLines(maxPeople - 2);
    writeBytes(QStringLiteral("old.lst"), legacy);
    QVERIFY(readAndUpgrade(keeping, QStringLiteral("old.lst")).upgraded());
    // By now old.lst has been upgraded, so family.lst receives bytes in the current form.
    const Report replaced = replaceWith(keeping, listName, readBytes(QStringLiteral("old.lst")),
                                        QStringLiteral("Restore"));
    QVERIFY(replaced.written());
    // The registry before "work" was added held one list.
    const QList<EarlierVersion> registry = store.versions(registryFileName);
    QCOMPARE(registry.size(), 1);
    // For a registry the people field carries the number of lists, not of persons.
    QCOMPARE(registry[0].people, 1);
    const QList<EarlierVersion> upgraded = store.versions(QStringLiteral("old.lst"));
    QCOMPARE(upgraded.size(), 1);
    QCOMPARE(upgraded[0].people, 2);
    // family.lst as Add List made it: nobody in it.
    const QList<EarlierVersion> restored = store.versions(listName);
    QCOMPARE(restored.size(), 1);
    QCOMPARE(restored[0].people, 0);
}

// Keeping a version is a help and not a condition: when the store fails, the command still goes
// through, and the report carries the problem beside its success.
void ListCommandsTest::versionNotKeptIsToldAndTheCommandStillDone() {
    testfiles::WorkingFolder folder;
    // The state folder cannot be made: a plain file stands where its parent should be (this
    // stops root too, whom permission bits would not).
    QTemporaryDir state;
    writeBytes(state.filePath("blocked"), "not a folder");
    VersionStore store(state.filePath("blocked/nomenkin"));
    writeFamily();
    const Report report = deleteName(Context{&store}, listName, "Ann").report;
    QVERIFY(report.written());
    QVERIFY2(report.versionProblem.startsWith(QStringLiteral("No earlier version was kept")),
             qPrintable(report.versionProblem));
    // The change is still recorded, so the command can be undone through the history even with no
    // version kept.
    QCOMPARE(report.changes.size(), 1);
    // Deleting empties slot 1 and does not move Bob up into it. A null and an empty QString
    // compare equal, so either form of "no name" passes.
    QCOMPARE(readListFile(listName, ListForm::Current)->name(1), QString());
}

// What Earlier Versions is handed: the list's versions and those of the "Lists.dat" beside it
// unless told another, newest first.
void ListCommandsTest::keptVersionsOfAListAndItsRegistry() {
    testfiles::WorkingFolder folder;
    QTemporaryDir state;
    QTemporaryDir other;
    VersionStore store(state.path());
    // The list lies outside the working folder on purpose: the registry then has to be looked for
    // beside the list, not in the current folder.
    const QString list = other.filePath(QStringLiteral("work.lst"));
    const QString registry = other.filePath(QStringLiteral("Lists.dat"));
    QVERIFY(store.keep(list, "one", QStringLiteral("Add Name"), 0));
    QVERIFY(store.keep(list, "two", QStringLiteral("Save"), 1));
    QVERIFY(store.keep(registry, "names", QStringLiteral("Add List"), 1));

    const KeptVersions kept = keptVersions(store, list);
    QCOMPARE(kept.listPath, list);
    QCOMPARE(kept.registryPath, registry);
    QCOMPARE(kept.list.size(), 2);
    // "Save" was kept after "Add Name", so it comes first.
    QCOMPARE(kept.list[0].command, QStringLiteral("Save"));
    QCOMPARE(kept.registry.size(), 1);
    // No list named: no list versions, and the working folder's registry.
    const KeptVersions none = keptVersions(store, QString());
    QVERIFY(none.list.isEmpty());
    QCOMPARE(none.registryPath, folder.filePath(QStringLiteral("Lists.dat")));
    // The store does hold versions of a Lists.dat, but of the one in the other folder. Versions
    // belong to a full path, so those must not turn up here.
    QVERIFY(none.registry.isEmpty());
}

void ListCommandsTest::restoreVersionIsAStep_data() {
    QTest::addColumn<bool>("withStore");
    QTest::addColumn<bool>("knownId");
    QTest::newRow("kept version") << true << true;
    QTest::newRow("version no longer kept") << true << false;
    QTest::newRow("no store in this session") << false << true;
}

// Restoring needs both a store and an id it still knows. The first row has both; each of the
// others lacks one and must leave the file untouched.
void ListCommandsTest::restoreVersionIsAStep() {
    QFETCH(bool, withStore);
    QFETCH(bool, knownId);
    testfiles::WorkingFolder folder;
    QTemporaryDir state;
    VersionStore store(state.path());
    const Context keeping{&store};
    writeFamily();
    const QByteArray original = readBytes(listName);
    QVERIFY(deleteName(keeping, listName, "Ann").report.written());
    const QByteArray changed = readBytes(listName);
    // value(0) gives a default version when the list is empty, and the check on its id then fails
    // cleanly instead of reading out of range.
    const EarlierVersion version = store.versions(listName).value(0);
    QVERIFY(!version.id.isEmpty());

    const Report report = restoreVersion(
        withStore ? keeping : noVersions, listName,
        knownId ? version.id : QStringLiteral("0000000000000000-0000"), version.when);
    // The text is built from the time passed in, not from the stored version, so it is the same
    // even when the restore is refused.
    QCOMPARE(report.command,
             QStringLiteral("Restore the version of %1")
                 .arg(version.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    if (!withStore || !knownId) {
        QCOMPARE(report.stage, Report::Stage::NotRead);
        QVERIFY(!report.failure.reason.isEmpty());
        QCOMPARE(readBytes(listName), changed);
        return;
    }
    QVERIFY2(report.written(), qPrintable(report.failure.reason));
    QCOMPARE(readBytes(listName), original);
    // The bytes it replaced are kept in turn, and the step undoes.
    QCOMPARE(store.versions(listName).size(), 2);
    CommandHistory history;
    history.record(report.command, report.changes);
    QVERIFY(history.undo(keeping).written());
    QCOMPARE(readBytes(listName), changed);
}

void ListCommandsTest::commandStopsWhenTheFolderIsLocked() {
    testfiles::WorkingFolder folder;
    writeFamily();
    const QByteArray before = readBytes(listName);
    // Another command holds the folder (a lock of this process excludes as another's does).
    Result<FolderLock> held = FolderLock::lockFolderOf(listName);
    QVERIFY(held.ok());
    const CountOutcome outcome = deleteName(noVersions, listName, "Ann");
    // The command stops at the lock, before it reads the list. Reading first and locking later
    // would let it work from stale content.
    QCOMPARE(outcome.report.stage, Report::Stage::NotRead);
    QVERIFY(!outcome.report.failure.reason.isEmpty());
    QCOMPARE(readBytes(listName), before);
}

// Six processes work on one list and one registry at the same time: 6 x 300 = 1800 counting
// commands and 6 x 8 = 48 Add Lists. Worker k writes only to slot k, but each write replaces the
// whole file, so without the lock one worker's write could undo another's.
void ListCommandsTest::manyProcessesLoseNoChange() {
    testfiles::WorkingFolder folder;
    constexpr int workers = 6;
    constexpr int rounds = 300;
    constexpr int listsEach = 8;
    QStringList names;
    for (int k = 1; k <= workers; ++k)
        names << QStringLiteral("Worker %1").arg(k);
    QVERIFY(writeListFile(listName, testfiles::listWithNames(names)));

    QList<QProcess *> processes;
    for (int k = 1; k <= workers; ++k) {
        // The test object owns the processes, so they are cleaned up with it even if a check below
        // ends the test early.
        auto *process = new QProcess(this);
        process->setWorkingDirectory(folder.path());
        // Passes the workers' output through to this program's own, so the message of a failing
        // worker can be seen.
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(
            QCoreApplication::applicationFilePath(),
            {"--worker", QString::number(k), QString::number(rounds), QString::number(listsEach)});
        processes << process;
    }
    for (QProcess *process : processes) {
        // The time limit is in milliseconds, so each wait allows up to four minutes.
        QVERIFY(process->waitForFinished(240000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
    // Every worker counted its rounds in its own person's nickname, and added its lists.
    const Result<ListDocument> list = readListFile(listName, ListForm::Current);
    QVERIFY(list.ok());
    // Nicknames start out empty and go up by one a round, so "300" means that no count was lost
    // and none was made twice.
    for (int k = 1; k <= workers; ++k)
        QCOMPARE(list->person(k).nickname, QString::number(rounds));
    const Result<ListRegistry> registry = readRegistry();
    QVERIFY(registry.ok());
    // The workers' registrations interleave in no fixed order, so the test asks whether a name is
    // present and not which slot it got.
    QSet<QString> registered;
    for (const QString &name : registry->names)
        registered.insert(name);
    for (int k = 1; k <= workers; ++k) {
        for (int i = 0; i < listsEach; ++i)
            QVERIFY(registered.contains(QStringLiteral("w%1-%2").arg(k).arg(i)));
    }
    qInfo("%d processes ran %d list commands and %d Add Lists; none was lost", workers,
          workers * rounds, workers * listsEach);
}

namespace {

// Arguments 0 and 1 are the program and "--worker"; the worker's number, its rounds and its lists
// follow. The number is also the person slot it counts in. A return of 0 means that all rounds and
// all lists were done.
int runWorker(const QStringList &args) {
    const int k = args.value(2).toInt();
    const int rounds = args.value(3).toInt();
    const int lists = args.value(4).toInt();
    int added = 0;
    for (int i = 0; i < rounds; ++i) {
        // Read, count one up and write, all under the lock; a lost write loses a count.
        ListOutcome o;
        // Tries again only while nothing was written, so a round cannot count twice. The outcome
        // is declared outside the loop so that the last failure can still be reported.
        for (int attempt = 0; attempt < 50; ++attempt) {
            // An empty nickname converts to 0, so the first round writes "1".
            o = changeList(noVersions, listName, "Count", [k](ListDocument &d) {
                PersonRecord &p = d.edit(k);
                p.nickname = QString::number(p.nickname.toInt() + 1);
            });
            if (o.report.written())
                break;
        }
        if (!o.report.written()) {
            qCritical("worker %d: %s", k, qPrintable(o.report.failure.reason));
            return 1;
        }
        // Spreads the Add Lists over the rounds: 300 / 8 = 37, so they fall at rounds 0, 37, 74
        // and so on to 259. Round 296 would be a ninth, which the first condition stops. The
        // rounds must be no fewer than the lists, or the divisor would be 0.
        if (added < lists && i % (rounds / lists) == 0) {
            // Under heavy load a command may wait for the lock longer than it is allowed to;
            // it then changes nothing and is tried again, as a user would.
            AddListOutcome a;
            for (int attempt = 0; attempt < 50; ++attempt) {
                a = addList(noVersions, QStringLiteral("w%1-%2").arg(k).arg(added));
                // Another try makes sense only if the command stopped before reading and left no
                // list file. Once the file exists, a repeat would be refused because the list is
                // already there.
                if (a.listCreated() || a.report.stage != Report::Stage::NotRead ||
                    QFile::exists(a.listPath))
                    break;
            }
            // The list file alone is not enough: the registry must have given it a slot as well,
            // and slots count from 1, so 0 means none.
            if (!a.listCreated() || !a.registered.ok() || a.registered->slot == 0) {
                qCritical("worker %d: Add List failed: %s", k, qPrintable(a.report.failure.reason));
                return 1;
            }
            ++added;
        }
    }
    return added == lists ? 0 : 1;
}

} // namespace

// One program in two roles. The worker role is picked before QTest::qExec sees the arguments, as
// it would take "--worker" for an option of its own.
int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    // value(1) is an empty string when no argument was given, so a plain run goes on to the tests.
    if (app.arguments().value(1) == QStringLiteral("--worker"))
        return runWorker(app.arguments());
    ListCommandsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_listcommands.moc"
