// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/closematchscan_p.h"

#include "lists/editdistance.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace closematch {

namespace {

// Bits of 64 bytes: which fold to more or fewer than one letter, which to no letter of the
// typed text, which are letters of a word, and where the typed text may start, as its two
// anchor letters tell.
struct BlockMasks {
    std::uint64_t spread = 0;
    std::uint64_t outside = 0;
    std::uint64_t inWord = 0;
    std::uint64_t candidates = 0;
};

// Each mask function reads 64 + 63 + 32 bytes from `from` on: the block and what its last
// start needs.
#if defined(__SSE2__)
BlockMasks maskBlock(const unsigned char *from, const std::array<Anchor, 2> &anchors,
                     const ByteTables &tables, const std::array<std::uint64_t, 256> &byteMasks) {
    BlockMasks masks;
    for (int i = 0; i < 64; ++i) {
        masks.outside |= std::uint64_t(byteMasks[from[i]] == 0) << i;
        masks.inWord |= std::uint64_t(tables.word[from[i]]) << i;
    }
    const int place0 = anchors[0].place;
    const int place1 = anchors[1].place;
    const auto hits = [](__m128i v, const Anchor &anchor) {
        const auto splat = [&](std::size_t w) {
            return _mm_load_si128(reinterpret_cast<const __m128i *>(anchor.splats[w].data()));
        };
        if (anchor.count == 2)
            return _mm_or_si128(_mm_cmpeq_epi8(v, splat(0)), _mm_cmpeq_epi8(v, splat(1)));
        __m128i found = _mm_setzero_si128();
        for (int w = 0; w < anchor.count; ++w)
            found = _mm_or_si128(found, _mm_cmpeq_epi8(v, splat(static_cast<std::size_t>(w))));
        return found;
    };
    std::uint64_t high = 0;
    for (int c = 0; c < 4; ++c) {
        const unsigned char *chunk = from + 16 * c;
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(chunk));
        const __m128i first =
            hits(_mm_loadu_si128(reinterpret_cast<const __m128i *>(chunk + place0)), anchors[0]);
        const __m128i second =
            hits(_mm_loadu_si128(reinterpret_cast<const __m128i *>(chunk + place1)), anchors[1]);
        const int shift = 16 * c;
        high |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(v))) << shift;
        masks.candidates |=
            std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(first, second))))
            << shift;
    }
    for (; high; high &= high - 1) {
        const int i = std::countr_zero(high);
        masks.spread |= std::uint64_t(tables.spread[from[i]] != 0) << i;
    }
    return masks;
}
#else
BlockMasks maskBlock(const unsigned char *from, const std::array<Anchor, 2> &anchors,
                     const ByteTables &tables, const std::array<std::uint64_t, 256> &byteMasks) {
    const auto hit = [](unsigned char b, const Anchor &anchor) {
        for (int w = 0; w < anchor.count; ++w) {
            if (b == anchor.bytes[static_cast<std::size_t>(w)])
                return true;
        }
        return false;
    };
    BlockMasks masks;
    for (int i = 0; i < 64; ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        if (tables.spread[from[i]])
            masks.spread |= bit;
        if (byteMasks[from[i]] == 0)
            masks.outside |= bit;
        if (tables.word[from[i]])
            masks.inWord |= bit;
        if (hit(from[i + anchors[0].place], anchors[0]) &&
            hit(from[i + anchors[1].place], anchors[1]))
            masks.candidates |= bit;
    }
    return masks;
}
#endif

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define NOMENKIN_WIDE_SCAN 1
// The same 32 bytes at a time, where the processor has the instructions for it; the spread
// bytes are looked up by the halves of each byte instead of one by one.
struct WideAnchor {
    int place = 0;
    int count = 0;
    // Two bytes that differ only in 0x20 (a small and a capital letter) are found as one:
    // with that bit set, the byte is the first splat.
    bool eitherCase = false;
    __m256i caseBit;
    __m256i splats[16];
};

struct WideScan {
    WideAnchor anchors[2];
    __m256i spreadByLow;
    __m256i spreadByHigh;
    __m256i outsideByLow[2];
    __m256i wordByLow[2];
    __m256i bitOfHigh; // bit (high half % 8) for each high half
};

