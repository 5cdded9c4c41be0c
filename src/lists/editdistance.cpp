// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/editdistance.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace editdistance {

int restricted(std::u16string_view a, std::u16string_view b, int limit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    const int far = limit + 1;
    if (std::abs(n - m) > limit)
        return far;
    // The table of distances between prefixes, a row per letter of `a`; only the cells within
    // `limit` of the diagonal can stay within the limit, so only they are worked out, and the
    // cells beside them read as too far. Three rows are kept for the swap of neighbours.
    std::vector<int> before(static_cast<std::size_t>(m) + 1, far);
    std::vector<int> previous(static_cast<std::size_t>(m) + 1, far);
    std::vector<int> current(static_cast<std::size_t>(m) + 1, far);
    for (int j = 0; j <= std::min(m, limit); ++j)
        previous[static_cast<std::size_t>(j)] = j;
    for (int i = 1; i <= n; ++i) {
        const int low = std::max(1, i - limit);
        const int high = std::min(m, i + limit);
        current[0] = i <= limit ? i : far;
        current[static_cast<std::size_t>(low - 1)] = low == 1 ? current[0] : far;
        int rowBest = current[static_cast<std::size_t>(low - 1)];
        for (int j = low; j <= high; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            const char16_t ai = a[static_cast<std::size_t>(i - 1)];
            const char16_t bj = b[uj - 1];
            int value = std::min(
                {previous[uj] + 1, current[uj - 1] + 1, previous[uj - 1] + (ai == bj ? 0 : 1)});
            if (i > 1 && j > 1 && ai == b[uj - 2] && a[static_cast<std::size_t>(i - 2)] == bj)
                value = std::min(value, before[uj - 2] + 1);
            current[uj] = std::min(value, far);
            rowBest = std::min(rowBest, current[uj]);
        }
        if (high < m)
            current[static_cast<std::size_t>(high + 1)] = far;
        if (rowBest > limit)
            return far;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return std::min(previous[static_cast<std::size_t>(m)], far);
}

} // namespace editdistance
