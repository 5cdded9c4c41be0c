// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/itemreader.h"

#include "storage/listdocument.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

#if defined(__SSE2__)
// One bit for each of the 64 bytes at `at` that is a double quote.
[[gnu::always_inline]] inline std::uint64_t quotesAt(const char *at) {
    const __m128i quote = _mm_set1_epi8('"');
    auto bits = [&](int i) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * i));
        return std::uint64_t(
            static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quote))));
    };
    return bits(0) | bits(1) << 16 | bits(2) << 32 | bits(3) << 48;
}
#endif

// The quotes of the last bytes of a buffer, fewer than 64 from `block`.
[[gnu::noinline]] std::uint64_t quotesNearTheEnd(const char *data, qsizetype size,
                                                 qsizetype block) {
    std::uint64_t mask = 0;
    const qsizetype end = std::min<qsizetype>(size, block + 64);
    for (qsizetype i = block; i < end; ++i)
        mask |= std::uint64_t(data[i] == '"') << (i - block);
    return mask;
}
} // namespace

void ItemReader::skipLineEnd() {
    if (m_data[m_pos] == '\r') {
        ++m_pos;
        if (m_pos < m_size && m_data[m_pos] == '\n')
            ++m_pos;
    } else {
        ++m_pos;
    }
}

// Consumes everything up to and including the next separator (comma or line end).
void ItemReader::skipToSeparator() {
    while (m_pos < m_size) {
        const char c = m_data[m_pos];
        if (c == ',') {
            ++m_pos;
            m_afterComma = true;
            return;
        }
        if (c == '\r' || c == '\n') {
            skipLineEnd();
            m_afterComma = false;
            return;
        }
        ++m_pos;
    }
    m_afterComma = false;
}

ItemReader::Outcome ItemReader::nextInGeneral(Item &item) {
    for (;;) {
        while (m_pos < m_size && isBlank(m_data[m_pos]))
            ++m_pos;
        if (m_pos >= m_size) {
            if (!m_afterComma)
                return Outcome::End;
            // A comma at the very end leaves one empty item behind it.
            m_afterComma = false;
            item = Item{m_data + m_pos, 0, false, m_pos};
            return Outcome::Item;
        }
        if (atLineEnd() && !m_afterComma) {
            skipLineEnd(); // a blank line holds no item
            continue;
        }
        break;
    }

    if (m_data[m_pos] == '"') {
        const qsizetype open = m_pos;
        const void *close =
            std::memchr(m_data + open + 1, '"', static_cast<size_t>(m_size - open - 1));
        if (!close) {
            m_pos = m_size;
            item = Item{m_data + open, 0, true, open};
            return Outcome::Unterminated;
        }
        const qsizetype end = static_cast<const char *>(close) - m_data;
        item = Item{m_data + open + 1, end - open - 1, true, open};
        m_pos = end + 1;
        skipToSeparator();
        return Outcome::Item;
    }

    const qsizetype start = m_pos;
    while (m_pos < m_size && m_data[m_pos] != ',' && m_data[m_pos] != '\r' && m_data[m_pos] != '\n')
        ++m_pos;
    qsizetype end = m_pos;
    while (end > start && isBlank(m_data[end - 1]))
        --end;
    item = Item{m_data + start, end - start, false, start};
    skipToSeparator();
    return Outcome::Item;
}

int ItemReader::lineAt(qsizetype offset) const {
    int line = 1;
    for (qsizetype i = 0; i < offset && i < m_size; ++i) {
        if (m_data[i] == '\n' || (m_data[i] == '\r' && (i + 1 >= m_size || m_data[i + 1] != '\n')))
            ++line;
    }
    return line;
}

bool parseNumber(const char *data, qsizetype size, double &value) {
    qsizetype i = 0;
    if (i < size && (data[i] == '-' || data[i] == '+'))
        ++i;
    const qsizetype intStart = i;
    while (i < size && data[i] >= '0' && data[i] <= '9')
        ++i;
    qsizetype digits = i - intStart;
    if (i < size && data[i] == '.') {
        ++i;
        const qsizetype fracStart = i;
        while (i < size && data[i] >= '0' && data[i] <= '9')
            ++i;
        digits += i - fracStart;
    }
    if (digits == 0)
        return false;
    if (i < size && (data[i] == 'e' || data[i] == 'E')) {
        ++i;
        if (i < size && (data[i] == '-' || data[i] == '+'))
            ++i;
        const qsizetype expStart = i;
        while (i < size && data[i] >= '0' && data[i] <= '9')
            ++i;
        if (i == expStart)
            return false;
    }
    if (i != size)
        return false;
    // from_chars takes no leading '+'.
    const char *first = data[0] == '+' ? data + 1 : data;
    double parsed = 0;
    const auto [ptr, ec] = std::from_chars(first, data + size, parsed);
    if (ec == std::errc::result_out_of_range || ptr != data + size)
        return false;
    value = parsed;
    return true;
}

inline std::uint64_t ItemReader::quotesInBlock(qsizetype block) const {
#if defined(__SSE2__)
    if (m_size - block >= 64) [[likely]]
        return quotesAt(m_data + block);
#endif
    return quotesNearTheEnd(m_data, m_size, block);
}

