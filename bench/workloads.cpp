// SPDX-License-Identifier: GPL-3.0-or-later
#include "workloads.h"

#include "storage/listfile.h"

#include <random>

namespace workloads {
namespace {

// Words of names, places and descriptions as people type them, some in Windows-1252 beyond
// ASCII (accents, the typographic apostrophe).
const char16_t *const words[] = {u"Ann",
                                 u"Robert",
                                 u"José",
                                 u"Zoë",
                                 u"Müller",
                                 u"François",
                                 u"O’Neil",
                                 u"Smith",
                                 u"Leeds",
                                 u"London",
                                 u"Kraków",
                                 u"tall",
                                 u"quiet",
                                 u"friend",
                                 u"cousin",
                                 u"from",
                                 u"work",
                                 u"school",
                                 u"Annie",
                                 u"Bob",
                                 u"Jones",
                                 u"Margaret",
                                 u"Peggy",
                                 u"170 cm",
                                 u"30",
                                 u"0113 496 0000",
                                 u"ann@example.org",
                                 u"green",
                                 u"eyes,",
                                 u"likes",
                                 u"tea",
                                 u"football",
                                 u"Göteborg",
                                 u"Søren",
                                 u"the",
                                 u"and",
                                 u"with",
                                 u"old",
                                 u"neighbour",
                                 u"Élodie",
                                 u"Nan"};
// Counts the array's pointers, so words can be added freely; doing so changes the texts drawn from
// a given seed.
constexpr int wordCount = sizeof(words) / sizeof(words[0]);

// A text of `length` characters (at least one word, cut to length) made of random words.
QString text(std::mt19937 &random, int length) {
    // Both bounds are inclusive, hence the minus one.
    std::uniform_int_distribution<int> pick(0, wordCount - 1);
    QString out;
    // The spare 16 covers the overshoot of the last word: the longest has 15 characters, plus the
    // blank before it.
    out.reserve(length + 16);
    while (out.size() < length) {
        if (!out.isEmpty())
            out.append(QLatin1Char(' '));
        out.append(QString::fromUtf16(words[pick(random)]));
    }
    // The cut can fall inside a word or just after a blank. For length 4, "Ann tall" becomes "Ann
    // " and then "Annx", so the length stays exact. A length of 0 gives an empty text.
    out.truncate(length);
    // A text that ends in a blank is fine for the format, but real ones rarely do.
    if (out.endsWith(QLatin1Char(' ')))
        out.back() = QLatin1Char('x');
    return out;
}

// The length is drawn before the words, from the same generator, and both bounds can occur.
QString shortText(std::mt19937 &random) {
    std::uniform_int_distribution<int> length(10, 40);
    return text(random, length(random));
}

} // namespace

// One generator runs through the whole list, so the order of slots, fields and aliases decides
// which text lands where; the same seed repeats the same texts. Slots count from 1 up to and
// including maxPeople.
ListDocument fullList(std::uint32_t seed) {
    std::mt19937 random(seed);
    ListDocument document = newListDocument();
    for (int slot = 1; slot <= maxPeople; ++slot) {
        PersonRecord &person = document.edit(slot);
        for (PersonField field : personFields)
            person.field(field) = shortText(random);
        for (QString &alias : person.aliases)
            alias = shortText(random);
    }
    return document;
}

ListDocument longTextList(std::uint32_t seed, qint64 fileBytes) {
    ListDocument document = fullList(seed);
    const Result<QByteArray> bytes = serialiseListDocument(document, QStringLiteral("workload"));
    // The missing bytes are shared equally and the remainder of the division is dropped. A target
    // below the size of the plain full list gives 0, which leaves the descriptions as they are.
    const qint64 perPerson = std::max<qint64>(0, (fileBytes - bytes->size()) / maxPeople);
    // A different seed keeps the added text from replaying the draws that fullList() made.
    std::mt19937 random(seed + 1);
    for (int slot = 1; slot <= maxPeople; ++slot)
        document.edit(slot).description += text(random, static_cast<int>(perPerson));
    return document;
}

// Pads to at least three digits, so 7 gives "list007" and names up to 999 sort in numeric order;
// 1000 gives "list1000".
QString registeredName(int slot) {
    return QStringLiteral("list%1").arg(slot, 3, 10, QLatin1Char('0'));
}

} // namespace workloads
