// SPDX-License-Identifier: GPL-3.0-or-later
#include "interop/contacts.h"

#include "interop/csv.h"
#include "interop/vcard.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"

#include <QDir>
#include <QFileInfo>

bool looksBinary(const QByteArray &bytes) {
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f')
            return true;
    }
    return false;
}

int exportedPeople(const ListDocument &document) {
    int people = 0;
    for (int slot = 1; slot <= maxPeople; ++slot)
        if (!document.name(slot).isEmpty())
            ++people;
    return people;
}

Result<ContactFile> parseContactFile(const QByteArray &bytes, const QString &name) {
    if (bytes.size() > maxContactFileSize)
        return Failure{QStringLiteral("%1 is larger than 64 MB; no contact file is that large.")
                           .arg(shownPath(name))};
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    if (body.trimmed().isEmpty())
        return Failure{QStringLiteral("%1 is empty.").arg(shownPath(name))};
    if (looksBinary(body))
        return Failure{QStringLiteral("%1 is not a text file (it holds binary data), so it is "
                                      "neither a vCard nor a CSV file.")
                           .arg(shownPath(name))};
    if (vcard::looksLikeVCard(body))
        return vcard::parse(bytes, name);
    return csv::parse(bytes, name);
}

Result<QByteArray> readContactBytes(const QString &path) {
    const QFileInfo info(path);
    if (info.exists() && info.isFile() && info.size() > maxContactFileSize)
        return Failure{QStringLiteral("%1 is larger than 64 MB; no contact file is that large.")
                           .arg(shownPath(path))};
    return readWholeFile(path);
}

Result<ContactFile> readContactFile(const QString &path) {
    const Result<QByteArray> bytes = readContactBytes(path);
    if (!bytes)
        return Failure{bytes.error()};
    return parseContactFile(*bytes, path);
}
