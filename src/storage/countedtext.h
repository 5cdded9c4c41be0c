// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLocale;

// A message that holds a count, worded as one whole sentence from one call: `sourceText` has
// %n where the count goes and is written in its English plural form ("Loaded %1 (%n
// people)."), so that a translation can give every plural form of its language; the English
// forms for one ("1 person", "the one slot") come from the built-in English plurals, which
// every program linking this file installs when its application object is made, below any
// translation installed later.
//
// The arguments are those of QCoreApplication::translate(), so that lupdate finds the texts
// when told `-tr-function-alias translate+=countedText`. The count is written in plain digits.
QString countedText(const char *context, const char *sourceText, const char *disambiguation, int n);

// `counted` (a countedText() for `n`) with its count in the digits of `figures` ("1.234" in
// German) instead of plain ones. A text that holds the plain digits other than once is given
// as it is.
QString withFigures(const QString &counted, int n, const QLocale &figures);

// Installs the built-in English plurals into the application, if there is one and they are
// not installed yet.
void installEnglishPlurals();