__attribute__((target("avx2"))) void
prepareWide(const std::array<Anchor, 2> &anchors, const ByteTables &tables,
            const std::array<std::array<unsigned char, 16>, 2> &outsideByLow, WideScan &wide) {
    for (std::size_t a = 0; a < 2; ++a) {
        wide.anchors[a].place = anchors[a].place;
        wide.anchors[a].count = anchors[a].count;
        for (int w = 0; w < anchors[a].count; ++w)
            wide.anchors[a].splats[w] =
                _mm256_set1_epi8(static_cast<char>(anchors[a].bytes[static_cast<std::size_t>(w)]));
        const unsigned char small = anchors[a].bytes[0] | 0x20;
        wide.anchors[a].eitherCase =
            anchors[a].count == 2 && (anchors[a].bytes[0] ^ anchors[a].bytes[1]) == 0x20;
        wide.anchors[a].caseBit = _mm256_set1_epi8(0x20);
        if (wide.anchors[a].eitherCase)
            wide.anchors[a].splats[0] = _mm256_set1_epi8(static_cast<char>(small));
    }
    wide.spreadByLow = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(tables.spreadByLow.data())));
    wide.spreadByHigh = _mm256_broadcastsi128_si256(
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(tables.spreadByHigh.data())));
    for (std::size_t h = 0; h < 2; ++h) {
        wide.outsideByLow[h] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(outsideByLow[h].data())));
        wide.wordByLow[h] = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i *>(tables.wordByLow[h].data())));
    }
    wide.bitOfHigh = _mm256_broadcastsi128_si256(
        _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128));
}

__attribute__((target("avx2"))) __m256i wideHits(__m256i v, const WideAnchor &anchor) {
    if (anchor.eitherCase)
        return _mm256_cmpeq_epi8(_mm256_or_si256(v, anchor.caseBit), anchor.splats[0]);
    if (anchor.count == 2)
        return _mm256_or_si256(_mm256_cmpeq_epi8(v, anchor.splats[0]),
                               _mm256_cmpeq_epi8(v, anchor.splats[1]));
    __m256i found = _mm256_setzero_si256();
    for (int w = 0; w < anchor.count; ++w)
        found = _mm256_or_si256(found, _mm256_cmpeq_epi8(v, anchor.splats[w]));
    return found;
}

__attribute__((target("avx2"))) std::uint64_t wideBits(__m256i m) {
    return std::uint64_t(static_cast<std::uint32_t>(_mm256_movemask_epi8(m)));
}

__attribute__((target("avx2"))) BlockMasks maskBlockWide(const unsigned char *from,
                                                         const WideScan &wide) {
    const WideAnchor(&anchors)[2] = wide.anchors;
    const __m256i lowHalf = _mm256_set1_epi8(0x0F);
    const __m256i zero = _mm256_setzero_si256();
    BlockMasks masks;
    for (int c = 0; c < 2; ++c) {
        const unsigned char *chunk = from + 32 * c;
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(chunk));
        const __m256i first = wideHits(
            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(chunk + anchors[0].place)),
            anchors[0]);
        const __m256i second = wideHits(
            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(chunk + anchors[1].place)),
            anchors[1]);
        const __m256i low = _mm256_and_si256(v, lowHalf);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(v, 4), lowHalf);
        const __m256i notSpread =
            _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(wide.spreadByLow, low),
                                               _mm256_shuffle_epi8(wide.spreadByHigh, high)),
                              zero);
        // The table for bytes from 0x80 up where the byte's own top bit is set.
        const __m256i outsideBits =
            _mm256_blendv_epi8(_mm256_shuffle_epi8(wide.outsideByLow[0], low),
                               _mm256_shuffle_epi8(wide.outsideByLow[1], low), v);
        const __m256i bitOfHigh = _mm256_shuffle_epi8(wide.bitOfHigh, high);
        const __m256i inside = _mm256_cmpeq_epi8(_mm256_and_si256(outsideBits, bitOfHigh), zero);
        const __m256i wordBits = _mm256_blendv_epi8(_mm256_shuffle_epi8(wide.wordByLow[0], low),
                                                    _mm256_shuffle_epi8(wide.wordByLow[1], low), v);
        const __m256i notWord = _mm256_cmpeq_epi8(_mm256_and_si256(wordBits, bitOfHigh), zero);
        const int shift = 32 * c;
        masks.spread |= (~wideBits(notSpread) & 0xFFFFFFFFu) << shift;
        masks.outside |= (~wideBits(inside) & 0xFFFFFFFFu) << shift;
        masks.inWord |= (~wideBits(notWord) & 0xFFFFFFFFu) << shift;
        masks.candidates |= wideBits(_mm256_and_si256(first, second)) << shift;
    }
    return masks;
}

