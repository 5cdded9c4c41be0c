// SPDX-License-Identifier: GPL-3.0-or-later
// Merges a list person with cards made of any bytes, against a base of any bytes too, as a
// sync does: every request goes to an item of the book, and a second sync against the server
// as the first left it sends nothing and changes nothing.

#include "fuzzcheck.h"
#include "interop/contactimport.h"
#include "sync/cardpatch.h"
#include "sync/merge.h"

#include <map>

namespace {

// A card's texts as a sync takes them into a list.
PersonRecord fitted(const QByteArray &card) {
    PersonRecord p;
    const Result<Contact> read = cardpatch::meaning(card);
    if (!read)
        return p;
    QStringList remarks;
    for (PersonField f : personFields)
        p.field(f) = fittedText(read->field(f), QString(), QString(), remarks);
    int slot = 0;
    for (const QString &alias : read->aliases) {
        const QString fit = fittedText(alias, QString(), QString(), remarks);
        if (!fit.isEmpty() && slot < maxAliases)
            p.alias(++slot) = fit;
    }
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size) {
    // Four parts, split at NUL bytes: the card of the last sync, the card now, a card new on
    // the server, the person now in the list (as a card).
    const QList<QByteArray> parts = fuzzBytes(data, size).split('\0');
    auto part = [&](int i) {
        return i < parts.size() ? parts.at(i) : QByteArray();
    };
    const QString book = QStringLiteral("/ann/book/");
    std::vector<SyncEntry> base;
    if (cardpatch::meaning(part(0)))
        base.push_back(
            {1, book + QStringLiteral("a.vcf"), "u-a", "\"1\"", part(0), fitted(part(0))});
    ListDocument list;
    list.edit(1) = fitted(part(3));
    std::vector<ServerCard> cards = {{book + QStringLiteral("a.vcf"), "\"2\"", part(1)},
                                     {book + QStringLiteral("c.vcf"), "\"3\"", part(2)}};
    int uid = 0;
    const UidMaker uids = [&uid] {
        return QByteArray("new-") + QByteArray::number(++uid);
    };

    const MergeResult first = mergeBook(base, list, cards, book, uids);
    std::map<QString, ServerCard> server;
    for (const ServerCard &c : cards)
        server[c.href] = c;
    int etag = 10;
    for (const SyncOperation &op : first.operations) {
        FUZZ_REQUIRE(op.href.startsWith(book) && op.href.endsWith(QLatin1String(".vcf")),
                     "every request goes to an item of the book");
        if (op.kind == SyncOperation::Kind::Delete) {
            FUZZ_REQUIRE(server.count(op.href) == 1, "a delete is of a card there");
            server.erase(op.href);
        } else {
            FUZZ_REQUIRE(cardpatch::meaning(op.vcard).ok(), "a card sent reads");
            server[op.href] = {op.href, "\"" + QByteArray::number(++etag) + '"', op.vcard};
        }
    }
    std::vector<SyncEntry> state = first.state;
    for (SyncEntry &e : state)
        if (e.etag.isEmpty() && server.count(e.href))
            e.etag = server.at(e.href).etag;
    std::vector<ServerCard> after;
    for (const auto &[href, card] : server)
        after.push_back(card);
    const MergeResult second = mergeBook(state, first.list, after, book, uids);
    FUZZ_REQUIRE(second.operations.empty(), "a second sync sends nothing");
    FUZZ_REQUIRE(!second.listChanged, "a second sync changes nothing in the list");
    return 0;
}
