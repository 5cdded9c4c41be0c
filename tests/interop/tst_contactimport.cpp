// SPDX-License-Identifier: GPL-3.0-or-later
// Fitting contacts into a list: which slots they take, how texts the list cannot hold are
// changed, what is left out, and that each of these is in the report; and the round trips
// of a list through both formats.

#include "contactsummary.h"
#include "interop/contactimport.h"
#include "interop/contacts.h"
#include "interop/csv.h"
#include "interop/vcard.h"
#include "samples.h"
#include "storage/listfile.h"
#include "support/testfiles.h"

#include <QTest>

namespace {

// Builds a contact as a reader would hand it over. The texts go in just as given, so any fitting
// seen in a test was done by importContacts; where holds the place of origin, "card (Ann)" for the
// name Ann.
Contact contact(const QString &name, const QStringList &aliases = {},
                const QString &description = {}) {
    Contact c;
    c.where = QStringLiteral("card (%1)").arg(name);
    c.field(PersonField::Name) = name;
    c.field(PersonField::Description) = description;
    c.aliases = aliases;
    return c;
}

// Wraps the contacts as one file that was read. The file's own remarks stay empty, so a remark
// found in a report comes from the import unless a test adds one by hand.
ContactFile fileOf(std::initializer_list<Contact> contacts) {
    ContactFile f;
    f.format = QStringLiteral("vCard");
    f.contacts = contacts;
    return f;
}

// A list whose slots 1 and 3 hold people and slot 2 a nameless slot with an alias.
ListDocument partlyFilled() {
    ListDocument d;
    d.edit(1).name = QStringLiteral("Ann");
    // Only a name makes a slot taken. Slot 2 therefore counts as free although it holds two texts,
    // and an import that uses it has to tell what it replaced.
    d.edit(2).alias(1) = QStringLiteral("left over");
    d.edit(2).phone = QStringLiteral("123");
    d.edit(3).name = QStringLiteral("Bob");
    return d;
}

// Slots count from 1 and upTo is included. A slot without a name gives an empty string, so a
// comparison also shows which slots stayed free.
QStringList slotNames(const ListDocument &d, int upTo) {
    QStringList names;
    for (int s = 1; s <= upTo; ++s)
        names << d.name(s);
    return names;
}

} // namespace

Q_DECLARE_METATYPE(ContactFile)

class TestContactImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the slot ending in _data first and then runs its partner once for each row.
    // The column names must match the QFETCH names, since they are looked up by string at run
    // time. The remark column may hold just a part of the sentence expected.
    void textsAreFittedAndEachChangeReported_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("remark"); // empty: nothing to report
        QTest::newRow("code page text kept")
            << QString::fromUtf8("Zoë €5 “hi”") << QString::fromUtf8("Zoë €5 “hi”") << "";
        // The letter e followed by U+0308 and the single letter ë are canonically the same text,
        // so composing them changes nothing the user could see and must leave no remark.
        QTest::newRow("decomposed accent composed, silently")
            << QString::fromUtf8("Zoe\u0308") << QString::fromUtf8("Zoë") << "";
        QTest::newRow("letters outside the code page in Latin")
            << QString::fromUtf8("Łukasz Дмитрий") << "Lukasz Dmitrij"
            << QString::fromUtf8("the name “Łukasz Дмитрий” was stored as “Lukasz Dmitrij”: "
                                 "letters the code page lacks were written in Latin letters.");
        // é and ó are in the code page and must survive, while Ł and ź are not: "Łódź" becomes
        // "Lódz", not "Lodz". Writing the whole text in Latin letters would lose the ó.
        QTest::newRow("only the runs outside the code page change")
            << QString::fromUtf8("Café Łódź") << QString::fromUtf8("Café Lódz")
            << QString::fromUtf8("was stored as “Café Lódz”");
        QTest::newRow("double quote becomes a typographic one")
            << "O\"Brien" << QString::fromUtf8("O”Brien")
            << QString::fromUtf8("its double quotes became ”");
        // A carriage return with its line feed is one break: "one\r\ntwo" gets a single blank, as
        // does the lone line feed before "three".
        QTest::newRow("line breaks become blanks")
            << "one\r\ntwo\nthree"
            << "one two three" << QStringLiteral("its line breaks became blanks");
        // The blank in front of the character left out stays, so the name stored is "Ann " with a
        // blank at its end.
        QTest::newRow("no Latin form: left out")
            << QString::fromUtf8("Ann \U0001F600") << "Ann "
            << QString::fromUtf8("“\U0001F600” has no Latin form and was left out");
    }
    void textsAreFittedAndEachChangeReported() {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QString, remark);
        ListDocument d;
        // Into an empty list the single contact goes to slot 1, which the checks below read.
        const ImportReport report = importContacts(d, fileOf({contact(text)}));
        QCOMPARE(d.name(1), stored);
        // Apart from being the text expected, the fitted name must pass the check for storable
        // text, or the list could not be saved with it.
        QVERIFY(checkStorableText(d.name(1), QStringLiteral("name")).ok());
        if (remark.isEmpty()) {
            // Here the whole list of remarks is compared: a silent change must produce none at
            // all, not merely lack a certain one.
            QCOMPARE(report.remarks, QStringList());
        } else {
            const QString missing = firstMissing(report.remarks, {remark});
            QVERIFY2(missing.isEmpty(), qPrintable(missing));
        }
    }

    // A contact whose name is empty after fitting takes no slot: the second contact, Bo, lands in
    // slot 1 and slot 2 stays empty. The one skipped is still told in a remark.
    void aNameWithNothingStorableIsSkipped() {
        ListDocument d;
        const ImportReport report =
            importContacts(d, fileOf({contact(QString::fromUtf8("\U0001F600")), contact("Bo")}));
        QCOMPARE(slotNames(d, 2), (QStringList{"Bo", ""}));
        QVERIFY(firstMissing(report.remarks, {"was skipped: nothing of its name can be stored"})
                    .isEmpty());
    }

    void goesIntoTheLowestSlotsWithoutAName() {
        ListDocument d = partlyFilled();
        const ImportReport report =
            importContacts(d, fileOf({contact("Cy", {"c1", "c2"}), contact("Di"), contact("Ed")}));
        // Ann and Bob keep slots 1 and 3. The three newcomers fill 2, 4 and 5 in the order of the
        // file, so the gap is used before the end of the list.
        QCOMPARE(slotNames(d, 5), (QStringList{"Ann", "Cy", "Bob", "Di", "Ed"}));
        // QCOMPARE leaves the function when it fails, so checking the size first keeps the
        // indexing below within the list.
        QCOMPARE(report.added.size(), 3);
        QCOMPARE(report.added[0].slot, 2);
        QCOMPARE(report.added[1].slot, 4);
        QCOMPARE(report.added[2].slot, 5);
        // Slot 2's old texts are all replaced, and that is told.
        const PersonRecord &cy = d.person(2);
        // Cy brought no phone number, so the old "123" must be gone: the slot is replaced as a
        // whole, not merged with what it held.
        QCOMPARE(cy.phone, QString());
        QCOMPARE(cy.alias(1), QStringLiteral("c1"));
        QCOMPARE(cy.alias(2), QStringLiteral("c2"));
        QCOMPARE(cy.alias(3), QString());
        const QString missing = firstMissing(
            report.remarks, {QString::fromUtf8("Slot 2 had no name but held texts, which “Cy” "
                                               "replaced: phone “123”, alias “left over”.")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(report.text().contains(QStringLiteral("  slot 4: Di\n")));
    }

    void aPersonAlreadyInTheListIsSkipped() {
        ListDocument d = partlyFilled();
        d.edit(3).alias(1) = QStringLiteral("B");
        // The first and third contacts equal slot 3 in name and alias and are skipped. The second
        // has no alias and goes to slot 2, the lowest without a name.
        const ImportReport report = importContacts(
            d, fileOf({contact("Bob", {"B"}), contact("Bob"), contact("Bob", {"B"})}));
        // "Bob" without the alias is another person; the one with it is slot 3's.
        QCOMPARE(report.added.size(), 1);
        QCOMPARE(report.added[0].slot, 2);
        // Slot 2 held the alias "left over" before; the Bob put there must not inherit it.
        QCOMPARE(d.person(2).alias(1), QString());
        // Both skipped contacts point to slot 3. The third is not mistaken for the Bob just added
        // to slot 2, who lacks the alias.
        QCOMPARE(
            report.remarks.filter(QStringLiteral("the same person is already in slot 3")).size(),
            2);
    }

    void peoplePastTheRoomAreReportedByName() {
        ListDocument d = samples::fullList();
        // An empty record frees slot 7, leaving room for exactly one of the three contacts. The
        // other two share one remark that names them both.
        d.edit(7) = PersonRecord();
        const ImportReport report =
            importContacts(d, fileOf({contact("Fits"), contact("Late"), contact("Later")}));
        QCOMPARE(d.name(7), QStringLiteral("Fits"));
        QVERIFY(firstMissing(report.remarks,
                             {QString::fromUtf8("A list holds 50 people and this one is full; "
                                                "not added: “Late”, “Later”.")})
                    .isEmpty());
    }

    void aliasesPastFiftyAreReportedByName() {
        QStringList aliases;
        for (int a = 1; a <= 52; ++a)
            aliases << QStringLiteral("a%1").arg(a);
        // Inserted at index 3, the text stands between a3 and a4, which makes 53 aliases in all.
        // As it is dropped before slots are given out, alias 4 is a4 and alias 50 is a50, and only
        // a51 and a52 are too many.
        aliases.insert(3, QString::fromUtf8("\U0001F600")); // left out, so it takes no slot
        ListDocument d;
        const ImportReport report = importContacts(d, fileOf({contact("Many", aliases)}));
        QCOMPARE(d.person(1).alias(50), QStringLiteral("a50"));
        QCOMPARE(d.person(1).alias(4), QStringLiteral("a4"));
        QVERIFY(firstMissing(report.remarks,
                             {QString::fromUtf8("a person holds 50 aliases; these were not taken: "
                                                "“a51”, “a52”."),
                              QString::fromUtf8("the alias “\U0001F600” was left out")})
                    .isEmpty());
    }

    void theReadersRemarksAreInTheReport() {
        Contact c = contact("Ann");
        c.remarks << QStringLiteral("card 1 (Ann): the phone number was not taken.");
        ContactFile f = fileOf({c});
        f.remarks << QStringLiteral("BDAY was not taken: a list has no place for it (1 card).");
        ListDocument d;
        const ImportReport report = importContacts(d, f);
        // An exact comparison: the contact's remarks come before those of the file, and the import
        // adds none of its own for a plain name.
        QCOMPARE(report.remarks, c.remarks + f.remarks);
        QVERIFY(report.text().contains(QStringLiteral("Not taken as it stood:\n  - card 1")));
    }

    // A list exported and imported into an empty list gives the same people, fields and
    // aliases in the same order; imported into itself, nothing is added twice.
    void roundTripsThroughBothFormats_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("format");
        for (const char *format : {"vCard", "CSV"}) {
            QTest::addRow("mixed list, %s", format) << samples::mixedList() << format;
            QTest::addRow("full list, %s", format) << samples::fullList() << format;
        }
    }
    // Writes the list, reads the bytes back and imports the result twice: once into an empty list,
    // to see that nothing is lost, and once into a list already holding these people, to see that
    // nothing is doubled.
    void roundTripsThroughBothFormats() {
        QFETCH(ListDocument, document);
        QFETCH(QString, format);
        const bool isVCard = format == QLatin1String("vCard");
        const QByteArray bytes = isVCard ? vcard::write(document) : csv::write(document);
        const Result<ContactFile> read = isVCard ? vcard::parse(bytes, QStringLiteral("x"))
                                                 : csv::parse(bytes, QStringLiteral("x"));
        // The result may be dereferenced only after this check, since a failed read holds an error
        // and no file.
        QVERIFY2(read.ok(), qPrintable(read.error()));
        ListDocument empty;
        const ImportReport report = importContacts(empty, *read);
        QCOMPARE(report.remarks, QStringList());
        // The import fills slots from the lowest up, so gaps in the original list close. The
        // comparison is therefore with the compacted list, not with the document itself.
        COMPARE_LIST(empty, samples::compacted(document));
        // The imported list must also be fit to save, which the comparison of its contents alone
        // does not show.
        QVERIFY(serialiseListDocument(empty, QStringLiteral("x")).ok());

        ListDocument again = samples::compacted(document);
        const ImportReport twice = importContacts(again, *read);
        QCOMPARE(twice.added.size(), 0);
        COMPARE_LIST(again, samples::compacted(document));
    }

    // The report's first line, one person or several, with and without the file named.
    void summaryLineCountsPeople_data() {
        QTest::addColumn<int>("people");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << 0 << ""
                              << "0 people added.";
        QTest::newRow("one") << 1 << ""
                             << "1 person added.";
        QTest::newRow("two") << 2 << ""
                             << "2 people added.";
        QTest::newRow("one from a file") << 1 << "a.vcf"
                                         << "1 person added from a.vcf (vCard).";
        QTest::newRow("eleven from a file") << 11 << "a.vcf"
                                            << "11 people added from a.vcf (vCard).";
        // A file name that looks like a placeholder is shown as it is.
        QTest::newRow("a name like a placeholder") << 3 << "%1 %2.vcf"
                                                   << "3 people added from %1 %2.vcf (vCard).";
    }
    // The report is filled by hand, without an import, so only its wording is under test. With
    // chained calls of QString::arg, the "%1" in a file name put in first would be filled by the
    // next call; the last row guards against that.
    void summaryLineCountsPeople() {
        QFETCH(int, people);
        QFETCH(QString, fileName);
        QFETCH(QString, line);
        ImportReport report;
        report.fileName = fileName;
        report.format = QStringLiteral("vCard");
        for (int i = 1; i <= people; ++i)
            report.added.append({i, QStringLiteral("P%1").arg(i)});
        // Section 0 to 0 is the text before the first line break; the people listed after it are
        // not compared.
        QCOMPARE(report.text().section(QLatin1Char('\n'), 0, 0), line);
    }

    // The readers' remarks that count cards or rows, in both forms.
    void readersCountCardsAndRows_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("remark");
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nBDAY:2000-01-01\r\n"
                                "END:VCARD\r\n";
        QTest::newRow("one card") << card
                                  << "BDAY was not taken: a list has no place for it (1 card).";
        // Three cards with the same property give one remark with a count, not three remarks.
        QTest::newRow("three cards")
            << card.repeated(3) << "BDAY was not taken: a list has no place for it (3 cards).";
        // Bob's cell is empty, so just one of the two rows counts; the row below, with 44 for Bob,
        // gives two and the plural form.
        QTest::newRow("one row")
            << QByteArray("Name,Shoe size\r\nAnn,38\r\nBob,\r\n")
            << QString::fromUtf8("The column “Shoe size” fits no field of a list and was not "
                                 "taken (1 row has a value in it).");
        QTest::newRow("two rows")
            << QByteArray("Name,Shoe size\r\nAnn,38\r\nBob,44\r\n")
            << QString::fromUtf8("The column “Shoe size” fits no field of a list and was not "
                                 "taken (2 rows have a value in it).");
    }
    void readersCountCardsAndRows() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, remark);
        // The name "contacts" has no ending, so the bytes alone must tell a vCard from a table.
        const Result<ContactFile> read = parseContactFile(bytes, QStringLiteral("contacts"));
        QVERIFY2(read, qPrintable(read.error()));
        // QStringList::contains wants an entire remark to be equal, so the singular and plural
        // wording is checked to the last character.
        QVERIFY2(read->remarks.contains(remark), qPrintable(read->remarks.join(u'\n')));
    }
};

// The tests need no windows, so a main with a QCoreApplication is enough. The moc file is included
// below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestContactImport)
#include "tst_contactimport.moc"
