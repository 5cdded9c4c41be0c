// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"
#include "lists/personops.h"
#include "print/listprint.h"
#include "print/paper.h"
#include "print/pdfexport.h"
#include "print/pdfwriter.h"
#include "print/printersetup.h"
#include "storage/codepage.h"
#include "storage/listfile.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <clocale>
#include <optional>

namespace {

// A Qt PDF writer set up with the pages the export has: its title, creator, resolution and
// page layout on paper of `size`, for drawing the same pages through Qt's engine, to compare.
void setUpWriter(QPdfWriter &writer, const QString &title, const QPageSize &size) {
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Nomenkin"));
    writer.setResolution(listprint::layoutResolution);
    writer.setPageLayout(paper::listPageLayout(size));
}

const QDate printDay(2026, 3, 14);

// Runs one of poppler's tools and gives what it wrote; fails the test when it cannot run.
QByteArray runTool(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("%1 %2 failed: %3 %4")
                                    .arg(program, arguments.join(u' '), process.errorString(),
                                         QString::fromUtf8(process.readAllStandardError()))),
                     __FILE__, __LINE__);
        return {};
    }
    return process.readAllStandardOutput();
}

// The words of a page as they stand, line by line from the top and each line from the left:
// pdftotext's own order may take a column of labels apart from their texts, and it joins a
// word broken after a hyphen at a line's end.
QString pageText(const QString &pdf, int page) {
    const QString html = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")}));
    struct Word {
        double x;
        double y;
        QString text;
    };
    QList<Word> words;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (const QRegularExpressionMatch &m : word.globalMatch(html)) {
        QString text = m.captured(3);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), text});
    }
    std::stable_sort(words.begin(), words.end(),
                     [](const Word &a, const Word &b) { return a.y < b.y; });
    // Words within a few points of the line's first one stand on that line.
    QList<QList<Word>> lines;
    for (const Word &w : words) {
        if (lines.isEmpty() || w.y - lines.last().first().y > 4)
            lines.append(QList<Word>());
        lines.last().append(w);
    }
    QStringList out;
    for (QList<Word> &line : lines) {
        std::stable_sort(line.begin(), line.end(),
                         [](const Word &a, const Word &b) { return a.x < b.x; });
        QStringList texts;
        for (const Word &w : line)
            texts << w.text;
        out << texts.join(u' ');
    }
    return out.join(u'\n');
}

