// SPDX-License-Identifier: GPL-3.0-or-later
#include "interop/contacts.h"

#include "interop/csv.h"
#include "interop/textdecoding.h"
#include "interop/vcard.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Gets from a path or a block of bytes to parsed contacts, turning away what cannot be a contact
// file. readContactFile() chains readContactBytes() and parseContactFile(); the latter checks
// size, emptiness and binary content in that order before it picks the vCard or the CSV reader.
bool looksBinary(const QByteArray &bytes) {
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f')
            return true;
    }
    return false;
}

namespace {

Failure tooLarge(const QString &name) {
    return Failure{QCoreApplication::translate(
                       "Contacts", "%1 is larger than %2; no contact file is that large.")
                       .arg(shownPath(name), maxContactFileSizeText())};
}

} // namespace

QString maxContactFileSizeText() {
    return QStringLiteral("%1 MB").arg(maxContactFileSize / (1024 * 1024));
}

int exportedPeople(const ListDocument &document) {
    return document.namedPeople();
}

Result<ContactFile> parseContactFile(const QByteArray &bytes, const QString &name) {
    // Repeated here although readContactBytes() checks it, since bytes may also come from a source
    // that has no file size to ask.
    if (bytes.size() > maxContactFileSize)
        return tooLarge(name);
    // The mark is stripped from a copy used for the checks only; the readers get the original
    // bytes and use the mark to settle the encoding.
    QByteArray body = bytes;
    textdecoding::stripByteOrderMark(body);
    if (body.trimmed().isEmpty())
        return Failure{
            QCoreApplication::translate("Contacts", "%1 is empty.").arg(shownPath(name))};
    if (looksBinary(body))
        return Failure{QCoreApplication::translate(
                           "Contacts", "%1 is not a text file (it holds binary data), so it is "
                                       "neither a vCard nor a CSV file.")
                           .arg(shownPath(name))};
    if (vcard::looksLikeVCard(body))
        return vcard::parse(bytes, name);
    // CSV is the fallback for all other text, so csv::parse() has to refuse what is no contact
    // table.
    return csv::parse(bytes, name);
}

Result<QByteArray> readContactBytes(const QString &path) {
    const QFileInfo info(path);
    // Asked before reading, so an oversized file is never loaded. A missing file passes on to
    // readWholeFile(), which reports it.
    if (info.exists() && info.isFile() && info.size() > maxContactFileSize)
        return tooLarge(path);
    return readWholeFile(path);
}

Result<ContactFile> readContactFile(const QString &path) {
    const Result<QByteArray> bytes = readContactBytes(path);
    if (!bytes)
        return Failure{bytes.error()};
    return parseContactFile(*bytes, path);
}
