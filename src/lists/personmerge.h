// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"
#include "storage/result.h"

#include <QStringList>

#include <array>

// Two people of a list made one. Field by field: where one side is empty the other's text,
// where both hold the same text that text, where they differ the side chosen (the first
// person's unless told). The aliases of the first person stay in their slots; the second's
// follow in their order in the free slots, then the name not kept when it differs from the
// merged name; each text once. The merged person goes into the lower slot and the other slot
// is emptied.
namespace personmerge {

enum class Side : std::uint8_t { First, Second };

// The side each of the eight fields (name first, in file order) takes where both differ.
using Choices = std::array<Side, personFieldCount>;
inline constexpr Choices firstEverywhere = {Side::First, Side::First, Side::First, Side::First,
                                            Side::First, Side::First, Side::First, Side::First};

// Whether the two sides of a field need a choice: both hold a text, and not the same one.
bool differs(const PersonRecord &first, const PersonRecord &second, PersonField field);

// The merged person, without any check of what a list can hold: its aliases may be more than
// a slot has room for.
struct Preview {
    PersonRecord person; // the aliases beyond the free slots are left out here
    QStringList aliases; // every alias of the merged person, in slot order, gaps left out;
                         // those that found no free slot last
};
Preview preview(const PersonRecord &first, const PersonRecord &second, const Choices &choices);

// The merge of slots `first` and `second` (any order: the lower slot is kept) in `document`.
// Refused, with nothing changed, when the merged person would need more than maxAliases alias
// slots or holds a text the list cannot store. Gives the slot kept.
Result<int> merge(ListDocument &document, int first, int second, const Choices &choices);

} // namespace personmerge
