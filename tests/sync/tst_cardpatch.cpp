// SPDX-License-Identifier: GPL-3.0-or-later
// Changing a server's card: only the properties a list field maps to are rewritten, every
// other line stays as it was and where it was; values are escaped so that another reader
// (python3-vobject) reads back the same texts.

#include "support/testfiles.h"
#include "sync/cardpatch.h"
#include "synctexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads a card into the texts the list fields hold, the step by which the tests judge a patch: a
// card is read, one of its texts is changed, cardpatch::patched() writes it back, and the result
// is read again to see that the change arrived. Comparisons of lines and bytes beside it show what
// the texts cannot, namely that untouched properties kept their form and place. A card that does
// not read ends the program through qFatal(), with the test's name, as there is no Contact to
// return.
Contact meaningOf(const QByteArray &card) {
    const Result<Contact> read = cardpatch::meaning(card);
    if (!read)
        qFatal("%s: the card does not read: %s", QTest::currentTestFunction(),
               qUtf8Printable(read.error()));
    return *read;
}

// Whether `lines` holds `wanted` in this order, others between them allowed.
bool inOrder(const QList<QByteArray> &lines, const QList<QByteArray> &wanted) {
    // One pass is enough, because taking the earliest match leaves the most lines for the rest.
    // For lines A, X, B the wanted A, B moves `at` to 2 and passes; the wanted B, A stops at 1. An
    // empty `wanted` passes, and a line wanted twice has to be there twice.
    qsizetype at = 0;
    for (const QByteArray &line : lines)
        if (at < wanted.size() && line == wanted.at(at))
            ++at;
    return at == wanted.size();
}

// Text for a failed check. It is given unfolded lines, so folds of the real card do not show in
// it.
QString shown(const QList<QByteArray> &lines) {
    QStringList out;
    for (const QByteArray &l : lines)
        out << QString::fromUtf8(l);
    return out.join(u'\n');
}

// Reads cards with python3-vobject and gives, per file, FN, the NICKNAME values, the first
// NOTE and the number of lines longer than 75 octets.
const char *vobjectReader = R"(
import json, sys, vobject
out = []
for path in sys.argv[1:]:
    raw = open(path, 'rb').read()
    card = vobject.readOne(raw.decode('utf-8'), validate=True)
    notes = card.contents.get('note', [])
    out.append({'fn': card.fn.value,
                'nicknames': [n.value for n in card.contents.get('nickname', [])],
                'note': notes[0].value if notes else '',
                'long': sum(1 for l in raw.split(b'\r\n') if len(l) > 75)})
print(json.dumps(out))
)";

} // namespace

// QTest keeps table cells as meta types, and lists of card lines are a column type below. The
// macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(QList<QByteArray>)

class TestCardPatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // `gone` and `added` hold whole unfolded lines, `added` in the order they have in the new
    // card. It may also name a line the card already had, to pin where a new one lands: the height
    // row ends with END:VCARD, so the new property must come before it.
    void onlyTheMappedPropertyChanges_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("field"); // "aliases" for the aliases, comma-separated
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QByteArray>>("gone");  // lines of the card no longer there
        QTest::addColumn<QList<QByteArray>>("added"); // lines the patch wrote
        // False where the patched card rightly reads back as something other than the texts asked
        // for.
        QTest::addColumn<bool>("meansTexts");

        const QString phone = QStringLiteral("sync-stored-phone-card.vcf");
        const QString cyrillic = QStringLiteral("sync-stored-cyrillic-card.vcf");
        QTest::newRow("phone: the preferred TEL in its place, its group and parameters kept")
            << phone << "phone"
            << "+44 7700 900999" << QList<QByteArray>{"item1.TEL;TYPE=cell,pref:+44 7700 900123"}
            << QList<QByteArray>{"item1.TEL;TYPE=cell,pref:+44 7700 900999"} << true;
        QTest::newRow("e-mail: the first of two equals")
            << phone << "email"
            << "ann@example.net" << QList<QByteArray>{"EMAIL;TYPE=INTERNET,home:ann@example.org"}
            << QList<QByteArray>{"EMAIL;TYPE=INTERNET,home:ann@example.net"} << true;
        // One text cannot tell family name from given name, so the old parts of N are dropped and
        // the whole name goes into its second part.
        QTest::newRow("name: FN and N, as the export writes them")
            << phone << "name"
            << "Ann Jones" << QList<QByteArray>{"FN:Ann Smith", "N:Smith;Ann;Marie;;"}
            << QList<QByteArray>{"FN:Ann Jones", "N:;Ann Jones;;;"} << true;
        // In C++ each backslash is doubled, so the text is C:\notes and the card holds C:\\notes.
        // Were the backslash left single, its \n would read back as a line break, the way the real
        // one before "three" is written.
        QTest::newRow("description: backslash, comma, semicolon and line break escaped")
            << phone << "description"
            << "C:\\notes, one; two\nthree"
            << QList<QByteArray>{"NOTE:Met at the conference\\, 2019"}
            << QList<QByteArray>{"NOTE:C:\\\\notes\\, one\\; two\\nthree"} << true;
        // The text has five parts between commas and the address has five filled ones, so each
        // goes back to its place and Leeds alone turns into York.
        QTest::newRow("location: back into the parts of the address it was read from")
            << phone << "location"
            << "1 Main Street, York, West Yorkshire, LS1 1AA, UK"
            << QList<QByteArray>{"ADR;TYPE=home:;;1 Main Street;Leeds;West Yorkshire;LS1 1AA;UK"}
            << QList<QByteArray>{"ADR;TYPE=home:;;1 Main Street;York;West Yorkshire;LS1 1AA;UK"}
            << true;
        // Two parts do not fit the five filled ones. The whole text goes into the locality with
        // its comma escaped, and the other parts are emptied so that they do not join the text
        // when it is read.
        QTest::newRow("location that does not split back: the locality alone")
            << phone << "location"
            << "Somewhere, else"
            << QList<QByteArray>{"ADR;TYPE=home:;;1 Main Street;Leeds;West Yorkshire;LS1 1AA;UK"}
            << QList<QByteArray>{"ADR;TYPE=home:;;;Somewhere\\, else;;;"} << true;
        // The test splits this text at the semicolon, so that an alias can hold a comma: the two
        // aliases are "Nan" and "A, B". NICKNAME:Annie is the nickname itself and has to stay
        // ahead of them.
        QTest::newRow("aliases: one NICKNAME line each, commas escaped")
            << phone << "aliases"
            << "Nan;A, B" << QList<QByteArray>{}
            << QList<QByteArray>{"NICKNAME:Annie", "NICKNAME;TYPE=X-NOMENKIN-ALIAS:Nan",
                                 "NICKNAME;TYPE=X-NOMENKIN-ALIAS:A\\, B"}
            << true;
        // Nickname and aliases are both NICKNAME lines, told apart by the TYPE parameter, so
        // removing one must not take the other.
        QTest::newRow("nickname removed, the alias stays")
            << phone << "nickname"
            << "" << QList<QByteArray>{"NICKNAME:Annie"}
            << QList<QByteArray>{"NICKNAME;TYPE=X-NOMENKIN-ALIAS:Nan"} << true;
        QTest::newRow("height the card lacked: added before END:VCARD")
            << phone << "height"
            << "170 cm" << QList<QByteArray>{}
            << QList<QByteArray>{"X-NOMENKIN-HEIGHT:170 cm", "END:VCARD"} << true;
        // With the preferred number gone the reader finds the work number, so the phone does not
        // read back as empty and the texts are not compared.
        QTest::newRow("phone emptied: the preferred TEL goes, the work number stays")
            << phone << "phone"
            << "" << QList<QByteArray>{"item1.TEL;TYPE=cell,pref:+44 7700 900123"}
            << QList<QByteArray>{"TEL;TYPE=work:+44 113 496 0000"} << false;
        QTest::newRow("Cyrillic card: phone changed, the Cyrillic texts byte for byte")
            << cyrillic << "phone"
            << "+7 495 000-00-00" << QList<QByteArray>{"TEL;TYPE=cell:+7 495 123-45-67"}
            << QList<QByteArray>{"FN:\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 "
                                 "\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2",
                                 "TEL;TYPE=cell:+7 495 000-00-00"}
            << true;
        const QString v21 = QStringLiteral("phone21.vcf");
        // The trailing "=" is a quoted-printable soft break. contentLines() joins only lines that
        // begin with a blank or a tab, so the old note counts as two lines here and both have to
        // go.
        QTest::newRow("vCard 2.1: a quoted-printable note over two lines replaced whole")
            << v21 << "description"
            << "New note"
            << QList<QByteArray>{"NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Pierwsza "
                                 "linia=0D=0ADruga linia, d=",
                                 "=C5=82uga notatka"}
            << QList<QByteArray>{"NOTE:New note"} << true;
        // The text has 100 characters, so the line has 105, well past 75. contentLines() would
        // undo a fold, so the line check alone would not reveal one; the texts read back are
        // compared as well.
        QTest::newRow("vCard 2.1: a long note is not folded, as 2.1 readers keep the blank")
            << v21 << "description" << QStringLiteral("word ").repeated(20)
            << QList<QByteArray>{"NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Pierwsza "
                                 "linia=0D=0ADruga linia, d=",
                                 "=C5=82uga notatka"}
            << QList<QByteArray>{"NOTE:" + QByteArray("word ").repeated(20)} << true;
        QTest::newRow("vCard 2.1: the phone is the PREF one")
            << v21 << "phone"
            << "+48 22 999" << QList<QByteArray>{"TEL;HOME;PREF:+48 22 100 2000"}
            << QList<QByteArray>{"TEL;HOME;PREF:+48 22 999"} << true;
        // The new N is plain text, so the CHARSET and ENCODING parameters that described the old
        // value go with it.
        QTest::newRow("vCard 2.1: a name made of N gets an FN")
            << v21 << "name"
            << "Lukasz Nowak"
            << QList<QByteArray>{"N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Nowak;=C5=81ukasz;;;"}
            << QList<QByteArray>{"N:;Lukasz Nowak;;;", "FN:Lukasz Nowak"} << true;
        // The text holds the bare number, so the scheme has to be put before it again for the
        // value to remain the URI that VALUE=uri announces.
        QTest::newRow("vCard 4.0: a tel: URI stays a URI")
            << QStringLiteral("contacts40.vcf") << "phone"
            << "+1-555-555-0111"
            << QList<QByteArray>{"TEL;VALUE=uri;PREF=1;TYPE=cell:tel:+1-555-555-0199"}
            << QList<QByteArray>{"TEL;VALUE=uri;PREF=1;TYPE=cell:tel:+1-555-555-0111"} << true;
        QTest::newRow("Cyrillic card: a nickname added, nothing else touched")
            << cyrillic << "nickname" << QString::fromUtf8("Дима") << QList<QByteArray>{}
            << QList<QByteArray>{"NICKNAME:\xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0"} << true;
    }
    // Compares the card before and after as lists of lines. What was not meant to go must still be
    // there in its old order, what was meant to go must be absent, and the new lines must be
    // present in theirs.
    void onlyTheMappedPropertyChanges() {
        QFETCH(QString, fixture);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QList<QByteArray>, gone);
        QFETCH(QList<QByteArray>, added);
        QFETCH(bool, meansTexts);

        // The first card of the file: a server holds one card per item.
        QByteArray card = testfiles::fixture(fixture);
        // END:VCARD is 9 bytes and its CRLF 2 more, hence 11. Where the file ends sooner, as after
        // a bare LF, truncate() leaves it as it is.
        card.truncate(card.indexOf("END:VCARD") + 11);
        Contact texts = meaningOf(card);
        if (field == QLatin1String("aliases")) {
            texts.aliases = text.split(u';');
        } else {
            for (PersonField f : personFields)
                if (field == QLatin1String(fieldName(f)))
                    texts.field(f) = text;
        }
        const QByteArray result = cardpatch::patched(card, texts);
        // Each CRLF holds one LF, so equal counts mean that no LF stands alone.
        QVERIFY2(!result.contains("\n") || result.count('\n') == result.count("\r\n"),
                 "every line ends with CRLF");
        // Unfolded on both sides, so a fold at another place does not count as a change.
        const QList<QByteArray> before = synctexts::contentLines(card);
        const QList<QByteArray> after = synctexts::contentLines(result);

        // Every line not meant to go is still there, in the order it had.
        QList<QByteArray> kept;
        for (const QByteArray &line : before)
            if (!gone.contains(line))
                kept << line;
        QVERIFY2(inOrder(after, kept), qPrintable(shown(after)));
        // inOrder() lets extra lines pass, so an old line left beside its replacement has to be
        // looked for separately.
        for (const QByteArray &line : gone)
            QVERIFY2(!after.contains(line), line.constData());
        QVERIFY2(inOrder(after, added), qPrintable(shown(after)));
        if (meansTexts)
            QCOMPARE(synctexts::describe(meaningOf(result)), synctexts::describe(texts));
        // Patching again with the same texts changes nothing more.
        QCOMPARE(cardpatch::patched(result, meaningOf(result)), result);
    }

    // A folded line after a quoted-printable note's soft break is no property to the reader;
    // left behind a rewritten note it would fold into the new text, so it goes with the note.
    void foldedLinesAfterASoftBreakGoWithTheirProperty() {
        // The "=" after "one" joins "two" to the note, and " three" is then a folded line that
        // follows the soft break's second half.
        const QByteArray card("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Lukasz\r\n"
                              "NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:one=\r\n"
                              "two\r\n three\r\nTEL;HOME:+48 22 100\r\nEND:VCARD\r\n");
        Contact texts = meaningOf(card);
        // Pins what the test rests on: the reader joins the two halves without a blank and leaves
        // "three" out.
        QCOMPARE(texts.field(PersonField::Description), QStringLiteral("onetwo"));
        texts.field(PersonField::Description) = QStringLiteral("new note");
        const QByteArray result = cardpatch::patched(card, texts);
        QCOMPARE(meaningOf(result).field(PersonField::Description), QStringLiteral("new note"));
        QVERIFY2(!result.contains("three"), result.constData());
        // The removal must also stop in time: the property right after the folded line stays
        // whole.
        QVERIFY2(result.contains("TEL;HOME:+48 22 100\r\n"), result.constData());
        // Unchanged, the card stays as it was, byte for byte.
        QCOMPARE(cardpatch::patched(card, meaningOf(card)), card);
    }

    // The reader's choice is not the first TEL in any row, so a patch that simply took the first
    // would change the wrong line.
    void theChangedPhoneIsTheOneReadBack_data() {
        QTest::addColumn<QByteArray>("tels"); // the card's TEL lines
        QTest::addColumn<QByteArray>("kept"); // the one the reader does not take

        const QByteArray work = "TEL;TYPE=work:+44 113 496 0000\r\n";
        // One parameter with two values, of which the second is a word and not a number.
        QTest::newRow("PREF with two values") << work + "TEL;PREF=2,pref:+44 7700 900123\r\n"
                                              << work;
        QTest::newRow("PREF quoted") << work + "TEL;PREF=\"1\":+44 7700 900123\r\n" << work;
        // Inside the quotes the comma belongs to the value, so this is not the same case as two
        // bare values.
        QTest::newRow("PREF quoted with two values")
            << work + "TEL;PREF=\"3,x\":+44 7700 900123\r\n"
            << work;
        // Neither line has a preference here. The first is passed over because of its encoding,
        // although "b" is just one of the parameter's two values.
        QTest::newRow("ENCODING with two values: the binary one is no phone")
            << QByteArray("TEL;ENCODING=b,x:KzQ0IDcwMA==\r\nTEL:+44 7700 900123\r\n")
            << QByteArray("TEL;ENCODING=b,x:KzQ0IDcwMA==\r\n");
    }
    // Of several phones the one the reader takes is the one changed, however its parameters
    // are written: else the change would be written into another and never read back.
    void theChangedPhoneIsTheOneReadBack() {
        QFETCH(QByteArray, tels);
        QFETCH(QByteArray, kept);
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\n" + tels + "END:VCARD\r\n";
        Contact texts = meaningOf(card);
        // Makes sure the row is set up as meant: the reader takes this number before anything is
        // patched.
        QCOMPARE(texts.field(PersonField::Phone), QStringLiteral("+44 7700 900123"));
        texts.field(PersonField::Phone) = QStringLiteral("+44 7700 900999");
        const QByteArray result = cardpatch::patched(card, texts);
        QCOMPARE(meaningOf(result).field(PersonField::Phone), QStringLiteral("+44 7700 900999"));
        // The other line must be there byte for byte, its line end included.
        QVERIFY2(result.contains(kept), result.constData());
    }

    // A card that begins with a byte order mark is the card the reader reads: it is patched,
    // its other properties kept, not replaced by a new card.
    void aCardAfterAByteOrderMarkIsPatched() {
        // The mark is a literal of its own because a hex escape runs on as long as hex digits
        // follow, and the B and E of BEGIN are such digits.
        const QByteArray card = "\xEF\xBB\xBF"
                                "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:bom-1\r\nFN:Bob\r\n"
                                "TEL:+44 7700 900123\r\nX-RINGTONE:chime\r\nEND:VCARD\r\n";
        Contact texts = meaningOf(card);
        QCOMPARE(texts.field(PersonField::Name), QStringLiteral("Bob"));
        texts.field(PersonField::Phone) = QStringLiteral("+44 7700 900999");
        const QByteArray result = cardpatch::patched(card, texts);
        QCOMPARE(meaningOf(result).field(PersonField::Phone), QStringLiteral("+44 7700 900999"));
        // A card made anew from the texts would lack this property and the old UID, so the two
        // checks show that the old card was patched.
        QVERIFY2(result.contains("X-RINGTONE:chime\r\n"), result.constData());
        QCOMPARE(cardpatch::uidOf(result), QByteArray("bom-1"));
        // The mark's 3 bytes are dropped even when no text changes; the rest is kept byte for
        // byte.
        QCOMPARE(cardpatch::patched(card, meaningOf(card)), card.mid(3));
    }

    // A phone or an address that itself begins with its scheme reads back as it was written,
    // in a new line and over a URI alike.
    void aTextThatBeginsWithItsSchemeKeepsIt_data() {
        QTest::addColumn<QByteArray>("tel");
        // An empty value leaves the card without a TEL line, so the phone has to be added.
        QTest::newRow("a new phone") << QByteArray();
        QTest::newRow("over a plain phone") << QByteArray("TEL:+44 113 496 0000\r\n");
        QTest::newRow("over a URI") << QByteArray("TEL;VALUE=uri:tel:+44 113 496 0000\r\n");
    }
    // In a URI the scheme is part of the notation, while here it is part of the text too, so it
    // must not be lost when the value is read back.
    void aTextThatBeginsWithItsSchemeKeepsIt() {
        QFETCH(QByteArray, tel);
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob\r\n" + tel + "END:VCARD\r\n";
        Contact texts = meaningOf(card);
        texts.field(PersonField::Phone) = QStringLiteral("tel:+1-555-555-0199");
        // The card has no EMAIL in any row, so the address is written as a new line each time,
        // while the phone's case varies with the row.
        texts.field(PersonField::Email) = QStringLiteral("mailto:bob@example.org");
        const Contact now = meaningOf(cardpatch::patched(card, texts));
        QCOMPARE(now.field(PersonField::Phone), QStringLiteral("tel:+1-555-555-0199"));
        QCOMPARE(now.field(PersonField::Email), QStringLiteral("mailto:bob@example.org"));
    }

    void unchangedTextsKeepTheCard_data() {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("phone's card, CRLF") << "sync-stored-phone-card.vcf";
        QTest::newRow("Cyrillic card, LF") << "sync-stored-cyrillic-card.vcf";
    }
    // The whole fixture is used here, and the comparison is by content lines, so line ends and
    // folds are left out of it.
    void unchangedTextsKeepTheCard() {
        QFETCH(QString, fixture);
        const QByteArray card = testfiles::fixture(fixture);
        const QByteArray result = cardpatch::patched(card, meaningOf(card));
        QCOMPARE(synctexts::contentLines(result), synctexts::contentLines(card));
    }

    void newCardsReadBackAndByVobject_data() {
        QTest::addColumn<QString>("person"); // as synctexts::person() reads it
        QTest::newRow("every field")
            << "name=Ann Smith; nickname=Annie; height=170 cm; age=30; phone=+44 113 496 0000; "
               "email=ann@example.org; description=tall, quiet; location=Leeds; aliases=Nan,AS";
        // contact() splits at a semicolon followed by a blank, so "a;b" and "x;y" remain single
        // values. The doubled backslashes are single ones in the text.
        QTest::newRow("characters to escape in every field")
            << "name=O\\Brien, Pat; nickname=a;b; description=one\\two; location=x;y";
        // Each repeat is 9 characters but 12 bytes in UTF-8, 240 bytes in all, so the note needs
        // several folds. The Python reader decodes the file before it unfolds, so a fold inside a
        // letter would make it fail.
        QTest::newRow("letters beyond ASCII, a long text folded")
            << QString::fromUtf8("name=Zoë Ébène; description=") +
                   QString::fromUtf8("éèà word ").repeated(20);
        QTest::newRow("name only") << "name=Only";
    }
    // Checks a new card with two readers, the program's own and python3-vobject, so that a mistake
    // shared by writing and reading here does not go unnoticed.
    void newCardsReadBackAndByVobject() {
        QFETCH(QString, person);
        const Contact texts = synctexts::contact(person);
        const QByteArray uid = "7f1f0a52-3c1e-4d8e-9a57-1d2c3b4a5e6f";
        const QByteArray card = cardpatch::newCard(uid, texts);
        QCOMPARE(cardpatch::uidOf(card), uid);
        // describe() lists the aliases in order, so this comparison needs them in the order given;
        // sameTexts() below does not.
        QCOMPARE(synctexts::describe(meaningOf(card)), synctexts::describe(texts));
        // So does the card as the server stores it, which may sort the aliases.
        QVERIFY(cardpatch::sameTexts(meaningOf(synctexts::storedByServer(card)), texts));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        testfiles::writeBytes(dir.filePath(QStringLiteral("card.vcf")), card);
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QString::fromUtf8(vobjectReader),
                      dir.filePath(QStringLiteral("card.vcf"))});
        QVERIFY2(python.waitForFinished(60000), "python3-vobject did not finish");
        // An exception in the script, as for a card that does not validate, gives a nonzero exit
        // code, and its trace becomes the failure message.
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        // One path was passed, so the array has one entry. Output that is no JSON gives an empty
        // object, and the comparison of the name then fails.
        const QJsonObject read =
            QJsonDocument::fromJson(python.readAllStandardOutput()).array().at(0).toObject();
        QCOMPARE(read.value(QLatin1String("fn")).toString(), texts.field(PersonField::Name));
        // The script lists NICKNAME values in the order of the card's lines: the nickname first,
        // if there is one, then the aliases.
        QStringList nicknames;
        if (!texts.field(PersonField::Nickname).isEmpty())
            nicknames << texts.field(PersonField::Nickname);
        nicknames << texts.aliases;
        QStringList readNicknames;
        for (const QJsonValue &v : read.value(QLatin1String("nicknames")).toArray())
            readNicknames << v.toString();
        QCOMPARE(readNicknames, nicknames);
        QCOMPARE(read.value(QLatin1String("note")).toString(),
                 texts.field(PersonField::Description));
        // The script counts bytes of the raw file between CRLFs, so a letter of two bytes counts
        // as two and the line end is not counted.
        QCOMPARE(read.value(QLatin1String("long")).toInt(), 0);
    }

    void cardsComparedByMeaning_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        // The aliases stand as Nan, Al on purpose: storedByServer() sorts the lines and puts Al
        // first, so the first row passes only if the order of aliases does not matter.
        const QByteArray ann = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:1\r\nFN:Ann\r\nN:;Ann;;;\r\n"
                               "NICKNAME;TYPE=X-NOMENKIN-ALIAS:Nan\r\n"
                               "NICKNAME;TYPE=X-NOMENKIN-ALIAS:Al\r\nTEL;TYPE=cell:1\r\n"
                               "NOTE:a long note that the server folds at another place than "
                               "we did\\, with a comma\r\nEND:VCARD\r\n";
        QTest::newRow("as the server stores it") << ann << synctexts::storedByServer(ann) << true;
        // replace() edits in place, so each row works on its own copy of the shared card.
        QTest::newRow("another phone")
            << ann << QByteArray(ann).replace("TEL;TYPE=cell:1", "TEL;TYPE=cell:2") << false;
        QTest::newRow("a property no field maps to")
            << ann << QByteArray(ann).replace("END:VCARD", "BDAY:1990-01-01\r\nEND:VCARD") << true;
        // The order of the aliases is ignored, but their number is not.
        QTest::newRow("an alias less")
            << ann << QByteArray(ann).replace("NICKNAME;TYPE=X-NOMENKIN-ALIAS:Al\r\n", "") << false;
    }
    void cardsComparedByMeaning() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, same);
        QCOMPARE(cardpatch::sameTexts(meaningOf(a), meaningOf(b)), same);
    }

    void aLongHeadOfBytesThatAreNoUtf8IsFoldedToo() {
        // A rewritten property keeps its parameters as the server sent them, bytes that are
        // no UTF-8 included; folding them must still end.
        const QByteArray odd(90, '\xB5');
        // "TEL;TYPE=" and the 90 bytes make 99 before the colon, so a fold must fall among them.
        // The byte B5 is a continuation byte in UTF-8, so a search back for the start of a letter
        // finds none within the run.
        const QByteArray card =
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nTEL;TYPE=" + odd + ":1\r\nEND:VCARD\r\n";
        Contact texts = meaningOf(card);
        texts.field(PersonField::Phone) = QStringLiteral("2");
        const QByteArray result = cardpatch::patched(card, texts);
        QCOMPARE(meaningOf(result).field(PersonField::Phone), QStringLiteral("2"));
        // Splitting at LF leaves the CR on each line, hence 76 and not 75.
        for (const QByteArray &line : result.split('\n'))
            QVERIFY(line.size() <= 76); // 75 octets and the CR
        // Unfolded again, the parameter must hold the same 90 bytes, none lost or added at a fold.
        QVERIFY(synctexts::contentLines(result).contains("TEL;TYPE=" + odd + ":2"));
    }

    void aCardNamedByItsEmailKeepsItsName() {
        // The reader names a card without FN or N by its e-mail address; changing the address
        // must not leave the card without a name.
        const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL:ann@example.org\r\n"
                                "END:VCARD\r\n";
        Contact texts = meaningOf(card);
        // The address serves as the name as well, which is what makes the next change risky.
        QCOMPARE(texts.field(PersonField::Name), QStringLiteral("ann@example.org"));
        texts.field(PersonField::Email) = QStringLiteral("ann@example.net");
        const Contact now = meaningOf(cardpatch::patched(card, texts));
        QCOMPARE(synctexts::describe(now), synctexts::describe(texts));
    }

    // The first three inputs fail for different reasons: no card at all, a card cut off before
    // END:VCARD, and a whole card with nothing in it that a field maps to.
    void cardsThatAreNoCardsAreRefused() {
        QVERIFY(!cardpatch::meaning("<html>Not found</html>"));
        QVERIFY(!cardpatch::meaning("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cut"));
        QVERIFY(!cardpatch::meaning("BEGIN:VCARD\r\nVERSION:3.0\r\nBDAY:1990\r\nEND:VCARD\r\n"));
        // The first card is the item's; a later one does not stand in for it.
        QVERIFY(!cardpatch::meaning("BEGIN:VCARD\r\nVERSION:3.0\r\nBDAY:1990\r\nEND:VCARD\r\n"
                                    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Other\r\nEND:VCARD\r\n"));
        // A card without a UID is no error here; the result is empty.
        QCOMPARE(cardpatch::uidOf("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:x\r\nEND:VCARD\r\n"),
                 QByteArray());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The class is declared in a
// source file, so its moc output is included below.
QTEST_GUILESS_MAIN(TestCardPatch)
#include "tst_cardpatch.moc"
