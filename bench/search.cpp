// SPDX-License-Identifier: GPL-3.0-or-later
#include "search.h"

#include "baselines.h"

#include "lists/listsearch.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"

#include <QDir>

// Registers six benchmarks over one folder of registered lists and adds six rows, setting searches
// with exact and close matches against a raw read of the same files or against each other. The
// bodies run after this function has returned and refer to the workload, which must live until
// then. Those that search switch the working directory to the workload's folder before the timed
// loop and restore it afterwards. The raw read is returned so that the caller can use it as a
// baseline for other rows.
Bench registerSearch(const RegistryWorkload &w, BenchTable &table) {
    const Bench rawRead = addBenchmark(w.key, "raw read", [&w](benchmark::State &state) {
        // Declared outside the loop, so one buffer serves all files and rounds.
        std::vector<char> buffer;
        for (auto _ : state) {
            for (const std::string &f : w.files) {
                const long long n = baseline::rawRead(f, buffer);
                benchmark::DoNotOptimize(n);
            }
        }
    });
    const Bench search = addBenchmark(w.key, "searchLists", [&w](benchmark::State &state) {
        // Saved because the directory is shared by the whole process; left changed, it would
        // affect whatever runs next, and the benchmarks are interleaved.
        const QString before = QDir::currentPath();
        QDir::setCurrent(w.folder); // list files are found beside the working directory
        for (auto _ : state) {
            const SearchResult result = searchLists(w.name, w.alias);
            // One unreadable list is enough to fail the benchmark: a search that skipped files
            // would look faster than it is.
            if (!result.registryRead || !result.failures.isEmpty()) {
                fail(state,
                     result.registryRead ? result.failures.front().reason : result.registryFailure);
                break;
            }
            benchmark::DoNotOptimize(result);
        }
        QDir::setCurrent(before);
    });
    const Bench searchOneThread =
        addBenchmark(w.key, "searchLists, one thread", [&w](benchmark::State &state) {
            const QString before = QDir::currentPath();
            QDir::setCurrent(w.folder);
            for (auto _ : state) {
                // The last argument limits the search to one thread; the registry name is spelled
                // out only to reach it.
                const SearchResult result = searchLists(w.name, w.alias, registryFileName, 1);
                if (!result.registryRead || !result.failures.isEmpty()) {
                    fail(state, result.registryRead ? result.failures.front().reason
                                                    : result.registryFailure);
                    break;
                }
                benchmark::DoNotOptimize(result);
            }
            QDir::setCurrent(before);
        });
    // The same searches with close matches, on the same number of threads as the exact ones.
    auto closeSearch = [&w](const std::string &name, unsigned threads) {
        // The thread count is captured by value, since the parameter is gone when the benchmark
        // runs. The name must differ between calls, because results are looked up by it.
        return addBenchmark(w.key, name, [&w, threads](benchmark::State &state) {
            const QString before = QDir::currentPath();
            QDir::setCurrent(w.folder);
            for (auto _ : state) {
                const SearchResult result =
                    searchListsWithCloseMatches(w.name, w.alias, registryFileName, threads);
                // The same check as for the exact searches, so a partly failed round never counts
                // as a time.
                if (!result.registryRead || !result.failures.isEmpty()) {
                    fail(state, result.registryRead ? result.failures.front().reason
                                                    : result.registryFailure);
                    break;
                }
                benchmark::DoNotOptimize(result);
            }
            QDir::setCurrent(before);
        });
    };
    const Bench close = closeSearch("searchListsWithCloseMatches", 0);
    const Bench closeOneThread = closeSearch("searchListsWithCloseMatches, one thread", 1);
    const Bench readEach =
        addBenchmark(w.key, "readRegistry + readListFile x100", [&w](benchmark::State &state) {
            // The first of the files is the registry; the lists follow it.
            const QString registryPath = QString::fromStdString(w.files.front());
            for (auto _ : state) {
                // Read anew in each round, as its cost belongs to what is compared with the raw
                // read.
                const Result<ListRegistry> registry = readRegistry(registryPath);
                if (!registry) {
                    fail(state, registry.error());
                    break;
                }
                for (const QString &name : registry->names) {
                    // An empty name is a slot without a list, so there is no file to read.
                    if (name.isEmpty())
                        continue;
                    // The lists are read one after another on this thread, by paths built from the
                    // folder, so the working directory need not change here.
                    Result<ListDocument> document =
                        readListFile(w.folder + QLatin1Char('/') + name + QStringLiteral(".lst"),
                                     ListForm::Current);
                    benchmark::DoNotOptimize(document);
                }
            }
        });

    // The total includes the registry file, matching what the raw read goes through.
    const double size = static_cast<double>(w.totalBytes);
    const Baseline raw{"raw read of the 101 files", {rawRead}};
    table.row(w.key, size, "Search (searchLists)", search, raw);
    table.row(w.key, size, "  the same on one thread", searchOneThread, raw);
    // The close search gets two rows from one benchmark: this one shows what close matching costs
    // over the exact search, the next how far it is from the raw read.
    table.row(w.key, size, "Search with close matches", close, {"searchLists", {search}});
    table.row(w.key, size, "  the same", close, raw);
    // Set against the exact search on one thread too, so that the ratio does not mix in the gain
    // from threads.
    table.row(w.key, size, "  the same on one thread", closeOneThread,
              {"searchLists, one thread", {searchOneThread}});
    table.row(w.key, size, "  readListFile x100 instead", readEach, raw);
    return rawRead;
}
