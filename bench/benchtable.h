// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

// A benchmark as the table names it: registered once under its full name, "WORKLOAD/NAME",
// and referred to by its handle from then on, so that a row cannot name a benchmark that
// does not exist.
class Bench {
public:
    const std::string &name() const { return m_name; }

private:
    friend Bench addBenchmark(const std::string &, const std::string &,
                              std::function<void(benchmark::State &)>, int);
    explicit Bench(std::string name)
        : m_name(std::move(name)) {}
    std::string m_name;
};

// Registers `run` as the benchmark "`workload`/`name`"; with `iterations`, each repetition
// runs exactly that many (for runs of a second or so, which the framework would count anew
// in each repetition).
Bench addBenchmark(const std::string &workload, const std::string &name,
                   std::function<void(benchmark::State &)> run, int iterations = 0);

// What a row is set against: a label and the benchmarks whose medians add up to it.
struct Baseline {
    std::string label;
    std::vector<Bench> parts;
};

// The figures of the file layer's table, and what is printed after it, as the groups add
// them; filled in once the benchmarks have run.
class BenchTable {
public:
    // One operation beside its baseline, both of `workload` of `bytes` bytes.
    void row(const std::string &workload, double bytes, const std::string &label,
             const Bench &operation, const Baseline &baseline);
    // Something printed after the table, given the medians.
    void note(std::function<void(const CollectingReporter &)> print);

    std::string str(const CollectingReporter &reporter) const;
    void printNotes(const CollectingReporter &reporter) const;

private:
    struct Row {
        std::string workload;
        double bytes;
        std::string label;
        Bench operation;
        Baseline baseline;
    };
    std::vector<Row> m_rows;
    std::vector<std::function<void(const CollectingReporter &)>> m_notes;
};

// Median seconds of a benchmark in the run; negative when it did not run.
inline double seconds(const CollectingReporter &reporter, const Bench &bench) {
    return reporter.medianSeconds(bench.name());
}
