// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/printersetup.h"

#include "print/paper.h"

#include <QPageLayout>
#include <QPrinter>

namespace printersetup {

// Call this before a QPainter begins on the printer: the job takes its document name when it
// starts.
void setUp(QPrinter &printer, const QString &title) {
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Nomenkin"));
    printer.setPageLayout(paper::listPageLayout(paper::localePaperSize()));
}

} // namespace printersetup
