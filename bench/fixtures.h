// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The files the benchmarks work on, made once in a temporary folder before they run.

std::string native(const QString &path);

// One list in its own folder: the file that is read and written back unchanged, a copy that
// the command changes, and a file for the raw baseline's writes.
struct ListWorkload {
    std::string key;
    QString folder;
    ListDocument document;
    QByteArray bytes;
    QByteArray exportBytes; // its text export
    QString file() const { return folder + QStringLiteral("/list.lst"); }
    QString exportFile() const { return file() + QStringLiteral(".txt"); }
    QString rawExportFile() const { return folder + QStringLiteral("/raw.txt"); }
    QString commandFile() const { return folder + QStringLiteral("/command.lst"); }
    QString rawFile() const { return folder + QStringLiteral("/raw.lst"); }
    QString floorFile() const { return folder + QStringLiteral("/floor.lst"); }
    // The contact exports of the list, and the list that the import fills, made empty again
    // before each import.
    QString vcardFile() const { return folder + QStringLiteral("/list.vcf"); }
    QString csvFile() const { return folder + QStringLiteral("/list.csv"); }
    QString importedFile() const { return folder + QStringLiteral("/imported.lst"); }
};

// 100 registered lists and their "Lists.dat" in one folder.
struct RegistryWorkload {
    std::string key;
    QString folder;
    std::vector<std::string> files; // Lists.dat, then the 100 list files
    qint64 totalBytes = 0;
    QString name, alias; // what is searched for: a name and an alias that some lists hold
};

// Writes a list or ends the bench: a workload that cannot be made measures nothing.
void writeOrDie(const QString &path, const ListDocument &document);

std::unique_ptr<ListWorkload> makeListWorkload(const QString &root, std::string key,
                                               ListDocument document);
std::unique_ptr<RegistryWorkload> makeRegistryWorkload(const QString &root, std::string key,
                                                       ListDocument (*make)(std::uint32_t));
// The lists of the registry workloads: empty ones, and ones of about 1 MB of long texts.
ListDocument emptyList(std::uint32_t);
ListDocument oneMegabyteList(std::uint32_t seed);

// Marks a benchmark failed with `why`.
void fail(benchmark::State &state, const QString &why);
