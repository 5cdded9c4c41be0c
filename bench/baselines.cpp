// SPDX-License-Identifier: GPL-3.0-or-later
#include "baselines.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace baseline {

long long rawRead(const std::string &path, std::vector<char> &buffer) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return -1;
    }
    // One byte of room more than the file, so that the read after the last one sees the end.
    const std::size_t room = static_cast<std::size_t>(st.st_size) + 1;
    if (buffer.size() < room)
        buffer.resize(room);
    std::size_t filled = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data() + filled, buffer.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return -1;
        }
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
        if (filled == buffer.size())
            buffer.resize(buffer.size() * 2);
    }
    ::close(fd);
    return static_cast<long long>(filled);
}

long long rawReadCountLines(const std::string &path, std::vector<char> &buffer, long long &lines) {
    const long long size = rawRead(path, buffer);
    lines = 0;
    if (size < 0)
        return size;
    const char *p = buffer.data();
    const char *end = p + size;
    while (p < end) {
        const void *hit = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        if (!hit)
            break;
        ++lines;
        p = static_cast<const char *>(hit) + 1;
    }
    return size;
}

bool rawWriteSync(const std::string &path, const char *data, std::size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

} // namespace baseline
