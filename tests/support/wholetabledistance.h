// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRandomGenerator>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// The restricted edit distance the long way, for the tests of the quick ones.
namespace wholetabledistance {

// The restricted edit distance worked out over the whole table, as the textbooks give it.
inline int distance(const std::u16string &a, const std::u16string &b) {
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (std::size_t i = 0; i <= n; ++i)
        d[i][0] = int(i);
    for (std::size_t j = 0; j <= m; ++j)
        d[0][j] = int(j);
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[n][m];
}

inline std::u16string randomText(QRandomGenerator &random, int length, const char16_t *alphabet) {
    const auto letters = std::u16string_view(alphabet).size();
    std::u16string text;
    for (int i = 0; i < length; ++i)
        text.push_back(alphabet[random.bounded(int(letters))]);
    return text;
}

// A text near `a`: up to three letters left out, added, changed or swapped with the next, or
// now and then another text altogether.
inline std::u16string randomVariant(QRandomGenerator &random, const std::u16string &a) {
    std::u16string b = a;
    const int changes = random.bounded(4);
    for (int k = 0; k < changes && !b.empty(); ++k) {
        const auto at = std::size_t(random.bounded(int(b.size())));
        switch (random.bounded(4)) {
        case 0:
            b.erase(at, 1);
            break;
        case 1:
            b.insert(at, 1, u'b');
            break;
        case 2:
            b[at] = u'd';
            break;
        default:
            if (at + 1 < b.size())
                std::swap(b[at], b[at + 1]);
        }
    }
    if (random.bounded(8) == 0)
        b = randomText(random, random.bounded(1, 14), u"abcx");
    return b;
}

} // namespace wholetabledistance
