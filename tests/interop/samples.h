// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QString>

// Lists whose exports the interop tests keep as golden files and send round trips through.
namespace samples {

// Texts with commas, semicolons, backslashes and letters beyond ASCII, a long text that folds,
// empty slots between the people, a slot without a name that holds aliases.
inline ListDocument mixedList() {
    ListDocument d;
    PersonRecord &ann = d.edit(1);
    ann.name = QStringLiteral("Ann Smith");
    ann.nickname = QStringLiteral("Annie, the tall");
    ann.height = QStringLiteral("170 cm");
    ann.age = QStringLiteral("30");
    ann.phone = QStringLiteral("+44 113 496 0000");
    ann.email = QStringLiteral("ann@example.org");
    ann.description = QStringLiteral("tall; quiet, keeps notes in C:\\notes\\ann");
    ann.location = QStringLiteral("Leeds, West Yorkshire");
    ann.alias(1) = QStringLiteral("Nan");
    ann.alias(2) = QStringLiteral("A; B");
    ann.alias(4) = QStringLiteral("  spaced  ");

    PersonRecord &zoe = d.edit(3);
    zoe.name = QString::fromUtf8("Zoë Ébène");
    zoe.nickname = QString::fromUtf8("Œuvre €5");
    zoe.location = QString::fromUtf8("Zürich");
    zoe.alias(1) = QString::fromUtf8("café");
    zoe.alias(2) = QString::fromUtf8("naïve, ‘quoted’ — dash");

    PersonRecord &longOne = d.edit(5);
    longOne.name = QStringLiteral("Long Text");
    QString description;
    for (int i = 0; i < 12; ++i)
        description += QString::fromUtf8("éèà word%1 ").arg(i);
    longOne.description = description;
    longOne.email = QStringLiteral("a.very.long.address.that.goes.on.and.on.for.quite.a.while@"
                                   "example.org");

    d.edit(6).name = QStringLiteral("Only Name");

    PersonRecord &nameless = d.edit(8);
    nameless.alias(1) = QStringLiteral("orphan alias");

    PersonRecord &last = d.edit(50);
    last.name = QStringLiteral("Last");
    last.age = QStringLiteral(" ");
    last.alias(50) = QStringLiteral("fiftieth");
    return d;
}

// Every slot with a name and all eight fields; the last one with all 50 aliases.
inline ListDocument fullList() {
    ListDocument d;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        PersonRecord &p = d.edit(slot);
        p.name = QStringLiteral("Person %1").arg(slot);
        p.nickname = QStringLiteral("P%1").arg(slot);
        p.height = QStringLiteral("%1 cm").arg(150 + slot);
        p.age = QString::number(20 + slot);
        p.phone = QStringLiteral("0113 496 %1").arg(slot, 4, 10, QLatin1Char('0'));
        p.email = QStringLiteral("person%1@example.org").arg(slot);
        p.description = QStringLiteral("Description of person %1, with a comma").arg(slot);
        p.location = QStringLiteral("Town %1").arg(slot);
        p.alias(1) = QStringLiteral("alias %1").arg(slot);
    }
    for (int a = 1; a <= maxAliases; ++a)
        d.edit(maxPeople).alias(a) = QStringLiteral("last alias %1").arg(a);
    return d;
}

// The people of a list as an import into an empty list gives them back: the slots with a
// name, moved up in slot order, their aliases moved up in alias order.
inline ListDocument compacted(const ListDocument &source) {
    ListDocument d;
    int to = 0;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        const PersonRecord &p = source.person(slot);
        if (p.name.isEmpty())
            continue;
        PersonRecord &q = d.edit(++to);
        for (PersonField f : personFields)
            q.field(f) = p.field(f);
        int a = 0;
        for (const QString &alias : p.aliases)
            if (!alias.isEmpty())
                q.aliases[static_cast<std::size_t>(a++)] = alias;
    }
    return d;
}

} // namespace samples
