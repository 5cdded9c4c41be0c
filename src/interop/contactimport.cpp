// SPDX-License-Identifier: GPL-3.0-or-later
#include "interop/contactimport.h"

#include "lists/textfold.h"
#include "storage/codepage.h"
#include "storage/countedtext.h"
#include "storage/listfile.h"
#include "storage/messagetext.h"

#include <algorithm>

namespace {

// Fits parsed contacts into the slots of a list and words what happened to them. importContacts()
// passes each text through fittedText(), which turns it into something the list can store and adds
// a remark when that changed it noticeably, then looks for an identical person and a free slot.
// Remarks travel by reference from the text to the contact to the report, so their order follows
// the contacts in the file. ImportReport::text() lays the finished report out for reading.
bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029' || c == u'\u0085' ||
           c == u'\v';
}

} // namespace

QString fittedText(const QString &original, const QString &what, const QString &where,
                   QStringList &remarks) {
    // Texts of the code page alone are stored as they stand: no character of it composes
    // with another, so such a text is already in NFC.
    if (codepage::firstUnencodable(original) < 0 &&
        std::none_of(original.cbegin(), original.cend(),
                     [](QChar c) { return c == u'"' || c == u'\r' || c == u'\n' || c == u'\v'; }))
        return original;
    // Composing comes first, so that a letter followed by a combining accent is tested against the
    // code page as one character. A text that only this step changed gets no remark, since it adds
    // nothing to `reasons`.
    const QString text = original.normalized(QString::NormalizationForm_C);
    QStringList reasons;
    QString out;
    out.reserve(text.size());
    bool lineBreaks = false;
    bool quotes = false;
    bool transliterated = false;
    QString leftOut;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (isLineBreak(c)) {
            // CR LF is one break.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += u' ';
            lineBreaks = true;
            ++i;
            continue;
        }
        if (c == u'"') {
            out += u'\u201D';
            quotes = true;
            ++i;
            continue;
        }
        if (codepage::canEncode(c.unicode())) {
            out += c;
            ++i;
            continue;
        }
        // The unencodable characters are taken as one run, so latinForm() sees surrogate pairs and
        // combining sequences whole. The run stops at a line break or a double quote, because the
        // branches above have their own replacement for those.
        qsizetype end = i;
        while (end < text.size() && !codepage::canEncode(text.at(end).unicode()) &&
               !isLineBreak(text.at(end)) && text.at(end) != u'"')
            ++end;
        const QStringView run = QStringView(text).mid(i, end - i);
        const QString latin = textfold::latinForm(run);
        QString kept;
        // The Latin form is filtered again: it could itself hold a character the code page lacks,
        // or bring back a quote or line break that the loop has just replaced.
        for (QChar l : latin)
            if (codepage::canEncode(l.unicode()) && l != u'"' && !isLineBreak(l))
                kept += l;
        // A run counts as left out only when nothing of it survives; otherwise it is told of as
        // transliterated.
        if (kept.isEmpty())
            leftOut += run;
        else
            transliterated = true;
        out += kept;
        i = end;
    }
    if (lineBreaks)
        reasons << QStringLiteral("its line breaks became blanks");
    if (quotes)
        reasons << QStringLiteral("its double quotes became \u201D");
    if (transliterated)
        reasons << QStringLiteral("letters the code page lacks were written in Latin letters");
    if (!leftOut.isEmpty())
        reasons << QStringLiteral("%1 has no Latin form and was left out").arg(quoted(leftOut));
    // Tested on the fitted text, not the original, so only what the steps above could not cure is
    // refused. The texts go into one arg() call, which keeps a "%1" inside a contact's own text
    // from being taken for a placeholder.
    if (const Status storable = checkStorableText(out, what); !storable) {
        remarks << QStringLiteral("%1: the %2 %3 was not taken: %4")
                       .arg(where, what, quoted(original), storable.error());
        return {};
    }
    if (!reasons.isEmpty()) {
        // Only left-out runs can lead here with an empty result, since a line break leaves a blank
        // and a quote leaves a quote.
        if (out.isEmpty())
            remarks << QStringLiteral("%1: the %2 %3 was left out: %4.")
                           .arg(where, what, quoted(original), reasons.join(QLatin1String("; ")));
        else
            remarks << QStringLiteral("%1: the %2 %3 was stored as %4: %5.")
                           .arg(where, what, quoted(original), quoted(out),
                                reasons.join(QLatin1String("; ")));
    }
    return out;
}

namespace {

// Tells whether filling a slot would overwrite something. importContacts() asks this of slots
// without a name, which may still hold other fields or aliases.
bool holdsAnyText(const PersonRecord &p) {
    for (PersonField f : personFields)
        if (!p.field(f).isEmpty())
            return true;
    for (const QString &alias : p.aliases)
        if (!alias.isEmpty())
            return true;
    return false;
}

} // namespace

