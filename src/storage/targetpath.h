// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/result.h"

#include <QString>

// The file a write to `path` really changes: symbolic links followed (a relative link target
// taken from the link's folder), then its folder made canonical (absolute, no "." or "..", no
// link left in it) with the file's own name appended. The file itself need not exist; its
// folder must. Two paths that name the same file give the same text, which makes it fit to key
// things by and to order locks with.
Result<QString> canonicalTargetPath(const QString &path);

// The canonical folder of canonicalTargetPath(path).
Result<QString> canonicalTargetFolder(const QString &path);
