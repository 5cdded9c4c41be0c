// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/closematch.h"
#include "lists/listsearch.h"
#include "lists/textfold.h"
#include "storage/codepage.h"
#include "support/wholetabledistance.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using closematch::Closeness;
using closematch::Pattern;
using wholetabledistance::randomText;
using wholetabledistance::randomVariant;

// Lets a QTest table have a column of Closeness: addColumn and QFETCH identify a column's type
// through Qt's metatypes.
Q_DECLARE_METATYPE(Closeness)

namespace {

// The closeness worked out the long way, on whole strings: ICU folds the whole text, the
// distances come from the whole table, the words from splitting.
Closeness referenceRank(const QString &typed, const QString &text) {
    // Only here do the blanks at the ends count: "Ann " equals "Ann ", while "Ann " against "Ann"
    // goes on and becomes OtherCase. An empty typed text is kept out, so it matches nothing, not
    // even an empty text.
    if (!typed.isEmpty() && typed == text)
        return Closeness::Exact;
    const QString t = typed.trimmed();
    const QString x = text.trimmed();
    if (t.isEmpty() || x.isEmpty())
        return Closeness::None;
    // Folds letter by letter, one to one, so ß stays a single letter here. "STRASSE" against
    // "Straße" is therefore not OtherCase and is left for the accent folding below.
    auto caseFolded = [](const QString &s) {
        QString out;
        for (const QChar c : s)
            out += c.toCaseFolded();
        return out;
    };
    if (caseFolded(t) == caseFolded(x))
        return Closeness::OtherCase;
    const std::u16string p = textfold::fold(t).trimmed().toStdU16String();
    const QString foldedText = textfold::fold(x).trimmed();
    const std::u16string f = foldedText.toStdU16String();
    // A typed text may fold to nothing. Without this stop, two texts that both fold to nothing
    // would count as equal in the next test.
    if (p.empty())
        return Closeness::None;
    if (f == p)
        return Closeness::Accents;
    bool part = false;
    // Looks at each occurrence, overlapping ones too, because a later one may be nearer. For "ann"
    // in "joann ann" the hit at 2 follows a letter and is only remembered as a part; the hit at 6
    // follows a blank and gives WordStart.
    for (std::size_t at = f.find(p); at != std::u16string::npos; at = f.find(p, at + 1)) {
        // A word starts at the beginning of the text or after anything that is neither letter nor
        // digit: "luc" is found in "jean-luc" at 5, after the hyphen. A single letter is too
        // little to count.
        if (p.size() >= 2 && (at == 0 || !QChar(f[at - 1]).isLetterOrNumber()))
            return Closeness::WordStart;
        // Inside a word at least three letters are needed, so "ub" in "dubois" is no part while
        // "bois" is.
        part = part || p.size() >= 3;
    }
    if (part)
        return Closeness::Part;
    // The edits allowed grow with the folded typed text: none up to four letters, one from five to
    // eight, two from nine. "Nicholas" has eight, so "Nikolas", two edits away, is refused.
    const int allowed = p.size() >= 9 ? 2 : p.size() >= 5 ? 1 : 0;
    // Starts from the distance to the whole text, then the single words may lower it. "jean luc"
    // is one off "jean-luc" only as a whole, since its words "jean" and "luc" are four and five
    // edits away.
    int nearest = wholetabledistance::distance(p, f);
    QString word;
    // The added blank ends the last word, so it is compared inside the loop like the others.
    for (const QChar c : foldedText + QLatin1Char(' ')) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            nearest = std::min(nearest, wholetabledistance::distance(p, word.toStdU16String()));
            word.clear();
        }
    }
    if (allowed == 0 || nearest > allowed)
        return Closeness::None;
    // The distance cannot be 0 here: an equal text has returned Accents, and an equal word of five
    // or more letters was found above as WordStart. That leaves 1 or 2.
    return nearest == 1 ? Closeness::OneOff : Closeness::TwoOff;
}

// A text of the code page given as bytes, so that a row can hold any of the 256.
QByteArray bytesOf(const QString &text) {
    QByteArray bytes;
    codepage::encodeAppend(text, bytes);
    return bytes;
}

} // namespace

