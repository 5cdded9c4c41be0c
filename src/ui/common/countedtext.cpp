// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/countedtext.h"

#include "language/language.h"

#include <QCoreApplication>

// Every program that shows these messages reads their English forms for one ("1 person") from
// the built-in English plurals, whatever language it shows.
namespace {
void installPlurals() {
    language::installEnglishPlurals();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(installPlurals)

QString countedText(const char *context, const char *sourceText, const char *disambiguation,
                    int n) {
    return QCoreApplication::translate(context, sourceText, disambiguation, n);
}
