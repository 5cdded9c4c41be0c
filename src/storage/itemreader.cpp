#include "storage/itemreader.h"

#include <charconv>
#include <cstring>

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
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
