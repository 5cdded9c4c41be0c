// SPDX-License-Identifier: GPL-3.0-or-later
#include "interop/csv.h"

#include "interop/textdecoding.h"
#include "interop/vcard.h"
#include "storage/countedtext.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"

#include <QDir>
#include <QHash>

#include <optional>

namespace csv {

namespace {

// Several values in one cell, as the address books join them.
const QString valueJoiner = QStringLiteral(" ::: ");

// --- Spreadsheet formulas ---

// A spreadsheet takes a cell that begins with one of these for a formula (or, a tab or a
// carriage return first, strips them and looks again).
bool startsLikeAFormula(QStringView cell) {
    // Needed before front(), and reached for a cell made of apostrophes alone, which is therefore
    // written as it stands.
    if (cell.isEmpty())
        return false;
    const QChar c = cell.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

// A number or a phone number ("-3", "+44 113 496 0000"), which a spreadsheet reads as a value
// whatever its first character.
bool isNumberLike(QStringView cell) {
    // At least one ASCII digit is required, so a lone "+" or "--" is no number and gets guarded. A
    // tab or carriage return is not in the list below either, so a cell that begins with one is
    // guarded even before digits.
    bool digit = false;
    for (QChar c : cell) {
        if (c.isDigit() && c.unicode() < 0x80)
            digit = true;
        else if (!(c == u' ' || c == u'+' || c == u'-' || c == u'(' || c == u')' || c == u'.' ||
                   c == u'/'))
            return false;
    }
    return digit;
}

// Whether the cell is written with a leading apostrophe, so that a spreadsheet shows it as
// text: one that looks like a formula and is no number, and one that already begins with
// apostrophes before any of those characters (a spreadsheet would hide its own apostrophe), so
// that reading takes exactly one apostrophe away again whatever the texts.
bool needsFormulaGuard(QStringView cell) {
    // "=1+1" has no apostrophe and is no number, so it is guarded and written as "'=1+1"; "-3" is
    // a number and stays. "'-3" is guarded because i is 1, and becomes "''-3". "'tis" stays, since
    // "tis" does not look like a formula.
    qsizetype i = 0;
    while (i < cell.size() && cell.at(i) == u'\'')
        ++i;
    const QStringView rest = cell.mid(i);
    return startsLikeAFormula(rest) && (i > 0 || !isNumberLike(rest));
}

// --- Writing ---

void appendCell(QString &out, const QString &text) {
    // The guard is added before the quoting test, so the apostrophe ends up inside the quotes as
    // part of the cell.
    const QString cell = needsFormulaGuard(text) ? u'\'' + text : text;
    // Rows are joined with commas, but a semicolon is quoted too, so that a program splitting at
    // semicolons does not cut the text. Blanks at either end are quoted to mark them as belonging
    // to the cell.
    const bool needsQuotes = cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\r') ||
                             cell.contains(u'\n') || cell.contains(u';') ||
                             (!cell.isEmpty() && (cell.front().isSpace() || cell.back().isSpace()));
    if (!needsQuotes) {
        out += cell;
        return;
    }
    out += u'"';
    // A quote inside a quoted cell is doubled: the text 6' 2" is written as "6' 2""", which
    // records() turns back into one quote.
    for (QChar c : cell) {
        if (c == u'"')
            out += u'"';
        out += c;
    }
    out += u'"';
}

// An empty cell still gets its comma, so each value stays under its header. The last row ends in
// CR LF like the others.
void appendRow(QString &out, const QStringList &cells) {
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += u',';
        appendCell(out, cells.at(i));
    }
    out += QLatin1String("\r\n");
}

// --- Reading: which column holds what ---

enum class Role {
    None,
    FullName,
    Prefix,
    Given,
    Middle,
    Family,
    Suffix,
    Organisation,
    Field, // one of the eight fields, `field` says which
    Alias,
};

// `field` counts only when the role is Role::Field; for the other roles it is a filler that
// contactsOf() does not look at.
struct Column {
    Role role = Role::None;
    PersonField field = PersonField::Name;
};

// Header names of the known contact tables, lower case: Nomenkin's own, the web address
// books' ("First Name / Last Name / E-mail 1 - Value / Phone 1 - Value / Notes"), and the mail
// programs'.
Column columnFor(const QString &header) {
    // Trimmed and lowered because the table's keys are lower case and hash lookup is exact. A new
    // key has to be entered in lower case or it will never match. The table is built once, on the
    // first call.
    const QString h = header.trimmed().toLower();
    static const QHash<QString, Column> known = [] {
        QHash<QString, Column> table;
        auto role = [&table](std::initializer_list<const char *> names, Role r) {
            for (const char *n : names)
                table.insert(QString::fromLatin1(n), Column{r, PersonField::Name});
        };
        auto field = [&table](std::initializer_list<const char *> names, PersonField f) {
            for (const char *n : names)
                table.insert(QString::fromLatin1(n), Column{Role::Field, f});
        };
        role({"name", "full name", "display name", "formatted name"}, Role::FullName);
        role({"title", "name prefix", "prefix"}, Role::Prefix);
        role({"first name", "given name", "firstname"}, Role::Given);
        role({"middle name", "additional name"}, Role::Middle);
        role({"last name", "family name", "surname", "lastname"}, Role::Family);
        role({"suffix", "name suffix"}, Role::Suffix);
        role({"company", "organization", "organisation", "organization name",
              "organization 1 - name"},
             Role::Organisation);
        field({"nickname", "nick name", "nick"}, PersonField::Nickname);
        field({"height"}, PersonField::Height);
        field({"age"}, PersonField::Age);
        // Several headers lead to one field on purpose: contactsOf() collects their values in
        // column order, keeps the first and tells of the rest.
        field({"phone", "phone 1 - value", "phone 2 - value", "phone 3 - value", "phone 4 - value",
               "mobile phone", "home phone", "business phone", "primary phone", "other phone",
               "home phone 2", "business phone 2", "mobile number", "work phone", "telephone",
               "phone number", "cell phone"},
              PersonField::Phone);
        field({"email", "e-mail", "e-mail address", "e-mail 1 - value", "e-mail 2 - value",
               "e-mail 3 - value", "e-mail 2 address", "e-mail 3 address", "primary email",
               "secondary email", "email address", "e-mail 1", "email 1"},
              PersonField::Email);
        field({"description", "notes", "note", "comments"}, PersonField::Description);
        field({"location", "city", "address 1 - city", "address 2 - city", "home city",
               "business city", "work city", "other city"},
              PersonField::Location);
        return table;
    }();
    if (const auto it = known.find(h); it != known.end())
        return *it;
    // "Alias 3" leaves " 3" after the five letters and gives 3. Plain "Alias", "Aliases" and a
    // number past maxAliases fit nothing. The number is only checked, not kept: aliases are
    // gathered in the order of their columns.
    if (h.startsWith(QLatin1String("alias"))) {
        bool ok = false;
        const int n = QStringView(h).mid(5).trimmed().toInt(&ok);
        if (ok && n >= 1 && n <= maxAliases)
            return Column{Role::Alias, PersonField::Name};
    }
    return {};
}

// A cell as it was before writing guarded it against spreadsheets: exactly one leading
// apostrophe goes where writing would have added it.
QString unguarded(QString cell) {
    // The test runs on the cell without its first apostrophe, which is the text writing would have
    // started from. "'=1+1" becomes "=1+1" and "''-3" becomes "'-3", while "'-3" stays, because
    // writing would not have guarded "-3".
    if (cell.startsWith(u'\'') && needsFormulaGuard(QStringView(cell).mid(1)))
        cell.remove(0, 1);
    return cell;
}

// The records of the table. Fails (gives nothing) when the bytes end inside a quoted cell.
std::optional<QList<QStringList>> records(const QString &text, QChar separator) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool inQuotes = false;
    // Tells a blank line from a row of empty cells. A quote or a separator sets it as well, so a
    // line holding only "" or a single comma is a row, while a line with nothing on it is dropped.
    bool rowHasText = false;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == u'"') {
                // Two quotes inside a quoted cell stand for one, so both are consumed here; a
                // single one closes the quoted part.
                if (i + 1 < size && text.at(i + 1) == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        // A quote opens a quoted part wherever it stands in the cell, so ab"c,d" is read as the
        // one cell abc,d.
        if (c == u'"') {
            inQuotes = true;
            rowHasText = true;
        } else if (c == separator) {
            row << unguarded(cell);
            cell.clear();
            rowHasText = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
                ++i;
            // The last cell of a line has no separator after it and is added here, which also
            // means row.first() below always has a cell to look at.
            row << unguarded(cell);
            cell.clear();
            // Blank lines give no record, so the row numbers in messages count records and not
            // lines of the file.
            if (rowHasText || !row.first().isEmpty())
                rows << row;
            row.clear();
            rowHasText = false;
        } else {
            cell += c;
            rowHasText = true;
        }
    }
    if (inQuotes)
        return std::nullopt;
    // Picks up a last line that has no line break after it. The flag matters when that line ends
    // in a separator: `cell` is empty then, but the row still has to be kept.
    if (rowHasText || !cell.isEmpty()) {
        row << unguarded(cell);
        rows << row;
    }
    return rows;
}

// The separator of the header line: the one of "," and ";" met more often outside quotes.
QChar separatorOf(const QString &text) {
    int commas = 0;
    int semicolons = 0;
    bool inQuotes = false;
    // Only the first line is counted, and a line break inside quotes does not end it. A doubled
    // quote flips `inQuotes` twice and so changes nothing. "Name;Phone;Email" gives two semicolons
    // against no comma and so a semicolon; a tie, or a line with neither, gives a comma.
    for (QChar c : text) {
        if (c == u'"')
            inQuotes = !inQuotes;
        else if (!inQuotes && (c == u'\n' || c == u'\r'))
            break;
        else if (!inQuotes && c == u',')
            ++commas;
        else if (!inQuotes && c == u';')
            ++semicolons;
    }
    return semicolons > commas ? QChar(u';') : QChar(u',');
}

} // namespace

