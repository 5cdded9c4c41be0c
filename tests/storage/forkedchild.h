// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A child process for tests that need a second program at work: forked, it runs a function
// and says when it has got somewhere by writing one byte to a pipe that the test waits on.

#include <cerrno>
#include <csignal>
#include <functional>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class ForkedChild {
public:
    // Runs `work` in a child; `work` calls signalReady() when it has got where the test waits
    // for it, and its return value is the child's exit code. The child dies with the test.
    explicit ForkedChild(const std::function<int(ForkedChild &)> &work) {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(fds[0]);
            m_signalFd = fds[1];
            ::_exit(work(*this));
        }
        ::close(fds[1]);
        m_readyFd = fds[0];
    }
    ~ForkedChild() {
        if (m_pid > 0 && !m_reaped) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_readyFd >= 0)
            ::close(m_readyFd);
    }
    ForkedChild(const ForkedChild &) = delete;
    ForkedChild &operator=(const ForkedChild &) = delete;

    bool started() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }

    // In the child: tells the test it may go on.
    void signalReady() {
        const char byte = 'r';
        while (::write(m_signalFd, &byte, 1) < 0 && errno == EINTR) {
        }
    }
    // In the child: waits until killed.
    [[noreturn]] static void waitForKill() {
        for (;;)
            ::pause();
    }

    // In the test: waits up to `timeoutMs` for the child's signal.
    bool waitReady(int timeoutMs = 20000) {
        pollfd p{m_readyFd, POLLIN, 0};
        int n;
        while ((n = ::poll(&p, 1, timeoutMs)) < 0 && errno == EINTR) {
        }
        char byte;
        return n == 1 && ::read(m_readyFd, &byte, 1) == 1;
    }
    // In the test: kills the child with SIGKILL and reaps it; true if it died of that.
    bool killAndReap() {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        m_reaped = ::waitpid(m_pid, &status, 0) == m_pid;
        return m_reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // In the test: waits for the child to end; its exit code, or -1 if it did not exit.
    int exitCode() {
        int status = 0;
        m_reaped = ::waitpid(m_pid, &status, 0) == m_pid;
        return m_reaped && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_readyFd = -1;
    int m_signalFd = -1;
    bool m_reaped = false;
};
