// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/listfile.h"

#include "storage/codepage.h"
#include "storage/itemreader.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"

#include <QCoreApplication>

#include <bitset>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>

namespace {

// Turns the bytes of a list file into a ListDocument and back. Reading takes the header numbers
// first, in the current or the legacy form, then has ItemReader record where the 58 texts of each
// of the 50 slots stand, without decoding them. The detecting functions first choose the form from
// the leading number. Writing works in two passes, one that adds up the exact size and one that
// fills the buffer; unchanged slots are copied from the bytes as read, the others are encoded and
// checked. Failures travel back as a Result with a message that names the file.
constexpr int currentHeaderItems = 4;
constexpr int legacyHeaderItems = 2;

// Where the n-th item (from 0) of a file of the given form stands.
ListEnd placeOfItem(int index, ListForm form) {
    // Example for the current form: item 70 is 66 past the header, so 66 / 58 + 1 gives slot 2,
    // and the remainder 8 is the first alias, reported as alias 1. Item 4 gives slot 1, field 0.
    const int header = form == ListForm::Current ? currentHeaderItems : legacyHeaderItems;
    if (index < header)
        return {};
    const int slot = (index - header) / textsPerPerson + 1;
    const int within = (index - header) % textsPerPerson;
    if (within < firstAliasText)
        return {ListEnd::Place::Field, slot, within};
    // Alias numbers count from 1, while the field number above is an index from 0.
    return {ListEnd::Place::Alias, slot, within - firstAliasText + 1};
}

// Without a format or precision, to_chars gives the shortest digits that read back as the same
// double, with '.' in any locale: 1.2 becomes "1.2" and 16777215 becomes "16777215". Should it
// fail, nothing is appended.
void appendNumber(QByteArray &out, double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end - buffer : 0);
}

} // namespace

ListDocument newListDocument() {
    return ListDocument{};
}

// Looks at the first item only. A quoted one is refused even if it holds digits, since a version
// is written without quotes. The number may equally be the first colour of a legacy file; telling
// them apart is left to the caller.
std::optional<double> formVersionOf(const QByteArray &bytes) {
    ItemReader reader(bytes.constData(), bytes.size());
    ItemReader::Item item;
    double value = 0;
    if (reader.next(item) == ItemReader::Outcome::Item && !item.quoted &&
        parseNumber(item.data, item.size, value))
        return value;
    return std::nullopt;
}

Result<double> parseListVersion(const QByteArray &bytes, const QString &name) {
    const std::optional<double> version = formVersionOf(bytes);
    if (!version)
        return Failure{
            QStringLiteral("%1 is not a list file: it does not begin with a version number.")
                .arg(shownPath(name))};
    return *version;
}

Result<double> readListVersion(const QString &path) {
    Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return Failure{bytes.error()};
    return parseListVersion(*bytes, path);
}

// Words the message for a reading that stopped. `item` must be the one that stopped it, because
// its offset gives the line of an unclosed quote; `where` is used only when the items ran out.
QString endedEarly(const ItemReader &reader, const ItemReader::Item &item,
                   ItemReader::Outcome outcome, const QString &name, const ListEnd &where) {
    if (outcome == ItemReader::Outcome::Unterminated)
        return QCoreApplication::translate("Storage",
                                           "%1 is damaged: a text on line %2 has no closing quote.")
            .arg(shownPath(name))
            .arg(reader.lineAt(item.offset));
    switch (where.place) {
    case ListEnd::Place::Header:
        break;
    case ListEnd::Place::Person:
        return QCoreApplication::translate("Storage",
                                           "%1 is not a complete list: it ends in person %2.")
            .arg(shownPath(name))
            .arg(where.slot);
    // The number is an index from 0 into personFieldNames here, but a slot from 1 for an alias, as
    // placeOfItem() fills them in.
    case ListEnd::Place::Field:
        return QCoreApplication::translate(
                   "Storage", "%1 is not a complete list: it ends at the %2 of person %3.")
            .arg(shownPath(name),
                 QLatin1String(personFieldNames[static_cast<std::size_t>(where.number)]))
            .arg(where.slot);
    case ListEnd::Place::Alias:
        return QCoreApplication::translate(
                   "Storage", "%1 is not a complete list: it ends at alias %2 of person %3.")
            .arg(shownPath(name))
            .arg(where.number)
            .arg(where.slot);
    }
    return QCoreApplication::translate("Storage",
                                       "%1 is not a complete list: it ends in the header.")
        .arg(shownPath(name));
}

