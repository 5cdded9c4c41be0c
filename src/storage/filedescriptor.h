// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

// An open file descriptor, closed when this goes; release() hands it on. `closeCall` is how it
// is closed (the safe replacement passes the call tests can make fail).
class FileDescriptor {
public:
    using CloseCall = int (*)(int);

    explicit FileDescriptor(int fd, CloseCall closeCall = ::close)
        : m_fd(fd)
        , m_close(closeCall) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            m_close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    int release() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
    CloseCall m_close;
};
