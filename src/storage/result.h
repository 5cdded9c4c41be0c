// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// What kind of failure it is, for the few that the interface words itself: their words name
// the window's controls or say what to do there, which is not the core's to say. Every other
// failure is told by its reason alone.
enum class FailureKind {
    Reason,      // the reason says it all
    NoListNamed, // a command that needs a list file was given none
    OldFormat,   // `subject` is a list file in the format of earlier versions
    ListExists,  // `subject` is the file that a new list would have been, and it exists
};

// A failure told in words a person can read: which file, what went wrong. A failure of a kind
// the interface words itself still has a reason, in plain words that name no control.
struct Failure {
    QString reason;
    FailureKind kind = FailureKind::Reason;
    QString subject{}; // the file a kind is about, as the command was given it
};

// The outcome of an operation that gives a value: the value, or the reason it could not.
// Reaching for the value of a failure is a programming error: it stops the program with the
// failure's reason, in every build.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value)
        : m_value(std::move(value)) {}
    Result(Failure failure)
        : m_failure(std::move(failure)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    const T &value() const & {
        requireValue();
        return *m_value;
    }
    T &value() & {
        requireValue();
        return *m_value;
    }
    T &&value() && {
        requireValue();
        return std::move(*m_value);
    }
    const T &operator*() const & { return value(); }
    T &operator*() & { return value(); }
    const T *operator->() const { return &value(); }
    T *operator->() { return &value(); }

    const QString &error() const { return m_failure.reason; }
    const Failure &failure() const { return m_failure; }

private:
    void requireValue() const {
        if (!m_value.has_value()) [[unlikely]]
            qFatal("The value of a failed result was used: %s", qUtf8Printable(m_failure.reason));
    }

    std::optional<T> m_value;
    Failure m_failure;
};

// The outcome of an operation that gives nothing back but success or a reason.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure)
        : m_ok(false)
        , m_failure(std::move(failure)) {}
    static Status success() { return Status(); }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString &error() const { return m_failure.reason; }
    const Failure &failure() const { return m_failure; }

private:
    bool m_ok = true;
    Failure m_failure;
};
