// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/listfigures.h"

ListFigures countListFigures(const ListDocument &document) {
    ListFigures figures;
    // Only the slots with a name count, so only they are decoded whole.
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (document.name(slot).isEmpty())
            continue;
        ++figures.people;
        for (const QString &alias : document.person(slot).aliases) {
            if (!alias.isEmpty())
                ++figures.aliases;
        }
    }
    return figures;
}
