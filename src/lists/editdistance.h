// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

// The restricted edit distance between two texts: the fewest letters added, left out or
// changed, or pairs of neighbours swapped, that make one the other, each letter touched at
// most once. Both ways give `limit` + 1 for anything further than `limit`.
namespace editdistance {

// Between any two texts, over the cells of the table within `limit` of its diagonal: its cost
// stays linear in the length of the texts for a small limit.
int restricted(std::u16string_view a, std::u16string_view b, int limit);

// From a pattern of `n` letters (1 to 64) to a text of `m` letters, bit-parallel after Hyyrö:
// one machine word holds a column of the distance table, so a text costs a few operations per
// letter. `maskAt(j)` gives the places of the pattern that hold letter j of the text, as bits
// (bit i for the pattern's letter i).
template <typename MaskAt> int bitParallel(int n, int m, int limit, MaskAt maskAt) {
    std::uint64_t vp = ~std::uint64_t(0);
    std::uint64_t vn = 0;
    std::uint64_t d0 = 0;
    std::uint64_t pmBefore = 0;
    const std::uint64_t last = std::uint64_t(1) << (n - 1);
    int distance = n;
    for (int j = 0; j < m; ++j) {
        const std::uint64_t pm = maskAt(j);
        const std::uint64_t swapped = (((~d0) & pm) << 1) & pmBefore;
        d0 = (((pm & vp) + vp) ^ vp) | pm | vn | swapped;
        std::uint64_t hp = vn | ~(d0 | vp);
        std::uint64_t hn = d0 & vp;
        if (hp & last)
            ++distance;
        else if (hn & last)
            --distance;
        // Each letter left can bring the distance down by one at most.
        if (distance - (m - 1 - j) > limit)
            return limit + 1;
        hp = (hp << 1) | 1;
        hn = hn << 1;
        vp = hn | ~(d0 | hp);
        vn = hp & d0;
        pmBefore = pm;
    }
    return std::min(distance, limit + 1);
}

} // namespace editdistance
