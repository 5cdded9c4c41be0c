// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/merge.h"

#include "interop/contactimport.h"
#include "lists/textfold.h"
#include "storage/messagetext.h"
#include "sync/cardpatch.h"

#include <QCoreApplication>
#include <QHash>
#include <QUuid>

#include <algorithm>
#include <optional>

namespace {

// A card of the book as the merge sees it.
struct Card {
    const ServerCard *server = nullptr;
    std::optional<Contact> contact; // none when the card cannot be read
    QString problem;                // why not
    QByteArray uid;
    bool matched = false;
};

// The texts of a contact as a person record: fields and the first aliases, as they stand.
Contact contactOf(const PersonRecord &p) {
    Contact c;
    for (PersonField f : personFields)
        c.field(f) = p.field(f);
    for (const QString &alias : p.aliases)
        if (!alias.isEmpty())
            c.aliases << alias;
    return c;
}

QStringList aliasesOf(const PersonRecord &p) {
    QStringList out;
    for (const QString &alias : p.aliases)
        if (!alias.isEmpty())
            out << alias;
    return out;
}

QStringList sorted(QStringList list) {
    list.removeAll(QString());
    list.sort();
    return list;
}

QString personName(const QString &name) {
    return quoted(name);
}

// What merging one person gave.
struct PersonMerge {
    PersonRecord person;     // the list's texts after the sync
    Contact send;            // the texts the card is to hold
    bool sendNeeded = false; // the card does not hold them yet
    bool received = false;   // the list took texts from the server
    QList<SyncReportItem> conflicts;
    QStringList remarks;       // texts not taken as they stood
    QStringList aliasesNoRoom; // the server's aliases the person has no room for, quoted
};

// Merges one person field by field: `baseList`/`baseCard` what both sides held at the last
// sync (empty at a first meeting), `list` and `card` what they hold now.
PersonMerge mergePerson(const PersonRecord &baseList, const Contact &baseCard,
                        const PersonRecord &list, const Contact &card, const QString &where) {
    PersonMerge out;
    out.person = list;
    for (PersonField f : personFields) {
        const QString &l0 = baseList.field(f);
        const QString &l1 = list.field(f);
        const QString &s0 = baseCard.field(f);
        const QString &s1 = card.field(f);
        QStringList fitRemarks;
        const QString fit = fittedText(s1, QLatin1String(fieldName(f)), where, fitRemarks);
        QString merged = l1;
        if (s1 != s0 && l1 == l0 && l1 != fit) {
            if (f == PersonField::Name && fit.isEmpty()) {
                out.remarks << fitRemarks;
            } else {
                merged = fit;
                out.received = true;
                out.remarks << fitRemarks;
            }
        } else if (s1 != s0 && l1 != l0 && l1 != fit) {
            SyncReportItem conflict;
            conflict.kind = SyncReportItem::Kind::Conflict;
            conflict.line = SyncReportItem::Line::Conflict;
            conflict.field = QLatin1String(fieldName(f));
            conflict.serverValue = s1;
            out.conflicts << conflict;
        }
        out.person.field(f) = merged;
        // Only a change made in the list goes to the server: the server keeps its own text
        // where the list holds the fitted form of it, or did not change its own.
        out.send.field(f) = l1 != l0 && l1 != fit ? l1 : s1;
        if (out.send.field(f) != s1)
            out.sendNeeded = true;
    }

    // Aliases, compared in the form the list holds them.
    const QStringList baseListAliases = aliasesOf(baseList);
    const QStringList listAliases = aliasesOf(list);
    struct ServerAlias {
        QString raw;
        QString fit;
        QStringList remarks;
        bool used = false;
    };
    QList<ServerAlias> serverAliases;
    for (const QString &raw : card.aliases) {
        ServerAlias a;
        a.raw = raw;
        a.fit = fittedText(raw, QStringLiteral("alias"), where, a.remarks);
        serverAliases << a;
    }
    const QStringList baseServerAliases = baseCard.aliases;
    auto onServer = [&](const QString &fit) {
        return std::any_of(serverAliases.cbegin(), serverAliases.cend(),
                           [&](const ServerAlias &a) { return a.fit == fit; });
    };
    // Removed on the server, untouched in the list: removed here.
    for (int slot = 1; slot <= maxAliases; ++slot) {
        const QString alias = out.person.alias(slot);
        if (alias.isEmpty() || onServer(alias) || !baseListAliases.contains(alias))
            continue;
        bool wasOnServer = false;
        for (const QString &raw : baseServerAliases) {
            QStringList ignored;
            if (raw == alias || fittedText(raw, QString(), where, ignored) == alias)
                wasOnServer = true;
        }
        if (wasOnServer) {
            out.person.alias(slot).clear();
            out.received = true;
        }
    }
    // New on the server: into the lowest free alias slots, in their order.
    QStringList noRoom;
    for (ServerAlias &a : serverAliases) {
        if (baseServerAliases.contains(a.raw))
            continue;
        if (a.fit.isEmpty() || aliasesOf(out.person).contains(a.fit)) {
            if (a.fit.isEmpty())
                out.remarks << a.remarks;
            continue;
        }
        int free = 0;
        for (int slot = 1; slot <= maxAliases && free == 0; ++slot)
            if (out.person.alias(slot).isEmpty())
                free = slot;
        if (free == 0) {
            noRoom << quoted(a.raw);
            continue;
        }
        out.person.alias(free) = a.fit;
        out.remarks << a.remarks;
        out.received = true;
    }
    out.aliasesNoRoom = noRoom;

    // The card's aliases: the list's, in the server's own text where the list holds its
    // fitted form, then the server's that the list has no room for or cannot hold.
    const QStringList mergedAliases = aliasesOf(out.person);
    for (const QString &alias : mergedAliases) {
        QString text = alias;
        for (ServerAlias &a : serverAliases) {
            if (!a.used && a.fit == alias) {
                a.used = true;
                text = a.raw;
                break;
            }
        }
        out.send.aliases << text;
    }
    // A server alias the list does not hold stays on the card unless the list removed it.
    for (const ServerAlias &a : serverAliases) {
        const bool removedHere =
            !a.fit.isEmpty() && baseListAliases.contains(a.fit) && !listAliases.contains(a.fit);
        if (!a.used && !removedHere)
            out.send.aliases << a.raw;
    }
    if (sorted(out.send.aliases) != sorted(card.aliases))
        out.sendNeeded = true;
    out.received = out.received || out.person != list;
    return out;
}

// A card's texts fitted into a new list person: fields, and as many aliases as a person holds;
// the aliases past those in `noRoom`, quoted.
PersonRecord personOf(const Contact &card, const QString &where, QStringList &remarks,
                      QStringList &noRoom) {
    PersonRecord p;
    for (PersonField f : personFields)
        p.field(f) = fittedText(card.field(f), QLatin1String(fieldName(f)), where, remarks);
    int slot = 0;
    for (const QString &alias : card.aliases) {
        const QString fit = fittedText(alias, QStringLiteral("alias"), where, remarks);
        if (fit.isEmpty())
            continue;
        if (slot == maxAliases) {
            noRoom << quoted(alias);
            continue;
        }
        p.alias(++slot) = fit;
    }
    return p;
}

QString digitsOf(const QString &phone) {
    QString out;
    for (QChar c : phone)
        if (c.isDigit() || (c == u'+' && out.isEmpty()))
            out += c;
    return out;
}

// Whether a list person and a card new to each other are plainly the same person.
bool plainlySame(const PersonRecord &person, const Contact &card) {
    const QString a = textfold::fold(person.name).simplified();
    const QString b = textfold::fold(card.field(PersonField::Name)).simplified();
    if (a.isEmpty() || a != b)
        return false;
    const QString phoneA = digitsOf(person.phone);
    const QString phoneB = digitsOf(card.field(PersonField::Phone));
    const QString emailA = person.email.trimmed().toCaseFolded();
    const QString emailB = card.field(PersonField::Email).trimmed().toCaseFolded();
    const bool phones = !phoneA.isEmpty() && !phoneB.isEmpty();
    const bool emails = !emailA.isEmpty() && !emailB.isEmpty();
    if (!phones && !emails)
        return true;
    return (phones && phoneA == phoneB) || (emails && emailA == emailB);
}

SyncReportItem item(SyncReportItem::Kind kind, SyncReportItem::Line line, int slot,
                    const QString &name, const QString &href) {
    SyncReportItem i;
    i.kind = kind;
    i.line = line;
    i.slot = slot;
    i.name = name;
    i.href = href;
    return i;
}

SyncReportItem remarkItem(int slot, const QString &name, const QString &href,
                          const QString &remark) {
    SyncReportItem i =
        item(SyncReportItem::Kind::NotTaken, SyncReportItem::Line::Remark, slot, name, href);
    i.remark = remark;
    return i;
}

SyncReportItem aliasesItem(int slot, const QString &name, const QString &href,
                           const QStringList &noRoom) {
    SyncReportItem i =
        item(SyncReportItem::Kind::NotTaken, SyncReportItem::Line::AliasesNoRoom, slot, name, href);
    i.names = noRoom;
    return i;
}

QByteArray randomUid() {
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

} // namespace

MergeResult mergeBook(const std::vector<SyncEntry> &base, const ListDocument &list,
                      const std::vector<ServerCard> &cards, const QString &bookHref,
                      const UidMaker &makeUid) {
    using Kind = SyncReportItem::Kind;
    using Line = SyncReportItem::Line;
    MergeResult result;
    result.list = list;
    const UidMaker uidMaker = makeUid ? makeUid : UidMaker(randomUid);
    const QString book = bookHref.endsWith(u'/') ? bookHref : bookHref + u'/';

    std::vector<Card> bookCards(cards.size());
    QHash<QString, std::size_t> byHref;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Card &c = bookCards[i];
        c.server = &cards[i];
        const Result<Contact> read = cardpatch::meaning(cards[i].vcard);
        if (read)
            c.contact = *read;
        else
            c.problem = read.error();
        c.uid = cardpatch::uidOf(cards[i].vcard);
        byHref.insert(cards[i].href, i);
    }

