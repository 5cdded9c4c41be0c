// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/countedtext.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The English plural forms of the messages, and what they read for one.
constexpr std::pair<const char *, const char *> englishSingulars[] = {
    {"%n people", "1 person"},
    {"%n lists", "1 list"},
    {"the %n slots", "the one slot"},
};

} // namespace

QString countedText(const char *context, const char *sourceText, const char *disambiguation,
                    int n) {
    const QString translated = QCoreApplication::translate(context, sourceText, disambiguation, n);
    if (n != 1)
        return translated;
    // translate() gives the source text back, %n filled in, when no translation has it.
    const QString source = QString::fromUtf8(sourceText);
    if (translated != QString(source).replace(QLatin1String("%n"), QLatin1String("1")))
        return translated;
    QString english = source;
    for (const auto &[plural, singular] : englishSingulars)
        english.replace(QLatin1String(plural), QLatin1String(singular));
    return english.replace(QLatin1String("%n"), QLatin1String("1"));
}
