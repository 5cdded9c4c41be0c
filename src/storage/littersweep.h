// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/result.h"
#include "storage/temporaryname.h"

#include <QByteArray>
#include <QList>
#include <QString>

// What a sweep removed, and what it could not remove.
struct SweptLitter {
    int files = 0;
    qint64 bytes = 0;
    QList<QByteArray> names; // the removed files' names, as the folder holds them
    QStringList problems;    // one sentence per file that could not be removed
};

// Removes the temporary files that a killed or crashed save left in `folder`: regular files
// whose names have the safe replacement's form (never a link, a folder or any other name).
// Call it only while holding the folder's FolderLock: every writer of this program holds that
// lock from before it creates its temporary file until after the rename, so a temporary file
// found under the lock belongs to no writer that is still running. That holds as well where
// the lock file stands in for flock: every writer takes the folder's lock the same way.
Result<SweptLitter> sweepLitter(const QString &folder);