// Reads the header and leaves the reader at the first text of person 1. With a form given, that
// form is taken as it is and the first number is not compared with the current version. Without
// one, the first number decides.
Result<HeaderItems> readHeaderItems(ItemReader &reader, ItemReader::Item &item,
                                    std::optional<ListForm> form, const QString &name) {
    HeaderItems header;
    int items = 0;
    if (!form) {
        // The first item tells the form: the current version number, or an old file's colour.
        double version = 0;
        if (reader.next(item) != ItemReader::Outcome::Item || item.quoted ||
            !parseNumber(item.data, item.size, version))
            return Failure{
                QStringLiteral("%1 is not a list file: it does not begin with a version number.")
                    .arg(shownPath(name))};
        // The number that told the form has been consumed, so it is kept as the first header item
        // and the loop below starts at the second.
        header.numbers[0] = version;
        items = 1;
        form = isCurrentFormVersion(version) ? ListForm::Current : ListForm::Legacy;
    }
    header.form = *form;
    const int headerItems =
        header.form == ListForm::Current ? currentHeaderItems : legacyHeaderItems;
    // A legacy header fills only the first two numbers; the caller must look at the form before
    // using the others.
    for (int i = items; i < headerItems; ++i) {
        const auto outcome = reader.next(item);
        if (outcome != ItemReader::Outcome::Item)
            return Failure{endedEarly(reader, item, outcome, name, ListEnd{})};
        if (!parseNumber(item.data, item.size, header.numbers[static_cast<std::size_t>(i)]))
            return Failure{
                QStringLiteral("%1 is not a list file: item %2 of its first line is not a number.")
                    .arg(shownPath(name))
                    .arg(i + 1)};
    }
    return header;
}

Result<ListDocument> parseListDocument(const QByteArray &bytes, ListForm form,
                                       const QString &name) {
    ItemReader reader(bytes.constData(), bytes.size());
    ItemReader::Item item;
    // The count of items read so far, which is also the index of the next one. It starts past the
    // header, because readHeaderItems() reports its own failures.
    int index = form == ListForm::Current ? currentHeaderItems : legacyHeaderItems;

    auto ended = [&](ItemReader::Outcome outcome) {
        return Failure{endedEarly(reader, item, outcome, name, placeOfItem(index, form))};
    };

    const Result<HeaderItems> headerItems = readHeaderItems(reader, item, form, name);
    if (!headerItems)
        return Failure{headerItems.error()};
    const std::array<double, 4> &numbers = headerItems->numbers;
    ListHeader header;
    if (form == ListForm::Current) {
        header.version = numbers[0];
        header.backColor = numbers[1];
        header.labelColor = numbers[2];
        header.fontColor = numbers[3];
    } else {
        // A legacy file has neither a version nor a label text colour: its two numbers are the
        // colours, and the document takes the current version and the default text colour.
        header.version = currentFormatVersion;
        header.backColor = numbers[0];
        header.labelColor = numbers[1];
        header.fontColor = defaultColourScheme.fontColor;
    }

    // The texts are not decoded here: the document keeps where each one stands and decodes a
    // slot when it is asked for.
    if (bytes.size() > qsizetype(std::numeric_limits<quint32>::max()))
        return Failure{QStringLiteral("%1 is too large to be a list.").arg(shownPath(name))};
    // The table starts uninitialised. That holds only because the document is made after all 50
    // slots have been filled; an early return drops the table unread.
    auto spans = std::make_shared_for_overwrite<ListSpans>();
    std::bitset<maxPeople> holdsQuote; // a slot with an unquoted text that holds a quote
    for (int slot = 0; slot < maxPeople; ++slot) {
        PersonSpans &texts = (*spans)[static_cast<std::size_t>(slot)];
        int read = 0;
        bool unquotedQuote = false;
        const auto outcome =
            reader.nextTexts(texts.data(), textsPerPerson, read, item, unquotedQuote);
        // Must come before ended(), which turns the index into a place. If two slots were read
        // whole and the third stopped after 3 texts, the index is 4 + 116 + 3 = 123 in the current
        // form, and the message names the age of person 3.
        index += read;
        if (outcome != ItemReader::Outcome::Item)
            return ended(outcome);
        holdsQuote[static_cast<std::size_t>(slot)] = unquotedQuote;
    }
    ListDocument document(header, bytes, std::move(spans));
    // Such a text cannot be written back as it was read: the slot is written from its decoded
    // texts, whose check refuses it.
    for (int slot = 1; slot <= maxPeople; ++slot) {
        // edit() is called for its mark alone: unchangedSpans() then gives null for the slot, so
        // the writer encodes and checks its texts instead of copying a quote into a quoted item.
        if (holdsQuote[static_cast<std::size_t>(slot - 1)])
            document.edit(slot);
    }
    return document;
}