QString withoutBlanks(QString text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

int pdfPages(const QString &pdf) {
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

QString pdfPageSize(const QString &pdf) {
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^Page size:\\s+(.*)$"),
                                                            QRegularExpression::MultilineOption)
                                             .match(info);
    return size.captured(1).trimmed();
}

// The texts of a person as the page shows them, in order.
QStringList printedTexts(const PersonRecord &person) {
    static const std::array<const char *, 7> labels = {
        "Nickname:", "Height:", "Age:", "Phone #:", "Email:", "Description:", "Location:"};
    QStringList texts{person.name};
    for (std::size_t i = 0; i < personops::detailFields.size(); ++i)
        if (!person.field(personops::detailFields[i]).isEmpty())
            texts << QLatin1String(labels[i]) << person.field(personops::detailFields[i]);
    QStringList aliases;
    for (const QString &alias : person.aliases)
        if (!alias.isEmpty())
            aliases << alias;
    if (!aliases.isEmpty())
        texts << QStringLiteral("Aliases:") << aliases.join(QStringLiteral(", "));
    return texts;
}

// Whether each text stands in `page` in order, from `from` on; blanks and line breaks left
// aside. Gives where the last one ends, or -1 with the text not found in `missing`.
qsizetype findInOrder(const QString &page, const QStringList &texts, qsizetype from,
                      QString &missing) {
    const QString flat = withoutBlanks(page);
    for (const QString &text : texts) {
        const QString wanted = withoutBlanks(text);
        const qsizetype at = flat.indexOf(wanted, from);
        if (at < 0) {
            missing = text;
            return -1;
        }
        from = at + wanted.size();
    }
    return from;
}

// A list of 50 people with every text filled, accents and all, and a few aliases each.
ListDocument fullList() {
    ListDocument d = newListDocument();
    const QStringList first = {QStringLiteral("Renée"), QStringLiteral("Jürgen"),
                               QStringLiteral("Ann"),   QStringLiteral("Çelik"),
                               QStringLiteral("Søren"), QStringLiteral("Zoë")};
    for (int slot = 1; slot <= maxPeople; ++slot) {
        PersonRecord &p = d.edit(slot);
        const QString n = QString::number(slot);
        p.name = first[slot % first.size()] + QStringLiteral(" Straße-") + n;
        p.nickname = QStringLiteral("Nick") + n;
        p.height = n + QStringLiteral("0 cm");
        p.age = n;
        p.phone = QStringLiteral("555-01") + n;
        p.email = QStringLiteral("person") + n + QStringLiteral("@example.org");
        p.description = QStringLiteral("Likes crème brûlée and long walks, number ") + n;
        p.location = QStringLiteral("Besançon ") + n;
        for (int a = 1; a <= slot % 6; ++a)
            p.alias(a * 3) = QStringLiteral("Alias%1-%2").arg(slot).arg(a);
    }
    return d;
}

QString longWords(int words) {
    QStringList out;
    for (int i = 0; i < words; ++i)
        out << QStringLiteral("word%1").arg(i);
    return out.join(u' ');
}

// Three people, the middle one with texts that fill more than a page, and a word too long for
// any line.
ListDocument longList() {
    ListDocument d = newListDocument();
    d.edit(1).name = QStringLiteral("Before Long");
    d.edit(1).description = longWords(40);
    PersonRecord &p = d.edit(3);
    p.name = QStringLiteral("Very Long");
    p.description = longWords(1200);
    p.location = QString(300, u'x') + QStringLiteral("END");
    for (int a = 1; a <= maxAliases; ++a)
        p.alias(a) = QStringLiteral("LongAlias%1-").arg(a) + QString(30, u'q');
    d.edit(4).name = QStringLiteral("After Long");
    d.edit(4).nickname = QStringLiteral("Last");
    return d;
}

// Whether qpdf finds the file sound: no error and no warning (it ends 2 or 3 for those).
bool checkedByQpdf(const QString &pdf) {
    const QString report =
        QString::fromUtf8(runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}));
    if (!report.contains(QStringLiteral("No syntax or stream encoding errors found"))) {
        QTest::qFail(qPrintable(QStringLiteral("qpdf --check: ") + report), __FILE__, __LINE__);
        return false;
    }
    return true;
}

QString writePdf(const QTemporaryDir &dir, const ListDocument &document,
                 listprint::Printed &printed, const QPageSize &size = QPageSize(QPageSize::A4),
                 const QString &title = QStringLiteral("family")) {
    const Result<pdfexport::Pdf> pdf = pdfexport::pdfOf(document, title, printDay, size);
    if (!pdf) {
        QTest::qFail(qPrintable(pdf.error()), __FILE__, __LINE__);
        return {};
    }
    printed = pdf->printed;
    const QString path = dir.filePath(QStringLiteral("family.pdf"));
    testfiles::writeBytes(path, pdf->bytes);
    // Every PDF made here is checked as a file first.
    if (!checkedByQpdf(path))
        return {};
    return path;
}

QString pdfTitle(const QString &pdf) {
    const QString info = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"),
                              QRegularExpression::MultilineOption)
        .match(info)
        .captured(1)
        .trimmed();
}

