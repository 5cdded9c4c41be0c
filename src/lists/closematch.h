// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// How near a list text comes to a typed text, for the search's close matches. The typed text
// is folded once (case, accents and marks, ligatures, other scripts to their Latin form); a
// list text, held in the bytes of the code page, is folded through the table of the 256 bytes'
// folded forms, so that matching many texts transliterates nothing.
namespace closematch {

struct ByteTables;
class ByteMatch;
struct ScanMaps;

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

class Pattern;

// Work space of one thread, reused from text to text.
struct Scratch {
    Scratch();
    ~Scratch();
    Scratch(Scratch &&) noexcept;
    Scratch &operator=(Scratch &&) noexcept;

    std::u16string folded;
    // Where the buffer that holds the texts ends, when they lie in one: the matching may then
    // read a little past a text's end, within the buffer. Null: it reads no byte past a text.
    const char *readableEnd = nullptr;
    // Whether Pattern::scan may take 32 bytes at a time where the processor can (16
    // otherwise).
    bool wideScan = true;
    // What Pattern::scan found in the last buffer it looked over.
    std::unique_ptr<ScanMaps> scan;
};

// A typed text made ready to be matched against many list texts. Made on the thread that
// holds the typed text (folding it uses ICU's transliteration); after that it is only read,
// so any number of threads may rank texts with it, each with its own Scratch.
class Pattern {
public:
    explicit Pattern(const QString &typed);
    ~Pattern();
    Pattern(Pattern &&) noexcept;
    Pattern &operator=(Pattern &&) noexcept;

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

    // Makes `scratch` ready for the `size` bytes at `buffer` that hold many list texts (a
    // whole list file): ranking a text that lies in it then reads what a look over its bytes,
    // 64 at a time, found, each 64 looked over once, when a text in them is first ranked. The
    // ranks stay the same; a text outside the buffer is ranked from its bytes as before. Keep
    // the buffer unchanged while ranking with `scratch`.
    void scan(const char *buffer, qsizetype size, Scratch &scratch) const;

    // The nearest rank of `count` texts, each given by its place in `base`, with the exact
    // equality: what rank() gives the nearest of them, found quicker for the texts of a buffer
    // scanned with `scratch`, and without ranking the texts that cannot come nearer than the
    // nearest so far (see mayBeNearerThan). Starts from `nearest`.
    Closeness nearestOf(const char *base, const TextSpan *texts, qsizetype count, Scratch &scratch,
                        Closeness nearest = Closeness::None) const;

    // Whether the list text held in `size` bytes of the code page at `text` may rank nearer
    // than `bound`. Nearer than the start of a word is the whole text alone (the same bytes,
    // the same but for case and blanks around it, the same folded), which no text longer than
    // the typed one can be once the blanks around it are left out: such a text needs no
    // ranking when something already came as near as the start of a word. True for a text
    // that may; false only for one that certainly cannot.
    bool mayBeNearerThan(const char *text, qsizetype size, Closeness bound) const;

    // The restricted edit distance from the folded typed text to `text`, as
    // editdistance::restricted gives it.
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
    // The folded typed text made ready to be matched from the bytes of list texts, for a
    // folded typed text of 1 to 64 characters; null for the others.
    std::unique_ptr<const ByteMatch> m_bytes;

    std::uint64_t maskOf(char16_t c) const;
};

} // namespace closematch
