// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/safefile.h"

#include "storage/filedescriptor.h"

#include "storage/messagetext.h"
#include "storage/systemcalls.h"
#include "storage/temporaryname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Largest file read: list files are kilobytes, even with very long texts tens of megabytes.
constexpr qint64 maxFileSize = qint64(1) << 30;

int openFile(const char *path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

const FileOps defaultOps{openFile, ::write, ::fsync, ::close, ::rename, ::fchown};
FileOps currentOps = defaultOps;

bool hasWriteBits(mode_t mode) {
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// Follows symbolic links to the file that is really written. Relative link targets are
// taken from the link's folder. Gives up on loops.
Result<QString> resolveLinks(const QString &path) {
    QString current = path;
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        QString target = info.symLinkTarget();
        if (target.isEmpty())
            return Failure{QCoreApplication::translate("Storage", "Cannot follow the link %1.")
                               .arg(shownPath(path))};
        current = target;
    }
    return Failure{QCoreApplication::translate(
                       "Storage", "Cannot follow the link %1: too many levels of links.")
                       .arg(shownPath(path))};
}

// Gives the file being written the owner and group of the file it replaces. Only root may give
// a file to another owner, so for anyone else the first fchown fails: the new file then
// belongs to its writer, who was allowed to write the old one, and the write goes on. The
// group is then kept on its own, which a member of that group may do. A writer outside the
// old group gets the new file in their own group: that is taken when the group's permission
// bits equal everyone else's, as then nobody's access changes; otherwise the old group's
// members would lose their rights and the writer's group gain them, so the file is not
// replaced. Gives 0, or the error number of that refusal.
int keepOwnerAndGroup(int fd, const struct stat &old) {
    if (currentOps.fchown(fd, old.st_uid, old.st_gid) == 0)
        return 0;
    if (currentOps.fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0)
        return 0;
    const int error = errno;
    const mode_t groupBits = (old.st_mode >> 3) & 07;
    const mode_t otherBits = old.st_mode & 07;
    return groupBits == otherBits ? 0 : error;
}

} // namespace

FileOps &fileOps() {
    return currentOps;
}
void restoreDefaultFileOps() {
    currentOps = defaultOps;
}

Result<QByteArray> readWholeFile(const QString &path) {
    QByteArray bytes;
    if (const Status read = readWholeFileInto(path, bytes); !read)
        return read.failure();
    return bytes;
}

Status readWholeFileInto(const QString &path, QByteArray &bytes) {
    if (path.isEmpty())
        return Failure{QCoreApplication::translate("Storage", "No list file is named.")};
    const QByteArray native = QFile::encodeName(path);
    // Only regular files are read: opening a pipe would wait for a writer for ever, and a
    // device such as /dev/zero never ends. Checked before opening, and again on what was
    // opened (without blocking) in case the name changed hands in between.
    auto notAFile = [&](const struct stat &st) -> std::optional<Failure> {
        if (S_ISDIR(st.st_mode))
            return Failure{QCoreApplication::translate("Storage", "%1 is a folder, not a file.")
                               .arg(shownPath(path))};
        if (!S_ISREG(st.st_mode))
            return Failure{QCoreApplication::translate("Storage", "%1 is not a regular file.")
                               .arg(shownPath(path))};
        return std::nullopt;
    };
    struct stat st {};
    if (::stat(native.constData(), &st) == 0) {
        if (auto refused = notAFile(st))
            return *refused;
    }
    FileDescriptor fd(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK),
                      currentOps.close);
    if (fd.get() < 0)
        return Failure{QCoreApplication::translate("Storage", "Cannot open %1: %2.")
                           .arg(shownPath(path), systemError(errno))};
    if (::fstat(fd.get(), &st) != 0)
        return Failure{QCoreApplication::translate("Storage", "Cannot read %1: %2.")
                           .arg(shownPath(path), systemError(errno))};
    if (auto refused = notAFile(st))
        return *refused;
    if (st.st_size > maxFileSize)
        return Failure{
            QCoreApplication::translate("Storage", "%1 is too large to be a list (%2 bytes).")
                .arg(shownPath(path))
                .arg(st.st_size)};

    // One byte of room more than the file, so that the read that finds the end needs no
    // larger buffer.
    // Allocated at exactly that size: resize() would round a large buffer up to the next power
    // of two, past what the allocator keeps for re-use, so every read of a large list would
    // get fresh memory from the kernel, page by page.
    const qsizetype room = static_cast<qsizetype>(st.st_size) + 1;
    if (bytes.isDetached() && bytes.capacity() >= room) {
        bytes.resize(room);
    } else if (bytes.capacity() > 0) {
        // A buffer read into again and again, outgrown: with room to spare for the next file,
        // which may be a little larger still.
        bytes = QByteArray();
        bytes.reserve(room + room / 4);
        bytes.resize(room);
    } else {
        bytes = QByteArray(room, Qt::Uninitialized);
    }
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // The file may have grown since fstat: keep reading until the end.
            if (bytes.size() >= maxFileSize)
                return Failure{
                    QCoreApplication::translate("Storage", "%1 is too large to be a list.")
                        .arg(shownPath(path))};
            bytes.resize(std::max<qsizetype>(bytes.size() * 2, 4096));
        }
        const ssize_t n =
            ::read(fd.get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Failure{QCoreApplication::translate("Storage", "Cannot read %1: %2.")
                               .arg(shownPath(path), systemError(errno))};
        }
        if (n == 0)
            break;
        filled += n;
    }
    bytes.resize(filled);
    return {};
}

