// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace textdecoding {

// The byte order mark with which UTF-8 text may begin.
inline constexpr char utf8ByteOrderMark[] = "\xEF\xBB\xBF";

// Takes a leading UTF-8 byte order mark off `bytes`; whether there was one.
bool stripByteOrderMark(QByteArray &bytes);

// Whether the bytes are well-formed UTF-8.
bool isUtf8(QByteArrayView bytes);

// Text of bytes in the named character set; with no name, or one not known, UTF-8 where the
// bytes are UTF-8 and Windows-1252 otherwise.
QString decode(QByteArrayView bytes, QByteArrayView charset = {});

} // namespace textdecoding
