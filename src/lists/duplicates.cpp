// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/duplicates.h"

#include "lists/editdistance.h"
#include "lists/textfold.h"
#include "storage/codepage.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace duplicates {
namespace {

// The edit distance of the search counts from five letters on: shorter names one letter apart
// are as often two people as one.
constexpr qsizetype oneOffLength = 5;

// What is compared of one named slot.
struct Person {
    int slot = 0;
    QString name;          // as stored
    std::u16string folded; // folded name
    QString phone;         // its digits
    QString email;         // case-folded
};

// The folded forms of the code page's bytes, as UTF-16 strings, made once.
const std::array<std::u16string, 256> &byteFolds() {
    static const std::array<std::u16string, 256> folds = [] {
        std::array<std::u16string, 256> out;
        const std::array<QString, 256> &table = textfold::codePageFolds();
        for (std::size_t b = 0; b < out.size(); ++b)
            out[b] = table[b].toStdU16String();
        return out;
    }();
    return folds;
}

void trim(std::u16string &text) {
    auto blank = [](char16_t c) {
        return QChar::isSpace(c);
    };
    std::size_t end = text.size();
    while (end > 0 && blank(text[end - 1]))
        --end;
    std::size_t begin = 0;
    while (begin < end && blank(text[begin]))
        ++begin;
    text.assign(text, begin, end - begin);
}

// A hash of folded texts that can be worked out byte by byte from each byte's folded form,
// without the folded text itself: the hash of a text joined from parts is the parts' hashes
// joined with the powers of the base.
constexpr std::uint64_t hashBase = 1000003;

std::uint64_t foldedHash(const std::u16string &folded) {
    std::uint64_t hash = 0;
    for (const char16_t c : folded)
        hash = hash * hashBase + c;
    return hash;
}

// What the hash needs of each byte of the code page: its folded form's hash and the base to
// the power of its length, and whether it folds to blanks only (or to nothing), or to blanks
// and letters both.
struct ByteHash {
    std::uint64_t hash = 0;
    std::uint64_t power = 1;
    bool blank = false;
    bool partlyBlank = false;
};

const std::array<ByteHash, 256> &byteHashes() {
    static const std::array<ByteHash, 256> hashes = [] {
        std::array<ByteHash, 256> out;
        const std::array<std::u16string, 256> &folds = byteFolds();
        for (std::size_t b = 0; b < out.size(); ++b) {
            ByteHash &h = out[b];
            int blanks = 0;
            for (const char16_t c : folds[b]) {
                h.hash = h.hash * hashBase + c;
                h.power *= hashBase;
                blanks += QChar::isSpace(c) ? 1 : 0;
            }
            h.blank = blanks == static_cast<int>(folds[b].size());
            h.partlyBlank = blanks > 0 && !h.blank;
        }
        return out;
    }();
    return hashes;
}

// The hash of the folded form of `size` bytes at `bytes` without blanks around it, as
// foldedHash gives it for foldBytes' result; false where a byte at either end folds to
// blanks and letters both, and only the folded text itself can tell.
bool hashBytes(const char *bytes, std::size_t size, std::uint64_t &hash) {
    const std::array<ByteHash, 256> &hashes = byteHashes();
    auto at = [&](std::size_t i) -> const ByteHash & {
        return hashes[static_cast<unsigned char>(bytes[i])];
    };
    std::size_t begin = 0;
    while (begin < size && at(begin).blank)
        ++begin;
    std::size_t end = size;
    while (end > begin && at(end - 1).blank)
        --end;
    if (begin < end && (at(begin).partlyBlank || at(end - 1).partlyBlank))
        return false;
    // The two halves hashed side by side and joined, the same sum regrouped (the arithmetic is
    // modulo 2^64, where it regroups exactly): each multiplication waited for the one before
    // it, byte after byte, which made this loop most of the search for aliases.
    const std::size_t half = (end - begin) / 2;
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::uint64_t secondPower = 1;
    for (std::size_t i = begin, j = begin + half; i < begin + half; ++i, ++j) {
        first = first * at(i).power + at(i).hash;
        second = second * at(j).power + at(j).hash;
        secondPower *= at(j).power;
    }
    if ((end - begin) % 2 != 0) {
        second = second * at(end - 1).power + at(end - 1).hash;
        secondPower *= at(end - 1).power;
    }
    const std::uint64_t h = first * secondPower + second;
    hash = h;
    return true;
}

// Folds `size` bytes of the code page at `bytes` into `out`, without blanks around it.
void foldBytes(const char *bytes, std::size_t size, std::u16string &out) {
    const std::array<std::u16string, 256> &folds = byteFolds();
    out.clear();
    for (std::size_t i = 0; i < size; ++i)
        out += folds[static_cast<unsigned char>(bytes[i])];
    trim(out);
}

// Folds a text of the document, from the file's bytes where the slot is as read.
class TextFolder {
public:
    explicit TextFolder(const ListDocument &document)
        : m_document(document) {}