// Holds the ranking of closematch::Pattern against two measures: fixed rows with a known
// closeness, and referenceRank, which works the same answer out slowly. A Pattern is made from the
// typed text and then asked about list texts, either one by one or, after scan() has filled a
// Scratch from a whole buffer, many at a time through rankCloseMany and nearestOf. The scanned
// results live in the Scratch, so tests change the order of the texts, the pattern and the scan
// width to show that none of these alters a rank. Random tests use fixed seeds, so a failure comes
// back on the next run.
class TestCloseMatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ranksEachKindOfCloseness_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Closeness>("expected");
        auto row = [](const char *tag, const QString &typed, const QString &text, Closeness c) {
            QTest::newRow(tag) << typed << text << c;
        };
        row("the same text", "Ann", "Ann", Closeness::Exact);
        row("the same with its blanks", "Ann ", "Ann ", Closeness::Exact);
        row("other case", "ann", "Ann", Closeness::OtherCase);
        row("other case, all capitals", "ANN", "ann", Closeness::OtherCase);
        // The letters agree even in case, but the blanks keep the two strings from being equal, so
        // this falls one kind below Exact.
        row("blanks around the typed text", "  Ann ", "Ann", Closeness::OtherCase);
        row("blanks around the list text", "Ann", " Ann  ", Closeness::OtherCase);
        row("tab and no-break blank around the list text", "ann", u"\tAnn\u00A0"_qs,
            Closeness::OtherCase);
        row("accent left out", "Zoe", u"Zoë"_qs, Closeness::Accents);
        row("accent left out, capitals", "Zoe", u"ZOË"_qs, Closeness::Accents);
        row("accent typed, none in the list", u"Zoë"_qs, "zoe", Closeness::Accents);
        row("acute", "Renee", u"Renée"_qs, Closeness::Accents);
        row("other case of an accented letter", u"renée"_qs, u"RENÉE"_qs, Closeness::OtherCase);
        row("ligature ae", "Aesa", u"Æsa"_qs, Closeness::Accents);
        row("ligature oe (byte 0x8C)", "oeuvre", u"Œuvre"_qs, Closeness::Accents);
        row("sharp s", "Strasse", u"Straße"_qs, Closeness::Accents);
        row("o with stroke", "Soren", u"Søren"_qs, Closeness::Accents);
        row("l with stroke, typed", u"Łukasz"_qs, "Lukasz", Closeness::Accents);
        row("S with caron (byte 0x8A)", "Sarka", u"Šárka"_qs, Closeness::Accents);
        row("z with caron (byte 0x9E)", "zofie", u"žofie"_qs, Closeness::Accents);
        row("Y with diaeresis (byte 0x9F)", "yvonne", u"Ÿvonne"_qs, Closeness::Accents);
        row("Cyrillic typed", u"Дмитрий"_qs, "Dmitrij", Closeness::Accents);
        row("Cyrillic typed, capitals in the list", u"дмитрий"_qs, "DMITRIJ", Closeness::Accents);
        row("Greek typed", u"Αλέξης"_qs, "Alexes", Closeness::Accents);
        row("start of the first word", "ren", u"Renée Dubois"_qs, Closeness::WordStart);
        row("start of a later word", "dub", u"Renée Dubois"_qs, Closeness::WordStart);
        row("start of a word, two letters", "Du", u"Renée Dubois"_qs, Closeness::WordStart);
        row("start of a word after a hyphen", "luc", "Jean-Luc", Closeness::WordStart);
        row("a whole word", "dubois", u"Renée Dubois"_qs, Closeness::WordStart);
        row("one letter is not a start", "d", "Dubois", Closeness::None);
        row("a prefix, Cyrillic typed", u"Дми"_qs, "Dmitrij", Closeness::WordStart);
        row("part", "bois", u"Renée Dubois"_qs, Closeness::Part);
        row("part, three letters", "ene", u"Renée"_qs, Closeness::Part);
        row("two letters inside a word are no part", "ub", "Dubois", Closeness::None);
        row("one letter added", "Nicholas", "Nicolas", Closeness::OneOff);
        row("one letter left out", "dmitrj", "Dmitrij", Closeness::OneOff);
        row("one letter changed", "Nicolaz", "Nicolas", Closeness::OneOff);
        // A swap of neighbours is one edit, not two changes; otherwise seven letters, which allow
        // one edit, would not reach "Nicolas".
        row("two neighbours swapped", "Nicloas", "Nicolas", Closeness::OneOff);
        row("one off a word of the text", "Nicholas", "Nicolas Dubois", Closeness::OneOff);
        row("one off the whole text", "jean luc", "Jean-Luc", Closeness::OneOff);
        row("one off, accents folded first", u"Rénee"_qs, u"Renéé"_qs, Closeness::Accents);
        row("one off needs five letters", "Anne", "Anna", Closeness::None);
        // Ten letters allow two edits: "ch" becomes "k" by changing one letter and dropping the
        // other.
        row("two off", "Christophe", "Kristophe", Closeness::TwoOff);
        row("two off a word", "Christophe", "Kristophe Martin", Closeness::TwoOff);
        row("two off needs nine letters", "Nicholas", "Nikolas", Closeness::None);
        row("three off is too far", "Christophe", "Kristoff", Closeness::None);
        row("the nearer kind wins", "ann", "ann", Closeness::Exact);
        row("other case before part", "anna", "Anna", Closeness::OtherCase);
        row("unrelated", "Bob", "Ann", Closeness::None);
        row("empty list text", "Ann", "", Closeness::None);
        row("blank list text", "Ann", "   ", Closeness::None);
        row("empty typed text", "", "", Closeness::None);
        row("blank typed text matches no blank", " ", "  ", Closeness::None);
        row("blank typed text still equals itself", " ", " ", Closeness::Exact);
        row("typed text with no Latin form", u"\u2603"_qs, "snowman", Closeness::None);
        // Thirty-five and thirty-five letters make a typed text of seventy, past the 64 up to
        // which distances are worked out bit-parallel, so the next three rows go the other way.
        const QString a35(35, QLatin1Char('a'));
        const QString b35(35, QLatin1Char('b'));
        row("seventy letters typed, one changed", a35 + b35, a35 + QLatin1Char('c') + b35.mid(1),
            Closeness::OneOff);
        // The first a becomes b and the last b but one becomes a, each a single edit, so the
        // distance is 2.
        row("seventy letters typed, two swaps", a35 + b35,
            QStringLiteral("ba") + a35.mid(2) + b35.left(33) + QStringLiteral("ab"),
            Closeness::TwoOff);
        // One edit at the front and two at the end make 3, one more than a long typed text is
        // allowed.
        row("seventy letters typed, three off", a35 + b35,
            QStringLiteral("ba") + a35.mid(2) + b35.left(33) + QStringLiteral("cc"),
            Closeness::None);
        // Exactly 64 letters, the most the bit-parallel way takes, found after a blank in a text
        // of 67.
        row("sixty-four letters typed, part of a longer text", a35.left(32) + b35.left(32),
            QStringLiteral("x ") + a35.left(32) + b35.left(32) + QStringLiteral("x"),
            Closeness::WordStart);
    }
    void ranksEachKindOfCloseness() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(Closeness, expected);
        const Pattern pattern(typed);
        QCOMPARE(pattern.rank(text), expected);
        // The same from the bytes a list file holds.
        const QByteArray bytes = bytesOf(text);
        // Nothing has been scanned into this work space, so the text is ranked from its own bytes.
        closematch::Scratch scratch;
        QCOMPARE(pattern.rank(bytes.constData(), bytes.size(), scratch), expected);
    }

    void kindsComeNearestFirst() {
        const QList<Closeness> order = {
            Closeness::Exact, Closeness::OtherCase, Closeness::Accents, Closeness::WordStart,
            Closeness::Part,  Closeness::OneOff,    Closeness::TwoOff,  Closeness::None};
        // Nearer kinds must have smaller values: the tests here take the nearest of several texts
        // with std::min and compare closenesses with >=, and both would turn wrong if the order
        // changed.
        QVERIFY(std::is_sorted(order.begin(), order.end()));
        QStringList words;
        for (Closeness c : order)
            words << closenessText(c, Wording::English);
        // None has an empty wording.
        QCOMPARE(words, (QStringList{"same text", "other case", "accents", "start of a word",
                                     "part", "one letter off", "two letters off", ""}));
    }

    // Every byte of the code page from 0x80 to 0x9F that stands for a letter folds as the
    // letter does when typed, so a search typed without its accents finds it.
    void lettersOfTheUpperControlRange_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("plain");
        const std::pair<int, const char *> letters[] = {{0x8A, "S"}, {0x8C, "OE"}, {0x8E, "Z"},
                                                        {0x9A, "s"}, {0x9C, "oe"}, {0x9E, "z"},
                                                        {0x9F, "Y"}};
        for (const auto &[byte, plain] : letters) {
            const char c = char(byte);
            QTest::addRow("byte 0x%X %s", byte, qPrintable(codepage::decode(&c, 1)))
                << byte << QString::fromLatin1(plain);
        }
    }
    void lettersOfTheUpperControlRange() {
        QFETCH(int, byte);
        QFETCH(QString, plain);
        // The byte stands between letters whose case differs from the typed ones, so the result
        // can never be Exact. Typing the letter itself must give OtherCase, and typing its plain
        // form, "oe" for 0x9C for example, must give Accents.
        const QByteArray text = QByteArray("X") + char(byte) + "YZ";
        const QString letter = codepage::decode(text.constData() + 1, 1);
        closematch::Scratch scratch;
        QCOMPARE(Pattern(QStringLiteral("x") + letter + QStringLiteral("yz"))
                     .rank(text.constData(), text.size(), scratch),
                 Closeness::OtherCase);
        QCOMPARE(Pattern(QStringLiteral("x") + plain + QStringLiteral("yz"))
                     .rank(text.constData(), text.size(), scratch),
                 Closeness::Accents);
    }

    // The undefined bytes of the code page stand for control characters: they neither crash
    // the folding nor make a text equal to one without them.
    void undefinedBytesFoldSafely() {
        closematch::Scratch scratch;
        const Pattern pattern(QStringLiteral("annabel"));
        for (char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
            const QByteArray text = QByteArray("Anna") + byte + "bel";
            const Closeness c = pattern.rank(text.constData(), text.size(), scratch);
            // Only the two kinds that would mean the byte was overlooked are ruled out; which
            // farther kind comes is left open.
            QVERIFY2(c != Closeness::Exact && c != Closeness::OtherCase,
                     qPrintable(QString::number(int(c))));
        }
    }

    // Random list texts (accents, ligatures, ß, blanks, signs) against typed texts cut and
    // changed from them: the ranking from the bytes agrees with the long way round.
    void agreesWithTheLongWayRound() {
        const char16_t *const pieces[] = {
            u"ann",   u"Ann",   u"Zoë",   u"ZOË",    u"Renée",    u"Dubois",  u"Straße",     u"Æsa",
            u"Œuvre", u"søren", u"Šárka", u"O’Neil", u"Jean-Luc", u"Nicolas", u"Christophe", u" ",
            u"-",     u"…",     u"ß",     u"x",      u"12",       u"\u00A0",  u"©"};
        // The fixed seed gives the same texts on each run.
        QRandomGenerator random(77);
        closematch::Scratch scratch;
        int near = 0;
        for (int round = 0; round < 3000; ++round) {
            QString text;
            // Up to a hundred bytes or so: texts past 64 bytes are matched another way.
            const int count = random.bounded(1, round % 3 == 0 ? 12 : 5);
            for (int i = 0; i < count; ++i)
                text += QString::fromUtf16(pieces[random.bounded(int(std::size(pieces)))]);
            QString typed = text;
            // The typed text is the end of the list text, its beginning, the text less one letter,
            // the text with a q put in, or two pieces that need have nothing to do with it.
            // Removing the only letter leaves it empty, which must rank as None.
            switch (random.bounded(5)) {
            case 0:
                typed = typed.mid(random.bounded(int(typed.size())));
                break;
            case 1:
                typed = typed.left(random.bounded(1, int(typed.size()) + 1));
                break;
            case 2:
                typed.remove(random.bounded(int(typed.size())), 1);
                break;
            case 3:
                typed.insert(random.bounded(int(typed.size()) + 1), QLatin1Char('q'));
                break;
            default:
                typed = QString::fromUtf16(pieces[random.bounded(int(std::size(pieces)))]) +
                        QString::fromUtf16(pieces[random.bounded(int(std::size(pieces)))]);
            }
            // Capitals may also change the length, since ß becomes SS.
            if (random.bounded(4) == 0)
                typed = typed.toUpper();
            const QByteArray bytes = bytesOf(text);
            const Closeness expected = referenceRank(typed, text);
            const Closeness actual = Pattern(typed).rank(bytes.constData(), bytes.size(), scratch);
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("\"%1\" in \"%2\": %3, not %4")
                                                        .arg(typed, text)
                                                        .arg(int(actual))
                                                        .arg(int(expected))));
            near += expected != Closeness::None && expected != Closeness::Exact;
        }
        // More than a third of the rounds must end between the two extremes. Otherwise the
        // agreement could rest mostly on equal and unrelated texts.
        QVERIFY(near > 1000);
    }

    // Texts laid end to end in one buffer, as a list file holds them, each ranked after one
    // scan of the whole buffer: the ranks agree with the long way round, texts at the buffer's
    // end and past 64 bytes included; a text outside the buffer, and another pattern given the
    // same work space, are ranked from their own bytes.
    void scannedBufferAgreesWithTheLongWayRound_data() {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("backwards");
        QTest::newRow("32 bytes at a time where the processor can") << true << false;
        QTest::newRow("16 bytes at a time") << false << false;
        // The buffer's blocks are looked over when a text first needs them, each block's words
        // reaching back into the one before: the last texts first, before the blocks before
        // them are.
        QTest::newRow("32 bytes at a time, last text first") << true << true;
        QTest::newRow("16 bytes at a time, last text first") << false << true;
    }
    void scannedBufferAgreesWithTheLongWayRound() {
        QFETCH(bool, wide);
        QFETCH(bool, backwards);
        const char16_t *const pieces[] = {u"ann",
                                          u"Ann",
                                          u"Zoë",
                                          u"ZOË",
                                          u"Renée",
                                          u"Dubois",
                                          u"Straße",
                                          u"Æsa",
                                          u"Œuvre",
                                          u"søren",
                                          u"Jean-Luc",
                                          u"Nicolas",
                                          u"Christophe",
                                          u" ",
                                          u"-",
                                          u"…",
                                          u"ß",
                                          u"x",
                                          u"12",
                                          u"\u00A0",
                                          u"©",
                                          u"Nicola",
                                          u"nicolas dubois",
                                          u"ann@example.org",
                                          u"O’Neil"};
        const auto piece = [&](QRandomGenerator &random) {
            return QString::fromUtf16(pieces[random.bounded(int(std::size(pieces)))]);
        };
        // What stands between two texts varies from a single comma to a quoted line end, so the
        // texts begin at shifting places in the scanned blocks. None of the separators holds a
        // letter or digit.
        const QByteArray separators[] = {"\",\"", "\"\r\n\"", ",", "\""};
        QRandomGenerator random(4242);
        closematch::Scratch scratch;
        // Set before the scan, which is the step that goes over the buffer 32 or 16 bytes at a
        // time.
        scratch.wideScan = wide;
        // How often each closeness came: every kind of them is tried many times.
        std::array<int, int(Closeness::None) + 1> seen{};
        // Half the texts are variants of one text, so that many come near the typed one.
        const auto variant = [&](QString text) {
            switch (random.bounded(8)) {
            case 0:
                return text.toUpper();
            case 1:
                return text.remove(random.bounded(int(text.size())), 1);
            case 2:
                return text.insert(random.bounded(int(text.size()) + 1), QLatin1Char('q'));
            case 3: {
                const int at = random.bounded(int(text.size()));
                // The last letter has no neighbour to swap with, so then the text stays as it is.
                if (at + 1 < text.size())
                    std::swap(text[at], text[at + 1]);
                return text;
            }
            case 4:
                return piece(random) + QLatin1Char(' ') + text;
            case 5:
                return text + piece(random);
            case 6:
                return QStringLiteral("\u00A0") + text + QLatin1Char(' ');
            default:
                return text;
            }
        };
        for (int round = 0; round < 300; ++round) {
            QString theme;
            // Every fifth round the theme may have up to eleven pieces, otherwise up to three, so
            // long typed texts come up as well.
            for (int i = random.bounded(1, round % 5 == 0 ? 12 : 4); i > 0; --i)
                theme += piece(random);
            QStringList texts;
            QByteArray buffer;
            QList<qsizetype> offsets;
            const int count = random.bounded(1, 40);
            for (int t = 0; t < count; ++t) {
                QString text;
                if (random.bounded(2) == 0) {
                    text = variant(theme);
                } else {
                    // Every seventh text may have up to thirteen pieces, which brings in texts
                    // longer than 64 bytes.
                    for (int i = random.bounded(1, t % 7 == 0 ? 14 : 5); i > 0; --i)
                        text += piece(random);
                }
                // A variant can come out empty; a piece in its place gives each span at least one
                // byte.
                if (text.isEmpty())
                    text = piece(random);
                texts << text;
                if (t > 0)
                    buffer += separators[random.bounded(int(std::size(separators)))];
                // Noted after the separator and before the text, so the offset is that of the
                // text's first byte.
                offsets << buffer.size();
                buffer += bytesOf(text);
            }
            // The typed text is a variant of the same theme as about half the texts, which makes
            // near matches common.
            const QString typed = variant(theme);
            const Pattern pattern(typed);
            const QString otherTyped = piece(random) + piece(random);
            const Pattern other(otherTyped);
            // Comes before the ranks that point into the buffer. The buffer is not changed from
            // here on, so those pointers keep meaning the scanned bytes.
            pattern.scan(buffer.constData(), buffer.size(), scratch);
            // The condition includes backwards, so the loop is passed over entirely in the rows
            // that rank forwards.
            for (qsizetype t = texts.size() - 1; backwards && t >= 0; --t) {
                const Closeness expected = referenceRank(typed, texts[t]);
                const Closeness scanned = pattern.rank(buffer.constData() + offsets[t],
                                                       bytesOf(texts[t]).size(), scratch);
                QVERIFY2(scanned == expected,
                         qPrintable(QStringLiteral("\"%1\" in \"%2\" (last first): %3, not %4")
                                        .arg(typed, texts[t])
                                        .arg(int(scanned))
                                        .arg(int(expected))));
            }
            // All the texts at once, as a list's aliases are ranked.
            std::vector<TextSpan> spans;
            // A span counts in bytes of the buffer, not in letters of the QString, so its size is
            // taken from the encoded text.
            for (qsizetype t = 0; t < texts.size(); ++t)
                spans.push_back(TextSpan{quint32(offsets[t]), quint32(bytesOf(texts[t]).size())});
            if (backwards) {
                // All at once too, the last text first, on a buffer scanned afresh after
                // another pattern's scan of it.
                const std::vector<TextSpan> reversed(spans.rbegin(), spans.rend());
                std::vector<Closeness> out(reversed.size(), Closeness::Exact);
                // Leaves the work space and the output filled by the other pattern. The scan and
                // ranking after it must replace both, or ranks of the wrong typed text would show
                // up below.
                other.scan(buffer.constData(), buffer.size(), scratch);
                other.rankCloseMany(buffer.constData(), spans.data(), qsizetype(spans.size()),
                                    out.data(), scratch);
                pattern.scan(buffer.constData(), buffer.size(), scratch);
                pattern.rankCloseMany(buffer.constData(), reversed.data(),
                                      qsizetype(reversed.size()), out.data(), scratch);
                for (qsizetype t = 0; t < texts.size(); ++t) {
                    const QByteArray alone(buffer.constData() + offsets[t],
                                           bytesOf(texts[t]).size());
                    // The spans were given in reverse, so text t is answered at size - 1 - t: of
                    // three texts, text 0 is in out[2]. The comparison is with a copy outside the
                    // buffer, which the scan knows nothing of.
                    QCOMPARE(out[reversed.size() - 1 - std::size_t(t)],
                             pattern.rankClose(alone.constData(), alone.size(), scratch));
                }
            }
            // The nearest of them, as the address query takes it, whatever texts it passes
            // over; and from a closeness found before, only a nearer text changes it.
            Closeness nearest = Closeness::None;
            for (const QString &text : texts)
                nearest = std::min(nearest, referenceRank(typed, text));
            for (const Closeness before : {Closeness::None, Closeness::Part, Closeness::WordStart,
                                           Closeness::Accents, Closeness::OtherCase}) {
                const Closeness found = pattern.nearestOf(buffer.constData(), spans.data(),
                                                          qsizetype(spans.size()), scratch, before);
                // The result is the nearer of the two: from Part, a best text of OneOff leaves
                // Part, while one of Accents replaces it.
                QVERIFY2(found == std::min(before, nearest),
                         qPrintable(QStringLiteral("\"%1\" in \"%2\" from %3: %4, not %5")
                                        .arg(typed, texts.join(QStringLiteral("\", \"")))
                                        .arg(int(before))
                                        .arg(int(found))
                                        .arg(int(std::min(before, nearest)))));
            }
            // Filled with Exact, which a ranking without the exact equality does not look for, so
            // an entry left unwritten fails the comparison with rankClose.
            std::vector<Closeness> many(spans.size(), Closeness::Exact);
            pattern.rankCloseMany(buffer.constData(), spans.data(), qsizetype(spans.size()),
                                  many.data(), scratch);
            for (qsizetype t = 0; t < texts.size(); ++t) {
                const char *at = buffer.constData() + offsets[t];
                const qsizetype size = bytesOf(texts[t]).size();
                const Closeness expected = referenceRank(typed, texts[t]);
                const auto context = [&](Closeness actual, const char *how) {
                    return QStringLiteral("\"%1\" in \"%2\" (%3): %4, not %5")
                        .arg(typed, texts[t], QLatin1String(how))
                        .arg(int(actual))
                        .arg(int(expected));
                };
                const Closeness scanned = pattern.rank(at, size, scratch);
                QVERIFY2(scanned == expected, qPrintable(context(scanned, "scanned")));
                // A copy has its own address, so its rank cannot come from the scan even though
                // the bytes are the same.
                const QByteArray alone(at, size);
                const Closeness outside = pattern.rank(alone.constData(), alone.size(), scratch);
                QVERIFY2(outside == expected, qPrintable(context(outside, "outside the buffer")));
                // Without the exact equality: the same text may still be the same but for case.
                const Closeness close = pattern.rankClose(alone.constData(), alone.size(), scratch);
                QVERIFY2(many[std::size_t(t)] == close,
                         qPrintable(context(many[std::size_t(t)], "all at once")));
                // Equal texts are left out because rankClose does not test for equality: "Ann"
                // against "Ann" comes out as OtherCase there. For the other kinds both ways must
                // agree.
                if (expected != Closeness::Exact)
                    QCOMPARE(close, expected);
                const Closeness otherExpected = referenceRank(otherTyped, texts[t]);
                // The work space was last scanned for the first pattern; the other one must not
                // take those results for its own.
                const Closeness otherActual = other.rank(at, size, scratch);
                QVERIFY2(otherActual == otherExpected,
                         qPrintable(QStringLiteral("\"%1\" in \"%2\" (another pattern): %3, not %4")
                                        .arg(otherTyped, texts[t])
                                        .arg(int(otherActual))
                                        .arg(int(otherExpected))));
                ++seen[std::size_t(expected)];
            }
        }
        // Forty of each kind, None and Exact included, so that a change to the pieces or variants
        // cannot quietly stop a kind from being tried.
        for (std::size_t c = 0; c < seen.size(); ++c)
            QVERIFY2(seen[c] >= 40,
                     qPrintable(QStringLiteral("closeness %1 came %2 times").arg(c).arg(seen[c])));
    }

    // A text passed over once something came as near as the start of a word must not have
    // been nearer: every byte of the code page alone, before, after and around the typed text.
    void onlyAWholeTextComesNearerThanAWordStart_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("short") << QStringLiteral("ann");
        QTest::newRow("capitals") << QStringLiteral("ANN");
        QTest::newRow("blanks around") << QStringLiteral(" ann ");
        QTest::newRow("one letter") << QStringLiteral("a");
        // This row and the two after it have matches of different lengths: one byte can fold to
        // several letters, so a list text shorter than the typed one may still equal it once
        // folded.
        QTest::newRow("a letter that folds to two") << QStringLiteral("\u00DF");
        QTest::newRow("what it folds to") << QStringLiteral("ss");
        QTest::newRow("a sign that folds to three") << QStringLiteral("1/4");
        QTest::newRow("ligature") << QStringLiteral("\u00C6nne");
        QTest::newRow("long enough for edits") << QStringLiteral("Margaret");
        QTest::newRow("another script") << QStringLiteral("\u0410\u043D\u043D\u0430");
        QTest::newRow("two words") << QStringLiteral("x y");
    }
    void onlyAWholeTextComesNearerThanAWordStart() {
        QFETCH(QString, typed);
        const Pattern pattern(typed);
        QByteArray typedBytes;
        // A negative result means that the code page can hold the whole typed text. The Cyrillic
        // row cannot be encoded, so its Latin form stands in the list texts instead.
        if (codepage::firstUnencodable(typed) < 0)
            typedBytes = bytesOf(typed);
        else
            typedBytes = bytesOf(textfold::latinForm(typed));
        closematch::Scratch scratch;
        int passedOver = 0;
        for (int b = 0; b < 256; ++b) {
            const QByteArray byte(1, char(b));
            // Six shapes for each byte: alone, before, after, on both sides, doubled in front, and
            // after the capitals. A blank among the 256 must leave the text equal, while a letter
            // makes it a different word.
            for (const QByteArray &bytes :
                 {byte, byte + typedBytes, typedBytes + byte, byte + typedBytes + byte,
                  byte + byte + typedBytes, typedBytes.toUpper() + byte}) {
                const Closeness expected = referenceRank(typed, codepage::decode(bytes));
                for (const Closeness bound :
                     {Closeness::OtherCase, Closeness::Accents, Closeness::WordStart}) {
                    const bool may =
                        pattern.mayBeNearerThan(bytes.constData(), bytes.size(), bound);
                    // The answer may err in one direction only. Yes for a text that proves farther
                    // merely costs a ranking, but no must mean that the text is not nearer than
                    // the bound. Equally near is enough for no, so Accents may be passed over
                    // after Accents.
                    QVERIFY2(may || expected >= bound,
                             qPrintable(QStringLiteral("\"%1\" in bytes %2: %3, passed over "
                                                       "after %4")
                                            .arg(typed, QString::fromLatin1(bytes.toHex()))
                                            .arg(int(expected))
                                            .arg(int(bound))));
                    passedOver += !may;
                }
            }
        }
        // And the texts longer than the typed one are passed over.
        QVERIFY(passedOver > 256);
    }

    // Texts of a scanned buffer ranked all at once, shorter in bytes than the typed text less
    // its edits: only a byte that folds to several letters can make one near.
    void shortTextsRankedAtOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Closeness>("expected");
        QTest::newRow("letters only") << "Nicolas"
                                      << "Nico" << Closeness::None;
        // Seven typed letters allow one edit, so a text that folds one to one needs at least six;
        // five are too few.
        QTest::newRow("letters only, one short of an edit") << "Nicolas"
                                                            << "Nicol" << Closeness::None;
        QTest::newRow("letters only, within an edit") << "Nicolas"
                                                      << "Nicola" << Closeness::OneOff;
        // Five bytes, but ß folds to two letters: "strass" has six and is one edit from "strasse".
        // Judging by the byte count alone would lose it.
        QTest::newRow("sharp s") << "Strasse" << u"Straß"_qs << Closeness::OneOff;
        // Folding lengthens the text here too, but "aesa" is still two letters short of "aesaxy",
        // whose six letters allow one edit.
        QTest::newRow("ligature ae") << "Aesaxy" << u"Æsa"_qs << Closeness::None;
        // Three bytes fold to the five characters "ab...", so the folded texts are equal.
        QTest::newRow("ellipsis") << "ab..." << u"ab…"_qs << Closeness::Accents;
        QTest::newRow("an accent, still too short")
            << "Renee Dubois" << u"Renée"_qs << Closeness::None;
    }
    void shortTextsRankedAtOnce() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(Closeness, expected);
        const Pattern pattern(typed);
        QCOMPARE(pattern.rank(text), expected);
        const QByteArray bytes = bytesOf(text);
        const QByteArray buffer = "\"Zoe\",\"" + bytes + "\",\"Zoe\"";
        // The opening quote is byte 0, so the first Zoe takes 1 to 3, and a quote, a comma and a
        // quote put the text at 7. The same three bytes follow it, so the last Zoe starts at 10
        // plus the text's size.
        const std::vector<TextSpan> spans{TextSpan{1, 3}, TextSpan{7, quint32(bytes.size())},
                                          TextSpan{quint32(10 + bytes.size()), 3}};
        std::vector<Closeness> many(spans.size(), Closeness::Exact);
        // Each width gets a new work space, so the second pass cannot use what the first one
        // scanned.
        for (const bool wide : {true, false}) {
            closematch::Scratch scratch;
            scratch.wideScan = wide;
            pattern.scan(buffer.constData(), buffer.size(), scratch);
            pattern.rankCloseMany(buffer.constData(), spans.data(), qsizetype(spans.size()),
                                  many.data(), scratch);
            QCOMPARE(many[1], expected);
            // A neighbour that was long enough or not must not be disturbed by the short text
            // beside it. No typed text in the rows equals Zoe, so the full rank and the one
            // without equality agree.
            QCOMPARE(many[0], pattern.rank(QStringLiteral("Zoe")));
        }
    }

    // A word across the border of two 64-byte blocks of a scanned buffer is as near as any
    // other, whichever text is ranked first: here "Duboit" starts three bytes before the
    // second block, and the text after it lies wholly in that block.
    void scannedWordAcrossBlocks_data() {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("laterFirst");
        QTest::newRow("32 bytes at a time, in order") << true << false;
        QTest::newRow("32 bytes at a time, the later text first") << true << true;
        QTest::newRow("16 bytes at a time, in order") << false << false;
        QTest::newRow("16 bytes at a time, the later text first") << false << true;
    }
    void scannedWordAcrossBlocks() {
        QFETCH(bool, wide);
        QFETCH(bool, laterFirst);
        // Eight times seven bytes make exactly 56, so the comma is byte 56 and the next text
        // starts at 57.
        const QByteArray filler = QByteArray("Martin ").repeated(8).left(56);
        const QByteArray across = "Nic Duboit";
        const QByteArray later = "Ann Martin";
        const QByteArray buffer = filler + ',' + across + ',' + later;
        const qsizetype acrossAt = filler.size() + 1;
        // Guards the layout the test depends on: "Duboit" starts at 57 + 4 = 61, and three letters
        // further is byte 64, the first of the second block. A changed filler would fail here
        // instead of quietly testing a word inside one block.
        QCOMPARE(acrossAt + across.indexOf("Duboit") + 3, 64);
        const qsizetype laterAt = acrossAt + across.size() + 1;
        const Pattern pattern(QStringLiteral("Dubois"));
        closematch::Scratch scratch;
        scratch.wideScan = wide;
        pattern.scan(buffer.constData(), buffer.size(), scratch);
        // This text starts at byte 68, so ranking it first has the second block looked over before
        // the first. The word begun at 61 must still be put together correctly afterwards.
        if (laterFirst)
            QCOMPARE(pattern.rank(buffer.constData() + laterAt, later.size(), scratch),
                     Closeness::None);
        // Six typed letters allow one edit, and "duboit" differs from "dubois" in the last letter,
        // which lies in the second block. A word cut at the border would be too far away.
        QCOMPARE(pattern.rank(buffer.constData() + acrossAt, across.size(), scratch),
                 Closeness::OneOff);
        QCOMPARE(pattern.rank(buffer.constData(), filler.size(), scratch), Closeness::None);
    }

    // The typed text's edit distance (bit-parallel up to 64 letters, banded past them) against
    // the whole table, on random texts from a few letters (so that swaps and repeats are
    // common).
    void editDistancesAgreeWithTheWholeTable() {
        QRandomGenerator random(20261222);
        for (int round = 0; round < 4000; ++round) {
            // Every tenth round draws up to 79 letters, so both ways of working out the distance
            // are reached; the others stay at 13 or fewer.
            const int length = random.bounded(1, round % 10 == 0 ? 80 : 14);
            const std::u16string a = randomText(random, length, u"abcx");
            const std::u16string b = randomVariant(random, a);
            const int plain = wholetabledistance::distance(a, b);
            const Pattern pattern(QString::fromStdU16String(a));
            // Small plain letters fold to themselves. This makes sure that the distance below is
            // measured from the same text as in the whole table.
            QCOMPARE(pattern.folded(), a);
            // The distance is exact up to the limit, and anything farther is given as the limit
            // plus one: a true distance of 5 comes back as 3 with limit 2, and as 1 with limit 0.
            for (int limit : {0, 1, 2, 3})
                QCOMPARE(pattern.editsTo(b, limit), std::min(plain, limit + 1));
        }
    }
};

QTEST_GUILESS_MAIN(TestCloseMatch)
#include "tst_closematch.moc"
