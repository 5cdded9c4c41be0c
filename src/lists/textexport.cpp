// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/textexport.h"

#include "storage/codepage.h"
#include "storage/messagetext.h"

#include <type_traits>

#include <QCoreApplication>

namespace {

class ExportWriter {
public:
    explicit ExportWriter(qsizetype expectedSize) { m_out.reserve(expectedSize); }

    void beginLine() { m_out.append('"'); }
    void endLine() { m_out.append("\"\r\n", 3); }
    // Appends a text; false when it holds a character the code page cannot hold.
    bool append(const QString &text) {
        if (codepage::firstUnencodable(text) >= 0)
            return false;
        codepage::encodeAppend(text, m_out);
        return true;
    }
    // Appends a text as the list file holds it, already in the code page.
    void append(QByteArrayView bytes) { m_out.append(bytes); }
    void appendAscii(const char *text, qsizetype size) { m_out.append(text, size); }
    QByteArray take() { return std::move(m_out); }

private:
    QByteArray m_out;
};

// The texts of a slot nobody changed since it was read, straight from the file's bytes: the
// code page maps bytes to characters one to one, so they are what encoding the decoded texts
// would give, and decoding them is most of what exporting a whole list would cost.
class FileTexts {
public:
    FileTexts(const QByteArray &bytes, const PersonSpans &spans)
        : m_bytes(bytes)
        , m_spans(spans) {}
    // A slot's texts in the file's order: the fields, then alias slots 1 to maxAliases.
    QByteArrayView text(int index) const {
        const TextSpan &span = m_spans[static_cast<std::size_t>(index)];
        return QByteArrayView(m_bytes.constData() + span.offset, span.size);
    }

private:
    const QByteArray &m_bytes;
    const PersonSpans &m_spans;
};

// The texts of a slot as decoded, or as a command changed them.
class DecodedTexts {
public:
    explicit DecodedTexts(const PersonRecord &person)
        : m_person(person) {}
    // A slot's texts in the file's order: the fields, then alias slots 1 to maxAliases.
    const QString &text(int index) const {
        return index < firstAliasText ? m_person.field(static_cast<PersonField>(index))
                                      : m_person.alias(index - firstAliasText + 1);
    }

private:
    const PersonRecord &m_person;
};

constexpr int nameText = static_cast<int>(PersonField::Name);

// The fields of a person line in their order there: age comes before height, unlike in the list
// file.
constexpr PersonField exportedFields[] = {
    PersonField::Name,  PersonField::Nickname, PersonField::Age,         PersonField::Height,
    PersonField::Phone, PersonField::Email,    PersonField::Description, PersonField::Location};

// The person line, the alias lines and the rule of one slot. Empty when it did, else the
// message naming the text that the code page cannot hold.
template <typename Texts>
QString exportSlot(ExportWriter &out, const Texts &texts, int slot, const QString &listName) {
    // Appends one text; false, with the message in `refused`, for a decoded text that holds a
    // character the code page cannot hold. A text as the file holds it always fits.
    QString refused;
    auto put = [&](const auto &text, auto what) {
        if constexpr (std::is_same_v<std::decay_t<decltype(text)>, QByteArrayView>) {
            out.append(text);
            return true;
        } else {
            if (out.append(text))
                return true;
            refused = QCoreApplication::translate(
                          "Lists", "Cannot save %1 as text: %2 holds the character %3, which "
                                   "the text file cannot store.")
                          .arg(shownPath(listName), what(),
                               codepage::describeCharacter(text, codepage::firstUnencodable(text)));
            return false;
        }
    };

    const bool named = !texts.text(nameText).isEmpty();
    if (named) {
        out.beginLine();
        bool first = true;
        for (PersonField field : exportedFields) {
            const auto text = texts.text(static_cast<int>(field));
            if (!first)
                out.appendAscii(" / ", 3);
            if (!first && text.isEmpty())
                out.appendAscii("--", 2);
            else if (!put(text, [&] {
                         //: The subject of “Cannot save … as text: … holds the character …”; %1 is
                         //: the field's label
                         return QCoreApplication::translate("Lists", "the %1 of person %2")
                             .arg(::fieldLabel(field))
                             .arg(slot);
                     }))
                return refused;
            first = false;
        }
        out.endLine();
    }
    for (int group = 0; group < maxAliases / 5; ++group) {
        const int firstSlot = group * 5 + 1;
        bool any = false;
        for (int a = firstSlot; a < firstSlot + 5; ++a)
            any = any || !texts.text(firstAliasText + a - 1).isEmpty();
        if (!any)
            continue;
        out.beginLine();
        for (int a = firstSlot; a < firstSlot + 5; ++a) {
            const auto alias = texts.text(firstAliasText + a - 1);
            if (a > firstSlot)
                out.appendAscii(" , ", 3);
            if (!put(alias,
                     //: The subject of “Cannot save … as text: … holds the character …”
                     [&] {
                         return QCoreApplication::translate("Lists", "alias %1 of person %2")
                             .arg(a)
                             .arg(slot);
                     }))
                return refused;
        }
        out.endLine();
    }
    if (named) {
        out.beginLine();
        out.append(textExportRule);
        out.endLine();
    }
    return QString();
}

// Room for the whole export, so that it is built without reallocation: the texts, and for
// every slot its separators, empty-field marks, quotes, line ends and rule.
qsizetype expectedSize(const ListDocument &document) {
    qsizetype size = 256;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        size += 2 * 90 + 7 * 5 + 10 * 3 + maxAliases * 3;
        if (const PersonSpans *spans = document.unchangedSpans(slot)) {
            for (const TextSpan &span : *spans)
                size += span.size;
        } else {
            const DecodedTexts texts(document.person(slot));
            for (int index = 0; index < textsPerPerson; ++index)
                size += texts.text(index).size();
        }
    }
    return size;
}

} // namespace

Result<QByteArray> textExportBytes(const ListDocument &document, const QString &name) {
    ExportWriter out(expectedSize(document));
    out.beginLine();
    out.append(textExportHeading);
    out.endLine();
    out.beginLine();
    out.append(textExportRule);
    out.endLine();

    for (int slot = 1; slot <= maxPeople; ++slot) {
        const PersonSpans *spans = document.unchangedSpans(slot);
        const QString refused =
            spans ? exportSlot(out, FileTexts(document.fileBytes(), *spans), slot, name)
                  : exportSlot(out, DecodedTexts(document.person(slot)), slot, name);
        if (!refused.isEmpty())
            return Failure{refused};
    }
    return out.take();
}
