// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interop/contacts.h"
#include "storage/result.h"

#include <QByteArray>
#include <QString>

// Cards on an address-book server changed in place: a sync rewrites only the properties that
// a list field maps to, as the vCard export maps them, and keeps every other property of the
// server's card as it stands, in its order (PHOTO, BDAY, further TEL and EMAIL, ORG, other
// programs' X- properties). Servers rewrite the cards they store (Radicale puts VERSION and
// UID first, sorts the rest, upper-cases parameters, folds anew, ends lines with LF), so cards
// are compared by what they mean to a list, never by their bytes.
//
// The mapping: name → FN and N (the whole name as the given name), nickname → the first
// NICKNAME without the alias type, each alias → a NICKNAME line of its own with
// TYPE=X-NOMENKIN-ALIAS, phone → the TEL the reader prefers, e-mail → the EMAIL it prefers,
// description → the first NOTE, location → the first ADR, height and age → X-NOMENKIN-HEIGHT
// and X-NOMENKIN-AGE.
namespace cardpatch {

// What a card means to a list: the texts the vCard reader takes from it, as the card holds
// them (not yet fitted to the code page). Only the first card of the bytes counts. Fails when
// the bytes are no card or that card has nothing that can be a name.
Result<Contact> meaning(const QByteArray &card);

// Whether two cards' texts are the same: all eight fields and the same aliases, in any order
// (a server may reorder a card's lines).
bool sameTexts(const Contact &a, const Contact &b);

// The card's UID as it stands; empty when it has none.
QByteArray uidOf(const QByteArray &card);

// `card` changed so that it means `texts`: each mapped property whose text differs from
// `texts` is rewritten (a missing one is added before END:VCARD; an empty text removes it,
// after which a further TEL or EMAIL of the card, if any, is what its phone or e-mail reads as),
// every other line is kept byte for byte, in its order. The TEL, EMAIL, NOTE and ADR
// rewritten keep their parameters (TYPE=CELL, ...), less CHARSET and ENCODING: the card is
// written in UTF-8, with `\ , ; \n` escaped in every value, lines ended with CRLF and folded
// at 75 octets (not in a vCard 2.1 card, whose readers keep the blank of a fold). When the
// name changes both FN and N are rewritten (a card without FN gets one, as its name may have
// come from the e-mail address the patch changes); when the nickname or an alias changes, all
// NICKNAME lines are written anew in the place of the first one. A location is put back into
// the parts of the address it was read from where it splits into as many parts at ", ",
// otherwise it becomes the locality alone. Apart from a removed TEL or EMAIL as above,
// meaning() of the result gives `texts`.
QByteArray patched(const QByteArray &card, const Contact &texts);

// A new vCard 3.0 card with the UID `uid` that means `texts`, its properties in the order of
// the vCard export.
QByteArray newCard(const QByteArray &uid, const Contact &texts);

} // namespace cardpatch