// Every character the code page has, from 0x21 on, in words of eight.
QString everyCodePageCharacter() {
    QByteArray bytes;
    for (int byte = 0x21; byte <= 0xff; ++byte) {
        // No character at these five; the no-break space and the soft hyphen are no ink: the
        // first is a blank, the second shows only where a line breaks at it.
        if (byte == 0x81 || byte == 0x8d || byte == 0x8f || byte == 0x90 || byte == 0x9d ||
            byte == 0xa0 || byte == 0xad || byte == 0x7f)
            continue;
        bytes += static_cast<char>(byte);
        if (bytes.size() % 9 == 8)
            bytes += ' ';
    }
    return codepage::decode(bytes);
}

} // namespace

Q_DECLARE_METATYPE(ListDocument)

class TestListPrint : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTextInOrderOnItsPages_data();
    void everyTextInOrderOnItsPages();
    void listWithoutPeoplePrintsOnePage();
    void layoutDrawnOnADeviceSetUpAlike();
    void fontsAreEmbedded();
    void nothingInkedPastTheMargins_data();
    void nothingInkedPastTheMargins();
    void paperOfTheLocale_data();
    void paperOfTheLocale();
    void paperFromLcPaper();
    void exportReplacesSafely();
    void textComesBack_data();
    void textComesBack();
    void pdfPagesAreThePrintedPages_data();
    void pdfPagesAreThePrintedPages();
    void pagesInTheLanguage_data();
    void pagesInTheLanguage();
    void outlinesOfEachKindEmbedded_data();
    void outlinesOfEachKindEmbedded();
};

void TestListPrint::everyTextInOrderOnItsPages_data() {
    QTest::addColumn<ListDocument>("document");
    QTest::addColumn<int>("minPages");
    QTest::addColumn<QList<int>>("splitSlots"); // the people that may run over pages

    QTest::newRow("full list") << fullList() << 5 << QList<int>{};
    QTest::newRow("long texts") << longList() << 3 << QList<int>{3};
    ListDocument gaps = newListDocument();
    gaps.edit(2).name = QStringLiteral("Second");
    gaps.edit(2).alias(5) = QStringLiteral("Sec");
    gaps.edit(4).nickname = QStringLiteral("NamelessNick"); // no name: no person, not printed
    gaps.edit(4).alias(1) = QStringLiteral("NamelessAlias");
    gaps.edit(50).name = QStringLiteral("Fiftieth");
    QTest::newRow("gaps and a nameless slot") << gaps << 1 << QList<int>{};
}

void TestListPrint::everyTextInOrderOnItsPages() {
    QFETCH(ListDocument, document);
    QFETCH(int, minPages);
    QFETCH(QList<int>, splitSlots);
    QTemporaryDir dir;
    listprint::Printed printed;
    const QString pdf = writePdf(dir, document, printed);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pdfPages(pdf), printed.pages);
    QVERIFY2(printed.pages >= minPages, qPrintable(QString::number(printed.pages)));

    QStringList pages;
    for (int page = 1; page <= printed.pages; ++page) {
        pages << pageText(pdf, page);
        // The list's name and the date at the top, the number at the foot.
        QString missing;
        QVERIFY2(findInOrder(pages.last(),
                             {QStringLiteral("family"), QStringLiteral("2026-03-14"),
                              QStringLiteral("Page %1 of %2").arg(page).arg(printed.pages)},
                             0, missing) >= 0,
                 qPrintable(QStringLiteral("page %1: %2").arg(page).arg(missing)));
    }
    QVERIFY(!pages.join(QString()).contains(QStringLiteral("Nameless")));
    // The pages' texts one after the other, without what frames each page.
    QString all;
    for (int page = 1; page <= printed.pages; ++page)
        all += QString(pages[page - 1])
                   .remove(QStringLiteral("Page %1 of %2").arg(page).arg(printed.pages))
                   .remove(QStringLiteral("family"))
                   .remove(QStringLiteral("2026-03-14"));

    QList<int> named;
    for (int slot = 1; slot <= maxPeople; ++slot)
        if (!document.name(slot).isEmpty())
            named << slot;
    QCOMPARE(printed.people.size(), named.size());
    // In slot order; each person whole on one page unless among splitSlots.
    qsizetype from = 0;
    for (qsizetype i = 0; i < named.size(); ++i) {
        const listprint::PlacedPerson placed = printed.people[i];
        QCOMPARE(placed.slot, named[i]);
        const QStringList texts = printedTexts(document.person(placed.slot));
        QString missing;
        from = findInOrder(all, texts, from, missing);
        QVERIFY2(
            from >= 0,
            qPrintable(QStringLiteral("slot %1: %2 not in order").arg(placed.slot).arg(missing)));
        if (splitSlots.contains(placed.slot)) {
            QVERIFY(placed.lastPage > placed.firstPage);
            continue;
        }
        QCOMPARE(placed.lastPage, placed.firstPage);
        QVERIFY2(findInOrder(pages[placed.firstPage - 1], texts, 0, missing) >= 0,
                 qPrintable(QStringLiteral("slot %1 not whole on page %2: %3")
                                .arg(placed.slot)
                                .arg(placed.firstPage)
                                .arg(missing)));
    }
}

