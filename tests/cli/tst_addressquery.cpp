// SPDX-License-Identifier: GPL-3.0-or-later
// The address query against the long way round: every text of every person ranked alone,
// decoded, with no look over the file's bytes and nothing passed over, the nearest of them
// taken. The quick way must give the same addresses in the same order, with the same lists
// not searched, on lists made to trip it: accents and case, a nearer text after many that
// came near, matches across the blocks the bytes are looked over in, letters that fold to
// several, lists that cannot be read and a file whose name is not UTF-8, texts in every form
// the reader takes and of every byte. The lines made straight from the bytes must be those
// made from the addresses.
#include "cli/addressquery.h"
#include "lists/closematch.h"
#include "lists/currentformlist.h"
#include "storage/codepage.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTest>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

using addressquery::Address;
using closematch::Closeness;

namespace {

using testfiles::person;
using testfiles::writeList;

QString item(QString text) {
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text.trimmed();
}

// The answer the long way round, for the registry in the working folder.
addressquery::Answer slowAnswer(const QString &typed) {
    addressquery::Answer answer;
    const Result<ListRegistry> registry = readRegistry(registryFileName);
    if (!registry) {
        answer.registryRead = false;
        return answer;
    }
    const closematch::Pattern pattern(typed);
    for (const QString &list : registry->names) {
        if (list.isEmpty() || !pattern.active())
            continue;
        const Result<ListDocument> document = readCurrentFormList(list + QStringLiteral(".lst"));
        if (!document) {
            answer.failures.append({list, document.error()});
            continue;
        }
        for (const PersonRecord &person : document->people()) {
            Closeness nearest = Closeness::None;
            QStringList texts{person.name, person.nickname, person.email};
            for (const QString &alias : person.aliases)
                texts << alias;
            for (const QString &text : texts)
                nearest = std::min(nearest, pattern.rank(text));
            const QString email = item(person.email);
            if (nearest == Closeness::None || email.isEmpty())
                continue;
            QString name = item(person.name);
            if (name.isEmpty())
                name = item(person.nickname);
            if (name.isEmpty())
                name = email;
            QString shownList = list;
            shownList.replace(QLatin1Char('\t'), QLatin1Char(' '));
            answer.addresses.append(Address{email, name, shownList, nearest});
        }
    }
    std::stable_sort(answer.addresses.begin(), answer.addresses.end(),
                     [](const Address &a, const Address &b) { return a.closeness < b.closeness; });
    return answer;
}

void registerLists(const QStringList &names) {
    ListRegistry registry;
    for (int slot = 1; slot <= names.size(); ++slot)
        registry.name(slot) = names[slot - 1];
    QVERIFY(writeRegistry(registry, registryFileName));
}

// The lists of each row, written into the working folder.
using Lists = std::function<void()>;

void accentsAndCase() {
    writeList(QStringLiteral("a.lst"),
              {person(QStringLiteral("Zo\u00EB"), QStringLiteral("z1@x.example")),
               person(QStringLiteral("ZO\u00CB"), QStringLiteral("z2@x.example")),
               person(QStringLiteral("zoe"), QStringLiteral("z3@x.example")),
               person(QStringLiteral("Zo\u00E9 Dupont"), QStringLiteral("z4@x.example")),
               person(QStringLiteral("Chlo\u00E9"), QStringLiteral("zoe@x.example")),
               person(QStringLiteral("Bob"), QStringLiteral("b@x.example"),
                      {QStringLiteral("  zo\u00EB  "), QStringLiteral("Zoey")})});
    registerLists({QStringLiteral("a")});
}

// A person whose nearest text comes after fifty that start a word, and one that is the same
// but for case and blanks; the texts too long to be the typed one are passed over.
void nearerTextLast() {
    QStringList starts;
    for (int a = 1; a < maxAliases; ++a)
        starts << QStringLiteral("Ann %1").arg(a);
    writeList(QStringLiteral("n.lst"),
              {person(QStringLiteral("Annabel"), QStringLiteral("a1@x.example"), starts),
               person(QStringLiteral("Annabel"), QStringLiteral("a2@x.example"),
                      starts + QStringList{QStringLiteral("Ann")}),
               person(QStringLiteral("Annabel"), QStringLiteral("a3@x.example"),
                      starts + QStringList{QStringLiteral(" aNN\u00A0")}),
               person(QStringLiteral("Joanna"), QStringLiteral("a4@x.example"),
                      {QStringLiteral("Anne"), QStringLiteral("\u00C5nn")}),
               person(QStringLiteral("Bo"), QStringLiteral("ann"), {}, QStringLiteral("Annie")),
               person(QStringLiteral("Hannah"), QStringLiteral("a6@x.example"))});
    registerLists({QStringLiteral("n")});
}

// The typed text at every place of the blocks of 64 bytes the file is looked over in, and
// near words that run from one block into the next.
void acrossBlocks() {
    QList<PersonRecord> people;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        const QString pad(slot + 20, QLatin1Char('x'));
        QStringList aliases;
        for (int a = 0; a < 8; ++a)
            aliases << pad.left((slot * 7 + a * 13) % 64) + QStringLiteral(" Ann")
                    << QStringLiteral("%1 Margret %2").arg(pad.left(a * 9), pad.left(slot % 11));
        people << person(pad.left(slot % 64) + QStringLiteral("ann"),
                         QStringLiteral("p%1@x.example").arg(slot), aliases,
                         QStringLiteral("Nickname %1").arg(slot));
    }
    writeList(QStringLiteral("b.lst"), people);
    registerLists({QStringLiteral("b")});
}

