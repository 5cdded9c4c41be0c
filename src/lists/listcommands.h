// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/personops.h"
#include "storage/listdocument.h"
#include "storage/listregistry.h"
#include "storage/result.h"
#include "storage/versionstore.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Every change the program makes to a list file or to "Lists.dat" goes through here: under the
// lock of the files' folder the file is read, changed, written with the safe replacement, and
// the bytes it replaced are kept as an earlier version. Each command gives back the facts its
// message needs and, for every file whose bytes changed, the bytes before and after, from which
// the history undoes and redoes it. No widget, no message to the user: the window says it.
namespace listcommands {

// One file as a command found it and left it; no value means there was no file.
struct FileChange {
    QString path;          // as the command was given it
    QString canonicalPath; // the file really written, for telling files apart
    std::optional<QByteArray> before;
    std::optional<QByteArray> after;
    // One of the program's own files that is no list (the sync's state): written private to
    // the user, as writePrivateFile() writes it, by undo and redo too.
    bool privateFile = false;
};

// How far a command got, and what it changed on disk.
struct Report {
    enum class Stage {
        NotRead,    // stopped before the change was made: nothing happened
        NotWritten, // the change was made, but the write failed: no file changed
        Unchanged,  // read, and nothing needed writing: no file was touched
        Written,
    };
    Stage stage = Stage::NotRead;
    QString command;           // what the command was, for the history: "Delete Name “Ann”"
    Failure failure;           // why it stopped, when it did
    QList<FileChange> changes; // the files whose bytes changed, in the order written
    QString versionProblem;    // why an earlier version of a replaced file was not kept

