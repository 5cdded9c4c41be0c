// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures.h"

#include "workloads.h"

#include "lists/textexport.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "storage/result.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <iostream>

// Puts the benchmarks' list files and registries on disk and keeps in memory what the measurements
// need beside them: the serialised bytes, the paths, the names to look for. Each maker creates its
// folder before writing into it, since the lists go through writeOrDie, which ends the process
// with exit code 1 on a failed write. The benchmark bodies run later and report their own failures
// through fail.
std::string native(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

void writeOrDie(const QString &path, const ListDocument &document) {
    const Status written = writeListFile(path, document);
    if (!written) {
        std::cerr << written.error().toStdString() << '\n';
        std::exit(1);
    }
}

std::unique_ptr<ListWorkload> makeListWorkload(const QString &root, std::string key,
                                               ListDocument document) {
    // Made on the heap so that its address stays the same when the owning pointer moves:
    // registered benchmarks keep a reference to the workload.
    auto w = std::make_unique<ListWorkload>();
    w->key = std::move(key);
    w->folder = root + QLatin1Char('/') + QString::fromStdString(w->key);
    QDir().mkpath(w->folder);
    w->document = std::move(document);
    w->bytes = *serialiseListDocument(w->document, w->file());
    w->exportBytes = *textExportBytes(w->document, w->file());
    writeOrDie(w->file(), w->document);
    // The command alternately fills and empties the last alias slot of the first person, so
    // that it always finds a free slot and the file keeps its size.
    ListDocument forCommand = w->document;
    // Only the copy is changed; the document, its bytes and file() still agree with each other.
    forCommand.edit(1).alias(maxAliases).clear();
    writeOrDie(w->commandFile(), forCommand);
    return w;
}

std::unique_ptr<RegistryWorkload> makeRegistryWorkload(const QString &root, std::string key,
                                                       ListDocument (*make)(std::uint32_t)) {
    auto w = std::make_unique<RegistryWorkload>();
    w->key = std::move(key);
    w->folder = root + QLatin1Char('/') + QString::fromStdString(w->key);
    QDir().mkpath(w->folder);
    ListRegistry registry;
    // These two stand when the lists made below have no name or alias in the places looked at, as
    // with empty lists.
    w->name = QStringLiteral("Ann");
    w->alias = QStringLiteral("Nan");
    for (int slot = 1; slot <= maxLists; ++slot) {
        registry.name(slot) = workloads::registeredName(slot);
        // The slot number is the seed, so a maker that uses it can give each list its own content.
        const ListDocument document = make(static_cast<std::uint32_t>(slot));
        if (slot == 50 && !document.person(10).name.isEmpty())
            w->name = document.person(10).name;
        if (slot == 70 && !document.person(20).alias(5).isEmpty())
            w->alias = document.person(20).alias(5);
        writeOrDie(w->folder + QLatin1Char('/') + registry.name(slot) + QStringLiteral(".lst"),
                   document);
    }
    const QString registryPath = w->folder + QLatin1Char('/') + registryFileName;
    const Status written = writeRegistry(registry, registryPath);
    if (!written) {
        std::cerr << written.error().toStdString() << '\n';
        std::exit(1);
    }
    // The registry goes first: the search benchmarks take its path from files.front().
    w->files.push_back(native(registryPath));
    for (int slot = 1; slot <= maxLists; ++slot)
        w->files.push_back(
            native(w->folder + QLatin1Char('/') + registry.name(slot) + QStringLiteral(".lst")));
    for (const std::string &f : w->files)
        w->totalBytes += QFileInfo(QString::fromStdString(f)).size();
    return w;
}

ListDocument emptyList(std::uint32_t) {
    return newListDocument();
}

ListDocument oneMegabyteList(std::uint32_t seed) {
    return workloads::longTextList(seed, 1 << 20);
}

// SkipWithError marks the run but does not leave the benchmark body, so callers must break or
// return after it.
void fail(benchmark::State &state, const QString &why) {
    state.SkipWithError(why.toStdString().c_str());
}