    void fold(int slot, int item, std::u16string &out) {
        if (const PersonSpans *spans = m_document.unchangedSpans(slot)) {
            const TextSpan &span = (*spans)[static_cast<std::size_t>(item)];
            foldBytes(m_document.fileBytes().constData() + span.offset, span.size, out);
            return;
        }
        const PersonRecord &person = m_document.person(slot);
        const QString &text = item < firstAliasText ? person.field(static_cast<PersonField>(item))
                                                    : person.alias(item - firstAliasText + 1);
        out = foldedText(text).toStdU16String();
    }

    // The hash of the folded text, as foldedHash gives it.
    std::uint64_t hash(int slot, int item, std::u16string &scratch) {
        std::uint64_t h = 0;
        if (const PersonSpans *spans = m_document.unchangedSpans(slot)) {
            const TextSpan &span = (*spans)[static_cast<std::size_t>(item)];
            if (hashBytes(m_document.fileBytes().constData() + span.offset, span.size, h))
                return h;
        }
        fold(slot, item, scratch);
        return foldedHash(scratch);
    }

    QString text(int slot, int item) const {
        if (const PersonSpans *spans = m_document.unchangedSpans(slot)) {
            const TextSpan &span = (*spans)[static_cast<std::size_t>(item)];
            return codepage::decode(m_document.fileBytes().constData() + span.offset, span.size);
        }
        return m_document.person(slot).field(static_cast<PersonField>(item));
    }

    // The first and the last letter of the folded text, told from the bytes at its two ends
    // alone; false where they cannot tell (a changed slot, a byte at an end that folds to
    // blanks and letters both, a text of blanks).
    bool ends(int slot, int item, char16_t &first, char16_t &last) const {
        const PersonSpans *spans = m_document.unchangedSpans(slot);
        if (!spans)
            return false;
        const TextSpan &span = (*spans)[static_cast<std::size_t>(item)];
        const auto *bytes = reinterpret_cast<const unsigned char *>(
            m_document.fileBytes().constData() + span.offset);
        const std::array<ByteHash, 256> &hashes = byteHashes();
        std::size_t begin = 0;
        while (begin < span.size && hashes[bytes[begin]].blank)
            ++begin;
        std::size_t end = span.size;
        while (end > begin && hashes[bytes[end - 1]].blank)
            --end;
        if (begin == end || hashes[bytes[begin]].partlyBlank || hashes[bytes[end - 1]].partlyBlank)
            return false;
        const std::array<std::u16string, 256> &folds = byteFolds();
        first = folds[bytes[begin]].front();
        last = folds[bytes[end - 1]].back();
        return true;
    }

