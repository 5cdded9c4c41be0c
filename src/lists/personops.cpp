// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/personops.h"

#include <algorithm>

namespace personops {

// Finds and changes people in a list document by walking its slots from 1 to maxPeople. Commands
// on an existing person compare names through slotMatches; adding a name looks for a nameless slot
// instead. Searching only reads, through name() and person(), and edit() is called once there is a
// slot to change, so a command that finds nothing leaves the document untouched. Nothing is kept
// between calls, and a result of slot 0 means none. fieldsOf and storeFields both go by
// detailFields, so an index means the same field in both.
PersonFields fieldsOf(const PersonRecord &person) {
    PersonFields fields;
    for (std::size_t i = 0; i < detailFields.size(); ++i)
        fields[i] = person.field(detailFields[i]);
    return fields;
}

namespace {
// Slots are told apart by their names alone, so only the slots a command changes are decoded.
// Exact comparison on purpose: "ann", "Ann" and "Ann " are three different people.
bool slotMatches(const ListDocument &document, int slot, const QString &currentName) {
    return document.name(slot) == currentName;
}
} // namespace

QList<int> matchingSlots(const ListDocument &document, const QString &currentName) {
    QList<int> slots;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (slotMatches(document, slot, currentName))
            slots << slot;
    }
    return slots;
}

QStringList namesOf(const ListDocument &document) {
    QStringList names;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        // Not const, so that it can be moved into the list. Nameless slots leave no gap in the
        // result: "Ann", "", "Bob" in slots 1 to 3 give "Ann", "Bob", so a position in it is not a
        // slot number.
        QString name = document.name(slot);
        if (!name.isEmpty())
            names << std::move(name);
    }
    return names;
}

QStringList aliasesOf(const ListDocument &document, const QString &currentName) {
    QStringList aliases;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!slotMatches(document, slot, currentName))
            continue;
        for (const QString &alias : document.person(slot).aliases) {
            if (!alias.isEmpty())
                aliases << alias;
        }
    }
    return aliases;
}

int storeFields(ListDocument &document, const QString &currentName, const PersonFields &fields) {
    int stored = 0;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!slotMatches(document, slot, currentName))
            continue;
        PersonRecord &person = document.edit(slot);
        // Empty texts are written too: that is how a field gets cleared.
        for (std::size_t i = 0; i < detailFields.size(); ++i)
            person.field(detailFields[i]) = fields[i];
        ++stored;
    }
    return stored;
}

int addName(ListDocument &document, const QString &name) {
    for (int slot = 1; slot <= maxPeople; ++slot) {
        // The name alone decides whether a slot is free, even when it still holds aliases.
        if (!document.name(slot).isEmpty())
            continue;
        PersonRecord &person = document.edit(slot);
        // The new person's fields start empty; the aliases of the slot stay.
        const std::array<QString, maxAliases> aliases = person.aliases;
        // The aliases must be copied before this: `person` refers to the slot itself, and the
        // assignment empties them along with the fields.
        person = PersonRecord{};
        person.name = name;
        person.aliases = aliases;
        return slot;
    }
    return 0;
}

int deleteName(ListDocument &document, const QString &currentName) {
    int cleared = 0;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!slotMatches(document, slot, currentName))
            continue;
        document.edit(slot) = PersonRecord{};
        ++cleared;
    }
    return cleared;
}

int renameName(ListDocument &document, const QString &currentName, const QString &newName) {
    // Renaming "Ann" to "Bob" in slots "Ann", "Bob", "Ann": slot 1 becomes "Bob", slot 2 then
    // matches and is given the name it has, slot 3 no longer matches and stays "Ann". The result
    // is 1.
    QString compared = currentName;
    int renamed = 0;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!slotMatches(document, slot, compared))
            continue;
        // From here on the slots are compared with the new name, which they keep if they have it.
        document.edit(slot).name = newName;
        compared = newName;
        // Later matches only rewrite the same name, so the first slot is the one reported.
        if (renamed == 0)
            renamed = slot;
    }
    return renamed;
}

AliasSlot firstFreeAliasSlot(const ListDocument &document, const QString &currentName) {
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!slotMatches(document, slot, currentName))
            continue;
        const PersonRecord &person = document.person(slot);
        for (int a = 1; a <= maxAliases; ++a) {
            if (person.alias(a).isEmpty())
                return {slot, a};
        }
    }
    return {};
}

AliasSlot addAlias(ListDocument &document, const QString &currentName, const QString &alias) {
    const AliasSlot target = firstFreeAliasSlot(document, currentName);
    // Without a target both numbers are 0, which is no valid slot or alias number.
    if (target.found())
        document.edit(target.person).alias(target.alias) = alias;
    return target;
}

int deleteAlias(ListDocument &document, const QString &currentName, const QString &alias) {
    int emptied = 0;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!slotMatches(document, slot, currentName))
            continue;
        // Only a slot that holds the alias is changed; an empty alias empties nothing.
        const auto &aliases = document.person(slot).aliases;
        if (alias.isEmpty() || std::find(aliases.begin(), aliases.end(), alias) == aliases.end())
            continue;
        // Goes through all aliases, as one may be stored twice: deleting "x" from "x", "y", "x"
        // leaves "", "y", "" and counts 2. The others keep their positions.
        for (QString &stored : document.edit(slot).aliases) {
            if (stored == alias) {
                ++emptied;
                stored.clear();
            }
        }
    }
    return emptied;
}

AliasSlot renameAlias(ListDocument &document, const QString &currentName,
                      const QString &currentAlias, const QString &newAlias) {
    // Declared outside the slot loop, so the switch to the new text also holds for the later
    // matching slots.
    QString compared = currentAlias;
    AliasSlot changed;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!slotMatches(document, slot, currentName))
            continue;
        for (int a = 1; a <= maxAliases; ++a) {
            if (document.person(slot).alias(a) != compared)
                continue;
            QString &alias = document.edit(slot).alias(a);
            // Later aliases are compared with the new text, which they keep if they have it.
            alias = newAlias;
            compared = newAlias;
            if (!changed.found())
                changed = {slot, a};
        }
    }
    return changed;
}

} // namespace personops
