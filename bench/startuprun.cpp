// SPDX-License-Identifier: GPL-3.0-or-later
#include "startuprun.h"

#include "fixtures.h"
#include "report.h"
#include "startup.h"

#include <iostream>

namespace {

// The steps the programs report, in order, and what each column of the table calls the time
// taken from the step before: a program that skips a step gets "-" there.
const std::pair<const char *, const char *> startupSteps[] = {
    {"main", "exec to main"}, {"application", "QApplication"},
    {"look", "font, style"},  {"window", "window built"},
    {"shown", "show"},        {"first paint", "to first paint"}};

} // namespace

// The position in this list is the index used for every per-program vector in StartupRow, so
// measureStartup() and printStartup() must be given the same list.
std::vector<StartedProgram> startedPrograms(const std::string &alsoStarted) {
    std::vector<StartedProgram> programs = {
        {"nomenkin", NOMENKIN_PROGRAM, {}, false},
        {"bare Qt window", BARE_WINDOW_PROGRAM, {}, true},
        {"bare Qt window + one label", BARE_WINDOW_PROGRAM, {"--label"}, true},
    };
    // Added last and not as a yardstick, so it gets its own comparison rows against both bare
    // windows.
    if (!alsoStarted.empty())
        programs.push_back({"nomenkin at --startup-also", alsoStarted, {}, false});
    return programs;
}

StartupRow measureStartup(const std::vector<StartedProgram> &startedPrograms,
                          const std::string &platform, const std::vector<std::string> &env,
                          int runs, const QString &folder) {
    StartupRow row;
    row.platform = platform;
    const std::size_t started = startedPrograms.size();
    // One slot a program is made up front, so that the loops below can append by index.
    row.paint.resize(started);
    row.exit.resize(started);
    row.rss.resize(started);
    row.stepMs.resize(started);
    const std::string where = native(folder);
    // Round -1 is the unmeasured start: with `runs` at 5, each program starts six times and five
    // are kept. Going through all programs in each round spreads a drift in the machine's speed
    // over them instead of loading it on one. The first error ends both loops.
    for (int i = -1; i < runs && row.error.empty(); ++i) {
        for (std::size_t k = 0; k < started; ++k) {
            const StartedProgram &program = startedPrograms[k];
            // A new Run each time, because runOnce() appends to stepMs.
            startup::Run run;
            if (!startup::runOnce(program.path, program.arguments, where, env, run, row.error))
                break;
            // The figures of the first round are dropped, but a failure in it still fails the
            // whole row.
            if (i < 0)
                continue;
            row.paint[k].push_back(run.firstPaintMs);
            row.exit[k].push_back(run.exitMs);
            row.rss[k].push_back(run.maxRssMb);
            // Samples are kept by step name, so a step that a program does not report simply has
            // no entry.
            for (const auto &[step, ms] : run.stepMs)
                row.stepMs[k][step].push_back(ms);
        }
    }
    return row;
}

void printStartup(const std::vector<StartedProgram> &startedPrograms,
                  const std::vector<StartupRow> &startupRows, int startupRuns, double selfRssMb,
                  const std::string &alsoStarted) {
    Table s({"start-up", "platform", "first paint", "exit", "peak memory"}, 2);
    for (const StartupRow &r : startupRows) {
        // A failed platform gets one line with its error in the first paint column; samples
        // gathered before the failure are not shown.
        if (!r.error.empty()) {
            s.add({"failed", r.platform, r.error, "", ""});
            continue;
        }
        const std::size_t started = startedPrograms.size();
        // The medians are kept because the comparison rows below need those of two programs at
        // once.
        std::vector<double> paint(started), rss(started);
        for (std::size_t k = 0; k < started; ++k) {
            paint[k] = startup::median(r.paint[k]);
            rss[k] = startup::median(r.rss[k]);
            s.add({startedPrograms[k].name, r.platform, formatFixed(paint[k], 1) + " ms",
                   formatFixed(startup::median(r.exit[k]), 1) + " ms",
                   formatFixed(rss[k], 1) + " MB"});
        }
        // Each program that is not a yardstick is set against each that is: two rows normally,
        // four with --startup-also. Memory is the difference of the medians, so 90 MB against 60
        // MB gives 30, positive when the program uses more.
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

    // The header and the cells below both follow startupSteps, which keeps them aligned.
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
                // Names must match startupSteps exactly; a reported step that is not listed there
                // is measured but not printed. The medians are taken step by step, so a row need
                // not add up to the median first paint.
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
