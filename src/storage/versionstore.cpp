// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/versionstore.h"

#include "storage/filedescriptor.h"

#include "storage/messagetext.h"
#include "storage/systemcalls.h"
#include "storage/targetpath.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace {

const QByteArray magicLine = "Nomenkin earlier version 1\n";
const QByteArray pathFileName = "path";
constexpr qsizetype maxHeaderSize = 4096;
constexpr qsizetype maxCommandChars = 400;
constexpr qsizetype keyLength = 64; // hexadecimal digits of a SHA-256

// A version's time: microseconds since 1970 (UTC), in a fixed number of digits, so that the
// names sort by time.
constexpr qsizetype timeDigits = 16;

// The time of the version this program kept last.
std::atomic<qint64> lastKeptUsecs{0};

qint64 microsecondsNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

// Why no earlier version was kept: one whole sentence, looked up for translation.
QString notKept(const char *sentence) {
    return QCoreApplication::translate("Storage", sentence);
}

// The sentence of a failed write into a version folder.
Failure notWrittenIn(const QString &folder, int error) {
    return Failure{notKept(QT_TRANSLATE_NOOP("Storage", "No earlier version was kept: cannot "
                                                        "write in %1: %2."))
                       .arg(shownPath(folder), systemError(error))};
}

// What a version's file name says: "MMMMMMMMMMMMMMMM-RRRRRRRR-SIZE.ver", the time it was kept
// in microseconds (16 digits), eight random hexadecimal digits and the file's size.
struct VersionName {
    QByteArray name;
    qint64 usecs = 0;
    qint64 fileSize = 0;
};

bool allDigits(const QByteArray &text, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) {
        if (text.at(i) < '0' || text.at(i) > '9')
            return false;
    }
    return from < to;
}

std::optional<VersionName> parseVersionName(const QByteArray &name) {
    // time, '-', random digits, '-', at least one digit of the size, ".ver"
    constexpr qsizetype randomAt = timeDigits + 1;
    constexpr qsizetype sizeAt = randomAt + 8 + 1;
    if (name.size() < sizeAt + 1 + 4 || name.size() > sizeAt + 15 + 4 || !name.endsWith(".ver"))
        return std::nullopt;
    if (!allDigits(name, 0, timeDigits) || name.at(randomAt - 1) != '-' ||
        name.at(sizeAt - 1) != '-')
        return std::nullopt;
    for (qsizetype i = randomAt; i < sizeAt - 1; ++i) {
        const char c = name.at(i);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return std::nullopt;
    }
    const qsizetype sizeEnd = name.size() - 4;
    if (!allDigits(name, sizeAt, sizeEnd) || name.at(sizeAt) == '0')
        return std::nullopt;
    VersionName parsed;
    parsed.name = name;
    parsed.usecs = name.left(timeDigits).toLongLong();
    parsed.fileSize = name.mid(sizeAt, sizeEnd - sizeAt).toLongLong();
    return parsed;
}

bool isKeyName(const QByteArray &name) {
    if (name.size() != keyLength)
        return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The names of a folder's entries for which `wanted` holds; nothing when it cannot be read.
template <typename Wanted> QList<QByteArray> entryNames(const QString &folder, Wanted wanted) {
    QList<QByteArray> names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (wanted(name))
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

std::vector<VersionName> versionNames(const QString &keyFolder) {
    std::vector<VersionName> out;
    for (const QByteArray &name :
         entryNames(keyFolder, [](const QByteArray &n) { return n.endsWith(".ver"); })) {
        if (auto parsed = parseVersionName(name))
            out.push_back(*parsed);
    }
    // Oldest first: the names begin with the time in fixed width, then the random part.
    std::sort(out.begin(), out.end(),
              [](const VersionName &a, const VersionName &b) { return a.name < b.name; });
    return out;
}

// Makes `folder` and any missing folder above it, each private to the user; on failure, why
// no earlier version could be kept.
Status makeFolder(const QString &folder) {
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) == 0)
        return Status::success();
    const int error = errno;
    if (error == EEXIST) {
        struct stat st {};
        if (::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            return Status::success();
        return Failure{notKept(QT_TRANSLATE_NOOP(
                                   "Storage", "No earlier version was kept: %1 is not a folder."))
                           .arg(shownPath(folder))};
    }
    if (error == ENOENT) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent != folder) {
            const Status made = makeFolder(parent);
            if (!made)
                return made;
            if (::mkdir(native.constData(), 0700) == 0 || errno == EEXIST)
                return Status::success();
            return Failure{notKept(QT_TRANSLATE_NOOP("Storage", "No earlier version was kept: "
                                                                "cannot create the folder %1: "
                                                                "%2."))
                               .arg(shownPath(folder), systemError(errno))};
        }
    }
    return Failure{notKept(QT_TRANSLATE_NOOP("Storage", "No earlier version was kept: cannot "
                                                        "create the folder %1: %2."))
                       .arg(shownPath(folder), systemError(error))};
}

