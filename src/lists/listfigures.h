// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

// The figures of a list: people are the slots with a name (the same name twice counts
// twice); aliases are the non-empty aliases of those slots only, so aliases left in a
// nameless slot do not count.
struct ListFigures {
    int people = 0;
    int aliases = 0;

    friend bool operator==(const ListFigures &, const ListFigures &) = default;
};

ListFigures countListFigures(const ListDocument &document);