void TestListPrint::listWithoutPeoplePrintsOnePage() {
    QTemporaryDir dir;
    ListDocument d = newListDocument();
    d.edit(7).alias(1) = QStringLiteral("OnlyAnAlias");
    listprint::Printed printed;
    const QString pdf = writePdf(dir, d, printed);
    QCOMPARE(printed.pages, 1);
    QCOMPARE(pdfPages(pdf), 1);
    const QString text = pageText(pdf, 1);
    QVERIFY2(text.contains(listprint::noPeopleText()), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Page 1 of 1")));
    QVERIFY(!text.contains(QStringLiteral("OnlyAnAlias")));
}

// Pages laid out on one writer and drawn on another set up alike are the pages pdfOf makes.
void TestListPrint::layoutDrawnOnADeviceSetUpAlike() {
    QTemporaryDir dir;
    listprint::Printed made;
    const QString direct = writePdf(dir, fullList(), made);
    const QPageSize a4(QPageSize::A4);
    QBuffer unused;
    QVERIFY(unused.open(QIODevice::WriteOnly));
    std::optional<listprint::PageLayout> layout;
    {
        QPdfWriter measured(&unused);
        setUpWriter(measured, QStringLiteral("family"), a4);
        layout.emplace(fullList(), QStringLiteral("family"), measured);
    }
    QCOMPARE(unused.size(), 0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    listprint::Printed drawn;
    {
        QPdfWriter writer(&buffer);
        setUpWriter(writer, QStringLiteral("family"), a4);
        drawn = layout->draw(printDay, writer);
    }
    QVERIFY(drawn.drawn);
    QCOMPARE(drawn.pages, made.pages);
    QCOMPARE(drawn.people.size(), made.people.size());
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    testfiles::writeBytes(again, bytes);
    QCOMPARE(pdfPages(again), made.pages);
    for (int page = 1; page <= made.pages; ++page)
        QCOMPARE(pageText(again, page), pageText(direct, page));
}

void TestListPrint::fontsAreEmbedded() {
    QTemporaryDir dir;
    listprint::Printed printed;
    const QString pdf = writePdf(dir, fullList(), printed);
    const QStringList lines =
        QString::fromUtf8(runTool(QStringLiteral("pdffonts"), {pdf})).split(u'\n');
    // After the heading and its rule, one line per font: name type... emb sub uni object id.
    int fonts = 0;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].split(u' ', Qt::SkipEmptyParts);
        if (columns.size() < 6)
            continue;
        ++fonts;
        QVERIFY2(columns[columns.size() - 5] == QStringLiteral("yes"), qPrintable(lines[i]));
        // A Unicode map, so that copied text keeps its accents.
        QVERIFY2(columns[columns.size() - 3] == QStringLiteral("yes"), qPrintable(lines[i]));
    }
    QVERIFY2(fonts >= 1, qPrintable(lines.join(u'\n')));
    // The accents come back as the characters they are.
    QVERIFY(pageText(pdf, 1).contains(QStringLiteral("crème brûlée")));
    QVERIFY(pageText(pdf, 1).contains(QStringLiteral("Straße")));
}

