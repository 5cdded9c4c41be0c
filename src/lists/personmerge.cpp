// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/personmerge.h"

#include "storage/listfile.h"
#include "storage/messagetext.h"

#include <QCoreApplication>
#include <QSet>

namespace personmerge {

// Joins two people of a list into one. preview works on the two records alone and gives the merged
// person together with the full run of aliases, even those that fit in no slot. merge builds on
// that result, checks it, and only then edits the document, so a refused merge leaves the document
// as it was. A choice between the sides counts only for fields where differs is true; otherwise
// the filled side wins.
bool differs(const PersonRecord &first, const PersonRecord &second, PersonField field) {
    const QString &a = first.field(field);
    const QString &b = second.field(field);
    return !a.isEmpty() && !b.isEmpty() && a != b;
}

Preview preview(const PersonRecord &first, const PersonRecord &second, const Choices &choices) {
    Preview out;
    PersonRecord &merged = out.person;
    for (const PersonField field : personFields) {
        const QString &a = first.field(field);
        const QString &b = second.field(field);
        if (a.isEmpty())
            merged.field(field) = b;
        else if (b.isEmpty() || a == b)
            merged.field(field) = a;
        else
            merged.field(field) = choices[static_cast<std::size_t>(field)] == Side::First ? a : b;
    }

    // The first person's aliases keep their slots; what the second brings fills the free ones.
    std::array<QString, maxAliases> slots = first.aliases;
    QSet<QString> held;
    for (const QString &alias : first.aliases)
        if (!alias.isEmpty())
            held.insert(alias);
    QStringList incoming;
    // Reads merged.name, so the fields must be settled first. Texts are compared exactly: "Ann"
    // and "ann" both stay.
    auto bring = [&](const QString &text) {
        if (text.isEmpty() || text == merged.name || held.contains(text))
            return;
        // Also stops a text the second person holds twice from coming in twice.
        held.insert(text);
        incoming << text;
    };
    for (const QString &alias : second.aliases)
        bring(alias);
    // The name not kept becomes an alias.
    bring(merged.name == first.name ? second.name : first.name);

    // With slots A, empty, B and incoming C, D, the result is A, C, B, and D takes the next empty
    // slot after B, or is left over if there is none.
    qsizetype next = 0;
    for (QString &slot : slots)
        if (slot.isEmpty() && next < incoming.size())
            slot = incoming[next++];
    merged.aliases = slots;
    for (const QString &alias : slots)
        if (!alias.isEmpty())
            out.aliases << alias;
    // What found no free slot still counts, and is shown after the rest.
    for (; next < incoming.size(); ++next)
        out.aliases << incoming[next];
    return out;
}

Result<int> merge(ListDocument &document, int first, int second, const Choices &choices) {
    if (first == second || first < 1 || second < 1 || first > maxPeople || second > maxPeople)
        return Failure{
            QCoreApplication::translate("Lists", "Two different people are needed for a merge.")};
    const PersonRecord &a = document.person(first);
    const PersonRecord &b = document.person(second);
    const Preview merged = preview(a, b, choices);
    // The count must come from the full run: person.aliases has already lost what did not fit, so
    // its size would never show the excess.
    if (merged.aliases.size() > maxAliases)
        return Failure{QCoreApplication::translate(
                           "Lists", "%1 and %2 together have %3 aliases; a person holds at "
                                    "most %4.")
                           .arg(quoted(a.name), quoted(b.name))
                           .arg(merged.aliases.size())
                           .arg(maxAliases)};
    for (const PersonField field : personFields) {
        const Status storable = checkStorableText(
            merged.person.field(field),
            //: The subject of “… holds the character …, which a list file cannot store.”; %1 is the
            //: field's label
            QCoreApplication::translate("Lists", "The merged %1").arg(fieldLabel(field)));
        if (!storable)
            return Failure{storable.error()};
    }
    for (const QString &alias : merged.aliases) {
        const Status storable =
            //: The subject of “… holds the character …, which a list file cannot store.”; %1 is the
            //: alias
            checkStorableText(
                alias, QCoreApplication::translate("Lists", "The alias %1").arg(quoted(alias)));
        if (!storable)
            return Failure{storable.error()};
    }
    // The order of the arguments decides whose texts win, not where the result goes: merging 5
    // with 2 prefers the aliases of 5 but keeps slot 2 and empties slot 5.
    const int kept = std::min(first, second);
    const int emptied = std::max(first, second);
    document.edit(kept) = merged.person;
    document.edit(emptied) = PersonRecord{};
    return kept;
}

} // namespace personmerge
