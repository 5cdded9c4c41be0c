// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/closematchbytes_p.h"

#include "lists/editdistance.h"
#include "lists/textfold.h"
#include "storage/codepage.h"

#include <QChar>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace closematch {

bool isWordCharacter(char16_t c) {
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
    return QChar(c).isLetterOrNumber();
}

std::uint64_t letterBit(char16_t c) {
    if (c >= u'a' && c <= u'z')
        return std::uint64_t(1) << (c - u'a');
    if (c >= u'0' && c <= u'9')
        return std::uint64_t(1) << (26 + c - u'0');
    return std::uint64_t(1) << (36 + c % 28);
}

const ByteTables &byteTables() {
    static ByteTables tables;
    static std::once_flag made;
    std::call_once(made, [] {
        const std::array<QString, 256> &folds = textfold::codePageFolds();
        for (int byte = 0; byte < 256; ++byte) {
            const auto b = static_cast<std::size_t>(byte);
            tables.foldStart[b] = static_cast<std::uint16_t>(tables.foldPool.size());
            tables.foldPool += folds[b].toStdU16String();
            const char c = static_cast<char>(byte);
            const QChar character = codepage::decode(&c, 1).at(0);
            tables.caseFolded[b] = character.toCaseFolded().unicode();
            tables.blank[b] = character.isSpace();
            tables.spread[b] = folds[b].size() == 1 ? 0 : 1;
            tables.single[b] = folds[b].size() == 1 ? folds[b].at(0).unicode() : 0;
        }
        tables.foldStart[256] = static_cast<std::uint16_t>(tables.foldPool.size());
        tables.foldsWhole = true;
        for (std::size_t b = 0; b < 256; ++b) {
            const QString &fold = folds[b];
            if (!tables.blank[b] &&
                std::all_of(fold.begin(), fold.end(), [](QChar c) { return isBlank(c.unicode()); }))
                tables.foldsWhole = false;
        }
        for (std::size_t b = 0; b < 256; ++b) {
            tables.word[b] = tables.spread[b] == 0 && isWordCharacter(tables.single[b]);
            tables.kind[b] = static_cast<unsigned char>((tables.spread[b] ? spreadBit : 0) |
                                                        (tables.word[b] ? wordBit : 0));
            tables.letterBits[b] = tables.spread[b] ? 0 : letterBit(tables.single[b]);
        }
        tables.asciiSingle = std::none_of(tables.spread.begin(), tables.spread.begin() + 0x80,
                                          [](unsigned char spread) { return spread != 0; });
        for (std::size_t b = 0x80; b < 256; ++b) {
            const auto bit = static_cast<unsigned char>(1u << ((b >> 4) - 8));
            tables.spreadByHigh[b >> 4] = bit;
            if (tables.spread[b])
                tables.spreadByLow[b & 15] |= bit;
        }
        for (std::size_t b = 0; b < 256; ++b) {
            if (tables.word[b])
                tables.wordByLow[b >> 7][b & 15] |=
                    static_cast<unsigned char>(1u << ((b >> 4) & 7));
        }
    });
    return tables;
}

bool isBlank(char16_t c) {
    return c == u' ' || QChar(c).isSpace();
}

std::u16string_view trimmedBlanks(std::u16string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

ByteMatch::ByteMatch(std::u16string_view folded, int allowedEdits)
    : m_tables(&byteTables())
    , m_n(static_cast<int>(folded.size()))
    , m_allowedEdits(allowedEdits) {
    const ByteTables &tables = *m_tables;
    const std::size_t n = folded.size();
    for (std::size_t b = 0; b < 256; ++b) {
        if (!tables.spread[b]) {
            for (std::size_t i = 0; i < n; ++i) {
                if (folded[i] == tables.single[b])
                    m_byteMasks[b] |= std::uint64_t(1) << i;
            }
        }
        if (m_byteMasks[b] == 0)
            m_outsideByLow[b >> 7][b & 15] |= static_cast<unsigned char>(1u << ((b >> 4) & 7));
    }
    for (const char16_t c : folded)
        m_letterBits |= letterBit(c);
    // The anchors: the two typed letters that the fewest bytes fold to, among equals the
    // ones least common in names. A start of the typed text inside a text has both.
    static constexpr std::u16string_view common = u"eaintsrholdcumgfpwybvkjxqz";
    struct Choice {
        std::size_t count;
        std::size_t rarity;
        std::size_t place;
    };
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t count = 0;
        for (std::size_t b = 0; b < 256; ++b)
            count += (m_byteMasks[b] >> i) & 1;
        const std::size_t at = common.find(folded[i]);
        // Blanks come between most words; other signs and digits are rarer than letters.
        const std::size_t rarity = isBlank(folded[i])                ? common.size() + 1
                                   : at == std::u16string_view::npos ? 0
                                                                     : common.size() - at;
        choices.push_back({count, rarity, i});
    }
    std::stable_sort(choices.begin(), choices.end(), [](const Choice &a, const Choice &b) {
        return a.count != b.count ? a.count < b.count : a.rarity < b.rarity;
    });
    const auto bytesOf = [&](std::size_t place, Anchor &anchor) {
        anchor.place = static_cast<int>(place);
        anchor.count = 0;
        for (std::size_t b = 0; b < 256; ++b) {
            if ((m_byteMasks[b] >> place) & 1) {
                const auto at = static_cast<std::size_t>(anchor.count++);
                anchor.bytes[at] = static_cast<unsigned char>(b);
                anchor.splats[at].fill(static_cast<unsigned char>(b));
            }
        }
    };
    const std::size_t room = m_anchors[0].bytes.size();
    if (tables.asciiSingle && choices[0].count <= room) {
        bytesOf(choices[0].place, m_anchors[0]);
        // With one letter typed, the second anchor is the first again.
        const Choice &second = n > 1 ? choices[1] : choices[0];
        if (second.count <= room)
            bytesOf(second.place, m_anchors[1]);
        else
            m_anchors[1] = m_anchors[0];
    }
}

