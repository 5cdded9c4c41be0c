// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the person and alias commands do to a list, on the document only. A person is found by
// its name alone: a matching slot is one whose name equals the current name exactly (same
// characters, same case, no trimming), so an empty current name matches every nameless slot.
// Slots are examined from 1 up; nothing ever moves to another slot.
namespace personops {

// The seven texts of a person besides its name and aliases, in file order, as the text boxes
// show them: nickname, height, age, phone, email, description, location.
inline constexpr std::array<PersonField, personFieldCount - 1> detailFields = {
    PersonField::Nickname, PersonField::Height,      PersonField::Age,     PersonField::Phone,
    PersonField::Email,    PersonField::Description, PersonField::Location};
using PersonFields = std::array<QString, detailFields.size()>;
PersonFields fieldsOf(const PersonRecord &person);

// The numbers of the matching slots, lowest first.
QList<int> matchingSlots(const ListDocument &document, const QString &currentName);

// The names of the occupied slots in slot order, duplicates included.
QStringList namesOf(const ListDocument &document);
// The non-empty aliases of every matching slot: the lowest slot's first, each in alias order.
QStringList aliasesOf(const ListDocument &document, const QString &currentName);

// Save: every matching slot gets the seven fields; names and aliases stay. Returns the number
// of slots that got them.
int storeFields(ListDocument &document, const QString &currentName, const PersonFields &fields);

// Add Name: the lowest slot without a name gets `name` and empty fields; it keeps the aliases
// it holds. Returns that slot, or 0 when every slot has a name (nothing changes then).
int addName(ListDocument &document, const QString &name);

// Delete Name: every matching slot is cleared completely, aliases included. Returns how many.
int deleteName(ListDocument &document, const QString &currentName);

// Rename Name: slots are compared in order with the current name, which becomes the new name
// at the first match; so the first matching slot alone is renamed. Returns that slot or 0.
int renameName(ListDocument &document, const QString &currentName, const QString &newName);

// A person slot and one of its alias slots; both 0 for none.
struct AliasSlot {
    int person = 0;
    int alias = 0;

    bool found() const { return person != 0; }
    friend bool operator==(const AliasSlot &, const AliasSlot &) = default;
};

// The first empty alias slot of the matching slots, searched slot by slot; a matching slot
// whose aliases are all in use is passed over.
AliasSlot firstFreeAliasSlot(const ListDocument &document, const QString &currentName);

// Add Alias: stores `alias` as it is in the first free alias slot of the matching slots.
// Returns that slot, or none when there is no matching slot with a free alias slot.
AliasSlot addAlias(ListDocument &document, const QString &currentName, const QString &alias);

// Delete Alias: every alias equal to `alias` in every matching slot is emptied in place.
// Returns how many were emptied.
int deleteAlias(ListDocument &document, const QString &currentName, const QString &alias);

// Rename Alias: the aliases of the matching slots are compared in order with the current
// alias, which becomes the new alias at the first match; so the first copy alone changes. An
// empty current alias thus fills the first free alias slot. Returns the slot changed, or none.
AliasSlot renameAlias(ListDocument &document, const QString &currentName,
                      const QString &currentAlias, const QString &newAlias);

} // namespace personops