// Writes all of `head` and then all of `body` to `fd`; the error number on failure, 0 on
// success.
int writeAll(int fd, const QByteArray &head, const QByteArray &body) {
    qsizetype headDone = 0;
    qsizetype bodyDone = 0;
    while (headDone < head.size() || bodyDone < body.size()) {
        iovec parts[2];
        int count = 0;
        if (headDone < head.size())
            parts[count++] = {const_cast<char *>(head.constData() + headDone),
                              static_cast<size_t>(head.size() - headDone)};
        if (bodyDone < body.size())
            parts[count++] = {const_cast<char *>(body.constData() + bodyDone),
                              static_cast<size_t>(body.size() - bodyDone)};
        const ssize_t n = ::writev(fd, parts, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        qsizetype left = n;
        const qsizetype toHead = std::min(left, head.size() - headDone);
        headDone += toHead;
        left -= toHead;
        bodyDone += left;
    }
    return 0;
}

// A version's header, and where the bytes as they were begin.
struct Header {
    QString command;
    int people = -1;
    qsizetype length = 0;
};

QByteArray makeHeader(const QString &command, int people) {
    QString oneLine = command.left(maxCommandChars);
    for (QChar &c : oneLine) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return magicLine + "people " + QByteArray::number(std::max(people, -1)) + "\ncommand " +
           oneLine.toUtf8() + "\n\n";
}

std::optional<Header> parseHeader(const QByteArray &bytes) {
    if (!bytes.startsWith(magicLine))
        return std::nullopt;
    qsizetype at = magicLine.size();
    auto line = [&](const char *key) -> std::optional<QByteArray> {
        const QByteArray prefix(key);
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0 || bytes.mid(at, prefix.size()) != prefix)
            return std::nullopt;
        QByteArray value = bytes.mid(at + prefix.size(), end - at - prefix.size());
        at = end + 1;
        return value;
    };
    const auto people = line("people ");
    if (!people)
        return std::nullopt;
    const qsizetype digitsFrom = people->startsWith('-') ? 1 : 0;
    if (!allDigits(*people, digitsFrom, people->size()) || people->size() > 10)
        return std::nullopt;
    const int count = people->toInt();
    if (count < -1)
        return std::nullopt;
    const auto command = line("command ");
    if (!command || at >= bytes.size() || bytes.at(at) != '\n')
        return std::nullopt;
    Header header;
    header.people = count;
    header.command = QString::fromUtf8(*command);
    header.length = at + 1;
    return header;
}