// The word letters of 64 bytes, as maskBlockWide finds them.
__attribute__((target("avx2"))) std::uint64_t wordBitsWide(const unsigned char *from,
                                                           const WideScan &wide) {
    const __m256i lowHalf = _mm256_set1_epi8(0x0F);
    const __m256i zero = _mm256_setzero_si256();
    std::uint64_t bits = 0;
    for (int c = 0; c < 2; ++c) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from + 32 * c));
        const __m256i low = _mm256_and_si256(v, lowHalf);
        const __m256i high = _mm256_and_si256(_mm256_srli_epi16(v, 4), lowHalf);
        const __m256i wordBits = _mm256_blendv_epi8(_mm256_shuffle_epi8(wide.wordByLow[0], low),
                                                    _mm256_shuffle_epi8(wide.wordByLow[1], low), v);
        const __m256i notWord = _mm256_cmpeq_epi8(
            _mm256_and_si256(wordBits, _mm256_shuffle_epi8(wide.bitOfHigh, high)), zero);
        bits |= (~wideBits(notWord) & 0xFFFFFFFFu) << (32 * c);
    }
    return bits;
}
#endif

// The bits of `current` that end a run of at least `length` (1 to 64) set bits, the run
// reaching back into `previous`, the 64 bits before them: in a few steps of doubling over
// the two words as one.
std::uint64_t runEndsOf(std::uint64_t previous, std::uint64_t current, int length) {
    std::uint64_t high = current;
    std::uint64_t low = previous;
    const auto keepShifted = [&](int by) { // by: 1 to 32
        high &= (high << by) | (low >> (64 - by));
        low &= low << by;
    };
    int covered = 1;
    while (covered * 2 <= length) {
        keepShifted(covered);
        covered *= 2;
    }
    if (covered < length)
        keepShifted(length - covered);
    return high;
}

// Calls `each` with the place of every set bit of `map` from `from` up to `to` (not
// included), in order, until it gives true; then gives true as well.
template <typename Each>
bool forEachBit(const std::vector<std::uint64_t> &maps, ScanMap map, qsizetype from, qsizetype to,
                Each each) {
    for (; from < to; from += 64) {
        std::uint64_t word = bitsFrom(maps, map, from);
        if (to - from < 64)
            word &= (std::uint64_t(1) << (to - from)) - 1;
        for (; word; word &= word - 1) {
            if (each(from + std::countr_zero(word)))
                return true;
        }
    }
    return false;
}

bool anyBit(const std::vector<std::uint64_t> &maps, ScanMap map, qsizetype from, qsizetype to) {
    return forEachBit(maps, map, from, to, [](qsizetype) { return true; });
}

} // namespace

namespace {

// What a scan works through: the buffer, the typed text's length and byte masks, the run a
// near word needs (0: no edits), and the maps it fills.
struct ScanState {
    const unsigned char *bytes = nullptr;
    qsizetype size = 0;
    int n = 0;
    int run = 0;
    const std::array<std::uint64_t, 256> *byteMasks = nullptr;
    std::uint64_t *maps = nullptr;
    std::uint64_t previousInWord = 0;
};

// The last blocks are read from a copy with zeros after the buffer's end: a zero is no word
// letter, and a start whose typed text would reach past the end is dropped.
constexpr std::size_t tailSize = 64 + 64 + 32;

const unsigned char *blockBytes(const ScanState &state, qsizetype at, unsigned char *tail) {
    const qsizetype left = state.size - at;
    if (left >= static_cast<qsizetype>(tailSize))
        return state.bytes + at;
    std::memset(tail, 0, tailSize);
    std::memcpy(tail, state.bytes + at, static_cast<std::size_t>(left));
    return tail;
}

// Keeps the maps of the block at `at` from its masks.
inline void finishBlock(ScanState &state, qsizetype at, const BlockMasks &masks) {
    const qsizetype left = state.size - at;
    const std::uint64_t valid = left >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << left) - 1;
    std::uint64_t *const block = state.maps + static_cast<std::size_t>(at / 64) * mapCount;
    const std::uint64_t spread = masks.spread & valid;
    block[spreadMap] = spread;
    block[outsideMap] = masks.outside & valid;

