// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"
#include "storage/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// Contacts as the vCard and CSV readers give them, before they are fitted into a list: the
// eight texts of a person and the aliases, as the file held them, with what the reader could
// not take as it stood.
struct Contact {
    QString where;  // the contact in messages: "card 3", "row 4"
    int number = 0; // the card's or the row's number in its file, from 1
    std::array<QString, personFieldCount> fields;
    QStringList aliases;
    QStringList remarks; // sentences about this contact: a second phone number left out, ...

    QString &field(PersonField f) { return fields[static_cast<std::size_t>(f)]; }
    const QString &field(PersonField f) const { return fields[static_cast<std::size_t>(f)]; }
};

// What a reader made of a whole file.
struct ContactFile {
    QString format; // "vCard" or "CSV"
    std::vector<Contact> contacts;
    QStringList remarks; // about the file: kinds of property or columns with no place, contacts
                         // skipped
};

// A contact file larger than this is refused unread.
inline constexpr qint64 maxContactFileSize = qint64(64) * 1024 * 1024;
static_assert(maxContactFileSize % (1024 * 1024) == 0, "told in whole megabytes");

// maxContactFileSize as messages give it: "64 MB".
QString maxContactFileSizeText();

// Whether the bytes hold a character no text file holds: a NUL or another control character
// than tab, line feed, form feed and carriage return.
bool looksBinary(const QByteArray &bytes);

// The people a list export holds: the slots with a name, in slot order.
int exportedPeople(const ListDocument &document);

// The bytes of the contact file at `path`, or why not: missing, unreadable, larger than
// maxContactFileSize.
Result<QByteArray> readContactBytes(const QString &path);

// Reads the vCard or CSV file at `path` whole and gives its contacts, or why it cannot: the
// file is missing, empty, binary, cut short, larger than maxContactFileSize or neither format.
Result<ContactFile> readContactFile(const QString &path);
// The same for bytes already read; `name` is the file in messages.
Result<ContactFile> parseContactFile(const QByteArray &bytes, const QString &name);
