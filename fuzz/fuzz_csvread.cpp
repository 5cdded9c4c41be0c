// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a CSV contact table and nothing more, so that the reader alone meets as many
// inputs as the fuzzer can make; fuzz_csv checks the import and the exports on far fewer.

#include "contactcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    const QString name = QStringLiteral("fuzz.csv");
    const Result<ContactFile> read = csv::parse(fuzzBytes(data, size), name);
    if (!read) {
        FUZZ_REQUIRE(read.error().contains(name), "a failure names the file");
        return 0;
    }
    for (const Contact &contact : read->contacts)
        FUZZ_REQUIRE(!contact.field(PersonField::Name).isEmpty(), "every contact has a name");
    return 0;
}
