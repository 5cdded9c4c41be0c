// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen from the environment as gettext chooses it, and the translations built
// into the program.

#include "language/language.h"

#include <QCoreApplication>
#include <QTest>

// Checks how a language code is picked from the four locale variables and what installing,
// removing or bypassing the built-in translations does to looked-up texts. Table methods ending in
// _data supply rows, and the method of the same name runs once for each row, reading its columns
// with QFETCH. Installed translations belong to the one application object that all the tests
// share, so what a test installs can reach the ones after it. The environment is shared in the
// same way, and the test that changes it puts the old values back before it compares anything.
class LanguageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first four columns stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG. An empty expected
    // code means the English source texts, whether English was asked for or nothing fitting was
    // found.
    void chooseLanguage_data() {
        QTest::addColumn<QByteArray>("languageList");
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing set")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QString();
        QTest::newRow("LANG alone") << QByteArray() << QByteArray() << QByteArray()
                                    << QByteArray("de_DE.UTF-8") << QStringLiteral("de");
        QTest::newRow("LC_MESSAGES over LANG")
            << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8")
            << QByteArray("de_DE.UTF-8") << QStringLiteral("fr");
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QByteArray() << QByteArray("es_ES.UTF-8") << QByteArray("fr_FR.UTF-8")
            << QByteArray("de_DE.UTF-8") << QStringLiteral("es");
        QTest::newRow("LANGUAGE over the locale")
            << QByteArray("fr:de") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8")
            << QStringLiteral("fr");
        // The list is tried from the left: it and pt_BR have no translation, so es is taken before
        // LANG's de is considered.
        QTest::newRow("LANGUAGE skips a language without a translation")
            << QByteArray("it:pt_BR:es") << QByteArray() << QByteArray()
            << QByteArray("de_DE.UTF-8") << QStringLiteral("es");
        // Only the language part of a locale name counts: de_AT.UTF-8@euro loses its territory,
        // character set and modifier and gives de.
        QTest::newRow("LANGUAGE with no translation falls to the locale")
            << QByteArray("it") << QByteArray() << QByteArray() << QByteArray("de_AT.UTF-8@euro")
            << QStringLiteral("de");
        // English ends the search although it has no translation to install: en_GB comes first, so
        // neither the de after it nor the one in LANG is used.
        QTest::newRow("English first in LANGUAGE")
            << QByteArray("en_GB:de") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8")
            << QString();
        // LC_ALL outranks LANG, so the messages locale is C here, and C switches LANGUAGE off
        // altogether, even though LANG names German.
        QTest::newRow("C locale ignores LANGUAGE")
            << QByteArray("de") << QByteArray("C") << QByteArray() << QByteArray("de_DE.UTF-8")
            << QString();
        // The character set behind the dot does not make C an ordinary locale.
        QTest::newRow("C.UTF-8 locale ignores LANGUAGE")
            << QByteArray("de") << QByteArray() << QByteArray() << QByteArray("C.UTF-8")
            << QString();
        QTest::newRow("POSIX messages ignore LANGUAGE")
            << QByteArray("fr") << QByteArray() << QByteArray("POSIX") << QByteArray("fr_FR.UTF-8")
            << QString();
        // With none of the three locale variables set the locale counts as C, so LANGUAGE alone
        // chooses nothing.
        QTest::newRow("no locale set ignores LANGUAGE")
            << QByteArray("de") << QByteArray() << QByteArray() << QByteArray() << QString();
        QTest::newRow("a language without a translation")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("it_IT.UTF-8")
            << QString();
        QTest::newRow("a right-to-left desktop") << QByteArray("he") << QByteArray() << QByteArray()
                                                 << QByteArray("he_IL.UTF-8") << QString();
    }
    void chooseLanguage() {
        QFETCH(QByteArray, languageList);
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, expected);
        // The braces fill one argument by position. All four values are QByteArrays, so two of
        // them exchanged would still compile and only the rows would show it.
        QCOMPARE(language::chooseLanguage({languageList, lcAll, lcMessages, lang}), expected);
    }

    // Each translation is built in, with Qt's own texts for the same language; English has
    // the plural forms of its own.
    void translationsBuiltIn_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("qtCancel");
        // The expected text keeps its %1: translate() fills in only %n, and the caller supplies
        // the name later.
        QTest::addColumn<QString>("loadedOne");
        QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Abbrechen")
                            << QStringLiteral("%1 geladen (1 Person).");
        QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Annuler")
                            << QStringLiteral("%1 chargée (1 personne).");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("Cancelar")
                            << QStringLiteral("%1 cargada (1 persona).");
    }
    void translationsBuiltIn() {
        QFETCH(QString, code);
        QFETCH(QString, qtCancel);
        QFETCH(QString, loadedOne);
        QVERIFY(language::installTranslations(code, true));
        // The context QPlatformTheme belongs to Qt and Main to this program, so the two lookups
        // reach both sets of texts.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        // The count 1 picks the singular form and replaces %n.
        const QString one =
            QCoreApplication::translate("Main", "Loaded %1 (%n people).", nullptr, 1);
        // Removed before the comparisons, because a failing QCOMPARE returns from the method at
        // once and would leave this language installed for the next row.
        language::removeTranslations();
        QCOMPARE(cancel, qtCancel);
        QCOMPARE(one, loadedOne);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }
    // The source text has only the plural wording, so without the English forms a count of 1 would
    // read "Loaded %1 (1 people)."
    void englishPlurals() {
        language::installEnglishPlurals();
        QCOMPARE(QCoreApplication::translate("Main", "Loaded %1 (%n people).", nullptr, 1),
                 QStringLiteral("Loaded %1 (1 person)."));
        QCOMPARE(QCoreApplication::translate("Main", "Loaded %1 (%n people).", nullptr, 2),
                 QStringLiteral("Loaded %1 (2 people)."));
    }
    void noTranslationInstallsNothing_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << QString();
        QTest::newRow("Hebrew") << QStringLiteral("he");
        QTest::newRow("Arabic") << QStringLiteral("ar");
    }
    void noTranslationInstallsNothing() {
        QFETCH(QString, code);
        QVERIFY(!language::installTranslations(code, true));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        // Qt looks this pseudo text up to learn the layout direction, and a right-to-left
        // translation of it would mirror the window around English texts. Getting the key back
        // unchanged shows that no such translation is in place.
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                 QStringLiteral("QT_LAYOUT_DIRECTION"));
    }

    // A message told before any application object exists is translated without one, into
    // the language the environment chooses; nothing is installed by it.
    void translatedWithoutAnApplication_data() {
        QTest::addColumn<QByteArray>("languages"); // LANGUAGE
        QTest::addColumn<QByteArray>("locale");    // LC_ALL
        QTest::addColumn<QString>("expected");
        const QString english = QStringLiteral("cannot load the window from %1: %2");
        QTest::newRow("German") << QByteArray("de") << QByteArray("de_DE.UTF-8")
                                << QStringLiteral(
                                       "das Fenster kann nicht aus %1 geladen werden: %2");
        QTest::newRow("Spanish from the locale alone")
            << QByteArray() << QByteArray("es_ES.UTF-8")
            << QStringLiteral("no se puede cargar la ventana desde %1: %2");
        QTest::newRow("messages locale C") << QByteArray("de") << QByteArray("C") << english;
        QTest::newRow("a language without a translation")
            << QByteArray("he") << QByteArray("he_IL.UTF-8") << english;
    }
    void translatedWithoutAnApplication() {
        QFETCH(QByteArray, languages);
        QFETCH(QByteArray, locale);
        QFETCH(QString, expected);
        const QByteArray oldLanguages = qgetenv("LANGUAGE");
        const QByteArray oldLocale = qgetenv("LC_ALL");
        // LC_ALL outranks LC_MESSAGES and LANG, so setting these two variables is enough to settle
        // the choice, whatever else the environment of the test run holds.
        qputenv("LANGUAGE", languages);
        qputenv("LC_ALL", locale);
        const QString text =
            language::translatedAlone("Start", "cannot load the window from %1: %2");
        // Put back before the comparisons, since a failing one leaves the method immediately.
        qputenv("LANGUAGE", oldLanguages);
        qputenv("LC_ALL", oldLocale);
        QCOMPARE(text, expected);
        QCOMPARE(language::shownLanguage(), QString());
    }
};

// Makes a QCoreApplication without a GUI: translators need an application object, but no display
// is required.
QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
