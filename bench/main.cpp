// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the list file layer, each beside the limit the machine gives for the same bytes,
// and of start-up beside a bare Qt window. Prints one table of medians and ratios; ratios are
// measured in the same run, so they hold on a busy machine where absolute times do not.
#include "baselines.h"
#include "report.h"
#include "startup.h"
#include "workloads.h"

#include "interop/contactimport.h"
#include "interop/csv.h"
#include "interop/vcard.h"
#include "lists/commandhistory.h"
#include "lists/currentformlist.h"
#include "lists/listcommands.h"
#include "lists/listsearch.h"
#include "lists/personops.h"
#include "lists/textexport.h"
#include "storage/folderlock.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "storage/safefile.h"
#include "storage/versionstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

std::string native(const QString &path) {
    return QFile::encodeName(path).toStdString();
}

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
    // The contact exports of the list, and an empty list that the import reads and fills.
    QString vcardFile() const { return folder + QStringLiteral("/list.vcf"); }
    QString csvFile() const { return folder + QStringLiteral("/list.csv"); }
    QString emptyFile() const { return folder + QStringLiteral("/empty.lst"); }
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

void writeOrDie(const QString &path, const ListDocument &document) {
    const Status written = writeListFile(path, document);
    if (!written) {
        std::cerr << written.error().toStdString() << '\n';
        std::exit(1);
    }
}

