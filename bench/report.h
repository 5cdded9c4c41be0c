// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Keeps the time per iteration of every repetition of every benchmark, so that each figure can
// be given as the median of its repetitions and set against its baseline's median from the
// same run. Tells progress on standard error.
class CollectingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &context) override;
    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

    // Median seconds per iteration of the benchmark `name`; a negative number when it has none.
    double medianSeconds(const std::string &name) const;
    // How many repetitions of each benchmark were measured (the most of any).
    std::size_t repetitions() const;
    // Why the benchmark failed, or empty.
    std::string failure(const std::string &name) const;

private:
    std::map<std::string, std::vector<double>> m_seconds;
    std::map<std::string, std::string> m_failures;
    int m_reported = 0;
};

// A plain text table with a header row; the first `leftColumns` columns are left-aligned, the
// others right-aligned.
class Table {
public:
    Table(std::vector<std::string> header, std::size_t leftColumns)
        : m_rows{std::move(header)}
        , m_left(leftColumns) {}
    void add(std::vector<std::string> row) { m_rows.push_back(std::move(row)); }
    std::string str() const;

private:
    std::vector<std::vector<std::string>> m_rows;
    std::size_t m_left;
};

// "12.3 us", "4.56 ms": a time in seconds with three significant digits.
std::string formatTime(double seconds);
// "2.31": a ratio with two decimals; "-" when either side is missing.
std::string formatRatio(double numerator, double denominator);
// "11.0 KB", "20.0 MB".
std::string formatBytes(double bytes);
std::string formatFixed(double value, int decimals);
// "+1.5", "-0.3".
std::string formatSigned(double value, int decimals);