    // A start must leave room for the whole typed text before the buffer's end, and it is
    // one only where every byte folds to the typed letter at its place.
    const int n = state.n;
    const qsizetype lastStart = left - n;
    std::uint64_t candidates = lastStart < 0 ? 0
                               : lastStart < 63
                                   ? masks.candidates & ((std::uint64_t(2) << lastStart) - 1)
                                   : masks.candidates;
    std::uint64_t starts = 0;
    for (; candidates; candidates &= candidates - 1) {
        const int start = std::countr_zero(candidates);
        const unsigned char *text = state.bytes + at + start;
        int i = 0;
        while (i < n && (((*state.byteMasks)[text[i]] >> i) & 1))
            ++i;
        if (i == n)
            starts |= std::uint64_t(1) << start;
    }
    block[startsMap] = starts;

    std::uint64_t runEnds = 0;
    const std::uint64_t inWord = masks.inWord & valid;
    block[wordMap] = inWord;
    if (state.run > 0) {
        runEnds = runEndsOf(state.previousInWord, inWord, state.run);
        state.previousInWord = inWord;
    }
    block[runEndsMap] = runEnds;
    block[lookMap] = starts | spread | runEnds;
}

// The blocks from `first` up to `last` (not included).
void scanBlocks(ScanState &state, qsizetype first, qsizetype last,
                const std::array<Anchor, 2> &anchors, const ByteTables &tables) {
    alignas(32) unsigned char tail[tailSize];
    for (qsizetype at = first * 64; at < last * 64; at += 64)
        finishBlock(state, at,
                    maskBlock(blockBytes(state, at, tail), anchors, tables, *state.byteMasks));
}

#if defined(NOMENKIN_WIDE_SCAN)
__attribute__((target("avx2"))) void scanBlocksWide(ScanState &state, qsizetype first,
                                                    qsizetype last, const WideScan &wide) {
    alignas(32) unsigned char tail[tailSize];
    for (qsizetype at = first * 64; at < last * 64; at += 64)
        finishBlock(state, at, maskBlockWide(blockBytes(state, at, tail), wide));
}
#endif

} // namespace

#if defined(NOMENKIN_WIDE_SCAN)
struct ScanMaps::Wide {
    WideScan scan;
};
#else
struct ScanMaps::Wide {};
#endif

ScanMaps::ScanMaps() = default;
ScanMaps::~ScanMaps() = default;

bool ScanMaps::holds(const ByteMatch &match, const char *text, qsizetype size) const {
    const std::less_equal<const char *> notAfter;
    return scannedFor == &match && notAfter(scanned, text) &&
           notAfter(text + size, scanned + scannedSize);
}

void scanBuffer(const ByteMatch &match, const char *buffer, qsizetype size, bool wide,
                ScanMaps &maps) {
    // The block to spare at the end, for reading 64 bits from any place, holds zeros; the
    // others are written when they are first read.
    const auto blocks = static_cast<std::size_t>((size + 63) / 64);
    if (maps.maps.size() < (blocks + 1) * mapCount)
        maps.maps.resize((blocks + 1) * mapCount);
    std::fill_n(maps.maps.begin() + static_cast<std::ptrdiff_t>(blocks * mapCount), mapCount,
                std::uint64_t(0));
    maps.done.assign((blocks + 63) / 64, 0);
    maps.blocks = static_cast<qsizetype>(blocks);
#if defined(NOMENKIN_WIDE_SCAN)
    static const bool canScanWide = __builtin_cpu_supports("avx2");
    maps.wide = canScanWide && wide;
    if (maps.wide) {
        if (!maps.wideState)
            maps.wideState = std::make_unique<ScanMaps::Wide>();
        prepareWide(match.anchors(), match.tables(), match.outsideByLow(), maps.wideState->scan);
    }
#else
    (void)wide;
    maps.wide = false;
#endif
    maps.scannedFor = &match;
    maps.scanned = buffer;
    maps.scannedSize = size;
}

