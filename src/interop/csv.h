// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interop/contacts.h"
#include "storage/listdocument.h"
#include "storage/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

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

// What a column of a table is taken as where its first line names no contact field.
struct ColumnChoice {
    enum class Use { NotTaken, Field, Alias };
    Use use = Use::NotTaken;
    PersonField field = PersonField::Name; // the field, with Use::Field

    static ColumnChoice notTaken() { return {}; }
    static ColumnChoice alias() { return {Use::Alias, PersonField::Name}; }
    static ColumnChoice of(PersonField f) { return {Use::Field, f}; }
    friend bool operator==(const ColumnChoice &, const ColumnChoice &) = default;
};

// The columns of a table as the user chose them.
struct TableColumns {
    QList<ColumnChoice> columns;
    bool firstLineNamesColumns = false;
};

// A table whose first line names no contact field, as far as choosing its columns needs it.
struct UnnamedTable {
    QList<QStringList> firstValues; // each column's first values, from the first line on
    QList<ColumnChoice> guess;      // a guess from the contents of each column
};
inline constexpr int shownColumnValues = 3;

// The columns of a table whose first line names no contact field, with a guess from their
// contents: a column of e-mail addresses the e-mail, one of phone numbers the phone, the first
// column of words the name. Nothing where the bytes are no such table: a vCard, a table with a
// known header, text cut short inside a quoted cell, or nothing at all.
std::optional<UnnamedTable> unnamedTable(const QByteArray &bytes);

// The rows of a table with its columns taken as `columns` says (several may be aliases, taken
// in column order), from its first line on or, where `firstLineNamesColumns`, from the second.
// Fails where no column is taken as the name or the e-mail address, from which names come.
Result<ContactFile> parseWithColumns(const QByteArray &bytes, const QString &name,
                                     const QList<ColumnChoice> &columns,
                                     bool firstLineNamesColumns);

// The columns as a command line names them, comma-separated: name, nickname, height, age,
// phone, email, description, location, alias, or "-" for a column not taken.
Result<QList<ColumnChoice>> columnChoicesFrom(const QString &text);

} // namespace csv

// Writes the list's CSV file at `path` with the safe replacement.
Status exportCsv(const ListDocument &document, const QString &path);
