// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "baselines.h"
#include "report.h"
#include "startup.h"

#include "cli/addressquery.h"

#include <QDir>

#include <algorithm>
#include <iostream>
#include <thread>

namespace {

// What the query's rows search for: a short text as typed into a mail program.
const char *const queryText = "ann";

// The threads the query shares the lists among, as it counts them: one for every eight lists,
// at most eight and at most one a core.
unsigned queryThreads(std::size_t lists) {
    // hardware_concurrency() may give 0 when the number of cores is not known.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // Adding 7 rounds the division up: 9 lists give 2 threads, and 100 lists give 13, cut to 8, or
    // to 4 on a machine with four cores.
    return static_cast<unsigned>(std::min<std::size_t>({8, cores, (lists + 7) / 8}));
}

} // namespace

void registerCommandLine(const RegistryWorkload &w, const Bench &rawRead, BenchTable &table) {
    // One of the files is not counted as a list, so 101 files are shared out as 100 lists.
    const unsigned threads = queryThreads(w.files.size() - 1);
    const Bench rawReadThreads =
        addBenchmark(w.key, "raw read, " + std::to_string(threads) + " threads",
                     [&w, threads](benchmark::State &state) {
                         // Each iteration starts and joins its helper threads anew, so their cost
                         // is part of this baseline.
                         for (auto _ : state)
                             benchmark::DoNotOptimize(baseline::rawReadAll(w.files, threads));
                     });
    // The benchmark runs after this function has returned: the inner lambda therefore copies
    // maxThreads, while w is held by reference and must outlive the run.
    auto queryBench = [&w](const std::string &name, unsigned maxThreads) {
        return addBenchmark(w.key, name, [&w, maxThreads](benchmark::State &state) {
            const QString before = QDir::currentPath();
            // The registry is given below by its file name without w.folder, so the working folder
            // has to be the registry's. It belongs to the whole process, which is why the earlier
            // one is put back after the loop, also when a failure breaks out of it.
            QDir::setCurrent(w.folder);
            const QString typed = QString::fromLatin1(queryText);
            // What `nomenkin query` does: the lines with the first one.
            for (auto _ : state) {
                addressquery::Lines answer =
                    addressquery::findAddressLines(typed, true, registryFileName, maxThreads);
                // One list that failed is enough to stop, since an answer made from fewer lists
                // would be timed for less work. failures.front() is reached only when the registry
                // was read, and then this condition means that failures is not empty.
                if (!answer.registryRead || !answer.failures.isEmpty()) {
                    fail(state, answer.registryRead ? answer.failures.front().reason
                                                    : answer.registryFailure);
                    break;
                }
                benchmark::DoNotOptimize(answer.pieces);
            }
            QDir::setCurrent(before);
        });
    };
    const Bench query = queryBench("query (answer lines)", 0);
    const Bench queryOneThread = queryBench("query (answer lines), one thread", 1);
    table.row(w.key, static_cast<double>(w.totalBytes), "nomenkin query's own work, one thread",
              queryOneThread, {"raw read of the 101 files", {rawRead}});
    // Both sides of this row use several threads, so the ratio shows the query's own work and not
    // the gain from sharing it out.
    table.row(w.key, static_cast<double>(w.totalBytes), "  the same on the query's threads", query,
              {"the same raw read on " + std::to_string(threads) + " threads", {rawReadThreads}});
}

void measureCommandLineStart(const RegistryWorkload &w, int runs) {
    struct Started {
        std::string name;
        std::string program;
        std::vector<std::string> arguments;
        int status = 0;
        std::vector<double> ms;
    };
    // The order matters: the figures below take the query as programs[1], the bare program with
    // the same libraries as programs[2], and the reading program as the last one.
    std::vector<Started> programs{
        {"nomenkin --version", NOMENKIN_PROGRAM, {"--version"}, 0, {}},
        {std::string("nomenkin query ") + queryText, NOMENKIN_PROGRAM, {"query", queryText}, 0, {}},
        {"bare QCoreApplication, the program's libraries", BARE_CLI_PROGRAM, {}, 0, {}},
        {"bare QCoreApplication, QtCore alone", BARE_QTCORE_PROGRAM, {}, 0, {}},
        {"bare QCoreApplication, also the sync's libraries", BARE_SYNC_PROGRAM, {}, 0, {}},
        {"bare QCoreApplication reading the 101 files on the query's threads",
         BARE_READ_PROGRAM,
         {},
         0,
         {}},
    };
    // The floor of any command that reads the lists: the bare program and the raw read of the
    // same files on as many threads as the query takes.
    Started &reading = programs.back();
    // The reading program expects the thread count first and then the paths. The reference into
    // the vector stays valid because no program is added after this.
    reading.arguments.push_back(std::to_string(queryThreads(w.files.size() - 1)));
    reading.arguments.insert(reading.arguments.end(), w.files.begin(), w.files.end());
    const std::string folder = native(w.folder);
    std::string error;
    // Each round starts every program once, so a slow spell of the machine is spread over all of
    // them instead of falling on one. With 5 runs there are 6 rounds, of which 5 are kept.
    for (int round = -1; round < runs && error.empty(); ++round) {
        for (Started &p : programs) {
            double ms = 0;
            // This leaves only the inner loop; the error text, once set, ends the rounds.
            if (!startup::runToExit(p.program, p.arguments, folder, {}, p.status, ms, error))
                break;
            if (round >= 0) // the first round only warms the caches
                p.ms.push_back(ms);
        }
    }
    // After an error no medians are printed, as the programs may have unequal numbers of times.
    if (!error.empty()) {
        std::cout << "\nCommand line: " << error << '\n';
        return;
    }
    const double bare = startup::median(programs[2].ms);
    const double floor = startup::median(reading.ms);
    std::cout << "\nCommand line, spawn to exit (median of " << runs << " runs each, in rounds; "
              << w.key << " in the working folder):\n";
    for (const Started &p : programs) {
        const double ms = startup::median(p.ms);
        // With the bare program at 10 ms, a median of 12 ms prints as 1.20 x, and the bare
        // program's own line as 1.00 x.
        std::cout << "  " << p.name << ": " << formatFixed(ms, 2) << " ms, "
                  << formatFixed(ms / bare, 2) << " x the bare program with the same libraries";
        if (&p == &programs[1])
            std::cout << ", " << formatFixed(ms / floor, 2)
                      << " x the bare program reading the files";
        std::cout << '\n';
    }
}
