// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interop/contacts.h"
#include "storage/listdocument.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

// Texts of people and cards in one line each, so that a test table can say what it expects:
// "name=Ann; phone=2; aliases=Nan,Al", only the fields that hold text.
namespace synctexts {

inline QString describe(const std::array<QString, personFieldCount> &fields,
                        const QStringList &aliases) {
    QStringList parts;
    for (PersonField f : personFields) {
        const QString &text = fields[static_cast<std::size_t>(f)];
        if (!text.isEmpty())
            parts << QStringLiteral("%1=%2").arg(QLatin1String(fieldName(f)), text);
    }
    QStringList filled = aliases;
    filled.removeAll(QString());
    if (!filled.isEmpty())
        parts << QStringLiteral("aliases=%1").arg(filled.join(u','));
    return parts.join(QLatin1String("; "));
}

inline QString describe(const Contact &c) {
    return describe(c.fields, c.aliases);
}

// A person's aliases are shown in their slots, up to the last one that holds one:
// "aliases=Nan,,Al" has slot 2 empty.
inline QString describe(const PersonRecord &p) {
    std::array<QString, personFieldCount> fields;
    for (PersonField f : personFields)
        fields[static_cast<std::size_t>(f)] = p.field(f);
    QString text = describe(fields, {});
    int last = maxAliases;
    while (last > 0 && p.alias(last).isEmpty())
        --last;
    QStringList aliases;
    for (int a = 1; a <= last; ++a)
        aliases << p.alias(a);
    if (!aliases.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("aliases=") +
                aliases.join(u',');
    return text;
}

// The slots of a list that hold any text: "3: name=Ann; ...".
inline QStringList describe(const ListDocument &d) {
    QStringList out;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        const QString text = describe(d.person(slot));
        if (!text.isEmpty())
            out << QStringLiteral("%1: %2").arg(slot).arg(text);
    }
    return out;
}

// A card's texts from "name=Ann; phone=2; aliases=Nan,Al" (the form describe() gives); any
// number of aliases.
inline Contact contact(const QString &text) {
    Contact c;
    for (const QString &part : text.split(QLatin1String("; "), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(u'=');
        const QString key = part.left(eq);
        const QString value = part.mid(eq + 1);
        if (key == QLatin1String("aliases"))
            c.aliases = value.split(u',');
        for (PersonField f : personFields)
            if (key == QLatin1String(fieldName(f)))
                c.field(f) = value;
    }
    return c;
}

// A person from the same form; "aliases=Nan,,Al" leaves alias slot 2 empty.
inline PersonRecord person(const QString &text) {
    const Contact c = contact(text);
    if (c.aliases.size() > maxAliases)
        qFatal("A person holds at most %d aliases: %s", maxAliases, qUtf8Printable(text));
    PersonRecord p;
    for (PersonField f : personFields)
        p.field(f) = c.field(f);
    for (qsizetype a = 0; a < c.aliases.size(); ++a)
        p.alias(static_cast<int>(a) + 1) = c.aliases.at(a);
    return p;
}

// The content lines of a card, unfolded, without line ends.
inline QList<QByteArray> contentLines(const QByteArray &card) {
    QList<QByteArray> lines;
    for (QByteArray line : card.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t') && !lines.isEmpty())
            lines.last() += line.mid(1);
        else if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// A card as Radicale stores it: VERSION and UID first, the other lines sorted, parameters in
// upper case, lines ended with LF (as a multiget answer's XML text gives them).
inline QByteArray storedByServer(const QByteArray &card) {
    QList<QByteArray> lines = contentLines(card);
    QList<QByteArray> first;
    QList<QByteArray> rest;
    for (QByteArray line : lines) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray head = line.left(colon).toUpper();
        line = head + line.mid(colon);
        if (head == "BEGIN" || head == "END")
            continue;
        if (head == "VERSION" || head == "UID")
            first << line;
        else
            rest << line;
    }
    std::sort(first.begin(), first.end(), [](const QByteArray &a, const QByteArray &b) {
        return a.startsWith("VERSION") && !b.startsWith("VERSION");
    });
    std::sort(rest.begin(), rest.end());
    return "BEGIN:VCARD\n" + (first + rest).join('\n') + "\nEND:VCARD\n";
}

} // namespace synctexts
