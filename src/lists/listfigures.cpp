// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/listfigures.h"

#include "lists/currentformlist.h"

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

Result<ListInfo> readListInfo(const QString &path) {
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read)
        return Failure{read.error()};
    return ListInfo{read->header.version, countListFigures(*read)};
}
