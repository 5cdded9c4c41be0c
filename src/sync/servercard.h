// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// One card of an address book as the server holds it.
struct ServerCard {
    QString href;     // absolute path on the server: "/user/book/abc.vcf"
    QByteArray etag;  // as the server gave it, quotes included; empty when not known
    QByteArray vcard; // the card's bytes as the server sent them
};
