// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/result.h"

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Reads a whole file in one go. Refuses folders and files too large to hold in memory.
Result<QByteArray> readWholeFile(const QString &path);
// The same into `buffer`, whose memory is used again when it is large enough and no other
// array shares it: for reading many files one after another without new memory for each.
Status readWholeFileInto(const QString &path, QByteArray &buffer);

// Replaces the contents of the file at `path` with `bytes`, or creates it, without ever
// leaving a half-written file: the bytes go to a temporary file in the same folder, which is
// synced and then renamed over the old one. On any failure the old file stays byte for byte
// and the temporary file is removed. A file or folder without write permission bits is not
// replaced; the file's permissions are kept, and its owner and group as far as the writer may
// set them (where losing the group would change who may use the file, it is not replaced); a
// symbolic link is written through. A new file gets 0666 less the umask.
Status replaceFile(const QString &path, const QByteArray &bytes);

// The system calls replaceFile() makes, so that tests can make any of them fail.
struct FileOps {
    int (*open)(const char *path, int flags, mode_t mode); // creates the temporary file
    ssize_t (*write)(int fd, const void *buffer, size_t count);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char *from, const char *to);
    int (*fchown)(int fd, uid_t owner, gid_t group); // gives the new file the old one's owner
};

// The calls in use; tests swap them and put the defaults back with restoreDefaultFileOps().
FileOps &fileOps();
void restoreDefaultFileOps();
