// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a list file in both forms, as Load List and every other command do; a list
// as read is written, and exported as text, the same from its bytes as from its decoded texts.

#include "fuzzcheck.h"
#include "lists/textexport.h"
#include "storage/codepage.h"
#include "storage/listfile.h"

#include <vector>

namespace {

// The order is that of the file: person by person, the fields first and then the aliases. The
// shifted comparison at the end of the target relies on it, since it matches texts by index. The
// pointers lead into `document` and must not outlive it.
std::vector<const QString *> textsOf(const ListDocument &document) {
    std::vector<const QString *> texts;
    for (const PersonRecord &p : document.people()) {
        for (PersonField field : personFields)
            texts.push_back(&p.field(field));
        for (const QString &alias : p.aliases)
            texts.push_back(&alias);
    }
    return texts;
}

// A colour may stand in the file signed or unsigned: the 32 bits 0x8000000F are -2147483633 or
// 2147483663, so `number` may equal either reading. A number that toColourValue gives no colour
// for is passed over.
void checkHeaderNumbers(const ListHeader &header) {
    for (double number : {header.backColor, header.labelColor, header.fontColor}) {
        if (const std::optional<ColourValue> colour = toColourValue(number))
            FUZZ_REQUIRE(static_cast<double>(*colour) == number ||
                             static_cast<double>(static_cast<std::uint32_t>(*colour)) == number,
                         "a usable colour keeps its value");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const QString name = QStringLiteral("fuzz.lst");

    const std::optional<double> version = formVersionOf(bytes);

    // Both forms are tried on the same bytes, whatever `version` says, because the checks at the
    // end compare the two readings with each other.
    Result<ListDocument> current = parseListDocument(bytes, ListForm::Current, name);
    Result<ListDocument> legacy = parseListDocument(bytes, ListForm::Legacy, name);
    for (const Result<ListDocument> *read : {&current, &legacy}) {
        if (!*read) {
            FUZZ_REQUIRE(read->error().contains(name), "a failure names the file");
            continue;
        }
        checkHeaderNumbers((*read)->header);
        for (const QString *text : textsOf(**read))
            FUZZ_REQUIRE(codepage::firstUnencodable(*text) < 0,
                         "every text read can be written in the code page");
    }

    if (current) {
        // Only the copy is handed out for changing. `*current` must stay as it was read, or both
        // sides would be written from decoded texts.
        ListDocument decoded = *current;
        for (int slot = 1; slot <= maxPeople; ++slot)
            decoded.edit(slot); // handed out for changing: written from its decoded texts
        const Result<QByteArray> written = serialiseListDocument(*current, name);
        const Result<QByteArray> writtenDecoded = serialiseListDocument(decoded, name);
        // Both may be refused, but only together; the bytes are compared only when there are some.
        FUZZ_REQUIRE(written.ok() == writtenDecoded.ok() &&
                         (!written || *written == *writtenDecoded),
                     "a list is written the same from its bytes as from its decoded texts");
        const Result<QByteArray> exported = textExportBytes(*current, name);
        const Result<QByteArray> exportedDecoded = textExportBytes(decoded, name);
        // Unlike writing, an export has to succeed for every list that reads.
        FUZZ_REQUIRE(exported && exportedDecoded && *exported == *exportedDecoded,
                     "a list is exported the same from its bytes as from its decoded texts");
    }

    if (current && version)
        FUZZ_REQUIRE(current->header.version == *version, "the version is the first item");
    // A legacy header holds neither a version nor a label text colour, so the reader has to supply
    // both.
    if (legacy) {
        FUZZ_REQUIRE(legacy->header.version == currentFormatVersion, "a legacy list is upgraded");
        FUZZ_REQUIRE(legacy->header.fontColor == defaultColourScheme.fontColor,
                     "a legacy list gets the default label text colour");
        if (version)
            FUZZ_REQUIRE(legacy->header.backColor == *version,
                         "the first item of a legacy list is its background");
    }
    // Items are read by position: the legacy form sees every text two items early.
    if (current) {
        FUZZ_REQUIRE(legacy.ok(), "a file long enough for the current form is long enough for the "
                                  "legacy form");
        const auto c = textsOf(*current);
        const auto l = textsOf(*legacy);
        // Counting items from 0, text i is item 4 + i in the current form and 2 + i in the legacy
        // form: l[2] and c[0] are both item 4. l[0] and l[1] are the last two header numbers of
        // the current form, and the last two texts of `c` have no partner.
        for (std::size_t i = 0; i + 2 < l.size(); ++i)
            FUZZ_REQUIRE(*l[i + 2] == *c[i], "the legacy form reads the same items, shifted");
    }
    return 0;
}
