// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/closematch.h"

#include "lists/closematchbytes_p.h"
#include "lists/closematchscan_p.h"
#include "lists/editdistance.h"
#include "lists/textfold.h"
#include "storage/codepage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace closematch {

Scratch::Scratch() = default;
Scratch::~Scratch() = default;
Scratch::Scratch(Scratch &&) noexcept = default;
Scratch &Scratch::operator=(Scratch &&) noexcept = default;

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
    if (n >= 1 && n <= 64)
        m_bytes = std::make_unique<const ByteMatch>(m_folded, m_allowedEdits);
}

Pattern::~Pattern() = default;
Pattern::Pattern(Pattern &&) noexcept = default;
Pattern &Pattern::operator=(Pattern &&) noexcept = default;

std::uint64_t Pattern::maskOf(char16_t c) const {
    if (c < 0x80)
        return m_asciiMasks[c];
    for (const auto &[character, mask] : m_otherMasks) {
        if (character == c)
            return mask;
    }
    return 0;
}

int Pattern::editsTo(std::u16string_view text, int limit) const {
    const int n = static_cast<int>(m_folded.size());
    const int m = static_cast<int>(text.size());
    if (std::abs(n - m) > limit)
        return limit + 1;
    if (n > 64 || n == 0)
        return editdistance::restricted(m_folded, text, limit);
    return editdistance::bitParallel(
        n, m, limit, [&](int j) { return maskOf(text[static_cast<std::size_t>(j)]); });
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
    if (m_bytes) {
        ScanMaps *scan = scratch.scan.get();
        const std::optional<Closeness> c =
            scan && scan->holds(*m_bytes, text, size)
                ? rankScanned(*m_bytes, *scan, text - scan->scanned + begin,
                              text - scan->scanned + end)
                : m_bytes->rank(bytes + begin, end - begin, scratch.readableEnd);
        if (c)
            return *c;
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

Closeness Pattern::nearestOf(const char *base, const TextSpan *texts, qsizetype count,
                             Scratch &scratch, Closeness nearest) const {
    ScanMaps *scan = scratch.scan.get();
    const bool scanned =
        m_bytes && scan && scan->scannedFor == m_bytes.get() && base == scan->scanned;
    const ByteTables *tables = m_tables;
    const auto *bytes = reinterpret_cast<const unsigned char *>(base);
    const auto caseSize = static_cast<qsizetype>(m_caseFolded.size());
    const char16_t caseFirst = caseSize > 0 ? m_caseFolded.front() : 0;
    const char16_t caseLast = caseSize > 0 ? m_caseFolded.back() : 0;
    const auto exactSize = static_cast<qsizetype>(m_exact.size());
    // What mayBeNearerThan looks at first, for the many texts longer than the typed one and
    // without blanks around them, which it passes over.
    const bool wholeOnly = m_closeActive && tables && tables->foldsWhole;
    const auto longest = static_cast<qsizetype>(std::max(m_folded.size(), m_caseFolded.size()));
    const qsizetype sameSize = m_exactActive ? exactSize : -1;
    for (qsizetype i = 0; i < count && nearest != Closeness::Exact; ++i) {
        // Once a text came as near as the start of a word, the run of texts after it that are
        // empty or too long to be nearer, without blanks around them, is passed over at once.
        if (nearest <= Closeness::WordStart && wholeOnly) {
            while (i < count) {
                const qsizetype at = texts[i].offset;
                const qsizetype length = texts[i].size;
                if (length != 0 &&
                    (length <= longest || length == sameSize || tables->blank[bytes[at]] ||
                     tables->blank[bytes[at + length - 1]]))
                    break;
                ++i;
            }
            if (i == count)
                break;
        }
        const qsizetype begin = texts[i].offset;
        const qsizetype size = texts[i].size;
        if (size == 0)
            continue;
        if (nearest <= Closeness::WordStart) {
            if (wholeOnly && size > longest && size != sameSize && !tables->blank[bytes[begin]] &&
                !tables->blank[bytes[begin + size - 1]])
                continue;
            if (!mayBeNearerThan(base + begin, size, nearest))
                continue;
        }
        const qsizetype end = begin + size;
        // As in rankCloseMany: a text of the scanned buffer that cannot be the typed one, not
        // even but for case, and has no blanks around it is passed over when the scan's maps
        // tell it cannot come near.
        if (scanned && size <= 64 && end <= scan->scannedSize &&
            (!m_exactActive || size != exactSize) && !tables->blank[bytes[begin]] &&
            !tables->blank[bytes[end - 1]] &&
            (size != caseSize || tables->caseFolded[bytes[begin]] != caseFirst ||
             tables->caseFolded[bytes[end - 1]] != caseLast)) {
            scan->ensureScanned(begin, end);
            if (!mayBeNear(*m_bytes, *scan, begin, size))
                continue;
        }
        nearest = std::min(nearest, rank(base + begin, size, scratch));
    }
    return nearest;
}

bool Pattern::mayBeNearerThan(const char *text, qsizetype size, Closeness bound) const {
    if (bound > Closeness::WordStart)
        return true;
    if (bound == Closeness::Exact)
        return false;
    if (m_exactActive && static_cast<std::size_t>(size) == m_exact.size())
        return true;
    if (!m_closeActive || !m_tables)
        return false;
    // Each byte folds to one character or more (ByteTables::foldsWhole), so a text folds to no
    // fewer characters than it has bytes once blanks around it are left out; the same but for
    // case compares byte for character.
    if (!m_tables->foldsWhole)
        return true;
    const auto longest = static_cast<qsizetype>(std::max(m_folded.size(), m_caseFolded.size()));
    if (size <= longest)
        return true;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    if (!m_tables->blank[bytes[0]] && !m_tables->blank[bytes[size - 1]])
        return false;
    qsizetype begin = 0;
    qsizetype end = size;
    while (begin < end && m_tables->blank[bytes[begin]])
        ++begin;
    while (end > begin && m_tables->blank[bytes[end - 1]])
        --end;
    return end - begin <= longest;
}

void Pattern::scan(const char *buffer, qsizetype size, Scratch &scratch) const {
    if (scratch.scan)
        scratch.scan->scannedFor = nullptr;
    // Only a typed text that is matched letter for letter, with its anchors, and then bytes
    // below 0x80 never fold to more or fewer than one letter.
    if (!m_bytes || !m_bytes->anchored() || size <= 0)
        return;
    if (!scratch.scan)
        scratch.scan = std::make_unique<ScanMaps>();
    scanBuffer(*m_bytes, buffer, size, scratch.wideScan, *scratch.scan);
}

void Pattern::rankCloseMany(const char *base, const TextSpan *texts, qsizetype count,
                            Closeness *closeness, Scratch &scratch) const {
    ScanMaps *scan = scratch.scan.get();
    // Not scanned with this pattern (which then has its tables): each text the whole way.
    if (!m_bytes || !scan || scan->scannedFor != m_bytes.get() || base != scan->scanned) {
        for (qsizetype i = 0; i < count; ++i)
            closeness[i] = rankClose(base + texts[i].offset, texts[i].size, scratch);
        return;
    }
    const ByteTables &tables = *m_tables;
    const auto *bytes = reinterpret_cast<const unsigned char *>(base);
    const auto caseSize = static_cast<qsizetype>(m_caseFolded.size());
    const char16_t caseFirst = caseSize > 0 ? m_caseFolded.front() : 0;
    const char16_t caseLast = caseSize > 0 ? m_caseFolded.back() : 0;
    // The blocks of the buffer from the first text to the last are looked over at once: a
    // person's aliases lie side by side, in order. A text outside them has its own looked over.
    qsizetype from = 0;
    qsizetype to = 0;
    if (count > 0) {
        from = texts[0].offset;
        to = qsizetype(texts[count - 1].offset) + texts[count - 1].size;
        if (from < to && to <= scan->scannedSize)
            scan->ensureScanned(from, to);
        else
            from = to = 0;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype begin = texts[i].offset;
        const qsizetype size = texts[i].size;
        const qsizetype end = begin + size;
        // Texts that may be the typed one but for case, or have blanks around them, or are
        // long, or lie outside the buffer, are ranked the whole way.
        const bool quick = size > 0 && size <= 64 && end <= scan->scannedSize &&
                           !tables.blank[bytes[begin]] && !tables.blank[bytes[end - 1]] &&
                           (size != caseSize || tables.caseFolded[bytes[begin]] != caseFirst ||
                            tables.caseFolded[bytes[end - 1]] != caseLast);
        if (quick && (begin < from || end > to)) [[unlikely]]
            scan->ensureScanned(begin, end);
        closeness[i] = quick && !mayBeNear(*m_bytes, *scan, begin, size)
                           ? Closeness::None
                           : rankClose(base + begin, size, scratch);
    }
}

} // namespace closematch
