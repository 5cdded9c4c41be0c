// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/itemreader.h"
#include "storage/listdocument.h"

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QTest>

#include <iterator>

namespace {

struct Read {
    ItemReader::Outcome outcome;
    QByteArray text;
    bool quoted = false;
    qsizetype offset = 0;

    friend bool operator==(const Read &, const Read &) = default;
};

char *toString(const Read &r) {
    return QTest::toString(QByteArray::number(int(r.outcome)) + (r.quoted ? " quoted " : " ") +
                           r.text.toPercentEncoding() + " @" + QByteArray::number(r.offset));
}

// The item rules, written out plainly one character at a time: blanks before an item are
// skipped, a quoted text runs to the next quote and anything up to the next separator after
// it is dropped, an unquoted item runs to a comma or line end without its trailing blanks,
// CR LF, LF and CR end a line, blank lines hold no item, and a comma at the very end leaves
// one empty item.
QList<Read> referenceItems(const QByteArray &bytes) {
    QList<Read> out;
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    bool afterComma = false;
    auto isBlank = [](char c) {
        return c == ' ' || c == '\t';
    };
    auto isLineEnd = [&](qsizetype p) {
        return p < n && (bytes[p] == '\r' || bytes[p] == '\n');
    };
    auto skipLineEnd = [&] {
        if (bytes[pos] == '\r' && pos + 1 < n && bytes[pos + 1] == '\n')
            ++pos;
        ++pos;
    };
    auto skipToSeparator = [&] {
        while (pos < n) {
            if (bytes[pos] == ',') {
                ++pos;
                afterComma = true;
                return;
            }
            if (isLineEnd(pos)) {
                skipLineEnd();
                afterComma = false;
                return;
            }
            ++pos;
        }
        afterComma = false;
    };
    for (;;) {
        while (pos < n && isBlank(bytes[pos]))
            ++pos;
        if (pos >= n) {
            if (afterComma)
                out.append({ItemReader::Outcome::Item, QByteArray(), false, pos});
            out.append({ItemReader::Outcome::End, QByteArray(), false, 0});
            return out;
        }
        if (isLineEnd(pos) && !afterComma) {
            skipLineEnd();
            continue;
        }
        if (bytes[pos] == '"') {
            const qsizetype close = bytes.indexOf('"', pos + 1);
            if (close < 0) {
                out.append({ItemReader::Outcome::Unterminated, QByteArray(), true, pos});
                return out;
            }
            out.append({ItemReader::Outcome::Item, bytes.mid(pos + 1, close - pos - 1), true, pos});
            pos = close + 1;
            skipToSeparator();
            continue;
        }
        const qsizetype start = pos;
        while (pos < n && bytes[pos] != ',' && !isLineEnd(pos))
            ++pos;
        qsizetype end = pos;
        while (end > start && isBlank(bytes[end - 1]))
            --end;
        out.append({ItemReader::Outcome::Item, bytes.mid(start, end - start), false, start});
        skipToSeparator();
    }
}

QList<Read> readerItems(const QByteArray &bytes) {
    QList<Read> out;
    ItemReader reader(bytes.constData(), bytes.size());
    for (int guard = 0; guard <= bytes.size() + 1; ++guard) {
        ItemReader::Item item;
        const ItemReader::Outcome outcome = reader.next(item);
        if (outcome == ItemReader::Outcome::End) {
            out.append({outcome, QByteArray(), false, 0});
            return out;
        }
        if (outcome == ItemReader::Outcome::Unterminated) {
            out.append({outcome, QByteArray(), true, item.offset});
            return out;
        }
        out.append({outcome, QByteArray(item.data, item.size), item.quoted, item.offset});
    }
    out.append({ItemReader::Outcome::Unterminated, "no end after every byte", false, -1});
    return out;
}

// The texts read in runs of `run` at a time as places in the buffer, as the list reader and the
// search read a slot; the outcome that ends them, and where an unterminated text begins.
QList<Read> readerTextsInRuns(const QByteArray &bytes, int run) {
    QList<Read> out;
    ItemReader reader(bytes.constData(), bytes.size());
    QList<TextSpan> texts(run);
    for (int guard = 0; guard <= bytes.size() + 1; ++guard) {
        int read = 0;
        bool unquotedQuote = false;
        ItemReader::Item failed;
        const ItemReader::Outcome outcome =
            reader.nextTexts(texts.data(), run, read, failed, unquotedQuote);
        for (int i = 0; i < read; ++i)
            out.append({ItemReader::Outcome::Item, bytes.mid(texts[i].offset, texts[i].size)});
        if (outcome == ItemReader::Outcome::End) {
            out.append({outcome, QByteArray()});
            return out;
        }
        if (outcome == ItemReader::Outcome::Unterminated) {
            out.append({outcome, QByteArray(), false, failed.offset});
            return out;
        }
    }
    out.append({ItemReader::Outcome::Unterminated, "no end after every byte", false, -1});
    return out;
}

// The items as texts alone: what reading them as places gives.
QList<Read> asTexts(QList<Read> items) {
    for (Read &r : items) {
        r.quoted = false;
        if (r.outcome != ItemReader::Outcome::Unterminated)
            r.offset = 0;
    }
    return items;
}

} // namespace