Result<ListDocument> readListFile(const QString &path, ListForm form) {
    Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return Failure{bytes.error()};
    return parseListDocument(*bytes, form, path);
}

Result<DetectedList> readListFileDetectingForm(const QString &path) {
    Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return Failure{bytes.error()};
    return parseListDetectingForm(*bytes, path);
}

// The first item is read twice, once to choose the form and again by parseListDocument(), which
// starts a reader of its own at the beginning of the bytes.
Result<DetectedList> parseListDetectingForm(const QByteArray &bytes, const QString &name) {
    const Result<double> version = parseListVersion(bytes, name);
    if (!version)
        return Failure{version.error()};
    const ListForm form = isCurrentFormVersion(*version) ? ListForm::Current : ListForm::Legacy;
    Result<ListDocument> document = parseListDocument(bytes, form, name);
    if (!document)
        return Failure{document.error()};
    return DetectedList{form, std::move(*document)};
}

// Encodes `text` into `out`, which needs room for text.size() bytes. Gives the index of the first
// character a list file cannot hold, or a negative number when all of them fit.
qsizetype encodeStorable(QStringView text, char *out) {
    const qsizetype unencodable = codepage::encodeInto(text, out);
    // A double quote is the one character whose byte is '"': looked for in the bytes written.
    const qsizetype encoded = unencodable >= 0 ? unencodable : text.size();
    // Only the bytes written before an unencodable character are searched, so the earlier of the
    // two problems wins. If a quote stands at index 1 and an unencodable character at 3, three
    // bytes are searched and the result is 1. One byte per character makes the byte offset a
    // character index too.
    const void *quote = std::memchr(out, '"', static_cast<size_t>(encoded));
    return quote ? static_cast<const char *>(quote) - out : unencodable;
}

qsizetype firstUnstorable(QStringView text) {
    QByteArray scratch(text.size(), Qt::Uninitialized);
    return encodeStorable(text, scratch.data());
}

// `what` names the text in the message, such as "alias 3 of person 7". The character at the
// reported index tells which of the two reasons applies.
Status checkStorableText(const QString &text, const QString &what) {
    const qsizetype bad = firstUnstorable(text);
    if (bad < 0)
        return Status::success();
    if (text[bad] == QLatin1Char('"'))
        return Failure{
            QStringLiteral("%1 holds a double quote (\"), which a list file cannot store.")
                .arg(what)};
    return Failure{QStringLiteral("%1 holds the character %2, which a list file cannot store.")
                       .arg(what, codepage::describeCharacter(text, bad))};
}