    // Each base entry's card now: by href, else by UID.
    const std::size_t none = static_cast<std::size_t>(-1);
    std::vector<std::size_t> cardOf(base.size(), none);
    for (std::size_t e = 0; e < base.size(); ++e) {
        const auto found = byHref.constFind(base[e].href);
        if (found != byHref.cend() && !bookCards[*found].matched) {
            cardOf[e] = *found;
            bookCards[*found].matched = true;
        }
    }
    for (std::size_t e = 0; e < base.size(); ++e) {
        if (cardOf[e] != none || base[e].uid.isEmpty())
            continue;
        for (std::size_t i = 0; i < bookCards.size(); ++i) {
            if (!bookCards[i].matched && bookCards[i].uid == base[e].uid) {
                cardOf[e] = i;
                bookCards[i].matched = true;
                break;
            }
        }
    }

    // Each base entry's list slot now: all texts equal, then the name, then the slot.
    std::vector<int> slotOf(base.size(), 0);
    std::array<bool, maxPeople + 1> slotTaken{};
    // The entry of a card that cannot be read now says nothing sure of its person: it keeps
    // its own slot if nobody else is found there, and never takes another.
    auto unreadable = [&](std::size_t e) {
        return cardOf[e] != none && !bookCards[cardOf[e]].contact;
    };
    auto matchPass = [&](const std::function<bool(const SyncEntry &, int)> &same,
                         bool ownSlotOnly) {
        for (std::size_t e = 0; e < base.size(); ++e) {
            if (slotOf[e] != 0 || (unreadable(e) && !ownSlotOnly))
                continue;
            const int own = base[e].slot;
            auto fits = [&](int slot) {
                return slot >= 1 && slot <= maxPeople && !slotTaken[slot] &&
                       !list.name(slot).isEmpty() && same(base[e], slot);
            };
            int found = fits(own) ? own : 0;
            for (int slot = 1; slot <= maxPeople && found == 0; ++slot)
                if (fits(slot))
                    found = slot;
            if (found != 0) {
                slotOf[e] = found;
                slotTaken[found] = true;
            }
        }
    };
    matchPass([&](const SyncEntry &e, int slot) { return list.person(slot) == e.listPerson; },
              false);
    matchPass([&](const SyncEntry &e, int slot) { return list.name(slot) == e.listPerson.name; },
              false);
    matchPass([&](const SyncEntry &e, int slot) { return slot == e.slot; }, true);

