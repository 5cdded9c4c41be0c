// SPDX-License-Identifier: GPL-3.0-or-later
#include "baselines.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace baseline {

// Plain POSIX calls read and write whole files, giving the bare times that list operations are set
// against. The other two readers go through rawRead(), which leaves the buffer at its largest size
// so far, so the returned count, and not buffer.size(), says how many bytes are valid. The writers
// share a loop over short writes but differ in what a failure leaves: rawWriteSync() truncates the
// target first, while rawSafeReplace() touches only a side file until its rename. Errors come back
// as -1 or false, without a reason.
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
        // For a file of 10 bytes a fresh buffer has 11: the first read can fill 10, and the next
        // asks for 1 and gets 0, the end.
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
        // A file that grew after fstat can fill the buffer; a read of 0 bytes would then look like
        // the end of the file.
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
        // A last line without a line feed is not counted: "a\nb" gives 1.
        p = static_cast<const char *>(hit) + 1;
    }
    return size;
}

long long rawReadAll(const std::vector<std::string> &paths, unsigned threads) {
    std::atomic<std::size_t> next = 0;
    std::atomic<long long> total = 0;
    auto work = [&] {
        std::vector<char> buffer;
        long long read = 0;
        // The atomic increment gives each index to one thread only.
        for (std::size_t i = next++; i < paths.size(); i = next++)
            read += rawRead(paths[i], buffer);
        total += read;
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    // The helpers use this function's locals by reference, so they must end before it returns.
    for (std::thread &helper : helpers)
        helper.join();
    return total;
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

bool rawSafeReplace(const std::string &path, const char *data, std::size_t size) {
    const std::string::size_type slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    const std::string temp = path + ".new";
    // If the side file already exists this fails without removing it, as this call did not create
    // it.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    auto failed = [&temp](int open) {
        if (open >= 0)
            ::close(open);
        ::unlink(temp.c_str());
        return false;
    };
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failed(fd);
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    // The bytes must be on disk before the rename, or a crash could leave the path naming an
    // incomplete file.
    if (::fsync(fd) != 0)
        return failed(fd);
    if (::close(fd) != 0)
        return failed(-1);
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return failed(-1);
    // From here on the path already names the new file, even when false is returned.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0)
        return false;
    const bool synced = ::fsync(dirFd) == 0;
    return ::close(dirFd) == 0 && synced;
}

} // namespace baseline
