// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/listcommands.h"

#include "lists/currentformlist.h"
#include "lists/listfigures.h"
#include "lists/textexport.h"
#include "storage/folderlock.h"
#include "storage/listfile.h"
#include "storage/littersweep.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"
#include "storage/systemcalls.h"
#include "storage/targetpath.h"
#include "storage/versionstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace listcommands {
namespace {

// A link counts as there even when its target is missing, since exists() follows the link and
// would say no. So addList does not take the name of a dangling link, and currentBytes tries to
// read it instead of reporting that there is no file.
bool fileExists(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The bytes of a file, or no value when there is no file.
Result<std::optional<QByteArray>> currentBytes(const QString &path) {
    // No value means no file, which is not the same as an empty file: applyStep removes a file for
    // the one and writes zero bytes for the other.
    if (!fileExists(path))
        return std::optional<QByteArray>();
    Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return Failure{bytes.error()};
    return std::optional<QByteArray>(std::move(*bytes));
}

// Whether `folder` is swept already this session; marks it swept.
bool sweptBefore(const QString &folder) {
    // One set for the whole process, shared by sweepOnce and sweepFolder, so a folder swept
    // through either is not swept again through the other. The mutex makes the look-up and the
    // insertion one step, so two threads cannot both be told that the folder is new.
    static std::mutex mutex;
    static QSet<QString> swept;
    const std::lock_guard<std::mutex> lock(mutex);
    if (swept.contains(folder))
        return true;
    // The folder is marked before its sweep has run, so a sweep that fails is not tried again at
    // each later write.
    swept.insert(folder);
    return false;
}

// The first write into a folder in this session also removes the temporary files that a save
// killed in an earlier session left there. The caller holds the folder's lock, under which no
// temporary file belongs to a running writer.
void sweepOnce(const QString &canonicalPath) {
    // The folder comes from the canonical path because sweepFolder marks folders by their
    // canonical path too; two spellings of one folder would otherwise be two entries in the set.
    const QString folder = QFileInfo(canonicalPath).path();
    // What cannot be removed stays for the next session; the command has done its work.
    if (!sweptBefore(folder))
        (void)sweepLitter(folder);
}

// Writes `after` over the file at `path`, or removes the file when it has no value, and keeps
// the bytes it replaced; a `privateFile` is written mode 0600 whether it stood there or not.
// The caller holds the lock of the file's folder.
Status putFile(const Context &context, const QString &path, const QString &canonicalPath,
               const std::optional<QByteArray> &before, const std::optional<QByteArray> &after,
               const QString &command, QString &versionProblem, int peopleBefore = -1,
               bool privateFile = false) {
    // The file is written or removed before anything else. A failure returns from here, with
    // nothing swept and no version kept for a change that did not happen.
    if (after) {
        if (const Status written =
                privateFile ? writePrivateFile(path, *after) : replaceFile(path, *after);
            !written)
            return written;
    } else if (QFile file(path); !file.remove()) {
        return Failure{QCoreApplication::translate("Lists", "Cannot remove %1: %2")
                           .arg(shownPath(path), file.errorString())};
    }
    sweepOnce(canonicalPath);
    // A version is kept only of bytes the write has replaced: a file just made has no `before`,
    // and writing the same bytes again loses nothing. Without a version store in the context this
    // step is left out.
    if (before && before != after && context.versions) {
        // A negative count means the caller does not know it, so it is worked out from the old
        // bytes. runOnList has the list parsed already and passes its own count.
        if (peopleBefore < 0)
            peopleBefore = peopleInFile(canonicalPath, *before);
        const Status kept = context.versions->keep(canonicalPath, *before, command, peopleBefore);
        // The file is written by now, so a version that cannot be kept does not fail the command;
        // the problem is told beside the success. Only the first is held, as addList and applyStep
        // pass the same text to several calls.
        if (!kept && versionProblem.isEmpty())
            versionProblem = kept.error();
    }
    return Status::success();
}

// Writes `document` over the list at `path`, whose bytes were `before`, and says in `report`
// how far it got and what changed. The caller holds the folder's lock.
void writeList(const Context &context, const QString &path, const QByteArray &before,
               const ListDocument &document, Report &report, int peopleBefore = -1) {
    // Set before the list is serialised, so that both early returns below leave the stage at not
    // written.
    report.stage = Report::Stage::NotWritten;
    const Result<QByteArray> after = serialiseListDocument(document, path);
    if (!after) {
        report.failure = after.failure();
        return;
    }
    const Result<QString> canonical = canonicalTargetPath(path);
    // A path that cannot be made canonical is used as it was given: the canonical form serves the
    // sweep, the kept version and the recorded change, while the writing itself goes to `path`.
    const QString canonicalPath = canonical ? *canonical : path;
    if (const Status put = putFile(context, path, canonicalPath, before, *after, report.command,
                                   report.versionProblem, peopleBefore);
        !put) {
        report.failure = put.failure();
        return;
    }
    report.stage = Report::Stage::Written;
    // A command that leaves the bytes as they were still counts as written but records no change,
    // and so gives the history no step to undo.
    if (*after != before)
        report.changes.append(FileChange{path, canonicalPath, before, *after});
}

// The bytes of a file read under the lock of its folder, which is held while this lives.
struct LockedRead {
    FolderLock lock;
    QByteArray bytes;
};

// Takes the lock of the file's folder and reads the file under it; on failure says why in
// `report` and gives nothing.
std::optional<LockedRead> lockAndRead(const QString &path, Report &report) {
    // The lock is taken before the read, so the bytes cannot be made stale by another writer that
    // takes the same lock. If the read fails, the lock goes when this function returns.
    Result<FolderLock> lock = FolderLock::lockFolderOf(path);
    if (!lock) {
        report.failure = lock.failure();
        return std::nullopt;
    }
    Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes) {
        report.failure = bytes.failure();
        return std::nullopt;
    }
    // The lock moves out together with the bytes: the caller keeps the folder locked for as long
    // as it keeps this value.
    return LockedRead{std::move(*lock), std::move(*bytes)};
}

// Reads, changes and writes one list under its folder's lock.
template <typename Outcome>
Outcome runOnList(const Context &context, const QString &path, const QString &command,
                  const std::function<void(Outcome &)> &change) {
    Outcome outcome;
    Report &report = outcome.report;
    report.command = command;
    if (path.isEmpty()) {
        // The same reason the reader gives for a list not named.
        report.failure = readCurrentFormList(path).failure();
        return outcome;
    }
    // This lives until the function returns, so one lock covers the reading, the change and the
    // writing. Were it released earlier, a save made in between would be overwritten by a document
    // built from older bytes.
    const std::optional<LockedRead> bytes = lockAndRead(path, report);
    if (!bytes)
        return outcome;
    Result<ListDocument> read = parseCurrentFormList(bytes->bytes, path);
    if (!read) {
        report.failure = read.failure();
        return outcome;
    }
    outcome.document = std::move(*read);
    // How many people the list had, for its earlier version: names only, nothing decoded
    // twice.
    const int peopleBefore = outcome.document.namedPeople();
    // The people are counted before this call because the count goes with the old bytes: if a
    // deletion takes a list from 12 people to 11, the version kept is recorded with 12. The list
    // is written afterwards whatever the change did; its result is only stored in the outcome.
    change(outcome);
    writeList(context, path, bytes->bytes, outcome.document, report, peopleBefore);
    return outcome;
}

} // namespace

