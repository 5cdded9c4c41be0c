// SPDX-License-Identifier: GPL-3.0-or-later
// vCard files: the cards written for a list, byte for byte against golden files and against
// the format's rules; the cards of phones' and address books' files as read; the files refused.

#include "contactsummary.h"
#include "interop/vcard.h"
#include "samples.h"
#include "support/testfiles.h"

#include <QStringDecoder>
#include <QTest>

using namespace testfiles;

// Writing and reading are tested apart first, against fixed files and bytes, and then together by
// reading back what was written. A mistake made in the same way on both sides would pass the last
// test alone.
class TestVCard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writtenAsTheGoldenFile_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("golden");
        QTest::newRow("commas, semicolons, backslashes, accents, folding, gaps")
            << samples::mixedList() << "export-mixed.vcf";
        QTest::newRow("fifty people, fifty aliases") << samples::fullList() << "export-full.vcf";
    }
    void writtenAsTheGoldenFile() {
        QFETCH(ListDocument, document);
        QFETCH(QString, golden);
        const QByteArray written = vcard::write(document);
        const QByteArray expected = fixture(golden);
        // Compared by hand instead of with QCOMPARE, so that a failure shows the place where the
        // two differ and not just the start of two long files.
        if (written != expected) {
            // Where the two part, to read in the log.
            qsizetype at = 0;
            // Stops at the first differing byte, or at the end of the shorter one when it is a
            // beginning of the other.
            while (at < written.size() && at < expected.size() && written[at] == expected[at])
                ++at;
            // 40 bytes before the difference and 40 from it on. Near the start the part before the
            // file is cut off: at byte 10 the call is mid(-30, 80), which gives bytes 0 to 49.
            // Both texts go into one arg() call so that a percent sign in the first is not taken
            // for a place marker.
            QFAIL(
                qPrintable(QStringLiteral("differs at byte %1: written ...%2... expected ...%3...")
                               .arg(at)
                               .arg(QString::fromUtf8(written.mid(at - 40, 80)),
                                    QString::fromUtf8(expected.mid(at - 40, 80)))));
        }
    }

    void anEmptyListWritesNoCard() { QCOMPARE(vcard::write(ListDocument()), QByteArray()); }

    // Line ends, the version line, the fold width and whole characters, checked on every line
    // rather than trusted to the golden files.
    void writtenByTheFormatsRules_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::newRow("mixed") << samples::mixedList();
        QTest::newRow("full") << samples::fullList();
        ListDocument wide;
        // 600 octets in one value, so it has to be folded many times, and a fold counted in octets
        // could easily fall inside a character.
        wide.edit(1).name = QString(200, QChar(u'\u20AC')); // three octets each
        // Two octets for each é here, and at the end three characters that have a special meaning
        // in a vCard value, to bring folding and escaping together.
        wide.edit(1).description = QString(199, QChar(u'\u00E9')) + QStringLiteral(",;\\");
        QTest::newRow("long texts of many-octet characters") << wide;
    }
    void writtenByTheFormatsRules() {
        QFETCH(ListDocument, document);
        const QByteArray bytes = vcard::write(document);
        QVERIFY(bytes.endsWith("\r\n"));
        // With the next line this makes three counts equal: each LF has a CR before it, and no CR
        // stands alone.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QCOMPARE(bytes.count('\r'), bytes.count('\n'));
        const QList<QByteArray> lines = bytes.split('\n');
        QByteArray previous;
        // The text ends in a line end, so the split leaves an empty last piece, which is not a
        // line.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            QByteArray line = lines[i];
            line.chop(1); // the CR
            // 75 octets without the line end. The blank that begins a folded line counts towards
            // them.
            QVERIFY2(line.size() <= 75, line.constData());
            // A new decoder for each line, and a stateless one, so that a character begun at the
            // end of a line counts as an error instead of being completed from the next.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // decode() does its work only when its result is turned into a string, so this has to
            // come before hasError() is asked.
            const QString text = utf8.decode(line);
            QVERIFY2(!utf8.hasError(), "a fold split a character");
            // The version has to be the very next line after BEGIN:VCARD, not just somewhere in
            // the card.
            if (previous == "BEGIN:VCARD")
                QCOMPARE(line, QByteArray("VERSION:3.0"));
            previous = line;
        }
        // One card for each exported person, counted apart from the writer.
        QCOMPARE(bytes.count("BEGIN:VCARD\r\n"), exportedPeople(document));
    }

    void readsThePhonesAndAddressBooksFiles_data() {
        QTest::addColumn<QString>("file");
        // One text for each contact: eight fields with a bar between them, then an equals sign and
        // the aliases with slashes between them. "Bob Brown|Bobby|...|Springfield=Rob" has the
        // nickname Bobby and one alias, Rob; a text that ends in "=" has no alias.
        QTest::addColumn<QStringList>("contacts");
        // Pieces to be found among the remarks, not the complete set of them.
        QTest::addColumn<QStringList>("remarks");
        // The first note has a soft break in the file's coding and a real line break in its text;
        // the real one has to come through as CR LF.
        QTest::newRow("2.1 from a phone: quoted-printable, charsets, soft breaks")
            << "phone21.vcf"
            << QStringList{QString::fromUtf8("Łukasz Nowak||||+48 22 100 2000|lukasz@example.pl|"
                                             "Pierwsza linia\r\nDruga linia, długa notatka|="),
                           QString::fromUtf8("Jürgen Müller||||+49 30 1234567||"
                                             "|Hauptstraße 1, Berlin, 10115, Germany=")}
            << QStringList{QString::fromUtf8("the phone number “+48 600 100 200” was not taken"),
                           QStringLiteral("PHOTO was not taken: a list has no place for it (1 "
                                          "card)"),
                           QStringLiteral("X-ANDROID-CUSTOM was not taken"),
                           QStringLiteral("the address was joined into one location")};
        // "Nan/A, B" stands for two aliases, the second with a comma of its own. Дмитрий Иванов is
        // still in Cyrillic here: the reader gives back what the card says, and the change to
        // Latin letters comes only when the contact is put into a list.
        QTest::newRow("3.0: comma lists, preference, escapes, folding, fallbacks")
            << "contacts30.vcf"
            << QStringList{QString::fromUtf8("Ann Smith|Annie|||0113 496 0999|ann@example.org|"
                                             "Tall; quiet\nlikes \\ and \"quotes\"|1 Long Road, "
                                             "Leeds, LS1 1AA, UK=Nan/A, B"),
                           QString::fromUtf8("Дмитрий Иванов|Дима|||||This note is folded over "
                                             "two lines so that neither is longer than "
                                             "seventy-five octets.|="),
                           QString::fromUtf8("Example Books Ltd||||+44 20 7946 0000|||="),
                           QString::fromUtf8("someone@example.com|||||someone@example.com||=")}
            << QStringList{QString::fromUtf8("the phone number “0113 496 0000” was not taken; a "
                                             "list holds one, and “0113 496 0999” was kept"),
                           QStringLiteral("BDAY was not taken: a list has no place for it (2 "
                                          "cards)"),
                           QStringLiteral("CATEGORIES was not taken: a list has no place for it "
                                          "(2 cards)"),
                           QString::fromUtf8("its organisation “Example Books Ltd” was taken as "
                                             "the name"),
                           QString::fromUtf8("its e-mail address “someone@example.com” was taken "
                                             "as the name"),
                           QStringLiteral("Card 5 (from line 31) has no name, organisation or "
                                          "e-mail address and was skipped")};
        QTest::newRow("4.0: PREF numbers, tel: URIs, nickname lines, LF, split character")
            << "contacts40.vcf"
            << QStringList{QString::fromUtf8("Bob Brown|Bobby|||+1-555-555-0199|bob@example.com|"
                                             "Café owner|Springfield=Rob")}
            << QStringList{QString::fromUtf8("the phone number “+1-555-555-0100” was not taken"),
                           QString::fromUtf8("the e-mail address “bob.brown@example.net” was not "
                                             "taken"),
                           QStringLiteral("KIND was not taken")};
    }
    void readsThePhonesAndAddressBooksFiles() {
        QFETCH(QString, file);
        QFETCH(QStringList, contacts);
        QFETCH(QStringList, remarks);
        const Result<ContactFile> read = vcard::parse(fixture(file), file);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(read->format, QStringLiteral("vCard"));
        QCOMPARE(summaries(*read), contacts);
        // Gives the first expected piece that no remark contains, or an empty text when all were
        // found, so the failure names what is lacking.
        const QString missing = firstMissing(allRemarks(*read), remarks);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // A value is UTF-8 where its bytes are, else Windows-1252, unless it names its charset.
    void valuesDecodedByTheirBytes_data() {
        QTest::addColumn<QByteArray>("fn");
        QTest::addColumn<QString>("name");
        QTest::newRow("UTF-8") << QByteArray("FN:Zo\xC3\xAB") << QString::fromUtf8("Zoë");
        // EF BF BD is the correct UTF-8 form of U+FFFD. Finding that character in the result must
        // not be taken as a sign that decoding failed, or the value would be read again as
        // Windows-1252.
        QTest::newRow("UTF-8 holding a replacement character")
            << QByteArray("FN:A\xEF\xBF\xBD") << QString::fromUtf8("A\uFFFD");
        // EB followed by a blank cannot be UTF-8, so the value falls back to Windows-1252, where
        // EB is ë and 80 is the euro sign.
        QTest::newRow("Windows-1252") << QByteArray("FN:Zo\xEB \x80") << QString::fromUtf8("Zoë €");
        // A3 is Ł in ISO-8859-2 but £ in Windows-1252, so the named charset has to win over the
        // fallback.
        QTest::newRow("named charset")
            << QByteArray("FN;CHARSET=ISO-8859-2:\xA3ucja") << QString::fromUtf8("Łucja");
        // The quoted-printable coding is undone first, =FC to the byte FC, and only then does the
        // charset make it ü.
        QTest::newRow("quoted-printable in a named charset")
            << QByteArray("FN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:J=FCrgen")
            << QString::fromUtf8("Jürgen");
    }
    void valuesDecodedByTheirBytes() {
        QFETCH(QByteArray, fn);
        QFETCH(QString, name);
        const Result<ContactFile> read = vcard::parse(
            "BEGIN:VCARD\r\nVERSION:2.1\r\n" + fn + "\r\nEND:VCARD\r\n", QStringLiteral("d.vcf"));
        QVERIFY2(read.ok(), qPrintable(read.error()));
        // The count is compared first, so that the access below cannot go past the end.
        QCOMPARE(read->contacts.size(), std::size_t(1));
        QCOMPARE(read->contacts[0].field(PersonField::Name), name);
    }

    // What a card holds twice, lines that are no property and lines outside the cards are
    // told, each with the card it stood in.
    void everyLeftOverIsTold() {
        const QByteArray bytes = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nFN:Annie Other\r\n"
                                 "NOTE:first\r\nNOTE:second\r\nADR:;;;York;;;\r\n"
                                 "ADR:;;2 Lane;Leeds;;;\r\nthis line has no colon\r\n"
                                 "X-NOMENKIN-AGE:30\r\nX-NOMENKIN-AGE:31\r\nEND:VCARD\r\n"
                                 "stray text after\r\n";
        const Result<ContactFile> read = vcard::parse(bytes, QStringLiteral("o.vcf"));
        QVERIFY2(read.ok(), qPrintable(read.error()));
        // Ann, 30, first and York are the first values of their kind; nothing of the second ones
        // may be mixed in.
        QCOMPARE(summaries(*read), QStringList{"Ann|||30|||first|York="});
        const QString missing = firstMissing(
            allRemarks(*read),
            {QString::fromUtf8("card 1 (Ann): the further name “Annie Other” was not taken."),
             QString::fromUtf8("card 1 (Ann): the further note “second” was not taken."),
             QString::fromUtf8("card 1 (Ann): the further age “31” was not taken."),
             QString::fromUtf8("card 1 (Ann): the further address “;;2 Lane;Leeds;;;” was not "
                               "taken."),
             QStringLiteral("Card 1: line 9 is not a vCard property and was not read."),
             QStringLiteral("1 line(s) outside any card were not read.")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    // A kind of property is told once however many cards hold it.
    void aKindWithNoPlaceIsToldOnce() {
        QByteArray bytes;
        // Three cards with two birthdays each. The remark has to count the cards, 3, and not the
        // six lines.
        for (int i = 0; i < 3; ++i)
            bytes += "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:P" + QByteArray::number(i) +
                     "\r\nBDAY:2000-01-01\r\nBDAY:2001-01-01\r\nEND:VCARD\r\n";
        const Result<ContactFile> read = vcard::parse(bytes, QStringLiteral("b.vcf"));
        QVERIFY(read.ok());
        // The whole list is compared here, so a second remark of any kind fails the test.
        QCOMPARE(allRemarks(*read),
                 QStringList{"BDAY was not taken: a list has no place for it (3 cards)."});
    }

    void refusesWhatIsNoVCard_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut short inside a card")
            << QByteArray("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEND:VCARD\r\nBEGIN:VCARD\r\n"
                          "VERSION:3.0\r\nFN:Bo")
            << "c.vcf is cut short: card 2, begun on line 5, has no END:VCARD.";
        QTest::newRow("no BEGIN") << QByteArray("FN:Ann\r\n")
                                  << "c.vcf is not a vCard file: it does not begin with "
                                     "BEGIN:VCARD.";
        // The "=" at the end promises another line, and the file stops there. The reader has to
        // notice this without looking past the last byte.
        QTest::newRow("a quoted-printable soft break at the very end")
            << QByteArray("BEGIN:VCARD\r\nNOTE;ENCODING=QUOTED-PRINTABLE:a=") << "is cut short";
    }
    void refusesWhatIsNoVCard() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const Result<ContactFile> read = vcard::parse(bytes, QStringLiteral("c.vcf"));
        QVERIFY(!read.ok());
        // Looked for as a part of the message, since some rows give only a piece of it.
        QVERIFY2(read.error().contains(reason), qPrintable(read.error()));
    }

    // Exported cards read back as the same people with the same fields and aliases.
    void readsBackWhatItWrote_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::newRow("mixed") << samples::mixedList();
        QTest::newRow("full") << samples::fullList();
        ListDocument aliasesOnly;
        aliasesOnly.edit(1).name = QStringLiteral("No Nickname");
        // Aliases 3 and 9 with no nickname: the first alias must not come back as the nickname,
        // and the comma in the second must not split it in two.
        aliasesOnly.edit(1).alias(3) = QStringLiteral("first alias");
        aliasesOnly.edit(1).alias(9) = QStringLiteral("second, with comma");
        QTest::newRow("aliases without a nickname") << aliasesOnly;
        // The reader takes a URI's scheme away: a text that begins with one keeps it.
        ListDocument schemes;
        schemes.edit(1).name = QStringLiteral("Uri Texts");
        // If the text were written as it is, the reader would take "tel:" for the scheme of a URI
        // and return the number alone.
        schemes.edit(1).phone = QStringLiteral("tel:+1-555-555-0199");
        // In capitals, because the reader has to know a scheme in any case and the text still has
        // to come back with its capitals.
        schemes.edit(1).email = QStringLiteral("MAILTO:uri@example.org");
        schemes.edit(2).name = QStringLiteral("Twice");
        // The reader may take away only one scheme, and both that belong to the text have to
        // survive.
        schemes.edit(2).phone = QStringLiteral("tel:tel:+44 7700 900123");
        QTest::newRow("a phone and an address that begin with their scheme") << schemes;
    }
    void readsBackWhatItWrote() {
        QFETCH(ListDocument, document);
        const Result<ContactFile> read =
            vcard::parse(vcard::write(document), QStringLiteral("x.vcf"));
        QVERIFY2(read.ok(), qPrintable(read.error()));
        // The program's own export must give no cause for a remark; any remark here would mean
        // that something written was not taken back.
        QCOMPARE(allRemarks(*read), QStringList());
        // Compared with the compacted list and not with the document itself, so empty slots
        // between people are not expected to come back.
        QCOMPARE(summaries(*read), summariesOf(samples::compacted(document)));
    }
};

// Nothing here needs a window, so the tests run without a display.
QTEST_GUILESS_MAIN(TestVCard)
#include "tst_vcard.moc"