// The order has to match write(), which fills the cells in the order of personFields and then the
// aliases. Each name must also be one that columnFor() knows, or an exported table could not be
// read back.
QStringList header() {
    QStringList cells;
    for (const char *name :
         {"Name", "Nickname", "Height", "Age", "Phone", "Email", "Description", "Location"})
        cells << QString::fromLatin1(name);
    for (int a = 1; a <= maxAliases; ++a)
        cells << QStringLiteral("Alias %1").arg(a);
    return cells;
}

QByteArray write(const ListDocument &document) {
    QString out;
    appendRow(out, header());
    for (int slot = 1; slot <= maxPeople; ++slot) {
        // A slot without a name is passed over even if it holds other texts: exports carry named
        // people only, and slot numbers are not written.
        if (document.name(slot).isEmpty())
            continue;
        const PersonRecord &p = document.person(slot);
        QStringList cells;
        cells.reserve(personFieldCount + maxAliases);
        for (PersonField f : personFields)
            cells << p.field(f);
        for (const QString &alias : p.aliases)
            cells << alias;
        appendRow(out, cells);
    }
    // With the mark in front, tableOf() takes the bytes as UTF-8 at once and does not have to
    // judge the encoding from the content.
    return QByteArray(textdecoding::utf8ByteOrderMark) + out.toUtf8();
}

