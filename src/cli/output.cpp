// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace cli {

namespace {

bool outputStopped = false; // a write to standard output failed: nothing more goes there
bool outputBroken = false;  // and it failed otherwise than by a closed pipe

// After a read or a write of `fd` failed with `error`: whether to try again. A descriptor that
// does not wait (one the caller made non-blocking, which the program inherits) is waited for
// until it is ready for `event` (POLLIN, POLLOUT); a signal only interrupted the call. Anything
// else is a failure.
bool tryAgain(int fd, int error, short event) {
    if (error == EINTR)
        return true;
    if (error != EAGAIN && error != EWOULDBLOCK)
        return false;
    pollfd ready{fd, event, 0};
    while (::poll(&ready, 1, -1) < 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Writes all of the pieces to `fd`, as many at a time as the system takes; gives the errno of
// the write that failed, or 0.
int writeAll(int fd, const QList<QByteArray> &pieces) {
    std::vector<iovec> parts;
    parts.reserve(static_cast<std::size_t>(pieces.size()));
    for (const QByteArray &piece : pieces) {
        if (!piece.isEmpty())
            parts.push_back(iovec{const_cast<char *>(piece.constData()),
                                  static_cast<std::size_t>(piece.size())});
    }
    const long most = std::max(1L, ::sysconf(_SC_IOV_MAX));
    std::size_t next = 0;
    while (next < parts.size()) {
        const int count =
            static_cast<int>(std::min<std::size_t>(parts.size() - next, std::size_t(most)));
        ssize_t written = ::writev(fd, parts.data() + next, count);
        if (written < 0) {
            const int error = errno;
            if (tryAgain(fd, error, POLLOUT))
                continue;
            return error;
        }
        // What was written, whole parts and the start of the next one, is passed over.
        while (next < parts.size() && std::size_t(written) >= parts[next].iov_len) {
            written -= static_cast<ssize_t>(parts[next].iov_len);
            ++next;
        }
        if (written > 0) {
            parts[next].iov_base = static_cast<char *>(parts[next].iov_base) + written;
            parts[next].iov_len -= static_cast<std::size_t>(written);
        }
    }
    return 0;
}

// Makes a pipe at `fd` hold `size` bytes where the system lets it, so that a large answer is
// written at once and the program ends without waiting for the reader to take it in pieces.
// Nothing changes for anything else, or when the pipe may not grow.
void makeRoomInPipe(int fd, qsizetype size) {
#if defined(F_SETPIPE_SZ)
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode))
        return;
    const int room = ::fcntl(fd, F_GETPIPE_SZ);
    if (room < 0 || size <= room)
        return;
    // Never more than the system allows every user (1 MiB unless set otherwise); a larger
    // answer fills the pipe and waits as before.
    constexpr qsizetype largest = 1 << 20;
    (void)::fcntl(fd, F_SETPIPE_SZ, int(std::min(size, largest)));
#else
    (void)fd;
    (void)size;
#endif
}

// Takes the outcome of a write to standard output (its errno, or 0): true when it succeeded.
// A failed write ends the output, a closed pipe quietly, anything else told once.
bool finishWrite(int error) {
    if (error == 0)
        return true;
    outputStopped = true;
    if (error != EPIPE) {
        outputBroken = true;
        tellError(QCoreApplication::translate("CommandLine", "cannot write the output: %1")
                      .arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    return false;
}

} // namespace

void ignoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

bool writeOut(const QList<QByteArray> &pieces) {
    if (outputStopped)
        return false;
    qsizetype size = 0;
    for (const QByteArray &piece : pieces)
        size += piece.size();
    makeRoomInPipe(STDOUT_FILENO, size);
    return finishWrite(writeAll(STDOUT_FILENO, pieces));
}

bool writeOut(const QByteArray &bytes) {
    return writeOut(QList<QByteArray>{bytes});
}

bool writeOut(const QString &text) {
    return writeOut(text.toUtf8());
}

int readInput(QByteArray &bytes, qint64 most) {
    bytes.clear();
    constexpr qsizetype chunk = 1 << 16;
    while (bytes.size() < most) {
        const qsizetype at = bytes.size();
        const qsizetype room = std::min<qsizetype>(chunk, qsizetype(most) - at);
        bytes.resize(at + room);
        const ssize_t got = ::read(STDIN_FILENO, bytes.data() + at, static_cast<size_t>(room));
        if (got < 0) {
            const int error = errno;
            bytes.resize(at);
            if (tryAgain(STDIN_FILENO, error, POLLIN))
                continue;
            return error;
        }
        bytes.resize(at + got);
        if (got == 0)
            break;
    }
    return 0;
}

void writeError(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    // Nothing is left to tell a failure of standard error to.
    (void)writeAll(STDERR_FILENO, {bytes});
}

void tellError(const QString &text) {
    writeError(QStringLiteral("nomenkin: ") + text + QLatin1Char('\n'));
}

bool outputFailed() {
    return outputBroken;
}

} // namespace cli