void foldingToSeveral() {
    writeList(QStringLiteral("f.lst"),
              {person(QStringLiteral("Stra\u00DFe"), QStringLiteral("s1@x.example")),
               person(QStringLiteral("Strasse"), QStringLiteral("s2@x.example")),
               person(QStringLiteral("\u00C6nne"), QStringLiteral("s3@x.example")),
               person(QStringLiteral("Oe"), QStringLiteral("s4@x.example"),
                      {QStringLiteral("\u0153"), QStringLiteral("x\u00BDy")}),
               person(QStringLiteral("Ann\u2026"), QStringLiteral("s5@x.example"))});
    registerLists({QStringLiteral("f")});
}

// A list cut short, one that is no list, one of the old form, a registered list without a
// file, and a file named in the code page's bytes rather than in UTF-8: only the lists that
// can be read are searched.
void listsThatCannotBeRead() {
    writeList(QStringLiteral("good.lst"),
              {person(QStringLiteral("Ann"), QStringLiteral("ann@x.example"))});
    writeList(QStringLiteral("M\u00FCller.lst"),
              {person(QStringLiteral("Anna M\u00FCller"), QStringLiteral("m@x.example"))});
    const QByteArray full = testfiles::readBytes(QStringLiteral("good.lst"));
    testfiles::writeBytes(QStringLiteral("cut.lst"), full.left(full.size() / 2));
    testfiles::writeBytes(QStringLiteral("notalist.lst"), "ann,ann\r\n");
    testfiles::writeBytes(QStringLiteral("old.lst"),
                          "16777215,-2147483633" + full.mid(full.indexOf("\r\n")));
    // "J\xF6rg.lst": the name in Windows-1252 bytes, which no UTF-8 name is.
    const int fd = ::open("J\xF6rg.lst", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, full.constData(), size_t(full.size())), ssize_t(full.size()));
    ::close(fd);
    registerLists({QStringLiteral("cut"), QStringLiteral("good"), QStringLiteral("notalist"),
                   QStringLiteral("old"), QStringLiteral("gone"), QStringLiteral("J\u00F6rg"),
                   QStringLiteral("M\u00FCller")});
}

void blankFields() {
    writeList(QStringLiteral("e.lst"),
              {person(QStringLiteral("Ann"), QStringLiteral("   ")),
               person(QStringLiteral("Ann\tLee"), QStringLiteral(" lee@x.example\t")),
               person(QString(), QStringLiteral("nan@x.example"), {QStringLiteral("Ann")}),
               person(QString(), QStringLiteral("n2@x.example"), {}, QStringLiteral("Annika")),
               person(QStringLiteral("ann"), QString())});
    registerLists({QStringLiteral("e")});
}

