// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/folderlock.h"

#include "storage/messagetext.h"
#include "storage/systemcalls.h"
#include "storage/targetpath.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Takes exclusive holds on whole folders by polling a non-blocking flock on a descriptor of each
// one, and turns to a QLockFile inside the folder where that cannot be done. lockFoldersOf() does
// the work: it resolves the paths to folders, puts these in one fixed order and gathers a Held for
// each in a local FolderLock. An early return therefore lets go of what was already taken, through
// the destructors. One deadline spans all the folders and both ways of locking. The flock call
// goes through a replaceable pointer that every lock of the process shares.
FlockCall currentFlock = ::flock;

QString busyMessage(const QString &folder) {
    return QCoreApplication::translate("Storage",
                                       "Another Nomenkin is changing the lists in %1; try again.")
        .arg(shownPath(folder));
}

// Sleeps `milliseconds`, or less where the deadline comes first.
void sleepBriefly(int milliseconds, const QDeadlineTimer &deadline) {
    // With 3 ms left, a pause of 8 becomes 3; a deadline that has just passed still gives 1, so
    // the polling never spins without sleeping.
    const qint64 left = std::max<qint64>(deadline.remainingTime(), 1);
    timespec wait{0, static_cast<long>(std::min<qint64>(milliseconds, left)) * 1000000L};
    // nanosleep() writes the unslept time back into `wait`, so a signal only splits the pause and
    // does not start it anew.
    while (::nanosleep(&wait, &wait) != 0 && errno == EINTR) {
    }
}

// The errors by which a file system says it does not do flock at all.
bool flockUnsupported(int error) {
    return error == EOPNOTSUPP || error == ENOLCK || error == EINVAL || error == ENOSYS;
}

} // namespace

// A finished hold has either an open `fd` or a `lockFile`, not both; `fd` is -1 while the lock
// file stands in. The destructor also serves a half-made Held, so the failure returns need no
// clean-up of their own.
struct FolderLock::Held {
    QString folder;
    int fd = -1;
    std::unique_ptr<QLockFile> lockFile;

    ~Held() {
        if (lockFile)
            lockFile->unlock();
        if (fd >= 0)
            ::close(fd); // closing the last descriptor of the description lets the flock go
    }
};

FlockCall &folderFlockCall() {
    return currentFlock;
}
void restoreDefaultFlock() {
    currentFlock = ::flock;
}

// Defined here and not in the header, because the vector's members need the complete Held.
FolderLock::FolderLock() = default;
FolderLock::~FolderLock() {
    unlock();
}
FolderLock::FolderLock(FolderLock &&other) noexcept = default;
// The own folders are let go before the other's are taken over. Without the check for
// self-assignment, unlock() would drop the very hold being moved.
FolderLock &FolderLock::operator=(FolderLock &&other) noexcept {
    if (this != &other) {
        unlock();
        m_held = std::move(other.m_held);
    }
    return *this;
}

QString FolderLock::lockFileName() {
    return QStringLiteral(".nomenkin-folder.lock");
}

QStringList FolderLock::folders() const {
    QStringList out;
    for (const auto &held : m_held)
        out.append(held->folder);
    return out;
}

bool FolderLock::usesLockFile() const {
    return std::any_of(m_held.begin(), m_held.end(),
                       [](const auto &held) { return held->lockFile != nullptr; });
}

// Each pop_back() destroys a Held, whose destructor does the release. With nothing held this does
// nothing, so it may be called again.
void FolderLock::unlock() {
    // Let go in the opposite order of taking.
    while (!m_held.empty())
        m_held.pop_back();
}

Result<FolderLock> FolderLock::lockFolderOf(const QString &filePath, int timeoutMs) {
    return lockFoldersOf(QStringList{filePath}, timeoutMs);
}

Result<FolderLock> FolderLock::lockFoldersOf(const QStringList &filePaths, int timeoutMs) {
    QStringList folders;
    for (const QString &path : filePaths) {
        const Result<QString> folder = canonicalTargetFolder(path);
        if (!folder)
            return Failure{
                QCoreApplication::translate("Storage", "Cannot lock the folder of %1: %2")
                    .arg(shownPath(path), folder.error())};
        folders.append(*folder);
    }
    // Sorting comes first because std::unique drops only neighbouring repeats: /b, /a, /b becomes
    // /a, /b. A repeat left in would open the folder a second time and wait for the hold this same
    // call already has.
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());

    // A negative timeout counts as 0, since QDeadlineTimer would take -1 as "forever".
    const QDeadlineTimer deadline(std::max(timeoutMs, 0));
    FolderLock lock;
    for (const QString &folder : folders) {
        auto held = std::make_unique<Held>();
        held->folder = folder;
        const QByteArray native = QFile::encodeName(folder);
        // O_CLOEXEC matters for the lock itself: a program started meanwhile would inherit the
        // descriptor and keep the flock alive after it is closed here.
        held->fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        bool useLockFile = false;
        if (held->fd < 0) {
            // A folder that may be entered but not listed cannot be opened for flock; its
            // lock file still serves where the folder is writable.
            if (errno != EACCES)
                return Failure{
                    QCoreApplication::translate("Storage", "Cannot lock the folder %1: %2.")
                        .arg(shownPath(folder), systemError(errno))};
            useLockFile = true;
        }
        // Polled without blocking, so that the wait has an end.
        int wait = 1;
        while (!useLockFile) {
            if (currentFlock(held->fd, LOCK_EX | LOCK_NB) == 0)
                break;
            const int error = errno;
            if (error == EINTR)
                continue;
            if (flockUnsupported(error)) {
                ::close(held->fd);
                // Reset so that ~Held does not close the same number again, which may belong to
                // another file by then.
                held->fd = -1;
                useLockFile = true;
                break;
            }
            if (error != EWOULDBLOCK)
                return Failure{
                    QCoreApplication::translate("Storage", "Cannot lock the folder %1: %2.")
                        .arg(shownPath(folder), systemError(error))};
            // Looked at only after a failed try, so that a timeout of 0 still makes one.
            if (deadline.hasExpired())
                return Failure{busyMessage(folder)};
            sleepBriefly(wait, deadline);
            // The pauses run 1, 2, 4, 8, 10, 10 ms: a short hold is noticed quickly, a long one
            // costs little.
            wait = std::min(wait * 2, 10);
        }
        if (useLockFile) {
            held->lockFile =
                std::make_unique<QLockFile>(folder + QLatin1Char('/') + lockFileName());
            // Polled with short pauses too: QLockFile's own wait sleeps 100 ms and more at a
            // time. Each try also takes over the lock file of a holder that is gone.
            wait = 1;
            while (!held->lockFile->tryLock(0)) {
                switch (held->lockFile->error()) {
                case QLockFile::LockFailedError:
                    break;
                case QLockFile::PermissionError:
                    return Failure{QCoreApplication::translate(
                                       "Storage", "Cannot lock the folder %1: it is read-only.")
                                       .arg(shownPath(folder))};
                default:
                    return Failure{
                        QCoreApplication::translate("Storage", "Cannot lock the folder %1.")
                            .arg(shownPath(folder))};
                }
                if (deadline.hasExpired())
                    return Failure{busyMessage(folder)};
                sleepBriefly(wait, deadline);
                wait = std::min(wait * 2, 10);
            }
        }
        // Added only once locked, so `m_held` lists just the folders really held, in locking
        // order.
        lock.m_held.push_back(std::move(held));
    }
    return lock;
}
