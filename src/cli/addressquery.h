// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/closematch.h"
#include "storage/listregistry.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The address query of terminal mail programs: the people of every registered list whose
// name, nickname, aliases or e-mail come near a typed text, as e-mail, name and list.
namespace addressquery {

// One person's address, every item a non-empty line of text without tabs.
struct Address {
    QString email;
    QString name; // the person's name; for a nameless slot its nickname, else the address
    QString list; // the list as registered
    closematch::Closeness closeness = closematch::Closeness::None;

    friend bool operator==(const Address &, const Address &) = default;
};

// A registered list that could not be read; its people are left out.
struct ListFailure {
    QString list;
    QString reason;
};

struct Answer {
    bool registryRead = true;
    QString registryFailure; // why "Lists.dat" could not be read; then nothing was searched
    QList<Address> addresses;
    QList<ListFailure> failures;
};

// Matches `typed` with the search's close-match folding against the name, nickname, aliases
// and e-mail of every person in every list named in the registry at `registryPath` (each list
// file entry + ".lst", relative to the working directory). A person without an e-mail is left
// out; one that matches gives one address, ranked by its nearest text. Nearest first, then in
// registry and slot order. An empty text matches nothing. The lists are shared among up to
// `maxThreads` threads (0: as many as help); the answer is the same whatever their number.
Answer findAddresses(const QString &typed, const QString &registryPath = registryFileName,
                     unsigned maxThreads = 0);

// The answer as the lines mail programs read, made straight from the lists' bytes: what
// answerLines(findAddresses(typed), typed, header) gives, without an Address for each person.
// What `nomenkin query` writes.
struct Lines {
    bool registryRead = true;
    QString registryFailure; // as in Answer
    QList<ListFailure> failures;
    qsizetype addresses = 0; // the lines after the first
    // The answer in pieces, in order: the first line, then each list's lines closeness by
    // closeness. They are written out as they are, without being joined into one buffer.
    QList<QByteArray> pieces;

    QByteArray bytes() const; // the pieces joined
};
Lines findAddressLines(const QString &typed, bool header,
                       const QString &registryPath = registryFileName, unsigned maxThreads = 0);

// The lines mail programs read: with `header`, a first line of free text that says how many
// addresses were found for `typed` (or that none was) and names the lists not searched, then
// "email<TAB>name<TAB>list" for each address, in UTF-8. Every line ends with '\n'.
QByteArray answerLines(const Answer &answer, const QString &typed, bool header);

} // namespace addressquery