// A list written by hand as the reader takes it: unquoted texts, blanks before items, lines
// ended by LF or CR alone, an unquoted text holding quotes (which the reader marks as changed),
// a text of every byte but the quote, line breaks and blanks of every kind inside and around
// texts, the micro sign, and slots whose name and nickname are blanks or missing.
void everyFormAndByte() {
    QByteArray everyByte;
    for (int b = 1; b < 256; ++b) {
        if (b != '"')
            everyByte += char(b);
    }
    const QByteArray noAliases = QByteArray("\"\"\r\n").repeated(maxAliases);
    QByteArray bytes = testfiles::newListFirstLine;
    bytes +=
        "Ann \"the\" Lee,  nick\x85 ,170,30,  0113,\"\x0b\xa0 ann@x.example\t \x0c\",desc,loc\n";
    bytes += "zz ann\r";
    bytes += QByteArray("\"\"\n").repeated(maxAliases - 1);
    bytes += "\"" + everyByte + "\",\"\",\"\",\"\",\"\",\"e2@x.example\",\"\",\"\"\r\n" + noAliases;
    bytes += "\"\xb5\",\"\",\"\",\"\",\"\",\"micro@x.example\",\"\",\"\"\r\n" + noAliases;
    bytes += "\"\xb5\xb5 Lee\",\"\",\"\",\"\",\"\",\"m2@x.example\",\"\",\"\"\r\n" + noAliases;
    bytes += "\"\xa0 \t\",\"Nick\tLee\",\"\",\"\",\"\",\"n@x.example\",\"\",\"\"\r\n" + noAliases;
    bytes += "\"\",\" \r\n \",\"\",\"\",\"\",\" only@x.example\r\n\",\"\",\"\"\r\n";
    bytes += "\"Lee\"\r\n" + QByteArray("\"\"\r\n").repeated(maxAliases - 1);
    bytes += testfiles::emptySlotLines(maxPeople - 6);
    testfiles::writeBytes(QStringLiteral("w.lst"), bytes);
    const Result<ListDocument> read = readCurrentFormList(QStringLiteral("w.lst"));
    QVERIFY2(read, qPrintable(read.error()));
    QCOMPARE(read->person(1).name, QStringLiteral("Ann \"the\" Lee"));
    registerLists({QStringLiteral("w")});
}

} // namespace

Q_DECLARE_METATYPE(Lists)

class TestAddressQuery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheLongWayRound_data() {
        QTest::addColumn<Lists>("lists");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("found"); // with the first typed text, as a check on the lists

        QTest::newRow("accents and case")
            << Lists(accentsAndCase)
            << QStringList{"zoe", "ZO\u00CB", "Zo\u00EB", " zoe ", "zo", "Zoey", "x.example"} << 6;
        QTest::newRow("a nearer text after many that came near")
            << Lists(nearerTextLast) << QStringList{"Ann", "ann", "ANN", " Ann", "Anna", "nn"} << 6;
        QTest::newRow("matches across the blocks")
            << Lists(acrossBlocks) << QStringList{"ann", "Margaret", "Nickname", "xann", "x"}
            << maxPeople;
        QTest::newRow("letters that fold to several")
            << Lists(foldingToSeveral)
            << QStringList{"strasse", "Stra\u00DFe", "aenne", "\u00E6", "oe", "1/2", "ann..."} << 2;
        QTest::newRow("lists that cannot be read")
            << Lists(listsThatCannotBeRead) << QStringList{"ann", "M\u00FCller", "j\u00F6rg"} << 2;
        QTest::newRow("blank fields") << Lists(blankFields) << QStringList{"ann", "lee", "  "} << 3;
        QTest::newRow("texts in every form and of every byte")
            << Lists(everyFormAndByte)
            << QStringList{"ann", "lee", "\u03BC", "\u00B5", "\u039C", "x.example", "the", "nick"}
            << 1;
    }
    void agreesWithTheLongWayRound() {
        QFETCH(Lists, lists);
        QFETCH(QStringList, typed);
        QFETCH(int, found);
        testfiles::WorkingFolder folder;
        QVERIFY(folder.isValid());
        lists();
        if (QTest::currentTestFailed())
            return;
        for (const QString &text : typed) {
            const addressquery::Answer expected = slowAnswer(text);
            if (text == typed.first())
                QCOMPARE(expected.addresses.size(), found);
            for (const unsigned threads : {1u, 0u}) {
                const addressquery::Answer answer =
                    addressquery::findAddresses(text, registryFileName, threads);
                QVERIFY(answer.registryRead);
                QCOMPARE(answer.addresses, expected.addresses);
                QCOMPARE(answer.failures.size(), expected.failures.size());
                for (qsizetype i = 0; i < answer.failures.size(); ++i) {
                    QCOMPARE(answer.failures[i].list, expected.failures[i].list);
                    QCOMPARE(answer.failures[i].reason, expected.failures[i].reason);
                }
                for (const bool header : {true, false}) {
                    const QByteArray lines = addressquery::answerLines(expected, text, header);
                    QCOMPARE(addressquery::answerLines(answer, text, header), lines);
                    const addressquery::Lines straight =
                        addressquery::findAddressLines(text, header, registryFileName, threads);
                    QVERIFY(straight.registryRead);
                    QCOMPARE(straight.bytes(), lines);
                    QCOMPARE(straight.addresses, expected.addresses.size());
                    QCOMPARE(straight.failures.size(), expected.failures.size());
                    for (qsizetype i = 0; i < straight.failures.size(); ++i)
                        QCOMPARE(straight.failures[i].reason, expected.failures[i].reason);
                }
            }
        }
        // The folder goes with the test; a name that is not UTF-8 is removed by its bytes.
        ::unlink("J\xF6rg.lst");
    }
};

QTEST_GUILESS_MAIN(TestAddressQuery)
#include "tst_addressquery.moc"
