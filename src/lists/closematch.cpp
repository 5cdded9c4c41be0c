// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/closematch.h"

#include "lists/textfold.h"
#include "storage/codepage.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace closematch {
namespace {

bool isWordCharacter(char16_t c) {
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
    return QChar(c).isLetterOrNumber();
}

} // namespace

// What the matching needs of each byte of the code page, made once from the folded forms:
// the folded form (laid end to end in one pool), the character case-folded alone, and whether
// it is a blank.
struct ByteTables {
    std::array<std::uint16_t, 257> foldStart{};
    std::u16string foldPool;
    std::array<char16_t, 256> caseFolded{};
    std::array<bool, 256> blank{};
    // Most bytes fold to one character: then a text folds letter for letter, and is matched
    // straight from its bytes. The others (ß, æ, the signs that fold to several letters or
    // none) are `spread`.
    std::array<char16_t, 256> single{};
    std::array<unsigned char, 256> spread{};
    std::array<bool, 256> word{};
    // The two together, for the pass over a text's bytes: spreadBit | wordBit.
    std::array<unsigned char, 256> kind{};
    // The folded letter of each byte as a bit (letterBit), for telling quickly that a text
    // lacks too many of the typed letters to be near.
    std::array<std::uint64_t, 256> letterBits{};
    // Whether every byte below 0x80 folds to one letter, as the quick pass over a text's bytes
    // takes for granted: then only bytes from 0x80 up need a look of their own.
    bool asciiSingle = false;
    // The bytes from 0x80 up that are spread, for looking them up sixteen at a time by the
    // two halves of a byte: bit (high half - 8) of spreadByLow[low half] is set for each, and
    // spreadByHigh[high half] holds that same bit (none for a high half below 8).
    std::array<unsigned char, 16> spreadByLow{};
    std::array<unsigned char, 16> spreadByHigh{};
    // The word bytes the same way: bit (high half % 8) of wordByLow[0][low half] for a high
    // half below 8, of wordByLow[1][low half] for the others.
    std::array<std::array<unsigned char, 16>, 2> wordByLow{};
};

