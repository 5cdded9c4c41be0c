#include "storage/itemreader.h"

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
std::uint64_t quotesAt(const char *at) {
    const __m128i quote = _mm_set1_epi8('"');
    auto bits = [&](int i) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * i));
        return std::uint64_t(
            static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quote))));
    };
    return bits(0) | bits(1) << 16 | bits(2) << 32 | bits(3) << 48;
}
#endif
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

// The quotes from the position on are the ones not yet taken.
void ItemReader::resyncQuotes() {
    m_blockStart = m_pos & ~qsizetype(63);
    m_quotes = m_blockStart < m_size
                   ? quotesInBlock(m_blockStart) & (~std::uint64_t(0) << (m_pos & 63))
                   : 0;
}

std::uint64_t ItemReader::quotesInBlock(qsizetype block) const {
#if defined(__SSE2__)
    if (m_size - block >= 64)
        return quotesAt(m_data + block);
#endif
    std::uint64_t mask = 0;
    const qsizetype end = std::min<qsizetype>(m_size, block + 64);
    for (qsizetype i = block; i < end; ++i)
        mask |= std::uint64_t(m_data[i] == '"') << (i - block);
    return mask;
}

// The quotes are taken in order from bit masks of the bytes ahead, so that finding where an item
// ends does not wait on the bytes of the item before: they are only checked. Every quote before
// the position is taken and none after it, so a quote at the position is the next one; looking
// at that byte first keeps a file without quotes from being searched to its end for every item.
// The state is kept in locals while the items are read.
int ItemReader::nextInWrittenForm(Item *items, int count) {
    const char *const data = m_data;
    const qsizetype size = m_size;
    qsizetype pos = m_pos;
    qsizetype block = m_blockStart;
    std::uint64_t quotes = m_quotes;
    auto take = [&]() -> qsizetype {
        while (quotes == 0) {
            block += 64;
            if (block >= size)
                return -1;
            quotes = quotesInBlock(block);
        }
        const qsizetype at = block + std::countr_zero(quotes);
        quotes &= quotes - 1;
        return at;
    };
    int read = 0;
    bool taken = false; // quotes of an item that was not read are taken
    bool stale = false; // items were read without taking their quotes
    for (; read < count; ++read) {
        if (pos >= size || data[pos] != '"')
            break;
        // An empty text, as most alias slots hold, needs no search for its end; a run of
        // them on lines of their own is taken four at a time.
        if (pos + 3 < size && data[pos + 1] == '"') {
#if defined(__SSE2__)
            if (read + 4 <= count && pos + 16 <= size) {
                const __m128i four = _mm_set1_epi32(0x0A0D2222); // "" CR LF, little-endian
                const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + pos));
                if (_mm_movemask_epi8(_mm_cmpeq_epi8(here, four)) == 0xFFFF) {
                    for (int k = 0; k < 4; ++k)
                        items[read + k] = Item{data + pos + 4 * k + 1, 0, true, pos + 4 * k};
                    read += 3; // and one more by the loop
                    pos += 16;
                    m_afterComma = false;
                    stale = true;
                    continue;
                }
            }
#endif
            const bool comma = data[pos + 2] == ',';
            if (comma || (data[pos + 2] == '\r' && data[pos + 3] == '\n')) {
                items[read] = Item{data + pos + 1, 0, true, pos};
                pos += comma ? 3 : 4;
                m_afterComma = comma;
                stale = true;
                continue;
            }
        }
        if (stale) {
            block = pos & ~qsizetype(63);
            quotes = quotesInBlock(block) & (~std::uint64_t(0) << (pos & 63));
            stale = false;
        }
        taken = true;
        const qsizetype open = take();
        const qsizetype close = take();
        if (open != pos || close < 0 || close + 2 >= size)
            break;
        const char first = data[close + 1];
        const bool comma = first == ',';
        if (!comma && !(first == '\r' && data[close + 2] == '\n'))
            break;
        items[read] = Item{data + open + 1, close - open - 1, true, open};
        pos = close + (comma ? 2 : 3);
        m_afterComma = comma;
        taken = false;
    }
    m_pos = pos;
    if (taken || stale) {
        resyncQuotes();
    } else {
        m_blockStart = block;
        m_quotes = quotes;
    }
    return read;
}

ItemReader::Outcome ItemReader::nextItems(Item *items, int count, int &read) {
    read = 0;
    for (;;) {
        read += nextInWrittenForm(items + read, count - read);
        if (read == count)
            return Outcome::Item;
        const Outcome outcome = nextInGeneral(items[read]);
        resyncQuotes();
        if (outcome != Outcome::Item)
            return outcome;
        ++read;
    }
}