Status replaceFile(const QString &path, const QByteArray &bytes) {
    if (path.isEmpty())
        return Failure{QCoreApplication::translate("Storage", "No file is named to write.")};
    const Result<QString> resolved = resolveLinks(path);
    if (!resolved)
        return Failure{resolved.error()};
    const QString target = *resolved;
    const QByteArray targetNative = QFile::encodeName(target);

    struct stat old {};
    const bool exists = ::stat(targetNative.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return Failure{QCoreApplication::translate("Storage", "Cannot write %1: %2.")
                           .arg(shownPath(path), systemError(errno))};
    if (exists && S_ISDIR(old.st_mode))
        return Failure{QCoreApplication::translate("Storage", "Cannot write %1: it is a folder.")
                           .arg(shownPath(path))};
    // A pipe or a device is not replaced by a regular file.
    if (exists && !S_ISREG(old.st_mode))
        return Failure{
            QCoreApplication::translate("Storage", "Cannot write %1: it is not a regular file.")
                .arg(shownPath(path))};
    // Decided from the permission bits, so that root, who may write anything, is refused too.
    if (exists && (!hasWriteBits(old.st_mode) || ::access(targetNative.constData(), W_OK) != 0))
        return Failure{
            QCoreApplication::translate("Storage", "Cannot write %1: the file is read-only.")
                .arg(shownPath(path))};

    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray folderNative = QFile::encodeName(folder);
    struct stat dir {};
    if (::stat(folderNative.constData(), &dir) != 0)
        return Failure{
            QCoreApplication::translate("Storage", "Cannot write %1: the folder %2 does not exist.")
                .arg(shownPath(path), shownPath(folder))};
    if (!hasWriteBits(dir.st_mode) || ::access(folderNative.constData(), W_OK) != 0)
        return Failure{
            QCoreApplication::translate("Storage", "Cannot write %1: the folder %2 is read-only.")
                .arg(shownPath(path), shownPath(folder))};

    // A new name in the same folder, so that the final rename replaces the file in one step.
    const QByteArray fileName = QFile::encodeName(QFileInfo(target).fileName());
    // A new file is created with 0666 and the kernel takes the umask off, as for any file the
    // user creates: reading the umask would mean setting it, for every thread at once. The
    // stand-in for an existing file starts private and takes the old file's mode below.
    const mode_t creationMode = exists ? 0600 : 0666;
    const CreatedFile created = createWithRandomName(
        [&](const QByteArray &digits) {
            return folderNative + '/' + replacementTemporaryName(fileName, digits);
        },
        O_WRONLY | O_CLOEXEC, creationMode, currentOps.open);
    if (created.fd < 0 && created.error != EEXIST)
        return Failure{QCoreApplication::translate(
                           "Storage", "Cannot write %1: cannot create a file in %2: %3.")
                           .arg(shownPath(path), shownPath(folder), systemError(created.error))};
    if (created.fd < 0)
        return Failure{QCoreApplication::translate(
                           "Storage", "Cannot write %1: cannot create a temporary file.")
                           .arg(shownPath(path))};
    const QByteArray &tempNative = created.path;
    FileDescriptor fd(created.fd, currentOps.close);

    // Closes the temporary file if still open, removes it, and tells what failed: `sentence`
    // with %1 for the file and %2 for the system's words.
    auto fail = [&](const char *sentence, int error) -> Status {
        const int kept = fd.release();
        if (kept >= 0)
            currentOps.close(kept);
        ::unlink(tempNative.constData());
        return Failure{QCoreApplication::translate("Storage", sentence)
                           .arg(shownPath(path), systemError(error))};
    };

    if (exists) {
        if (const int error = keepOwnerAndGroup(fd.get(), old); error != 0)
            return fail(QT_TRANSLATE_NOOP("Storage",
                                          "Cannot write %1: its group could not be kept, "
                                          "which would change who may use it: %2. The "
                                          "file is unchanged."),
                        error);
        // After the owner: changing the owner may clear the set-user-ID and set-group-ID bits.
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0)
            return fail(QT_TRANSLATE_NOOP("Storage", "Cannot write %1: cannot set its permissions: "
                                                     "%2. The file is unchanged."),
                        errno);
    }

    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = currentOps.write(fd.get(), data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(
                QT_TRANSLATE_NOOP("Storage",
                                  "Cannot write %1: writing failed: %2. The file is unchanged."),
                errno);
        }
        if (n == 0)
            return fail(
                QT_TRANSLATE_NOOP("Storage",
                                  "Cannot write %1: writing failed: %2. The file is unchanged."),
                ENOSPC);
        data += n;
        left -= n;
    }
    if (currentOps.fsync(fd.get()) != 0)
        return fail(QT_TRANSLATE_NOOP("Storage", "Cannot write %1: the data could not be stored on "
                                                 "disk: %2. The file is unchanged."),
                    errno);
    const int toClose = fd.release();
    if (currentOps.close(toClose) != 0)
        return fail(QT_TRANSLATE_NOOP(
                        "Storage", "Cannot write %1: closing failed: %2. The file is unchanged."),
                    errno);
    if (currentOps.rename(tempNative.constData(), targetNative.constData()) != 0)
        return fail(QT_TRANSLATE_NOOP(
                        "Storage",
                        "Cannot write %1: replacing the file failed: %2. The file is unchanged."),
                    errno);
    // Make the rename itself durable; a failure here no longer endangers either version.
    const int dirFd = ::open(folderNative.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return Status::success();
}
