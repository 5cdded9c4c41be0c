// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"
#include "storage/result.h"

#include <QByteArray>
#include <QString>

// The heading and the rule of a list's text export.
inline const QString textExportHeading =
    QStringLiteral("Person / Nickname / Age / Height / Phone# / Email / Description / Location");
inline const QString textExportRule = QString(83, QLatin1Char('_'));

// The bytes of a list's text export: the heading and the rule, then for each slot in order
// the person line (name, nickname, age, height, phone, email, description, location joined by
// " / ", "--" for each empty field after the name), its aliases five to a line joined by
// " , " (a group of five empty aliases gives no line), and a rule. A slot without a name
// gives only its alias lines. Every line stands in double quotes and ends with CR LF; texts
// are written unchanged, in the list file's code page. Fails only on a character the code
// page cannot hold, which no document read from a file has. `name` is the list in messages.
Result<QByteArray> textExportBytes(const ListDocument &document, const QString &name);
