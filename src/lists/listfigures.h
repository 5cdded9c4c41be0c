// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QByteArray>
#include <QString>

// The figures of a list: people are the slots with a name (the same name twice counts
// twice); aliases are the non-empty aliases of those slots only, so aliases left in a
// nameless slot do not count.
struct ListFigures {
    int people = 0;
    int aliases = 0;

    friend bool operator==(const ListFigures &, const ListFigures &) = default;
};

ListFigures countListFigures(const ListDocument &document);

// How many people the bytes of a list file hold, in either form, or for "Lists.dat" how many
// lists it registers; -1 when they read as neither. For the earlier version a write keeps.
int peopleInFile(const QString &filePath, const QByteArray &bytes);