void TestListPrint::nothingInkedPastTheMargins_data() {
    QTest::addColumn<ListDocument>("document");
    QTest::newRow("full list") << fullList();
    QTest::newRow("long texts") << longList();
}

void TestListPrint::nothingInkedPastTheMargins() {
    QFETCH(ListDocument, document);
    QTemporaryDir dir;
    listprint::Printed printed;
    const QString pdf = writePdf(dir, document, printed);
    const int dpi = 72;
    // The margins are 18 mm at the sides and 15 mm at top and foot: 12 mm from each edge
    // must hold no ink at all.
    const int clear = 12 * dpi * 10 / 254;
    for (int page = 1; page <= printed.pages; ++page) {
        const QString prefix = dir.filePath(QStringLiteral("page%1").arg(page));
        runTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                 QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                 QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, prefix});
        const QImage image(prefix + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool edge = x < clear || y < clear || x >= image.width() - clear ||
                                  y >= image.height() - clear;
                if (qGray(image.pixel(x, y)) < 200) {
                    QVERIFY2(!edge,
                             qPrintable(
                                 QStringLiteral("page %1: ink at %2,%3").arg(page).arg(x).arg(y)));
                    ++inked;
                }
            }
        QVERIFY(inked > 0);
    }
}

void TestListPrint::paperOfTheLocale_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expected"); // QPageSize::PageSizeId
    QTest::addColumn<QString>("pdfSize");

    QTest::newRow("A4") << 210 << 297 << int(QPageSize::A4) << "595 x 842 pts (A4)";
    QTest::newRow("Letter") << 216 << 279 << int(QPageSize::Letter) << "612 x 792 pts (letter)";
    QTest::newRow("no size") << 0 << 0 << int(QPageSize::A4) << "595 x 842 pts (A4)";
}

void TestListPrint::paperOfTheLocale() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, expected);
    QFETCH(QString, pdfSize);
    const QPageSize size = paper::pageSizeOf(width, height);
    QCOMPARE(int(size.id()), expected);
    QTemporaryDir dir;
    listprint::Printed printed;
    const QString pdf = writePdf(dir, fullList(), printed, size);
    QCOMPARE(pdfPageSize(pdf), pdfSize);
}

void TestListPrint::paperFromLcPaper() {
    // A locale of Letter paper, made for the test: the machine may have none generated.
    QTemporaryDir locales;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("en_US"), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), locales.filePath(QStringLiteral("en_US.UTF-8"))});
    QVERIFY(localedef.waitForFinished(120000));
    QVERIFY2(localedef.exitCode() == 0, localedef.readAllStandardError().constData());
    const QByteArray oldPath = qgetenv("LOCPATH");
    qputenv("LOCPATH", locales.path().toLocal8Bit());
    QVERIFY(std::setlocale(LC_PAPER, "en_US.UTF-8"));
    const QPageSize letter = paper::localePaperSize();
    QVERIFY(std::setlocale(LC_PAPER, "C"));
    const QPageSize plain = paper::localePaperSize();
    if (oldPath.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", oldPath);
    QCOMPARE(letter.id(), QPageSize::Letter);
    // The C locale's paper is A4.
    QCOMPARE(plain.id(), QPageSize::A4);
}

