#include "storage/codepage.h"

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

} // namespace

QString decode(const char *data, qsizetype size) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    qsizetype i = 0;
    while (i < size && bytes[i] < 0x80)
        ++i;
    if (i == size)
        return QString::fromLatin1(data, size);
    QString text(size, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype k = 0; k < size; ++k) {
        const unsigned char b = bytes[k];
        out[k] = (b >= 0x80 && b < 0xA0) ? high[b - 0x80] : char16_t(b);
    }
    return text;
}

bool canEncode(char16_t c) {
    return isIdentity(c) || encodeHigh(c) != 0;
}

qsizetype firstUnencodable(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!isIdentity(c) && encodeHigh(c) == 0)
            return i;
    }
    return -1;
}

void encodeAppend(QStringView text, QByteArray &out) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char *dst = out.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        dst[i] = isIdentity(c) ? static_cast<char>(c) : encodeHigh(c);
    }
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