Result<QByteArray> serialiseListDocument(const ListDocument &document, const QString &name) {
    // A number item holds digits only: an infinity or a NaN would make the file unreadable.
    const ListHeader &h = document.header;
    const std::pair<const char *, double> numbers[] = {{"version", h.version},
                                                       {"background colour", h.backColor},
                                                       {"label colour", h.labelColor},
                                                       {"label text colour", h.fontColor}};
    // Checked before any output is built; the names in the table serve only for the message.
    for (const auto &[what, number] : numbers) {
        if (!std::isfinite(number))
            return Failure{QStringLiteral("Cannot save %1: its %2 is not a number a list file "
                                          "can hold.")
                               .arg(shownPath(name), QLatin1String(what))};
    }

    QByteArray headerLine;
    headerLine.reserve(64);
    const ListHeader &header = document.header;
    appendNumber(headerLine, header.version);
    headerLine.append(',');
    appendNumber(headerLine, header.backColor);
    headerLine.append(',');
    appendNumber(headerLine, header.labelColor);
    headerLine.append(',');
    appendNumber(headerLine, header.fontColor);
    headerLine.append("\r\n", 2);

    // Every character takes one byte, so the size is known before anything is written. A slot
    // nobody changed since it was read is copied from the file's bytes, which are its texts in
    // the code page already.
    const char *const fileBytes = document.fileBytes().constData();
    // This pass and the writing pass below must treat each slot alike. Any change to the
    // separators or to the choice between copying and encoding has to be made in both, or the
    // writes no longer match the buffer.
    qsizetype size = headerLine.size();
    for (int slot = 1; slot <= maxPeople; ++slot) {
        // Quotes and a comma or, at the end, CR LF around each field; quotes and CR LF around each
        // alias.
        size += personFieldCount * 3 + 1 + maxAliases * 4;
        // An empty slot takes 8 * 3 + 1 + 50 * 4 = 225 bytes; the lengths of its texts come on
        // top.
        if (const PersonSpans *spans = document.unchangedSpans(slot)) {
            for (const TextSpan &text : *spans)
                size += text.size;
            continue;
        }
        const PersonRecord &person = document.person(slot);
        for (PersonField f : personFields)
            size += person.field(f).size();
        for (const QString &alias : person.aliases)
            size += alias.size();
    }

    QByteArray out(size, Qt::Uninitialized);
    char *at = out.data();
    std::memcpy(at, headerLine.constData(), static_cast<size_t>(headerLine.size()));
    at += headerLine.size();
    // Writes one text item; false when the text is one the format cannot hold.
    auto put = [&at](const QString &text) {
        *at++ = '"';
        if (!text.isEmpty()) {
            // Encodes straight into the output, where the size pass has counted one byte per
            // character. After a refusal the buffer is half written, and the caller returns
            // without it.
            if (encodeStorable(text, at) >= 0)
                return false;
            at += text.size();
        }
        *at++ = '"';
        return true;
    };
    auto copy = [&at, fileBytes](const TextSpan &text) {
        *at++ = '"';
        // No check for quotes is needed: a quoted text cannot contain one, and a slot with an
        // unquoted text that does was marked as changed by parseListDocument(), so it never comes
        // here.
        std::memcpy(at, fileBytes + text.offset, text.size);
        at += text.size;
        *at++ = '"';
    };
    // Called only for a text that put() has refused. put() tells no reason, so the text is checked
    // once more to word one; storable texts never pay for that.
    auto refuse = [&name](const QString &text, const QString &what) -> Result<QByteArray> {
        const Status storable = checkStorableText(text, what);
        return Failure{QStringLiteral("Cannot save %1: %2").arg(shownPath(name), storable.error())};
    };
    for (int slot = 1; slot <= maxPeople; ++slot) {
        // The texts are copied, but not their old surroundings: an item that stood without quotes
        // in the file is written with them, and every separator takes the written form.
        if (const PersonSpans *spans = document.unchangedSpans(slot)) {
            for (int f = 0; f < personFieldCount; ++f) {
                if (f > 0)
                    *at++ = ',';
                copy((*spans)[static_cast<std::size_t>(f)]);
            }
            *at++ = '\r';
            *at++ = '\n';
            for (int a = 0; a < maxAliases; ++a) {
                copy((*spans)[static_cast<std::size_t>(firstAliasText + a)]);
                *at++ = '\r';
                *at++ = '\n';
            }
            continue;
        }
        const PersonRecord &person = document.person(slot);
        for (PersonField f : personFields) {
            // The comma goes before each field but the first, so the last one is followed directly
            // by CR LF.
            if (f != PersonField::Name)
                *at++ = ',';
            if (!put(person.field(f)))
                return refuse(person.field(f), QStringLiteral("the %1 of person %2")
                                                   .arg(QLatin1String(fieldName(f)))
                                                   .arg(slot));
        }
        *at++ = '\r';
        *at++ = '\n';
        for (int a = 1; a <= maxAliases; ++a) {
            if (!put(person.alias(a)))
                return refuse(person.alias(a),
                              QStringLiteral("alias %1 of person %2").arg(a).arg(slot));
            *at++ = '\r';
            *at++ = '\n';
        }
    }
    // Holds when both passes agreed on every slot and each text gave as many bytes as it has
    // characters.
    Q_ASSERT(at == out.data() + out.size());
    return out;
}

// The whole file is built in memory first, so a document that cannot be stored is refused before
// replaceFile() is called for the path.
Status writeListFile(const QString &path, const ListDocument &document) {
    Result<QByteArray> bytes = serialiseListDocument(document, path);
    if (!bytes)
        return Failure{bytes.error()};
    return replaceFile(path, *bytes);
}