void sweepFolder(const QString &folder) {
    // The canonical path is empty when the folder does not exist, and then there is nothing to
    // lock or to sweep.
    const QString where = QFileInfo(folder).canonicalFilePath();
    if (where.isEmpty())
        return;
    // The lock of the folder itself: a file of that name need not exist.
    Result<FolderLock> lock =
        FolderLock::lockFolderOf(where + QStringLiteral("/.nomenkin-sweep"), 0);
    // The order of the two tests matters: sweptBefore also marks the folder, so it is asked only
    // once the lock is held. A folder whose lock could not be had stays unmarked, and a later
    // write can still sweep it.
    if (!lock || sweptBefore(where))
        return;
    (void)sweepLitter(where);
}

// The general form of the commands below: the caller's function gets the document as read under
// the lock, and what it leaves there is written. It must not run another command on the same
// folder, since the lock is held while it runs.
ListOutcome changeList(const Context &context, const QString &path, const QString &command,
                       const std::function<void(ListDocument &)> &change) {
    return runOnList<ListOutcome>(context, path, command,
                                  [&change](ListOutcome &o) { change(o.document); });
}

// The colours and the person's fields go into one document and one write, so the save is a single
// change of the file and a single step to undo.
SaveOutcome saveFields(const Context &context, const QString &path, const QString &currentName,
                       const personops::PersonFields &fields, const ColourScheme &scheme) {
    return runOnList<SaveOutcome>(
        context, path, QStringLiteral("Save %1").arg(quoted(currentName)), [&](SaveOutcome &o) {
            // The colour numbers on show, so that system colours stay system colours.
            o.document.header.setScheme(scheme);
            // What storeFields gives back is handed on in the outcome; it does not decide whether
            // the list is written, so the colours set above are saved in either case.
            o.stored = personops::storeFields(o.document, currentName, fields);
        });
}

