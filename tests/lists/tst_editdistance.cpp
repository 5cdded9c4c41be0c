// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/editdistance.h"
#include "support/wholetabledistance.h"

#include <QRandomGenerator>
#include <QTest>

#include <array>
#include <string>

namespace {

// The bit-parallel distance from `pattern` (1 to 64 letters) to `text`, with the masks made
// the plain way: bit i for each place i of the pattern that holds the letter.
int bitParallelDistance(const std::u16string &pattern, const std::u16string &text, int limit) {
    return editdistance::bitParallel(int(pattern.size()), int(text.size()), limit, [&](int j) {
        std::uint64_t mask = 0;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] == text[std::size_t(j)])
                mask |= std::uint64_t(1) << i;
        }
        return mask;
    });
}

} // namespace

class TestEditDistance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void knownDistances_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        QTest::newRow("the same") << "Nicolas"
                                  << "Nicolas" << 2 << 0;
        QTest::newRow("a letter changed") << "Nicolas"
                                          << "Nikolas" << 2 << 1;
        QTest::newRow("a letter left out") << "Nicolas"
                                           << "Nicola" << 2 << 1;
        QTest::newRow("a letter added") << "Nicolas"
                                        << "Nicolass" << 2 << 1;
        QTest::newRow("neighbours swapped") << "Nicolas"
                                            << "Nicloas" << 2 << 1;
        QTest::newRow("swapped at the start") << "ab"
                                              << "ba" << 1 << 1;
        // Each letter is touched once: a swap and then a letter between the two is no cheaper
        // route, as it would be without the restriction (2).
        QTest::newRow("no edit of a swapped pair") << "ca"
                                                   << "abc" << 3 << 3;
        QTest::newRow("two apart") << "Christophe"
                                   << "Kristophe" << 2 << 2;
        QTest::newRow("beyond the limit") << "Dubois"
                                          << "Martin" << 2 << 3;
        QTest::newRow("lengths too far apart") << "Ann"
                                               << "Annabelle" << 2 << 3;
        QTest::newRow("lengths just within") << "Ann"
                                             << "Annab" << 2 << 2;
        QTest::newRow("no limit to speak of") << "Dubois"
                                              << "Martin" << 6 << 5;
        QTest::newRow("case counts") << "ann"
                                     << "Ann" << 1 << 1;
        QTest::newRow("to an empty text") << "Zoe"
                                          << "" << 3 << 3;
        QTest::newRow("past the limit to an empty text") << "Zoe"
                                                         << "" << 1 << 2;
    }
    void knownDistances() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, limit);
        QFETCH(int, expected);
        const std::u16string x = a.toStdU16String();
        const std::u16string y = b.toStdU16String();
        QCOMPARE(editdistance::restricted(x, y, limit), expected);
        QCOMPARE(editdistance::restricted(y, x, limit), expected);
        QCOMPARE(bitParallelDistance(x, y, limit), expected);
        if (!y.empty())
            QCOMPARE(bitParallelDistance(y, x, limit), expected);
    }

    // Both against the whole table, on random texts from a few letters (so that swaps and
    // repeats are common): the banded one for texts past 64 letters too, the bit-parallel one
    // up to its 64.
    void agreeWithTheWholeTable() {
        QRandomGenerator random(20261222);
        for (int round = 0; round < 4000; ++round) {
            const int length = random.bounded(1, round % 10 == 0 ? 80 : 14);
            const std::u16string a = wholetabledistance::randomText(random, length, u"abcx");
            const std::u16string b = wholetabledistance::randomVariant(random, a);
            const int plain = wholetabledistance::distance(a, b);
            for (int limit : {0, 1, 2, 3}) {
                const int expected = std::min(plain, limit + 1);
                QCOMPARE(editdistance::restricted(a, b, limit), expected);
                if (a.size() <= 64)
                    QCOMPARE(bitParallelDistance(a, b, limit), expected);
            }
        }
    }

    // A pattern of all 64 letters that a machine word holds: its last letter is the word's
    // top bit.
    void bitParallelToTheTopBit() {
        std::u16string pattern(64, u'a');
        pattern.back() = u'z';
        std::u16string text = pattern;
        QCOMPARE(bitParallelDistance(pattern, text, 2), 0);
        text.back() = u'y';
        QCOMPARE(bitParallelDistance(pattern, text, 2), 1);
        text.pop_back();
        QCOMPARE(bitParallelDistance(pattern, text, 2), 1);
        std::swap(text[61], text[62]);
        text.push_back(u'z');
        QCOMPARE(bitParallelDistance(pattern, text, 2), 0);
        QCOMPARE(bitParallelDistance(pattern, pattern.substr(0, 60), 2), 3);
    }
};

QTEST_GUILESS_MAIN(TestEditDistance)
#include "tst_editdistance.moc"
