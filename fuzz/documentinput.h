// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/codepage.h"
#include "storage/listdocument.h"

#include <QByteArray>
#include <QString>

#include <cstring>
#include <vector>

// How fuzz_serialise turns bytes into a ListDocument, and back for the seeds:
//   byte 0: bit 0 set when the four header numbers follow as 32 raw bytes (doubles);
//   then the texts in file order (name ... location and 50 aliases, slot by slot), each ended
//   by 0x01; any other byte is one character of the code page, except 0x00, which takes the
//   next two bytes (little-endian) as one UTF-16 unit of any value.
namespace documentinput {

inline std::vector<QString *> textsOf(ListDocument &document) {
    std::vector<QString *> texts;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        PersonRecord &p = document.edit(slot);
        for (PersonField field : personFields)
            texts.push_back(&p.field(field));
        for (QString &alias : p.aliases)
            texts.push_back(&alias);
    }
    return texts;
}

inline ListDocument decode(const unsigned char *data, size_t size) {
    ListDocument document;
    size_t pos = 0;
    if (size > 0 && (data[pos++] & 1) && size >= 33) {
        double numbers[4];
        std::memcpy(numbers, data + 1, sizeof numbers);
        document.header = ListHeader{numbers[0], numbers[1], numbers[2], numbers[3]};
        pos = 33;
    }
    const std::vector<QString *> texts = textsOf(document);
    std::size_t index = 0;
    while (pos < size && index < texts.size()) {
        const unsigned char b = data[pos++];
        if (b == 1) {
            ++index;
        } else if (b == 0) {
            if (pos + 2 > size)
                break;
            texts[index]->append(QChar(char16_t(data[pos] | (data[pos + 1] << 8))));
            pos += 2;
        } else {
            const char c = static_cast<char>(b);
            texts[index]->append(codepage::decode(&c, 1));
        }
    }
    return document;
}

inline QByteArray encode(ListDocument document, bool withHeader) {
    QByteArray out(1, withHeader ? '\1' : '\0');
    if (withHeader) {
        const double numbers[4] = {document.header.version, document.header.backColor,
                                   document.header.labelColor, document.header.fontColor};
        out.append(reinterpret_cast<const char *>(numbers), sizeof numbers);
    }
    const std::vector<QString *> texts = textsOf(document);
    std::size_t used = texts.size();
    while (used > 0 && texts[used - 1]->isEmpty())
        --used;
    for (std::size_t i = 0; i < used; ++i) {
        for (const QChar c : *texts[i]) {
            QByteArray byte;
            if (codepage::canEncode(c.unicode()))
                codepage::encodeAppend(QStringView(&c, 1), byte);
            if (byte.size() == 1 && byte[0] != '\0' && byte[0] != '\1') {
                out.append(byte);
            } else {
                out.append('\0');
                out.append(static_cast<char>(c.unicode() & 0xFF));
                out.append(static_cast<char>(c.unicode() >> 8));
            }
        }
        out.append('\1');
    }
    return out;
}

} // namespace documentinput
