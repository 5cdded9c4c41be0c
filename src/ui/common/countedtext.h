// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A message that holds a count, worded as one whole sentence from one call: `sourceText` has
// %n where the count goes and is written in its English plural form ("Loaded %1 (%n
// people)."), so that a translation can give every plural form of its language; the English
// forms for one ("1 person", "the one slot") come from the built-in English plurals, which
// every program linking this file installs when its application object is made.
//
// The arguments are those of QCoreApplication::translate(), so that lupdate finds the texts
// when told `-tr-function-alias translate+=countedText`.
QString countedText(const char *context, const char *sourceText, const char *disambiguation, int n);
