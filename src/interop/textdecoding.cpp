// SPDX-License-Identifier: GPL-3.0-or-later
#include "interop/textdecoding.h"

#include "storage/codepage.h"

#include <QStringDecoder>

namespace textdecoding {

bool stripByteOrderMark(QByteArray &bytes) {
    if (!bytes.startsWith(utf8ByteOrderMark))
        return false;
    // sizeof counts the literal's closing NUL, so 4 - 1 leaves the three bytes of the mark.
    bytes.remove(0, qsizetype(sizeof utf8ByteOrderMark) - 1);
    return true;
}

bool isUtf8(QByteArrayView bytes) {
    // Stateless makes a sequence cut short at the end an error instead of keeping it for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

namespace {

bool isAscii(QByteArrayView bytes) {
    // char may be signed: without the cast, 0xE9 would be negative and pass as ASCII.
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace

QString decode(QByteArrayView bytes, QByteArrayView charset) {
    // Only with no charset named: in UTF-16, for one, bytes below 0x80 need not be ASCII
    // characters.
    if (charset.isEmpty() && isAscii(bytes))
        return QString::fromLatin1(bytes);
    const QByteArray name = charset.trimmed().toByteArray().toLower();
    if (name == "windows-1252" || name == "cp1252" || name == "x-cp1252")
        return codepage::decode(bytes.data(), bytes.size());
    if (!name.isEmpty() && name != "utf-8" && name != "utf8") {
        QStringDecoder decoder(name.constData(), QStringDecoder::Flag::Stateless);
        // An unknown name, or bytes that do not fit the named set, falls through to the UTF-8
        // attempt below.
        if (decoder.isValid()) {
            const QString text = decoder.decode(bytes);
            if (!decoder.hasError())
                return text;
        }
    }
    // Bytes that are not UTF-8 decode with replacement characters; a replacement character
    // the bytes hold themselves (EF BF BD) is told apart by the strict decoder.
    QString text = QString::fromUtf8(bytes);
    // The strict second decoding runs only when a replacement character turns up; a lone E9 fails
    // it and is read as Windows-1252.
    if (!text.contains(QChar::ReplacementCharacter) || isUtf8(bytes))
        return text;
    return codepage::decode(bytes.data(), bytes.size());
}

} // namespace textdecoding
