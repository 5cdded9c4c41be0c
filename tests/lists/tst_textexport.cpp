#include "lists/textexport.h"
#include "storage/listfile.h"

#include <QTest>

Q_DECLARE_METATYPE(ListDocument)

namespace {

const QByteArray heading =
    "\"Person / Nickname / Age / Height / Phone# / Email / Description / Location\"\r\n";
const QByteArray rule = '"' + QByteArray(83, '_') + "\"\r\n";

QByteArray line(const QByteArray &text) {
    return '"' + text + "\"\r\n";
}

} // namespace

class TestTextExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void headingAndRule() { QCOMPARE(*textExportBytes(newListDocument(), {}), heading + rule); }

    void exportLines_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QByteArray>("body"); // what follows the heading and the rule

        ListDocument d;
        d.person(1).name = QStringLiteral("Ann");
        d.person(1).age = QStringLiteral("30");
        d.person(1).alias(1) = QStringLiteral("Annie");
        d.person(1).alias(3) = QStringLiteral("A.");
        QTest::newRow("example: Ann, 30, Annie and A.")
            << d
            << line("Ann / -- / 30 / -- / -- / -- / -- / --") + line("Annie ,  , A. ,  , ") + rule;

        d = ListDocument{};
        d.person(1).name = QStringLiteral("Solo");
        QTest::newRow("only a name") << d << line("Solo / -- / -- / -- / -- / -- / -- / --") + rule;

        d = ListDocument{};
        PersonRecord &full = d.person(1);
        full.name = QStringLiteral("Ann");
        full.nickname = QStringLiteral("Annie");
        full.height = QStringLiteral("170 cm");
        full.age = QStringLiteral("30");
        full.phone = QStringLiteral("555 1234");
        full.email = QStringLiteral("ann@example.org");
        full.description = QStringLiteral("tall, quiet");
        full.location = QStringLiteral("Leeds");
        QTest::newRow("every field: age before height")
            << d
            << line(
                   "Ann / Annie / 30 / 170 cm / 555 1234 / ann@example.org / tall, quiet / Leeds") +
                   rule;

        d = ListDocument{};
        d.person(1).name = QStringLiteral("P");
        d.person(1).alias(6) = QStringLiteral("six");
        d.person(1).alias(50) = QStringLiteral("fifty");
        QTest::newRow("aliases in slots 6 and 50")
            << d
            << line("P / -- / -- / -- / -- / -- / -- / --") + line("six ,  ,  ,  , ") +
                   line(" ,  ,  ,  , fifty") + rule;

        d = ListDocument{};
        for (int a = 1; a <= maxAliases; ++a)
            d.person(2).alias(a) = QStringLiteral("a%1").arg(a);
        d.person(2).name = QStringLiteral("Many");
        QByteArray many = line("Many / -- / -- / -- / -- / -- / -- / --");
        for (int g = 0; g < 10; ++g) {
            QByteArrayList group;
            for (int a = g * 5 + 1; a <= g * 5 + 5; ++a)
                group << "a" + QByteArray::number(a);
            many += line(group.join(" , "));
        }
        QTest::newRow("fifty aliases, ten lines") << d << many + rule;

        d = ListDocument{};
        d.person(1).name = QStringLiteral("Ann");
        d.person(3).alias(2) = QStringLiteral("orphan");
        d.person(3).nickname = QStringLiteral("not shown");
        d.person(5).name = QStringLiteral("Bob");
        QTest::newRow("nameless slot with aliases between two people")
            << d
            << line("Ann / -- / -- / -- / -- / -- / -- / --") + rule + line(" , orphan ,  ,  , ") +
                   line("Bob / -- / -- / -- / -- / -- / -- / --") + rule;

        d = ListDocument{};
        d.person(50).name = QStringLiteral("Zed");
        d.person(2).name = QStringLiteral("Amy");
        QTest::newRow("slot order, not name order")
            << d
            << line("Amy / -- / -- / -- / -- / -- / -- / --") + rule +
                   line("Zed / -- / -- / -- / -- / -- / -- / --") + rule;

        d = ListDocument{};
        d.person(1).name = QStringLiteral(" ");
        d.person(1).nickname = QStringLiteral("  ");
        d.person(1).location = QStringLiteral("x ");
        d.person(1).alias(5) = QStringLiteral(" ");
        QTest::newRow("blank-only texts are not empty")
            << d << line("  /    / -- / -- / -- / -- / -- / x ") + line(" ,  ,  ,  ,  ") + rule;

        d = ListDocument{};
        d.person(1).name = QString::fromUtf8("Zo\xc3\xab");
        d.person(1).description = QString::fromUtf8("\xe2\x82\xac 5, \"cheap\"");
        d.person(1).alias(1) = QString::fromUtf8("\xc2\x81");
        QTest::newRow("code page bytes, quotes unchanged")
            << d
            << line("Zo\xeb / -- / -- / -- / -- / -- / \x80 5, \"cheap\" / --") +
                   line("\x81 ,  ,  ,  , ") + rule;
    }
    void exportLines() {
        QFETCH(ListDocument, document);
        QFETCH(QByteArray, body);
        const Result<QByteArray> bytes = textExportBytes(document, QStringLiteral("l.lst"));
        QVERIFY2(bytes, qPrintable(bytes.error()));
        QCOMPARE(*bytes, heading + rule + body);
    }

    void exportLeavesTheDocumentAlone() {
        ListDocument d;
        d.person(1).name = QStringLiteral("Ann");
        const ListDocument before = d;
        QVERIFY(textExportBytes(d, {}));
        QVERIFY(d == before);
        QCOMPARE(d.person(1).nickname, QString());
    }

    void characterOutsideTheCodePageIsRefused() {
        ListDocument d;
        d.person(3).name = QStringLiteral("Ann");
        d.person(3).alias(12) = QString::fromUtf8("sn\xe2\x98\x83w");
        const Result<QByteArray> bytes = textExportBytes(d, QStringLiteral("family.lst"));
        QVERIFY(!bytes);
        QVERIFY2(bytes.error().contains(QStringLiteral("alias 12 of person 3")),
                 qPrintable(bytes.error()));
        QVERIFY(bytes.error().contains(QStringLiteral("U+2603")));
        QVERIFY(bytes.error().contains(QStringLiteral("family.lst")));
    }
};

QTEST_GUILESS_MAIN(TestTextExport)
#include "tst_textexport.moc"
