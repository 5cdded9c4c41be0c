// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>
#include <functional>

// The account passwords, in the desktop's secret store (through QtKeychain) and nowhere else:
// never in a file of the program's, never in a fallback file. Where no secret store answers,
// the caller asks the user each session and keeps the password in memory only.
namespace passwordstore {

struct Lookup {
    enum class Status {
        Found,     // `password` holds it
        NotStored, // the store answered: none is kept for the account
        NoStore,   // no secret store answered (none runs, or it refused, or took too long)
    };
    Status status = Status::NoStore;
    QString password;
};

// The name the secret store keeps an account's password under: the user and the server's
// origin ("ann@https://dav.example.org").
QString keyOf(const QString &server, const QString &user);

// Each call answers once, later, on the caller's thread (which runs an event loop).
void read(const QString &key, std::function<void(Lookup)> done);
// `done` gets whether the store took it.
void write(const QString &key, const QString &password, std::function<void(bool)> done);
// Removes a stored password; `done` gets whether none is kept now.
void remove(const QString &key, std::function<void(bool)> done);

// read(), waiting for the answer at most `limit` (a store that would first ask the user to
// unlock it never answers in time): NoStore then. For the command line, which never waits for
// a person.
Lookup readNow(const QString &key, std::chrono::milliseconds limit);

} // namespace passwordstore