namespace {

constexpr unsigned char spreadBit = 1;
constexpr unsigned char wordBit = 2;

// The number of set bits, without a call into the compiler's library.
int bitCount(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// A bit for a folded letter: one each for a to z and 0 to 9, the rest share the others. Two
// texts that differ in a bit differ in a letter.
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

} // namespace

QString describe(Closeness closeness) {
    switch (closeness) {
    case Closeness::Exact:
        return QStringLiteral("same text");
    case Closeness::OtherCase:
        return QStringLiteral("other case");
    case Closeness::Accents:
        return QStringLiteral("accents");
    case Closeness::WordStart:
        return QStringLiteral("start of a word");
    case Closeness::Part:
        return QStringLiteral("part");
    case Closeness::OneOff:
        return QStringLiteral("one letter off");
    case Closeness::TwoOff:
        return QStringLiteral("two letters off");
    case Closeness::None:
        break;
    }
    return QString();
}

int editDistance(std::u16string_view a, std::u16string_view b, int limit) {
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

Pattern::Pattern(const QString &typed) {
    if (!typed.isEmpty() && codepage::firstUnencodable(typed) < 0) {
        QByteArray bytes;
        codepage::encodeAppend(typed, bytes);
        m_exact.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        m_exactActive = true;
    }
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return;
    m_caseFolded.reserve(static_cast<std::size_t>(trimmed.size()));
    for (const QChar c : trimmed)
        m_caseFolded.push_back(c.toCaseFolded().unicode());
    m_folded = std::u16string(trimmedBlanks(textfold::fold(trimmed).toStdU16String()));
    m_closeActive = true;
    const std::size_t n = m_folded.size();
    m_allowedEdits = n >= 9 ? 2 : n >= 5 ? 1 : 0;
    if (n <= 64) {
        for (std::size_t i = 0; i < n; ++i) {
            const char16_t c = m_folded[i];
            const std::uint64_t bit = std::uint64_t(1) << i;
            if (c < 0x80) {
                m_asciiMasks[c] |= bit;
                continue;
            }
            auto found = std::find_if(m_otherMasks.begin(), m_otherMasks.end(),
                                      [c](const auto &entry) { return entry.first == c; });
            if (found == m_otherMasks.end())
                m_otherMasks.emplace_back(c, bit);
            else
                found->second |= bit;
        }
    }
    // The matching tables are made here, on the typed text's thread, not in the middle of a
    // search.
    m_tables = &byteTables();
    const ByteTables &tables = *m_tables;
    if (n >= 1 && n <= 64) {
        m_fromBytes = true;
        for (std::size_t b = 0; b < 256; ++b) {
            m_byteMasks[b] = tables.spread[b] ? 0 : maskOf(tables.single[b]);
            if (m_byteMasks[b] == 0)
                m_outsideByLow[b >> 7][b & 15] |= static_cast<unsigned char>(1u << ((b >> 4) & 7));
        }
        for (const char16_t c : m_folded)
            m_letters |= letterBit(c);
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
            const std::size_t at = common.find(m_folded[i]);
            // Blanks come between most words; other signs and digits are rarer than letters.
            const std::size_t rarity = isBlank(m_folded[i])              ? common.size() + 1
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
}

std::uint64_t Pattern::maskOf(char16_t c) const {
    if (c < 0x80)
        return m_asciiMasks[c];
    for (const auto &[character, mask] : m_otherMasks) {
        if (character == c)
            return mask;
    }
    return 0;
}

namespace {

// The restricted edit distance from a pattern of n letters (1 to 64) to a text of m letters,
// bit-parallel after Hyyrö: one machine word holds a column of the distance table, so a text
// costs a few operations per letter. `maskAt(j)` gives the positions of the pattern that hold
// letter j of the text, as bits.
template <typename MaskAt> int bitParallelEdits(int n, int m, int limit, MaskAt maskAt) {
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

} // namespace

int Pattern::editsTo(std::u16string_view text, int limit) const {
    const int n = static_cast<int>(m_folded.size());
    const int m = static_cast<int>(text.size());
    if (std::abs(n - m) > limit)
        return limit + 1;
    if (n > 64 || n == 0)
        return editDistance(m_folded, text, limit);
    return bitParallelEdits(n, m, limit,
                            [&](int j) { return maskOf(text[static_cast<std::size_t>(j)]); });
}

Closeness Pattern::rank(const char *text, qsizetype size, Scratch &scratch) const {
    if (m_exactActive && static_cast<std::size_t>(size) == m_exact.size() &&
        std::memcmp(text, m_exact.data(), m_exact.size()) == 0)
        return Closeness::Exact;
    return rankClose(text, size, scratch);
}

Closeness Pattern::rank(QStringView text) const {
    if (codepage::firstUnencodable(text) >= 0)
        return Closeness::None;
    QByteArray bytes;
    codepage::encodeAppend(text, bytes);
    Scratch scratch;
    return rank(bytes.constData(), bytes.size(), scratch);
}

Closeness Pattern::rankClose(const char *text, qsizetype size, Scratch &scratch) const {
    if (!m_closeActive)
        return Closeness::None;
    const ByteTables &tables = *m_tables;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    qsizetype begin = 0;
    qsizetype end = size;
    while (begin < end && tables.blank[bytes[begin]])
        ++begin;
    while (end > begin && tables.blank[bytes[end - 1]])
        --end;
    if (begin == end)
        return Closeness::None;

    // The same text but for case: each byte stands for one character.
    if (static_cast<std::size_t>(end - begin) == m_caseFolded.size()) {
        bool same = true;
        for (qsizetype i = begin; i < end && same; ++i)
            same = tables.caseFolded[bytes[i]] == m_caseFolded[static_cast<std::size_t>(i - begin)];
        if (same)
            return Closeness::OtherCase;
    }
    if (m_folded.empty())
        return Closeness::None;
    const std::less_equal<const char *> notAfter;
    if (scratch.scannedFor == this && notAfter(scratch.scanned, text) &&
        notAfter(text + size, scratch.scanned + scratch.scannedSize)) {
        const qsizetype at = text - scratch.scanned;
        const Closeness c = rankScanned(reinterpret_cast<const unsigned char *>(scratch.scanned),
                                        at + begin, at + end, scratch);
        if (c != Closeness::Exact) // Exact here: a byte that folds to several letters
            return c;
    } else if (m_fromBytes) {
        const Closeness c = rankFromBytes(bytes + begin, end - begin, scratch.readableEnd);
        if (c != Closeness::Exact) // the same
            return c;
    }

    std::u16string &folded = scratch.folded;
    folded.clear();
    for (qsizetype i = begin; i < end; ++i) {
        const unsigned char b = bytes[i];
        folded.append(tables.foldPool, tables.foldStart[b],
                      static_cast<std::size_t>(tables.foldStart[b + 1u] - tables.foldStart[b]));
    }
    const std::u16string_view whole = trimmedBlanks(folded);
    const std::u16string_view typed = m_folded;
    if (whole == typed)
        return Closeness::Accents;

    const std::size_t n = typed.size();
    if (n >= 2 && whole.size() >= n) {
        bool inside = false;
        for (std::size_t at = whole.find(typed); at != std::u16string_view::npos;
             at = whole.find(typed, at + 1)) {
            if (at == 0 || !isWordCharacter(whole[at - 1]))
                return Closeness::WordStart;
            inside = true;
        }
        if (inside && n >= 3)
            return Closeness::Part;
    }

    if (m_allowedEdits == 0)
        return Closeness::None;
    int nearest = editsTo(whole, m_allowedEdits);
    for (std::size_t i = 0; i < whole.size() && nearest > 1;) {
        if (!isWordCharacter(whole[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < whole.size() && isWordCharacter(whole[j]))
            ++j;
        if (i > 0 || j < whole.size())
            nearest = std::min(nearest, editsTo(whole.substr(i, j - i), m_allowedEdits));
        i = j;
    }
    if (nearest > m_allowedEdits)
        return Closeness::None;
    return nearest == 1 ? Closeness::OneOff : Closeness::TwoOff;
}

// The folded typed text against a text that folds letter for letter, straight from its bytes
// (without blanks around it): one pass finds the typed text inside it (bit-parallel, each byte
// a shift and a mask), then the edit distance runs only on the whole and the words whose
// length is near enough. Gives Exact when a byte folds to more or fewer than one letter: such
// a text is folded in full instead.
Closeness Pattern::rankFromBytes(const unsigned char *text, qsizetype size,
                                 const char *readableEnd) const {
    if (size <= 64 && m_anchors[0].place >= 0)
        return rankShortFromBytes(text, size, readableEnd);
    const ByteTables &tables = *m_tables;
    const int n = static_cast<int>(m_folded.size());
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
        return Closeness::Exact;
    if (best != Closeness::None || m_allowedEdits == 0)
        return best;

    // Only the whole text, or a word, whose length is near the typed text's can be near it.
    const int limit = m_allowedEdits;
    const bool wholeNear = std::abs(static_cast<qsizetype>(n) - size) <= limit;
    const bool wordsNear = longest >= n - limit;
    if (!wholeNear && !wordsNear)
        return Closeness::None;
    return editsFromBytes(text, size, wordsNear);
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
                    const std::array<Pattern::Anchor, 2> &anchors) {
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
Closeness Pattern::rankShortFromBytes(const unsigned char *text, qsizetype size,
                                      const char *readableEnd) const {
    const ByteTables &tables = *m_tables;
    const ByteMasks masks = maskBytes(text, size, readableEnd, m_anchors);
    for (std::uint64_t high = masks.high; high; high &= high - 1) {
        if (tables.spread[text[std::countr_zero(high)]])
            return Closeness::Exact; // folded in full instead
    }
    const int n = static_cast<int>(m_folded.size());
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
    return editsFromBytes(text, size, wordsNear);
}

// The edit distance from the folded typed text to the whole text and, unless `wordsNear` says
// none is long enough, to each of its words, for a text that folds letter for letter.
Closeness Pattern::editsFromBytes(const unsigned char *text, qsizetype size, bool wordsNear) const {
    const ByteTables &tables = *m_tables;
    const int n = static_cast<int>(m_folded.size());
    const int limit = m_allowedEdits;
    // Each typed letter the text lacks takes an edit of its own.
    std::uint64_t letters = 0;
    for (qsizetype i = 0; i < size; ++i)
        letters |= tables.letterBits[text[i]];
    if (bitCount(m_letters & ~letters) > limit)
        return Closeness::None;
    // Against the whole text alone, each letter of the text that the typed text lacks takes an
    // edit of its own too.
    if (!wordsNear && bitCount(letters & ~m_letters) > limit)
        return Closeness::None;
    auto editsTo = [&](const unsigned char *from, qsizetype length) {
        if (std::abs(static_cast<qsizetype>(n) - length) > limit)
            return limit + 1;
        return bitParallelEdits(n, static_cast<int>(length), limit,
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
BlockMasks maskBlock(const unsigned char *from, const std::array<Pattern::Anchor, 2> &anchors,
                     const ByteTables &tables, const std::array<std::uint64_t, 256> &byteMasks) {
    BlockMasks masks;
    for (int i = 0; i < 64; ++i) {
        masks.outside |= std::uint64_t(byteMasks[from[i]] == 0) << i;
        masks.inWord |= std::uint64_t(tables.word[from[i]]) << i;
    }
    const int place0 = anchors[0].place;
    const int place1 = anchors[1].place;
    const auto hits = [](__m128i v, const Pattern::Anchor &anchor) {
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
BlockMasks maskBlock(const unsigned char *from, const std::array<Pattern::Anchor, 2> &anchors,
                     const ByteTables &tables, const std::array<std::uint64_t, 256> &byteMasks) {
    const auto hit = [](unsigned char b, const Pattern::Anchor &anchor) {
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
prepareWide(const std::array<Pattern::Anchor, 2> &anchors, const ByteTables &tables,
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

// The maps a scan makes, each word of them at (64 bytes) * mapCount + map. The look map is
// the starts, the spread bytes and the run ends together: a text with none of them there
// needs no closer look, unless its whole may be near.
enum Map : std::size_t {
    lookMap,
    outsideMap,
    startsMap,
    spreadMap,
    runEndsMap,
    wordMap, // the word letters
    mapCount
};

// The bits of `map` from `from` on, 64 of them (the maps have words to spare at the end).
std::uint64_t bitsFrom(const std::vector<std::uint64_t> &maps, Map map, qsizetype from) {
    const auto word = static_cast<std::size_t>(from >> 6) * mapCount + map;
    const int shift = static_cast<int>(from & 63);
    return (maps[word] >> shift) | ((maps[word + mapCount] << 1) << (63 - shift));
}

// Calls `each` with the place of every set bit of `map` from `from` up to `to` (not
// included), in order, until it gives true; then gives true as well.
template <typename Each>
bool forEachBit(const std::vector<std::uint64_t> &maps, Map map, qsizetype from, qsizetype to,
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

bool anyBit(const std::vector<std::uint64_t> &maps, Map map, qsizetype from, qsizetype to) {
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

void scanBlocks(ScanState &state, const std::array<Pattern::Anchor, 2> &anchors,
                const ByteTables &tables) {
    alignas(32) unsigned char tail[tailSize];
    for (qsizetype at = 0; at < state.size; at += 64)
        finishBlock(state, at,
                    maskBlock(blockBytes(state, at, tail), anchors, tables, *state.byteMasks));
}

#if defined(NOMENKIN_WIDE_SCAN)
__attribute__((target("avx2"))) void scanBlocksWide(ScanState &state, const WideScan &wide) {
    alignas(32) unsigned char tail[tailSize];
    for (qsizetype at = 0; at < state.size; at += 64)
        finishBlock(state, at, maskBlockWide(blockBytes(state, at, tail), wide));
}
#endif

} // namespace

void Pattern::scan(const char *buffer, qsizetype size, Scratch &scratch) const {
    scratch.scannedFor = nullptr;
    // Only a typed text that is matched letter for letter, with its anchors, and then bytes
    // below 0x80 never fold to more or fewer than one letter.
    if (!m_fromBytes || m_anchors[0].place < 0 || size <= 0)
        return;
    const ByteTables &tables = *m_tables;
    // Every word of each block is written below; the block to spare at the end, for reading
    // 64 bits from any place, holds zeros.
    const auto blocks = static_cast<std::size_t>((size + 63) / 64);
    if (scratch.maps.size() < (blocks + 1) * mapCount)
        scratch.maps.resize((blocks + 1) * mapCount);
    std::fill_n(scratch.maps.begin() + static_cast<std::ptrdiff_t>(blocks * mapCount), mapCount,
                std::uint64_t(0));
    ScanState state;
    state.bytes = reinterpret_cast<const unsigned char *>(buffer);
    state.size = size;
    state.n = static_cast<int>(m_folded.size());
    state.run = m_allowedEdits > 0 ? state.n - m_allowedEdits : 0;
    state.byteMasks = &m_byteMasks;
    state.maps = scratch.maps.data();
#if defined(NOMENKIN_WIDE_SCAN)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide && scratch.wideScan) {
        WideScan wideScan;
        prepareWide(m_anchors, tables, m_outsideByLow, wideScan);
        scanBlocksWide(state, wideScan);
    } else {
        scanBlocks(state, m_anchors, tables);
    }
#else
    scanBlocks(state, m_anchors, tables);
#endif
    scratch.scannedFor = this;
    scratch.scanned = buffer;
    scratch.scannedSize = size;
}

namespace {

// The first `count` bits (none for a count of 0 or less, up to 64).
std::uint64_t firstBits(qsizetype count) {
    return count <= 0 ? 0 : ~std::uint64_t(0) >> (64 - count);
}

} // namespace

// Whether a text of 1 to 64 bytes of a scanned buffer, without blanks around it, can come
// near at all. Most texts cannot, and one look at two maps, without a branch on what they
// hold, tells: no byte that folds otherwise, no start of the typed text and no run long
// enough for a word, and the whole text too long or too short, or holding more bytes of
// letters the typed text lacks than edits are allowed (each of them takes an edit).
inline bool Pattern::mayBeNear(const std::vector<std::uint64_t> &maps, qsizetype begin,
                               qsizetype size) const {
    const auto n = static_cast<qsizetype>(m_folded.size());
    const int limit = m_allowedEdits;
    const std::uint64_t look = bitsFrom(maps, lookMap, begin) & firstBits(size);
    const std::uint64_t outside = bitsFrom(maps, outsideMap, begin) & firstBits(size);
    const bool wholeNear = limit > 0 && std::abs(n - size) <= limit && bitCount(outside) <= limit;
    return look != 0 || wholeNear;
}

void Pattern::rankCloseMany(const char *base, const TextSpan *texts, qsizetype count,
                            Closeness *closeness, Scratch &scratch) const {
    // Not scanned with this pattern (which then has its tables): each text the whole way.
    if (scratch.scannedFor != this || base != scratch.scanned) {
        for (qsizetype i = 0; i < count; ++i)
            closeness[i] = rankClose(base + texts[i].offset, texts[i].size, scratch);
        return;
    }
    const ByteTables &tables = *m_tables;
    const auto *bytes = reinterpret_cast<const unsigned char *>(base);
    const auto caseSize = static_cast<qsizetype>(m_caseFolded.size());
    const char16_t caseFirst = caseSize > 0 ? m_caseFolded.front() : 0;
    const char16_t caseLast = caseSize > 0 ? m_caseFolded.back() : 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype begin = texts[i].offset;
        const qsizetype size = texts[i].size;
        const qsizetype end = begin + size;
        // Texts that may be the typed one but for case, or have blanks around them, or are
        // long, or lie outside the buffer, are ranked the whole way.
        const bool quick = size > 0 && size <= 64 && end <= scratch.scannedSize &&
                           !tables.blank[bytes[begin]] && !tables.blank[bytes[end - 1]] &&
                           (size != caseSize || tables.caseFolded[bytes[begin]] != caseFirst ||
                            tables.caseFolded[bytes[end - 1]] != caseLast);
        closeness[i] = quick && !mayBeNear(scratch.maps, begin, size)
                           ? Closeness::None
                           : rankClose(base + begin, size, scratch);
    }
}

// A text of a scanned buffer, from `begin` to `end` there (without blanks around it), from
// what the scan found: the same steps as from its bytes, with the starts of the typed text,
// the bytes that fold otherwise and the runs long enough for a word already at hand.
Closeness Pattern::rankScanned(const unsigned char *buffer, qsizetype begin, qsizetype end,
                               const Scratch &scratch) const {
    const auto n = static_cast<qsizetype>(m_folded.size());
    const qsizetype size = end - begin;
    const int limit = m_allowedEdits;
    const qsizetype run = n - limit;
    const std::vector<std::uint64_t> &maps = scratch.maps;
    if (size <= 64 && !mayBeNear(maps, begin, size))
        return Closeness::None;
    if (anyBit(maps, spreadMap, begin, end))
        return Closeness::Exact; // folded in full instead
    const ByteTables &tables = *m_tables;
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
        return editsFromBytes(buffer + begin, size, wordsNear);

    // The whole text and its words, from the maps: a word is a run in the word map, and each
    // of its bytes that folds to no typed letter takes an edit.
    const std::uint64_t outside = bitsFrom(maps, outsideMap, begin) & firstBits(size);
    const auto editsTo = [&](qsizetype from, qsizetype length) {
        if (std::abs(n - length) > limit || bitCount((outside >> from) & firstBits(length)) > limit)
            return limit + 1;
        const unsigned char *text = buffer + begin + from;
        return bitParallelEdits(static_cast<int>(n), static_cast<int>(length), limit,
                                [&](int j) { return m_byteMasks[text[j]]; });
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