void TestListPrint::exportReplacesSafely() {
    testfiles::WorkingFolder folder;
    QVERIFY(writeListFile(QStringLiteral("family.lst"), fullList()).ok());
    testfiles::writeBytes(QStringLiteral("family.pdf"), "old");
    const pdfexport::ExportOutcome made =
        pdfexport::exportPdf(QStringLiteral("family.lst"), QStringLiteral("family.pdf"), printDay,
                             QPageSize(QPageSize::A4));
    QVERIFY2(made.report.written(), qPrintable(made.report.failure.reason));
    QCOMPARE(made.people, 50);
    QCOMPARE(pdfPages(folder.filePath(QStringLiteral("family.pdf"))), made.pages);
    QVERIFY(testfiles::readBytes(QStringLiteral("family.pdf")).startsWith("%PDF-"));
    QCOMPARE(testfiles::folderEntries(folder.path()),
             (QStringList{QStringLiteral("family.lst"), QStringLiteral("family.pdf")}));

    // A list that cannot be read leaves the earlier PDF as it was.
    testfiles::writeBytes(QStringLiteral("broken.lst"), "1.2,0,0,0\r\n\"only\"\r\n");
    testfiles::writeBytes(QStringLiteral("broken.pdf"), "old");
    const pdfexport::ExportOutcome failed =
        pdfexport::exportPdf(QStringLiteral("broken.lst"), QStringLiteral("broken.pdf"), printDay,
                             QPageSize(QPageSize::A4));
    QVERIFY(!failed.report.written());
    QVERIFY(!failed.report.failure.reason.isEmpty());
    QCOMPARE(testfiles::readBytes(QStringLiteral("broken.pdf")), QByteArray("old"));
}

// Whatever the fonts hold, every character drawn comes back as itself: those of the code page
// in a person's texts, and a list's name in scripts Liberation Sans lacks, drawn in the face
// the machine falls back to (Droid Sans Fallback on Debian for the Han character).
void TestListPrint::textComesBack_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<ListDocument>("document");
    QTest::addColumn<QString>("titleBack"); // what a reader gives back of the title
    QTest::addColumn<QStringList>("texts"); // of the people, in order
    QTest::addColumn<int>("fonts");         // at least, as pdffonts lists them

    ListDocument codePage = newListDocument();
    codePage.edit(1).name = QStringLiteral("Every Character");
    codePage.edit(1).description = everyCodePageCharacter();
    codePage.edit(1).alias(1) = QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    QTest::newRow("the code page in a person's texts")
        << QStringLiteral("family") << codePage << QStringLiteral("family")
        << QStringList{QStringLiteral("Every Character"), everyCodePageCharacter(),
                       QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")}
        << 2;
    ListDocument one = newListDocument();
    one.edit(1).name = QStringLiteral("Ann");
    const QStringList ann{QStringLiteral("Ann")};
    QTest::newRow("a name in Greek and Han")
        << QStringLiteral("Ελένη 李") << one << QStringLiteral("Ελένη 李") << ann << 3;
    // Shaped: joined forms, and the lam-alef ligature, one glyph for two characters.
    QTest::newRow("a name in Arabic")
        << QStringLiteral("سلام عليكم") << one << QStringLiteral("سلام عليكم") << ann << 3;
    QTest::newRow("an accent that combines")
        << QStringLiteral("e\u0301cole") << one << QStringLiteral("e\u0301cole") << ann << 2;
    // Debian's fonts here have no Devanagari: Qt lays it out in no font file at all (drawn as
    // empty boxes on paper), which the PDF leaves out; what follows it on the line is there.
    QTest::newRow("a name partly in no font")
        << QStringLiteral("सलाम Ann") << one << QStringLiteral("Ann") << ann << 2;
    QTest::newRow("a name with accents and signs")
        << QStringLiteral("Renée & Jürgen (2026) 100%") << one
        << QStringLiteral("Renée & Jürgen (2026) 100%") << ann << 2;
}