SlotOutcome addName(const Context &context, const QString &path, const QString &name) {
    return runOnList<SlotOutcome>(
        context, path, QStringLiteral("Add Name %1").arg(quoted(name)),
        [&](SlotOutcome &o) { o.slot = personops::addName(o.document, name); });
}

// The command text is both the report's name for the change and the label of the version kept,
// here of the list as it was with the name still in it.
CountOutcome deleteName(const Context &context, const QString &path, const QString &currentName) {
    return runOnList<CountOutcome>(
        context, path, QStringLiteral("Delete Name %1").arg(quoted(currentName)),
        [&](CountOutcome &o) { o.count = personops::deleteName(o.document, currentName); });
}

// Both names are filled in by one call of arg(), which replaces the places in a single pass. With
// two calls in a row, a current name that itself contains %2 would have the new name put into it.
SlotOutcome renameName(const Context &context, const QString &path, const QString &currentName,
                       const QString &newName) {
    return runOnList<SlotOutcome>(
        context, path,
        QStringLiteral("Rename Name %1 to %2").arg(quoted(currentName), quoted(newName)),
        [&](SlotOutcome &o) { o.slot = personops::renameName(o.document, currentName, newName); });
}

AliasOutcome addAlias(const Context &context, const QString &path, const QString &currentName,
                      const QString &alias) {
    return runOnList<AliasOutcome>(
        context, path, QStringLiteral("Add Alias %1").arg(quoted(alias)),
        [&](AliasOutcome &o) { o.slot = personops::addAlias(o.document, currentName, alias); });
}

CountOutcome deleteAlias(const Context &context, const QString &path, const QString &currentName,
                         const QString &alias) {
    return runOnList<CountOutcome>(
        context, path, QStringLiteral("Delete Alias %1").arg(quoted(alias)),
        [&](CountOutcome &o) { o.count = personops::deleteAlias(o.document, currentName, alias); });
}

// The alias is looked for under `currentName` only, though the command text names just the two
// aliases. They are filled in by one arg() call, as in renameName.
AliasOutcome renameAlias(const Context &context, const QString &path, const QString &currentName,
                         const QString &currentAlias, const QString &newAlias) {
    return runOnList<AliasOutcome>(
        context, path,
        QStringLiteral("Rename Alias %1 to %2").arg(quoted(currentAlias), quoted(newAlias)),
        [&](AliasOutcome &o) {
            o.slot = personops::renameAlias(o.document, currentName, currentAlias, newAlias);
        });
}

