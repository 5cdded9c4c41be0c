// SPDX-License-Identifier: GPL-3.0-or-later
// Messages with a count: one source sentence each, the English singulars from the built-in
// English plurals, and a translation's own forms once one is installed above them.

#include "ui/common/countedtext.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

// A translation of one message, its form chosen by the count as a .qm's would be.
class OneMessage : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *,
                      int n) const override {
        if (QByteArray(context) != "Main" || QByteArray(sourceText) != "Loaded %1 (%n people).")
            return QString();
        return n == 1 ? QStringLiteral("Geladen: %1 (eine Person).")
                      : QStringLiteral("Geladen: %1 (%n Personen).");
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class CountedTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void englishAsAlways_data() {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one person")
            << QByteArray("Loaded %1 (%n people).") << 1 << QByteArray("Main")
            << QStringLiteral("Loaded %1 (1 person).");
        QTest::newRow("no people") << QByteArray("Loaded %1 (%n people).") << 0
                                   << QByteArray("Main") << QStringLiteral("Loaded %1 (0 people).");
        QTest::newRow("two people")
            << QByteArray("Exported %n people to %1.") << 2 << QByteArray("Main")
            << QStringLiteral("Exported 2 people to %1.");
        QTest::newRow("one list") << QByteArray("%n lists") << 1
                                  << QByteArray("EarlierVersionsWindow")
                                  << QStringLiteral("1 list");
        QTest::newRow("eleven lists")
            << QByteArray("%n lists") << 11 << QByteArray("EarlierVersionsWindow")
            << QStringLiteral("11 lists");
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
        OneMessage translation;
        QVERIFY(QCoreApplication::installTranslator(&translation));
        const QString one = countedText("Main", "Loaded %1 (%n people).", nullptr, 1);
        const QString five = countedText("Main", "Loaded %1 (%n people).", nullptr, 5);
        const QString other = countedText("EarlierVersionsWindow", "%n lists", nullptr, 1);
        QCoreApplication::removeTranslator(&translation);
        QCOMPARE(one, QStringLiteral("Geladen: %1 (eine Person)."));
        QCOMPARE(five, QStringLiteral("Geladen: %1 (5 Personen)."));
        QCOMPARE(other, QStringLiteral("1 list")); // not translated: English still
    }
};

QTEST_GUILESS_MAIN(CountedTextTest)
#include "tst_countedtext.moc"
