// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/codepage.h"
#include "storage/listfile.h"
#include "support/testfiles.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace testfiles;

namespace {

// A list that fills the first and last slots and the first and last alias of a slot, so an index
// that is off by one shows up. The texts hold commas, outer blanks, an apostrophe and characters
// beyond ASCII, which the written form has to keep.
ListDocument filledDocument() {
    ListDocument d = newListDocument();
    // The three colours differ, so a swap between them is noticed. In decimal, as the file holds
    // them, they are 12632256, 16711680 and 16777215.
    d.header.backColor = 0x00C0C0C0;
    d.header.labelColor = 0x00FF0000;
    d.header.fontColor = 0x00FFFFFF;
    PersonRecord &ann = d.edit(1);
    ann.name = QStringLiteral("Ann");
    ann.nickname = QStringLiteral("Annie");
    ann.height = QStringLiteral("170 cm");
    ann.age = QStringLiteral("30");
    ann.description = QStringLiteral("tall, quiet");
    ann.location = QStringLiteral("Leeds");
    ann.alias(1) = QStringLiteral("Nan");
    // The blanks and the comma survive only inside quotes: an unquoted item loses its outer blanks
    // and ends at the first comma.
    ann.alias(50) = QStringLiteral("  spaced, with comma  ");
    PersonRecord &bob = d.edit(50);
    bob.name = QStringLiteral("O'Brien ");
    // In UTF-8 these are é and the euro sign, which Windows-1252 writes as the single bytes 0xE9
    // and 0x80.
    bob.email = QString::fromUtf8("b\xc3\xa9@example.org \xe2\x82\xac");
    bob.alias(7) = QStringLiteral("Bob");
    return d;
}

} // namespace