    std::vector<SyncOperation> deletes;
    std::vector<SyncOperation> updates;
    std::vector<SyncOperation> creates;
    // Cards that come into the list: the ones that came back first, then the new ones.
    struct Incoming {
        std::size_t card;
        const SyncEntry *entry; // the base entry of a card that came back
    };
    std::vector<Incoming> comeBack;

    auto newCardFor = [&](int slot, const PersonRecord &person, bool sentAgain) {
        const QByteArray uid = uidMaker();
        SyncOperation op;
        op.kind = SyncOperation::Kind::Create;
        op.uid = uid;
        op.href = book + QString::fromUtf8(uid) + QStringLiteral(".vcf");
        op.vcard = cardpatch::newCard(uid, contactOf(person));
        op.slot = slot;
        op.name = person.name;
        SyncEntry entry;
        entry.slot = slot;
        entry.href = op.href;
        entry.uid = uid;
        entry.card = op.vcard;
        entry.listPerson = person;
        result.state.push_back(entry);
        result.items << item(sentAgain ? Kind::Restored : Kind::Sent,
                             sentAgain ? Line::SentAgain : Line::SentNew, slot, person.name,
                             op.href);
        creates.push_back(op);
    };

    // Sends `merge` as the card's new texts where it needs to, and keeps the entry.
    auto settle = [&](int slot, const Card &card, const QByteArray &uid, const PersonMerge &merge) {
        SyncEntry entry;
        entry.slot = slot;
        entry.href = card.server->href;
        entry.uid = uid.isEmpty() ? card.uid : uid;
        entry.listPerson = merge.person;
        entry.etag = card.server->etag;
        entry.card = card.server->vcard;
        if (merge.sendNeeded) {
            SyncOperation op;
            op.kind = SyncOperation::Kind::Update;
            op.href = card.server->href;
            op.etag = card.server->etag;
            op.vcard = cardpatch::patched(card.server->vcard, merge.send);
            op.replaced = card.server->vcard;
            op.slot = slot;
            op.name = merge.person.name;
            entry.etag.clear();
            entry.card = op.vcard;
            updates.push_back(op);
            result.items << item(Kind::Sent, Line::SentChanged, slot, merge.person.name, op.href);
        }
        if (merge.person != result.list.person(slot)) {
            result.list.edit(slot) = merge.person;
            result.items << item(Kind::Received, Line::ReceivedChanges, slot, merge.person.name,
                                 card.server->href);
            ++result.received;
        }
        for (SyncReportItem conflict : merge.conflicts) {
            conflict.slot = slot;
            conflict.name = merge.person.name;
            conflict.href = card.server->href;
            result.items << conflict;
            ++result.conflicts;
        }
        for (const QString &remark : merge.remarks)
            result.items << remarkItem(slot, merge.person.name, card.server->href, remark);
        if (!merge.aliasesNoRoom.isEmpty())
            result.items << aliasesItem(slot, list.name(slot), card.server->href,
                                        merge.aliasesNoRoom);
        result.state.push_back(entry);
    };

