// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// One card of an address book on a CardDAV server, as the client read it.
//  href   the card's absolute path on the server, percent-encoded as the server gave it
//         ("/user/book/abc.vcf"); the same card always has the same href
//  etag   the entity tag of that version, quotes included ("\"abc\""), as sent back in If-Match;
//         empty where the server gave none
//  vcard  the card's bytes as the server sent them (empty where only the etag was asked for)
struct ServerCard {
    QString href;
    QByteArray etag;
    QByteArray vcard;
};