AddListOutcome addList(const Context &context, const QString &name, const QString &registryPath) {
    AddListOutcome outcome;
    Report &report = outcome.report;
    outcome.listPath = listFileFor(name);
    const QString command = QStringLiteral("Add List %1").arg(quoted(name));
    report.command = command;
    // Both folders are locked in one call and stay locked to the end, so the test for an existing
    // list, the new list and the registry entry are one piece to other writers that take these
    // locks.
    Result<FolderLock> lock = FolderLock::lockFoldersOf({outcome.listPath, registryPath});
    if (!lock) {
        report.failure = lock.failure();
        return outcome;
    }
    // Tested under the lock, so another program that takes it cannot make the list between this
    // test and the write. The existing file is not touched.
    if (fileExists(outcome.listPath)) {
        report.failure = Failure{QCoreApplication::translate("Lists", "%1 already exists.")
                                     .arg(shownPath(outcome.listPath)),
                                 FailureKind::ListExists, outcome.listPath};
        return outcome;
    }
    report.stage = Report::Stage::NotWritten;
    const Result<QByteArray> listBytes = serialiseListDocument(newListDocument(), outcome.listPath);
    if (!listBytes) {
        report.failure = listBytes.failure();
        return outcome;
    }
    const Result<QString> listCanonical = canonicalTargetPath(outcome.listPath);
    const QString listCanonicalPath = listCanonical ? *listCanonical : outcome.listPath;
    // The missing `before` says that the file is new: no version is kept, and undoing the recorded
    // change removes the file instead of emptying it.
    if (const Status put = putFile(context, outcome.listPath, listCanonicalPath, std::nullopt,
                                   *listBytes, command, report.versionProblem);
        !put) {
        report.failure = put.failure();
        return outcome;
    }
    report.stage = Report::Stage::Written;
    report.changes.append(
        FileChange{outcome.listPath, listCanonicalPath, std::nullopt, *listBytes});

    // The registry: a missing one is taken as empty slots and made; a full one is written
    // back as it is.
    const Result<std::optional<QByteArray>> before = currentBytes(registryPath);
    // From here on the list exists and its change is recorded, so a failure goes into `registered`
    // and not into the report. The caller can thus tell a list that was made but not registered
    // from one that was not made.
    if (!before) {
        outcome.registered = Failure{before.error()};
        return outcome;
    }
    ListRegistry registry;
    Registration registration;
    if (before->has_value())
        registry = parseRegistry(**before);
    else
        registration.created = true;
    // The slot is whatever enterName gives. When it leaves the registry as it was, the bytes
    // normally come out the same, and the comparison further down records no change for the
    // registry.
    registration.slot = enterName(registry, name);
    const Result<QByteArray> after = serialiseRegistry(registry);
    if (!after) {
        outcome.registered = Failure{QCoreApplication::translate("Lists", "Cannot save %1: %2")
                                         .arg(shownPath(registryPath), after.error())};
        return outcome;
    }
    const Result<QString> registryCanonical = canonicalTargetPath(registryPath);
    const QString canonicalPath = registryCanonical ? *registryCanonical : registryPath;
    if (const Status put = putFile(context, registryPath, canonicalPath, *before, *after, command,
                                   report.versionProblem);
        !put) {
        outcome.registered = Failure{put.error()};
        return outcome;
    }
    // A registry that was missing differs from any bytes, even empty ones, so making it is always
    // recorded. The step then has two changes, the list first and the registry second, and
    // applyStep goes through them in that order.
    if (*before != std::optional<QByteArray>(*after))
        report.changes.append(FileChange{registryPath, canonicalPath, *before, *after});
    outcome.registered = registration;
    return outcome;
}

LoadOutcome readAndUpgrade(const Context &context, const QString &path) {
    LoadOutcome outcome;
    Report &report = outcome.report;
    report.command =
        QStringLiteral("Load List (upgrade to version %1)").arg(currentFormatVersionText());
    // Reading needs no lock: a file is only ever replaced whole.
    Result<DetectedList> read = readListFileDetectingForm(path);
    if (!read) {
        report.failure = read.failure();
        return outcome;
    }
    // The form and the document are handed over before the upgrade is tried. If the lock or the
    // second read fails, the caller still has the list as first read, along with the reason it was
    // not upgraded.
    outcome.form = read->form;
    outcome.document = std::move(read->document);
    // A list in the current form ends here, without a lock and without a write.
    if (outcome.form == ListForm::Current) {
        report.stage = Report::Stage::Unchanged;
        return outcome;
    }
    // The upgrade reads the file again under the lock, in case another program changed it
    // in between; what stops it then stops the upgrade.
    report.stage = Report::Stage::NotWritten;
    const std::optional<LockedRead> bytes = lockAndRead(path, report);
    if (!bytes)
        return outcome;
    Result<DetectedList> again = parseListDetectingForm(bytes->bytes, path);
    if (!again) {
        report.failure = again.failure();
        return outcome;
    }
    outcome.form = again->form;
    outcome.document = std::move(again->document);
    // Another program may have upgraded the file between the two reads. What it wrote is then
    // taken as the document, and nothing is written over it.
    if (outcome.form == ListForm::Current) {
        report.stage = Report::Stage::Unchanged;
        return outcome;
    }
    // No count of people is passed, so putFile takes it from the old bytes when it keeps them as a
    // version.
    writeList(context, path, bytes->bytes, outcome.document, report);
    return outcome;
}

