// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/textexport.h"
#include "storage/listfile.h"
#include "support/testfiles.h"

#include <QTest>

Q_DECLARE_METATYPE(ListDocument)

namespace {

// Age stands before height here, while a person line in a list file has height third and age
// fourth. The export must therefore reorder the two.
const QByteArray heading =
    "\"Person / Nickname / Age / Height / Phone# / Email / Description / Location\"\r\n";
// Between its quotes the rule has 83 underscores. It follows the heading and also closes each
// named person.
const QByteArray rule = '"' + QByteArray(83, '_') + "\"\r\n";

// Quotes within the text are neither doubled nor escaped, since the export is expected to write
// them unchanged.
QByteArray line(const QByteArray &text) {
    return '"' + text + "\"\r\n";
}

// A list file whose slot 1 is `slot1` as written (its person line and its 50 alias lines),
// the other slots empty.
QByteArray fileWithFirstSlot(const QByteArray &slot1) {
    // The caller's slot must have all its 51 lines, one for the person and 50 for aliases. With
    // fewer or more, the lines of the 49 empty slots would be read at the wrong places.
    return testfiles::newListFirstLine + slot1 + testfiles::emptySlotLines(maxPeople - 1);
}

// The given aliases are copied as raw file text, with whatever quotes or blanks they carry, and
// the rest are filled up with "" lines. One given alias is thus followed by 49 empty ones.
QByteArray aliasLines(const QByteArrayList &first) {
    QByteArray lines;
    for (const QByteArray &alias : first)
        lines += alias + "\r\n";
    for (qsizetype a = first.size(); a < maxAliases; ++a)
        lines += "\"\"\r\n";
    return lines;
}

// The export of `document` with every slot decoded: what exporting from the file's bytes must
// give.
QByteArray decodedExport(const ListDocument &document) {
    // The copy is not const, so person() below is the overload that hands a slot out for changing.
    // The caller's document stays as it was read and can still be exported from its bytes.
    ListDocument touched = document;
    for (int slot = 1; slot <= maxPeople; ++slot)
        touched.person(slot); // handed out for changing: exported from its decoded texts
    return RESULT_VALUE(textExportBytes(touched, {}));
}

} // namespace

class TestTextExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void headingAndRule() {
        // A list without people ends after the first rule: empty slots add neither lines nor rules
        // of their own.
        QCOMPARE(RESULT_VALUE(textExportBytes(newListDocument(), {})), heading + rule);
    }

    void exportLines_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QByteArray>("body"); // what follows the heading and the rule

        // Each row stores its own copy of d, so the variable can be emptied and filled again for
        // the next row without changing earlier ones.
        ListDocument d;
        d.edit(1).name = QStringLiteral("Ann");
        d.edit(1).age = QStringLiteral("30");
        d.edit(1).alias(1) = QStringLiteral("Annie");
        d.edit(1).alias(3) = QStringLiteral("A.");
        // Aliases go out five to a line, and empty ones keep their place between the separators:
        // slots 1 to 5 give "Annie", "", "A.", "", "". The other nine groups have no alias and get
        // no line.
        QTest::newRow("example: Ann, 30, Annie and A.")
            << d
            << line("Ann / -- / 30 / -- / -- / -- / -- / --") + line("Annie ,  , A. ,  , ") + rule;

        d = ListDocument{};
        d.edit(1).name = QStringLiteral("Solo");
        QTest::newRow("only a name") << d << line("Solo / -- / -- / -- / -- / -- / -- / --") + rule;

        d = ListDocument{};
        // A reference into slot 1 of d, so the assignments below fill the document itself.
        PersonRecord &full = d.edit(1);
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
        d.edit(1).name = QStringLiteral("P");
        d.edit(1).alias(6) = QStringLiteral("six");
        d.edit(1).alias(50) = QStringLiteral("fifty");
        // Slot 6 opens the group 6 to 10 and slot 50 closes the group 46 to 50. The eight groups
        // without an alias are left out, with no blank line in their place.
        QTest::newRow("aliases in slots 6 and 50")
            << d
            << line("P / -- / -- / -- / -- / -- / -- / --") + line("six ,  ,  ,  , ") +
                   line(" ,  ,  ,  , fifty") + rule;

        d = ListDocument{};
        for (int a = 1; a <= maxAliases; ++a)
            d.edit(2).alias(a) = QStringLiteral("a%1").arg(a);
        d.edit(2).name = QStringLiteral("Many");
        QByteArray many = line("Many / -- / -- / -- / -- / -- / -- / --");
        // Group g covers aliases g * 5 + 1 to g * 5 + 5, so g = 0 gives a1 to a5 and g = 9 gives
        // a46 to a50.
        for (int g = 0; g < 10; ++g) {
            QByteArrayList group;
            for (int a = g * 5 + 1; a <= g * 5 + 5; ++a)
                group << "a" + QByteArray::number(a);
            many += line(group.join(" , "));
        }
        QTest::newRow("fifty aliases, ten lines") << d << many + rule;

        d = ListDocument{};
        d.edit(1).name = QStringLiteral("Ann");
        d.edit(3).alias(2) = QStringLiteral("orphan");
        d.edit(3).nickname = QStringLiteral("not shown");
        d.edit(5).name = QStringLiteral("Bob");
        // A nameless slot shows its alias lines alone: no person line, so the nickname is lost,
        // and no closing rule. Bob therefore follows the orphan line directly.
        QTest::newRow("nameless slot with aliases between two people")
            << d
            << line("Ann / -- / -- / -- / -- / -- / -- / --") + rule + line(" , orphan ,  ,  , ") +
                   line("Bob / -- / -- / -- / -- / -- / -- / --") + rule;

        d = ListDocument{};
        d.edit(50).name = QStringLiteral("Zed");
        d.edit(2).name = QStringLiteral("Amy");
        QTest::newRow("slot order, not name order")
            << d
            << line("Amy / -- / -- / -- / -- / -- / -- / --") + rule +
                   line("Zed / -- / -- / -- / -- / -- / -- / --") + rule;

        d = ListDocument{};
        d.edit(1).name = QStringLiteral(" ");
        d.edit(1).nickname = QStringLiteral("  ");
        d.edit(1).location = QStringLiteral("x ");
        d.edit(1).alias(5) = QStringLiteral(" ");
        // Just an empty text becomes "--". The name of one blank and the nickname of two are
        // written as they are, and an alias of one blank is enough to bring out its line.
        QTest::newRow("blank-only texts are not empty")
            << d << line("  /    / -- / -- / -- / -- / -- / x ") + line(" ,  ,  ,  ,  ") + rule;

        d = ListDocument{};
        d.edit(1).name = QString::fromUtf8("Zo\xc3\xab");
        d.edit(1).description = QString::fromUtf8("\xe2\x82\xac 5, \"cheap\"");
        d.edit(1).alias(1) = QString::fromUtf8("\xc2\x81");
        // Texts go out as single bytes of the code page, not as UTF-8: the e with diaeresis
        // becomes EB and the euro sign 80. U+0081 is written as byte 81 and not refused.
        QTest::newRow("code page bytes, quotes unchanged")
            << d
            << line("Zo\xeb / -- / -- / -- / -- / -- / \x80 5, \"cheap\" / --") +
                   line("\x81 ,  ,  ,  , ") + rule;
    }
    void exportLines() {
        QFETCH(ListDocument, document);
        QFETCH(QByteArray, body);
        const Result<QByteArray> bytes = textExportBytes(document, QStringLiteral("l.lst"));
        // Must come before the result is dereferenced: a failed Result has an error text and no
        // bytes.
        QVERIFY2(bytes, qPrintable(bytes.error()));
        QCOMPARE(*bytes, heading + rule + body);
    }

    // The same lists read back from their files, where each slot is exported from the bytes it
    // was read from.
    void exportFromTheFile_data() { exportLines_data(); }
    void exportFromTheFile() {
        QFETCH(ListDocument, document);
        QFETCH(QByteArray, body);
        const Result<QByteArray> file = serialiseListDocument(document, QStringLiteral("l.lst"));
        // The table includes a description with double quotes, which the export accepts but a list
        // file cannot store. That row is skipped, yet first the error must name the double quote,
        // so that a failure for another reason is not hidden.
        if (!file) {
            QVERIFY2(file.error().contains(QStringLiteral("double quote")),
                     qPrintable(file.error()));
            QSKIP("a text holding a double quote cannot be stored in a list file");
        }
        const Result<ListDocument> read =
            parseListDocument(*file, ListForm::Current, QStringLiteral("l.lst"));
        QVERIFY2(read, qPrintable(read.error()));
        const Result<QByteArray> bytes = textExportBytes(*read, QStringLiteral("l.lst"));
        QVERIFY2(bytes, qPrintable(bytes.error()));
        QCOMPARE(*bytes, heading + rule + body);
    }

    // Files in the forms a list may take when an earlier version or another program wrote it:
    // exported from their bytes as read, the same as from their decoded texts.
    void exportOfALenientFile_data() {
        QTest::addColumn<QByteArray>("slot1"); // slot 1's lines as the file has them
        QTest::addColumn<QByteArray>("personLine");

        // Blanks before a quoted text and anything between its closing quote and the comma are
        // dropped, and texts without quotes are read too. The 30 is fourth on the line, the place
        // of the age, and comes third in the export.
        QTest::newRow("unquoted texts, blanks, junk after a quote")
            << "  \"Ann\" junk,Annie,\"\",\"30\",\"\",\"\",\"\",\"\"\r\n" +
                   aliasLines({"A1", "  \"A2\"  ", "\"\""})
            << line("Ann / Annie / 30 / -- / -- / -- / -- / --") + line("A1 , A2 ,  ,  , ");
        // Each byte must come out as it went in, also those such as 81 and 8D for which the code
        // page defines no character.
        QTest::newRow("code page bytes, undefined ones included")
            << "\"Zo\xeb\",\"\x80\",\"\",\"\",\"\",\"\",\"\x81\x8d\",\"\xff\"\r\n" +
                   aliasLines({"\"\x9f\xa0\""})
            << line("Zo\xeb / \x80 / -- / -- / -- / -- / \x81\x8d / \xff") +
                   line("\x9f\xa0 ,  ,  ,  , ");
        // The lines of slot 1 end in LF in the file, but the export must still write CRLF, as
        // line() does.
        QTest::newRow("line ends of LF alone")
            << QByteArray("\"Ann\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\n") +
                   aliasLines({"\"Nan\""}).replace("\r\n", "\n")
            << line("Ann / -- / -- / -- / -- / -- / -- / --") + line("Nan ,  ,  ,  , ");
        // A quote that does not open the text is an ordinary character of it, so it is kept and
        // goes out undoubled.
        QTest::newRow("an unquoted text holding a double quote")
            << "Ann\"s,\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" + aliasLines({})
            << line("Ann\"s / -- / -- / -- / -- / -- / -- / --");
    }
    void exportOfALenientFile() {
        QFETCH(QByteArray, slot1);
        QFETCH(QByteArray, personLine);
        const Result<ListDocument> read =
            parseListDocument(fileWithFirstSlot(slot1), ListForm::Current, QStringLiteral("l"));
        QVERIFY2(read, qPrintable(read.error()));
        const Result<QByteArray> bytes = textExportBytes(*read, {});
        QVERIFY2(bytes, qPrintable(bytes.error()));
        QCOMPARE(*bytes, heading + rule + personLine + rule);
        // Checks the two ways of exporting against each other: from the bytes as read, and from
        // texts that were decoded first.
        QCOMPARE(*bytes, decodedExport(*read));
    }

    // A slot a command changed is exported as changed, its neighbours from the file.
    void exportAfterAChange() {
        ListDocument document;
        // Person n gets a single alias in alias slot n, so each slot has a line of its own kind
        // and a mix-up of neighbours would show.
        for (int slot = 1; slot <= 3; ++slot) {
            document.edit(slot).name = QStringLiteral("P%1").arg(slot);
            document.edit(slot).alias(slot) = QStringLiteral("a%1").arg(slot);
        }
        const Result<QByteArray> file = serialiseListDocument(document, {});
        QVERIFY2(file, qPrintable(file.error()));
        // Not const, unlike the other results, because the document in it is edited below.
        Result<ListDocument> read = parseListDocument(*file, ListForm::Current, {});
        QVERIFY2(read, qPrintable(read.error()));
        read->edit(2).name = QStringLiteral("Renamed");
        // This was the only alias of slot 2, so the changed person is expected without an alias
        // line. A slot still exported from its old bytes would show "a2".
        read->edit(2).alias(2).clear();
        const Result<QByteArray> bytes = textExportBytes(*read, {});
        QVERIFY2(bytes, qPrintable(bytes.error()));
        QCOMPARE(*bytes, heading + rule + line("P1 / -- / -- / -- / -- / -- / -- / --") +
                             line("a1 ,  ,  ,  , ") + rule +
                             line("Renamed / -- / -- / -- / -- / -- / -- / --") + rule +
                             line("P3 / -- / -- / -- / -- / -- / -- / --") +
                             line(" ,  , a3 ,  , ") + rule);
    }

    void exportLeavesTheDocumentAlone() {
        ListDocument d;
        d.edit(1).name = QStringLiteral("Ann");
        const ListDocument before = d;
        QVERIFY(textExportBytes(d, {}));
        QVERIFY(d == before);
        // The "--" for an empty field belongs to the export text alone and must not be written
        // back into the record.
        QCOMPARE(d.person(1).nickname, QString());
    }

    void characterOutsideTheCodePageIsRefused() {
        ListDocument d;
        d.edit(3).name = QStringLiteral("Ann");
        // The three bytes are UTF-8 for U+2603, a character that has no place in the code page.
        d.edit(3).alias(12) = QString::fromUtf8("sn\xe2\x98\x83w");
        const Result<QByteArray> bytes = textExportBytes(d, QStringLiteral("family.lst"));
        // The export fails as a whole instead of putting a substitute in place of the character.
        QVERIFY(!bytes);
        // The message must lead the user to the text: it names the alias slot, the person, the
        // character and, from the second argument, the file.
        QVERIFY2(bytes.error().contains(QStringLiteral("alias 12 of person 3")),
                 qPrintable(bytes.error()));
        QVERIFY(bytes.error().contains(QStringLiteral("U+2603")));
        QVERIFY(bytes.error().contains(QStringLiteral("family.lst")));
    }
};

QTEST_GUILESS_MAIN(TestTextExport)
#include "tst_textexport.moc"
