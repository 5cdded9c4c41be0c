// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/textfold.h"
#include "storage/codepage.h"

#include <QTest>

#include <thread>
#include <vector>

// Pins down how text is folded for comparison: latinForm turns letters into plain Latin ones and
// keeps case, while fold also lowers the case. Qt Test runs a slot once per row of the _data slot
// with its name. The last two slots have no rows: one holds the 256-entry code page table to what
// fold gives for the same bytes, the other calls fold from eight threads at once.
class TextFoldTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void latinForm_data();
    void latinForm();
    void fold_data();
    void fold();
    void codePageFoldsMatchFoldingEachCharacter();
    void foldsAlikeFromManyThreads();
};

void TextFoldTest::latinForm_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("latin");
    QTest::newRow("ascii unchanged") << "Ann Smith"
                                     << "Ann Smith";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("polish l") << u"Łukasz"_qs << "Lukasz";
    QTest::newRow("accents keep case") << u"Élodie Ünal"_qs << "Elodie Unal";
    // One capital becomes two, so the result is "AEsa", not "Aesa".
    QTest::newRow("ligature ae") << u"Æsa"_qs << "AEsa";
    QTest::newRow("sharp s") << u"Straße"_qs << "Strasse";
    QTest::newRow("o slash") << u"Søren"_qs << "Soren";
    QTest::newRow("oe ligature") << u"Œuvre"_qs << "OEuvre";
    QTest::newRow("cyrillic") << u"Дмитрий"_qs << "Dmitrij";
    // Eta gives a plain e and the final sigma an s.
    QTest::newRow("greek") << u"Αλέξης"_qs << "Alexes";
}

void TextFoldTest::latinForm() {
    QFETCH(QString, text);
    QFETCH(QString, latin);
    QCOMPARE(textfold::latinForm(text), latin);
}

void TextFoldTest::fold_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("case") << "ANN"
                          << "ann";
    QTest::newRow("diaeresis") << u"ZOË"_qs << "zoe";
    QTest::newRow("acute") << u"Renée"_qs << "renee";
    QTest::newRow("sharp s") << u"Weiß"_qs << "weiss";
    QTest::newRow("cyrillic") << u"Дмитрий"_qs << "dmitrij";
    QTest::newRow("blanks kept") << u" Zoë "_qs << " zoe ";
}

void TextFoldTest::fold() {
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(textfold::fold(text), folded);
}

void TextFoldTest::codePageFoldsMatchFoldingEachCharacter() {
    const auto &table = textfold::codePageFolds();
    for (int byte = 0; byte < 256; ++byte) {
        // Where char is signed, bytes from 0x80 up turn negative here, so the table is indexed by
        // the int instead.
        const char c = static_cast<char>(byte);
        QCOMPARE(table[static_cast<std::size_t>(byte)], textfold::fold(codepage::decode(&c, 1)));
    }
    // Bytes where the code page differs from Latin-1 fold by the character they stand for.
    QCOMPARE(table[0x8C], QStringLiteral("oe")); // Œ
    QCOMPARE(table[0x8A], QStringLiteral("s"));  // Š
    QCOMPARE(table[0xDF], QStringLiteral("ss")); // ß
    QCOMPARE(table[0xC6], QStringLiteral("ae")); // Æ
    QCOMPARE(table[0xF8], QStringLiteral("o"));  // ø
}

void TextFoldTest::foldsAlikeFromManyThreads() {
    std::vector<std::thread> threads;
    // Sized before any thread starts and not resized after, so each thread can write its own
    // element without a lock.
    std::vector<QString> results(8);
    for (std::size_t t = 0; t < results.size(); ++t) {
        // The index is captured by value because the loop goes on changing it.
        threads.emplace_back([&results, t] {
            for (int i = 0; i < 200; ++i)
                results[t] = textfold::fold(u"Αλέξης Łukasz"_qs);
        });
    }
    // Joining comes before the comparisons: a failed QCOMPARE returns at once, and destroying a
    // joinable thread ends the program.
    for (std::thread &thread : threads)
        thread.join();
    for (const QString &result : results)
        QCOMPARE(result, QStringLiteral("alexes lukasz"));
}

QTEST_GUILESS_MAIN(TextFoldTest)
#include "tst_textfold.moc"
