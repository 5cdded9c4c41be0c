// SPDX-License-Identifier: GPL-3.0-or-later
// Every export is also read by parsers that nobody here wrote: Debian's python3-vobject for the
// vCard files and Python's csv module for the tables (readexports.py). They must find the
// same people, fields and aliases as the list holds.

#include "interop/csv.h"
#include "interop/vcard.h"
#include "samples.h"
#include "support/testfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The people of a list as readexports.py prints them.
QJsonArray expectedPeople(const ListDocument &document) {
    QJsonArray people;
    for (const PersonRecord &p : document.people()) {
        // A record without a name counts as an unused slot. The quirks list below fills slots 2
        // and 4 only, so exactly two people are expected.
        if (p.name.isEmpty())
            continue;
        QJsonArray person;
        // The fields stand in the order of personFields with the alias array last. The arrays are
        // compared position by position, so the script has to print the same order.
        for (PersonField f : personFields)
            person.append(p.field(f));
        QJsonArray aliases;
        // Empty alias slots are dropped: an alias in slot 7 alone gives an array of one.
        for (const QString &a : p.aliases)
            if (!a.isEmpty())
                aliases.append(a);
        person.append(aliases);
        people.append(person);
    }
    return people;
}

} // namespace

class TestExternalParsers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readByAnotherParser_data() {
        QTest::addColumn<ListDocument>("document");
        QTest::addColumn<QString>("format");
        ListDocument quirks;
        // The blanks at both ends belong to the name and must come back untrimmed.
        quirks.edit(2).name = QStringLiteral("  Blanks  ");
        quirks.edit(2).alias(7) = QStringLiteral("alias, no nickname");
        quirks.edit(2).description = QStringLiteral("back\\slash; semi, comma: colon");
        // Characters from the upper half of Windows-1252, each of more than one byte in UTF-8.
        quirks.edit(4).name = QString::fromUtf8("€ ‰ Š Ÿ ÿ");
        quirks.edit(4).location = QStringLiteral("a;b;c");
        // The word names the row, picks the exporter, ends the file name and tells the script how
        // to read.
        for (const char *format : {"vcard", "csv"}) {
            QTest::addRow("mixed list, %s", format) << samples::mixedList() << format;
            QTest::addRow("full list, %s", format) << samples::fullList() << format;
            QTest::addRow("blanks, separators, code page letters, %s", format) << quirks << format;
        }
    }
    void readByAnotherParser() {
        QFETCH(ListDocument, document);
        QFETCH(QString, format);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("export.") + format);
        const Status written = format == QLatin1String("vcard") ? exportVCard(document, path)
                                                                : exportCsv(document, path);
        QVERIFY2(written.ok(), qPrintable(written.error()));

        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(NOMENKIN_PARSER_SCRIPT), format, path});
        // False also when Python could not be started at all, not only after 60 seconds.
        QVERIFY2(python.waitForFinished(60000), "the parser did not finish");
        const QByteArray errors = python.readAllStandardError();
        // The exit code means something only after a normal exit; the script's own error output
        // becomes the failure text.
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
                 errors.constData());
        QJsonParseError parseError;
        const QJsonDocument read =
            QJsonDocument::fromJson(python.readAllStandardOutput(), &parseError);
        // Output that is not JSON gives a null document, which is no array either.
        QVERIFY2(read.isArray(), qPrintable(parseError.errorString()));
        QCOMPARE(read.array(), expectedPeople(document));
    }
};

QTEST_GUILESS_MAIN(TestExternalParsers)
#include "tst_externalparsers.moc"
