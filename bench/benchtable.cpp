// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchtable.h"

// Registers benchmarks and turns their medians into a table of operations beside baselines. Rows
// keep copies of the Bench handles, whose names are looked up in the reporter only when the table
// is made, so str() needs a reporter that has seen the run. Notes wait as callbacks for the same
// reason and print in the order they were added.
Bench addBenchmark(const std::string &workload, const std::string &name,
                   std::function<void(benchmark::State &)> run, int iterations) {
    Bench bench(workload + "/" + name);
    benchmark::internal::Benchmark *registered = benchmark::RegisterBenchmark(
        bench.name().c_str(), [run = std::move(run)](benchmark::State &state) { run(state); });
    if (iterations > 0)
        registered->Iterations(iterations);
    return bench;
}

void BenchTable::row(const std::string &workload, double bytes, const std::string &label,
                     const Bench &operation, const Baseline &baseline) {
    m_rows.push_back(Row{workload, bytes, label, operation, baseline});
}

void BenchTable::note(std::function<void(const CollectingReporter &)> print) {
    m_notes.push_back(std::move(print));
}

std::string BenchTable::str(const CollectingReporter &reporter) const {
    Table table(
        {"workload", "size", "operation", "time", "MB/s", "baseline", "baseline time", "ratio"}, 3);
    for (const Row &r : m_rows) {
        const double time = seconds(reporter, r.operation);
        const std::string why = reporter.failure(r.operation.name());
        double baselineTime = 0;
        for (const Bench &part : r.baseline.parts) {
            const double s = seconds(reporter, part);
            // One missing part spoils the sum for good: 0.2 and 0.3 s give 0.5, but 0.2 and -1
            // give -1 whatever follows.
            baselineTime = s < 0 || baselineTime < 0 ? -1 : baselineTime + s;
        }
        if (r.baseline.parts.empty())
            baselineTime = -1;
        // A failure's reason takes the time's place; 5,000,000 bytes in 0.01 s show as 500 MB/s.
        table.add({r.workload, formatBytes(r.bytes), r.label, why.empty() ? formatTime(time) : why,
                   time > 0 ? formatFixed(r.bytes / time / 1e6, 0) : "-", r.baseline.label,
                   formatTime(baselineTime), formatRatio(time, baselineTime)});
    }
    return table.str();
}

void BenchTable::printNotes(const CollectingReporter &reporter) const {
    for (const auto &print : m_notes)
        print(reporter);
}
