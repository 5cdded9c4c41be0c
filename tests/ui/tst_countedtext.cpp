// SPDX-License-Identifier: GPL-3.0-or-later
// Messages with a count: one source sentence each, the English singulars while no English
// translation is installed, and a translation's own forms once one is.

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
        QTest::addColumn<QString>("expected");
        QTest::newRow("one person")
            << QByteArray("Loaded %1 (%n people).") << 1 << QStringLiteral("Loaded %1 (1 person).");
        QTest::newRow("no people")
            << QByteArray("Loaded %1 (%n people).") << 0 << QStringLiteral("Loaded %1 (0 people).");
        QTest::newRow("two people") << QByteArray("Exported %n people to %1.") << 2
                                    << QStringLiteral("Exported 2 people to %1.");
        QTest::newRow("one list") << QByteArray("%n lists") << 1 << QStringLiteral("1 list");
        QTest::newRow("eleven lists") << QByteArray("%n lists") << 11 << QStringLiteral("11 lists");
        QTest::newRow("the one slot")
            << QByteArray("Cleared the %n slots without a name in %1 (Name is empty).") << 1
            << QStringLiteral("Cleared the one slot without a name in %1 (Name is empty).");
        QTest::newRow("the 3 slots")
            << QByteArray("Cleared the %n slots without a name in %1 (Name is empty).") << 3
            << QStringLiteral("Cleared the 3 slots without a name in %1 (Name is empty).");
        // The count and "people" of another place in the sentence are left alone.
        QTest::newRow("people named, not counted")
            << QByteArray("Added %1 to %2; there are now %n people named %1.") << 2
            << QStringLiteral("Added %1 to %2; there are now 2 people named %1.");
    }
    void englishAsAlways() {
        QFETCH(QByteArray, source);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(countedText("Main", source.constData(), nullptr, n), expected);
    }

    // An installed translation decides every form, the one for one included.
    void translationGivesItsOwnForms() {
        OneMessage translation;
        QVERIFY(QCoreApplication::installTranslator(&translation));
        const QString one = countedText("Main", "Loaded %1 (%n people).", nullptr, 1);
        const QString five = countedText("Main", "Loaded %1 (%n people).", nullptr, 5);
        const QString other = countedText("Main", "%n lists", nullptr, 1);
        QCoreApplication::removeTranslator(&translation);
        QCOMPARE(one, QStringLiteral("Geladen: %1 (eine Person)."));
        QCOMPARE(five, QStringLiteral("Geladen: %1 (5 Personen)."));
        QCOMPARE(other, QStringLiteral("1 list")); // not translated: English still
    }
};

QTEST_GUILESS_MAIN(CountedTextTest)
#include "tst_countedtext.moc"
