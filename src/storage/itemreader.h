#pragma once

#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        // Inline, the form the program writes: a quoted text, then a comma or CR LF.
        if (m_pos + 1 < m_size && m_data[m_pos] == '"') {
            const char *text = m_data + m_pos + 1;
            const qsizetype closeAt = *text == '"' ? m_pos + 1 : findQuote(m_pos + 1);
            if (closeAt >= 0) {
                const char *close = m_data + closeAt;
                const qsizetype after = closeAt + 1;
                if (after < m_size && m_data[after] == ',') {
                    item = Item{text, close - text, true, m_pos};
                    m_pos = after + 1;
                    m_afterComma = true;
                    return Outcome::Item;
                }
                if (after + 1 < m_size && m_data[after] == '\r' && m_data[after + 1] == '\n') {
                    item = Item{text, close - text, true, m_pos};
                    m_pos = after + 2;
                    m_afterComma = false;
                    return Outcome::Item;
                }
            }
        }
        return nextInGeneral(item);
    }

    qsizetype position() const { return m_pos; }

    // The line (from 1) on which `offset` lies, for messages.
    int lineAt(qsizetype offset) const;

private:
    // Where the next double quote at or after `from` stands, or -1. Texts are mostly short: the
    // 64 bytes from `from` are compared at once, and only a longer text is searched by memchr.
    qsizetype findQuote(qsizetype from) const {
#if defined(__SSE2__)
        if (m_size - from >= 64) {
            const __m128i quote = _mm_set1_epi8('"');
            std::uint64_t mask = 0;
            for (int i = 0; i < 4; ++i) {
                const __m128i chunk =
                    _mm_loadu_si128(reinterpret_cast<const __m128i *>(m_data + from + 16 * i));
                const auto bits =
                    static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, quote)));
                mask |= std::uint64_t(bits) << (16 * i);
            }
            if (mask)
                return from + std::countr_zero(mask);
            from += 64;
        }
#endif
        const void *quote = std::memchr(m_data + from, '"', static_cast<size_t>(m_size - from));
        return quote ? static_cast<const char *>(quote) - m_data : -1;
    }

    Outcome nextInGeneral(Item &item);
    bool atLineEnd() const {
        return m_pos < m_size && (m_data[m_pos] == '\r' || m_data[m_pos] == '\n');
    }
    void skipLineEnd();
    void skipToSeparator();

    const char *m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    bool m_afterComma = false; // the last separator was a comma, so an item must follow
};

// Parses a number item: optional sign, digits, optional fraction and exponent. The decimal
// point is always '.'. Returns false for anything else.
bool parseNumber(const char *data, qsizetype size, double &value);