void TestListPrint::textComesBack() {
    QFETCH(QString, title);
    QFETCH(ListDocument, document);
    QFETCH(QString, titleBack);
    QFETCH(QStringList, texts);
    QFETCH(int, fonts);
    QTemporaryDir dir;
    listprint::Printed printed;
    const QString pdf = writePdf(dir, document, printed, QPageSize(QPageSize::A4), title);
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pdfTitle(pdf), title);
    // The title as pdftotext reads it, right-to-left text in its own order: the words' boxes
    // would give its letters one by one from the left. Without the marks it sets around such
    // text.
    QString plain = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"),
                {QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")}));
    static const QRegularExpression marks(QStringLiteral("[\u202a-\u202e]"));
    plain.remove(marks);
    QVERIFY2(withoutBlanks(plain).contains(withoutBlanks(titleBack)), qPrintable(plain));
    QString missing;
    const QString page = pageText(pdf, 1);
    QVERIFY2(findInOrder(page, texts, 0, missing) >= 0,
             qPrintable(missing + QStringLiteral(" not in: ") + page));
    const QStringList lines =
        QString::fromUtf8(runTool(QStringLiteral("pdffonts"), {pdf})).split(u'\n');
    int listed = 0;
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (lines[i].split(u' ', Qt::SkipEmptyParts).size() >= 6) {
            ++listed;
            QVERIFY2(lines[i].contains(QStringLiteral("CID TrueType")), qPrintable(lines[i]));
        }
    QVERIFY2(listed >= fonts, qPrintable(lines.join(u'\n')));
}

// The PDF has the pages a printer gets: the same breaks, each person on the same pages, the
// same words on each page. The printer is one of high resolution, as Print makes it, writing
// through Qt's own PDF engine.
void TestListPrint::pdfPagesAreThePrintedPages_data() {
    QTest::addColumn<ListDocument>("document");
    QTest::addColumn<QString>("code");
    QTest::newRow("full list") << fullList() << QString();
    QTest::newRow("long texts") << longList() << QString();
    QTest::newRow("full list in German") << fullList() << QStringLiteral("de");
    QTest::newRow("no people") << newListDocument() << QString();
}

void TestListPrint::pdfPagesAreThePrintedPages() {
    QFETCH(ListDocument, document);
    QFETCH(QString, code);
    if (!code.isEmpty())
        QVERIFY(language::installTranslations(code, true));
    QTemporaryDir dir;
    listprint::Printed made;
    const QString pdf = writePdf(dir, document, made);
    const QString printedPath = dir.filePath(QStringLiteral("printed.pdf"));
    listprint::Printed printed;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printedPath);
        printersetup::setUp(printer, QStringLiteral("family"));
        printed = listprint::printList(document, QStringLiteral("family"), printDay, printer);
    }
    language::removeTranslations();
    QVERIFY(!pdf.isEmpty());
    QVERIFY(printed.drawn);
    QCOMPARE(made.pages, printed.pages);
    QCOMPARE(made.people.size(), printed.people.size());
    for (qsizetype i = 0; i < made.people.size(); ++i) {
        QCOMPARE(made.people[i].slot, printed.people[i].slot);
        QCOMPARE(made.people[i].firstPage, printed.people[i].firstPage);
        QCOMPARE(made.people[i].lastPage, printed.people[i].lastPage);
    }
    QCOMPARE(pdfPages(printedPath), made.pages);
    for (int page = 1; page <= made.pages; ++page)
        QCOMPARE(pageText(pdf, page), pageText(printedPath, page));
}

// The pages are for people: their words and the date follow the language shown.
void TestListPrint::pagesInTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("English") << QString()
                             << QStringList{QStringLiteral("2026-03-14"),
                                            QStringLiteral("Nickname:"), QStringLiteral("Phone #:"),
                                            QStringLiteral("Aliases:"),
                                            QStringLiteral("Page 1 of 1")};
    QTest::newRow("German") << QStringLiteral("de")
                            << QStringList{QStringLiteral("14.03.2026"),
                                           QStringLiteral("Spitzname:"), QStringLiteral("Telefon:"),
                                           QStringLiteral("Aliasnamen:"),
                                           QStringLiteral("Seite 1 von 1")};
    QTest::newRow("French") << QStringLiteral("fr")
                            << QStringList{QStringLiteral("14/03/2026"), QStringLiteral("Surnom :"),
                                           QStringLiteral("Tél. :"), QStringLiteral("Alias :"),
                                           QStringLiteral("Page 1 sur 1")};
    QTest::newRow("Spanish") << QStringLiteral("es")
                             << QStringList{QStringLiteral("14/03/2026"), QStringLiteral("Apodo:"),
                                            QStringLiteral("Teléfono:"), QStringLiteral("Alias:"),
                                            QStringLiteral("Página 1 de 1")};
}

