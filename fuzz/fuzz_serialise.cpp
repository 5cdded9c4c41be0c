// SPDX-License-Identifier: GPL-3.0-or-later
// Writes any document: it must be refused exactly when a text cannot be stored (a double
// quote, a character outside the code page) or a header number cannot be read back, and
// otherwise read back as the same document.

#include "documentinput.h"
#include "fuzzcheck.h"
#include "storage/listfile.h"

#include <cmath>
#include <set>

namespace {

// The characters the code page holds, taken from decoding every byte.
const std::set<char16_t> &codePageCharacters() {
    static const std::set<char16_t> characters = [] {
        std::set<char16_t> all;
        for (int b = 0; b < 256; ++b) {
            const char c = static_cast<char>(b);
            all.insert(codepage::decode(&c, 1).at(0).unicode());
        }
        return all;
    }();
    return characters;
}

bool storable(ListDocument &document) {
    const ListHeader &h = document.header;
    for (double number : {h.version, h.backColor, h.labelColor, h.fontColor}) {
        if (!std::isfinite(number))
            return false;
    }
    for (const QString *text : documentinput::textsOf(document)) {
        for (const QChar c : *text) {
            if (c == QLatin1Char('"') || !codePageCharacters().count(c.unicode()))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    ListDocument document = documentinput::decode(data, size);
    const QString name = QStringLiteral("fuzz.lst");
    const Result<QByteArray> written = serialiseListDocument(document, name);
    FUZZ_REQUIRE(written.ok() == storable(document),
                 "refused exactly when something cannot be stored");
    if (!written) {
        FUZZ_REQUIRE(written.error().contains(name), "the refusal names the file");
        return 0;
    }
    const Result<ListDocument> again = parseListDocument(*written, ListForm::Current, name);
    FUZZ_REQUIRE(again.ok(), "a written list reads");
    FUZZ_REQUIRE(*again == document, "a written list reads as the same document");
    return 0;
}