// The folded typed text against a text that folds letter for letter, straight from its bytes
// (without blanks around it): one pass finds the typed text inside it (bit-parallel, each byte
// a shift and a mask), then the edit distance runs only on the whole and the words whose
// length is near enough. Gives none when a byte folds to more or fewer than one letter: such
// a text is folded in full instead.
std::optional<Closeness> ByteMatch::rank(const unsigned char *text, qsizetype size,
                                         const char *readableEnd) const {
    if (size <= 64 && anchored())
        return rankShort(text, size, readableEnd);
    const ByteTables &tables = *m_tables;
    const int n = m_n;
    const std::uint64_t last = std::uint64_t(1) << (n - 1);
    std::uint64_t state = 0;
    unsigned kinds = 0;
    qsizetype run = 0;     // letters of the word the pass is in
    qsizetype longest = 0; // letters of the longest word
    Closeness best = Closeness::None;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = text[i];
        const unsigned kind = tables.kind[b];
        kinds |= kind;
        run = (kind & wordBit) ? run + 1 : 0;
        longest = std::max(longest, run);
        state = ((state << 1) | 1) & m_byteMasks[b];
        if (state & last) [[unlikely]] {
            const qsizetype start = i - n + 1;
            if (start == 0 && i == size - 1)
                best = Closeness::Accents;
            else if (n >= 2 && (start == 0 || !tables.word[text[start - 1]]))
                best = std::min(best, Closeness::WordStart);
            else if (n >= 3)
                best = std::min(best, Closeness::Part);
        }
    }
    if (kinds & spreadBit)
        return std::nullopt;
    if (best != Closeness::None || m_allowedEdits == 0)
        return best;

    // Only the whole text, or a word, whose length is near the typed text's can be near it.
    const int limit = m_allowedEdits;
    const bool wholeNear = std::abs(static_cast<qsizetype>(n) - size) <= limit;
    const bool wordsNear = longest >= n - limit;
    if (!wholeNear && !wordsNear)
        return Closeness::None;
    return edits(text, size, wordsNear);
}

namespace {

// Bits of a text of up to 64 bytes, one for each byte: which bytes are from 0x80 up, which are
// one of the `wanted` bytes, and which are blanks or signs below '0' (no letter of a word).
struct ByteMasks {
    std::uint64_t high = 0;
    std::array<std::uint64_t, 2> wanted{};
    std::uint64_t separator = 0;
};

ByteMasks maskBytes(const unsigned char *text, qsizetype size, const char *readableEnd,
                    const std::array<Anchor, 2> &anchors) {
    // Sixteen bytes at a time: where the text lies within 64 bytes of its buffer's end, a
    // copy of it is read instead of what follows it.
    alignas(16) unsigned char copy[64];
    const unsigned char *from = text;
    if (!readableEnd || reinterpret_cast<const char *>(text) + 64 > readableEnd) {
        std::memset(copy, ' ', sizeof copy);
        std::memcpy(copy, text, static_cast<std::size_t>(size));
        from = copy;
    }
    ByteMasks masks;
    const int chunks = static_cast<int>((size + 15) / 16);
#if defined(__SSE2__)
    const __m128i separatorTop = _mm_set1_epi8(0x2F);
    const __m128i zero = _mm_setzero_si128();
    for (int c = 0; c < chunks; ++c) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + 16 * c));
        __m128i found[2] = {zero, zero};
        for (std::size_t a = 0; a < 2; ++a) {
            const auto splat = [&](std::size_t w) {
                return _mm_load_si128(
                    reinterpret_cast<const __m128i *>(anchors[a].splats[w].data()));
            };
            // Most letters have two bytes, a small and a capital one: those two without a loop.
            if (anchors[a].count == 2) {
                found[a] = _mm_or_si128(_mm_cmpeq_epi8(v, splat(0)), _mm_cmpeq_epi8(v, splat(1)));
                continue;
            }
            for (int w = 0; w < anchors[a].count; ++w)
                found[a] =
                    _mm_or_si128(found[a], _mm_cmpeq_epi8(v, splat(static_cast<std::size_t>(w))));
        }
        const __m128i separator = _mm_cmpeq_epi8(_mm_subs_epu8(v, separatorTop), zero);
        const int shift = 16 * c;
        masks.high |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(v))) << shift;
        for (std::size_t a = 0; a < 2; ++a)
            masks.wanted[a] |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(found[a])))
                               << shift;
        masks.separator |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(separator)))
                           << shift;
    }
