// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPrinter;

// A printer made ready for a list: the locale's paper (Qt itself would take A4), the margins
// the PDF has, and the list's name as the document's.
namespace printersetup {

void setUp(QPrinter &printer, const QString &title);

} // namespace printersetup
