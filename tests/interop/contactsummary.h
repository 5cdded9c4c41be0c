// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interop/contacts.h"
#include "storage/listdocument.h"

#include <QStringList>

// Contacts in one line each, for comparing what a reader gave with a table of expectations:
// the eight fields in list order joined by "|", then "=" and the aliases joined by "/".
inline QString summary(const Contact &c) {
    QStringList fields;
    for (const QString &f : c.fields)
        fields << f;
    return fields.join(u'|') + u'=' + c.aliases.join(u'/');
}

inline QStringList summaries(const ContactFile &file) {
    QStringList out;
    for (const Contact &c : file.contacts)
        out << summary(c);
    return out;
}

// The people of a list as contacts, summed up: what an export of it must read back as, the
// slots closed up and the empty aliases left out.
inline QStringList summariesOf(const ListDocument &document) {
    QStringList out;
    for (const PersonRecord &p : document.people()) {
        if (p.name.isEmpty())
            continue;
        Contact c;
        for (PersonField f : personFields)
            c.field(f) = p.field(f);
        for (const QString &a : p.aliases)
            if (!a.isEmpty())
                c.aliases << a;
        out << summary(c);
    }
    return out;
}

// Every remark of a file and of its contacts.
inline QStringList allRemarks(const ContactFile &file) {
    QStringList out = file.remarks;
    for (const Contact &c : file.contacts)
        out << c.remarks;
    return out;
}

// Whether one of `remarks` holds each of `expected` (parts of sentences); the first missing.
inline QString firstMissing(const QStringList &remarks, const QStringList &expected) {
    for (const QString &e : expected) {
        bool found = false;
        for (const QString &r : remarks)
            found = found || r.contains(e);
        if (!found)
            return e + QStringLiteral("\n  in:\n  ") + remarks.join(QStringLiteral("\n  "));
    }
    return {};
}
