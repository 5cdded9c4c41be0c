// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program as a child process and turns its output, exit status and resource usage into
// timings. Both public runners go through spawnAndWait(), which builds the environment, spawns,
// drains the child's standard output and reaps it. runOnce() then reads the reported steps and
// first paint from that output, while runToExit() checks the status and keeps only the duration.
// Times are steady-clock nanoseconds until they are divided by 1e6 into milliseconds.
extern char **environ;

namespace startup {
namespace {

// The child's reported times are subtracted from values taken here, so both processes must read
// the same steady clock.
long long steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

namespace {

// A finished child: what it wrote on its standard output, how it ended and when.
struct Spawned {
    std::string output;
    int status = 0;
    struct rusage usage {};
    long long start = 0, end = 0; // steady clock, ns
};

bool spawnAndWait(const std::string &program, const std::vector<std::string> &arguments,
                  const std::string &folder, const std::vector<std::string> &environment,
                  Spawned &child, std::string &error) {
    // Inherited variables that the caller also sets are left out, so the child sees one value:
    // with A=1 inherited and A=2 given, only A=2 is passed on.
    std::vector<std::string> settings;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const bool overridden =
            std::any_of(environment.begin(), environment.end(),
                        [&](const std::string &s) { return s.substr(0, s.find('=')) == name; });
        if (!overridden)
            settings.push_back(entry);
    }
    settings.insert(settings.end(), environment.begin(), environment.end());
    std::vector<char *> envp;
    // envp points into the strings of settings, so settings must not change or go away before the
    // spawn.
    for (std::string &s : settings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    // Close-on-exec keeps the child from holding stray pipe ends; the copy that dup2 puts on
    // standard output does not inherit the flag and stays open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // By convention the first argument is the program itself, so the caller's arguments follow it.
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    const long long start = steadyNs();
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    // The parent's write end is closed next, as the read loop would otherwise never see end of
    // file.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // posix_spawn returns its error number instead of setting errno, hence strerror(spawned).
    if (spawned != 0) {
        ::close(pipeFds[0]);
        error = program + ": " + std::strerror(spawned);
        return false;
    }

    std::string output;
    char chunk[256];
    // Output is drained before waiting: a child that filled the pipe would block and never exit. A
    // read interrupted by a signal is retried.
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        output.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(pipeFds[0]);

    int status = 0;
    struct rusage usage {};
    // wait4 gives the usage of this child, where getrusage(RUSAGE_CHILDREN) would give a peak over
    // all children reaped so far.
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const long long end = steadyNs();
    child.output = std::move(output);
    child.status = status;
    child.usage = usage;
    child.start = start;
    child.end = end;
    return true;
}

} // namespace

bool runOnce(const std::string &program, const std::vector<std::string> &arguments,
             const std::string &folder, const std::vector<std::string> &environment, Run &run,
             std::string &error) {
    Spawned child;
    if (!spawnAndWait(program, arguments, folder, environment, child, error))
        return false;
    const std::string &output = child.output;
    const int status = child.status;
    const long long start = child.start;
    const long long end = child.end;
    const struct rusage &usage = child.usage;

    const std::string marker = "first-paint-ns ";
    const std::size_t at = output.find(marker);
    // A child killed by a signal has no exit status and is reported as -1.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        error = program + " did not report a first paint (exit status " +
                std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        return false;
    }
    const long long painted = std::stoll(output.substr(at + marker.size()));
    run.firstPaintMs = static_cast<double>(painted - start) / 1e6;
    // Each time is a difference from the one before. With a start at 1000000, "step main 3000000",
    // "step window 8000000" and a paint at 9500000, the entries are 2, 5 and 1.5 ms, which add up
    // to the 8.5 ms of firstPaintMs. Entries are appended, so callers pass a fresh Run.
    long long previous = start;
    std::istringstream lines(output.substr(0, at));
    std::string word, name;
    long long reached = 0;
    // Words are read in threes, so a step's name must be a single word.
    while (lines >> word >> name >> reached) {
        if (word != "step")
            continue;
        run.stepMs.emplace_back(name, static_cast<double>(reached - previous) / 1e6);
        previous = reached;
    }
    run.stepMs.emplace_back("first paint", static_cast<double>(painted - previous) / 1e6);
    run.exitMs = static_cast<double>(end - start) / 1e6;
    run.maxRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return true;
}

bool runToExit(const std::string &program, const std::vector<std::string> &arguments,
               const std::string &folder, const std::vector<std::string> &environment,
               int expectedStatus, double &exitMs, std::string &error) {
    Spawned child;
    if (!spawnAndWait(program, arguments, folder, environment, child, error))
        return false;
    // The exact status is compared, so a non-zero one can be the expected result; exitMs is left
    // untouched on failure.
    if (!WIFEXITED(child.status) || WEXITSTATUS(child.status) != expectedStatus) {
        error = program + " ended with status " +
                std::to_string(WIFEXITED(child.status) ? WEXITSTATUS(child.status) : -1);
        return false;
    }
    exitMs = static_cast<double>(child.end - child.start) / 1e6;
    return true;
}

// Takes a copy, so sorting leaves the caller's samples in order. An even count averages the middle
// two: 10, 1, 3, 2 gives 2.5. No samples give 0.
double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace startup
