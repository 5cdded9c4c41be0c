// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <climits>

// The name of the temporary file that the safe replacement writes beside a file before it
// renames it over the file: ".NAME.XXXXXXXX.tmp", where NAME is the replaced file's name, cut
// where the whole would not fit a file name, and XXXXXXXX eight lowercase hexadecimal digits.
// Written by replaceFile() and recognised by the sweep of killed saves, so both live here.

inline constexpr qsizetype temporaryNameDigits = 8;
// What the name adds around NAME: ".", ".", the digits, ".tmp".
inline constexpr qsizetype temporaryNameExtra = 1 + 1 + temporaryNameDigits + 4;
// The longest NAME kept whole.
inline constexpr qsizetype temporaryNameLongestBase = NAME_MAX - temporaryNameExtra;

// The temporary name for the file named `fileName` (no folder), with `digits` as its random part.
QByteArray replacementTemporaryName(const QByteArray &fileName, const QByteArray &digits);

// Whether `fileName` has the form of the safe replacement's temporary files.
bool isReplacementTemporaryName(const QByteArray &fileName);
