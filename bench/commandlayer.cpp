// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandlayer.h"

#include "lists/commandhistory.h"
#include "lists/currentformlist.h"
#include "lists/listcommands.h"
#include "lists/personops.h"
#include "storage/folderlock.h"
#include "storage/listfile.h"
#include "storage/versionstore.h"

#include <iostream>

namespace {

// What the undo history of 1000 commands on a list holds, each file state shared between the
// step that wrote it and the next one.
void printHistoryFigure(const ListWorkload &w) {
    const QString name = w.document.person(1).name;
    CommandHistory history;
    bool add = true;
    for (int i = 0; i < CommandHistory::defaultMaxSteps; ++i) {
        const listcommands::Report report =
            add ? listcommands::addAlias({}, w.commandFile(), name, QStringLiteral("Nan")).report
                : listcommands::deleteAlias({}, w.commandFile(), name, QStringLiteral("Nan"))
                      .report;
        add = !add;
        history.record(report.command, report.changes);
    }
    std::cout << "\nUndo history after " << CommandHistory::defaultMaxSteps << " commands on the "
              << w.key << " list (" << formatBytes(static_cast<double>(w.bytes.size()))
              << "): " << history.size() << " steps, "
              << formatFixed(static_cast<double>(history.keptBytes()) / 1e6, 1)
              << " MB kept (bound " << CommandHistory::defaultMaxBytes / (1024 * 1024) << " MB)\n";
}

} // namespace

void registerCommandLayer(const ListWorkload &w, const FileLayerBenches &files, BenchTable &table) {
    // What a command adds to its write: the folder lock, and the copy of the replaced bytes
    // kept as an earlier version (in its steady state: the file's 50 versions kept, the
    // oldest dropped for each new one).
    const Bench folderLock = addBenchmark(w.key, "folder lock", [&w](benchmark::State &state) {
        for (auto _ : state) {
            const Result<FolderLock> lock = FolderLock::lockFolderOf(w.file());
            if (!lock)
                fail(state, lock.error());
        }
    });
    const Bench keepEarlierVersion =
        addBenchmark(w.key, "keep earlier version", [&w](benchmark::State &state) {
            VersionStore store(w.folder + QStringLiteral("/versions"));
            for (int i = 0; i < VersionStore::defaultMaxPerFile; ++i)
                (void)store.keep(w.file(), w.bytes, QStringLiteral("Add Alias"), maxPeople);
            for (auto _ : state) {
                const Status kept =
                    store.keep(w.file(), w.bytes, QStringLiteral("Add Alias"), maxPeople);
                if (!kept)
                    fail(state, kept.error());
            }
        });
    // The same commands through the command layer, as Main now runs them: under the folder
    // lock, without and with the replaced bytes kept as an earlier version; and the undo of
    // such a command (its redo is the same work the other way).
    auto layerCommand = [&w](benchmark::State &state, bool keepVersions) {
        const QString name = w.document.person(1).name;
        const QString alias = QStringLiteral("Nan");
        VersionStore store(w.folder + QStringLiteral("/layer-versions"));
        const listcommands::Context context{keepVersions ? &store : nullptr};
        bool add = true;
        for (auto _ : state) {
            const listcommands::Report report =
                add ? listcommands::addAlias(context, w.commandFile(), name, alias).report
                    : listcommands::deleteAlias(context, w.commandFile(), name, alias).report;
            add = !add;
            if (!report.written()) {
                fail(state, report.failure.reason);
                break;
            }
        }
    };
    const Bench commandLayer =
        addBenchmark(w.key, "command layer",
                     [layerCommand](benchmark::State &state) { layerCommand(state, false); });
    const Bench commandLayerVersion =
        addBenchmark(w.key, "command layer + version",
                     [layerCommand](benchmark::State &state) { layerCommand(state, true); });
    const Bench undo = addBenchmark(w.key, "undo", [&w](benchmark::State &state) {
        const QString name = w.document.person(1).name;
        VersionStore store(w.folder + QStringLiteral("/undo-versions"));
        const listcommands::Context context{&store};
        CommandHistory history;
        for (auto _ : state) {
            state.PauseTiming();
            const listcommands::Report done =
                listcommands::addAlias(context, w.commandFile(), name, QStringLiteral("Nan"))
                    .report;
            history.record(done.command, done.changes);
            state.ResumeTiming();
            const listcommands::Report undone = history.undo(context);
            if (!undone.written()) {
                fail(state, undone.failure.reason);
                break;
            }
        }
    });
    // Add Alias and Delete Alias in turn without the command layer, what it is measured
    // against: check the text, read the list, change it, write it back; no lock, no earlier
    // version.
    const Bench command = addBenchmark(w.key, "command", [&w](benchmark::State &state) {
        const QString name = w.document.person(1).name;
        const QString alias = QStringLiteral("Nan");
        bool add = true;
        for (auto _ : state) {
            const Status storable = checkStorableText(alias, QStringLiteral("The alias"));
            if (!storable) {
                fail(state, storable.error());
                break;
            }
            Result<ListDocument> document = readCurrentFormList(w.commandFile());
            if (!document) {
                fail(state, document.error());
                break;
            }
            if (add)
                personops::addAlias(*document, name, alias);
            else
                personops::deleteAlias(*document, name, alias);
            add = !add;
            const Status written = writeListFile(w.commandFile(), *document);
            if (!written) {
                fail(state, written.error());
                break;
            }
        }
    });

    const double size = static_cast<double>(w.bytes.size());
    const std::string &k = w.key;
    table.row(k, size, "command (Add/Delete Alias)", command,
              {"raw read + write + fsync", {files.rawRead, files.rawWrite}});
    // What the command layer adds to a command, each beside the command.
    table.row(k, size, "  folder lock", folderLock, {"command", {command}});
    table.row(k, size, "  keep earlier version", keepEarlierVersion, {"command", {command}});
    table.row(k, size, "command layer (lock)", commandLayer, {"command", {command}});
    table.row(k, size, "command layer + earlier version", commandLayerVersion,
              {"command", {command}});
    table.row(k, size, "command layer (lock)", commandLayer,
              {"safe write floor", {files.safeFloor}});
    table.row(k, size, "command layer (lock)", commandLayer,
              {"raw read + safe write floor", {files.rawRead, files.safeFloor}});
    table.row(k, size, "undo of the command", undo,
              {"command layer + earlier version", {commandLayerVersion}});
    table.row(k, size, "undo of the command", undo,
              {"raw read + safe write floor", {files.rawRead, files.safeFloor}});
    if (w.key == "full") {
        table.note([&w, undo](const CollectingReporter &reporter) {
            if (seconds(reporter, undo) > 0)
                printHistoryFigure(w);
        });
    }
}
