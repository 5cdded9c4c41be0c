// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/codepage.h"

#include <algorithm>
#include <array>

namespace codepage {
namespace {

// Windows-1252 bytes 0x80 to 0x9F. The undefined ones map to the control character of the
// same number, so that any byte read is written back unchanged.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of a character outside the identity ranges, or 0 when it has none.
char encodeHigh(char16_t c) {
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (high[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return 0;
}

bool isIdentity(char16_t c) {
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

// Texts are handled in blocks of this many characters: a block is first converted as if every
// character were Latin-1, which the compiler does many characters at a time, and only a block
// that holds one where Windows-1252 differs from Latin-1 (0x80 to 0x9F, and any character above
// 0xFF) is gone over again. The accumulators are integers, not bool, so that the loops vectorise.
constexpr qsizetype blockSize = 32;

bool differsFromLatin1(unsigned char b) {
    return (b & 0xE0) == 0x80;
}

bool anyDiffersFromLatin1(const unsigned char *bytes, qsizetype count) {
    unsigned differs = 0;
    for (qsizetype k = 0; k < count; ++k)
        differs |= differsFromLatin1(bytes[k]);
    return differs != 0;
}

bool blockDiffersFromLatin1(const unsigned char *bytes) {
    unsigned differs = 0;
    for (qsizetype k = 0; k < blockSize; ++k)
        differs |= differsFromLatin1(bytes[k]);
    return differs != 0;
}

bool differsFromLatin1(char16_t c) {
    return (c >= 0x100) | ((c & 0xFFE0) == 0x80);
}

bool anyDiffersFromLatin1(const char16_t *in, qsizetype count) {
    unsigned differs = 0;
    for (qsizetype i = 0; i < count; ++i)
        differs |= differsFromLatin1(in[i]);
    return differs != 0;
}

bool blockDiffersFromLatin1(const char16_t *in) {
    unsigned differs = 0;
    for (qsizetype i = 0; i < blockSize; ++i)
        differs |= differsFromLatin1(in[i]);
    return differs != 0;
}

// Narrows characters to their low bytes; whether any of them is not its own byte in the code
// page.
bool narrow(const char16_t *__restrict in, char *__restrict out, qsizetype count) {
    unsigned differs = 0;
    for (qsizetype i = 0; i < count; ++i) {
        out[i] = static_cast<char>(in[i]);
        differs |= differsFromLatin1(in[i]);
    }
    return differs != 0;
}

bool narrowBlock(const char16_t *__restrict in, char *__restrict out) {
    unsigned differs = 0;
    for (qsizetype i = 0; i < blockSize; ++i) {
        out[i] = static_cast<char>(in[i]);
        differs |= differsFromLatin1(in[i]);
    }
    return differs != 0;
}

} // namespace

bool decodesAsLatin1(const char *data, qsizetype size) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    qsizetype start = 0;
    for (; start + blockSize <= size; start += blockSize) {
        if (blockDiffersFromLatin1(bytes + start))
            return false;
    }
    return !anyDiffersFromLatin1(bytes + start, size - start);
}

char *decodeToUtf8(const char *data, qsizetype size, char *out) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            *out++ = static_cast<char>(b);
            continue;
        }
        // Every character of the code page lies in the Basic Multilingual Plane: two bytes
        // below U+0800, three above.
        const char16_t c = b < 0xA0 ? high[b - 0x80] : char16_t(b);
        if (c < 0x800) {
            *out++ = static_cast<char>(0xC0 | (c >> 6));
        } else {
            *out++ = static_cast<char>(0xE0 | (c >> 12));
            *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

QString decode(const char *data, qsizetype size) {
    if (size <= 0)
        return QString();
    QString text = QString::fromLatin1(data, size);
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    char16_t *out = nullptr;
    for (qsizetype start = 0; start < size; start += blockSize) {
        const qsizetype count = std::min(blockSize, size - start);
        if (count == blockSize ? !blockDiffersFromLatin1(bytes + start)
                               : !anyDiffersFromLatin1(bytes + start, count))
            continue;
        if (!out)
            out = reinterpret_cast<char16_t *>(text.data());
        for (qsizetype k = start; k < start + count; ++k) {
            if (differsFromLatin1(bytes[k]))
                out[k] = high[bytes[k] - 0x80];
        }
    }
    return text;
}

bool canEncode(char16_t c) {
    return isIdentity(c) || encodeHigh(c) != 0;
}

qsizetype firstUnencodable(QStringView text) {
    const char16_t *in = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype start = 0; start < size; start += blockSize) {
        const qsizetype count = std::min(blockSize, size - start);
        if (count == blockSize ? !blockDiffersFromLatin1(in + start)
                               : !anyDiffersFromLatin1(in + start, count))
            continue;
        for (qsizetype i = start; i < start + count; ++i) {
            if (!isIdentity(in[i]) && encodeHigh(in[i]) == 0)
                return i;
        }
    }
    return -1;
}

void encodeAppend(QStringView text, QByteArray &out) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    encodeInto(text, out.data() + start);
}

qsizetype encodeInto(QStringView text, char *out) {
    const char16_t *in = text.utf16();
    const qsizetype size = text.size();
    qsizetype firstBad = -1;
    for (qsizetype start = 0; start < size; start += blockSize) {
        const qsizetype count = std::min(blockSize, size - start);
        if (!(count == blockSize ? narrowBlock(in + start, out + start)
                                 : narrow(in + start, out + start, count)))
            continue;
        for (qsizetype i = start; i < start + count; ++i) {
            if (isIdentity(in[i]))
                continue;
            out[i] = encodeHigh(in[i]);
            if (out[i] == 0 && firstBad < 0)
                firstBad = i;
        }
    }
    return firstBad;
}

QString describeCharacter(QStringView text, qsizetype position) {
    char32_t code = text[position].unicode();
    qsizetype length = 1;
    if (text[position].isHighSurrogate() && position + 1 < text.size() &&
        text[position + 1].isLowSurrogate()) {
        code = QChar::surrogateToUcs4(text[position], text[position + 1]);
        length = 2;
    }
    const QString hex =
        QStringLiteral("%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
    const bool printable = QChar::isPrint(code);
    if (printable)
        return QStringLiteral("'%1' (U+%2)").arg(text.mid(position, length).toString(), hex);
    return QStringLiteral("U+%1").arg(hex);
}

} // namespace codepage
