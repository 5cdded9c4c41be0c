// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interop/contacts.h"
#include "storage/listdocument.h"

#include <QList>
#include <QString>
#include <QStringList>

// What an import did: who went into which slot, and every contact or text that was not taken
// as it stood, with the reason.
struct ImportReport {
    struct Added {
        int slot;
        QString name;
    };
    QString fileName; // the contact file, as shown
    QString format;   // "vCard" or "CSV"
    QList<Added> added;
    QStringList remarks;

    // The report as the import window shows it: a summary line, the people added, the remarks.
    QString text() const;
};

// `text` as a list can hold it: in NFC, each line break a blank, each double quote a
// typographic one (”), each run of characters the code page cannot hold its Latin form (left
// out where it has none). A change is told in `remarks` as "`where`: the `what` “…” was stored
// as “…”: …"; a text that still cannot be stored gives the empty text and a remark. `what` is
// the field as messages name it: fieldLabel() or aliasLabel().
QString fittedText(const QString &text, const QString &what, const QString &where,
                   QStringList &remarks);

// An alias as messages name it, beside fieldLabel(): "alias" in English.
QString aliasLabel();

// Fits the contacts into the list, in file order, each into the lowest slot without a name
// (replacing all its texts, its old aliases too). Texts are put in NFC; a run of characters the
// code page cannot hold becomes its Latin form, a double quote a typographic one (”), a line
// break a blank. A person identical to one already in the list, and the people or aliases past
// the list's room, are left out. Every such change and omission is in the report.
ImportReport importContacts(ListDocument &document, const ContactFile &contacts);
