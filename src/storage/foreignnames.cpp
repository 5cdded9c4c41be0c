// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/foreignnames.h"

#include "storage/codepage.h"
#include "storage/filedescriptor.h"
#include "storage/folderlock.h"
#include "storage/messagetext.h"
#include "storage/systemcalls.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Handles the names of list files as raw bytes, so that files whose names are not UTF-8 can be
// listed, found again and renamed. listFilesIn() shows such a name in its code page reading;
// foreignNameFor() goes the other way, encoding a shown name back to bytes and looking for a file
// that has them; renameToReading() takes those bytes and gives the file its readable name. Only
// the renaming takes the folder's lock, so a file that vanishes after the search shows up there as
// a failed rename.
bool endsWithListSuffix(const QByteArray &name) {
    return name.size() > 4 && name.right(4).toLower() == ".lst";
}

// The folder of `path` and its file name, as the system spells them.
QByteArray folderBytes(const QString &path) {
    return QFile::encodeName(QFileInfo(path).absolutePath());
}

// Links are not followed, so a link that leads nowhere still counts as an existing name. Any error
// counts as absence.
bool existsIn(int dirFd, const QByteArray &name) {
    struct stat st {};
    return ::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace

// Stateless makes a sequence cut off at the end an error instead of a remainder kept for a next
// call. A name that holds U+FFFD itself is refused too, though its bytes are well formed.
bool isUtf8Name(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError() && !decoded.contains(QChar::ReplacementCharacter);
}

QString escapedName(const QByteArray &bytes) {
    QString out;
    for (const char c : bytes) {
        // Where char is signed, 0xE4 would be negative and miss the test for 0x80 and up; as
        // unsigned it gives \xE4. Control bytes are padded to two digits, so a line feed gives
        // \x0A.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || byte < 0x20)
            out += QLatin1String("\\x") +
                   QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            out += QLatin1Char(c);
    }
    return out;
}

Result<QList<ListFileName>> listFilesIn(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return Failure{QCoreApplication::translate("Storage", "Cannot read the folder %1: %2.")
                           .arg(shownPath(folder), systemError(errno))};
    QList<ListFileName> files;
    // This descriptor belongs to `dir` and goes with closedir(); it must not be closed by itself.
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Hidden files stay hidden, as in every file list of the desktop.
        if (name.startsWith('.') || !endsWithListSuffix(name))
            continue;
        struct stat st {};
        // Flags of 0 follow links: a link to a regular file is listed, while a dangling link or a
        // folder called "x.lst" is not.
        if (::fstatat(dirFd, entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::faccessat(dirFd, entry->d_name, R_OK, 0) != 0)
            continue;
        ListFileName file;
        file.bytes = name;
        file.utf8 = isUtf8Name(name);
        // UTF-8 has precedence: the bytes C3 A9 are shown as "é", not as the code page's "Ã©".
        file.shown = file.utf8 ? QString::fromUtf8(name) : codepage::decode(name);
        files.append(file);
    }
    ::closedir(dir);
    return files;
}

std::optional<QByteArray> foreignNameFor(const QString &path) {
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    if (fileName.isEmpty() || codepage::firstUnencodable(fileName) >= 0)
        return std::nullopt;
    QByteArray bytes;
    codepage::encodeAppend(fileName, bytes);
    // Plain ASCII has the same bytes either way and is not foreign. Neither is "Ã©.lst": its code
    // page bytes are valid UTF-8, so listFilesIn() would have shown that file as "é.lst".
    if (bytes == fileName.toUtf8() || isUtf8Name(bytes))
        return std::nullopt;
    const FileDescriptor dir(
        ::open(folderBytes(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || existsIn(dir.get(), QFile::encodeName(fileName)) ||
        !existsIn(dir.get(), bytes))
        return std::nullopt;
    return bytes;
}

Status renameToReading(const QString &path, const QByteArray &bytes) {
    const QString target = QFileInfo(path).fileName();
    const QString old = escapedName(bytes);
    // Declared before `dir`, so it is destroyed last and the lock covers the rename and the sync.
    Result<FolderLock> lock = FolderLock::lockFolderOf(path);
    if (!lock)
        return Failure{lock.error()};
    const FileDescriptor dir(
        ::open(folderBytes(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return Failure{QCoreApplication::translate("Storage", "Cannot rename %1 to %2: %3.")
                           .arg(quoted(old), quoted(target), systemError(errno))};
    const QByteArray to = QFile::encodeName(target);
    // Never over an existing file: renameat2's RENAME_NOREPLACE, or where the file system lacks
    // it, a hard link (which fails on an existing name) and the old name's removal.
    int result =
        ::renameat2(dir.get(), bytes.constData(), dir.get(), to.constData(), RENAME_NOREPLACE);
    // These two say that the flag or the call is not supported; any other error, such as an
    // existing target, goes straight to the messages below.
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        result = ::linkat(dir.get(), bytes.constData(), dir.get(), to.constData(), 0);
        // If the old name cannot be removed, the new link is taken away again, so that the file
        // does not stay under two names.
        if (result == 0 && ::unlinkat(dir.get(), bytes.constData(), 0) != 0) {
            // Kept because the second unlinkat() may overwrite errno, which the message below
            // reads.
            const int error = errno;
            ::unlinkat(dir.get(), to.constData(), 0);
            errno = error;
            result = -1;
        }
    }
    if (result != 0) {
        const int error = errno;
        // Comes from renameat2() and linkat() alike, so both ways of renaming give the same
        // message.
        if (error == EEXIST)
            return Failure{QCoreApplication::translate(
                               "Storage", "Cannot rename %1 to %2: a file of that name exists.")
                               .arg(quoted(old), quoted(target))};
        return Failure{QCoreApplication::translate("Storage", "Cannot rename %1 to %2: %3.")
                           .arg(quoted(old), quoted(target), systemError(error))};
    }
    ::fsync(dir.get());
    return Status::success();
}
