// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Private to the close matches (closematch*.cpp): what the matching knows of each byte of the
// code page, and the fast path that ranks a text straight from its bytes.

#include "lists/closematch.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace closematch {

// What the matching needs of each byte of the code page, made once from the folded forms:
// the folded form (laid end to end in one pool), the character case-folded alone, and whether
// it is a blank.
struct ByteTables {
    std::array<std::uint16_t, 257> foldStart{};
    std::u16string foldPool;
    std::array<char16_t, 256> caseFolded{};
    std::array<bool, 256> blank{};
    // Whether every byte that is no blank folds to at least one character that is no blank
    // either: then a text, blanks around it left out, folds to at least as many characters
    // as it has bytes.
    bool foldsWhole = false;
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

// The tables, made once, on the first call.
const ByteTables &byteTables();

constexpr unsigned char spreadBit = 1;
constexpr unsigned char wordBit = 2;

// The number of set bits, without a call into the compiler's library.
inline int bitCount(std::uint64_t x) {
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// The first `count` bits (none for a count of 0 or less, up to 64).
inline std::uint64_t firstBits(qsizetype count) {
    return count <= 0 ? 0 : ~std::uint64_t(0) >> (64 - count);
}

// A bit for a folded letter: one each for a to z and 0 to 9, the rest share the others. Two
// texts that differ in a bit differ in a letter.
std::uint64_t letterBit(char16_t c);
// Whether a folded character is a letter or digit of a word.
bool isWordCharacter(char16_t c);
bool isBlank(char16_t c);
std::u16string_view trimmedBlanks(std::u16string_view text);

// A typed letter that the search for the typed text inside a text looks for first: its place
// in the folded typed text and the bytes that fold to it.
struct Anchor {
    int place = -1;
    int count = 0;
    std::array<unsigned char, 16> bytes{};
    // Each of them sixteen times, as the byte-wise comparisons take it.
    alignas(16) std::array<std::array<unsigned char, 16>, 16> splats{};
};

// A folded typed text of 1 to 64 letters, made ready to be matched against the bytes of list
// texts. Only read once made, by any number of threads.
class ByteMatch {
public:
    ByteMatch(std::u16string_view folded, int allowedEdits);

    // Whether the typed text has its two anchors, as the quick passes and the scan need.
    bool anchored() const { return m_anchors[0].place >= 0; }

    // How near a text that does not lie in a scanned buffer comes, from its `size` bytes at
    // `text` (without blanks around it): none when a byte folds to more or fewer than one
    // letter, for such a text is folded in full instead. `readableEnd` as in Scratch.
    std::optional<Closeness> rank(const unsigned char *text, qsizetype size,
                                  const char *readableEnd) const;
    // The edit distance to the whole text and, unless `wordsNear` says none is long enough, to
    // each of its words, for a text that folds letter for letter.
    Closeness edits(const unsigned char *text, qsizetype size, bool wordsNear) const;

    const ByteTables &tables() const { return *m_tables; }
    int letters() const { return m_n; }
    int allowedEdits() const { return m_allowedEdits; }
    // Where each byte's folded letter stands in the folded typed text, as bits, when it folds
    // to one letter.
    const std::array<std::uint64_t, 256> &byteMasks() const { return m_byteMasks; }
    const std::array<Anchor, 2> &anchors() const { return m_anchors; }
    // The bytes that fold to no typed letter (byteMasks 0), looked up by the halves of a
    // byte: bit (high half % 8) of outsideByLow()[0][low half] for a high half below 8, of
    // outsideByLow()[1][low half] for the others.
    const std::array<std::array<unsigned char, 16>, 2> &outsideByLow() const {
        return m_outsideByLow;
    }

private:
    const ByteTables *m_tables = nullptr;
    int m_n = 0;
    int m_allowedEdits = 0;
    std::array<std::uint64_t, 256> m_byteMasks{};
    std::array<std::array<unsigned char, 16>, 2> m_outsideByLow{};
    std::array<Anchor, 2> m_anchors{};
    // The letters of the folded typed text, as bits (see letterBit).
    std::uint64_t m_letterBits = 0;

    std::optional<Closeness> rankShort(const unsigned char *text, qsizetype size,
                                       const char *readableEnd) const;
};

} // namespace closematch
