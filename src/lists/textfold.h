// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <array>

// Latin forms of texts in any script, for comparing names loosely and for storing texts the
// code page cannot hold. Built on ICU's transliteration ("Any-Latin; Latin-ASCII"), which is
// slow to set up: it is made on first use, never at start-up, and shared behind a lock, so
// every function here may be called from any thread.
namespace textfold {

// The nearest Latin form of `text`, keeping its case: "Łukasz" -> "Lukasz",
// "Дмитрий" -> "Dmitrij", "Æsa" -> "AEsa", "Straße" -> "Strasse". Characters with no Latin
// form are left out.
QString latinForm(QStringView text);

// `text` as loose comparisons see it: its Latin form in lower case, so "ZOË", "Zoë" and "zoe"
// fold alike, and so do "Дмитрий" and "dmitrij". Blanks are kept as they are.
QString fold(QStringView text);

// The folded form of the character each byte of the list files' code page stands for, made
// once: a list text folds by joining the forms of its bytes, without transliterating it.
const std::array<QString, 256> &codePageFolds();

} // namespace textfold
