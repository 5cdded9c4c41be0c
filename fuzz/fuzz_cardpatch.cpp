// SPDX-License-Identifier: GPL-3.0-or-later
// Patches any bytes as a server's card, as a sync does: a card that reads then reads as the
// texts it was patched with, keeps its UID, and patching it again with its own texts changes
// nothing.

#include "fuzzcheck.h"
#include "sync/cardpatch.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    const QByteArray card = fuzzBytes(data, size);
    const Result<Contact> was = cardpatch::meaning(card);
    const QByteArray uid = cardpatch::uidOf(card);
    if (!was) {
        (void)cardpatch::patched(card, Contact());
        return 0;
    }
    // Every field and alias changed to a text with the characters values escape, none empty
    // (an emptied phone or e-mail may uncover a further one).
    Contact texts;
    for (PersonField f : personFields)
        texts.field(f) =
            was->field(f) + QStringLiteral(" ,;\\\n\u00E9") + QLatin1String(fieldName(f));
    texts.aliases = was->aliases;
    texts.aliases << QStringLiteral("new, alias; \\ here");
    const QByteArray result = cardpatch::patched(card, texts);
    const Result<Contact> now = cardpatch::meaning(result);
    FUZZ_REQUIRE(now.ok(), "a patched card reads");
    // The location is read back joined from the parts of its address; a line break, CR LF
    // or CR alone, is written as one \n.
    texts.field(PersonField::Location) = now->field(PersonField::Location);
    auto oneBreak = [](QString &text) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    };
    for (PersonField f : personFields)
        oneBreak(texts.field(f));
    for (QString &alias : texts.aliases)
        oneBreak(alias);
    FUZZ_REQUIRE(cardpatch::sameTexts(*now, texts), "a patched card means its texts");
    FUZZ_REQUIRE(cardpatch::uidOf(result) == uid, "the UID is kept");
    FUZZ_REQUIRE(cardpatch::patched(result, *now) == result, "patching again changes nothing");
    return 0;
}