namespace {

// The decoded text of a table, with or without a byte order mark, in UTF-8 or else
// Windows-1252, cut into its records.
Result<QList<QStringList>> tableOf(const QByteArray &input, const QString &name) {
    QByteArray bytes = input;
    const bool bom = textdecoding::stripByteOrderMark(bytes);
    const QString text = bom ? QString::fromUtf8(bytes) : textdecoding::decode(bytes);
    const QChar separator = separatorOf(text);
    std::optional<QList<QStringList>> table = records(text, separator);
    if (!table)
        return Failure{
            QStringLiteral("%1 is cut short: it ends inside a quoted cell.").arg(shownPath(name))};
    // Callers take first() of the table without asking, so a table without records has to fail
    // here. This is also where a file of nothing but line breaks ends up.
    if (table->isEmpty())
        return Failure{QStringLiteral("%1 is empty.").arg(shownPath(name))};
    return std::move(*table);
}

// The contacts of the table's rows from `firstRow` on, each column taken as `columns` says.
// `head` names the columns in remarks; a column without a name there is not told of.
ContactFile contactsOf(const QList<QStringList> &rows, qsizetype firstRow,
                       const QList<Column> &columns, const QStringList &head) {
    bool own = false; // Nomenkin's own table: a cell is one text, never several joined
    // One alias column is enough, whether it comes from a header or from a column choice. From
    // then on " ::: " inside a cell is ordinary text.
    for (const Column &column : columns)
        own = own || column.role == Role::Alias;
    const QList<QStringList> *table = &rows;
    ContactFile file;
    file.format = QStringLiteral("CSV");
    // Counted per column, so a column that fits nothing gives one remark with a number instead of
    // one for each row.
    QList<int> unusedFilled(columns.size(), 0); // rows with a value in a column that fits nothing
    int longRows = 0;
    for (qsizetype r = firstRow; r < table->size(); ++r) {
        const QStringList &row = table->at(r);
        // Counted from 1 with the header line included, so the first contact below a header is row
        // 2.
        const int rowNumber = static_cast<int>(r + 1);
        Contact contact;
        QString fullName, prefix, given, middle, family, suffix, organisation;
        std::array<QStringList, personFieldCount> values; // every value met, column order
        for (qsizetype c = 0; c < row.size(); ++c) {
            const QString &cell = row.at(c);
            if (c >= columns.size()) {
                if (!cell.isEmpty())
                    ++longRows;
                continue;
            }
            if (cell.isEmpty())
                continue;
            const Column &column = columns.at(c);
            // Where several columns share a role, such as "Name" and "Display Name", the leftmost
            // filled one wins and the others are ignored without a remark.
            auto firstOf = [&](QString &into) {
                if (into.isEmpty())
                    into = cell;
            };
            switch (column.role) {
            case Role::None:
                ++unusedFilled[c];
                break;
            case Role::FullName:
                firstOf(fullName);
                break;
            case Role::Prefix:
                firstOf(prefix);
                break;
            case Role::Given:
                firstOf(given);
                break;
            case Role::Middle:
                firstOf(middle);
                break;
            case Role::Family:
                firstOf(family);
                break;
            case Role::Suffix:
                firstOf(suffix);
                break;
            case Role::Organisation:
                firstOf(organisation);
                break;
            case Role::Alias:
                // Empty cells were passed over above, so the aliases close up: with "Alias 1"
                // empty, the text of "Alias 2" comes first.
                contact.aliases << cell;
                break;
            case Role::Field: {
                QStringList &into = values[static_cast<std::size_t>(column.field)];
                // In a foreign table "a ::: b" gives the two values a and b, just as if they had
                // stood in two columns of the same field.
                if (own)
                    into << cell;
                else
                    into << cell.split(valueJoiner);
                break;
            }
            }
        }
        // The name: a whole-name column, else the parts, else the organisation, else the
        // e-mail address.
        QString nameText = fullName;
        // The parts are joined in the fixed order below, whatever the order of their columns:
        // "Dr", "Ann" and "Lee" as prefix, given and family name give "Dr Ann Lee". Blank parts
        // are left out, so no double blanks arise.
        if (nameText.isEmpty()) {
            QStringList words;
            for (const QString *part : {&prefix, &given, &middle, &family, &suffix})
                if (!part->trimmed().isEmpty())
                    words << part->trimmed();
            nameText = words.join(u' ');
        }
        // The short form serves the remarks made while the name is still being settled; once it is
        // known, `where` is built again with the name in brackets.
        QString where = QStringLiteral("row %1").arg(rowNumber);
        QStringList &remarks = contact.remarks;
        const QStringList &emails = values[static_cast<std::size_t>(PersonField::Email)];
        if (nameText.isEmpty() && !organisation.trimmed().isEmpty()) {
            nameText = organisation;
            remarks << QStringLiteral("%1 has no name; its organisation %2 was taken as the name.")
                           .arg(where, quoted(nameText));
        }
        if (nameText.isEmpty() && !emails.isEmpty()) {
            nameText = emails.first();
            remarks << QStringLiteral(
                           "%1 has no name; its e-mail address %2 was taken as the name.")
                           .arg(where, quoted(nameText));
        }
        // Told in the file's remarks, because the contact and its own remarks are dropped with the
        // row.
        if (nameText.isEmpty()) {
            file.remarks << QStringLiteral("Row %1 has no name, organisation or e-mail address "
                                           "and was skipped.")
                                .arg(rowNumber);
            continue;
        }
        where = QStringLiteral("row %1 (%2)").arg(rowNumber).arg(nameText);
        contact.where = where;
        contact.field(PersonField::Name) = nameText;
        for (PersonField f : personFields) {
            // The name is settled above. columnFor() and columnOf() both give it as
            // Role::FullName, so `values` holds nothing for it.
            if (f == PersonField::Name)
                continue;
            QStringList &list = values[static_cast<std::size_t>(f)];
            // Splitting a cell such as "a ::: " leaves an empty piece, which must not count as the
            // first or as a further value.
            list.removeAll(QString());
            if (list.isEmpty())
                continue;
            contact.field(f) = list.first();
            if (f == PersonField::Nickname) {
                // Further nicknames are what a list calls aliases; they go before the others.
                contact.aliases = list.mid(1) + contact.aliases;
                continue;
            }
            for (qsizetype i = 1; i < list.size(); ++i)
                remarks << QStringLiteral("%1: the further %2 %3 was not taken; a list holds "
                                          "one, and %4 was kept.")
                               .arg(where, QLatin1String(fieldName(f)), quoted(list.at(i)),
                                    quoted(list.first()));
        }
        file.contacts.push_back(std::move(contact));
    }
    for (qsizetype c = 0; c < columns.size(); ++c) {
        // A caller without header names passes an empty `head`, which silences this remark for all
        // columns.
        if (unusedFilled.at(c) == 0 || c >= head.size())
            continue;
        const int n = unusedFilled.at(c);
        file.remarks << countedText("Contacts",
                                    "The column %1 fits no field of a list and was not taken (%n "
                                    "rows have a value in it).",
                                    nullptr, n)
                            .arg(quoted(head.at(c)));
    }
    if (longRows > 0)
        file.remarks << QStringLiteral("%1 row(s) hold more cells than the first line names; the "
                                       "extra cells were not taken.")
                            .arg(longRows);
    return file;
}

} // namespace

