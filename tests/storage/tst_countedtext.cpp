// SPDX-License-Identifier: GPL-3.0-or-later
// Messages with a count: one source sentence each, the English singulars from the built-in
// English plurals, and a translation's own forms once one is installed above them.

#include "storage/countedtext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

namespace {

// A translation of one message, its form chosen by the count as a .qm's would be.
class OneMessage : public QTranslator {
public:
    // Called with the context, the source sentence, an unnamed disambiguation and the count. The
    // %n in the plural form is handed back unfilled: the number is put in after this returns,
    // which is why the test below expects "5 Personen" and not "%n Personen".
    QString translate(const char *context, const char *sourceText, const char *,
                      int n) const override {
        // Wrapped in QByteArray so that the characters are compared, not the pointers. A null
        // QString tells Qt that this translator has no entry, and the search goes on to the one
        // installed before it; an empty but non-null string would count as a translation.
        if (QByteArray(context) != "Main" || QByteArray(sourceText) != "Loaded %1 (%n people).")
            return QString();
        // Only a count of exactly 1 takes the singular, which spells the number out and so has no
        // %n; 0 would get the plural form.
        return n == 1 ? QStringLiteral("Geladen: %1 (eine Person).")
                      : QStringLiteral("Geladen: %1 (%n Personen).");
    }
    // QTranslator calls itself empty while no .qm is loaded, and installTranslator() returns false
    // for an empty one, so the QVERIFY on the installation would fail without this.
    bool isEmpty() const override { return false; }
};

} // namespace

class CountedTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected texts still hold %1 and %2: countedText() settles the count and the word forms,
    // and the other placeholders are left to be filled later.
    void englishAsAlways_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one person")
            << QByteArray("Loaded %1 (%n people).") << 1 << QByteArray("Main")
            << QStringLiteral("Loaded %1 (1 person).");
        // English counts nothing in the plural, so 0 must not fall in with 1.
        QTest::newRow("no people") << QByteArray("Loaded %1 (%n people).") << 0
                                   << QByteArray("Main") << QStringLiteral("Loaded %1 (0 people).");
        QTest::newRow("two people")
            << QByteArray("Exported %n people to %1.") << 2 << QByteArray("Main")
            << QStringLiteral("Exported 2 people to %1.");
        QTest::newRow("one list") << QByteArray("%n lists") << 1
                                  << QByteArray("EarlierVersionsWindow")
                                  << QStringLiteral("1 list");
        // 11 ends in the digit 1 but is plural, so a rule that looked at the last digit would fail
        // here.
        QTest::newRow("eleven lists")
            << QByteArray("%n lists") << 11 << QByteArray("EarlierVersionsWindow")
            << QStringLiteral("11 lists");
        // This singular has no digit at all: "the one slot" cannot come from putting 1 in place of
        // %n, nor from changing the noun alone.
        QTest::newRow("the one slot")
            << QByteArray("Cleared the %n slots without a name in %1 (Name is empty).") << 1
            << QByteArray("Main")
            << QStringLiteral("Cleared the one slot without a name in %1 (Name is empty).");
        QTest::newRow("the 3 slots")
            << QByteArray("Cleared the %n slots without a name in %1 (Name is empty).") << 3
            << QByteArray("Main")
            << QStringLiteral("Cleared the 3 slots without a name in %1 (Name is empty).");
        // The count and "people" of another place in the sentence are left alone.
        QTest::newRow("people named, not counted")
            << QByteArray("Added %1 to %2; there are now %n people named %1.") << 2
            << QByteArray("Main")
            << QStringLiteral("Added %1 to %2; there are now 2 people named %1.");
        // The core's own messages about a count: import reports and remarks.
        QTest::newRow("one person added")
            << QByteArray("%n people added from %1 (%2).") << 1 << QByteArray("Contacts")
            << QStringLiteral("1 person added from %1 (%2).");
        QTest::newRow("one card") << QByteArray("%1 was not taken: a list has no place for it "
                                                "(%n cards).")
                                  << 1 << QByteArray("Contacts")
                                  << QStringLiteral("%1 was not taken: a list has no place for "
                                                    "it (1 card).");
        // The verb has to follow the noun: "rows have" becomes "row has", with words between the
        // count and the end of the sentence unchanged.
        QTest::newRow("one row")
            << QByteArray("The column %1 fits no field of a list and was not taken (%n rows "
                          "have a value in it).")
            << 1 << QByteArray("Contacts")
            << QStringLiteral("The column %1 fits no field of a list and was not taken (1 row has "
                              "a value in it).");
        QTest::newRow("no rows")
            << QByteArray("The column %1 fits no field of a list and was not taken (%n rows "
                          "have a value in it).")
            << 0 << QByteArray("Contacts")
            << QStringLiteral("The column %1 fits no field of a list and was not taken (0 rows "
                              "have a value in it).");
    }
    void englishAsAlways() {
        QFETCH(QByteArray, source);
        QFETCH(int, n);
        QFETCH(QByteArray, context);
        QFETCH(QString, expected);
        QCOMPARE(countedText(context.constData(), source.constData(), nullptr, n), expected);
    }

    // An installed translation decides every form, the one for one included.
    void translationGivesItsOwnForms() {
        // All three texts are fetched and the translator removed before anything is compared,
        // because a failing QCOMPARE returns from the function at once and would skip the removal.
        OneMessage translation;
        QVERIFY(QCoreApplication::installTranslator(&translation));
        const QString one = countedText("Main", "Loaded %1 (%n people).", nullptr, 1);
        const QString five = countedText("Main", "Loaded %1 (%n people).", nullptr, 5);
        // OneMessage returns a null string for this context, so the lookup falls through to the
        // English plurals.
        const QString other = countedText("EarlierVersionsWindow", "%n lists", nullptr, 1);
        QCoreApplication::removeTranslator(&translation);
        QCOMPARE(one, QStringLiteral("Geladen: %1 (eine Person)."));
        QCOMPARE(five, QStringLiteral("Geladen: %1 (5 Personen)."));
        QCOMPARE(other, QStringLiteral("1 list")); // not translated: English still
    }

    // The count in a locale's digits, the words around it as they were.
    void countInTheLocalesDigits_data() {
        // Here the count is already written into the text in plain digits; withFigures() gets the
        // same number again to find those digits and regroup them.
        QTest::addColumn<QString>("counted");
        QTest::addColumn<int>("n");
        QTest::addColumn<QLocale>("figures");
        QTest::addColumn<QString>("expected");
        const QLocale german(QLocale::German, QLocale::Germany);
        // The C locale writes numbers without group separators, so the text comes back unchanged.
        QTest::newRow("plain digits") << QStringLiteral("1234 people") << 1234 << QLocale::c()
                                      << QStringLiteral("1234 people");
        QTest::newRow("German thousands") << QStringLiteral("1234 Personen") << 1234 << german
                                          << QStringLiteral("1.234 Personen");
        // Seven digits need two separators, and the 1 in the unfilled %1 must not be touched.
        QTest::newRow("German millions")
            << QStringLiteral("Geladen: %1 (1234567 Personen).") << 1234567 << german
            << QStringLiteral("Geladen: %1 (1.234.567 Personen).");
        QTest::newRow("below a thousand")
            << QStringLiteral("999 Personen") << 999 << german << QStringLiteral("999 Personen");
        QTest::newRow("French thousands")
            << QStringLiteral("1234 personnes") << 1234 << QLocale(QLocale::French, QLocale::France)
            << QStringLiteral("1\u202F234 personnes");
        // Which of two equal numbers is the count cannot be told: the text stays as it is.
        QTest::newRow("the digits twice") << QStringLiteral("2026 Karten seit 2026") << 2026
                                          << german << QStringLiteral("2026 Karten seit 2026");
        // A translation may spell its count out, so finding no digits is a normal case that leaves
        // the text alone.
        QTest::newRow("no count in it")
            << QStringLiteral("eine Person") << 1234 << german << QStringLiteral("eine Person");
    }
    void countInTheLocalesDigits() {
        QFETCH(QString, counted);
        QFETCH(int, n);
        QFETCH(QLocale, figures);
        QFETCH(QString, expected);
        QCOMPARE(withFigures(counted, n, figures), expected);
    }
};

// Makes a QCoreApplication without a GUI, which installing a translator needs.
QTEST_GUILESS_MAIN(CountedTextTest)
#include "tst_countedtext.moc"