void TestListPrint::pagesInTheLanguage() {
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    ListDocument d = newListDocument();
    d.edit(1).name = QStringLiteral("Zoë");
    d.edit(1).alias(1) = QStringLiteral("Zo");
    d.edit(1).nickname = QStringLiteral("Zozo");
    d.edit(1).phone = QStringLiteral("555-0143");
    if (!code.isEmpty())
        QVERIFY(language::installTranslations(code, true));
    listprint::Printed printed;
    const QString pdf = writePdf(dir, d, printed);
    language::removeTranslations();
    const QString text = pageText(pdf, 1);
    for (const QString &words : expected)
        QVERIFY2(text.contains(words), qPrintable(words + QStringLiteral(" not in: ") + text));
}

// A face with TrueType outlines is embedded, its text searchable; one of another kind (Type 1,
// as Qt takes Nimbus Sans here; CFF), which could come as a fallback for a character the
// print fonts lack, is drawn as filled outlines, never left out.
void TestListPrint::outlinesOfEachKindEmbedded_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("embedded");
    QTest::newRow("TrueType outlines") << QStringLiteral("Liberation Sans") << true;
    // Debian's fonts-urw-base35, which the test command installs.
    QTest::newRow("Type 1 outlines") << QStringLiteral("Nimbus Sans") << false;
}

void TestListPrint::outlinesOfEachKindEmbedded() {
    QFETCH(QString, family);
    QFETCH(bool, embedded);
    PdfWriter writer(paper::listPageLayout(QPageSize(QPageSize::A4)), 600, family);
    QFont font;
    font.setFamilies({family});
    font.setPointSizeF(24);
    const QString text = QStringLiteral("Crème brûlée für Åsa");
    QTextLayout layout(text, font, &writer.device());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    QVERIFY2(runs.first().rawFont().familyName() == family,
             qPrintable(family + QStringLiteral(" is not installed; got ") +
                        runs.first().rawFont().familyName()));
    QCOMPARE(runs.first().rawFont().fontTable("glyf").isEmpty(), !embedded);
    writer.newPage();
    writer.drawLine(layout, 0, QPointF(600, 600));
    const Result<QByteArray> bytes = writer.finish();
    QVERIFY2(bytes, qPrintable(bytes.error()));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("fonts.pdf"));
    QFile out(pdf);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(*bytes), bytes->size());
    out.close();
    QVERIFY(checkedByQpdf(pdf));
    QCOMPARE(pageText(pdf, 1).contains(text), embedded);
    const QString fonts = QString::fromUtf8(runTool(QStringLiteral("pdffonts"), {pdf}));
    QCOMPARE(fonts.contains(QStringLiteral("CID TrueType")), embedded);
    // Drawn either way, where the line stands.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    const QImage image(prefix + QStringLiteral(".png"));
    QVERIFY(!image.isNull());
    QRect inked;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                inked |= QRect(x, y, 1, 1);
    // The line is about 24 points high and some 250 points long.
    QVERIFY2(inked.width() > 200 && inked.height() > 12 && inked.height() < 40,
             qPrintable(QStringLiteral("%1x%2 at %3,%4")
                            .arg(inked.width())
                            .arg(inked.height())
                            .arg(inked.x())
                            .arg(inked.y())));
}

QTEST_MAIN(TestListPrint)
#include "tst_listprint.moc"
