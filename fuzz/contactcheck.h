// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every contact file read must keep, whichever format read it: a failure names the
// file; what is imported into an empty list can be written as a list file; importing the same
// file again adds nobody; and the list so made, exported in either format and imported into
// an empty list, comes back the same.

#include "fuzzcheck.h"
#include "interop/contactimport.h"
#include "interop/contacts.h"
#include "interop/csv.h"
#include "interop/vcard.h"
#include "storage/listfile.h"

inline void checkContactFile(const Result<ContactFile> &read, const QString &name) {
    if (!read) {
        FUZZ_REQUIRE(read.error().contains(name), "a failure names the file");
        return;
    }
    ListDocument document;
    const ImportReport report = importContacts(document, *read);
    FUZZ_REQUIRE(report.added.size() <= maxPeople, "no more people than slots");
    FUZZ_REQUIRE(static_cast<std::size_t>(report.added.size()) <= read->contacts.size(),
                 "no more people than contacts");
    FUZZ_REQUIRE(serialiseListDocument(document, name).ok(),
                 "what is imported can be written as a list");
    FUZZ_REQUIRE(!report.text().isEmpty(), "there is a report");

    ListDocument again = document;
    FUZZ_REQUIRE(importContacts(again, *read).added.isEmpty(),
                 "importing the same file again adds nobody");

    for (bool asVCard : {true, false}) {
        const QByteArray bytes = asVCard ? vcard::write(document) : csv::write(document);
        const Result<ContactFile> back =
            asVCard ? vcard::parse(bytes, name) : csv::parse(bytes, name);
        if (report.added.isEmpty() && asVCard) {
            FUZZ_REQUIRE(bytes.isEmpty(), "a list without people gives no card");
            continue;
        }
        FUZZ_REQUIRE(back.ok(), "an export reads back");
        ListDocument roundTrip;
        importContacts(roundTrip, *back);
        FUZZ_REQUIRE(roundTrip == document, "an export reads back as the same list");
    }
}