// Reads a table whose first line says what its columns hold: each header becomes a Column, and
// contactsOf() takes the rows from the second on.
Result<ContactFile> parse(const QByteArray &input, const QString &name) {
    const Result<QList<QStringList>> table = tableOf(input, name);
    if (!table)
        return Failure{table.error()};
    const QStringList &head = table->first();
    QList<Column> columns;
    bool anyKnown = false;
    for (const QString &h : head) {
        const Column column = columnFor(h);
        anyKnown = anyKnown || column.role != Role::None;
        columns << column;
    }
    // One known column is enough to go on. parseContactFile() sends every text that is no vCard
    // here, so ordinary prose is normally turned away at this point.
    if (!anyKnown)
        return Failure{QStringLiteral("%1 is neither a vCard file nor a table of contacts: no "
                                      "column of its first line names a contact field.")
                           .arg(shownPath(name))};
    return contactsOf(*table, 1, columns, head);
}

namespace {

// Asks for exactly one "@" with something on both sides and no blank. "a@b" passes, as no dot is
// required; "a@b@c" does not.
bool looksLikeEmail(const QString &cell) {
    const qsizetype at = cell.indexOf(u'@');
    return at > 0 && at < cell.size() - 1 && !cell.contains(u' ') && cell.indexOf(u'@', at + 1) < 0;
}

bool looksLikePhone(const QString &cell) {
    int digits = 0;
    for (QChar c : cell) {
        if (c.isDigit() && c.unicode() < 0x80)
            ++digits;
        else if (!(c == u' ' || c == u'+' || c == u'-' || c == u'(' || c == u')' || c == u'.' ||
                   c == u'/'))
            return false;
    }
    // Three digits keep ages such as "42" out, but a height of "180" still passes. That is
    // tolerable because the result is only a guess offered for choosing.
    return digits >= 3;
}

// Letters with any punctuation pass, such as "O'Neil, J."; a single digit or "@" rules the cell
// out, which keeps addresses and numbers from being guessed as names.
bool looksLikeWords(const QString &cell) {
    bool letter = false;
    for (QChar c : cell) {
        if (c.isLetter())
            letter = true;
        else if (c.isDigit() || c == u'@')
            return false;
    }
    return letter;
}

// Whether most of the column's filled cells (in the rows looked at) are of a kind; a first line
// of column names may differ.
template <typename Test>
bool mostlyOf(const QList<QStringList> &rows, qsizetype column, Test test) {
    // Looks at the first 50 rows at most and leaves blank cells out of the count. More than half
    // must match: 3 of 4 is enough, 2 of 4 is not, and a column with no filled cell never matches.
    int filled = 0;
    int matching = 0;
    for (qsizetype r = 0; r < rows.size() && r < 50; ++r) {
        if (column >= rows.at(r).size() || rows.at(r).at(column).trimmed().isEmpty())
            continue;
        ++filled;
        if (test(rows.at(r).at(column).trimmed()))
            ++matching;
    }
    return filled > 0 && matching * 2 > filled;
}

Column columnOf(const ColumnChoice &choice) {
    switch (choice.use) {
    case ColumnChoice::Use::NotTaken:
        return {};
    case ColumnChoice::Use::Alias:
        return Column{Role::Alias, PersonField::Name};
    case ColumnChoice::Use::Field:
        break;
    }
    // The name needs its own role, because contactsOf() takes names from Role::FullName and skips
    // PersonField::Name among the collected values.
    if (choice.field == PersonField::Name)
        return Column{Role::FullName, PersonField::Name};
    return Column{Role::Field, choice.field};
}

} // namespace