// Makes `folder` and any missing folder above it, each private to the user; `folder` itself
// is made private when it exists already.
Status makePrivateFolder(const QString &folder) {
    const QByteArray native = QFile::encodeName(folder);
    // The folder is tried first and those above it only when this reports a missing one. For
    // /a/b/c with only /a there, c fails, the call for b succeeds, and c is tried again. /a is not
    // touched, so folders that stood there above the missing ones keep their mode.
    if (::mkdir(native.constData(), 0700) != 0) {
        // Saved at once, because the calls that follow may change errno before the message is put
        // together.
        const int error = errno;
        if (error == ENOENT) {
            const QString parent = QFileInfo(folder).absolutePath();
            // A root is its own parent, so without this test the recursion would not end.
            if (parent == folder)
                return Failure{
                    QCoreApplication::translate("Lists", "Cannot create the folder %1: %2.")
                        .arg(shownPath(folder), systemError(error))};
            if (const Status made = makePrivateFolder(parent); !made)
                return made;
            // Another process may have made the folder since the first attempt, so finding it
            // there is no failure.
            if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
                return Failure{
                    QCoreApplication::translate("Lists", "Cannot create the folder %1: %2.")
                        .arg(shownPath(folder), systemError(errno))};
        } else if (error != EEXIST) {
            return Failure{QCoreApplication::translate("Lists", "Cannot create the folder %1: %2.")
                               .arg(shownPath(folder), systemError(error))};
        }
    }
    struct stat st {};
    // mkdir also says EEXIST for a plain file of that name, so what stands there is checked. stat
    // follows links, so a link to a folder passes, and the mode is then that of the folder it
    // leads to.
    if (::stat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return Failure{
            QCoreApplication::translate("Lists", "%1 is not a folder.").arg(shownPath(folder))};
    // Run for a new folder as well, since the umask can take bits away from the mode given to
    // mkdir. The mask 07777 takes in the set-id and sticky bits, so 01700 is set back to 0700 too.
    if ((st.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return Failure{
            QCoreApplication::translate("Lists", "Cannot make the folder %1 private: %2.")
                .arg(shownPath(folder), systemError(errno))};
    return Status::success();
}

// Writes `bytes` as the file at `path` with the safe replacement, the file private to the
// user: it is made (empty) with mode 0600 first when missing, which the replacement keeps.
Status writePrivateFile(const QString &path, const QByteArray &bytes) {
    if (const Status folder = makePrivateFolder(QFileInfo(path).absolutePath()); !folder)
        return folder;
    const QByteArray native = QFile::encodeName(path);
    // Without O_TRUNC, bytes already in the file stay until the replacement puts the new ones in
    // their place. O_NOFOLLOW makes the open fail when the last part of the path is a link, so the
    // mode of a file elsewhere is not changed.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return Failure{QCoreApplication::translate("Lists", "Cannot write %1: %2.")
                           .arg(shownPath(path), systemError(errno))};
    // The mode given to open counts only for a file it creates, so one that stood there with 0644,
    // say, is made private here, before the new bytes are written.
    const bool privateMode = ::fchmod(fd, 0600) == 0;
    // Kept before close, which may set errno itself; the message below needs the reason from
    // fchmod.
    const int error = errno;
    ::close(fd);
    if (!privateMode)
        return Failure{QCoreApplication::translate("Lists", "Cannot make %1 private: %2.")
                           .arg(shownPath(path), systemError(error))};
    return replaceFile(path, bytes);
}

Status writeUnderLock(const QString &path, const std::function<Status()> &write) {
    // The lock is a local that outlives the call of `write`, so it is released only after the
    // result is there. When it cannot be had, `write` is not called at all.
    Result<FolderLock> lock = FolderLock::lockFolderOf(path);
    if (!lock)
        return Failure{lock.error()};
    return write();
}

ExportOutcome saveAsText(const QString &path) {
    // The ending is added, not exchanged: a list "friends.old" is exported to "friends.old.txt".
    const QString target = path + QStringLiteral(".txt");
    // The list is read whole before the export is touched, so a list that cannot be read
    // leaves any earlier export as it was.
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read) {
        ExportOutcome outcome;
        outcome.report.command = QStringLiteral("Save as text");
        outcome.target = target;
        outcome.report.failure = read.failure();
        return outcome;
    }
    return saveAsText(*read, path, target);
}

ExportOutcome saveAsText(const ListDocument &document, const QString &path, const QString &target) {
    ExportOutcome outcome;
    Report &report = outcome.report;
    report.command = QStringLiteral("Save as text");
    outcome.target = target;
    report.stage = Report::Stage::NotWritten;
    const Result<QByteArray> bytes = textExportBytes(document, path);
    if (!bytes) {
        report.failure = bytes.failure();
        return outcome;
    }
    // Set before the file is written, so a failure with this flag set lies in the writing and one
    // without it in making the text.
    outcome.textMade = true;
    // The report is replaced whole, stage and failure included, by that of the writing.
    report = writeExport(report.command, target, *bytes);
    return outcome;
}

Report writeExport(const QString &command, const QString &target, const QByteArray &bytes) {
    Report report;
    report.command = command;
    report.stage = Report::Stage::NotWritten;
    // The target is replaced directly and not through putFile, so an earlier export is not kept as
    // a version. No change is recorded either, which leaves an export out of the history.
    if (const Status written = writeUnderLock(target, [&] { return replaceFile(target, bytes); });
        !written) {
        report.failure = written.failure();
        return report;
    }
    report.stage = Report::Stage::Written;
    return report;
}

Report replaceWith(const Context &context, const QString &path, const QByteArray &bytes,
                   const QString &command) {
    Report report;
    report.command = command;
    Result<FolderLock> lock = FolderLock::lockFolderOf(path);
    if (!lock) {
        report.failure = lock.failure();
        return report;
    }
    // Read under the lock, so that these are the very bytes the write replaces. A missing file is
    // no failure: it is made, and undoing that removes it.
    const Result<std::optional<QByteArray>> before = currentBytes(path);
    if (!before) {
        report.failure = before.failure();
        return report;
    }
    report.stage = Report::Stage::NotWritten;
    const Result<QString> canonical = canonicalTargetPath(path);
    const QString canonicalPath = canonical ? *canonical : path;
    if (const Status put =
            putFile(context, path, canonicalPath, *before, bytes, command, report.versionProblem);
        !put) {
        report.failure = put.failure();
        return report;
    }
    report.stage = Report::Stage::Written;
    // Putting back bytes the file already holds succeeds without a recorded change.
    if (*before != std::optional<QByteArray>(bytes))
        report.changes.append(FileChange{path, canonicalPath, *before, bytes});
    return report;
}

KeptVersions keptVersions(const VersionStore &store, const QString &listPath,
                          const QString &registryPath) {
    KeptVersions kept;
    kept.listPath = listPath;
    kept.registryPath = registryPath;
    // Without a registry path, the registry is looked for beside the list: /lists/friends gives
    // the registry file in /lists. With no list either, the current folder is used.
    if (kept.registryPath.isEmpty()) {
        const QString folder =
            listPath.isEmpty() ? QDir::currentPath() : QFileInfo(listPath).absolutePath();
        kept.registryPath = folder + QLatin1Char('/') + registryFileName;
    }
    // With no list named, only the registry's versions are looked up and `list` stays as it was
    // made.
    if (!listPath.isEmpty())
        kept.list = store.versions(listPath);
    kept.registry = store.versions(kept.registryPath);
    return kept;
}

Report restoreVersion(const Context &context, const QString &filePath, const QString &versionId,
                      const QDateTime &when) {
    const QString command =
        QStringLiteral("Restore the version of %1")
            .arg(when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Tested first, since the store is used to read the version. putFile, by contrast, does
    // without a store.
    if (!context.versions) {
        Report report;
        report.command = command;
        report.failure = Failure{
            QCoreApplication::translate("Lists", "No earlier versions are kept in this session.")};
        return report;
    }
    const Result<QByteArray> bytes = context.versions->read(filePath, versionId);
    if (!bytes) {
        Report report;
        report.command = command;
        report.failure = bytes.failure();
        return report;
    }
    // The version is read before any lock is taken; replaceWith takes the lock itself. The bytes
    // it replaces are kept as a version in their turn, so a restore can itself be taken back.
    return replaceWith(context, filePath, *bytes, command);
}

Report applyStep(const Context &context, const QList<FileChange> &changes, Direction direction,
                 const QString &command) {
    Report report;
    report.command = command;
    QStringList paths;
    for (const FileChange &change : changes)
        paths << change.path;
    // All the folders are locked before the first check and stay locked until the last write, so
    // what the checks find still holds, among writers that take these locks, when the files are
    // written.
    Result<FolderLock> lock = FolderLock::lockFoldersOf(paths);
    if (!lock) {
        report.failure = lock.failure();
        return report;
    }
    // Every file must hold what this program left there, or nothing is written at all.
    for (const FileChange &change : changes) {
        // An undo expects what the command left, a redo what it found. After Add List, an undo
        // expects the list's bytes, while a redo expects no file.
        const std::optional<QByteArray> &expected =
            direction == Direction::Undo ? change.after : change.before;
        const Result<std::optional<QByteArray>> now = currentBytes(change.path);
        if (!now) {
            report.failure = now.failure();
            return report;
        }
        // Whole contents are compared, not times or sizes, and a missing file differs from an
        // empty one. A file that should be there but is gone gets the first message below, one
        // that should be gone but is there the second.
        if (*now != expected) {
            report.failure = Failure{
                (expected ? QCoreApplication::translate(
                                "Lists", "%1 was changed since, by hand or by another program; "
                                         "it was left as it is.")
                          : QCoreApplication::translate(
                                "Lists", "%1 was made again since, by hand or by another "
                                         "program; it was left as it is."))
                    .arg(shownPath(change.path))};
            return report;
        }
    }
    report.stage = Report::Stage::NotWritten;
    QList<FileChange> done;
    for (const FileChange &change : changes) {
        const std::optional<QByteArray> &from =
            direction == Direction::Undo ? change.after : change.before;
        // No value here makes putFile remove the file, which is how undoing the making of a list
        // deletes it.
        const std::optional<QByteArray> &to =
            direction == Direction::Undo ? change.before : change.after;
        const Status put = putFile(context, change.path, change.canonicalPath, from, to, command,
                                   report.versionProblem, -1, change.privateFile);
        if (!put) {
            // The files written already go back, so that the step stays whole on either side.
            QString ignored;
            // Only files already written are in `done`; the one that failed is not. For each, the
            // two sides change places in the call, so `was` is written over `is`. The result is
            // not looked at, and the failure reported is the one that stopped the step.
            for (const FileChange &back : done) {
                const std::optional<QByteArray> &was =
                    direction == Direction::Undo ? back.after : back.before;
                const std::optional<QByteArray> &is =
                    direction == Direction::Undo ? back.before : back.after;
                (void)putFile(context, back.path, back.canonicalPath, is, was, command, ignored, -1,
                              back.privateFile);
            }
            report.failure = put.failure();
            return report;
        }
        done.append(change);
        // Recorded in the direction just applied, so for an undo the `before` in the report is the
        // step's `after`.
        report.changes.append(
            FileChange{change.path, change.canonicalPath, from, to, change.privateFile});
    }
    report.stage = Report::Stage::Written;
    return report;
}

} // namespace listcommands
