// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/countedtext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QVariant>

#include <memory>

namespace {

std::unique_ptr<QTranslator> &englishPlurals() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Marks the application once the plurals are in: the program and its window's module each
// hold a copy of this file, and one translator of them is enough.
constexpr char installedMark[] = "nomenkinEnglishPlurals";

} // namespace

void installEnglishPlurals() {
    std::unique_ptr<QTranslator> &translator = englishPlurals();
    QCoreApplication *application = QCoreApplication::instance();
    if (translator || !application || application->property(installedMark).toBool())
        return;
    auto plurals = std::make_unique<QTranslator>();
    if (plurals->load(QStringLiteral("nomenkin_en"), QStringLiteral(":/i18n")) &&
        QCoreApplication::installTranslator(plurals.get())) {
        translator = std::move(plurals);
        application->setProperty(installedMark, true);
    }
}

// Every program that words a count reads the English forms for one ("1 person") from the
// built-in English plurals, whatever language it shows; installed first, so that a translation
// installed afterwards is asked before them.
Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)

QString countedText(const char *context, const char *sourceText, const char *disambiguation,
                    int n) {
    return QCoreApplication::translate(context, sourceText, disambiguation, n);
}

QString withFigures(const QString &counted, int n, const QLocale &figures) {
    const QString plain = QString::number(n);
    const QString shown = figures.toString(n);
    const qsizetype at = counted.indexOf(plain);
    if (shown == plain || at < 0 || counted.indexOf(plain, at + plain.size()) >= 0)
        return counted;
    QString text = counted;
    text.replace(at, plain.size(), shown);
    return text;
}
