// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

// A path as messages show it to the user: as given, with the system's separators.
inline QString shownPath(const QString &path) {
    return QDir::toNativeSeparators(path);
}
