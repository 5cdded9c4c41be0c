// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as "Lists.dat", writes the result and reads that again.

#include "fuzzcheck.h"
#include "storage/codepage.h"
#include "storage/listregistry.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    const ListRegistry registry = parseRegistry(fuzzBytes(data, size));
    FUZZ_REQUIRE(registry.slotsInFile >= 0 && registry.slotsInFile <= maxLists,
                 "at most 100 slots are read");
    bool quoted = false;
    qsizetype textBytes = 0;
    for (int slot = 1; slot <= maxLists; ++slot) {
        const QString &name = registry.name(slot);
        if (slot > registry.slotsInFile)
            FUZZ_REQUIRE(name.isEmpty(), "slots the file does not hold are empty");
        FUZZ_REQUIRE(codepage::firstUnencodable(name) < 0, "every name read can be written");
        quoted = quoted || name.contains(QLatin1Char('"'));
        // One UTF-16 unit counts as one byte here, since the code page stores each character in a
        // single byte.
        textBytes += name.size();
    }

    const Result<QByteArray> written = serialiseRegistry(registry);
    FUZZ_REQUIRE(written.ok() == !quoted, "only a name with a double quote is refused");
    if (!written) {
        FUZZ_REQUIRE(written.error().contains(QStringLiteral("double quote")),
                     "the refusal says why");
        return 0;
    }
    // Each line costs two quotes, CR and LF beside its name, even when the name is empty. With
    // only "family" (6) and " My Lists/work " (15) filled in, that is 400 + 21 = 421 bytes.
    FUZZ_REQUIRE(written->size() == 4 * maxLists + textBytes, "100 lines, one name each");

    const ListRegistry again = parseRegistry(*written);
    FUZZ_REQUIRE(again.slotsInFile == maxLists, "a written registry holds 100 slots");
    // Only the names are compared, because slotsInFile may differ: a file of 3 lines can read with
    // 3 slots, but is written back with all 100.
    FUZZ_REQUIRE(again.names == registry.names, "the names read back unchanged");
    const Result<QByteArray> rewritten = serialiseRegistry(again);
    FUZZ_REQUIRE(rewritten && *rewritten == *written, "writing again gives the same bytes");
    return 0;
}
