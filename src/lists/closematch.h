// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How near a list text comes to a typed text, for the search's close matches. The typed text
// is folded once (case, accents and marks, ligatures, other scripts to their Latin form); a
// list text, held in the bytes of the code page, is folded through the table of the 256 bytes'
// folded forms, so that matching many texts transliterates nothing.
namespace closematch {

struct ByteTables;

// Nearest first. Exact is the search's own equality; None is no match at all.
enum class Closeness : std::uint8_t {
    Exact,     // the very same text
    OtherCase, // the same ignoring case and blanks around it
    Accents,   // the same once both are folded
    WordStart, // a word of it starts with the folded typed text (2 characters or more)
    Part,      // it contains the folded typed text (3 characters or more)
    OneOff,    // one edit from the text or a word of it (5 characters or more)
    TwoOff,    // two edits from the text or a word of it (9 characters or more)
    None,
};

// A few plain words that tell the user how a close match matched: "other case", "accents",
// "start of a word", "part", "one letter off", "two letters off".
QString describe(Closeness closeness);

// The restricted edit distance between `a` and `b`: the fewest letters added, left out or
// changed, or pairs of neighbours swapped, that make one the other, each letter touched at
// most once. Gives `limit` + 1 for anything further than `limit`, and its cost stays linear in
// the length of the texts for a small limit.
int editDistance(std::u16string_view a, std::u16string_view b, int limit);

class Pattern;

// Work space of one thread, reused from text to text.
struct Scratch {
    std::u16string folded;
    // Where the buffer that holds the texts ends, when they lie in one: the matching may then
    // read a little past a text's end, within the buffer. Null: it reads no byte past a text.
    const char *readableEnd = nullptr;

    // What Pattern::scan found in one whole buffer, a bit for each of its bytes (64 to a
    // word): where the folded typed text starts, letter for letter; which bytes fold to more
    // or fewer than one letter; which fold to no letter of the typed text; which are letters
    // of a word; where a word long enough to be near the typed text reaches that length; and
    // those starts, spread bytes and word ends together. Only for texts within that buffer,
    // and only for the pattern that scanned it.
    const Pattern *scannedFor = nullptr;
    // Whether the scan may take 32 bytes at a time where the processor can (16 otherwise).
    bool wideScan = true;
    const char *scanned = nullptr;
    qsizetype scannedSize = 0;
    // The maps side by side, a word of each for each 64 bytes, so that a text finds its bits
    // of all of them in one or two cache lines.
    std::vector<std::uint64_t> maps;
};

// A typed text made ready to be matched against many list texts. Made on the thread that
// holds the typed text (folding it uses ICU's transliteration); after that it is only read,
// so any number of threads may rank texts with it, each with its own Scratch.
class Pattern {
public:
    explicit Pattern(const QString &typed);

    // Whether any text can match: an empty box matches nothing.
    bool active() const { return m_exactActive || m_closeActive; }
    // The folded typed text, as the close matches compare it.
    const std::u16string &folded() const { return m_folded; }

    // How near the list text held in `size` bytes of the code page at `text` comes.
    Closeness rank(const char *text, qsizetype size, Scratch &scratch) const;
    // The same for a text given as characters; one the code page cannot hold matches nothing.
    Closeness rank(QStringView text) const;

    // The nearest closeness without the exact equality, for a text already known not to be the
    // typed one.
    Closeness rankClose(const char *text, qsizetype size, Scratch &scratch) const;

    // rankClose for `count` texts at once, each given by its place in `base`, into
    // `closeness`: quicker for the texts of a buffer scanned with `scratch`.
    void rankCloseMany(const char *base, const TextSpan *texts, qsizetype count,
                       Closeness *closeness, Scratch &scratch) const;

    // Looks once over `size` bytes at `buffer` that hold many list texts (a whole list file),
    // so that ranking a text that lies in it reads what this found instead of its bytes. The
    // ranks stay the same; a text outside the buffer is ranked from its bytes as before.
    // Keep the buffer unchanged while ranking with `scratch`.
    void scan(const char *buffer, qsizetype size, Scratch &scratch) const;

    // The restricted edit distance from the folded typed text to `text`, as editDistance
    // gives it.
    int editsTo(std::u16string_view text, int limit) const;

private:
    // What the matching knows of each byte of the code page.
    const ByteTables *m_tables = nullptr;
    // The typed text in the bytes of the code page, for the exact equality.
    std::string m_exact;
    bool m_exactActive = false;
    // The typed text without blanks around it, each character case-folded alone.
    std::u16string m_caseFolded;
    // The folded typed text without blanks around it.
    std::u16string m_folded;
    bool m_closeActive = false;
    int m_allowedEdits = 0;
    // Where each folded character stands in m_folded, as bits, for the bit-parallel edit
    // distance (patterns of up to 64 characters): ASCII directly, the rest in a short list.
    std::array<std::uint64_t, 128> m_asciiMasks{};
    std::vector<std::pair<char16_t, std::uint64_t>> m_otherMasks;

    // Where each byte's folded letter stands in m_folded, when it folds to one letter.
    std::array<std::uint64_t, 256> m_byteMasks{};
    bool m_fromBytes = false;
    // The bytes that fold to no typed letter (m_byteMasks 0), looked up by the halves of a
    // byte: bit (high half % 8) of outsideByLow[0][low half] for a high half below 8, of
    // outsideByLow[1][low half] for the others.
    std::array<std::array<unsigned char, 16>, 2> m_outsideByLow{};

    std::uint64_t maskOf(char16_t c) const;

public:
    // A typed letter that the search for the typed text inside a text looks for first: its
    // place in the folded typed text and the bytes that fold to it.
    struct Anchor {
        int place = -1;
        int count = 0;
        std::array<unsigned char, 16> bytes{};
        // Each of them sixteen times, as the byte-wise comparisons take it.
        alignas(16) std::array<std::array<unsigned char, 16>, 16> splats{};
    };

private:
    std::array<Anchor, 2> m_anchors{};
    // The letters of the folded typed text, as bits (see ByteTables::letterBits).
    std::uint64_t m_letters = 0;

    Closeness rankFromBytes(const unsigned char *text, qsizetype size,
                            const char *readableEnd) const;
    Closeness rankShortFromBytes(const unsigned char *text, qsizetype size,
                                 const char *readableEnd) const;
    Closeness editsFromBytes(const unsigned char *text, qsizetype size, bool wordsNear) const;
    Closeness rankScanned(const unsigned char *buffer, qsizetype begin, qsizetype end,
                          const Scratch &scratch) const;
    bool mayBeNear(const std::vector<std::uint64_t> &maps, qsizetype begin, qsizetype size) const;
};

} // namespace closematch
