// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QList>
#include <QString>

#include <cstdint>

// People of one list who are probably one person: pairs of named slots that share a name, or
// nearly, or a phone number, an e-mail address, or where one's alias is the other's name. Names
// and aliases are compared with the folding and the edit distance of the search's close
// matches; a phone number by its digits, an e-mail address without case. Two empty texts are
// never alike, and a slot without a name is no person.
namespace duplicates {

// Nearest first.
enum class Reason : std::uint8_t {
    SameName,        // the very same name
    NameCaseAccents, // the same name once case, accents and blanks around it are left aside
    OneLetterOff,    // the folded names one edit apart (5 letters or more)
    SamePhone,       // the same digits
    SameEmail,       // the same address, without case and blanks around it
    AliasIsName,     // an alias of one, folded, is the other's folded name
};

// The reason in the words the user sees: "same name", "same name but for case or accents",
// "one letter off", "same phone", "same e-mail", "one's alias is the other's name".
QString describe(Reason reason);

// Two slots, the lower first, and every reason that joins them, nearest first.
struct Pair {
    int first = 0;
    int second = 0;
    QList<Reason> reasons;

    Reason nearest() const { return reasons.first(); }
    // "same name, same phone"
    QString reasonText() const;
    friend bool operator==(const Pair &, const Pair &) = default;
};

// Every pair of the list's people that some reason joins, nearest first: by the nearest
// reason, then by how many reasons, then in slot order. Three people who are one give the
// three pairs among them.
QList<Pair> findDuplicates(const ListDocument &document);

// The folded form of a list text as the close matches see it, without blanks around it.
QString foldedText(const QString &text);

} // namespace duplicates