    for (std::size_t e = 0; e < base.size(); ++e) {
        const SyncEntry &entry = base[e];
        const int slot = slotOf[e];
        Card *card = cardOf[e] == none ? nullptr : &bookCards[cardOf[e]];
        const Result<Contact> baseRead = cardpatch::meaning(entry.card);
        const Contact baseCard = baseRead ? *baseRead : Contact();
        if (!card && slot == 0)
            continue; // deleted on both sides
        if (card && !card->contact) {
            // A card that cannot be read is left as it is, and so is its person.
            SyncReportItem unread = item(Kind::NotTaken, Line::CardUnreadable, slot,
                                         entry.listPerson.name, card->server->href);
            unread.problem = card->problem;
            result.items << unread;
            SyncEntry kept = entry;
            kept.slot = slot;
            // Deleted here meanwhile: the entry keeps the card's base but stands for nobody in
            // the list, so that it never takes another person's slot.
            if (slot == 0)
                kept.listPerson = PersonRecord();
            result.state.push_back(kept);
            continue;
        }
        if (card && slot != 0) {
            const QString where = QCoreApplication::translate("SyncMerge", "%1 (slot %2)")
                                      .arg(personName(list.name(slot)))
                                      .arg(slot);
            settle(
                slot, *card, entry.uid,
                mergePerson(entry.listPerson, baseCard, list.person(slot), *card->contact, where));
            continue;
        }
        if (slot != 0) {
            // Deleted on the server.
            const PersonRecord &person = list.person(slot);
            if (person == entry.listPerson) {
                result.list.edit(slot) = PersonRecord();
                result.items << item(Kind::DeletedHere, Line::DeletedHere, slot, person.name,
                                     entry.href);
                ++result.deletedHere;
            } else {
                newCardFor(slot, person, true);
            }
            continue;
        }
        // Deleted in the list.
        if (cardpatch::sameTexts(*card->contact, baseCard)) {
            SyncOperation op;
            op.kind = SyncOperation::Kind::Delete;
            op.href = card->server->href;
            op.etag = card->server->etag;
            op.replaced = card->server->vcard;
            op.name = entry.listPerson.name;
            deletes.push_back(op);
            result.items << item(Kind::DeletedOnServer, Line::DeletedOnServer, 0, op.name, op.href);
            ++result.deletedOnServer;
        } else {
            comeBack.push_back({cardOf[e], &entry});
        }
    }