void ScanMaps::scanBlocks(qsizetype first, qsizetype last) {
    const ByteMatch &match = *scannedFor;
    const ByteTables &tables = match.tables();
    ScanState state;
    state.bytes = reinterpret_cast<const unsigned char *>(scanned);
    state.size = scannedSize;
    state.n = match.letters();
    state.run = match.allowedEdits() > 0 ? state.n - match.allowedEdits() : 0;
    state.byteMasks = &match.byteMasks();
    state.maps = maps.data();
    // A block's run ends reach back into the word letters of the block before it.
    if (first > 0 && state.run > 0) {
        const qsizetype before = first - 1;
        if (isDone(before)) {
            state.previousInWord = maps[static_cast<std::size_t>(before) * mapCount + wordMap];
        } else {
            // A whole block: only the last block can be short.
            const unsigned char *from = state.bytes + before * 64;
#if defined(NOMENKIN_WIDE_SCAN)
            if (wide) {
                state.previousInWord = wordBitsWide(from, wideState->scan);
            } else
#endif
            {
                for (int i = 0; i < 64; ++i)
                    state.previousInWord |= std::uint64_t(tables.word[from[i]]) << i;
            }
        }
    }
#if defined(NOMENKIN_WIDE_SCAN)
    if (wide)
        closematch::scanBlocksWide(state, first, last, wideState->scan);
    else
        closematch::scanBlocks(state, first, last, match.anchors(), tables);
#else
    closematch::scanBlocks(state, first, last, match.anchors(), tables);
#endif
    for (qsizetype block = first; block < last; ++block)
        done[static_cast<std::size_t>(block >> 6)] |= std::uint64_t(1) << (block & 63);
}

void ScanMaps::scanMissing(qsizetype first, qsizetype last) {
    while (first < last) {
        while (first < last && isDone(first))
            ++first;
        qsizetype end = first;
        while (end < last && !isDone(end))
            ++end;
        if (first < end)
            scanBlocks(first, end);
        first = end;
    }
}

// From what the scan found: the same steps as from the text's bytes, with the starts of the
// typed text, the bytes that fold otherwise and the runs long enough for a word already at
// hand.
std::optional<Closeness> rankScanned(const ByteMatch &match, ScanMaps &scan, qsizetype begin,
                                     qsizetype end) {
    scan.ensureScanned(begin, end);
    const qsizetype n = match.letters();
    const qsizetype size = end - begin;
    const int limit = match.allowedEdits();
    const qsizetype run = n - limit;
    const std::vector<std::uint64_t> &maps = scan.maps;
    const auto *buffer = reinterpret_cast<const unsigned char *>(scan.scanned);
    if (size <= 64 && !mayBeNear(match, scan, begin, size))
        return Closeness::None;
    if (anyBit(maps, spreadMap, begin, end))
        return std::nullopt; // folded in full instead
    const ByteTables &tables = match.tables();
    Closeness best = Closeness::None;
    if (size >= n) {
        forEachBit(maps, startsMap, begin, end - n + 1, [&](qsizetype start) {
            if (start == begin && size == n) {
                best = Closeness::Accents;
                return true;
            }
            if (n >= 2 && (start == begin || !tables.word[buffer[start - 1]])) {
                best = Closeness::WordStart;
                return true;
            }
            if (n >= 3)
                best = Closeness::Part;
            return false;
        });
    }
    if (best != Closeness::None || limit == 0)
        return best;
    const bool wholeNear = std::abs(n - size) <= limit;
    const bool wordsNear = size >= run && anyBit(maps, runEndsMap, begin + run - 1, end);
    if (!wholeNear && !wordsNear)
        return Closeness::None;
    if (size > 64)
        return match.edits(buffer + begin, size, wordsNear);

    // The whole text and its words, from the maps: a word is a run in the word map, and each
    // of its bytes that folds to no typed letter takes an edit.
    const std::uint64_t outside = bitsFrom(maps, outsideMap, begin) & firstBits(size);
    const std::array<std::uint64_t, 256> &byteMasks = match.byteMasks();
    const auto editsTo = [&](qsizetype from, qsizetype length) {
        if (std::abs(n - length) > limit || bitCount((outside >> from) & firstBits(length)) > limit)
            return limit + 1;
        const unsigned char *text = buffer + begin + from;
        return editdistance::bitParallel(static_cast<int>(n), static_cast<int>(length), limit,
                                         [&](int j) { return byteMasks[text[j]]; });
    };
    int nearest = editsTo(0, size);
    std::uint64_t words = wordsNear ? bitsFrom(maps, wordMap, begin) & firstBits(size) : 0;
    while (words && nearest > 1) {
        const int from = std::countr_zero(words);
        const int length = std::countr_one(words >> from);
        words &= length + from >= 64 ? 0 : ~std::uint64_t(0) << (from + length);
        if (from > 0 || from + length < size)
            nearest = std::min(nearest, editsTo(from, length));
    }
    if (nearest > limit)
        return Closeness::None;
    return nearest == 1 ? Closeness::OneOff : Closeness::TwoOff;
}

} // namespace closematch
