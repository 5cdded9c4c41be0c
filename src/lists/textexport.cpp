#include "lists/textexport.h"

#include "storage/codepage.h"

#include <QDir>

namespace {

const QString emptyField = QStringLiteral("--");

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
    void appendAscii(const char *text, qsizetype size) { m_out.append(text, size); }
    QByteArray take() { return std::move(m_out); }

private:
    QByteArray m_out;
};

// Room for the whole export, so that it is built without reallocation.
qsizetype expectedSize(const ListDocument &document) {
    qsizetype size = 256;
    for (const PersonRecord &person : document.people()) {
        size += 2 * 90 + person.name.size() + person.nickname.size() + person.age.size() +
                person.height.size() + person.phone.size() + person.email.size() +
                person.description.size() + person.location.size() + 7 * 5;
        for (const QString &alias : person.aliases)
            size += alias.size() + 3;
        size += 10 * 3;
    }
    return size;
}

} // namespace

Result<QByteArray> textExportBytes(const ListDocument &document, const QString &name) {
    ExportWriter out(expectedSize(document));
    auto refused = [&name](const QString &what, const QString &text) {
        return Failure{
            QStringLiteral("Cannot save %1 as text: %2 holds the character %3, which the text "
                           "file cannot store.")
                .arg(QDir::toNativeSeparators(name), what,
                     codepage::describeCharacter(text, codepage::firstUnencodable(text)))};
    };

    out.beginLine();
    out.append(textExportHeading);
    out.endLine();
    out.beginLine();
    out.append(textExportRule);
    out.endLine();

    for (int slot = 1; slot <= maxPeople; ++slot) {
        const PersonRecord &person = document.person(slot);
        const bool named = !person.name.isEmpty();
        if (named) {
            // Age comes before height here, unlike in the list file.
            const std::pair<const QString *, const char *> fields[] = {
                {&person.name, "name"},
                {&person.nickname, "nickname"},
                {&person.age, "age"},
                {&person.height, "height"},
                {&person.phone, "phone"},
                {&person.email, "email"},
                {&person.description, "description"},
                {&person.location, "location"}};
            out.beginLine();
            bool first = true;
            for (const auto &[field, fieldName] : fields) {
                if (!first)
                    out.appendAscii(" / ", 3);
                const QString &text = !first && field->isEmpty() ? emptyField : *field;
                if (!out.append(text))
                    return refused(QStringLiteral("the %1 of person %2")
                                       .arg(QLatin1String(fieldName))
                                       .arg(slot),
                                   text);
                first = false;
            }
            out.endLine();
        }
        for (int group = 0; group < maxAliases / 5; ++group) {
            const int firstSlot = group * 5 + 1;
            bool any = false;
            for (int a = firstSlot; a < firstSlot + 5; ++a)
                any = any || !person.alias(a).isEmpty();
            if (!any)
                continue;
            out.beginLine();
            for (int a = firstSlot; a < firstSlot + 5; ++a) {
                if (a > firstSlot)
                    out.appendAscii(" , ", 3);
                if (!out.append(person.alias(a)))
                    return refused(QStringLiteral("alias %1 of person %2").arg(a).arg(slot),
                                   person.alias(a));
            }
            out.endLine();
        }
        if (named) {
            out.beginLine();
            out.append(textExportRule);
            out.endLine();
        }
    }
    return out.take();
}
