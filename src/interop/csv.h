// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interop/contacts.h"
#include "storage/listdocument.h"
#include "storage/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Comma-separated contact tables: Nomenkin's own, and the contact exports of the common
// address books and mail programs, told apart by their header rows.
namespace csv {

// The header row Nomenkin writes: the eight fields, then "Alias 1" to "Alias 50".
QStringList header();

// The list as a table: a UTF-8 byte order mark, the header row, then one row per slot with a
// name, in slot order; CRLF line ends, a cell in double quotes where it holds a comma, a quote,
// a line break or blanks at its ends, inner quotes doubled.
QByteArray write(const ListDocument &document);

// The rows of a contact table, with or without a byte order mark, in UTF-8 or else
// Windows-1252, separated by "," or ";". Columns are matched by their header names; a column
// that fits no field is told once in the remarks. Fails when the bytes are no contact table
// (no header cell names a field) or end inside a quoted cell. `name` is the file in messages.
Result<ContactFile> parse(const QByteArray &bytes, const QString &name);

} // namespace csv

// Writes the list's CSV file at `path` with the safe replacement.
Status exportCsv(const ListDocument &document, const QString &path);
