// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <map>
#include <string>
#include <vector>

// Start-up measured in rounds: each program started in turn, its first paint, exit and peak
// memory, and the table of them beside the yardsticks.

// The programs started, in the order of the table: the program, its two yardsticks, and with
// --startup-also=PATH another build of the program (an earlier commit's, say), measured in
// the same rounds so that before and after are side by side.
struct StartedProgram {
    std::string name;
    std::string path;
    std::vector<std::string> arguments;
    bool yardstick = false;
};
std::vector<StartedProgram> startedPrograms(const std::string &alsoStarted);

struct StartupRow {
    std::string platform;
    std::vector<std::vector<double>> paint, exit, rss;
    std::vector<std::map<std::string, std::vector<double>>> stepMs;
    std::string error;
};

// Starts the programs in turn `runs` times in `folder`, after one unmeasured start of each.
StartupRow measureStartup(const std::vector<StartedProgram> &startedPrograms,
                          const std::string &platform, const std::vector<std::string> &env,
                          int runs, const QString &folder);

// The start-up tables; `selfRssMb` is this process's peak memory when they ran.
void printStartup(const std::vector<StartedProgram> &startedPrograms,
                  const std::vector<StartupRow> &startupRows, int startupRuns, double selfRssMb,
                  const std::string &alsoStarted);
