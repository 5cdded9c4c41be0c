// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/result.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLockFile;

// How long a command waits for another Nomenkin to finish with a folder.
inline constexpr int defaultFolderLockTimeoutMs = 2000;

// An exclusive hold on the folders of some files, for one command from its read through the
// rename, the folder's sync and the keeping of the earlier version. A list, the other lists of
// its folder and that folder's "Lists.dat" share the one lock of the folder.
//
// The lock is flock(2) on an open descriptor of the folder: it needs no write permission,
// leaves no file behind and dies with the process that holds it. Where the file system does
// not support flock (some network file systems), a QLockFile beside the lists stands in; a
// lock file left by a killed program is taken over.
//
// flock belongs to an open file description, not to a process: two FolderLocks of one process
// on the same folder exclude each other just as two processes do. A command takes one
// FolderLock for all the folders it touches (lockFoldersOf), never a second one while it holds
// the first.
//
// Moving a FolderLock hands the hold on; destroying it (or unlock()) lets go.
class FolderLock {
public:
    FolderLock();
    ~FolderLock();
    FolderLock(FolderLock &&other) noexcept;
    FolderLock &operator=(FolderLock &&other) noexcept;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Locks the folder that a write to `filePath` changes: the folder of the file a symbolic
    // link leads to. Waits up to `timeoutMs` (0: one try) for another holder to let go.
    static Result<FolderLock> lockFolderOf(const QString &filePath,
                                           int timeoutMs = defaultFolderLockTimeoutMs);

    // Locks the folders of all these files, each folder once, in the order of their canonical
    // paths, so that two commands that need the same folders can never wait for each other.
    // `timeoutMs` bounds the whole wait. On failure nothing stays locked.
    static Result<FolderLock> lockFoldersOf(const QStringList &filePaths,
                                            int timeoutMs = defaultFolderLockTimeoutMs);

    bool isLocked() const { return !m_held.empty(); }
    // The canonical folders held, in the order they were locked.
    QStringList folders() const;
    // Whether a folder is held through the lock file that stands in for flock.
    bool usesLockFile() const;
    void unlock();

    // The name of the lock file used where flock is not supported. It never matches "*.lst"
    // nor the safe replacement's temporary files.
    static QString lockFileName();

private:
    struct Held;
    std::vector<std::unique_ptr<Held>> m_held;
};

// The flock(2) call in use; tests swap it to act out a file system without flock and put it
// back with restoreDefaultFlock().
using FlockCall = int (*)(int fd, int operation);
FlockCall &folderFlockCall();
void restoreDefaultFlock();
