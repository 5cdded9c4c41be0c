#include "lists/personops.h"

namespace personops {

PersonFields fieldsOf(const PersonRecord &person) {
    return {person.nickname, person.height,      person.age,     person.phone,
            person.email,    person.description, person.location};
}

bool isMatching(const PersonRecord &person, const QString &currentName) {
    // Exact comparison on purpose: "ann", "Ann" and "Ann " are three different people.
    return person.name == currentName;
}

namespace {
// Slots are told apart by their names alone, so only the slots a command changes are decoded.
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
        PersonRecord &person = document.person(slot);
        person.nickname = fields.nickname;
        person.height = fields.height;
        person.age = fields.age;
        person.phone = fields.phone;
        person.email = fields.email;
        person.description = fields.description;
        person.location = fields.location;
        ++stored;
    }
    return stored;
}

int addName(ListDocument &document, const QString &name) {
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!document.name(slot).isEmpty())
            continue;
        PersonRecord &person = document.person(slot);
        // The new person's fields start empty; the aliases of the slot stay.
        const std::array<QString, maxAliases> aliases = person.aliases;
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
        document.person(slot) = PersonRecord{};
        ++cleared;
    }
    return cleared;
}

int renameName(ListDocument &document, const QString &currentName, const QString &newName) {
    QString compared = currentName;
    int renamed = 0;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!slotMatches(document, slot, compared))
            continue;
        // From here on the slots are compared with the new name, which they keep if they have it.
        document.person(slot).name = newName;
        compared = newName;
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
    if (target.found())
        document.person(target.person).alias(target.alias) = alias;
    return target;
}

int deleteAlias(ListDocument &document, const QString &currentName, const QString &alias) {
    int emptied = 0;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!slotMatches(document, slot, currentName))
            continue;
        for (QString &stored : document.person(slot).aliases) {
            if (stored == alias) {
                if (!stored.isEmpty())
                    ++emptied;
                stored.clear();
            }
        }
    }
    return emptied;
}

AliasSlot renameAlias(ListDocument &document, const QString &currentName,
                      const QString &currentAlias, const QString &newAlias) {
    QString compared = currentAlias;
    AliasSlot changed;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (!slotMatches(document, slot, currentName))
            continue;
        PersonRecord &person = document.person(slot);
        for (int a = 1; a <= maxAliases; ++a) {
            QString &alias = person.alias(a);
            if (alias != compared)
                continue;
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
