// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"
#include "storage/result.h"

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

// What Tools > List Info shows of a list in the current form: its format version and figures.
struct ListInfo {
    double version = 0; // as the header holds it: 1.2
    ListFigures figures;
};
// Reads the list at `path` whole and gives its info, or why it cannot be read.
Result<ListInfo> readListInfo(const QString &path);
