// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// List files whose names are not UTF-8: copied from an old Windows disk or archive, a name such
// as "Fr\xE4ulein.lst" is Windows-1252. Qt reads a folder's names as UTF-8 and cannot open such a
// file, so the folder is read as bytes here, and the file is renamed to the Windows-1252 reading
// of its name before it is used.

struct ListFileName {
    QString shown;    // the name as UTF-8, or else as its Windows-1252 reading
    QByteArray bytes; // the name as the folder holds it
    bool utf8 = true; // false: `shown` is the Windows-1252 reading of a name that is not UTF-8
};

// The readable regular files of `folder` (or links to them) whose names end in ".lst" in any
// case, hidden ones left out, in the folder's order.
Result<QList<ListFileName>> listFilesIn(const QString &folder);

// Whether `bytes` is a well-formed UTF-8 name.
bool isUtf8Name(const QByteArray &bytes);

// The name, in the folder of `path`, that the file list showed as the file name of `path`
// when its name is not UTF-8: the Windows-1252 bytes of that name, where such a file exists
// and `path` itself does not. Nothing where `path` exists, or names no such file.
std::optional<QByteArray> foreignNameFor(const QString &path);

// Renames the file `bytes` of the folder of `path` to the file name of `path` (its reading),
// under the folder's lock, never over an existing file, and syncs the folder.
Status renameToReading(const QString &path, const QByteArray &bytes);

// A name that is not UTF-8 as messages show it: its bytes from 0x80 up as \xHH.
QString escapedName(const QByteArray &bytes);