std::optional<UnnamedTable> unnamedTable(const QByteArray &bytes) {
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    // Mirrors the checks of parseContactFile(). Giving nothing means there are no columns to
    // choose; the caller then parses the bytes the usual way and gets the contacts or the reason
    // for refusal from there.
    if (bytes.size() > maxContactFileSize || body.trimmed().isEmpty() || looksBinary(body) ||
        vcard::looksLikeVCard(body))
        return std::nullopt;
    // The name may be empty because a failure is dropped here and its text never shown.
    const Result<QList<QStringList>> table = tableOf(bytes, QString());
    if (!table)
        return std::nullopt;
    for (const QString &h : table->first())
        if (columnFor(h).role != Role::None)
            return std::nullopt;
    // The widest row decides, so columns that the first line does not reach can be chosen too.
    qsizetype width = 0;
    for (const QStringList &row : *table)
        width = std::max(width, row.size());
    UnnamedTable unnamed;
    bool nameGuessed = false;
    bool emailGuessed = false;
    bool phoneGuessed = false;
    for (qsizetype c = 0; c < width; ++c) {
        QStringList values;
        // A row too short for this column adds an empty text, so the values at one index belong to
        // the same row in every column.
        for (qsizetype r = 0; r < table->size() && values.size() < shownColumnValues; ++r)
            values << (c < table->at(r).size() ? table->at(r).at(c) : QString());
        unnamed.firstValues << values;
        ColumnChoice guess;
        // Each kind is guessed once, for the leftmost column that fits. A second e-mail column
        // fails the other two tests as well and keeps the default choice.
        if (!emailGuessed && mostlyOf(*table, c, looksLikeEmail)) {
            guess = ColumnChoice::of(PersonField::Email);
            emailGuessed = true;
        } else if (!phoneGuessed && mostlyOf(*table, c, looksLikePhone)) {
            guess = ColumnChoice::of(PersonField::Phone);
            phoneGuessed = true;
        } else if (!nameGuessed && mostlyOf(*table, c, looksLikeWords)) {
            guess = ColumnChoice::of(PersonField::Name);
            nameGuessed = true;
        }
        // One entry for each column, like `firstValues`, so both lists share the column as their
        // index.
        unnamed.guess << guess;
    }
    return unnamed;
}

