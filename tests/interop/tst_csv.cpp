// SPDX-License-Identifier: GPL-3.0-or-later
// CSV files: the table written for a list, byte for byte against golden files and against
// the format's rules; the contact exports of address books and mail programs as read; the
// files refused.

#include "contactsummary.h"
#include "interop/contacts.h"
#include "interop/csv.h"
#include "samples.h"
#include "support/testfiles.h"

#include <QTest>

using namespace testfiles;

// Tests the table format in both directions: lists are built in memory and written with
// csv::write, and bytes or fixture files are read with csv::parse and its relatives. Contacts read
// are compared as one line of text each: name, nickname, height, age, phone, email, description
// and location separated by "|", then "=" and the aliases joined by "/". So "Ann||||||tall|=" is
// Ann with the description "tall" and no alias. The tests share no state; each slot builds its own
// lists.
class TestCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writtenAsTheGoldenFile_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("golden");
        QTest::newRow("commas, quotes, semicolons, accents, gaps")
            << samples::mixedList() << "export-mixed.csv";
        QTest::newRow("fifty people, fifty aliases") << samples::fullList() << "export-full.csv";
    }
    // The comparison is of whole byte arrays, so a change in quoting, line ends, column order or
    // the byte order mark fails here, even where a reader would accept it.
    void writtenAsTheGoldenFile() {
        QFETCH(ListDocument, document);
        QFETCH(QString, golden);
        QCOMPARE(csv::write(document), fixture(golden));
    }

    // The header has 58 columns: eight fields and then 50 aliases, present even if no list entry
    // uses them. The single line feed counted at the end proves that no row follows, not even an
    // empty one.
    void anEmptyListWritesTheHeaderOnly() {
        const QByteArray bytes = csv::write(ListDocument());
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFName,Nickname,Height,Age,Phone,Email,Description,"
                                 "Location,Alias 1,Alias 2,"));
        QVERIFY(bytes.endsWith(",Alias 50\r\n"));
        QCOMPARE(bytes.count('\n'), 1);
    }

    void cellsQuotedWhereNeeded_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("plain") << "Ann" << QByteArray("Ann");
        QTest::newRow("comma") << "a,b" << QByteArray("\"a,b\"");
        // The literal is split because B is a hexadecimal digit: written in one piece, the escape
        // \x9D would run on into "Brien".
        QTest::newRow("typographic quote kept bare") << QString::fromUtf8("O”Brien")
                                                     << QByteArray("O\xE2\x80\x9D"
                                                                   "Brien");
        QTest::newRow("semicolon, for tables read with ;") << "a;b" << QByteArray("\"a;b\"");
        // Blanks at either end belong to the text, so the cell is quoted to mark where it begins
        // and ends.
        QTest::newRow("leading and trailing blanks") << " a " << QByteArray("\" a \"");
        QTest::newRow("a blank alone") << " " << QByteArray("\" \"");
    }
    // The text goes into the nickname, the second column, so the row must begin with "X,", then
    // the cell, then the commas around the empty height.
    void cellsQuotedWhereNeeded() {
        QFETCH(QString, text);
        QFETCH(QByteArray, cell);
        ListDocument d;
        d.edit(1).name = QStringLiteral("X");
        d.edit(1).nickname = text;
        const QByteArray bytes = csv::write(d);
        // Skips the header: the first CRLF ends it, and 2 is the length of that line end.
        const QByteArray row = bytes.mid(bytes.indexOf("\r\n") + 2);
        QVERIFY2(row.startsWith("X," + cell + ",,"), row.left(40).constData());
    }

    // A text a spreadsheet would take for a formula is written after an apostrophe, numbers and
    // phone numbers as they are; each reads back as the very text written.
    void formulasWrittenAsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("cell");
        // The first character decides: equals and at signs are always guarded in these rows, plus
        // and minus only if the text is no number or phone number.
        QTest::newRow("equals") << "=HYPERLINK(1)" << QByteArray("'=HYPERLINK(1)");
        QTest::newRow("plus, a word") << "+ask" << QByteArray("'+ask");
        QTest::newRow("minus, a word") << "-x" << QByteArray("'-x");
        QTest::newRow("at") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
        QTest::newRow("tab first") << "\tx" << QByteArray("'\tx");
        // Two rules meet here. The apostrophe guards the first character, and the carriage return
        // makes quotes necessary as well; the tab in the row above needs only the apostrophe.
        QTest::newRow("carriage return first") << "\rx" << QByteArray("\"'\rx\"");
        QTest::newRow("phone number") << "+44 113 496 0000" << QByteArray("+44 113 496 0000");
        QTest::newRow("negative number") << "-3" << QByteArray("-3");
        QTest::newRow("phone with brackets and slash")
            << "+1 (555) 010-0000/12" << QByteArray("+1 (555) 010-0000/12");
        // Signs alone are made of characters a phone number may have, but without a digit the text
        // is no number and is guarded.
        QTest::newRow("signs without a digit") << "+-" << QByteArray("'+-");
        // Written bare, this text would look like a guarded "-3" and lose its apostrophe on
        // reading. One more is put in front, so that taking one off gives back '-3.
        QTest::newRow("apostrophe before a sign") << "'-3" << QByteArray("''-3");
        QTest::newRow("apostrophes before a formula") << "''=1" << QByteArray("'''=1");
        // No sign follows the apostrophe, so it cannot be taken for a guard and nothing is added;
        // the reader must leave it in place too.
        QTest::newRow("apostrophe before a letter") << "'tis" << QByteArray("'tis");
        QTest::newRow("sign inside") << "a=b" << QByteArray("a=b");
    }
    // Puts the text into the description, column 7, and the first alias, column 9. The six commas
    // after X lead to the description, and the two after the cell pass the empty location. The
    // table is then parsed again, which shows that the reader undoes just what the writer added.
    void formulasWrittenAsText() {
        QFETCH(QString, text);
        QFETCH(QByteArray, cell);
        ListDocument d;
        d.edit(1).name = QStringLiteral("X");
        d.edit(1).description = text;
        d.edit(1).alias(1) = text;
        const QByteArray bytes = csv::write(d);
        const QByteArray row = bytes.mid(bytes.indexOf("\r\n") + 2);
        QVERIFY2(row.startsWith("X,,,,,," + cell + ",," + cell + ","), row.left(60).constData());
        const Result<ContactFile> read = csv::parse(bytes, QStringLiteral("f.csv"));
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(read->contacts.size(), std::size_t(1));
        QCOMPARE(read->contacts.front().field(PersonField::Description), text);
        // One alias and not fifty: the empty alias cells of the row must not turn into empty
        // aliases.
        QCOMPARE(read->contacts.front().aliases, QStringList{text});
    }

    // A table whose first line names no field: its columns guessed from their contents.
    void columnsOfAnUnnamedTableGuessed_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("unnamed");
        QTest::addColumn<QString>("guess"); // n name, e email, p phone, - not taken
        // The third column is missing from the expected "en"; the test fills it up to "en-",
        // meaning not taken.
        QTest::newRow("terminal address book: e-mail, name, other")
            << QByteArray("ann@example.org,Ann Lee,friend\n") << true << "en";
        QTest::newRow("comma table: name, e-mail, phone")
            << QByteArray("Ann Lee,ann@example.org,+44 113 496 0000\r\nBob,bob@example.org,"
                          "555 0100\r\n")
            << true << "nep";
        // Both the second and the third column hold words, but only the first of them is guessed
        // as the name; the other is left out rather than guessed at.
        QTest::newRow("phone first, then two columns of words")
            << QByteArray("555-0100;Ann;Leeds\n555-0101;Bob;York\n") << true << "pn-";
        QTest::newRow("one column of names") << QByteArray("Ann\nBob\n") << true << "n";
        // No word in the first line is a known field name, so the table counts as unnamed, and the
        // guess must still come out right with that line among the values.
        QTest::newRow("a header of unknown names over names")
            << QByteArray("Who,Mail\nAnn,ann@example.org\nBob,bob@example.org\n") << true << "ne";
        QTest::newRow("a known header") << QByteArray("Name,Email\nAnn,a@b\n") << false << "";
        QTest::newRow("a vCard") << QByteArray("BEGIN:VCARD\r\nFN:Ann\r\nEND:VCARD\r\n") << false
                                 << "";
        // A byte order mark and blanks are no content, so there is no table to ask about.
        QTest::newRow("empty") << QByteArray("\xEF\xBB\xBF  \r\n") << false << "";
        // The length is given because the literal holds a zero byte, at which the constructor
        // without a length would stop.
        QTest::newRow("binary") << QByteArray("Ann\0Bob\n", 8) << false << "";
        QTest::newRow("cut short in quotes") << QByteArray("\"Ann\n") << false << "";
    }
    // The optional result is empty for a table with known headers, for another format and for
    // bytes that are no table. Otherwise the guess is turned into one letter for each column, so
    // that a failure shows the whole guess at once.
    void columnsOfAnUnnamedTableGuessed() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, unnamed);
        QFETCH(QString, guess);
        const std::optional<csv::UnnamedTable> table = csv::unnamedTable(bytes);
        QCOMPARE(table.has_value(), unnamed);
        if (!table)
            return;
        QString got;
        for (const csv::ColumnChoice &c : table->guess) {
            if (c == csv::ColumnChoice::of(PersonField::Name))
                got += u'n';
            else if (c == csv::ColumnChoice::of(PersonField::Email))
                got += u'e';
            else if (c == csv::ColumnChoice::of(PersonField::Phone))
                got += u'p';
            else
                got += u'-';
        }
        // Only the expected text is padded. If the guess has fewer columns than expected, the
        // comparison below still fails.
        if (guess.size() < got.size())
            guess = guess.leftJustified(got.size(), u'-');
        QCOMPARE(got, guess);
        // There must be one sample value for each column guessed, so that both lists can be walked
        // with the same index.
        QCOMPARE(table->firstValues.size(), table->guess.size());
    }

    void anUnnamedTableReadAsTheColumnsWereChosen() {
        const QByteArray bytes("Who,Mail,x,y,Where\r\n"
                               "Ann Lee,ann@example.org,Nan,A.,Leeds\r\n"
                               ",bob@example.org,,Bobby,\r\n");
        // One choice for each column, in the order of the table. Two columns are aliases, which is
        // allowed, and the last, "Where", is left out.
        const QList<csv::ColumnChoice> columns{
            csv::ColumnChoice::of(PersonField::Name), csv::ColumnChoice::of(PersonField::Email),
            csv::ColumnChoice::alias(), csv::ColumnChoice::alias(), csv::ColumnChoice::notTaken()};
        // The last argument says that the first line holds names and is not a person.
        const Result<ContactFile> read =
            csv::parseWithColumns(bytes, QStringLiteral("t.csv"), columns, true);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        // Ann's aliases keep the order of their columns. The second row has no name, so its e-mail
        // address is used as one and also stays in its own field; its empty alias cell is dropped.
        // Leeds does not appear, as its column was not taken.
        QCOMPARE(summaries(*read), (QStringList{"Ann Lee|||||ann@example.org||=Nan/A.",
                                                "bob@example.org|||||bob@example.org||=Bobby"}));
        // Without the first line as names it is a row of its own.
        const Result<ContactFile> all =
            csv::parseWithColumns(bytes, QStringLiteral("t.csv"), columns, false);
        QVERIFY(all.ok());
        QCOMPARE(all->contacts.size(), std::size_t(3));
        QCOMPARE(all->contacts.front().field(PersonField::Name), QStringLiteral("Who"));

        // An alias and a phone number alone name nobody; such a choice must fail, with an error
        // that mentions the file.
        const Result<ContactFile> nameless = csv::parseWithColumns(
            bytes, QStringLiteral("t.csv"),
            {csv::ColumnChoice::alias(), csv::ColumnChoice::of(PersonField::Phone)}, true);
        QVERIFY(!nameless.ok());
        QVERIFY2(nameless.error().contains(QStringLiteral("t.csv")), qPrintable(nameless.error()));
    }

    // A count of -1 stands for a text that must be refused.
    void columnsNamedOnACommandLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        // Eight fields, the alias and "-" for a column not taken make ten choices.
        QTest::newRow("every kind") << "name,nickname,height,age,phone,email,description,"
                                       "location,alias,-"
                                    << 10;
        // Blanks around a word and capital letters make no difference.
        QTest::newRow("blanks and capitals") << " Name , EMAIL ,alias" << 3;
        QTest::newRow("unknown word") << "name,mail" << -1;
    }
    void columnsNamedOnACommandLine() {
        QFETCH(QString, text);
        QFETCH(int, count);
        const Result<QList<csv::ColumnChoice>> choices = csv::columnChoicesFrom(text);
        // A count of zero or more expects success, so this one comparison covers the accepted and
        // the refused rows.
        QCOMPARE(choices.ok(), count >= 0);
        if (!choices.ok()) {
            QVERIFY2(choices.error().contains(QStringLiteral("\u201Cmail\u201D")),
                     qPrintable(choices.error()));
            return;
        }
        QCOMPARE(choices->size(), count);
        // Each accepted row above starts with the name, which is why a fixed value will do here. A
        // new row has to start with it as well.
        QCOMPARE(choices->first(), csv::ColumnChoice::of(PersonField::Name));
    }

    void innerQuotesDoubled() {
        // A list never holds a double quote; a table written from other texts doubles them.
        const Result<ContactFile> read =
            csv::parse(QByteArray("Name,Notes\r\n\"Say \"\"hi\"\"\",\"two\r\nlines\"\r\n"),
                       QStringLiteral("q.csv"));
        QVERIFY(read.ok());
        // The reader hands over the double quotes and the line break unchanged; fitting them to a
        // list is left to the import. The break inside the quotes does not end the row.
        QCOMPARE(summaries(*read), QStringList{"Say \"hi\"||||||two\r\nlines|="});
    }

    // The remarks column holds parts of remarks that must be found. An empty list has a stricter
    // meaning: there must be no remark at all.
    void readsTheKnownHeaderSets_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<QStringList>("remarks");
        // The second contact has an organisation for its name and the third its e-mail address,
        // each with a remark to say so. A list holds one phone number and one e-mail address for a
        // person, so further ones are told, not dropped silently.
        QTest::newRow("web address book, with BOM, ::: joined values")
            << "google.csv"
            << QStringList{QString::fromUtf8(
                               "Dr Carol Ann Jones PhD|Caz|||+44 7700 900123|carol@example.org|"
                               "Met at the conference,\r\nsecond day|York=CJ"),
                           QStringLiteral("Acme Ltd|||||||="),
                           QStringLiteral("nobody@example.org|||||nobody@example.org||=")}
            << QStringList{QString::fromUtf8("the further email “carol.jones@work.example” was "
                                             "not taken"),
                           QString::fromUtf8("the further phone “+44 113 496 0111” was not taken; "
                                             "a list holds one, and “+44 7700 900123” was kept"),
                           QString::fromUtf8("The column “Birthday” fits no field of a list and "
                                             "was not taken (2 rows have a value in it)."),
                           QString::fromUtf8("The column “E-mail 1 - Type” fits no field"),
                           QString::fromUtf8("its organisation “Acme Ltd” was taken as the name"),
                           QString::fromUtf8("its e-mail address “nobody@example.org” was taken")};
        // The accented letters come out right only if the bytes are decoded as Windows-1252. Kate
        // is the second person but stands in row 3, since the header counts as row 1.
        QTest::newRow("mail program, Windows-1252")
            << "outlook.csv"
            << QStringList{QString::fromUtf8("M. René Dupont|Rene|||+33 6 12 34 56 78|"
                                             "rene@example.fr|Aime le café|Paris="),
                           QString::fromUtf8(
                               "O\"Brien Kate||||+353 1 234 5678|kate@example.ie||Dublin=")}
            << QStringList{QString::fromUtf8("The column “Job Title” fits no field of a list and "
                                             "was not taken (1 row has a value in it)."),
                           QString::fromUtf8("row 3 (O\"Brien Kate): the further phone “+353 1 876 "
                                             "5432” was not taken")};
        // The semicolon separates the cells here, yet the one inside the notes must stay part of
        // the text.
        QTest::newRow("other mail program, semicolons")
            << "thunderbird.csv"
            << QStringList{QString::fromUtf8("Dana Lee|Dee|||0161 496 0000|dana@example.com|Notes; "
                                             "with a semicolon|Manchester=")}
            << QStringList{};
    }
    void readsTheKnownHeaderSets() {
        QFETCH(QString, file);
        QFETCH(QStringList, contacts);
        QFETCH(QStringList, remarks);
        const Result<ContactFile> read = csv::parse(fixture(file), file);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(read->format, QStringLiteral("CSV"));
        QCOMPARE(summaries(*read), contacts);
        const QString missing = firstMissing(allRemarks(*read), remarks);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // With nothing expected, the search above has nothing to miss and would pass whatever was
        // reported, so the absence of remarks is checked separately.
        if (remarks.isEmpty())
            QCOMPARE(allRemarks(*read), QStringList());
    }

    // Ann's third cell has no column and is dropped with a remark, while she herself is kept. The
    // third row has a note but nothing to name a person by, so it is skipped. The blank line gives
    // no contact, and Bo's empty note is simply an empty description.
    void rowsThatDoNotFitAreTold() {
        const Result<ContactFile> read = csv::parse(
            QByteArray("Name,Notes\r\nAnn,tall,extra cell\r\n,a note without a name\r\n\r\n"
                       "Bo,\r\n"),
            QStringLiteral("r.csv"));
        QVERIFY2(read.ok(), qPrintable(read.error()));
        QCOMPARE(summaries(*read), (QStringList{"Ann||||||tall|=", "Bo|||||||="}));
        const QString missing = firstMissing(
            allRemarks(*read),
            {QStringLiteral("Row 3 has no name, organisation or e-mail address and was skipped."),
             QStringLiteral("1 row(s) hold more cells than the first line names; the extra "
                            "cells were not taken.")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }

    void refusesWhatIsNoContactTable_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // The quote is never closed, so the end of the cell cannot be known. The file is refused
        // as a whole, although its first line is a good header.
        QTest::newRow("cut short inside a quoted cell")
            << QByteArray("Name,Notes\r\nAnn,\"begun but") << "t.csv is cut short";
        // The comma splits the greeting into cells, but none of them is the name of a field, and
        // that makes it no table of contacts.
        QTest::newRow("a text, no table")
            << QByteArray("Dear Ann,\r\nthank you for the letter.\r\n")
            << "t.csv is neither a vCard file nor a table of contacts";
    }
    void refusesWhatIsNoContactTable() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const Result<ContactFile> read = csv::parse(bytes, QStringLiteral("t.csv"));
        QVERIFY(!read.ok());
        QVERIFY2(read.error().contains(reason), qPrintable(read.error()));
    }

    // Exported tables read back as the same people, with or without the byte order mark,
    // with ";" as separator as a spreadsheet may save it.
    // A UTF-8 byte order mark is no part of the first text, in either format, and tells a
    // table's encoding.
    void aByteOrderMarkIsNotText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        // The letter ë is the two bytes C3 AB in UTF-8 and the single byte EB in Windows-1252; all
        // rows must arrive at this same text.
        const QString zoe = QStringLiteral("Zo\u00EB");
        // The mark stands in a literal of its own, because the B of BEGIN is a hexadecimal digit
        // and would be read as part of the escape \xBF.
        QTest::newRow("vCard with a mark")
            << QByteArray("\xEF\xBB\xBF"
                          "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zo\xC3\xAB\r\n"
                          "END:VCARD\r\n")
            << "vCard" << zoe;
        QTest::newRow("vCard with a mark and blank lines")
            << QByteArray("\xEF\xBB\xBF\r\n\r\nBEGIN:VCARD\r\nVERSION:3.0\r\nFN:Zo\xC3\xAB\r\n"
                          "END:VCARD\r\n")
            << "vCard" << zoe;
        QTest::newRow("table with a mark")
            << QByteArray("\xEF\xBB\xBF"
                          "Name,Email\r\nZo\xC3\xAB,z@example.org\r\n")
            << "CSV" << zoe;
        // EB followed by a comma is not valid UTF-8, so without a mark the bytes themselves show
        // that another encoding has to be used.
        QTest::newRow("table in Windows-1252 without a mark")
            << QByteArray("Name,Email\r\nZo\xEB,z@example.org\r\n") << "CSV" << zoe;
    }
    // A mark left in the text would become part of the first word, and neither BEGIN:VCARD nor the
    // column "Name" would be recognised. All rows go in under the same file name, so the format is
    // found from the bytes.
    void aByteOrderMarkIsNotText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, format);
        QFETCH(QString, name);
        const Result<ContactFile> read = parseContactFile(bytes, QStringLiteral("contacts"));
        QVERIFY2(read, qPrintable(read.error()));
        QCOMPARE(read->format, format);
        QCOMPARE(read->contacts.size(), std::size_t(1));
        QCOMPARE(read->contacts[0].field(PersonField::Name), name);
    }

    void readsBackWhatItWrote_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<bool>("dropMark");
        QTest::addColumn<bool>("semicolons");
        QTest::newRow("mixed") << samples::mixedList() << false << false;
        QTest::newRow("full") << samples::fullList() << false << false;
        QTest::newRow("mixed, no byte order mark") << samples::mixedList() << true << false;
        // In tables of a web address book " ::: " joins several values in one cell. In a table
        // written by csv::write it is ordinary text, so nickname and alias must both come back
        // whole.
        ListDocument joined;
        joined.edit(1).name = QStringLiteral("Joiner");
        joined.edit(1).nickname = QStringLiteral("a ::: b");
        joined.edit(1).alias(1) = QStringLiteral("c ::: d");
        QTest::newRow("own cells are never split at :::") << joined << false << false;
        // A list without commas in its texts, because the test replaces every comma in the bytes,
        // those inside cells too. Slot 1 is left empty, so this row also covers a gap.
        ListDocument plain;
        plain.edit(2).name = QStringLiteral("Semi Colon");
        plain.edit(2).location = QStringLiteral("Lyon");
        plain.edit(2).alias(1) = QStringLiteral("SC");
        QTest::newRow("saved again with semicolons") << plain << false << true;
    }
    void readsBackWhatItWrote() {
        QFETCH(ListDocument, document);
        QFETCH(bool, dropMark);
        QFETCH(bool, semicolons);
        QByteArray bytes = csv::write(document);
        // The byte order mark is three bytes long. Without it the reader has to recognise UTF-8
        // from the text itself.
        if (dropMark)
            bytes.remove(0, 3);
        if (semicolons)
            bytes.replace(',', ';');
        const Result<ContactFile> read = csv::parse(bytes, QStringLiteral("x.csv"));
        QVERIFY2(read.ok(), qPrintable(read.error()));
        // A table written by csv::write must not cause a single remark: its columns are all known
        // and no cell is left over.
        QCOMPARE(allRemarks(*read), QStringList());
        // Contacts read from a table have no slot numbers, so they are compared with the list
        // after its gaps are closed.
        QCOMPARE(summaries(*read), summariesOf(samples::compacted(document)));
    }
};

// Provides a main without a GUI application, as nothing here draws; the moc output below is needed
// for the class defined in this source file.
QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
