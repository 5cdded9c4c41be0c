// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any bytes as a WebDAV answer, as the CardDAV client does, and checks what is read: a
// refusal says why; the size bound holds; nothing with a document type declaration is taken;
// the hrefs read go into a request body and come back from it unchanged.

#include "fuzzcheck.h"
#include "sync/davxml.h"

#include <QXmlStreamReader>

namespace {

bool holdsDtd(const QByteArray &bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::DTD)
            return true;
    }
    return false;
}

QStringList hrefsIn(const QByteArray &body) {
    QXmlStreamReader xml(body);
    QStringList hrefs;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.namespaceUri() == QLatin1String(davxml::davNamespace) &&
            xml.name() == QLatin1String("href"))
            hrefs.append(xml.readElementText());
    }
    return xml.hasError() ? QStringList{QStringLiteral("error: ") + xml.errorString()} : hrefs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const Result<davxml::Multistatus> read = davxml::parseMultistatus(bytes);
    (void)davxml::hasPrecondition(bytes, davxml::davNamespace, "valid-sync-token");
    if (!read) {
        FUZZ_REQUIRE(!read.error().isEmpty(), "a refusal says why");
        return 0;
    }
    FUZZ_REQUIRE(!bytes.isEmpty(), "nothing is no answer");
    FUZZ_REQUIRE(!davxml::parseMultistatus(bytes, bytes.size() - 1).ok(), "the bound holds");
    FUZZ_REQUIRE(!holdsDtd(bytes), "no document type declaration is taken");
    QStringList hrefs;
    for (const davxml::Response &response : read->responses)
        hrefs.append(response.href);
    FUZZ_REQUIRE(hrefsIn(davxml::multigetBody(hrefs)) == hrefs,
                 "hrefs go into a request and come back unchanged");
    return 0;
}
