// SPDX-License-Identifier: GPL-3.0-or-later
// The three-way merge of a list with an address book, rule by rule, on cards in the form the
// server stores them. Every row is also synced a second time against the server as the first
// sync's requests left it: nothing more may be sent or changed then.

#include "interop/contactimport.h"
#include "support/testfiles.h"
#include "sync/cardpatch.h"
#include "sync/merge.h"
#include "sync/syncstate.h"
#include "sync/synctask.h"
#include "synctexts.h"

#include <QTest>

#include <map>

namespace {

// Ends in a slash, because the name of a card is put straight after it: href("ann") gives
// /ann/family/ann.vcf.
const QString book = QStringLiteral("/ann/family/");

QString href(const char *name) {
    return book + QLatin1String(name) + QStringLiteral(".vcf");
}

// The aliases of a list sit in numbered slots and may have gaps, as in "Nan,,Bo"; a card has no
// slots, so the empty ones are dropped here.
Contact contactOf(const QString &text) {
    Contact c = synctexts::contact(text);
    c.aliases.removeAll(QString());
    return c;
}

// A card as the server stores it, holding `texts` (as synctexts::person() reads them) and
// `more` lines no list field maps to.
QByteArray vcf(const QByteArray &uid, const QString &texts, const QByteArray &more = {}) {
    QByteArray card = cardpatch::newCard(uid, contactOf(texts));
    // The extra lines go in before the end line to be part of the card. The replace acts on
    // END:VCARD wherever it occurs, so the texts must not contain it.
    if (!more.isEmpty())
        card.replace("END:VCARD", more + "\r\nEND:VCARD");
    // Base entries and server cards are both made here, so both have the form a server gives a
    // card and not the one newCard() writes.
    return synctexts::storedByServer(card);
}

ServerCard serverCard(const QString &where, const QByteArray &etag, const QByteArray &card) {
    return ServerCard{where, etag, card};
}

// What the list held of a card after a sync took it: its texts fitted as the import fits them.
PersonRecord fittedPerson(const QByteArray &card) {
    // An unreadable card gives an empty person. The texts of the others are fitted, because the
    // list may hold a Cyrillic name in Latin letters, and the base has to remember that form to
    // see later whether the list changed it.
    const Result<Contact> read = cardpatch::meaning(card);
    PersonRecord p;
    if (!read)
        return p;
    QStringList remarks;
    for (PersonField f : personFields)
        p.field(f) = fittedText(read->field(f), QString(), QString(), remarks);
    // Alias slots count from 1 in the card's order. Aliases past maxAliases are dropped, so of 51
    // the first 50 stay.
    int slot = 0;
    for (const QString &a : read->aliases)
        if (slot < maxAliases)
            p.alias(++slot) = fittedText(a, QString(), QString(), remarks);
    return p;
}

// The base entry of a person synced into `slot` with the card `card`.
SyncEntry synced(int slot, const QString &where, const QByteArray &etag, const QByteArray &card) {
    // The UID is read from the card itself, so the entry cannot disagree with it. The card is what
    // the server had, the fitted person what the list had; the two may differ.
    return SyncEntry{slot, where, cardpatch::uidOf(card), etag, card, fittedPerson(card)};
}

ListDocument listOf(const std::map<int, QString> &people) {
    ListDocument d;
    for (const auto &[slot, text] : people)
        d.edit(slot) = synctexts::person(text);
    return d;
}

// Shows the meaning of the card instead of its vCard text, so rows do not depend on how a card is
// written. A create or update whose card cannot be read must not come here, as the result is
// dereferenced unchecked.
QString describe(const SyncOperation &op) {
    switch (op.kind) {
    case SyncOperation::Kind::Create:
        return QStringLiteral("create %1: %2")
            .arg(op.href, synctexts::describe(*cardpatch::meaning(op.vcard)));
    case SyncOperation::Kind::Update:
        return QStringLiteral("update %1 %2: %3")
            .arg(op.href, QString::fromLatin1(op.etag),
                 synctexts::describe(*cardpatch::meaning(op.vcard)));
    case SyncOperation::Kind::Delete:
        return QStringLiteral("delete %1 %2").arg(op.href, QString::fromLatin1(op.etag));
    }
    return {};
}

QString describe(const SyncReportItem &item) {
    // The value of the kind is the index, so the names have to stand in the order of the enum, and
    // a new kind needs its name at the same place.
    static const char *kinds[] = {"Received", "Sent",   "DeletedHere", "DeletedOnServer",
                                  "Restored", "Paired", "Conflict",    "NotTaken"};
    QString text = QStringLiteral("%1 %2")
                       .arg(QLatin1String(kinds[static_cast<int>(item.kind)]))
                       .arg(item.slot);
    if (item.kind == SyncReportItem::Kind::Conflict)
        text += QStringLiteral(" %1=%2").arg(item.field, item.serverValue);
    return text;
}

// The counter is held by a shared pointer, so copies of the maker go on counting together: uid-1,
// uid-2 and so on. With a counter held by value, a copy could give a UID a second time.
UidMaker counting() {
    auto next = std::make_shared<int>(0);
    return [next] {
        return QByteArray("uid-") + QByteArray::number(++*next);
    };
}

// Pads to two digits, a07 rather than a7, so that up to 99 the order of the texts is the order of
// the numbers. The rows on room for 50 people rely on it.
QString numbered(const char *text, int n) {
    return QStringLiteral("%1%2").arg(QLatin1String(text)).arg(n, 2, 10, QLatin1Char('0'));
}

const QByteArray ann = vcf("u-ann", QStringLiteral("name=Ann; phone=1"));
const QByteArray bob = vcf("u-bob", QStringLiteral("name=Bob"));
const QByteArray cid = vcf("u-cid", QStringLiteral("name=Cid"));

// A book on a server, as far as the requests of a sync go: a PUT with If-None-Match: * of a
// card that exists and an If-Match that does not match are refused (412), a DELETE of a card
// that is gone is done (404), and every card stored is rewritten as Radicale does.
class FakeBook {
public:
    explicit FakeBook(const std::vector<ServerCard> &cards) {
        for (const ServerCard &c : cards)
            m_cards[c.href] = c;
    }
    // Sends one request as the journal's finishing does; gives false when the server refused
    // it because someone else changed the card.
    bool send(const SyncOperation &op) {
        const auto found = m_cards.find(op.href);
        switch (op.kind) {
        case SyncOperation::Kind::Create:
            // A create that finds its href taken leaves the stored card alone and counts as done,
            // so sending it twice makes one card.
            if (found == m_cards.end())
                store(op);
            return true; // 412: made already
        case SyncOperation::Kind::Update:
            // After a first sending the stored card has a new etag, so a repeat fails this test,
            // reaches the comparison of texts below and still counts as done. A card that someone
            // else gave other texts is refused.
            if (found != m_cards.end() && found->second.etag == op.etag) {
                store(op);
                return true;
            }
            // 412: read again; done when it means what was sent.
            return found != m_cards.end() &&
                   cardpatch::sameTexts(*cardpatch::meaning(found->second.vcard),
                                        *cardpatch::meaning(op.vcard));
        case SyncOperation::Kind::Delete:
            if (found == m_cards.end())
                return true; // 404: done
            if (found->second.etag != op.etag)
                return false;
            m_cards.erase(found);
            return true;
        }
        return true;
    }
    // Another device changes a card.
    void change(const QString &where, const QByteArray &card) {
        // The letter o keeps these etags apart from those store() gives, which begin with s, and
        // the shared counter makes each new one differ from the last.
        m_cards[where] = ServerCard{where, "\"o" + QByteArray::number(++m_etags) + '"', card};
    }
    std::vector<ServerCard> cards() const {
        std::vector<ServerCard> out;
        for (const auto &[where, card] : m_cards)
            out.push_back(card);
        return out;
    }
    // The etags the server gave, into the entries that wait for one.
    void giveEtags(std::vector<SyncEntry> &entries) const {
        // Entries of cards just sent have no etag, since the merge cannot know what the server
        // will give. One that has an etag keeps it, and one whose card is gone stays empty.
        for (SyncEntry &e : entries)
            if (e.etag.isEmpty() && m_cards.count(e.href))
                e.etag = m_cards.at(e.href).etag;
    }
    // What the book holds, card by card.
    QStringList texts() const {
        // Leaves out hrefs and etags and sorts the texts, because two books that hold the same
        // people may have given them different ones.
        QStringList out;
        for (const auto &[where, card] : m_cards)
            out << synctexts::describe(*cardpatch::meaning(card.vcard));
        out.sort();
        return out;
    }

private:
    void store(const SyncOperation &op) {
        m_cards[op.href] = ServerCard{op.href, "\"s" + QByteArray::number(++m_etags) + '"',
                                      synctexts::storedByServer(op.vcard)};
    }

