// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/littersweep.h"

#include "storage/messagetext.h"
#include "storage/systemcalls.h"
#include "storage/temporaryname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Clears leftover temporary files from one folder in two passes: it collects the matching names,
// then checks and unlinks each one. Both passes work through the same open descriptor, so they
// stay on the folder first opened even if its path is renamed meanwhile. Only failing to open the
// folder fails the call; a file that resists removal becomes a problem sentence and the sweep goes
// on.
Result<SweptLitter> sweepLitter(const QString &folder) {
    const QByteArray native = QFile::encodeName(folder);
    const int dirFd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return Failure{QCoreApplication::translate("Storage", "Cannot look into the folder %1: %2.")
                           .arg(shownPath(folder), systemError(errno))};
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        // Saved first, because close() may overwrite errno. The descriptor passes to the stream
        // only when fdopendir succeeds, so here it must still be closed by hand.
        const int error = errno;
        ::close(dirFd);
        return Failure{QCoreApplication::translate("Storage", "Cannot look into the folder %1: %2.")
                           .arg(shownPath(folder), systemError(error))};
    }

    // The names first, removed after: removing entries while reading the folder could make
    // readdir skip or repeat some.
    QList<QByteArray> candidates;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (isReplacementTemporaryName(name))
            candidates.append(name);
    }

    SweptLitter swept;
    for (const QByteArray &name : candidates) {
        // Looked at without following a link: a link of that name is not ours to remove.
        struct stat st {};
        if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        if (::unlinkat(dirFd, name.constData(), 0) != 0) {
            // ENOENT means the file vanished after the check above: it is neither a problem nor
            // counted as removed.
            if (errno != ENOENT)
                swept.problems.append(
                    QCoreApplication::translate("Storage", "Cannot remove %1: %2.")
                        .arg(shownPath(folder + QLatin1Char('/') + QFile::decodeName(name)),
                             systemError(errno)));
            continue;
        }
        ++swept.files;
        // The size comes from the check before the unlink, as the name can no longer be looked up.
        swept.bytes += st.st_size;
        swept.names.append(name);
    }
    ::closedir(dir); // closes dirFd too
    return swept;
}