// Opens a version for reading and checks that it is whole: a regular file of the size its
// name gives, with a header that reads. Gives the open descriptor and the header.
struct OpenedVersion {
    int fd = -1;
    Header header;
};
std::optional<OpenedVersion> openVersion(const QString &keyFolder, const VersionName &name) {
    const QByteArray path = QFile::encodeName(keyFolder) + '/' + name.name;
    FileDescriptor fd(::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != name.fileSize)
        return std::nullopt;
    QByteArray head(static_cast<qsizetype>(std::min<qint64>(maxHeaderSize, st.st_size)),
                    Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < head.size()) {
        const ssize_t n =
            ::read(fd.get(), head.data() + filled, static_cast<size_t>(head.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return std::nullopt;
        filled += n;
    }
    const auto header = parseHeader(head);
    if (!header)
        return std::nullopt;
    return OpenedVersion{fd.release(), *header};
}

// The path a file's versions are kept under: its canonical path, or where its folder is
// gone, the path made absolute.
QString keyPathOf(const QString &filePath) {
    const Result<QString> canonical = canonicalTargetPath(filePath);
    if (canonical)
        return *canonical;
    return QDir::cleanPath(QFileInfo(filePath).absoluteFilePath());
}

// What this program last found the versions under a root to take, and how much it has added
// since. Reading every file's folder on every keep would cost a command more the more lists
// have versions; so the folders are read again only every so many keeps, or when what was
// added may have passed the bound. Versions that another program keeps meanwhile are counted
// at the next reading.
struct RootUsage {
    qint64 total = -1; // not read yet
    int keepsSinceReading = 0;
};
constexpr int keepsBetweenReadings = 32;
std::mutex usageMutex;
std::map<QString, RootUsage> usageByRoot;

// Drops the oldest versions of a file beyond `maxPerFile`, then the oldest of all files while
// they take more than `maxTotalBytes`. `own` is the file's versions, oldest first, the one
// just kept (of `addedSize` bytes) among them.
void prune(const QString &root, const QString &keyFolder, const std::vector<VersionName> &own,
           qint64 addedSize, int maxPerFile, qint64 maxTotalBytes) {
    const QByteArray folderNative = QFile::encodeName(keyFolder);
    const std::size_t perFile = static_cast<std::size_t>(maxPerFile);
    const std::size_t dropped = own.size() > perFile ? own.size() - perFile : 0;
    qint64 droppedSize = 0;
    for (std::size_t i = 0; i < dropped; ++i) {
        if (::unlink((folderNative + '/' + own[i].name).constData()) == 0)
            droppedSize += own[i].fileSize;
    }

    const std::lock_guard<std::mutex> hold(usageMutex);
    RootUsage &usage = usageByRoot[root];
    if (usage.total >= 0 && usage.keepsSinceReading < keepsBetweenReadings) {
        usage.total += addedSize - droppedSize;
        ++usage.keepsSinceReading;
        if (usage.total <= maxTotalBytes)
            return;
    }

    // All files' versions against the bound in all; only their names are read, and this
    // file's are known already.
    struct Kept {
        QByteArray path;
        QByteArray name;
        qint64 size;
    };
    std::vector<Kept> all;
    qint64 total = 0;
    for (std::size_t i = dropped; i < own.size(); ++i) {
        all.push_back({folderNative + '/' + own[i].name, own[i].name, own[i].fileSize});
        total += own[i].fileSize;
    }
    const QByteArray rootNative = QFile::encodeName(root);
    const QByteArray ownKey = folderNative.mid(folderNative.lastIndexOf('/') + 1);
    for (const QByteArray &key : entryNames(root, isKeyName)) {
        if (key == ownKey)
            continue;
        const QString folder = root + QLatin1Char('/') + QString::fromLatin1(key);
        for (const VersionName &v : versionNames(folder)) {
            all.push_back({rootNative + '/' + key + '/' + v.name, v.name, v.fileSize});
            total += v.fileSize;
        }
    }
    if (total > maxTotalBytes) {
        std::sort(all.begin(), all.end(),
                  [](const Kept &a, const Kept &b) { return a.name < b.name; });
        for (const Kept &k : all) {
            if (total <= maxTotalBytes)
                break;
            if (::unlink(k.path.constData()) == 0 || errno == ENOENT)
                total -= k.size;
        }
    }
    usage.total = total;
    usage.keepsSinceReading = 0;
}

} // namespace

VersionStore::VersionStore(QString rootDir)
    : m_root(std::move(rootDir)) {}

QString VersionStore::defaultRoot() {
    // Only an absolute XDG_STATE_HOME counts; a relative one is to be ignored.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/nomenkin");
}

void VersionStore::setBounds(int maxPerFile, qint64 maxTotalBytes) {
    m_maxPerFile = std::max(maxPerFile, 1);
    m_maxTotalBytes = std::max<qint64>(maxTotalBytes, 0);
}

QString VersionStore::keyFolder(const QString &canonicalPath) const {
    const QByteArray hash =
        QCryptographicHash::hash(canonicalPath.toUtf8(), QCryptographicHash::Sha256).toHex();
    return m_root + QLatin1Char('/') + QString::fromLatin1(hash);
}

Status VersionStore::keep(const QString &filePath, const QByteArray &replacedBytes,
                          const QString &command, int people) {
    if (filePath.isEmpty())
        return Failure{notKept(
            QT_TRANSLATE_NOOP("Storage", "No earlier version was kept: no file is named."))};
    const QString keyPath = keyPathOf(filePath);
    const QByteArray header = makeHeader(command, people);
    const qint64 fileSize = header.size() + replacedBytes.size();
    if (fileSize > m_maxTotalBytes)
        return Failure{
            notKept(QT_TRANSLATE_NOOP("Storage", "No earlier version was kept: %1 is "
                                                 "larger than the room for earlier "
                                                 "versions (%2)."))
                .arg(shownPath(keyPath), QLocale::c().formattedDataSize(m_maxTotalBytes))};

    const QString folder = keyFolder(keyPath);
    const QByteArray folderNative = QFile::encodeName(folder);
    // The file's versions so far. Where there are none, the folder may still have to be made,
    // and the path it stands for written, once, whole or not at all.
    std::vector<VersionName> kept = versionNames(folder);
    const QByteArray pathFile = folderNative + '/' + pathFileName;
    struct stat st {};
    if (kept.empty()) {
        if (const Status made = makeFolder(folder); !made)
            return made;
    }
    if (kept.empty() && ::lstat(pathFile.constData(), &st) != 0) {
        const CreatedFile created = createWithRandomName(
            [&](const QByteArray &digits) { return folderNative + "/.path." + digits; },
            O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
        const QByteArray &temporary = created.path;
        FileDescriptor fd(created.fd);
        if (fd.get() < 0)
            return notWrittenIn(folder, created.error);
        const int error = writeAll(fd.get(), keyPath.toUtf8() + '\n', {});
        if (error != 0 || ::close(fd.release()) != 0 ||
            ::rename(temporary.constData(), pathFile.constData()) != 0) {
            const int failed = error != 0 ? error : errno;
            ::unlink(temporary.constData());
            return notWrittenIn(folder, failed);
        }
    }

    // Later than any version this program kept before, so that two keeps within one step of
    // the clock still come in the order they were made.
    qint64 now = microsecondsNow();
    qint64 last = lastKeptUsecs.load();
    while (!lastKeptUsecs.compare_exchange_weak(last, std::max(now, last + 1))) {
    }
    now = std::max(now, last + 1);
    const CreatedFile created = createWithRandomName(
        [&](const QByteArray &digits) {
            return folderNative + '/' + QByteArray::number(now).rightJustified(timeDigits, '0') +
                   '-' + digits + '-' + QByteArray::number(fileSize) + ".ver";
        },
        O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (created.fd < 0 && created.error != EEXIST)
        return notWrittenIn(folder, created.error);
    if (created.fd < 0)
        return Failure{notKept(QT_TRANSLATE_NOOP("Storage", "No earlier version was kept: cannot "
                                                            "find a free name in %1."))
                           .arg(shownPath(folder))};
    const QByteArray &versionPath = created.path;
    FileDescriptor fd(created.fd);
    int error = writeAll(fd.get(), header, replacedBytes);
    if (error == 0 && ::close(fd.release()) != 0)
        error = errno;
    if (error != 0) {
        // Never left half-written: it would not be shown, but would take room.
        ::unlink(versionPath.constData());
        return notWrittenIn(folder, error);
    }
    kept.push_back(*parseVersionName(versionPath.mid(versionPath.lastIndexOf('/') + 1)));
    // Among the others by its time: a version from a clock set ahead may be newer still.
    std::sort(kept.begin(), kept.end(),
              [](const VersionName &a, const VersionName &b) { return a.name < b.name; });
    prune(m_root, folder, kept, fileSize, m_maxPerFile, m_maxTotalBytes);
    return Status::success();
}

QList<EarlierVersion> VersionStore::versions(const QString &filePath) const {
    QList<EarlierVersion> out;
    if (filePath.isEmpty())
        return out;
    const QString folder = keyFolder(keyPathOf(filePath));
    const std::vector<VersionName> names = versionNames(folder);
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        const auto opened = openVersion(folder, *it);
        if (!opened)
            continue;
        ::close(opened->fd);
        EarlierVersion v;
        v.id = QString::fromLatin1(it->name);
        v.when = QDateTime::fromMSecsSinceEpoch(it->usecs / 1000, Qt::UTC);
        v.command = opened->header.command;
        v.people = opened->header.people;
        v.size = it->fileSize - opened->header.length;
        out.append(v);
    }
    return out;
}

Result<QByteArray> VersionStore::read(const QString &filePath, const QString &id) const {
    const auto name = parseVersionName(id.toLatin1());
    if (id.isEmpty() || !name || QString::fromLatin1(name->name) != id)
        return Failure{QStringLiteral("There is no earlier version %1.").arg(id)};
    const QString keyPath = keyPathOf(filePath);
    const QString folder = keyFolder(keyPath);
    const auto opened = openVersion(folder, *name);
    if (!opened)
        return Failure{QStringLiteral("The earlier version %1 of %2 is gone or damaged.")
                           .arg(id, shownPath(keyPath))};
    FileDescriptor fd(opened->fd);
    const qsizetype bodySize = static_cast<qsizetype>(name->fileSize - opened->header.length);
    QByteArray bytes(bodySize, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bodySize) {
        const ssize_t n =
            ::pread(fd.get(), bytes.data() + filled, static_cast<size_t>(bodySize - filled),
                    static_cast<off_t>(opened->header.length + filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Failure{QStringLiteral("The earlier version %1 of %2 cannot be read.")
                               .arg(id, shownPath(keyPath))};
        filled += n;
    }
    return bytes;
}