ImportReport importContacts(ListDocument &document, const ContactFile &contacts) {
    ImportReport report;
    report.format = contacts.format;
    QStringList noRoom;
    for (const Contact &contact : contacts.contacts) {
        // Starts from the reader's remarks, so what the reader and the fitting say about one
        // contact stays together.
        QStringList remarks = contact.remarks;
        PersonRecord person;
        for (PersonField f : personFields)
            person.field(f) =
                fittedText(contact.field(f), QLatin1String(fieldName(f)), contact.where, remarks);
        // The name is judged after fitting: one that was present in the file may have come out
        // empty. Without it the slot would still count as free and the next contact would
        // overwrite this one.
        if (person.name.isEmpty()) {
            report.remarks << remarks;
            report.remarks << QStringLiteral("%1 was skipped: nothing of its name can be stored "
                                             "in a list.")
                                  .arg(contact.where);
            continue;
        }
        QStringList aliases;
        for (const QString &alias : contact.aliases) {
            const QString fit = fittedText(alias, QStringLiteral("alias"), contact.where, remarks);
            if (!fit.isEmpty())
                aliases << fit;
        }
        // Counted after fitting, so an alias that came out empty takes up no room.
        if (aliases.size() > maxAliases) {
            QStringList over = aliases.mid(maxAliases);
            for (QString &a : over)
                a = quoted(a);
            remarks << QStringLiteral("%1: a person holds %2 aliases; these were not taken: %3.")
                           .arg(contact.where)
                           .arg(maxAliases)
                           .arg(over.join(QLatin1String(", ")));
            aliases.resize(maxAliases);
        }
        for (qsizetype a = 0; a < aliases.size(); ++a)
            person.aliases[static_cast<std::size_t>(a)] = aliases.at(a);

        int same = 0;
        int freeSlot = 0;
        // The search goes on past the first free slot, because an identical person may stand in a
        // later one. Contacts added earlier in this run are already in the document, so a person
        // listed twice in the file is found here too.
        for (int slot = 1; slot <= maxPeople && same == 0; ++slot) {
            if (document.name(slot) == person.name && document.person(slot) == person)
                same = slot;
            if (freeSlot == 0 && document.name(slot).isEmpty())
                freeSlot = slot;
        }
        report.remarks << remarks;
        // Tested before the room, so a person already in a full list is reported as a duplicate
        // and not as lacking a place.
        if (same != 0) {
            report.remarks << QStringLiteral("%1 was skipped: the same person is already in "
                                             "slot %2.")
                                  .arg(contact.where)
                                  .arg(same);
            continue;
        }
        // Goes on instead of stopping: later contacts still need their remarks and the duplicate
        // test. The names are gathered for a single remark after the loop.
        if (freeSlot == 0) {
            noRoom << quoted(person.name);
            continue;
        }
        // `old` refers to the slot itself, so its texts have to be quoted before document.edit()
        // replaces them.
        const PersonRecord &old = document.person(freeSlot);
        if (holdsAnyText(old)) {
            QStringList held;
            for (PersonField f : personFields)
                if (!old.field(f).isEmpty())
                    held << QStringLiteral("%1 %2").arg(QLatin1String(fieldName(f)),
                                                        quoted(old.field(f)));
            for (const QString &alias : old.aliases)
                if (!alias.isEmpty())
                    held << QStringLiteral("alias %1").arg(quoted(alias));
            report.remarks << QStringLiteral("Slot %1 had no name but held texts, which %2 "
                                             "replaced: %3.")
                                  .arg(freeSlot)
                                  .arg(quoted(person.name), held.join(QLatin1String(", ")));
        }
        // Noted before the move on the next line, which may leave person.name empty.
        report.added.append({freeSlot, person.name});
        document.edit(freeSlot) = std::move(person);
    }
    if (!noRoom.isEmpty())
        report.remarks << QStringLiteral("A list holds %1 people and this one is full; not "
                                         "added: %2.")
                              .arg(maxPeople)
                              .arg(noRoom.join(QLatin1String(", ")));
    report.remarks << contacts.remarks;
    return report;
}

QString ImportReport::text() const {
    QStringList lines;
    // importContacts() leaves the file name empty and importContactBytes() fills it in afterwards,
    // so a report straight from the former takes the short line.
    if (fileName.isEmpty())
        lines << countedText("Contacts", "%n people added.", nullptr, int(added.size()));
    else
        lines << countedText("Contacts", "%n people added from %1 (%2).", nullptr,
                             int(added.size()))
                     .arg(fileName, format);
    if (!added.isEmpty()) {
        lines << QString();
        for (const Added &a : added)
            lines << QStringLiteral("  slot %1: %2").arg(a.slot).arg(a.name);
    }
    lines << QString();
    if (remarks.isEmpty()) {
        lines << QStringLiteral("Every contact was taken as it stood.");
    } else {
        lines << QStringLiteral("Not taken as it stood:");
        for (const QString &r : remarks)
            lines << QStringLiteral("  - %1").arg(r);
    }
    return lines.join(u'\n') + u'\n';
}
