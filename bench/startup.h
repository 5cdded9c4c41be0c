// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

// Start-up of a Qt program: from the spawn to its first paint, which the program reports on
// its standard output ("first-paint-ns N", steady clock) when NOMENKIN_QUIT_AFTER_FIRST_PAINT
// is set, and quits; before it, the steps of its start-up it reached ("step NAME N").
namespace startup {

struct Run {
    double firstPaintMs = 0; // spawn to first paint
    double exitMs = 0;       // spawn to exit, teardown included
    double maxRssMb = 0;     // peak resident memory, from wait4
    // Each step reported, in order, with the time it took from the step before (the first from
    // the spawn); the first paint is the last, named "first paint".
    std::vector<std::pair<std::string, double>> stepMs;
};

// Runs `program` with `arguments` once in `folder` with the given extra environment
// ("NAME=value"). False, with `error` set, when it did not start, failed or reported no paint.
bool runOnce(const std::string &program, const std::vector<std::string> &arguments,
             const std::string &folder, const std::vector<std::string> &environment, Run &run,
             std::string &error);

// Runs `program` once to its end, its standard output read and dropped, and gives the time from
// the spawn to its exit. False, with `error` set, when it did not start or ended otherwise
// than with `expectedStatus`.
bool runToExit(const std::string &program, const std::vector<std::string> &arguments,
               const std::string &folder, const std::vector<std::string> &environment,
               int expectedStatus, double &exitMs, std::string &error);

double median(std::vector<double> values);

} // namespace startup
