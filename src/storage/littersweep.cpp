// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/littersweep.h"

#include "storage/messagetext.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ".", NAME, ".", 8 hex digits, ".tmp": the parts replaceFile() puts around the name.
constexpr qsizetype randomDigits = 8;
constexpr qsizetype suffixSize = 1 + randomDigits + 4; // ".XXXXXXXX.tmp"
constexpr qsizetype longestName = NAME_MAX - 14;       // replaceFile() cuts NAME to this

QString systemError(int error) {
    char buffer[256];
    return QString::fromLocal8Bit(strerror_r(error, buffer, sizeof buffer));
}

bool isLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

} // namespace

bool isReplacementTemporaryName(const QByteArray &fileName) {
    const qsizetype nameSize = fileName.size() - 1 - suffixSize;
    if (nameSize < 1 || nameSize > longestName)
        return false;
    if (fileName.front() != '.' || !fileName.endsWith(".tmp"))
        return false;
    const qsizetype dot = 1 + nameSize;
    if (fileName.at(dot) != '.')
        return false;
    for (qsizetype i = dot + 1; i <= dot + randomDigits; ++i) {
        if (!isLowerHex(fileName.at(i)))
            return false;
    }
    // NAME is a file name: neither "." nor "..", no slash and no NUL (a folder entry cannot
    // hold them anyway).
    const QByteArray name = fileName.mid(1, nameSize);
    return name != "." && name != ".." && !name.contains('/') && !name.contains('\0');
}

Result<SweptLitter> sweepLitter(const QString &folder) {
    const QByteArray native = QFile::encodeName(folder);
    const int dirFd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return Failure{QStringLiteral("Cannot look into the folder %1: %2.")
                           .arg(shownPath(folder), systemError(errno))};
    DIR *dir = ::fdopendir(dirFd);
    if (!dir) {
        const int error = errno;
        ::close(dirFd);
        return Failure{QStringLiteral("Cannot look into the folder %1: %2.")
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
            if (errno != ENOENT)
                swept.problems.append(
                    QStringLiteral("Cannot remove %1: %2.")
                        .arg(shownPath(folder + QLatin1Char('/') + QFile::decodeName(name)),
                             systemError(errno)));
            continue;
        }
        ++swept.files;
        swept.bytes += st.st_size;
        swept.names.append(name);
    }
    ::closedir(dir); // closes dirFd too
    return swept;
}
