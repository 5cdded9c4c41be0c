// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a vCard file, as Import does, and checks what is imported.

#include "contactcheck.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    const QString name = QStringLiteral("fuzz.vcf");
    checkContactFile(vcard::parse(fuzzBytes(data, size), name), name);
    return 0;
}
