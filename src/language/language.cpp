// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/language.h"

#include "storage/countedtext.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace language {

namespace {

// The built-in translations, under the resource prefix the build gives them.
const QString resourceFolder = QStringLiteral(":/i18n");

// "de_DE.UTF-8@euro" -> "de"; "C.UTF-8" -> "C".
QString languageOf(const QByteArray &entry) {
    QString code = QString::fromLatin1(entry);
    // Each cut works on what the one before left, so a missing part does no harm:
    // "de_DE.UTF-8@euro" becomes "de_DE" at the dot, has no "@" left, and ends as "de".
    for (const QChar end : {QLatin1Char('.'), QLatin1Char('@'), QLatin1Char('_')}) {
        const qsizetype at = code.indexOf(end);
        if (at >= 0)
            code.truncate(at);
    }
    return code;
}

// An empty value counts as C too, which is how an environment with no locale set ends in English.
bool isCLocale(const QByteArray &locale) {
    const QString code = languageOf(locale);
    return code.isEmpty() || code == QLatin1String("C") || code == QLatin1String("POSIX");
}

QString &shown() {
    static QString code;
    return code;
}

// Owns the installed translators. Qt keeps only plain pointers to them, so each has to stay alive
// here for as long as it is installed.
std::vector<std::unique_ptr<QTranslator>> &installed() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

} // namespace

Environment processEnvironment() {
    return {qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
}

QStringList translatedLanguages() {
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString chooseLanguage(const Environment &environment) {
    QByteArray messages = environment.lcAll;
    if (messages.isEmpty())
        messages = environment.lcMessages;
    if (messages.isEmpty())
        messages = environment.lang;
    // Comes before LANGUAGE is looked at, so that LANG=C with LANGUAGE=de still gives English.
    if (isCLocale(messages))
        return {};
    const QStringList translated = translatedLanguages();
    // With LANG=fr_FR.UTF-8, "it:de" gives "de", since "it" has no translation and is passed over,
    // while "it:en:de" gives English. An empty LANGUAGE matches nothing and leaves the choice to
    // the messages locale.
    for (const QByteArray &entry : environment.language.split(':')) {
        const QString code = languageOf(entry);
        if (code == QLatin1String("en"))
            return {};
        if (translated.contains(code))
            return code;
    }
    const QString code = languageOf(messages);
    return translated.contains(code) ? code : QString();
}

// The leading :: calls the global function of the same name; without it this one would call itself
// without end.
void installEnglishPlurals() {
    ::installEnglishPlurals();
}

bool installTranslations(const QString &languageCode, bool withQtTexts) {
    // Qt asks the translator installed last first, so the plurals go in before the others and also
    // serve when the code is empty or unknown.
    installEnglishPlurals();
    if (languageCode.isEmpty() || !translatedLanguages().contains(languageCode))
        return false;
    // Loaded before Qt's texts are touched, so that a failed load leaves none of them installed.
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QStringLiteral("nomenkin_") + languageCode, resourceFolder))
        return false;
    // Qt's texts first, so that the program's own take precedence where both have a text.
    if (withQtTexts) {
        auto qt = std::make_unique<QTranslator>();
        // Qt's texts are optional: if they are not found, the program's own are still installed.
        if (qt->load(QStringLiteral("qtbase_") + languageCode,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(qt.get()))
            installed().push_back(std::move(qt));
    }
    if (!QCoreApplication::installTranslator(own.get()))
        return false;
    // Moving the pointer leaves the translator at the address Qt was given.
    installed().push_back(std::move(own));
    shown() = languageCode;
    return true;
}

void removeTranslations() {
    for (const std::unique_ptr<QTranslator> &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
    shown().clear();
}

QString translatedAlone(const char *context, const char *sourceText) {
    const QString code = chooseLanguage(processEnvironment());
    if (!code.isEmpty()) {
        QTranslator translator;
        if (translator.load(QStringLiteral("nomenkin_") + code, resourceFolder)) {
            // An empty result means the translation lacks this text, and the source is returned
            // below.
            const QString text = translator.translate(context, sourceText);
            if (!text.isEmpty())
                return text;
        }
    }
    return QString::fromUtf8(sourceText);
}

QString shownLanguage() {
    return shown();
}

QLocale figureLocale() {
    return shown().isEmpty() ? QLocale::c() : QLocale();
}

} // namespace language