// The quotes from the position on are the ones not yet taken.
void ItemReader::resyncQuotes() {
    m_blockStart = m_pos & ~qsizetype(63);
    m_quotes = m_blockStart < m_size
                   ? quotesInBlock(m_blockStart) & (~std::uint64_t(0) << (m_pos & 63))
                   : 0;
}

// The quotes are taken in order from bit masks of the bytes ahead, so that finding where an item
// ends does not wait on the bytes of the item before: they are only checked. Every quote before
// the position is taken and none after it, so a quote at the position is the next one; looking
// at that byte first keeps a file without quotes from being searched to its end for every item.
// The state is kept in locals while the items are read.
template <typename Store> int ItemReader::readWrittenForm(Store store, int count) {
    const char *const data = m_data;
    const qsizetype size = m_size;
    qsizetype pos = m_pos;
    qsizetype block = m_blockStart;
    std::uint64_t quotes = m_quotes;
    bool afterComma = m_afterComma;
    bool synced = true; // `quotes` holds the quotes from `pos` on, none before
    int read = 0;
    // Every item needs at least four bytes (two quotes and a separator), so that reading
    // three bytes past its start stays in the buffer.
    while (read < count && pos + 3 < size && data[pos] == '"') {
        if (data[pos + 1] == '"') {
            // An empty text, as most alias slots hold, needs no search for its end; a run of
            // them on lines of their own is taken four at a time.
#if defined(__SSE2__)
            if (read + 4 <= count && pos + 16 <= size) {
                const __m128i four = _mm_set1_epi32(0x0A0D2222); // "" CR LF, little-endian
                const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + pos));
                if (_mm_movemask_epi8(_mm_cmpeq_epi8(here, four)) == 0xFFFF) {
                    for (int k = 0; k < 4; ++k)
                        store(read + k, pos + 4 * k + 1, 0);
                    read += 4;
                    pos += 16;
                    afterComma = false;
                    synced = false;
                    continue;
                }
            }
#endif
            const bool comma = data[pos + 2] == ',';
            if (!comma && !(data[pos + 2] == '\r' && data[pos + 3] == '\n'))
                break;
            store(read++, pos + 1, 0);
            pos += comma ? 3 : 4;
            afterComma = comma;
            synced = false;
            continue;
        }
        if (!synced) {
            block = pos & ~qsizetype(63);
            quotes = quotesInBlock(block) & (~std::uint64_t(0) << (pos & 63));
            synced = true;
        }
        // The opening quote is the next one not taken: there is one at `pos`.
        while (quotes == 0 && block + 64 <= pos) {
            block += 64;
            quotes = quotesInBlock(block);
        }
        if (quotes == 0 || block + std::countr_zero(quotes) != pos) {
            synced = false; // cannot be, but never read on from a wrong place
            break;
        }
        quotes &= quotes - 1;
        while (quotes == 0) {
            block += 64;
            if (block >= size)
                break;
            quotes = quotesInBlock(block);
        }
        const qsizetype close = block + std::countr_zero(quotes); // past the end when none
        if (quotes == 0 || close + 2 >= size) {
            synced = false;
            break;
        }
        const char first = data[close + 1];
        const bool comma = first == ',';
        if (!comma && !(first == '\r' && data[close + 2] == '\n')) {
            synced = false;
            break;
        }
        quotes &= quotes - 1;
        store(read++, pos + 1, close - pos - 1);
        pos = close + (comma ? 2 : 3);
        afterComma = comma;
    }
    m_pos = pos;
    m_afterComma = afterComma;
    if (synced) {
        m_blockStart = block;
        m_quotes = quotes;
    } else {
        resyncQuotes();
    }
    return read;
}

int ItemReader::nextInWrittenForm(Item *items, int count) {
    const char *const data = m_data;
    return readWrittenForm(
        [items, data](int index, qsizetype start, qsizetype size) {
            items[index] = Item{data + start, size, true, start - 1};
        },
        count);
}

int ItemReader::nextTextsInWrittenForm(TextSpan *texts, int count) {
    return readWrittenForm(
        [texts](int index, qsizetype start, qsizetype size) {
            texts[index] = TextSpan{static_cast<quint32>(start), static_cast<quint32>(size)};
        },
        count);
}

ItemReader::Outcome ItemReader::nextTexts(TextSpan *texts, int count, int &read, Item &failed,
                                          bool &unquotedQuote) {
    read = 0;
    for (;;) {
        read += nextTextsInWrittenForm(texts + read, count - read);
        if (read == count)
            return Outcome::Item;
        const Outcome outcome = nextInOtherForm(failed);
        if (outcome != Outcome::Item)
            return outcome;
        texts[read++] =
            TextSpan{static_cast<quint32>(failed.data - m_data), static_cast<quint32>(failed.size)};
        if (!failed.quoted &&
            std::memchr(failed.data, '"', static_cast<std::size_t>(failed.size)) != nullptr)
            unquotedQuote = true;
    }
}
