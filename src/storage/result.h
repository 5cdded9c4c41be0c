// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

// A failure told in words a person can read: which file, what went wrong.
struct Failure {
    QString reason;
};

// The outcome of an operation that gives a value: the value, or the reason it could not.
// Reaching for the value of a failure is a programming error: it stops the program with the
// failure's reason, in every build.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value)
        : m_value(std::move(value)) {}
    Result(Failure failure)
        : m_error(std::move(failure.reason)) {}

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

    const QString &error() const { return m_error; }

private:
    void requireValue() const {
        if (!m_value.has_value()) [[unlikely]]
            qFatal("The value of a failed result was used: %s", qUtf8Printable(m_error));
    }

    std::optional<T> m_value;
    QString m_error;
};

// The outcome of an operation that gives nothing back but success or a reason.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure)
        : m_ok(false)
        , m_error(std::move(failure.reason)) {}
    static Status success() { return Status(); }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString &error() const { return m_error; }

private:
    bool m_ok = true;
    QString m_error;
};
