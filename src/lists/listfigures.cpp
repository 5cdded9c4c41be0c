#include "lists/listfigures.h"

ListFigures countListFigures(const ListDocument &document) {
    ListFigures figures;
    for (const PersonRecord &person : document.people()) {
        if (person.name.isEmpty())
            continue;
        ++figures.people;
        for (const QString &alias : person.aliases) {
            if (!alias.isEmpty())
                ++figures.aliases;
        }
    }
    return figures;
}