#else
    for (int i = 0; i < 16 * chunks; ++i) {
        const unsigned char b = from[i];
        const std::uint64_t bit = std::uint64_t(1) << i;
        if (b >= 0x80)
            masks.high |= bit;
        if (b <= 0x2F)
            masks.separator |= bit;
        for (std::size_t a = 0; a < 2; ++a) {
            for (int w = 0; w < anchors[a].count; ++w) {
                if (b == anchors[a].bytes[static_cast<std::size_t>(w)])
                    masks.wanted[a] |= bit;
            }
        }
    }
#endif
    const std::uint64_t valid = size >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << size) - 1;
    masks.high &= valid;
    masks.wanted[0] &= valid;
    masks.wanted[1] &= valid;
    masks.separator |= ~valid;
    return masks;
}

// Whether `bits` holds a run of at least `length` set bits, in a few steps of doubling.
bool hasRun(std::uint64_t bits, int length) {
    int covered = 1;
    while (covered * 2 <= length && bits) {
        bits &= bits >> covered;
        covered *= 2;
    }
    if (covered < length)
        bits &= bits >> (length - covered);
    return bits != 0;
}

} // namespace

// A text of up to 64 bytes, from bit masks of its bytes: the typed text can start only where
// its anchor letter stands, and a word can be near it only if the bytes between blanks and
// signs run long enough.
std::optional<Closeness> ByteMatch::rankShort(const unsigned char *text, qsizetype size,
                                              const char *readableEnd) const {
    const ByteTables &tables = *m_tables;
    const ByteMasks masks = maskBytes(text, size, readableEnd, m_anchors);
    for (std::uint64_t high = masks.high; high; high &= high - 1) {
        if (tables.spread[text[std::countr_zero(high)]])
            return std::nullopt; // folded in full instead
    }
    const int n = m_n;
    Closeness best = Closeness::None;
    if (size >= n) {
        const qsizetype lastStart = size - n;
        std::uint64_t starts =
            (masks.wanted[0] >> m_anchors[0].place) & (masks.wanted[1] >> m_anchors[1].place);
        if (lastStart < 63)
            starts &= (std::uint64_t(2) << lastStart) - 1;
        for (; starts; starts &= starts - 1) {
            const int start = std::countr_zero(starts);
            int i = 0;
            while (i < n && ((m_byteMasks[text[start + i]] >> i) & 1))
                ++i;
            if (i < n)
                continue;
            if (start == 0 && size == n)
                return Closeness::Accents;
            if (n >= 2 && (start == 0 || !tables.word[text[start - 1]]))
                return Closeness::WordStart;
            if (n >= 3)
                best = Closeness::Part;
        }
    }
    if (best != Closeness::None || m_allowedEdits == 0)
        return best;
    const int limit = m_allowedEdits;
    const bool wholeNear = std::abs(static_cast<qsizetype>(n) - size) <= limit;
    // A word lies within a run of bytes between signs and blanks; none can be near when every
    // such run is too short.
    const bool wordsNear = hasRun(~masks.separator, n - limit);
    if (!wholeNear && !wordsNear)
        return Closeness::None;
    return edits(text, size, wordsNear);
}

Closeness ByteMatch::edits(const unsigned char *text, qsizetype size, bool wordsNear) const {
    const ByteTables &tables = *m_tables;
    const int n = m_n;
    const int limit = m_allowedEdits;
    // Each typed letter the text lacks takes an edit of its own.
    std::uint64_t letters = 0;
    for (qsizetype i = 0; i < size; ++i)
        letters |= tables.letterBits[text[i]];
    if (bitCount(m_letterBits & ~letters) > limit)
        return Closeness::None;
    // Against the whole text alone, each letter of the text that the typed text lacks takes an
    // edit of its own too.
    if (!wordsNear && bitCount(letters & ~m_letterBits) > limit)
        return Closeness::None;
    auto editsTo = [&](const unsigned char *from, qsizetype length) {
        if (std::abs(static_cast<qsizetype>(n) - length) > limit)
            return limit + 1;
        return editdistance::bitParallel(n, static_cast<int>(length), limit,
                                         [&](int j) { return m_byteMasks[from[j]]; });
    };
    int nearest = editsTo(text, size);
    for (qsizetype i = 0; wordsNear && i < size && nearest > 1;) {
        if (!tables.word[text[i]]) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < size && tables.word[text[j]])
            ++j;
        if (i > 0 || j < size)
            nearest = std::min(nearest, editsTo(text + i, j - i));
        i = j;
    }
    if (nearest > limit)
        return Closeness::None;
    return nearest == 1 ? Closeness::OneOff : Closeness::TwoOff;
}

} // namespace closematch