    std::map<QString, ServerCard> m_cards;
    int m_etags = 0;
};

} // namespace

// Lets Qt Test hold these vectors in data columns. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(std::vector<SyncEntry>)
Q_DECLARE_METATYPE(std::vector<ServerCard>)

class TestMerge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A row gives what the last sync left, the list and the server now, then the list, requests
    // and report the merge must give. Requests and report lines are compared in order, and slot 0
    // in a report means nobody in the list.
    void mergeRules_data() {
        QTest::addColumn<std::vector<SyncEntry>>("base");
        QTest::addColumn<ListDocument>("list");
        QTest::addColumn<std::vector<ServerCard>>("cards");
        QTest::addColumn<QStringList>("expectedList");
        QTest::addColumn<QStringList>("expectedOperations");
        QTest::addColumn<QStringList>("expectedReport");
        using Entries = std::vector<SyncEntry>;
        using Cards = std::vector<ServerCard>;
        using L = QStringList;
        // These entries have the same etags and cards as the server cards below, so using both for
        // a person means that the server changed nothing.
        const SyncEntry annBase = synced(1, href("ann"), "\"e1\"", ann);
        const SyncEntry bobBase = synced(2, href("bob"), "\"e2\"", bob);
        const SyncEntry cidBase = synced(3, href("cid"), "\"e3\"", cid);
        const ServerCard annCard = serverCard(href("ann"), "\"e1\"", ann);
        const ServerCard bobCard = serverCard(href("bob"), "\"e2\"", bob);
        const ServerCard cidCard = serverCard(href("cid"), "\"e3\"", cid);
        auto annNow = [](const char *texts) {
            return serverCard(href("ann"), "\"e9\"", vcf("u-ann", QLatin1String(texts)));
        };

        // --- First sync ---
        QTest::newRow("first sync, empty book: every person sent as a new card")
            << Entries{} << listOf({{1, "name=Ann; phone=1"}, {3, "name=Bob"}}) << Cards{}
            << L{"1: name=Ann; phone=1", "3: name=Bob"}
            << L{"create /ann/family/uid-1.vcf: name=Ann; phone=1",
                 "create /ann/family/uid-2.vcf: name=Bob"}
            << L{"Sent 1", "Sent 3"};
        // Names are sorted without regard to case, so bob comes before Zed, where a plain
        // comparison of characters would put him last. The hrefs run in the opposite order, so
        // taking the cards as they come would fail.
        QTest::newRow("first sync, empty list: cards come in in the order of their names")
            << Entries{} << ListDocument()
            << Cards{serverCard(href("a"), "\"1\"", vcf("a", QStringLiteral("name=Zed"))),
                     serverCard(href("b"), "\"2\"", vcf("b", QStringLiteral("name=bob"))),
                     serverCard(href("c"), "\"3\"", vcf("c", QStringLiteral("name=Amy")))}
            << L{"1: name=Amy", "2: name=bob", "3: name=Zed"} << L{}
            << L{"Received 1", "Received 2", "Received 3"};
        // Without a base, nothing tells which side changed a text. The name folds to the same
        // letters and the phone is equal, thus one person; the list's Zoe wins and ZOË is
        // reported, while the e-mail that the list lacks comes in.
        QTest::newRow("first sync pairs the same person: folded name, equal phone")
            << Entries{} << listOf({{2, "name=Zoe; phone=0113"}})
            << Cards{serverCard(href("zoe"), "\"z\"",
                                vcf("u-zoe", QString::fromUtf8("name=ZOË; phone=0113; "
                                                               "email=zoe@example.org")))}
            << L{"2: name=Zoe; phone=0113; email=zoe@example.org"}
            << L{"update /ann/family/zoe.vcf \"z\": name=Zoe; phone=0113; "
                 "email=zoe@example.org"}
            << L{"Paired 2", "Sent 2", "Received 2", QString::fromUtf8("Conflict 2 name=ZOË")};
        QTest::newRow("first sync pairs by name where neither has a phone or e-mail")
            << Entries{} << listOf({{1, "name=Bob"}}) << Cards{bobCard} << L{"1: name=Bob"} << L{}
            << L{"Paired 1"};
        // Equal names are not enough when the phones differ: the Ann of the list is sent as a new
        // card and the other takes the next free slot.
        QTest::newRow("first sync keeps a namesake with another phone apart")
            << Entries{} << listOf({{1, "name=Ann; phone=1"}})
            << Cards{serverCard(href("ann2"), "\"a\"",
                                vcf("u-2", QStringLiteral("name=Ann; "
                                                          "phone=2")))}
            << L{"1: name=Ann; phone=1", "2: name=Ann; phone=2"}
            << L{"create /ann/family/uid-1.vcf: name=Ann; phone=1"} << L{"Sent 1", "Received 2"};

        // --- Field by field ---
        QTest::newRow("nothing changed: nothing sent, nothing taken")
            << Entries{annBase, bobBase} << listOf({{1, "name=Ann; phone=1"}, {2, "name=Bob"}})
            << Cards{annCard, bobCard} << L{"1: name=Ann; phone=1", "2: name=Bob"} << L{} << L{};
        QTest::newRow("changed on the server only: the list takes it")
            << Entries{annBase} << listOf({{1, "name=Ann; phone=1"}})
            << Cards{annNow("name=Ann; phone=2; email=ann@example.org")}
            << L{"1: name=Ann; phone=2; email=ann@example.org"} << L{} << L{"Received 1"};
        QTest::newRow("changed in the list only: sent with the etag it had")
            << Entries{annBase} << listOf({{1, "name=Ann; phone=2"}}) << Cards{annCard}
            << L{"1: name=Ann; phone=2"}
            << L{"update /ann/family/ann.vcf \"e1\": name=Ann; phone=2"} << L{"Sent 1"};
        // Nothing is sent or reported, but the base has to move on from phone 1 to 2; otherwise a
        // later change on one side would look like a change on both.
        QTest::newRow("changed on both to the same text: nothing")
            << Entries{annBase} << listOf({{1, "name=Ann; phone=2"}})
            << Cards{annNow("name=Ann; phone=2")} << L{"1: name=Ann; phone=2"} << L{} << L{};
        // Base 1, list 2, server 3. The request has the etag e9 that was just read, since the
        // server would refuse e1 from the base.
        QTest::newRow("changed on both to different texts: the list wins, the server's named")
            << Entries{annBase} << listOf({{1, "name=Ann; phone=2"}})
            << Cards{annNow("name=Ann; phone=3")} << L{"1: name=Ann; phone=2"}
            << L{"update /ann/family/ann.vcf \"e9\": name=Ann; phone=2"}
            << L{"Sent 1", "Conflict 1 phone=3"};
        // The fields are compared one at a time with the base: the phone went from 1 to 2 in the
        // list, the age appeared on the server. The card sent holds both, and the report has a
        // line for each direction.
        QTest::newRow("one field changed on each side: both kept")
            << Entries{annBase} << listOf({{1, "name=Ann; phone=2"}})
            << Cards{annNow("name=Ann; phone=1; age=40")} << L{"1: name=Ann; age=40; phone=2"}
            << L{"update /ann/family/ann.vcf \"e9\": name=Ann; age=40; phone=2"}
            << L{"Sent 1", "Received 1"};
        QTest::newRow("a rename is the same person")
            << Entries{annBase} << listOf({{1, "name=Annie Smith; phone=1"}}) << Cards{annCard}
            << L{"1: name=Annie Smith; phone=1"}
            << L{"update /ann/family/ann.vcf \"e1\": name=Annie Smith; phone=1"} << L{"Sent 1"};

        // --- Identity ---
        QTest::newRow("slots shifted elsewhere: one delete, not a row of edits")
            << Entries{annBase, bobBase, cidBase} << listOf({{1, "name=Bob"}, {2, "name=Cid"}})
            << Cards{annCard, bobCard, cidCard} << L{"1: name=Bob", "2: name=Cid"}
            << L{"delete /ann/family/ann.vcf \"e1\""} << L{"DeletedOnServer 0"};
        // Bob now stands in slot 1, so Ann's entry must not claim that slot merely because she was
        // there before. Her name leads to slot 5, and the report uses the new slot.
        QTest::newRow("moved and changed: matched by its name")
            << Entries{annBase, bobBase} << listOf({{1, "name=Bob"}, {5, "name=Ann; phone=9"}})
            << Cards{annCard, bobCard} << L{"1: name=Bob", "5: name=Ann; phone=9"}
            << L{"update /ann/family/ann.vcf \"e1\": name=Ann; phone=9"} << L{"Sent 5"};
        // The href of the base is gone, but the UID u-ann is there under another one. By the href
        // alone, Ann would count as deleted on the server.
        QTest::newRow("a card moved to another href keeps its UID: the same person")
            << Entries{annBase} << listOf({{1, "name=Ann; phone=1"}})
            << Cards{serverCard(href("moved"), "\"m\"",
                                vcf("u-ann", QStringLiteral("name=Ann; "
                                                            "phone=2")))}
            << L{"1: name=Ann; phone=2"} << L{} << L{"Received 1"};

        // --- Deletes ---
        QTest::newRow("deleted on the server, unchanged here: removed here")
            << Entries{annBase, bobBase} << listOf({{1, "name=Ann; phone=1"}, {2, "name=Bob"}})
            << Cards{bobCard} << L{"2: name=Bob"} << L{} << L{"DeletedHere 1"};
        // The change here outweighs the delete there. The card gets a new UID and href, uid-1,
        // instead of those of the deleted card.
        QTest::newRow("deleted on the server, changed here: sent again as a new card")
            << Entries{annBase} << listOf({{1, "name=Ann; phone=2"}}) << Cards{}
            << L{"1: name=Ann; phone=2"} << L{"create /ann/family/uid-1.vcf: name=Ann; phone=2"}
            << L{"Restored 1"};
        QTest::newRow("deleted here, unchanged on the server: deleted there")
            << Entries{annBase, bobBase} << listOf({{2, "name=Bob"}}) << Cards{annCard, bobCard}
            << L{"2: name=Bob"} << L{"delete /ann/family/ann.vcf \"e1\""} << L{"DeletedOnServer 0"};
        // Ann was in slot 3 and Bob holds slot 1, so she comes back into slot 2, not into her old
        // one. The server already has the newer text, so nothing is sent.
        QTest::newRow("deleted here, changed on the server: back into the lowest free slot")
            << Entries{synced(3, href("ann"), "\"e1\"", ann), synced(1, href("bob"), "\"e2\"", bob)}
            << listOf({{1, "name=Bob"}}) << Cards{annNow("name=Ann; phone=2"), bobCard}
            << L{"1: name=Bob", "2: name=Ann; phone=2"} << L{} << L{"Restored 2"};
        QTest::newRow("deleted on both sides: forgotten")
            << Entries{annBase} << ListDocument() << Cards{} << L{} << L{} << L{};

        // --- Aliases ---
        QTest::newRow("aliases: new on the server into free slots, removed on one side removed")
            << Entries{synced(1, href("ann"), "\"e1\"",
                              vcf("u-ann", QStringLiteral("name=Ann; aliases=Nan,Al,Bo")))}
            << listOf({{1, "name=Ann; aliases=Nan,,Bo,Lst"}})
            << Cards{serverCard(href("ann"), "\"e9\"",
                                vcf("u-ann", QStringLiteral("name=Ann; aliases=Nan,Al,Srv")))}
            << L{"1: name=Ann; aliases=Nan,Srv,,Lst"}
            << L{"update /ann/family/ann.vcf \"e9\": name=Ann; aliases=Nan,Srv,Lst"}
            << L{"Sent 1", "Received 1"};
        {
            // The aliases a01 to a50 fill the list's slots, and x51 on the server finds no room.
            // The changed phone forces an update, which shows that the card sent still has x51
            // although the list cannot hold it.
            QStringList fifty;
            for (int a = 1; a <= maxAliases; ++a)
                fifty << numbered("a", a);
            const QString all = fifty.join(u',');
            const QByteArray before = vcf("u-ann", QStringLiteral("name=Ann; aliases=%1").arg(all));
            const QByteArray after =
                vcf("u-ann", QStringLiteral("name=Ann; aliases=%1,x51").arg(all));
            const QStringList sent = fifty + QStringList{QStringLiteral("x51")};
            QTest::newRow("aliases past the 50th: reported, kept on the server")
                << Entries{synced(1, href("ann"), "\"e1\"", before)}
                << listOf({{1, QStringLiteral("name=Ann; phone=7; aliases=%1").arg(all)}})
                << Cards{serverCard(href("ann"), "\"e9\"", after)}
                << L{QStringLiteral("1: name=Ann; phone=7; aliases=%1").arg(all)}
                << L{QStringLiteral("update /ann/family/ann.vcf \"e9\": name=Ann; phone=7; "
                                    "aliases=%1")
                         .arg(sent.join(u','))}
                << L{"Sent 1", "NotTaken 1"};
        }

        // --- Room for 50 people ---
        {
            // Builds 55 cards from number 54 down to 0, the reverse of the order they must be
            // taken in.
            Cards many;
            QStringList expected;
            L received;
            for (int n = 54; n >= 0; --n)
                many.push_back(serverCard(book + numbered("c", n) + QStringLiteral(".vcf"), "\"x\"",
                                          vcf(numbered("u", n).toLatin1(),
                                              QStringLiteral("name=") + numbered("Card ", n))));
            for (int n = 0; n < maxPeople; ++n) {
                expected << QStringLiteral("%1: name=%2").arg(n + 1).arg(numbered("Card ", n));
                received << QStringLiteral("Received %1").arg(n + 1);
            }
            // The five cards left over share one NotTaken line, and no request touches them. A
            // merge that took them for people deleted here would send five deletes.
            QTest::newRow("more than 50 cards: the first 50 by name come in, none deleted")
                << Entries{} << ListDocument() << many << expected << L{}
                << received + L{"NotTaken 0"};

            Entries full;
            Cards cards;
            std::map<int, QString> people;
            for (int slot = 1; slot <= maxPeople; ++slot) {
                const QByteArray card = vcf(numbered("p", slot).toLatin1(),
                                            QStringLiteral("name=") + numbered("P", slot));
                full.push_back(synced(slot, book + numbered("p", slot) + QStringLiteral(".vcf"),
                                      "\"p\"", card));
                cards.push_back(serverCard(full.back().href, "\"p\"", card));
                people[slot] = QStringLiteral("name=") + numbered("P", slot);
            }
            // P49 deleted here but changed on the server, P50 moved into its slot, a new
            // person in slot 50: no room for P49 to come back.
            cards[48].vcard = vcf("p49", QStringLiteral("name=P49; phone=5"));
            // Index 48 is slot 49, as the vector counts from 0 and the slots from 1.
            cards[48].etag = "\"changed\"";
            people[49] = QStringLiteral("name=P50");
            // New takes slot 50, which P50 left for slot 49. P50 is recognised in its new slot and
            // needs no request, so the create for New is the one thing sent.
            people[maxPeople] = QStringLiteral("name=New");
            QStringList expectedFull;
            for (const auto &[slot, text] : people)
                expectedFull << QStringLiteral("%1: %2").arg(slot).arg(text);
            QTest::newRow("deleted here, changed on the server, list full: left on the server")
                << full << listOf(people) << cards << expectedFull
                << L{"create /ann/family/uid-1.vcf: name=New"} << L{"Sent 50", "NotTaken 0"};
        }
        // Aaron comes before Bob by name, yet Bob stays in slot 2: the sorting applies to cards
        // that come in, not to people already placed. Ann's slot is free once her delete is
        // decided, so Aaron gets it in the same sync.
        QTest::newRow("paired people keep their slots; a freed slot takes the next card")
            << Entries{annBase, bobBase} << listOf({{2, "name=Bob"}})
            << Cards{annCard, bobCard,
                     serverCard(href("aaron"), "\"n\"",
                                vcf("u-aaron", QStringLiteral("name=Aa"
                                                              "ron")))}
            << L{"1: name=Aaron", "2: name=Bob"} << L{"delete /ann/family/ann.vcf \"e1\""}
            << L{"DeletedOnServer 0", "Received 1"};

        // --- Texts the code page lacks ---
        const QByteArray dmitry = synctexts::storedByServer(
            testfiles::fixture(QStringLiteral("sync-stored-cyrillic-card.vcf")));
        const ServerCard dmitryCard = serverCard(href("dmitry"), "\"d\"", dmitry);
        // The name and the description are taken in Latin letters, and the report has two NotTaken
        // lines besides Received. The phone and the e-mail come in as they are.
        QTest::newRow("a Cyrillic card comes in as the import transliterates it")
            << Entries{} << ListDocument() << Cards{dmitryCard}
            << L{"1: name=Dmitrij Petrov; phone=+7 495 123-45-67; email=dmitry@example.ru; "
                 "description=Kollega iz Moskvy"}
            << L{} << L{"Received 1", "NotTaken 1", "NotTaken 1"};
        // This entry holds the card in Cyrillic and the person in Latin letters. The list has to
        // be compared with the person; compared with the card, an untouched name would look
        // changed and overwrite the original.
        const SyncEntry dmitryBase = synced(1, href("dmitry"), "\"d\"", dmitry);
        QTest::newRow("a transliterated text the list did not change is never sent back")
            << Entries{dmitryBase}
            << listOf({{1, "name=Dmitrij Petrov; phone=+7 495 123-45-67; "
                           "email=dmitry@example.ru; description=Kollega iz Moskvy"}})
            << Cards{dmitryCard}
            << L{"1: name=Dmitrij Petrov; phone=+7 495 123-45-67; email=dmitry@example.ru; "
                 "description=Kollega iz Moskvy"}
            << L{} << L{};
        // Only the changed phone goes into the server's card, so the name and the description keep
        // their Cyrillic text although the list holds them transliterated.
        QTest::newRow("another field changed here: the server keeps its own Cyrillic texts")
            << Entries{dmitryBase}
            << listOf({{1, "name=Dmitrij Petrov; phone=+7 495 000; email=dmitry@example.ru; "
                           "description=Kollega iz Moskvy"}})
            << Cards{dmitryCard}
            << L{"1: name=Dmitrij Petrov; phone=+7 495 000; email=dmitry@example.ru; "
                 "description=Kollega iz Moskvy"}
            << L{QString::fromUtf8("update /ann/family/dmitry.vcf \"d\": name=Дмитрий Петров; "
                                   "phone=+7 495 000; email=dmitry@example.ru; "
                                   "description=Коллега из Москвы")}
            << L{"Sent 1"};
        QTest::newRow("a Cyrillic name changed in the list is sent as the list has it")
            << Entries{dmitryBase}
            << listOf({{1, "name=Dima Petrov; phone=+7 495 123-45-67; email=dmitry@example.ru; "
                           "description=Kollega iz Moskvy"}})
            << Cards{dmitryCard}
            << L{"1: name=Dima Petrov; phone=+7 495 123-45-67; email=dmitry@example.ru; "
                 "description=Kollega iz Moskvy"}
            << L{QString::fromUtf8("update /ann/family/dmitry.vcf \"d\": name=Dima Petrov; "
                                   "phone=+7 495 123-45-67; email=dmitry@example.ru; "
                                   "description=Коллега из Москвы")}
            << L{"Sent 1"};

        // --- Cards that cannot be read ---
        QTest::newRow("a card that cannot be read is left as it is, and so is its person")
            << Entries{annBase} << listOf({{1, "name=Ann; phone=2"}})
            << Cards{serverCard(href("ann"), "\"e9\"", "BEGIN:VCARD\nVERSION:3.0\nFN:Cut"),
                     serverCard(href("bad"), "\"b\"", "<html>no card</html>")}
            << L{"1: name=Ann; phone=2"} << L{} << L{"NotTaken 1", "NotTaken 0"};
        // The person in slot 1 was renamed to Zed, which cannot be sent while the card is
        // unreadable. The second card has the texts Ann had in the base, but must come in as a new
        // person in slot 2 instead of being tied to her entry.
        QTest::newRow("a card that cannot be read keeps its own slot and takes no other")
            << Entries{annBase} << listOf({{1, "name=Zed"}})
            << Cards{serverCard(href("ann"), "\"e9\"", "BEGIN:VCARD\nVERSION:3.0\nFN:Cut"),
                     serverCard(href("again"), "\"a\"", vcf("u-2", "name=Ann; phone=1"))}
            << L{"1: name=Zed", "2: name=Ann; phone=1"} << L{} << L{"NotTaken 1", "Received 2"};
        // With Ann gone from the list, her entry holds no slot: her card is reported but not
        // deleted, and the readable card with the same texts takes slot 1.
        QTest::newRow("a card that cannot be read, its person deleted here, stands for nobody")
            << Entries{annBase} << ListDocument()
            << Cards{serverCard(href("ann"), "\"e9\"", "BEGIN:VCARD\nVERSION:3.0\nFN:Cut"),
                     serverCard(href("again"), "\"a\"", vcf("u-2", "name=Ann; phone=1"))}
            << L{"1: name=Ann; phone=1"} << L{} << L{"NotTaken 0", "Received 1"};
    }

    void mergeRules() {
        QFETCH(std::vector<SyncEntry>, base);
        QFETCH(ListDocument, list);
        QFETCH(std::vector<ServerCard>, cards);
        QFETCH(QStringList, expectedList);
        QFETCH(QStringList, expectedOperations);
        QFETCH(QStringList, expectedReport);

        const UidMaker uids = counting();
        const MergeResult result = mergeBook(base, list, cards, book, uids);
        QCOMPARE(synctexts::describe(result.list), expectedList);
        QStringList operations;
        for (const SyncOperation &op : result.operations)
            operations << describe(op);
        QCOMPARE(operations, expectedOperations);
        QStringList report;
        for (const SyncReportItem &item : result.items)
            report << describe(item);
        QCOMPARE(report, expectedReport);
        QCOMPARE(result.listChanged, !(result.list == list));

        // Every card overwritten or deleted is handed back to be kept, as the server had it.
        std::map<QString, ServerCard> server;
        for (const ServerCard &c : cards)
            server[c.href] = c;
        for (const SyncOperation &op : result.operations) {
            if (op.kind == SyncOperation::Kind::Create) {
                // A create must aim at an href that no card has, inside this book, and its card
                // has to carry the UID the request names.
                QVERIFY2(!server.count(op.href), qPrintable(op.href));
                QVERIFY(op.href.startsWith(book) && op.href.endsWith(QLatin1String(".vcf")));
                QCOMPARE(cardpatch::uidOf(op.vcard), op.uid);
            } else {
                QVERIFY2(server.count(op.href), qPrintable(op.href));
                // The copy to keep is the card as it stands on the server now, not the one from
                // the base, and the etag has to belong to it.
                QCOMPARE(op.replaced, server[op.href].vcard);
                QCOMPARE(op.etag, server[op.href].etag);
            }
        }

        // The state names each person of the list once, with the texts the list now holds.
        // (A card that cannot be read keeps its entry as it was.)
        std::map<int, int> entriesOfSlot;
        for (const SyncEntry &e : result.state) {
            if (e.slot == 0 && e.listPerson == PersonRecord())
                continue; // a card that cannot be read, of a person deleted here
            QVERIFY(e.slot >= 1 && e.slot <= maxPeople);
            ++entriesOfSlot[e.slot];
            // The server map still shows the cards as they were before the requests. An entry
            // without a card there is new and is checked as well; one whose card is unreadable is
            // left out.
            if (!server.count(e.href) || cardpatch::meaning(server[e.href].vcard))
                QCOMPARE(synctexts::describe(e.listPerson),
                         synctexts::describe(result.list.person(e.slot)));
        }
        // A slot missing from the map counts as 0, so this catches a named person without an
        // entry, one with two, and an entry for an empty slot.
        for (int slot = 1; slot <= maxPeople; ++slot)
            QCOMPARE(entriesOfSlot[slot], result.list.name(slot).isEmpty() ? 0 : 1);

        // The server after the requests, as it stores cards; the etags it gave go into the
        // state. Syncing again then finds nothing to do on either side.
        int etag = 0;
        for (const SyncOperation &op : result.operations) {
            if (op.kind == SyncOperation::Kind::Delete) {
                server.erase(op.href);
                continue;
            }
            // The card is stored in the server's form and not as sent, so a merge that compared
            // bytes with what it sent would see its own cards as changed.
            server[op.href] = ServerCard{op.href, "\"new" + QByteArray::number(++etag) + '"',
                                         synctexts::storedByServer(op.vcard)};
        }
        std::vector<SyncEntry> state = result.state;
        for (SyncEntry &e : state)
            if (e.etag.isEmpty())
                e.etag = server[e.href].etag;
        std::vector<ServerCard> after;
        for (const auto &[where, card] : server)
            after.push_back(card);
        const MergeResult again = mergeBook(state, result.list, after, book, uids);
        QStringList more;
        for (const SyncOperation &op : again.operations)
            more << describe(op);
        QCOMPARE(more, QStringList());
        QCOMPARE(synctexts::describe(again.list), expectedList);
        // A NotTaken line may come again, because an unreadable card or a full list is the same at
        // the next sync. Another kind would mean that something was changed a second time.
        for (const SyncReportItem &item : again.items)
            QCOMPARE(item.kind, SyncReportItem::Kind::NotTaken);
    }

    void aSyncStoppedAnywhereIsFinishedByTheNext_data() {
        QTest::addColumn<int>("sentBefore"); // requests that went through before the stop
        QTest::addColumn<bool>("listWritten");
        QTest::addColumn<bool>("otherDevice"); // changes Ann's card before the next sync
        // The sync below makes four requests; Ann's update is the second.
        for (int sent = 0; sent <= 4; ++sent)
            QTest::addRow("stopped after %d of 4 requests", sent) << sent << false << false;
        QTest::newRow("stopped after the list was written, before the state") << 4 << true << false;
        // Just the first request went through, so Ann's update is still waiting when the other
        // device gives her card a new etag.
        QTest::newRow("stopped before Ann's card went, another device changed it then")
            << 1 << false << true;
    }
    void aSyncStoppedAnywhereIsFinishedByTheNext() {
        QFETCH(int, sentBefore);
        QFETCH(bool, listWritten);
        QFETCH(bool, otherDevice);
        // Ann changed here, Bob deleted here, Cid changed on the server, Dan and Eve new here,
        // Fay new on the server.
        const std::vector<SyncEntry> base = {synced(1, href("ann"), "\"e1\"", ann),
                                             synced(2, href("bob"), "\"e2\"", bob),
                                             synced(3, href("cid"), "\"e3\"", cid)};
        const ListDocument list = listOf({{1, "name=Ann; phone=2"},
                                          {3, "name=Cid"},
                                          {4, "name=Dan; email=dan@example.org"},
                                          {5, "name=Eve"}});
        const std::vector<ServerCard> cards = {
            serverCard(href("ann"), "\"e1\"", ann), serverCard(href("bob"), "\"e2\"", bob),
            serverCard(href("cid"), "\"e9\"", vcf("u-cid", QStringLiteral("name=Cid; phone=3"))),
            serverCard(href("fay"), "\"f\"", vcf("u-fay", QStringLiteral("name=Fay; phone=4")))};
        const UidMaker uids = counting();
        // Still phone 1, as in the base, with an e-mail added: the other device changed another
        // field than the list did, so both changes can be kept.
        const QByteArray annElsewhere =
            vcf("u-ann", QStringLiteral("name=Ann; phone=1; email=ann@example.org"));

        // The sync as it goes when nothing stops it (and the other device's change comes
        // after it).
        const MergeResult whole = mergeBook(base, list, cards, book, uids);
        // Ann's update, Bob's delete and the creates for Dan and Eve; Cid and Fay change the list
        // alone. The rows count on four requests with Ann's second, so both are checked first.
        QCOMPARE(whole.operations.size(), std::size_t(4));
        QCOMPARE(whole.operations.at(1).href, href("ann"));
        FakeBook done(cards);
        for (const SyncOperation &op : whole.operations)
            done.send(op);
        ListDocument expected = whole.list;
        if (otherDevice) {
            // The e-mail of the other device has to end up next to the phone changed here, in the
            // list and on the server, so both references get it by hand.
            expected.edit(1).email = QStringLiteral("ann@example.org");
            done.change(href("ann"),
                        vcf("u-ann", QStringLiteral("name=Ann; phone=2; email=ann@example.org")));
        }

        // Stopped: the journal written, some requests sent, the state not written.
        const SyncJournal journal = journalOf(QStringLiteral("/lists/family.lst"), list, whole);
        FakeBook server(cards);
        for (int i = 0; i < sentBefore; ++i)
            server.send(journal.operations.at(static_cast<std::size_t>(i)));
        // With a new etag and still phone 1, Ann's card fails both tests an update can pass, so
        // the journal's request is refused.
        if (otherDevice)
            server.change(href("ann"), annElsewhere);
        ListDocument listNow = listWritten ? whole.list : list;

        // The next sync finishes the journal, then syncs as usual against its state.
        QStringList refused;
        // The journal is sent from its beginning, whatever went through before. That works because
        // send() takes a repeat as done: a create finds its card, an update its own texts, a
        // delete nothing.
        for (const SyncOperation &op : journal.operations)
            if (!server.send(op))
                refused << op.href;
        QCOMPARE(refused, otherDevice ? QStringList{href("ann")} : QStringList());
        // The result says whether the list had to be changed, which it did unless it was written
        // before the stop.
        QCOMPARE(finishListChanges(journal, listNow), !listWritten);
        BookState state = finishedState(BookState{"token", base}, journal, refused);
        // The old token belongs to the book before these requests, so it must not be carried into
        // the finished state.
        QVERIFY(state.syncToken.isEmpty());
        server.giveEtags(state.entries);
        const MergeResult next = mergeBook(state.entries, listNow, server.cards(), book, uids);
        for (const SyncOperation &op : next.operations)
            server.send(op);
        QCOMPARE(synctexts::describe(next.list), synctexts::describe(expected));
        QCOMPARE(server.texts(), done.texts());
        // Bob's delete was done by the journal, so this sync has none to report. A deletion here
        // would mean that something the stopped sync made was taken for removed.
        for (const SyncReportItem &item : next.items)
            QVERIFY2(item.kind != SyncReportItem::Kind::DeletedHere &&
                         item.kind != SyncReportItem::Kind::DeletedOnServer,
                     qPrintable(syncReportLine(item)));

        // And the one after finds nothing to do.
        std::vector<SyncEntry> after = next.state;
        server.giveEtags(after);
        const MergeResult third = mergeBook(after, next.list, server.cards(), book, uids);
        QVERIFY(third.operations.empty());
        QVERIFY(!third.listChanged);
    }

    void reportNamesWhatHappened() {
        const QByteArray card = vcf("u-ann", QStringLiteral("name=Ann; phone=1"));
        // Phone 1 in the base, 2 in the list, 3 on the server: one request and one conflict. No
        // UID maker is passed, as nothing new is created.
        const MergeResult result =
            mergeBook({synced(1, href("ann"), "\"e1\"", card)}, listOf({{1, "name=Ann; phone=2"}}),
                      {serverCard(href("ann"), "\"e2\"", vcf("u-ann", "name=Ann; phone=3"))}, book);
        QCOMPARE(result.conflicts, 1);
        QCOMPARE(result.sent, 1);
        const SyncReportItem &conflict = result.items.last();
        QCOMPARE(conflict.kind, SyncReportItem::Kind::Conflict);
        QCOMPARE(syncReportLine(conflict),
                 QString::fromUtf8("“Ann” (slot 1): the phone was changed on both "
                                   "sides; the list's text was kept and sent, the "
                                   "server's was “3”."));
        // The two ones are the sent card and the conflict checked above; counts() has to agree
        // with them.
        QCOMPARE(result.counts(), (SyncCounts{0, 1, 0, 0, 1}));
    }

    void newCardsGetFreshIdentities() {
        // Without a maker of its own the merge makes a random UUID per card, and the card's
        // href is named after it.
        const MergeResult result =
            mergeBook({}, listOf({{1, "name=Ann"}, {2, "name=Ann"}}), {}, book);
        QCOMPARE(result.operations.size(), std::size_t(2));
        const SyncOperation &a = result.operations.at(0);
        const SyncOperation &b = result.operations.at(1);
        QVERIFY(a.uid != b.uid);
        // A UUID without braces: 32 hexadecimal digits and 4 hyphens.
        QCOMPARE(a.uid.size(), 36);
        QCOMPARE(a.href, book + QString::fromLatin1(a.uid) + QStringLiteral(".vcf"));
        // The state has to hold the UIDs that were sent, since the next sync recognises a card
        // moved to another href by its UID.
        QCOMPARE(result.state.at(0).uid, a.uid);
        QCOMPARE(result.state.at(1).uid, b.uid);
    }
};

// Makes these tests a program of their own that needs no display.
QTEST_GUILESS_MAIN(TestMerge)
#include "tst_merge.moc"
