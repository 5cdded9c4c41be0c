// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A command's words as the undo history and the store of earlier versions keep them, always
// in English ("Delete Name “Ann”"), worded in the language the window speaks. The kept words
// never change; words of no known command are shown as they are.
QString shownCommand(const QString &kept);
