// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"
#include "storage/result.h"

#include <QByteArray>
#include <QString>

#include <array>

// The file of registered list names, in the working directory.
inline const QString registryFileName = QStringLiteral("Lists.dat");

// The file of the list named `name`: the name with ".lst" appended, as it stands (Add List's
// "family.lst" makes family.lst.lst). Relative to the working directory unless it holds one.
QString listFileFor(const QString &name);

// Whether a file's name is a list file's: it ends in ".lst", in any case, as the file list of
// the main window shows them.
bool isListFileName(const QString &fileName);

// Slots 1 to maxLists of list names; the empty text marks an empty slot.
struct ListRegistry {
    std::array<QString, maxLists> names; // index 0 is slot 1
    int slotsInFile = maxLists;          // how many slots the file held; the rest read as empty

    QString &name(int slot) { return names[static_cast<std::size_t>(slot - 1)]; }
    const QString &name(int slot) const { return names[static_cast<std::size_t>(slot - 1)]; }
};

// Reads the registry. A file with fewer than maxLists names gives the names it holds and
// empty slots after them (slotsInFile tells how many it held). Fails when the file is
// missing or cannot be read.
Result<ListRegistry> readRegistry(const QString &path = registryFileName);

// Writes all maxLists slots, replacing the file safely. Refuses names the format cannot hold.
Status writeRegistry(const ListRegistry &registry, const QString &path = registryFileName);

// Where registerList() put the name: its slot, or 0 when every slot was taken.
struct Registration {
    int slot = 0;
    bool created = false; // the registry file did not exist and was created
};

// Enters `name` in the first empty slot and writes the registry back, also when every slot
// is taken. A missing registry is taken as maxLists empty slots and created.
Result<Registration> registerList(const QString &name, const QString &path = registryFileName);

// Enters `name` in the first empty slot of `registry`: that slot, or 0 when every slot is taken.
int enterName(ListRegistry &registry, const QString &name);

ListRegistry parseRegistry(const QByteArray &bytes);
Result<QByteArray> serialiseRegistry(const ListRegistry &registry);