    bool written() const { return stage == Stage::Written; }
    // Whether the command did all it had to: written, or nothing to write.
    bool done() const { return stage == Stage::Written || stage == Stage::Unchanged; }
};

// What a command needs besides its own arguments, handed to it by whoever runs it (the
// window, a test, the bench).
struct Context {
    // Where the bytes that commands replace are kept as earlier versions; none are kept
    // without a store. The program's is the one under the user's state folder.
    VersionStore *versions = nullptr;
};

// A command on one list in the current form: the change is given the document as read.
struct ListOutcome {
    Report report;
    ListDocument document; // the list as changed; empty while not read
};
ListOutcome changeList(const Context &context, const QString &path, const QString &command,
                       const std::function<void(ListDocument &)> &change);

// File > Save: the seven fields into every slot named `currentName`, the colours on show into
// the header.
struct SaveOutcome : ListOutcome {
    int stored = 0;
};
SaveOutcome saveFields(const Context &context, const QString &path, const QString &currentName,
                       const personops::PersonFields &fields, const ColourScheme &scheme);

// Add Name, Delete Name, Rename Name.
struct SlotOutcome : ListOutcome {
    int slot = 0; // the slot given or renamed; 0 for none
};
SlotOutcome addName(const Context &context, const QString &path, const QString &name);
struct CountOutcome : ListOutcome {
    int count = 0; // slots cleared, aliases emptied
};
CountOutcome deleteName(const Context &context, const QString &path, const QString &currentName);
SlotOutcome renameName(const Context &context, const QString &path, const QString &currentName,
                       const QString &newName);

// Add Alias, Delete Alias, Rename Alias.
struct AliasOutcome : ListOutcome {
    personops::AliasSlot slot;
};
AliasOutcome addAlias(const Context &context, const QString &path, const QString &currentName,
                      const QString &alias);
CountOutcome deleteAlias(const Context &context, const QString &path, const QString &currentName,
                         const QString &alias);
AliasOutcome renameAlias(const Context &context, const QString &path, const QString &currentName,
                         const QString &currentAlias, const QString &newAlias);

// Add List: a new, empty list file at `name` + ".lst" (never over an existing file), then the
// name entered in the registry. The list file is made even when the registry cannot take the
// name; `registered` then says why not.
struct AddListOutcome {
    Report report;    // the list file and the registry, as far as they were written
    QString listPath; // name + ".lst"
    // Whether the list file was made: the report's stage is Written from then on, whatever
    // became of the registration.
    bool listCreated() const { return report.written(); }
    Result<Registration> registered = Failure{QCoreApplication::translate(
        "Lists", "The list was not registered: its file was not made.")};
};
AddListOutcome addList(const Context &context, const QString &name,
                       const QString &registryPath = registryFileName);

// Load List's upgrade of a list in the form of earlier versions: read in the form its first
// item tells and, when that is the old one, written back in the current form.
struct LoadOutcome {
    Report report;
    ListForm form = ListForm::Current;
    ListDocument document;
    bool upgraded() const { return form == ListForm::Legacy && report.written(); }
};
LoadOutcome readAndUpgrade(const Context &context, const QString &path);

// File > Save as text: the text export of the list at `path`, written to `path` + ".txt" under
// the folder's lock. Not a list change: no step, no earlier version. `textMade` tells whether
// the export's text was made from the list (a failure before it is the list's or the text's;
// after it, the write's).
struct ExportOutcome {
    Report report;
    QString target;
    bool textMade = false;
};
ExportOutcome saveAsText(const QString &path);
// The same export of `document`, the list read from `path`, written to `target` instead, under
// the target folder's lock (the command line's export --text -o): the same bytes, in the
// list's code page. The list was read: the stage starts at NotWritten.
ExportOutcome saveAsText(const ListDocument &document, const QString &path, const QString &target);

// An export's bytes, made from a list already read, written to `target` with the safe
// replacement under the target folder's lock; `command` names it in the report. Not a list
// change: no step, no earlier version. The stage starts at NotWritten.
Report writeExport(const QString &command, const QString &target, const QByteArray &bytes);

// Writes a file that is no list (an export) with `write`, under its folder's lock: every write
// of this program holds the lock while its temporary file stands, so that the file is never
// taken for what a killed save left.
Status writeUnderLock(const QString &path, const std::function<Status()> &write);

// The program's own files that are no list (the sync's pairings, state, journal and kept
// cards) are private to the user. makePrivateFolder() makes `folder` and any missing folder
// above it mode 0700 (and `folder` so when it exists already); writePrivateFile() writes
// `bytes` as the file at `path` with the safe replacement, mode 0600, its folder made private
// first. The caller holds the folder's lock, as writeUnderLock() takes it, across what it
// reads and writes.
Status makePrivateFolder(const QString &folder);
Status writePrivateFile(const QString &path, const QByteArray &bytes);

// Puts `bytes` in place as the whole file at `path` (a restored earlier version, an import),
// under the same lock and with the same earlier version kept.
Report replaceWith(const Context &context, const QString &path, const QByteArray &bytes,
                   const QString &command);

// Tools > Earlier Versions: the versions kept of the list at `listPath` (none when no list is
// named) and of the "Lists.dat" at `registryPath`, by default the one in the list's folder;
// each newest first.
struct KeptVersions {
    QString listPath;
    QString registryPath;
    QList<EarlierVersion> list;
    QList<EarlierVersion> registry;
};
KeptVersions keptVersions(const VersionStore &store, const QString &listPath,
                          const QString &registryPath = QString());

// Restore: the version `versionId` of the file at `filePath`, replaced at `when`, put back as
// the whole file through replaceWith(), a step of its own. Stops before writing (NotRead) when
// the context keeps no versions or the version cannot be read.
Report restoreVersion(const Context &context, const QString &filePath, const QString &versionId,
                      const QDateTime &when);

// Removes the temporary files that saves killed in an earlier session left in `folder`, under
// the folder's lock; when another program holds the lock, nothing is done now. What the first
// write of a session into a folder also does.
void sweepFolder(const QString &folder);

// Undo and redo: writes each file's `before` (undo) or `after` (redo) bytes, or removes the
// file where that side has none, but only when every file still holds exactly the bytes of the
// other side, as this program left it; otherwise nothing is written and the failure names the
// file.
enum class Direction { Undo, Redo };
Report applyStep(const Context &context, const QList<FileChange> &changes, Direction direction,
                 const QString &command);

} // namespace listcommands
