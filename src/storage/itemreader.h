#pragma once

#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

// Splits list-file bytes into items: a text item in double quotes, or an unquoted item that
// runs to the next comma or line end. Reads leniently: blanks before an item are skipped,
// CR LF, LF and CR all end a line, blank lines are passed over, and anything between a
// closing quote and the next separator is dropped. Never reads outside the buffer.
class ItemReader {
public:
    struct Item {
        const char *data = nullptr;
        qsizetype size = 0;
        bool quoted = false;
        qsizetype offset = 0; // where the item starts in the buffer
    };

    enum class Outcome { Item, End, Unterminated };

    ItemReader(const char *data, qsizetype size)
        : m_data(data)
        , m_size(size) {}

    // Reads the next item into `item`. End: no item is left. Unterminated: a text item opens
    // with a quote that never closes.
    Outcome next(Item &item) {
        if (nextInWrittenForm(&item, 1) == 1)
            return Outcome::Item;
        const Outcome outcome = nextInGeneral(item);
        resyncQuotes();
        return outcome;
    }

    // Reads up to `count` items of the form the program writes (a quoted text, then a comma or
    // CR LF) into `items`, and stops before the first item of any other form, which next()
    // reads. Gives how many were read.
    //
    // The quotes are taken in order from bit masks of the bytes ahead, so that finding where an
    // item ends does not wait on the bytes of the item before: they are only checked. Every
    // quote before the position is taken and none after it, so a quote at the position is the
    // next one; looking at that byte first keeps a file without quotes from being searched to
    // its end for every item. The state is kept in locals while the items are read.
    int nextInWrittenForm(Item *items, int count) {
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
                    const __m128i here =
                        _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + pos));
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

    // Reads `count` items into `items`, each in whichever form it has. Gives Item, or how the
    // reading stopped; `read` tells how many items were read then.
    Outcome nextItems(Item *items, int count, int &read) {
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

    qsizetype position() const {
        return m_pos;
    }

    // The line (from 1) on which `offset` lies, for messages.
    int lineAt(qsizetype offset) const;

private:
    // The quotes from the position on are the ones not yet taken.
    void resyncQuotes() {
        m_blockStart = m_pos & ~qsizetype(63);
        m_quotes = m_blockStart < m_size
                       ? quotesInBlock(m_blockStart) & (~std::uint64_t(0) << (m_pos & 63))
                       : 0;
    }

    std::uint64_t quotesInBlock(qsizetype block) const {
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

#if defined(__SSE2__)
    // One bit for each of the 64 bytes at `at` that is a double quote.
    static std::uint64_t quotesAt(const char *at) {
        const __m128i quote = _mm_set1_epi8('"');
        auto bits = [&](int i) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * i));
            return std::uint64_t(
                static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quote))));
        };
        return bits(0) | bits(1) << 16 | bits(2) << 32 | bits(3) << 48;
    }
#endif

    Outcome nextInGeneral(Item &item);
    bool atLineEnd() const {
        return m_pos < m_size && (m_data[m_pos] == '\r' || m_data[m_pos] == '\n');
    }
    void skipLineEnd();
    void skipToSeparator();

    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    bool m_afterComma = false;    // the last separator was a comma, so an item must follow
    qsizetype m_blockStart = -64; // the 64 bytes whose quotes not yet taken m_quotes holds
    std::uint64_t m_quotes = 0;
};

// Parses a number item: optional sign, digits, optional fraction and exponent. The decimal
// point is always '.'. Returns false for anything else.
bool parseNumber(const char *data, qsizetype size, double &value);
