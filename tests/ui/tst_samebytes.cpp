// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing a file holds changes with the language: the same steps in the window and the same
// commands on the command line write the same bytes under English and under each translation,
// with that locale generated so that the C library follows it too (decimal commas and all).
#include "language/language.h"
#include "support/testfiles.h"
#include "ui/main/mainwindow.h"
#include "uisupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>

using namespace uitest;

namespace {

using Files = QMap<QString, QByteArray>;

// Takes hidden files too, so a leftover dot file counts as a difference. Subfolders are left out,
// and a file that cannot be opened gets no entry, so the comparison reports it as a missing key.
Files filesOf(const QString &folder) {
    Files files;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

} // namespace

// The English run in initTestCase is the reference. Each row then repeats the identical steps in
// another language through writeEverything, in a folder of its own, and compares the two maps key
// by key.
class TestSameBytes : public QObject {
    Q_OBJECT

    QTemporaryDir m_locales;
    // Filled once by initTestCase and only read afterwards; keys are file names and "stdout of
    // ..." entries.
    Files m_english;

    // The window's steps and the command line's results, in the language and locale given.
    Files writeEverything(const QString &code, const QByteArray &locale) {
        testfiles::WorkingFolder folder;
        // Clears what an earlier run may have installed, since the English run passes an empty
        // code and installs nothing itself.
        language::removeTranslations();
        if (!code.isEmpty() && !language::installTranslations(code, true))
            qWarning("no translation %s", qPrintable(code));
        // Set before the window is built, so that all its work runs under this locale. A failure
        // only warns here; the row has already checked that its locale can be set.
        if (!std::setlocale(LC_ALL, locale.constData()))
            qWarning("no locale %s", locale.constData());
        Files files;
        {
            // The inner scope destroys the window before the commands start. The files are read
            // while it is still open, so the map holds what the window wrote and nothing a command
            // might add.
            Main main;
            main.show();
            typeInto(&main, "txtList", QStringLiteral("family"));
            click(&main, "cmdAddList");
            typeInto(&main, "txtList", QStringLiteral("family.lst"));
            click(&main, "cmdLoadList");
            typeInto(&main, "cmbName", QStringLiteral("Anna Lindqvist"));
            click(&main, "cmdAddName");
            // A height with a decimal point and a seven-digit age would show a decimal comma or
            // digit grouping if either field were formatted by the locale.
            typeInto(&main, "txtHeight", QStringLiteral("1.5"));
            typeInto(&main, "txtAge", QStringLiteral("1234567"));
            typeInto(&main, "txtPhone", QStringLiteral("+46 8 123 45 67"));
            typeInto(&main, "txtEmail", QStringLiteral("anna@example.org"));
            triggerMenu(&main, "A2"); // File > Save
            typeInto(&main, "cmbAlias", QStringLiteral("Annie"));
            click(&main, "cmdAddAlias");
            triggerMenu(&main, "A5"); // File > Save as text
            files = filesOf(folder.path());
        }
        // The command line in a process of its own, with the environment of that language.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // English is named as "C" rather than left out, because a LANGUAGE inherited from the
        // session would otherwise reach the program.
        environment.insert(QStringLiteral("LANGUAGE"), code.isEmpty() ? QStringLiteral("C") : code);
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        environment.insert(QStringLiteral("LOCPATH"), m_locales.path());
        const QList<QStringList> commands = {
            {QStringLiteral("export"), QStringLiteral("--text"), QStringLiteral("family")},
            {QStringLiteral("export"), QStringLiteral("--csv"), QStringLiteral("family")},
            {QStringLiteral("export"), QStringLiteral("--vcard"), QStringLiteral("family")},
            {QStringLiteral("search"), QStringLiteral("Anna Lindqvist")},
            {QStringLiteral("search"), QStringLiteral("--alias"), QStringLiteral("Annie")},
            // Close matches of a name and of an alias, each worded with how it matched.
            {QStringLiteral("search"), QStringLiteral("--close"), QStringLiteral("--alias"),
             QStringLiteral("nni"), QStringLiteral("ANNA LINDQVIST")},
            {QStringLiteral("search"), QStringLiteral("--close"), QStringLiteral("--alias"),
             QStringLiteral("anni"), QStringLiteral("Lindkvist")},
            {QStringLiteral("query"), QStringLiteral("anna")},
        };
        for (const QStringList &arguments : commands) {
            QProcess program;
            program.setProcessEnvironment(environment);
            program.setWorkingDirectory(folder.path());
            program.start(QStringLiteral(NOMENKIN_PROGRAM), arguments);
            if (!program.waitForFinished(20000))
                qWarning("the command did not end");
            // The arguments make the key, for example "stdout of export --csv family", so a
            // failing comparison names the command.
            files.insert(QStringLiteral("stdout of ") + arguments.join(QLatin1Char(' ')),
                         program.readAllStandardOutput());
        }
        std::setlocale(LC_ALL, "C.UTF-8");
        language::removeTranslations();
        return files;
    }

private Q_SLOTS:
    void initTestCase() {
        installLook();
        // Must come before the first setlocale that needs a generated locale, since the C library
        // looks in this folder when it loads one.
        qputenv("LOCPATH", m_locales.path().toLocal8Bit());
        // Compiles each locale into the temporary folder, so the test does not depend on which
        // ones the system has installed.
        for (const char *locale : {"de_DE", "fr_FR", "es_ES"}) {
            const int made = QProcess::execute(
                QStringLiteral("localedef"),
                {QStringLiteral("-i"), QLatin1String(locale), QStringLiteral("-f"),
                 QStringLiteral("UTF-8"),
                 m_locales.filePath(QLatin1String(locale) + QStringLiteral(".UTF-8"))});
            QVERIFY2(made == 0, locale);
        }
        m_english = writeEverything(QString(), "C.UTF-8");
        // Guards the reference itself: an empty map would match another empty map and prove
        // nothing.
        QVERIFY(m_english.contains(QStringLiteral("family.lst")));
        QVERIFY(m_english.contains(QStringLiteral("Lists.dat")));
        QVERIFY(m_english.size() >= 8);
    }

    void sameBytesInEachLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("German") << QStringLiteral("de") << QByteArray("de_DE.UTF-8");
        QTest::newRow("French") << QStringLiteral("fr") << QByteArray("fr_FR.UTF-8");
        QTest::newRow("Spanish") << QStringLiteral("es") << QByteArray("es_ES.UTF-8");
    }
    void sameBytesInEachLanguage() {
        QFETCH(QString, code);
        QFETCH(QByteArray, locale);
        // The locale is real: the C library writes a decimal comma under it.
        QVERIFY(std::setlocale(LC_ALL, locale.constData()));
        char number[16];
        std::snprintf(number, sizeof number, "%.1f", 1.5);
        // Reset before the check, because a failing QCOMPARE returns at once and would leave the
        // decimal comma in force for the next row.
        std::setlocale(LC_ALL, "C.UTF-8");
        QCOMPARE(QByteArray(number), QByteArray("1,5"));

        const Files translated = writeEverything(code, locale);
        // Comparing the sorted keys first catches a file that exists in only one language; the
        // loop then names the first entry whose bytes differ.
        QCOMPARE(translated.keys(), m_english.keys());
        for (auto it = m_english.cbegin(); it != m_english.cend(); ++it)
            QVERIFY2(translated.value(it.key()) == it.value(), qPrintable(it.key()));
    }
};

QTEST_MAIN(TestSameBytes)
#include "tst_samebytes.moc"
