// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Private to the close matches (closematch*.cpp): the scan of a whole buffer of list texts,
// 16 or 32 bytes at a time, and the ranking of its texts from what the scan found.

#include "lists/closematchbytes_p.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace closematch {

// What a scan found in one whole buffer, a bit for each of its bytes (64 to a word): where
// the folded typed text starts, letter for letter; which bytes fold to more or fewer than one
// letter; which fold to no letter of the typed text; which are letters of a word; where a word
// long enough to be near the typed text reaches that length; and those starts, spread bytes
// and word ends together. Only for texts within that buffer, and only for the typed text that
// scanned it.
struct ScanMaps {
    ScanMaps();
    ~ScanMaps();
    ScanMaps(const ScanMaps &) = delete;
    ScanMaps &operator=(const ScanMaps &) = delete;

    const ByteMatch *scannedFor = nullptr;
    const char *scanned = nullptr;
    qsizetype scannedSize = 0;
    // The maps side by side, a word of each for each 64 bytes, so that a text finds its bits
    // of all of them in one or two cache lines. A block's words are made when a text first
    // reads them: most of a list file is descriptions and other fields that no close match
    // ranks.
    std::vector<std::uint64_t> maps;

    // Whether the `size` bytes at `text` lie in the buffer that `match` scanned.
    bool holds(const ByteMatch &match, const char *text, qsizetype size) const;

    // Makes the maps' words that the texts from `begin` to `end` (not included, after
    // `begin`) of the buffer read: those of their blocks and of the block after them.
    void ensureScanned(qsizetype begin, qsizetype end) {
        const qsizetype first = begin >> 6;
        const qsizetype last = std::min(((end - 1) >> 6) + 2, blocks);
        for (qsizetype block = first; block < last; ++block) {
            if (!isDone(block)) {
                scanMissing(block, last);
                return;
            }
        }
    }

private:
    friend void scanBuffer(const ByteMatch &, const char *, qsizetype, bool, ScanMaps &);
    struct Wide;

    qsizetype blocks = 0;
    // A bit for each block whose words are made.
    std::vector<std::uint64_t> done;
    bool wide = false;
    std::unique_ptr<Wide> wideState;

    bool isDone(qsizetype block) const {
        return (done[static_cast<std::size_t>(block >> 6)] >> (block & 63)) & 1;
    }
    void scanMissing(qsizetype first, qsizetype last);
    void scanBlocks(qsizetype first, qsizetype last);
};

// Makes `maps` ready for the `size` (1 or more) bytes at `buffer` and `match`, which is
// anchored: each block of 64 bytes is looked over once, when a text first needs it; `wide`:
// 32 bytes at a time where the processor can.
void scanBuffer(const ByteMatch &match, const char *buffer, qsizetype size, bool wide,
                ScanMaps &maps);

// The maps a scan makes, each word of them at (64 bytes) * mapCount + map. The look map is
// the starts, the spread bytes and the run ends together: a text with none of them there
// needs no closer look, unless its whole may be near.
enum ScanMap : std::size_t {
    lookMap,
    outsideMap,
    startsMap,
    spreadMap,
    runEndsMap,
    wordMap, // the word letters
    mapCount
};

// The bits of `map` from `from` on, 64 of them (the maps have words to spare at the end).
inline std::uint64_t bitsFrom(const std::vector<std::uint64_t> &maps, ScanMap map, qsizetype from) {
    const auto word = static_cast<std::size_t>(from >> 6) * mapCount + map;
    const int shift = static_cast<int>(from & 63);
    return (maps[word] >> shift) | ((maps[word + mapCount] << 1) << (63 - shift));
}

// Whether a text of 1 to 64 bytes of the scanned buffer, from `begin` there and without
// blanks around it (its maps made with ensureScanned), can come near at all. Most texts cannot, and
// one look at two maps, without a branch on what they hold, tells: no byte that folds otherwise, no
// start of the typed text and no run long enough for a word, and the whole text too long or too
// short, or holding more bytes of letters the typed text lacks than edits are allowed (each of them
// takes an edit).
inline bool mayBeNear(const ByteMatch &match, const ScanMaps &maps, qsizetype begin,
                      qsizetype size) {
    const qsizetype n = match.letters();
    const int limit = match.allowedEdits();
    const std::uint64_t look = bitsFrom(maps.maps, lookMap, begin) & firstBits(size);
    const std::uint64_t outside = bitsFrom(maps.maps, outsideMap, begin) & firstBits(size);
    const bool wholeNear = limit > 0 && std::abs(n - size) <= limit && bitCount(outside) <= limit;
    return look != 0 || wholeNear;
}

// A text of the scanned buffer, from `begin` to `end` there (without blanks around it): none
// when a byte of it folds to more or fewer than one letter, for it is folded in full instead.
std::optional<Closeness> rankScanned(const ByteMatch &match, ScanMaps &maps, qsizetype begin,
                                     qsizetype end);

} // namespace closematch
