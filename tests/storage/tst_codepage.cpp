// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/codepage.h"
#include "storage/listfile.h"

#include <QTest>

// The code page converts long texts in blocks; a character where Windows-1252 and Latin-1
// differ must be found wherever it stands, in a whole block or in the short tail.
class TestCodePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void specialCharactersAnywhere_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("position");
        for (int length : {1, 31, 32, 33, 64, 65, 100, 1000}) {
            QList<int> positions{0, length / 2, length - 1};
            for (int p : {31, 32, 33, 63, 64})
                if (p < length)
                    positions.append(p);
            for (int p : positions)
                QTest::addRow("length %d at %d", length, p) << length << p;
        }
    }
    void specialCharactersAnywhere() {
        QFETCH(int, length);
        QFETCH(int, position);
        // 0x92 is the typographic apostrophe, U+2019; 0xE9 is é in both code pages.
        QByteArray bytes(length, 'a');
        bytes[position] = '\x92';
        if (position + 1 < length)
            bytes[position + 1] = '\xe9';
        const QString text = codepage::decode(bytes);
        QCOMPARE(text.size(), length);
        QString expected(length, QLatin1Char('a'));
        expected[position] = QChar(0x2019);
        if (position + 1 < length)
            expected[position + 1] = QChar(0xE9);
        QCOMPARE(text, expected);

        QByteArray back(length, '\0');
        QCOMPARE(codepage::encodeInto(text, back.data()), -1);
        QCOMPARE(back, bytes);

        // A character the code page lacks, at the same place, is reported there, and a second
        // one after it does not hide the first.
        QString unencodable = expected;
        unencodable[position] = QChar(0x0144);
        if (position + 2 < length)
            unencodable[position + 2] = QChar(0x2603);
        QCOMPARE(codepage::encodeInto(unencodable, back.data()), position);
        QCOMPARE(codepage::firstUnencodable(unencodable), position);

        // The whole-file test that lets a reader decode every text as Latin-1 sees it too.
        QVERIFY(!codepage::decodesAsLatin1(bytes.constData(), bytes.size()));
        bytes[position] = '\xa0';
        QVERIFY(codepage::decodesAsLatin1(bytes.constData(), bytes.size()));
    }

    // Straight to UTF-8, every byte gives what decoding it and encoding the characters gives:
    // alone, and among others of one, two and three bytes.
    void decodedStraightToUtf8_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("nothing") << QByteArray();
        QByteArray every;
        for (int b = 0; b < 256; ++b) {
            QTest::addRow("byte 0x%02x", b) << QByteArray(1, char(b));
            every += char(b);
        }
        QTest::newRow("every byte in order") << every;
        QTest::newRow("mixed") << QByteArray("\x80"
                                             "a\xe9\x92\x83\x99"
                                             "b\x81\xff\x9f\x88");
    }
    void decodedStraightToUtf8() {
        QFETCH(QByteArray, bytes);
        QByteArray out(3 * bytes.size(), '\0');
        const char *end = codepage::decodeToUtf8(bytes.constData(), bytes.size(), out.data());
        out.resize(end - out.constData());
        QCOMPARE(out, codepage::decode(bytes).toUtf8());
    }

    void listWithAndWithoutSpecialBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("Latin-1 only") << QString::fromUtf8("caf\xc3\xa9 Zo\xc3\xab");
        QTest::newRow("with a euro sign") << QString::fromUtf8("5 \xe2\x82\xac, caf\xc3\xa9");
    }
    void listWithAndWithoutSpecialBytes() {
        QFETCH(QString, text);
        ListDocument document = newListDocument();
        document.edit(7).description = text;
        document.edit(50).alias(50) = text;
        const Result<QByteArray> bytes = serialiseListDocument(document, QStringLiteral("x"));
        QVERIFY2(bytes, qPrintable(bytes.error()));
        const Result<ListDocument> read =
            parseListDocument(*bytes, ListForm::Current, QStringLiteral("x"));
        QVERIFY2(read, qPrintable(read.error()));
        QCOMPARE(read->person(7).description, text);
        QCOMPARE(read->person(50).alias(50), text);
    }

    void longTextWithQuoteIsRefused_data() {
        QTest::addColumn<int>("position");
        QTest::newRow("first") << 0;
        QTest::newRow("in a block") << 4000;
        QTest::newRow("last") << 9999;
    }
    void longTextWithQuoteIsRefused() {
        QFETCH(int, position);
        ListDocument d = newListDocument();
        d.edit(2).description = QString(10000, QLatin1Char('x'));
        d.edit(2).description[position] = QLatin1Char('"');
        const Result<QByteArray> bytes = serialiseListDocument(d, QStringLiteral("a.lst"));
        QVERIFY(!bytes);
        QVERIFY2(bytes.error().contains(QStringLiteral("the description of person 2")),
                 qPrintable(bytes.error()));
    }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
