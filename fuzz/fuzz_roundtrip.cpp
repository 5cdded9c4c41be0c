// SPDX-License-Identifier: GPL-3.0-or-later
// Read, change, write and read again, as the commands do: whatever reads must be written
// back (unless a text holds a double quote, which no file can store) and read again as the
// same document, in the form the next Load List will choose.

#include "fuzzcheck.h"
#include "storage/listfile.h"

namespace {

bool holdsQuote(const ListDocument &document) {
    const QLatin1Char quote('"');
    for (const PersonRecord &p : document.people()) {
        for (PersonField field : personFields) {
            if (p.field(field).contains(quote))
                return true;
        }
        for (const QString &alias : p.aliases) {
            if (alias.contains(quote))
                return true;
        }
    }
    return false;
}

// Writes `document` and reads it back; checks what the next reads will see.
void writeAndReadBack(const ListDocument &document, const QString &name) {
    const Result<QByteArray> written = serialiseListDocument(document, name);
    FUZZ_REQUIRE(written.ok() == !holdsQuote(document),
                 "only a text with a double quote is refused");
    if (!written) {
        FUZZ_REQUIRE(written.error().contains(name), "the refusal names the file");
        return;
    }
    const Result<ListDocument> again = parseListDocument(*written, ListForm::Current, name);
    FUZZ_REQUIRE(again.ok(), "a written list reads");
    FUZZ_REQUIRE(*again == document, "a written list reads as the same document");
    const Result<QByteArray> rewritten = serialiseListDocument(*again, name);
    FUZZ_REQUIRE(rewritten && *rewritten == *written, "writing again gives the same bytes");

    const std::optional<double> version = formVersionOf(*written);
    FUZZ_REQUIRE(version && *version == document.header.version,
                 "a written list begins with its version");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QString name = QStringLiteral("fuzz.lst");

    // A command: reads the current form, fills an alias slot, writes the list back.
    Result<ListDocument> read = parseListDocument(bytes, ListForm::Current, name);
    if (read) {
        PersonRecord &person = read->edit(static_cast<int>(size % maxPeople) + 1);
        for (QString &alias : person.aliases) {
            if (alias.isEmpty()) {
                alias = QStringLiteral("Nan");
                break;
            }
        }
        writeAndReadBack(*read, name);
    }

    // Load List: the first item chooses the form; a legacy list is written back upgraded,
    // and must then be taken for the current form.
    const std::optional<double> version = formVersionOf(bytes);
    if (!version)
        return 0;
    const bool current = isCurrentFormVersion(*version);
    Result<ListDocument> loaded =
        parseListDocument(bytes, current ? ListForm::Current : ListForm::Legacy, name);
    if (!loaded)
        return 0;
    FUZZ_REQUIRE(isCurrentFormVersion(loaded->header.version), "a loaded list is version 1.2");
    writeAndReadBack(*loaded, name);
    return 0;
}
