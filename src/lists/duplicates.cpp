// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/duplicates.h"

#include "lists/closematch.h"
#include "lists/textfold.h"
#include "storage/codepage.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <map>

namespace duplicates {
namespace {

// The edit distance of the search counts from five letters on: shorter names one letter apart
// are as often two people as one.
constexpr qsizetype oneOffLength = 5;

// What is compared of one named slot.
struct Person {
    int slot = 0;
    QString name;           // as stored
    std::u16string folded;  // folded name
    QString phone;          // its digits
    QString email;          // case-folded
    QList<QString> aliases; // folded, non-empty, each once
};

QString phoneDigits(const QString &phone) {
    QString digits;
    for (const QChar c : phone)
        if (c.isDigit())
            digits += QChar(QLatin1Char(static_cast<char>('0' + c.digitValue())));
    return digits;
}

std::u16string toU16(const QString &text) {
    return std::u16string(reinterpret_cast<const char16_t *>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

// The pairs found so far, each with the set of its reasons as bits.
using Found = std::map<std::pair<int, int>, unsigned>;

void join(Found &found, int a, int b, Reason reason) {
    if (a == b)
        return;
    found[{std::min(a, b), std::max(a, b)}] |= 1u << static_cast<unsigned>(reason);
}

// Every pair within each group of slots that share a key.
void joinGroups(Found &found, const QHash<QString, QList<int>> &groups, Reason reason) {
    for (const QList<int> &slots : groups)
        for (qsizetype i = 0; i < slots.size(); ++i)
            for (qsizetype j = i + 1; j < slots.size(); ++j)
                join(found, slots[i], slots[j], reason);
}

} // namespace

QString describe(Reason reason) {
    switch (reason) {
    case Reason::SameName:
        return QStringLiteral("same name");
    case Reason::NameCaseAccents:
        return QStringLiteral("same name but for case or accents");
    case Reason::OneLetterOff:
        return QStringLiteral("one letter off");
    case Reason::SamePhone:
        return QStringLiteral("same phone");
    case Reason::SameEmail:
        return QStringLiteral("same e-mail");
    case Reason::AliasIsName:
        return QStringLiteral("one's alias is the other's name");
    }
    return QString();
}

QString Pair::reasonText() const {
    QStringList words;
    for (const Reason reason : reasons)
        words << describe(reason);
    return words.join(QStringLiteral(", "));
}

QString foldedText(const QString &text) {
    // A list text folds byte by byte through the code page's table, as the search folds it;
    // a text the code page cannot hold (not from a list file) is transliterated whole.
    if (codepage::firstUnencodable(text) >= 0)
        return textfold::fold(text).trimmed();
    const std::array<QString, 256> &folds = textfold::codePageFolds();
    QString out;
    out.reserve(text.size());
    QByteArray bytes;
    codepage::encodeAppend(text, bytes);
    for (const char byte : bytes)
        out += folds[static_cast<unsigned char>(byte)];
    return out.trimmed();
}

QList<Pair> findDuplicates(const ListDocument &document) {
    std::vector<Person> people;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        const QString name = document.name(slot);
        if (name.isEmpty())
            continue;
        const PersonRecord &record = document.person(slot);
        Person p;
        p.slot = slot;
        p.name = name;
        p.folded = toU16(foldedText(name));
        p.phone = phoneDigits(record.phone);
        p.email = record.email.trimmed().toCaseFolded();
        for (const QString &alias : record.aliases) {
            if (alias.isEmpty())
                continue;
            const QString folded = foldedText(alias);
            if (!folded.isEmpty() && !p.aliases.contains(folded))
                p.aliases << folded;
        }
        people.push_back(std::move(p));
    }

    Found found;
    QHash<QString, QList<int>> byName;
    QHash<QString, QList<int>> byFoldedName;
    QHash<QString, QList<int>> byPhone;
    QHash<QString, QList<int>> byEmail;
    for (const Person &p : people) {
        byName[p.name] << p.slot;
        if (!p.folded.empty())
            byFoldedName[QString::fromStdU16String(p.folded)] << p.slot;
        if (!p.phone.isEmpty())
            byPhone[p.phone] << p.slot;
        if (!p.email.isEmpty())
            byEmail[p.email] << p.slot;
    }
    joinGroups(found, byName, Reason::SameName);
    joinGroups(found, byPhone, Reason::SamePhone);
    joinGroups(found, byEmail, Reason::SameEmail);
    for (const Person &p : people) {
        for (const QString &alias : p.aliases) {
            const auto named = byFoldedName.constFind(alias);
            if (named == byFoldedName.constEnd())
                continue;
            for (const int other : *named)
                join(found, p.slot, other, Reason::AliasIsName);
        }
    }
    for (std::size_t i = 0; i < people.size(); ++i) {
        const Person &a = people[i];
        for (std::size_t j = i + 1; j < people.size(); ++j) {
            const Person &b = people[j];
            if (a.name == b.name || a.folded.empty() || b.folded.empty())
                continue;
            if (a.folded == b.folded) {
                join(found, a.slot, b.slot, Reason::NameCaseAccents);
                continue;
            }
            const qsizetype shorter =
                static_cast<qsizetype>(std::min(a.folded.size(), b.folded.size()));
            const qsizetype longer =
                static_cast<qsizetype>(std::max(a.folded.size(), b.folded.size()));
            if (shorter < oneOffLength || longer - shorter > 1)
                continue;
            if (closematch::editDistance(a.folded, b.folded, 1) == 1)
                join(found, a.slot, b.slot, Reason::OneLetterOff);
        }
    }

    QList<Pair> pairs;
    pairs.reserve(static_cast<qsizetype>(found.size()));
    for (const auto &[slots, bits] : found) {
        Pair pair{slots.first, slots.second, {}};
        for (unsigned r = 0; r <= static_cast<unsigned>(Reason::AliasIsName); ++r)
            if (bits & (1u << r))
                pair.reasons << static_cast<Reason>(r);
        pairs << std::move(pair);
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair &a, const Pair &b) {
        if (a.nearest() != b.nearest())
            return a.nearest() < b.nearest();
        return a.reasons.size() > b.reasons.size();
    });
    return pairs;
}

} // namespace duplicates
