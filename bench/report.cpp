// SPDX-License-Identifier: GPL-3.0-or-later
#include "report.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

// Gathers the times of the benchmark runs and turns them into the text of the results table. The
// library calls ReportContext once, ReportRuns as results come in and Finalize at the end;
// medians, failures and the repetition count are meant to be asked for after that. Times and
// failures are kept under the benchmark's name, and -1 stands for a time that was not measured,
// which the format functions show as "-".
bool CollectingReporter::ReportContext(const Context &context) {
    std::cerr << "Running benchmarks on " << context.cpu_info.num_cpus << " CPUs";
    std::cerr << " (one dot per measurement)\n";
    // Returning false would make the library run no benchmarks.
    return true;
}

void CollectingReporter::ReportRuns(const std::vector<Run> &runs) {
    for (const Run &run : runs) {
        // With repetitions the library also reports aggregates such as mean and deviation; counted
        // as measurements, they would distort the median.
        if (run.run_type != Run::RT_Iteration)
            continue;
        const std::string name = run.run_name.function_name;
        if (run.error_occurred) {
            // No time is stored for a failed run, and a later failure of the same benchmark
            // replaces the message.
            m_failures[name] = run.error_message;
            continue;
        }
        // The accumulated time covers all iterations of the run: 0.2 s over 1000 iterations is
        // stored as 0.0002 s.
        if (run.iterations > 0)
            m_seconds[name].push_back(run.real_accumulated_time /
                                      static_cast<double>(run.iterations));
        std::cerr << '.' << std::flush;
        if (++m_reported % 60 == 0)
            std::cerr << '\n';
    }
}

void CollectingReporter::Finalize() {
    std::cerr << '\n';
}

double CollectingReporter::medianSeconds(const std::string &name) const {
    const auto found = m_seconds.find(name);
    if (found == m_seconds.end() || found->second.empty())
        return -1;
    // Sorted in a copy, as the method is const.
    std::vector<double> values = found->second;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // With five values this is the third, index 2; with four, the mean of indexes 1 and 2.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::size_t CollectingReporter::repetitions() const {
    std::size_t most = 0;
    for (const auto &[name, seconds] : m_seconds)
        most = std::max(most, seconds.size());
    return most;
}

std::string CollectingReporter::failure(const std::string &name) const {
    const auto found = m_failures.find(name);
    return found == m_failures.end() ? std::string() : found->second;
}

std::string Table::str() const {
    std::vector<std::size_t> widths;
    for (const auto &row : m_rows) {
        // Rows may differ in length; the widths grow to fit the longest.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    std::string out;
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const auto &row = m_rows[r];
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string pad(widths[c] - row[c].size(), ' ');
            if (c > 0)
                line += "  ";
            line += c < m_left ? row[c] + pad : pad + row[c];
        }
        // Padding at the end of a left-aligned last cell, or an empty one, would leave trailing
        // spaces.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + '\n';
        if (r == 0) {
            std::size_t total = 0;
            for (std::size_t w : widths)
                total += w + 2;
            // The last column has no gap after it, hence the 2 taken off: widths 4, 6 and 5 give
            // 21 - 2 = 19 dashes. The header needs at least one column, or the subtraction wraps
            // round.
            out += std::string(total - 2, '-') + '\n';
        }
    }
    return out;
}

std::string formatFixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string formatSigned(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%+.*f", decimals, value);
    return buffer;
}

std::string formatTime(double seconds) {
    if (seconds < 0)
        return "-";
    const char *unit = "s";
    double value = seconds;
    if (seconds < 1e-3) {
        value = seconds * 1e6;
        unit = "us";
    } else if (seconds < 1) {
        value = seconds * 1e3;
        unit = "ms";
    }
    // Fewer decimals as the value grows: 0.00456 s gives "4.56 ms", 0.0000123 s "12.3 us" and 0.25
    // s "250 ms".
    const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
    return formatFixed(value, decimals) + " " + unit;
}

std::string formatRatio(double numerator, double denominator) {
    // Covers the -1 of an unmeasured median on either side, and division by zero.
    if (numerator < 0 || denominator <= 0)
        return "-";
    return formatFixed(numerator / denominator, 2);
}

std::string formatBytes(double bytes) {
    if (bytes >= 1024.0 * 1024.0)
        return formatFixed(bytes / (1024.0 * 1024.0), 1) + " MB";
    // There is no smaller unit: 512 bytes come out as "0.5 KB".
    return formatFixed(bytes / 1024.0, 1) + " KB";
}