// Tests of list files from both sides: the exact bytes written, and what is read from good, old,
// lenient and broken input. The tests use relative file names, so a WorkingFolder has to exist
// before the first file is made.
class TestListFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newListIsExactly11288Bytes() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("family.lst"), newListDocument()));
        const QByteArray bytes = readBytes(QStringLiteral("family.lst"));
        // The first line takes 38 bytes. An empty slot takes 225: 25 for eight empty texts with
        // their commas and line end, and 50 alias lines of 4. So 38 + 50 * 225 = 11288.
        QCOMPARE(bytes.size(), 11288);
        // One header line and 50 slots of 51 lines make 2551. The two equal counts together show
        // that no LF stands without its CR.
        QCOMPARE(bytes.count("\r\n"), 2551);
        QCOMPARE(bytes.count('\n'), 2551);
        QVERIFY(bytes.startsWith(newListFirstLine));
        QCOMPARE(bytes, newListFirstLine + emptySlotLines(50));
    }

    void filledSlotIsWrittenAsTheFormatSays() {
        const Result<QByteArray> bytes =
            serialiseListDocument(filledDocument(), QStringLiteral("x"));
        QVERIFY2(bytes, qPrintable(bytes.error()));
        const QList<QByteArray> lines = bytes->split('\n');
        QCOMPARE(lines.size(), 2552); // the last line end leaves an empty tail
        // Splitting at LF leaves the CR on each line, so the line ends are checked along with the
        // texts.
        QCOMPARE(lines[0], QByteArray("1.2,12632256,16711680,16777215\r"));
        QCOMPARE(lines[1],
                 QByteArray(
                     "\"Ann\",\"Annie\",\"170 cm\",\"30\",\"\",\"\",\"tall, quiet\",\"Leeds\"\r"));
        QCOMPARE(lines[2], QByteArray("\"Nan\"\r"));
        QCOMPARE(lines[51], QByteArray("\"  spaced, with comma  \"\r"));
        QCOMPARE(
            lines[1 + 51 * 49],
            QByteArray("\"O'Brien \",\"\",\"\",\"\",\"\",\"b\xe9@example.org \x80\",\"\",\"\"\r"));
    }

    void roundTripIsByteIdentical() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("a.lst"), filledDocument()));
        const QByteArray first = readBytes(QStringLiteral("a.lst"));
        const Result<ListDocument> read = readListFile(QStringLiteral("a.lst"), ListForm::Current);
        QVERIFY2(read, qPrintable(read.error()));
        // Compares the documents as well as the bytes, because a loss made alike on both writes
        // would leave the two files equal.
        QVERIFY(*read == filledDocument());
        QVERIFY(writeListFile(QStringLiteral("b.lst"), *read));
        QCOMPARE(readBytes(QStringLiteral("b.lst")), first);
    }

    void everyByteValueRoundTrips() {
        QByteArray all;
        // Takes the bytes from 0x20 to 0xFF apart from the double quote, which cannot stand inside
        // a quoted text. Two control bytes from below that range, 0x01 and the tab, are added
        // after the loop.
        for (int b = 0x20; b < 256; ++b) {
            if (b != '"')
                all.append(static_cast<char>(b));
        }
        all.append("\x01\x09\x7f", 3);
        const QString text = codepage::decode(all);
        QCOMPARE(codepage::firstUnencodable(text), -1);
        QByteArray back;
        codepage::encodeAppend(text, back);
        QCOMPARE(back, all);
        // Byte 0x80 is the euro sign and 0x9F is U+0178. Windows-1252 assigns nothing to 0x81, so
        // it reads as the control character U+0081, which lets it be written back.
        QCOMPARE(codepage::decode(QByteArray("\x80\x81\x9f")),
                 QString::fromUtf8("\xe2\x82\xac\xc2\x81\xc5\xb8"));
    }

    void readsTheCurrentForm() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("a.lst"), filledDocument()));
        const Result<ListDocument> read = readListFile(QStringLiteral("a.lst"), ListForm::Current);
        QVERIFY2(read, qPrintable(read.error()));
        QCOMPARE(read->person(1).description, QStringLiteral("tall, quiet"));
        QCOMPARE(read->person(50).name, QStringLiteral("O'Brien "));
        QCOMPARE(read->person(50).alias(7), QStringLiteral("Bob"));
        QCOMPARE(read->header.labelColor, 16711680.0);
        const Result<double> version = readListVersion(QStringLiteral("a.lst"));
        QVERIFY2(version, qPrintable(version.error()));
        QCOMPARE(*version, 1.2);
    }

    void legacyFileUpgrades() {
        WorkingFolder folder;
        // The legacy first line has two colours and neither a version nor a label text colour. It
        // is 22 bytes long, line end included, which the replacements below rely on.
        const QByteArray legacy = "16777215,-2147483633\r\n" + emptySlotLines(50);
        QByteArray withAnn = legacy;
        // The 25 bytes from offset 22 are the empty fields line of person 1.
        withAnn.replace(22, 25, "\"Ann\",\"\",\"\",\"30\",\"\",\"\",\"\",\"\"\r\n");
        writeBytes(QStringLiteral("old.lst"), withAnn);

        const Result<double> version = readListVersion(QStringLiteral("old.lst"));
        QVERIFY2(version, qPrintable(version.error()));
        // The version is simply the first number in the file, so for a legacy list it is the
        // background colour.
        QCOMPARE(*version, 16777215.0);

        const Result<ListDocument> read = readListFile(QStringLiteral("old.lst"), ListForm::Legacy);
        QVERIFY2(read, qPrintable(read.error()));
        QCOMPARE(read->header.version, 1.2);
        QCOMPARE(read->header.backColor, 16777215.0);
        QCOMPARE(read->header.labelColor, -2147483633.0);
        // The legacy form has no label text colour, so the reader supplies the value that the
        // first line of a new list has.
        QCOMPARE(read->header.fontColor, -2147483630.0);
        QCOMPARE(read->person(1).name, QStringLiteral("Ann"));
        QCOMPARE(read->person(1).age, QStringLiteral("30"));

        QVERIFY(writeListFile(QStringLiteral("old.lst"), *read));
        QByteArray expected = withAnn;
        // The upgrade changes the first line alone: its 22 bytes give way to the new first line,
        // and all slots must stay byte for byte the same.
        expected.replace(0, 22, newListFirstLine);
        QCOMPARE(readBytes(QStringLiteral("old.lst")), expected);

        // The file has been rewritten in the current form by now, so detection must no longer take
        // it for a legacy list.
        const Result<DetectedList> detected = readListFileDetectingForm(QStringLiteral("old.lst"));
        QVERIFY2(detected, qPrintable(detected.error()));
        QCOMPARE(detected->form, ListForm::Current);
    }

    void currentFileReadAsLegacyShiftsFields() {
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("a.lst"), filledDocument()));
        const Result<ListDocument> read = readListFile(QStringLiteral("a.lst"), ListForm::Legacy);
        QVERIFY2(read, qPrintable(read.error()));
        // The version and the three colours move down by two: every text is two items late.
        QCOMPARE(read->header.backColor, 1.2);
        QCOMPARE(read->header.labelColor, 12632256.0);
        // The legacy form takes only two header numbers, so the two colours left over become the
        // name and nickname, and "Ann" slips to the height. The last two items of the file are
        // never reached, and the read still succeeds.
        QCOMPARE(read->person(1).name, QStringLiteral("16711680"));
        QCOMPARE(read->person(1).nickname, QStringLiteral("16777215"));
        QCOMPARE(read->person(1).height, QStringLiteral("Ann"));
        // 1.2 does not pass as a colour value, which tells a caller that the form was the wrong
        // one.
        QVERIFY(!toColourValue(read->header.backColor));
    }

    void shortAndLongFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        const QByteArray full = newListFirstLine + emptySlotLines(50);
        QTest::newRow("complete") << full << true;
        // The last four bytes are an empty alias with its line end, so one text out of the whole
        // list is missing.
        QTest::newRow("last alias missing") << full.left(full.size() - 4) << false;
        QTest::newRow("2550 lines") << full.left(full.size() - 4) << false;
        QTest::newRow("extra line after the last alias") << full + "\"extra\"\r\n" << true;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("header only") << newListFirstLine << false;
        // The header and 22 slots take 38 + 22 * 225 = 4988 bytes, so the cut comes 12 bytes into
        // the fields of person 23, after four empty texts and their commas.
        QTest::newRow("cut inside a quote") << full.left(5000) << false;
        // Works on a copy because replace() changes the array in place and the rows below still
        // need the full form.
        QTest::newRow("LF line ends") << QByteArray(full).replace("\r\n", "\n") << true;
        QTest::newRow("blank lines between records")
            << QByteArray(full).replace("\"\"\r\n\"\"", "\"\"\r\n\r\n\"\"") << true;
        // Dropping the first four bytes removes "1.2," so that a quoted text stands where the
        // version belongs.
        QTest::newRow("first item not a number") << "\"x\"," + full.mid(4) << false;
        QTest::newRow("random bytes") << QByteArray("\x01\xff\",,\r\r\n\"\"\"", 12) << false;
    }
    void shortAndLongFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        WorkingFolder folder;
        writeBytes(QStringLiteral("t.lst"), bytes);
        const Result<ListDocument> read = readListFile(QStringLiteral("t.lst"), ListForm::Current);
        QCOMPARE(read.ok(), readable);
        if (!readable) {
            QVERIFY(read.error().contains(QStringLiteral("t.lst")));
            return;
        }
        QVERIFY(writeListFile(QStringLiteral("t.lst"), *read));
        // However the readable input was laid out, it is written back in the one standard form:
        // the extra line and the blank lines are gone, and LF has become CR LF.
        QCOMPARE(readBytes(QStringLiteral("t.lst")), newListFirstLine + emptySlotLines(50));
    }

    // A file that ends early says where, in one sentence.
    void whereAShortFileEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray fields =
            "\"Ann\",\"Annie\",\"1.7\",\"30\",\"555\",\"a@b\",\"tall\",\"Oslo\"\r\n";
        // Only two of the four header numbers are there.
        QTest::newRow("in the header") << QByteArray("1.2,16777215\r\n")
                                       << "t.lst is not a complete list: it ends in the header.";
        // The place named is the first item that is missing, not the last one read: name and
        // nickname are present, so the height is reported.
        QTest::newRow("at a field")
            << newListFirstLine + "\"Ann\",\"Annie\"\r\n"
            << "t.lst is not a complete list: it ends at the height of person 1.";
        QTest::newRow("at an alias")
            << newListFirstLine + fields + "\"Nan\"\r\n\"A.\"\r\n"
            << "t.lst is not a complete list: it ends at alias 3 of person 1.";
        // Two whole slots and the fields of a third put the end at the first alias of person 3.
        QTest::newRow("in a later person")
            << newListFirstLine + emptySlotLines(2) + fields
            << "t.lst is not a complete list: it ends at alias 1 of person 3.";
        QTest::newRow("inside a text")
            << newListFirstLine + "\"Ann\",\"Annie"
            << "t.lst is damaged: a text on line 2 has no closing quote.";
    }
    void whereAShortFileEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        WorkingFolder folder;
        writeBytes(QStringLiteral("t.lst"), bytes);
        const Result<ListDocument> read = readListFile(QStringLiteral("t.lst"), ListForm::Current);
        QVERIFY(!read);
        QCOMPARE(read.error(), reason);
    }

    void lenientItems() {
        // Unquoted texts, blanks before items and junk after a closing quote.
        QByteArray bytes = "1.2, 16777215 ,-2147483633,-2147483630\r\n";
        // Reads as "Ann" and "Annie": what follows a closing quote is dropped up to the comma, and
        // an unquoted text needs no quotes to count as a field.
        bytes += "  \"Ann\" junk,Annie,\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        for (int a = 0; a < maxAliases; ++a)
            bytes += "\"\"\r\n";
        bytes += emptySlotLines(49);
        const Result<ListDocument> read =
            parseListDocument(bytes, ListForm::Current, QStringLiteral("x"));
        QVERIFY2(read, qPrintable(read.error()));
        QCOMPARE(read->header.backColor, 16777215.0);
        QCOMPARE(read->person(1).name, QStringLiteral("Ann"));
        QCOMPARE(read->person(1).nickname, QStringLiteral("Annie"));
    }

    void readListVersionFailures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank lines only") << QByteArray("\r\n\r\n  \r\n");
        // A quoted 1.2 is a text, so it does not count as a version although its characters form a
        // number.
        QTest::newRow("text first") << QByteArray("\"1.2\",1,2,3\r\n");
        QTest::newRow("word first") << QByteArray("abc,1\r\n");
    }
    void readListVersionFailures() {
        QFETCH(QByteArray, bytes);
        WorkingFolder folder;
        writeBytes(QStringLiteral("v.lst"), bytes);
        QVERIFY(!readListVersion(QStringLiteral("v.lst")));
        // A path that cannot be read as a file must give an error as well: a missing file, an
        // empty path and a folder.
        QVERIFY(!readListVersion(QStringLiteral("missing.lst")));
        QVERIFY(!readListVersion(QString()));
        QVERIFY(!readListVersion(folder.path()));
    }

    void unstorableTextsAreRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mentioned");
        QTest::newRow("double quote")
            << QStringLiteral("say \"hi\"") << QStringLiteral("double quote");
        // The ë before the snowman has a byte in Windows-1252, so the message must name the
        // character that really cannot be stored.
        QTest::newRow("outside the code page")
            << QString::fromUtf8("Zo\xc3\xab \xe2\x98\x83") << QStringLiteral("U+2603");
        // Byte 0x80 already stands for the euro sign, so U+0080 has no byte of its own, unlike
        // U+0081.
        QTest::newRow("C1 control without a byte")
            << QString(QChar(0x80)) << QStringLiteral("U+0080");
    }
    void unstorableTextsAreRefused() {
        QFETCH(QString, text);
        QFETCH(QString, mentioned);
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("a.lst"), filledDocument()));
        const QByteArray before = readBytes(QStringLiteral("a.lst"));
        ListDocument d = filledDocument();
        d.edit(3).alias(4) = text;
        const Status written = writeListFile(QStringLiteral("a.lst"), d);
        QVERIFY(!written);
        QVERIFY2(written.error().contains(mentioned), qPrintable(written.error()));
        QVERIFY2(written.error().contains(QStringLiteral("alias 4 of person 3")),
                 qPrintable(written.error()));
        // The refusal must come before the old file is touched: a failed save leaves the earlier
        // list whole.
        QCOMPARE(readBytes(QStringLiteral("a.lst")), before);
    }

    void unwritableHeaderNumbersAreRefused_data() {
        // The index picks a header number in the order of the pointer array in the test, so rows
        // and array have to change together.
        QTest::addColumn<int>("field");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("mentioned");
        // Neither infinity nor NaN can be written as a number that the reader would take back.
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("NaN version") << 0 << std::nan("") << "version";
        QTest::newRow("infinite background") << 1 << inf << "background colour";
        QTest::newRow("NaN label colour") << 2 << -std::nan("") << "label colour";
        QTest::newRow("minus infinite label text colour") << 3 << -inf << "label text colour";
    }
    void unwritableHeaderNumbersAreRefused() {
        QFETCH(int, field);
        QFETCH(double, number);
        QFETCH(QString, mentioned);
        WorkingFolder folder;
        QVERIFY(writeListFile(QStringLiteral("a.lst"), filledDocument()));
        const QByteArray before = readBytes(QStringLiteral("a.lst"));
        ListDocument d = filledDocument();
        double *numbers[] = {&d.header.version, &d.header.backColor, &d.header.labelColor,
                             &d.header.fontColor};
        *numbers[field] = number;
        const Status written = writeListFile(QStringLiteral("a.lst"), d);
        QVERIFY(!written);
        QVERIFY2(written.error().contains(QStringLiteral("a.lst")) &&
                     written.error().contains(mentioned),
                 qPrintable(written.error()));
        QCOMPARE(readBytes(QStringLiteral("a.lst")), before);
    }

    // A document read from a file decodes a slot only when it is asked for, and writes a slot
    // nobody changed from the bytes it was read from. However a slot is reached, the written
    // file is the same: texts in quotes, CR LF line ends, the changed texts encoded anew.
    void slotsReadUntouchedReadOnlyOrChangedWriteTheSame_data() {
        QTest::addColumn<QString>("reach");
        for (const char *reach : {"untouched", "read", "changed", "copied", "moved"})
            QTest::newRow(reach) << QString::fromLatin1(reach);
    }
    void slotsReadUntouchedReadOnlyOrChangedWriteTheSame() {
        QFETCH(QString, reach);
        // A file in another hand: LF line ends, unquoted texts, blanks and junk, Windows-1252.
        QByteArray bytes = "1.2,16777215,-2147483633,-2147483630\n";
        // Bytes 0x93 and 0x94 are curly quotes in Windows-1252. They are ordinary characters of
        // the text and do not end it, unlike the straight double quote.
        bytes += "\"Ann\" junk,  Annie ,\"\",30,\"\",\"\",\"caf\xe9, \x93ok\x94\",Leeds\n";
        for (int a = 1; a <= maxAliases; ++a)
            bytes += a == 2 ? QByteArray("Nan\n") : QByteArray("\"\"\n");
        // These slots end their lines with CR LF, so the input mixes both kinds of line end.
        bytes += emptySlotLines(49);
        const Result<ListDocument> read =
            parseListDocument(bytes, ListForm::Current, QStringLiteral("x"));
        QVERIFY2(read, qPrintable(read.error()));

        QByteArray expected = newListFirstLine;
        expected += "\"Ann\",\"Annie\",\"\",\"30\",\"\",\"\",\"caf\xe9, \x93ok\x94\",\"Leeds\"\r\n";
        for (int a = 1; a <= maxAliases; ++a)
            expected += a == 2 ? QByteArray("\"Nan\"\r\n") : QByteArray("\"\"\r\n");
        expected += emptySlotLines(49);

        ListDocument document = *read;
        if (reach == QLatin1String("read")) {
            // Reading goes through a const reference, so that only the const access is used and
            // edit() is never called.
            const ListDocument &constant = document;
            QCOMPARE(constant.person(1).description, QString::fromUtf8("café, “ok”"));
            QCOMPARE(constant.person(1).alias(2), QStringLiteral("Nan"));
        } else if (reach == QLatin1String("changed")) {
            document.edit(1).location = QStringLiteral("York");
            // This name is already empty, so no text changes, but edit() has been called for the
            // slot, and it must still be written just as an untouched one is.
            document.edit(50).name.clear();
            expected.replace("\"Leeds\"", "\"York\"");
        } else if (reach == QLatin1String("copied")) {
            // A copy stands on its own, and a copy of a changed document keeps the change.
            ListDocument copy = document;
            copy.edit(1).name = QStringLiteral("Bob");
            QCOMPARE(document.person(1).name, QStringLiteral("Ann"));
            ListDocument second = copy;
            QCOMPARE(second.person(1).name, QStringLiteral("Bob"));
            // Puts the first name back, so that the expected bytes hold for this copy too, while
            // the copy it came from keeps "Bob".
            second.edit(1).name = QStringLiteral("Ann");
            QCOMPARE(copy.person(1).name, QStringLiteral("Bob"));
            document = second;
        } else if (reach == QLatin1String("moved")) {
            ListDocument moved = std::move(document);
            // A document that has been moved from must still be usable: it writes out as a new,
            // empty list.
            QCOMPARE(RESULT_VALUE(serialiseListDocument(document, QStringLiteral("x"))),
                     newListFirstLine + emptySlotLines(50));
            document = std::move(moved);
        }
        QCOMPARE(document.name(1), QStringLiteral("Ann"));
        const Result<QByteArray> written = serialiseListDocument(document, QStringLiteral("x"));
        QVERIFY2(written, qPrintable(written.error()));
        QCOMPARE(*written, expected);
        // What was written must also read back as the same document, however the slots were
        // reached.
        COMPARE_LIST(
            RESULT_VALUE(parseListDocument(*written, ListForm::Current, QStringLiteral("x"))),
            document);
    }

    // A document read from bytes it does not own outlives them.
    void documentOutlivesBytesItDoesNotOwn() {
        QByteArray owned = newListFirstLine + emptySlotLines(1);
        owned += "\"Ann\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        for (int a = 0; a < maxAliases; ++a)
            owned += "\"Nan\"\r\n";
        owned += emptySlotLines(48);
        // fromRawData() makes an array that points into the buffer without copying it, so the
        // document has to secure the bytes it still needs.
        Result<ListDocument> read =
            parseListDocument(QByteArray::fromRawData(owned.constData(), owned.size()),
                              ListForm::Current, QStringLiteral("x"));
        QVERIFY2(read, qPrintable(read.error()));
        // Built from pointer and size, this is a real copy. It has to be made before the buffer is
        // overwritten.
        const QByteArray expected(owned.constData(), owned.size());
        owned.fill('x'); // what the document was read from is gone
        QCOMPARE(read->person(2).alias(50), QStringLiteral("Nan"));
        QCOMPARE(RESULT_VALUE(serialiseListDocument(*read, QStringLiteral("x"))), expected);
    }

    // An unquoted text may hold a double quote, which no quoted text can: such a list is read,
    // but not written back until that text is changed.
    void unquotedTextWithAQuoteIsNotWrittenBack() {
        WorkingFolder folder;
        QByteArray bytes = newListFirstLine + emptySlotLines(2);
        // The nickname does not begin with a quote, so it is read as an unquoted text, and the
        // quote within it is an ordinary character.
        bytes += "\"Ann\",5\" 4',\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        for (int a = 0; a < maxAliases; ++a)
            bytes += "\"\"\r\n";
        bytes += emptySlotLines(47);
        writeBytes(QStringLiteral("q.lst"), bytes);
        Result<ListDocument> read = readListFile(QStringLiteral("q.lst"), ListForm::Current);
        QVERIFY2(read, qPrintable(read.error()));
        QCOMPARE(read->person(3).nickname, QStringLiteral("5\" 4'"));
        // The slot has not been edited, yet its bytes may not simply be copied: within quotes, the
        // nickname would end at its own quote mark.
        const Status refused = writeListFile(QStringLiteral("q.lst"), *read);
        QVERIFY(!refused);
        QVERIFY2(refused.error().contains(QStringLiteral("nickname of person 3")),
                 qPrintable(refused.error()));
        QCOMPARE(readBytes(QStringLiteral("q.lst")), bytes);
        // Replacing the one text that cannot be stored is enough to make the whole list writable.
        read->edit(3).nickname = QStringLiteral("5 ft 4");
        QVERIFY(writeListFile(QStringLiteral("q.lst"), *read));
    }
};

QTEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
