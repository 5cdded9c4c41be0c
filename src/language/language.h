// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QLocale;

// The language the program speaks, chosen from the environment as gettext chooses it, and the
// translations that give it: the program's own (built in) and Qt's, for that language only.
namespace language {

// The environment variables that choose the language, as read from the process.
struct Environment {
    QByteArray language;   // LANGUAGE: a list of languages, such as "de:fr"
    QByteArray lcAll;      // LC_ALL
    QByteArray lcMessages; // LC_MESSAGES
    QByteArray lang;       // LANG
};

Environment processEnvironment();

// The languages with a translation of the program ("de", "fr", "es").
QStringList translatedLanguages();

// The language to show for `environment`: one of translatedLanguages(), or an empty string for
// English. The messages locale is LC_ALL, else LC_MESSAGES, else LANG; when it is C or POSIX (or
// none is set) the program speaks English whatever LANGUAGE says. Otherwise the first entry of
// LANGUAGE with a translation wins (English, "en", stops the search), else the messages locale's
// own language.
QString chooseLanguage(const Environment &environment);

// Installs the English plural forms ("1 person" for "%n people"), which every language needs
// below its own translation. Safe to call more than once.
void installEnglishPlurals();

// Installs the translations of `languageCode` (from chooseLanguage()) into the application,
// the program's and, where `withQtTexts`, Qt's own for the file dialogs and standard buttons.
// An empty code installs nothing but the English plurals. Returns whether the program's own
// translation was found.
bool installTranslations(const QString &languageCode, bool withQtTexts);

// The language installTranslations() installed ("de"), or an empty string for English.
QString shownLanguage();

// Numbers as a person reads them: in the user's locale while a translation is shown, as
// English has always shown them (1234, 1.2) otherwise.
QLocale figureLocale();

// The program's translation of `sourceText` in `context` into the language the environment
// chooses, for a message told before any application object exists: the translation is read
// without one. The English source where that language is English or has no such text.
QString translatedAlone(const char *context, const char *sourceText);

// Removes what installTranslations() installed (the English plurals stay), so that a test can
// show the program in another language.
void removeTranslations();

} // namespace language
