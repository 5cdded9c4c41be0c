// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/listcommands.h"
#include "lists/personmerge.h"

#include <QString>

// The merge of two people as one command of the list: under the folder's lock the list is
// read, the two slots are checked to hold still the people the user saw, merged and written
// with the safe replacement; one step of the history, "Merge “Ann Lee”".
namespace listcommands {

struct MergeOutcome : ListOutcome {
    // Why the merge was refused before anything was written (too many aliases, a text the
    // list cannot hold, the people changed since); empty when it was made or the list failed.
    QString refused;
    int kept = 0;    // the slot that holds the merged person
    int emptied = 0; // the slot emptied
};

// Merges slot `first` into the lower of the two slots, as personmerge::merge does, when they
// hold `expectedFirst` and `expectedSecond`.
MergeOutcome mergePeople(const Context &context, const QString &path, int first, int second,
                         const PersonRecord &expectedFirst, const PersonRecord &expectedSecond,
                         const personmerge::Choices &choices);

// The history's name of a merge: "Merge “Ann Lee”", after the merged name.
QString mergeCommandText(const QString &mergedName);

} // namespace listcommands
