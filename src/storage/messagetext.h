// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

// How messages show a path and a text to the user.

// A path as given, with the system's separators.
inline QString shownPath(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// A name, an alias or any text in typographic quotes, so that blanks around it can be seen; its
// line breaks shown as ↵, so that the message stays one line.
inline QString quoted(QString text) {
    text.replace(QLatin1String("\r\n"), QStringLiteral("\u21B5"));
    text.replace(QLatin1Char('\n'), QChar(0x21B5));
    text.replace(QLatin1Char('\r'), QChar(0x21B5));
    return QStringLiteral("\u201C%1\u201D").arg(text);
}