    // People new in the list, and cards new to it.
    std::vector<int> newPeople;
    for (int slot = 1; slot <= maxPeople; ++slot)
        if (!slotTaken[slot] && !list.name(slot).isEmpty())
            newPeople.push_back(slot);
    for (const int slot : newPeople) {
        const PersonRecord &person = list.person(slot);
        Card *pair = nullptr;
        for (Card &c : bookCards)
            if (!c.matched && c.contact && plainlySame(person, *c.contact)) {
                pair = &c;
                break;
            }
        if (!pair) {
            newCardFor(slot, person, false);
            continue;
        }
        pair->matched = true;
        const QString where = QCoreApplication::translate("SyncMerge", "%1 (slot %2)")
                                  .arg(personName(person.name))
                                  .arg(slot);
        const PersonMerge merge =
            mergePerson(PersonRecord(), Contact(), person, *pair->contact, where);
        result.items << item(Kind::Paired, Line::Paired, slot, person.name, pair->server->href);
        settle(slot, *pair, QByteArray(), merge);
    }

    std::vector<std::size_t> fresh;
    for (std::size_t i = 0; i < bookCards.size(); ++i) {
        const Card &c = bookCards[i];
        if (c.matched)
            continue;
        if (!c.contact) {
            SyncReportItem unread =
                item(Kind::NotTaken, Line::NewCardUnreadable, 0, QString(), c.server->href);
            unread.problem = c.problem;
            result.items << unread;
            continue;
        }
        fresh.push_back(i);
    }
    std::stable_sort(fresh.begin(), fresh.end(), [&](std::size_t a, std::size_t b) {
        const QString nameA = textfold::fold(bookCards[a].contact->field(PersonField::Name));
        const QString nameB = textfold::fold(bookCards[b].contact->field(PersonField::Name));
        if (nameA != nameB)
            return nameA < nameB;
        return bookCards[a].server->href < bookCards[b].server->href;
    });
    std::vector<Incoming> incoming = comeBack;
    for (std::size_t i : fresh)
        incoming.push_back({i, nullptr});
    QStringList noRoom;
    for (const Incoming &in : incoming) {
        const Card &c = bookCards[in.card];
        int free = 0;
        for (int slot = 1; slot <= maxPeople && free == 0; ++slot)
            if (result.list.name(slot).isEmpty())
                free = slot;
        const QString cardName = c.contact->field(PersonField::Name);
        if (free == 0) {
            noRoom << quoted(cardName);
            continue;
        }
        QStringList remarks;
        const QString where = QCoreApplication::translate("SyncMerge", "%1 (slot %2)")
                                  .arg(personName(cardName))
                                  .arg(free);
        QStringList aliasesNoRoom;
        PersonRecord person = personOf(*c.contact, where, remarks, aliasesNoRoom);
        if (person.name.isEmpty()) {
            result.items << item(Kind::NotTaken, Line::NameNotStorable, 0, cardName,
                                 c.server->href);
            continue;
        }
        result.list.edit(free) = person;
        ++result.received;
        result.items << item(in.entry ? Kind::Restored : Kind::Received,
                             in.entry ? Line::CameBack : Line::ReceivedNew, free, person.name,
                             c.server->href);
        for (const QString &remark : remarks)
            result.items << remarkItem(free, person.name, c.server->href, remark);
        if (!aliasesNoRoom.isEmpty())
            result.items << aliasesItem(free, cardName, c.server->href, aliasesNoRoom);
        SyncEntry entry;
        entry.slot = free;
        entry.href = c.server->href;
        entry.uid = in.entry ? in.entry->uid : c.uid;
        entry.etag = c.server->etag;
        entry.card = c.server->vcard;
        entry.listPerson = person;
        result.state.push_back(entry);
    }
    if (!noRoom.isEmpty()) {
        SyncReportItem full = item(Kind::NotTaken, Line::ListFull, 0, QString(), QString());
        full.names = noRoom;
        result.items << full;
    }

    result.sent = static_cast<int>(updates.size() + creates.size());
    result.operations = std::move(deletes);
    result.operations.insert(result.operations.end(), updates.begin(), updates.end());
    result.operations.insert(result.operations.end(), creates.begin(), creates.end());
    std::sort(result.state.begin(), result.state.end(),
              [](const SyncEntry &a, const SyncEntry &b) { return a.slot < b.slot; });
    result.listChanged = !(result.list == list);
    return result;
}
