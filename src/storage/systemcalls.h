// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

// The few POSIX steps the storage code shares.

// The system's words for an error number; safe to call from several threads at once.
QString systemError(int error);

// Eight lowercase hexadecimal digits from the system's generator. Not from Qt's global one,
// whose state programs forked from one another would share: writers walking the same names
// would all run into the files that killed writers left under them.
QByteArray randomHexDigits();

// A file made by createWithRandomName(): its descriptor and path, or with `fd` below 0 the error
// number of the open that failed (EEXIST when every name tried was taken).
struct CreatedFile {
    int fd = -1;
    QByteArray path;
    int error = 0;
};

// The call that opens; tests of the safe replacement pass one that can be made to fail.
using OpenCall = std::function<int(const char *path, int flags, mode_t mode)>;

// Creates a file that did not exist before (O_CREAT | O_EXCL are added to `flags`) at the path
// `pathFor` makes from fresh random digits, trying other digits while the name is taken, up to
// a hundred times. Any other failure ends the tries at once.
CreatedFile createWithRandomName(const std::function<QByteArray(const QByteArray &)> &pathFor,
                                 int flags, mode_t mode, const OpenCall &open = {});