    bool empty(int slot, int item) const {
        if (const PersonSpans *spans = m_document.unchangedSpans(slot))
            return (*spans)[static_cast<std::size_t>(item)].size == 0;
        const PersonRecord &person = m_document.person(slot);
        return item < firstAliasText ? person.field(static_cast<PersonField>(item)).isEmpty()
                                     : person.alias(item - firstAliasText + 1).isEmpty();
    }

private:
    const ListDocument &m_document;
};

QString phoneDigits(const QString &phone) {
    QString digits;
    for (const QChar c : phone)
        if (c.isDigit())
            digits += QChar(QLatin1Char(static_cast<char>('0' + c.digitValue())));
    return digits;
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
        //: Why two people look like duplicates
        return QCoreApplication::translate("Lists", "same name");
    case Reason::NameCaseAccents:
        //: Why two people look like duplicates
        return QCoreApplication::translate("Lists", "same name but for case or accents");
    case Reason::OneLetterOff:
        //: Why two people look like duplicates
        return QCoreApplication::translate("Lists", "one letter off");
    case Reason::SamePhone:
        //: Why two people look like duplicates
        return QCoreApplication::translate("Lists", "same phone");
    case Reason::SameEmail:
        //: Why two people look like duplicates
        return QCoreApplication::translate("Lists", "same e-mail");
    case Reason::AliasIsName:
        //: Why two people look like duplicates
        return QCoreApplication::translate("Lists", "one's alias is the other's name");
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
    TextFolder texts(document);
    std::vector<Person> people;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        const QString name = document.name(slot);
        if (name.isEmpty())
            continue;
        Person p;
        p.slot = slot;
        p.name = name;
        texts.fold(slot, static_cast<int>(PersonField::Name), p.folded);
        p.phone = phoneDigits(texts.text(slot, static_cast<int>(PersonField::Phone)));
        p.email = texts.text(slot, static_cast<int>(PersonField::Email)).trimmed().toCaseFolded();
        people.push_back(std::move(p));
    }

    Found found;
    QHash<QString, QList<int>> byName;
    std::unordered_map<std::u16string, QList<int>> byFoldedName;
    std::unordered_set<std::uint64_t> foldedNameHashes;
    // One bit for each name's hash, from its top bits: most aliases are told apart by it,
    // before the set's lookup and its division.
    std::array<std::uint64_t, 64> nameHashBits{};
    auto hashBit = [](std::uint64_t hash) {
        return static_cast<std::size_t>(hash >> 52);
    };
    // The same for the first and last letters of each name, told before any hashing.
    std::array<std::uint64_t, 64> nameEndBits{};
    auto endBit = [](char16_t first, char16_t last) {
        return (std::size_t(first) * 131 + std::size_t(last)) % 4096;
    };
    QHash<QString, QList<int>> byPhone;
    QHash<QString, QList<int>> byEmail;
    for (const Person &p : people) {
        byName[p.name] << p.slot;
        if (!p.folded.empty()) {
            byFoldedName[p.folded] << p.slot;
            const std::uint64_t hash = foldedHash(p.folded);
            foldedNameHashes.insert(hash);
            nameHashBits[hashBit(hash) / 64] |= std::uint64_t(1) << (hashBit(hash) % 64);
            const std::size_t ends = endBit(p.folded.front(), p.folded.back());
            nameEndBits[ends / 64] |= std::uint64_t(1) << (ends % 64);
        }
        if (!p.phone.isEmpty())
            byPhone[p.phone] << p.slot;
        if (!p.email.isEmpty())
            byEmail[p.email] << p.slot;
    }
    joinGroups(found, byName, Reason::SameName);
    joinGroups(found, byPhone, Reason::SamePhone);
    joinGroups(found, byEmail, Reason::SameEmail);
    // Every alias folded into one buffer, looked up among the folded names.
    std::u16string alias;
    for (const Person &p : people) {
        for (int a = 0; a < maxAliases; ++a) {
            const int item = firstAliasText + a;
            if (texts.empty(p.slot, item))
                continue;
            // Most aliases are no name at all: their hash tells it without folding them.
            if (char16_t first = 0, last = 0; texts.ends(p.slot, item, first, last)) {
                const std::size_t ends = endBit(first, last);
                if ((nameEndBits[ends / 64] & (std::uint64_t(1) << (ends % 64))) == 0)
                    continue;
            }
            const std::uint64_t hash = texts.hash(p.slot, item, alias);
            if ((nameHashBits[hashBit(hash) / 64] & (std::uint64_t(1) << (hashBit(hash) % 64))) ==
                    0 ||
                !foldedNameHashes.contains(hash))
                continue;
            texts.fold(p.slot, item, alias);
            if (alias.empty())
                continue;
            const auto named = byFoldedName.find(alias);
            if (named == byFoldedName.end())
                continue;
            for (const int other : named->second)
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
            if (editdistance::restricted(a.folded, b.folded, 1) == 1)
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