std::unique_ptr<ListWorkload> makeListWorkload(const QString &root, std::string key,
                                               ListDocument document) {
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
    w->name = QStringLiteral("Ann");
    w->alias = QStringLiteral("Nan");
    for (int slot = 1; slot <= maxLists; ++slot) {
        registry.name(slot) = workloads::registeredName(slot);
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

void fail(benchmark::State &state, const QString &why) {
    state.SkipWithError(why.toStdString().c_str());
}

void registerListBenchmarks(const ListWorkload &w) {
    const std::string file = native(w.file());
    const std::string rawFile = native(w.rawFile());
    const std::string p = w.key + "/";

    benchmark::RegisterBenchmark((p + "raw read").c_str(), [file](benchmark::State &state) {
        std::vector<char> buffer;
        for (auto _ : state) {
            const long long n = baseline::rawRead(file, buffer);
            benchmark::DoNotOptimize(n);
        }
    });
    benchmark::RegisterBenchmark(
        (p + "raw read + count lines").c_str(), [file](benchmark::State &state) {
            std::vector<char> buffer;
            for (auto _ : state) {
                long long lines = 0;
                benchmark::DoNotOptimize(baseline::rawReadCountLines(file, buffer, lines));
                benchmark::DoNotOptimize(lines);
            }
        });
    benchmark::RegisterBenchmark(
        (p + "raw write + fsync").c_str(), [rawFile, &w](benchmark::State &state) {
            for (auto _ : state) {
                if (!baseline::rawWriteSync(rawFile, w.bytes.constData(),
                                            static_cast<std::size_t>(w.bytes.size())))
                    state.SkipWithError("raw write failed");
            }
        });
    benchmark::RegisterBenchmark((p + "readListFile").c_str(), [&w](benchmark::State &state) {
        for (auto _ : state) {
            Result<ListDocument> document = readListFile(w.file(), ListForm::Current);
            if (!document)
                fail(state, document.error());
            benchmark::DoNotOptimize(document);
        }
    });
    benchmark::RegisterBenchmark((p + "writeListFile").c_str(), [&w](benchmark::State &state) {
        for (auto _ : state) {
            const Status written = writeListFile(w.file(), w.document);
            if (!written)
                fail(state, written.error());
        }
    });
    // File > Save as text: read the list, make the export, write it beside the list.
    const std::string rawExport = native(w.rawExportFile());
    benchmark::RegisterBenchmark((p + "text export").c_str(), [&w](benchmark::State &state) {
        for (auto _ : state) {
            const Result<ListDocument> document = readCurrentFormList(w.file());
            if (!document) {
                fail(state, document.error());
                break;
            }
            const Result<QByteArray> bytes = textExportBytes(*document, w.file());
            if (!bytes) {
                fail(state, bytes.error());
                break;
            }
            const Status written = replaceFile(w.exportFile(), *bytes);
            if (!written) {
                fail(state, written.error());
                break;
            }
        }
    });
    benchmark::RegisterBenchmark(
        (p + "raw write export + fsync").c_str(), [rawExport, &w](benchmark::State &state) {
            for (auto _ : state) {
                if (!baseline::rawWriteSync(rawExport, w.exportBytes.constData(),
                                            static_cast<std::size_t>(w.exportBytes.size())))
                    state.SkipWithError("raw write failed");
            }
        });
    // Making the export alone, from the list as read from its file (as File > Save as text has
    // it).
    benchmark::RegisterBenchmark((p + "textExportBytes").c_str(), [&w](benchmark::State &state) {
        const Result<ListDocument> document = readCurrentFormList(w.file());
        if (!document) {
            fail(state, document.error());
            return;
        }
        for (auto _ : state) {
            Result<QByteArray> bytes = textExportBytes(*document, w.file());
            benchmark::DoNotOptimize(bytes);
        }
    });
    benchmark::RegisterBenchmark(
        (p + "copy export in memory").c_str(), [&w](benchmark::State &state) {
            std::vector<char> buffer(static_cast<std::size_t>(w.exportBytes.size()));
            for (auto _ : state) {
                std::memcpy(buffer.data(), w.exportBytes.constData(), buffer.size());
                benchmark::ClobberMemory();
            }
        });

    // Where the time goes: the same steps without files.
    benchmark::RegisterBenchmark(
        (p + "count lines in memory").c_str(), [&w](benchmark::State &state) {
            for (auto _ : state) {
                const char *at = w.bytes.constData();
                const char *end = at + w.bytes.size();
                long long lines = 0;
                while (const void *hit =
                           std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
                    ++lines;
                    at = static_cast<const char *>(hit) + 1;
                }
                benchmark::DoNotOptimize(lines);
            }
        });
    benchmark::RegisterBenchmark((p + "parseListDocument").c_str(), [&w](benchmark::State &state) {
        for (auto _ : state) {
            Result<ListDocument> document = parseListDocument(w.bytes, ListForm::Current, w.file());
            benchmark::DoNotOptimize(document);
        }
    });
    // What Load List pays to show a list: the whole file read and every slot decoded.
    benchmark::RegisterBenchmark((p + "read and decode").c_str(), [&w](benchmark::State &state) {
        for (auto _ : state) {
            const Result<ListDocument> document = readListFile(w.file(), ListForm::Current);
            if (!document) {
                fail(state, document.error());
                break;
            }
            for (const PersonRecord &person : document->people())
                benchmark::DoNotOptimize(person.name.size());
        }
    });
    // A document as a command writes it: read from the file, one slot changed.
    const Result<ListDocument> asRead = parseListDocument(w.bytes, ListForm::Current, w.file());
    ListDocument oneChanged = asRead ? *asRead : ListDocument();
    oneChanged.edit(1).alias(maxAliases) = QStringLiteral("Nan");
    benchmark::RegisterBenchmark(
        (p + "serialise one changed").c_str(), [oneChanged, &w](benchmark::State &state) {
            for (auto _ : state) {
                Result<QByteArray> bytes = serialiseListDocument(oneChanged, w.file());
                benchmark::DoNotOptimize(bytes);
            }
        });
    benchmark::RegisterBenchmark(
        (p + "serialiseListDocument").c_str(), [&w](benchmark::State &state) {
            for (auto _ : state) {
                Result<QByteArray> bytes = serialiseListDocument(w.document, w.file());
                benchmark::DoNotOptimize(bytes);
            }
        });
    benchmark::RegisterBenchmark((p + "copy in memory").c_str(), [&w](benchmark::State &state) {
        std::vector<char> buffer(static_cast<std::size_t>(w.bytes.size()));
        for (auto _ : state) {
            std::memcpy(buffer.data(), w.bytes.constData(), buffer.size());
            benchmark::ClobberMemory();
        }
    });
    benchmark::RegisterBenchmark((p + "replaceFile").c_str(), [&w](benchmark::State &state) {
        for (auto _ : state) {
            const Status written = replaceFile(w.file(), w.bytes);
            if (!written)
                fail(state, written.error());
        }
    });
    // What a command adds to its write: the folder lock, and the copy of the replaced bytes
    // kept as an earlier version (in its steady state: the file's 50 versions kept, the
    // oldest dropped for each new one).
    benchmark::RegisterBenchmark((p + "folder lock").c_str(), [&w](benchmark::State &state) {
        for (auto _ : state) {
            const Result<FolderLock> lock = FolderLock::lockFolderOf(w.file());
            if (!lock)
                fail(state, lock.error());
        }
    });
    benchmark::RegisterBenchmark(
        (p + "keep earlier version").c_str(), [&w](benchmark::State &state) {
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
        listcommands::setVersionStore(keepVersions ? &store : nullptr);
        bool add = true;
        for (auto _ : state) {
            const listcommands::Report report =
                add ? listcommands::addAlias(w.commandFile(), name, alias).report
                    : listcommands::deleteAlias(w.commandFile(), name, alias).report;
            add = !add;
            if (!report.written()) {
                fail(state, report.failure.reason);
                break;
            }
        }
        listcommands::setVersionStore(nullptr);
    };
    benchmark::RegisterBenchmark(
        (p + "command layer").c_str(),
        [layerCommand](benchmark::State &state) { layerCommand(state, false); });
    benchmark::RegisterBenchmark(
        (p + "command layer + version").c_str(),
        [layerCommand](benchmark::State &state) { layerCommand(state, true); });
    benchmark::RegisterBenchmark((p + "undo").c_str(), [&w](benchmark::State &state) {
        const QString name = w.document.person(1).name;
        VersionStore store(w.folder + QStringLiteral("/undo-versions"));
        listcommands::setVersionStore(&store);
        CommandHistory history;
        for (auto _ : state) {
            state.PauseTiming();
            const listcommands::Report done =
                listcommands::addAlias(w.commandFile(), name, QStringLiteral("Nan")).report;
            history.record(done.command, done.changes);
            state.ResumeTiming();
            const listcommands::Report undone = history.undo();
            if (!undone.written()) {
                fail(state, undone.failure.reason);
                break;
            }
        }
        listcommands::setVersionStore(nullptr);
    });
    // Add Alias and Delete Alias in turn, as Main runs them: check the text, read the list,
    // change it, write it back.
    benchmark::RegisterBenchmark((p + "command").c_str(), [&w](benchmark::State &state) {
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
}

// What the undo history of 1000 commands on a list holds, each file state shared between the
// step that wrote it and the next one.
void printHistoryFigure(const ListWorkload &w) {
    const QString name = w.document.person(1).name;
    CommandHistory history;
    bool add = true;
    for (int i = 0; i < CommandHistory::defaultMaxSteps; ++i) {
        const listcommands::Report report =
            add ? listcommands::addAlias(w.commandFile(), name, QStringLiteral("Nan")).report
                : listcommands::deleteAlias(w.commandFile(), name, QStringLiteral("Nan")).report;
        add = !add;
        history.record(report.command, report.changes);
    }
    std::cout << "\nUndo history after " << CommandHistory::defaultMaxSteps << " commands on the "
              << w.key << " list (" << formatBytes(static_cast<double>(w.bytes.size()))
              << "): " << history.size() << " steps, "
              << formatFixed(static_cast<double>(history.keptBytes()) / 1e6, 1)
              << " MB kept (bound " << CommandHistory::defaultMaxBytes / (1024 * 1024) << " MB)\n";
}

// File > Export as vCard / CSV and Import as whole commands: read the list, make the file,
// write it; read the contact file and the list, fit the contacts in, write the list.
void registerInteropBenchmarks(const ListWorkload &w) {
    const std::string p = w.key + "/";
    for (bool vcf : {true, false}) {
        const std::string format = vcf ? "vCard" : "CSV";
        const QString target = vcf ? w.vcardFile() : w.csvFile();
        Status (*write)(const ListDocument &, const QString &) = vcf ? &exportVCard : &exportCsv;
        benchmark::RegisterBenchmark(
            (p + format + " export").c_str(), [&w, target, write](benchmark::State &state) {
                for (auto _ : state) {
                    const Result<ListDocument> document = readCurrentFormList(w.file());
                    if (!document) {
                        fail(state, document.error());
                        break;
                    }
                    const Status written = write(*document, target);
                    if (!written) {
                        fail(state, written.error());
                        break;
                    }
                }
            });
        benchmark::RegisterBenchmark(
            (p + format + " import").c_str(), [&w, target](benchmark::State &state) {
                for (auto _ : state) {
                    const Result<ContactFile> contacts = readContactFile(target);
                    Result<ListDocument> document = readCurrentFormList(w.emptyFile());
                    if (!contacts || !document) {
                        fail(state, contacts ? document.error() : contacts.error());
                        break;
                    }
                    const ImportReport report = importContacts(*document, *contacts);
                    benchmark::DoNotOptimize(report);
                    const Status written = writeListFile(w.importedFile(), *document);
                    if (!written) {
                        fail(state, written.error());
                        break;
                    }
                }
            });
    }
}

void registerRegistryBenchmarks(const RegistryWorkload &w) {
    const std::string p = w.key + "/";
    benchmark::RegisterBenchmark((p + "raw read").c_str(), [&w](benchmark::State &state) {
        std::vector<char> buffer;
        for (auto _ : state) {
            for (const std::string &f : w.files) {
                const long long n = baseline::rawRead(f, buffer);
                benchmark::DoNotOptimize(n);
            }
        }
    });
    benchmark::RegisterBenchmark((p + "searchLists").c_str(), [&w](benchmark::State &state) {
        const QString before = QDir::currentPath();
        QDir::setCurrent(w.folder); // list files are found beside the working directory
        for (auto _ : state) {
            const SearchResult result = searchLists(w.name, w.alias);
            if (!result.registryRead || !result.failures.isEmpty()) {
                fail(state, result.registryRead ? result.failures.front().reason
                                                : result.registryFailure.reason);
                break;
            }
            benchmark::DoNotOptimize(result);
        }
        QDir::setCurrent(before);
    });
    benchmark::RegisterBenchmark(
        (p + "searchLists, one thread").c_str(), [&w](benchmark::State &state) {
            const QString before = QDir::currentPath();
            QDir::setCurrent(w.folder);
            for (auto _ : state) {
                const SearchResult result = searchLists(w.name, w.alias, registryFileName, 1);
                if (!result.registryRead || !result.failures.isEmpty()) {
                    fail(state, result.registryRead ? result.failures.front().reason
                                                    : result.registryFailure.reason);
                    break;
                }
                benchmark::DoNotOptimize(result);
            }
            QDir::setCurrent(before);
        });
    // The same searches with close matches, on the same number of threads as the exact ones.
    for (const unsigned threads : {0u, 1u}) {
        const std::string name = threads == 1 ? "searchListsWithCloseMatches, one thread"
                                              : "searchListsWithCloseMatches";
        benchmark::RegisterBenchmark((p + name).c_str(), [&w, threads](benchmark::State &state) {
            const QString before = QDir::currentPath();
            QDir::setCurrent(w.folder);
            for (auto _ : state) {
                const SearchResult result =
                    searchListsWithCloseMatches(w.name, w.alias, registryFileName, threads);
                if (!result.registryRead || !result.failures.isEmpty()) {
                    fail(state, result.registryRead ? result.failures.front().reason
                                                    : result.registryFailure.reason);
                    break;
                }
                benchmark::DoNotOptimize(result);
            }
            QDir::setCurrent(before);
        });
    }
    benchmark::RegisterBenchmark(
        (p + "readRegistry + readListFile x100").c_str(), [&w](benchmark::State &state) {
            const QString registryPath = QString::fromStdString(w.files.front());
            for (auto _ : state) {
                const Result<ListRegistry> registry = readRegistry(registryPath);
                if (!registry) {
                    fail(state, registry.error());
                    break;
                }
                for (const QString &name : registry->names) {
                    if (name.isEmpty())
                        continue;
                    Result<ListDocument> document =
                        readListFile(w.folder + QLatin1Char('/') + name + QStringLiteral(".lst"),
                                     ListForm::Current);
                    benchmark::DoNotOptimize(document);
                }
            }
        });
}

// The programs started, in the order of the table: the program, its two yardsticks, and with
// --startup-also=PATH another build of the program (an earlier commit's, say), measured in
// the same rounds so that before and after are side by side.
struct StartedProgram {
    std::string name;
    std::string path;
    std::vector<std::string> arguments;
    bool yardstick = false;
};
std::vector<StartedProgram> startedPrograms = {
    {"nomenkin", NOMENKIN_PROGRAM, {}, false},
    {"bare Qt window", BARE_WINDOW_PROGRAM, {}, true},
    {"bare Qt window + one label", BARE_WINDOW_PROGRAM, {"--label"}, true},
};

struct StartupRow {
    std::string platform;
    std::vector<std::vector<double>> paint, exit, rss;
    std::vector<std::map<std::string, std::vector<double>>> stepMs;
    std::string error;
};

// The steps the programs report, in order, and what each column of the table calls the time
// taken from the step before: a program that skips a step gets "-" there.
const std::pair<const char *, const char *> startupSteps[] = {
    {"main", "exec to main"}, {"application", "QApplication"},
    {"look", "font, style"},  {"window", "window built"},
    {"shown", "show"},        {"first paint", "to first paint"}};

// Starts the programs in turn, after one unmeasured start of each.
StartupRow measureStartup(const std::string &platform, const std::vector<std::string> &env,
                          int runs, const QString &folder) {
    StartupRow row;
    row.platform = platform;
    const std::size_t started = startedPrograms.size();
    row.paint.resize(started);
    row.exit.resize(started);
    row.rss.resize(started);
    row.stepMs.resize(started);
    const std::string where = native(folder);
    for (int i = -1; i < runs && row.error.empty(); ++i) {
        for (std::size_t k = 0; k < started; ++k) {
            const StartedProgram &program = startedPrograms[k];
            startup::Run run;
            if (!startup::runOnce(program.path, program.arguments, where, env, run, row.error))
                break;
            if (i < 0)
                continue;
            row.paint[k].push_back(run.firstPaintMs);
            row.exit[k].push_back(run.exitMs);
            row.rss[k].push_back(run.maxRssMb);
            for (const auto &[step, ms] : run.stepMs)
                row.stepMs[k][step].push_back(ms);
        }
    }
    return row;
}

} // namespace

int main(int argc, char *argv[]) {
    // Starts of each program for start-up: with fewer, its medians move by several per cent
    // from one run of the bench to the next.
    int startupRuns = 41;
    std::string alsoStarted;
    std::vector<char *> args{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=5",
                              "--benchmark_enable_random_interleaving=true",
                              "--benchmark_min_time=0.2"};
    for (std::string &d : defaults)
        args.push_back(d.data());
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--startup-runs=", 0) == 0)
            startupRuns = std::atoi(arg.c_str() + 15);
        else if (arg.rfind("--startup-also=", 0) == 0)
            alsoStarted = arg.substr(15);
        else
            args.push_back(argv[i]);
    }
    if (!alsoStarted.empty())
        startedPrograms.push_back({"nomenkin at --startup-also", alsoStarted, {}, false});
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    QTemporaryDir root;
    if (!root.isValid()) {
        std::cerr << "Cannot create a temporary folder.\n";
        return 1;
    }

    // Start-up first, while this process is small: a child's peak memory as wait4 gives it
    // counts what it inherited before exec.
    std::vector<StartupRow> startupRows;
    if (startupRuns > 0) {
        std::cerr << "Measuring start-up (" << startupRuns << " runs of each)\n";
        const QString empty = root.path() + QStringLiteral("/startup");
        QDir().mkpath(empty);
        startupRows.push_back(measureStartup(
            "offscreen", {"QT_QPA_PLATFORM=offscreen", "NOMENKIN_QUIT_AFTER_FIRST_PAINT=1"},
            startupRuns, empty));
        if (std::getenv("DISPLAY"))
            startupRows.push_back(measureStartup(
                std::string("xcb, DISPLAY=") + std::getenv("DISPLAY"),
                {"QT_QPA_PLATFORM=xcb", "NOMENKIN_QUIT_AFTER_FIRST_PAINT=1"}, startupRuns, empty));
    }
    struct rusage self {};
    ::getrusage(RUSAGE_SELF, &self);
    const double selfRssMb = static_cast<double>(self.ru_maxrss) / 1024.0;

    std::cerr << "Making the workloads in " << native(root.path()) << '\n';
    std::vector<std::unique_ptr<ListWorkload>> lists;
    lists.push_back(makeListWorkload(root.path(), "empty", newListDocument()));
    lists.push_back(makeListWorkload(root.path(), "full", workloads::fullList(1)));
    lists.push_back(makeListWorkload(root.path(), "long-1MB", workloads::longTextList(2, 1 << 20)));
    lists.push_back(
        makeListWorkload(root.path(), "long-20MB", workloads::longTextList(3, 20 << 20)));
    std::vector<std::unique_ptr<RegistryWorkload>> registries;
    registries.push_back(makeRegistryWorkload(root.path(), "100 empty lists", emptyList));
    registries.push_back(makeRegistryWorkload(root.path(), "100 full lists", workloads::fullList));
    registries.push_back(makeRegistryWorkload(root.path(), "100 1MB lists", oneMegabyteList));

    for (const auto &w : lists)
        registerListBenchmarks(*w);
    for (const auto &w : lists) {
        if (w->key != "full")
            continue;
        writeOrDie(w->emptyFile(), newListDocument());
        if (!exportVCard(w->document, w->vcardFile()) || !exportCsv(w->document, w->csvFile())) {
            std::cerr << "cannot write the contact exports\n";
            return 1;
        }
        registerInteropBenchmarks(*w);
    }
    for (const auto &w : registries)
        registerRegistryBenchmarks(*w);

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    auto t = [&](const std::string &name) {
        return reporter.medianSeconds(name);
    };
    Table table(
        {"workload", "size", "operation", "time", "MB/s", "baseline", "baseline time", "ratio"}, 3);
    // One operation beside its baseline; `bench` names the operation's benchmark.
    auto row = [&](const std::string &workload, double bytes, const std::string &label,
                   const std::string &bench, const std::string &baselineLabel,
                   double baselineSeconds) {
        const double seconds = t(workload + "/" + bench);
        const std::string why = reporter.failure(workload + "/" + bench);
        table.add({workload, formatBytes(bytes), label, why.empty() ? formatTime(seconds) : why,
                   seconds > 0 ? formatFixed(bytes / seconds / 1e6, 0) : "-", baselineLabel,
                   formatTime(baselineSeconds), formatRatio(seconds, baselineSeconds)});
    };
    for (const auto &w : lists) {
        const std::string k = w->key + "/";
        const double size = static_cast<double>(w->bytes.size());
        const double read = t(k + "raw read");
        const double write = t(k + "raw write + fsync");
        row(w->key, size, "readListFile", "readListFile", "raw read", read);
        row(w->key, size, "readListFile", "readListFile", "raw read + memchr lines",
            t(k + "raw read + count lines"));
        row(w->key, size, "  parse (no file)", "parseListDocument", "raw read", read);
        row(w->key, size, "  parse (no file)", "parseListDocument", "memchr lines (no file)",
            t(k + "count lines in memory"));
        row(w->key, size, "  + every slot decoded", "read and decode", "raw read", read);
        row(w->key, size, "writeListFile", "writeListFile", "raw write + fsync", write);
        row(w->key, size, "  serialise (no file)", "serialiseListDocument", "memcpy (no file)",
            t(k + "copy in memory"));
        row(w->key, size, "  serialise as read, 1 slot changed", "serialise one changed",
            "memcpy (no file)", t(k + "copy in memory"));
        row(w->key, size, "  replaceFile (bytes only)", "replaceFile", "raw write + fsync", write);
        row(w->key, size, "command (Add/Delete Alias)", "command", "raw read + write + fsync",
            read >= 0 && write >= 0 ? read + write : -1);
        // What the command layer adds to a command, each beside the command.
        row(w->key, size, "  folder lock", "folder lock", "command", t(k + "command"));
        row(w->key, size, "  keep earlier version", "keep earlier version", "command",
            t(k + "command"));
        row(w->key, size, "command layer (lock)", "command layer", "command", t(k + "command"));
        row(w->key, size, "command layer + earlier version", "command layer + version", "command",
            t(k + "command"));
        row(w->key, size, "undo of the command", "undo", "command layer + earlier version",
            t(k + "command layer + version"));
        const double exportWrite = t(k + "raw write export + fsync");
        row(w->key, size, "text export (read, make, write)", "text export",
            "raw read + write export + fsync",
            read >= 0 && exportWrite >= 0 ? read + exportWrite : -1);
        row(w->key, static_cast<double>(w->exportBytes.size()), "  textExportBytes (no file)",
            "textExportBytes", "memcpy export (no file)", t(k + "copy export in memory"));
        if (w->key == "full") {
            // Each contact command against the text export of the same list (at most 3 x).
            for (const std::string format : {"vCard", "CSV"}) {
                row(w->key, size, format + " export (read, make, write)", format + " export",
                    "text export", t(k + "text export"));
                row(w->key, size, format + " import (read both, fit, write)", format + " import",
                    "text export", t(k + "text export"));
            }
        }
    }
    for (const auto &w : registries) {
        const std::string k = w->key + "/";
        row(w->key, static_cast<double>(w->totalBytes), "Search (searchLists)", "searchLists",
            "raw read of the 101 files", t(k + "raw read"));
        row(w->key, static_cast<double>(w->totalBytes), "  the same on one thread",
            "searchLists, one thread", "raw read of the 101 files", t(k + "raw read"));
        row(w->key, static_cast<double>(w->totalBytes), "Search with close matches",
            "searchListsWithCloseMatches", "searchLists", t(k + "searchLists"));
        row(w->key, static_cast<double>(w->totalBytes), "  the same", "searchListsWithCloseMatches",
            "raw read of the 101 files", t(k + "raw read"));
        row(w->key, static_cast<double>(w->totalBytes), "  the same on one thread",
            "searchListsWithCloseMatches, one thread", "searchLists, one thread",
            t(k + "searchLists, one thread"));
        row(w->key, static_cast<double>(w->totalBytes), "  readListFile x100 instead",
            "readRegistry + readListFile x100", "raw read of the 101 files", t(k + "raw read"));
    }
    std::cout << "\nFile layer: median of " << reporter.repetitions()
              << " repetitions of each, interleaved; files in " << native(root.path()) << "\n\n"
              << table.str();

    for (const auto &w : lists) {
        if (w->key == "full" && t("full/undo") > 0)
            printHistoryFigure(*w);
    }

    if (!startupRows.empty()) {
        Table s({"start-up", "platform", "first paint", "exit", "peak memory"}, 2);
        for (const StartupRow &r : startupRows) {
            if (!r.error.empty()) {
                s.add({"failed", r.platform, r.error, "", ""});
                continue;
            }
            const std::size_t started = startedPrograms.size();
            std::vector<double> paint(started), rss(started);
            for (std::size_t k = 0; k < started; ++k) {
                paint[k] = startup::median(r.paint[k]);
                rss[k] = startup::median(r.rss[k]);
                s.add({startedPrograms[k].name, r.platform, formatFixed(paint[k], 1) + " ms",
                       formatFixed(startup::median(r.exit[k]), 1) + " ms",
                       formatFixed(rss[k], 1) + " MB"});
            }
            for (std::size_t p = 0; p < started; ++p) {
                if (startedPrograms[p].yardstick)
                    continue;
                for (std::size_t k = 0; k < started; ++k) {
                    if (startedPrograms[k].yardstick)
                        s.add({startedPrograms[p].name + " against " + startedPrograms[k].name,
                               r.platform, formatRatio(paint[p], paint[k]) + " x", "",
                               formatSigned(rss[p] - rss[k], 1).append(" MB")});
                }
            }
        }
        std::cout << "\nStart-up: median of " << startupRuns
                  << " runs each, from spawn; peak memory is max RSS from wait4 (this process: "
                  << formatFixed(selfRssMb, 1) << " MB when they ran)";
        if (!alsoStarted.empty())
            std::cout << "; --startup-also: " << alsoStarted;
        std::cout << "\n\n" << s.str();

        std::vector<std::string> header{"start-up step by step", "platform"};
        for (const auto &step : startupSteps)
            header.emplace_back(step.second);
        Table steps(header, 2);
        for (const StartupRow &r : startupRows) {
            if (!r.error.empty())
                continue;
            for (std::size_t k = 0; k < startedPrograms.size(); ++k) {
                std::vector<std::string> cells{startedPrograms[k].name, r.platform};
                for (const auto &step : startupSteps) {
                    const auto found = r.stepMs[k].find(step.first);
                    cells.push_back(found == r.stepMs[k].end()
                                        ? "-"
                                        : formatFixed(startup::median(found->second), 2));
                }
                steps.add(cells);
            }
        }
        std::cout << "\nStart-up step by step: median ms from the step before, as each program "
                     "reports its steps\n\n"
                  << steps.str();
    }
    benchmark::Shutdown();
    return 0;
}
