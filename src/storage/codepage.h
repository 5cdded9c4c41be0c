// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// The 8-bit code page of list files: Windows-1252. Every byte value round-trips; the five
// bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the
// control characters of the same number.
namespace codepage {

// Decodes bytes of the code page. Never fails.
QString decode(const char *data, qsizetype size);

// Writes the `size` bytes of the code page at `data` as UTF-8 to `out`, which has room for
// 3 * size bytes, and gives where the writing ended: what decode(data, size).toUtf8() gives,
// without the characters in between.
char *decodeToUtf8(const char *data, qsizetype size, char *out);

// Whether every byte of `bytes` stands for the character of the same number (no byte from 0x80
// to 0x9F), so that texts cut from them decode as Latin-1 without a look at each one.
bool decodesAsLatin1(const char *data, qsizetype size);
inline QString decode(const QByteArray &bytes) {
    return decode(bytes.constData(), bytes.size());
}

// Whether a character has a byte in the code page.
bool canEncode(char16_t c);

// Position of the first character of `text` the code page cannot hold, or -1.
qsizetype firstUnencodable(QStringView text);

// Appends `text` in the code page to `out`. The caller has checked firstUnencodable().
void encodeAppend(QStringView text, QByteArray &out);

// Writes `text` in the code page to `out`, one byte per character (text.size() bytes). Gives -1,
// or the position of the first character the code page cannot hold (each such one is written
// as a zero byte).
qsizetype encodeInto(QStringView text, char *out);

// A readable name of a character for messages: 'é' (U+00E9).
QString describeCharacter(QStringView text, qsizetype position);

} // namespace codepage