// The reader takes the common form inline and everything else by the general rules; both must
// give the items the rules give, wherever a text ends in the buffer.
class TestItemReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheRules_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("written form")
            << QByteArray("1.2,5\r\n\"Ann\",\"\",\"a, b\"\r\n\"Nan\"\r\n");
        QTest::newRow("quote at the end") << QByteArray("\"abc\",\"");
        QTest::newRow("comma at the end") << QByteArray("\"abc\",");
        QTest::newRow("CR at the end") << QByteArray("\"abc\"\r");
        QTest::newRow("LF only") << QByteArray("\"a\"\n\"b\"\n");
        QTest::newRow("text past 64 bytes") << "\"" + QByteArray(100, 'x') + "\"\r\n\"y\"\r\n";
        QTest::newRow("unterminated long text") << "\"" + QByteArray(200, 'x');
        for (int length : {62, 63, 64, 65, 66, 127, 128, 129})
            QTest::addRow("text ends %d bytes on", length)
                << "\"" + QByteArray(length - 2, 'x') + "\",\"z\"\r\n";

        // Random bytes of the characters that matter, short and long, with a fixed seed.
        QRandomGenerator random(20240601);
        const char alphabet[] = {'"', '"', ',', '\r', '\n', ' ', '\t', 'a', 'b', '1', '.', '-'};
        for (int i = 0; i < 300; ++i) {
            const int length = random.bounded(i % 3 == 0 ? 400 : 40);
            QByteArray bytes;
            for (int k = 0; k < length; ++k) {
                // Runs of letters make texts of every length, across the 64-byte window.
                if (random.bounded(4) == 0)
                    bytes.append(alphabet[random.bounded(int(sizeof alphabet))]);
                else
                    bytes.append(QByteArray(random.bounded(90), 'q'));
            }
            QTest::addRow("random %d", i) << bytes;
        }

        // The written form, mostly empty texts as in most alias slots, with now and then
        // something else in between: a line end of another kind, a blank, junk after a quote,
        // an unquoted item, a comma before a line end.
        const QByteArray pieces[] = {"\"\"\r\n", "\"\"\r\n",    "\"\"\r\n",    "\"\",",
                                     "\"Ann\",", "\"Nan\"\r\n", "\"a, b\"\r\n"};
        const QByteArray faults[] = {"\n",  "\r",    " ",      "\"x\"y,",
                                     "12,", ",\r\n", "\"\"\n", "\t\"z\"\r\n"};
        for (int i = 0; i < 200; ++i) {
            QByteArray bytes;
            const int count = 1 + random.bounded(i % 4 == 0 ? 300 : 30);
            for (int k = 0; k < count; ++k) {
                if (random.bounded(12) == 0)
                    bytes += faults[random.bounded(int(std::size(faults)))];
                else if (random.bounded(10) == 0)
                    bytes += "\"" + QByteArray(random.bounded(130), 'w') + "\"\r\n";
                else
                    bytes += pieces[random.bounded(int(std::size(pieces)))];
            }
            QTest::addRow("written form with faults %d", i) << bytes;
        }
    }
    void agreesWithTheRules() {
        QFETCH(QByteArray, bytes);
        const QList<Read> expected = referenceItems(bytes);
        QCOMPARE(readerItems(bytes), expected);
        for (int run : {3, 58})
            QCOMPARE(readerTextsInRuns(bytes, run), asTexts(expected));
    }
};

QTEST_GUILESS_MAIN(TestItemReader)
#include "tst_itemreader.moc"
