// SPDX-License-Identifier: GPL-3.0-or-later
// What a sync did, worded as the status bar and the command line show it: one whole sentence
// whose counted parts each take the plural form of their own count, in English and in the
// translations.

#include "language/language.h"
#include "sync/synctask.h"

#include <QCoreApplication>
#include <QTest>

class TestSyncMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { language::removeTranslations(); }
    void sentence_data();
    void sentence();
};

void TestSyncMessages::sentence_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("book");
    QTest::addColumn<SyncCounts>("counts");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one of each kind")
        << QString() << QStringLiteral("Family") << SyncCounts{1, 1, 0, 0, 1}
        << QStringLiteral("Synced family.lst with “Family” on dav.example.org: 1 person received, "
                          "1 sent, 0 deleted here, 1 conflict.");
    QTest::newRow("several of each kind")
        << QString() << QStringLiteral("Family") << SyncCounts{3, 2, 4, 0, 5}
        << QStringLiteral("Synced family.lst with “Family” on dav.example.org: 3 people "
                          "received, 2 sent, 4 deleted here, 5 conflicts.");
    QTest::newRow("nothing at all")
        << QString() << QStringLiteral("Family") << SyncCounts{}
        << QStringLiteral("Synced family.lst with “Family” on dav.example.org: 0 people "
                          "received, 0 sent, 0 deleted here, 0 conflicts.");
    QTest::newRow("deletions on the server are told")
        << QString() << QStringLiteral("Family") << SyncCounts{0, 1, 0, 2, 0}
        << QStringLiteral("Synced family.lst with “Family” on dav.example.org: 0 people "
                          "received, 1 sent, 0 deleted here, 2 deleted on the server, 0 "
                          "conflicts.");
    QTest::newRow("a placeholder in the book's name stays")
        << QString() << QStringLiteral("Team %4 %5") << SyncCounts{1, 0, 0, 1, 0}
        << QStringLiteral("Synced family.lst with “Team %4 %5” on dav.example.org: 1 person "
                          "received, 0 sent, 0 deleted here, 1 deleted on the server, 0 "
                          "conflicts.");
    QTest::newRow("German, one and several")
        << QStringLiteral("de") << QStringLiteral("Family") << SyncCounts{1, 2, 0, 0, 1}
        << QStringLiteral("family.lst wurde mit „Family“ auf dav.example.org abgeglichen: 1 "
                          "Person empfangen, 2 gesendet, 0 hier gelöscht, 1 Konflikt.");
    QTest::newRow("French takes the singular for none")
        << QStringLiteral("fr") << QStringLiteral("Family") << SyncCounts{0, 3, 1, 2, 0}
        << QStringLiteral("%1 synchronisée avec « Family » sur dav.example.org : 0 personne "
                          "reçue, 3 envoyées, 1 supprimée ici, 2 supprimées sur le serveur, 0 "
                          "conflit.")
               .arg(QStringLiteral("family.lst"));
    QTest::newRow("Spanish, several")
        << QStringLiteral("es") << QStringLiteral("Family") << SyncCounts{2, 1, 0, 0, 3}
        << QStringLiteral("family.lst sincronizada con “Family” en dav.example.org: 2 personas "
                          "recibidas, 1 enviada, 0 eliminadas aquí, 3 conflictos.");
}

void TestSyncMessages::sentence() {
    QFETCH(QString, language);
    QFETCH(QString, book);
    QFETCH(SyncCounts, counts);
    QFETCH(QString, expected);
    if (!language.isEmpty())
        QVERIFY(language::installTranslations(language, false));
    Pairing pairing;
    pairing.listPath = QStringLiteral("/home/ann/lists/family.lst");
    pairing.bookUrl = QStringLiteral("https://dav.example.org/ann/family/");
    pairing.bookName = book;
    QCOMPARE(syncSentence(pairing, counts), expected);
}

QTEST_GUILESS_MAIN(TestSyncMessages)
#include "tst_syncmessages.moc"
