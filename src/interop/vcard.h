// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interop/contacts.h"
#include "storage/listdocument.h"
#include "storage/result.h"

#include <QByteArray>
#include <QString>

// vCard files: written as version 3.0, read in versions 2.1, 3.0 and 4.0.
namespace vcard {

// The property that tells a card's alias from its nickname: both are NICKNAME lines, the
// aliases with this type.
inline constexpr char aliasType[] = "X-NOMENKIN-ALIAS";

// The list's people as vCard 3.0 cards, one per slot with a name, in slot order: UTF-8, CRLF,
// lines folded at 75 octets. Reading the bytes back gives the same people, fields and aliases.
QByteArray write(const ListDocument &document);

// The cards of a vCard file. Fails only when the bytes are no vCard file or end inside a card;
// everything else that cannot be taken is told in the remarks. `name` is the file in messages.
Result<ContactFile> parse(const QByteArray &bytes, const QString &name);

// Whether the bytes (after a byte order mark and blank lines) begin with BEGIN:VCARD.
bool looksLikeVCard(const QByteArray &bytes);

// A text value as cards hold it: UTF-8 with backslashes, commas, semicolons and line breaks
// escaped.
QByteArray escaped(const QString &text);

// A phone or an e-mail address as TEL or EMAIL holds it: `text` with `scheme` ("tel:",
// "mailto:") once more in front where it begins with it, since the reader takes one such
// prefix away (a URI value). `uri`: the value is a URI anyway, and gets the prefix in any case.
QString withScheme(const QString &text, QLatin1StringView scheme, bool uri = false);

// The content line `line` (without line end) folded at 75 octets without splitting a UTF-8
// sequence, each continuation beginning with one blank, and ended with CRLF.
QByteArray foldedLine(const QByteArray &line);

} // namespace vcard

// Writes the list's vCard file at `path` with the safe replacement.
Status exportVCard(const ListDocument &document, const QString &path);
