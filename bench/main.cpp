// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the list file layer, each beside the limit the machine gives for the same bytes,
// and of start-up beside a bare Qt window. Prints one table of medians and ratios; ratios are
// measured in the same run, so they hold on a busy machine where absolute times do not. Each
// group of benchmarks registers itself and adds its rows to the table (filelayer,
// commandlayer, contactcommands, listfeatures, search, commandline); start-up is startuprun's,
// the command line's start commandline's.
#include "benchtable.h"
#include "commandlayer.h"
#include "commandline.h"
#include "contactcommands.h"
#include "filelayer.h"
#include "fixtures.h"
#include "listfeatures.h"
#include "report.h"
#include "search.h"
#include "startuprun.h"
#include "sync.h"
#include "workloads.h"

#include "interop/csv.h"
#include "interop/vcard.h"
#include "storage/listfile.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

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
    const std::vector<StartedProgram> started = startedPrograms(alsoStarted);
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
        startupRows.push_back(
            measureStartup(started, "offscreen",
                           {"QT_QPA_PLATFORM=offscreen", "NOMENKIN_QUIT_AFTER_FIRST_PAINT=1"},
                           startupRuns, empty));
        if (std::getenv("DISPLAY"))
            startupRows.push_back(measureStartup(
                started, std::string("xcb, DISPLAY=") + std::getenv("DISPLAY"),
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

    BenchTable table;
    for (const auto &w : lists) {
        const FileLayerBenches files = registerFileLayer(*w, table);
        registerCommandLayer(*w, files, table);
        if (w->key != "full")
            continue;
        if (!exportVCard(w->document, w->vcardFile()) || !exportCsv(w->document, w->csvFile())) {
            std::cerr << "cannot write the contact exports\n";
            return 1;
        }
        registerContactCommands(*w, files, table);
        registerListFeatures(*w, files, table);
        registerSync(*w, table);
    }
    for (const auto &w : registries) {
        const Bench rawRead = registerSearch(*w, table);
        if (w->key == "100 full lists")
            registerCommandLine(*w, rawRead, table);
    }
    if (startupRuns > 0)
        measureCommandLineStart(*registries[1], startupRuns);

    // The PDF export draws with the fonts, which need a QGuiApplication; made after the
    // command line's starts, which it would otherwise pass its platform on to.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int guiArgc = 1;
    QGuiApplication gui(guiArgc, argv);

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::cout << "\nFile layer: median of " << reporter.repetitions()
              << " repetitions of each, interleaved; files in " << native(root.path()) << "\n\n"
              << table.str(reporter);
    table.printNotes(reporter);
    finishSync();
    if (!startupRows.empty())
        printStartup(started, startupRows, startupRuns, selfRssMb, alsoStarted);
    benchmark::Shutdown();
    return 0;
}
