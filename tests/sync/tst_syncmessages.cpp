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
    void reportLine_data();
    void reportLine();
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

namespace {

SyncReportItem line(SyncReportItem::Line what, const QString &name = QStringLiteral("Ann")) {
    SyncReportItem item;
    item.line = what;
    item.slot = 3;
    item.name = name;
    item.href = QStringLiteral("/ann/family/ann.vcf");
    return item;
}

} // namespace

void TestSyncMessages::reportLine_data() {
    using Line = SyncReportItem::Line;
    QTest::addColumn<QString>("language");
    QTest::addColumn<SyncReportItem>("item");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sent as a new card")
        << QString() << line(Line::SentNew) << QStringLiteral("“Ann” (slot 3) sent as a new card.");
    QTest::newRow("sent, changed")
        << QString() << line(Line::SentChanged)
        << QStringLiteral("“Ann” (slot 3) sent: the card on the server was changed.");
    QTest::newRow("received changes")
        << QString() << line(Line::ReceivedChanges)
        << QStringLiteral("“Ann” (slot 3) received: the list took the server's changes.");
    QTest::newRow("received new") << QString() << line(Line::ReceivedNew)
                                  << QStringLiteral("“Ann” received into slot 3.");
    QTest::newRow("came back") << QString() << line(Line::CameBack)
                               << QStringLiteral("“Ann” was deleted here but changed on the "
                                                 "server, and came back into slot 3.");
    QTest::newRow("sent again") << QString() << line(Line::SentAgain)
                                << QStringLiteral("“Ann” (slot 3) was deleted on the server but "
                                                  "changed here, and was sent again as a new "
                                                  "card.");
    QTest::newRow("deleted here")
        << QString() << line(Line::DeletedHere)
        << QStringLiteral("“Ann” (slot 3) was deleted on the server and so removed here.");
    QTest::newRow("deleted on the server")
        << QString() << line(Line::DeletedOnServer)
        << QStringLiteral("“Ann” was deleted here and so deleted on the server.");
    QTest::newRow("paired") << QString() << line(Line::Paired)
                            << QStringLiteral("“Ann” (slot 3) and the card /ann/family/ann.vcf "
                                              "are the same person and were paired.");
    SyncReportItem conflict = line(Line::Conflict);
    conflict.field = QStringLiteral("phone");
    conflict.serverValue = QStringLiteral("+44 1");
    QTest::newRow("conflict") << QString() << conflict
                              << QStringLiteral("“Ann” (slot 3): the phone was changed on both "
                                                "sides; the list's text was kept and sent, the "
                                                "server's was “+44 1”.");
    SyncReportItem unread = line(Line::CardUnreadable);
    unread.problem = QStringLiteral("it has no END:VCARD.");
    QTest::newRow("card unreadable") << QString() << unread
                                     << QStringLiteral("The card /ann/family/ann.vcf cannot be "
                                                       "read and was left as it is: it has no "
                                                       "END:VCARD.");
    unread.line = Line::NewCardUnreadable;
    QTest::newRow("new card unreadable") << QString() << unread
                                         << QStringLiteral("The card /ann/family/ann.vcf cannot "
                                                           "be read and was left on the server: "
                                                           "it has no END:VCARD.");
    QTest::newRow("name not storable")
        << QString() << line(Line::NameNotStorable, QStringLiteral("Жанна"))
        << QStringLiteral("The card /ann/family/ann.vcf was left on the server: nothing of its "
                          "name “Жанна” can be stored in a list.");
    SyncReportItem full = line(Line::ListFull, QString());
    full.names = QStringList{QStringLiteral("“Cy”"), QStringLiteral("“Di”")};
    QTest::newRow("list full") << QString() << full
                               << QStringLiteral("A list holds 50 people and this one is full; "
                                                 "these cards stay on the server only: “Cy”, "
                                                 "“Di”.");
    SyncReportItem aliases = line(Line::AliasesNoRoom);
    aliases.names = QStringList{QStringLiteral("“Nan”")};
    QTest::newRow("aliases without room")
        << QString() << aliases
        << QStringLiteral("“Ann” (slot 3): a person holds %1 aliases; these stay on the server "
                          "only: “Nan”.")
               .arg(maxAliases);
    SyncReportItem remark = line(Line::Remark);
    remark.remark = QStringLiteral("A text as the fitting told it.");
    QTest::newRow("remark as told")
        << QString() << remark << QStringLiteral("A text as the fitting told it.");
    QTest::newRow("German, deleted here")
        << QStringLiteral("de") << line(Line::DeletedHere)
        << QStringLiteral("“Ann” (Platz 3) wurde auf dem Server gelöscht und daher hier entfernt.");
    QTest::newRow("French, aliases without room")
        << QStringLiteral("fr") << aliases
        << QStringLiteral("“Ann” (emplacement 3) : une personne a au plus %1 alias ; ceux-ci "
                          "restent sur le serveur seulement : “Nan”.")
               .arg(maxAliases);
}

void TestSyncMessages::reportLine() {
    QFETCH(QString, language);
    QFETCH(SyncReportItem, item);
    QFETCH(QString, expected);
    if (!language.isEmpty())
        QVERIFY(language::installTranslations(language, false));
    QCOMPARE(syncReportLine(item), expected);
}

QTEST_GUILESS_MAIN(TestSyncMessages)
#include "tst_syncmessages.moc"