Result<ContactFile> parseWithColumns(const QByteArray &bytes, const QString &name,
                                     const QList<ColumnChoice> &columns,
                                     bool firstLineNamesColumns) {
    const Result<QList<QStringList>> table = tableOf(bytes, name);
    if (!table)
        return Failure{table.error()};
    QList<Column> taken;
    bool names = false;
    for (const ColumnChoice &choice : columns) {
        // A column choice offers no organisation and no parts of a name, so only these two fields
        // can give contactsOf() a name. Without either, every row would be skipped.
        names =
            names || (choice.use == ColumnChoice::Use::Field &&
                      (choice.field == PersonField::Name || choice.field == PersonField::Email));
        taken << columnOf(choice);
    }
    if (!names)
        return Failure{QStringLiteral("No column of %1 is taken as the name or the e-mail "
                                      "address, from which the people's names come.")
                           .arg(shownPath(name))};
    // When the first line is data it is read as a contact too. No header names are passed on, so
    // columns chosen as not taken are not remarked on.
    ContactFile file = contactsOf(*table, firstLineNamesColumns ? 1 : 0, taken, QStringList());
    return file;
}

Result<QList<ColumnChoice>> columnChoicesFrom(const QString &text) {
    QList<ColumnChoice> choices;
    // The position of a word is the column it speaks of: "name,-,phone" takes the first column as
    // the name, skips the second and takes the third as the phone. The same word may come twice;
    // contactsOf() then settles which value is kept.
    for (const QString &word : text.split(u',')) {
        const QString w = word.trimmed().toLower();
        if (w == QLatin1String("-")) {
            choices << ColumnChoice::notTaken();
            continue;
        }
        if (w == QLatin1String("alias")) {
            choices << ColumnChoice::alias();
            continue;
        }
        bool known = false;
        for (PersonField f : personFields) {
            if (w == QLatin1String(fieldName(f))) {
                choices << ColumnChoice::of(f);
                known = true;
                break;
            }
        }
        if (!known)
            return Failure{QStringLiteral("%1 names no column: use name, nickname, height, age, "
                                          "phone, email, description, location, alias or -.")
                               .arg(quoted(word.trimmed()))};
    }
    return choices;
}

} // namespace csv

// Has the same signature as exportVCard(), which lets exportList() choose between them. The table
// is built whole in memory before replaceFile() is called.
Status exportCsv(const ListDocument &document, const QString &path) {
    return replaceFile(path, csv::write(document));
}
