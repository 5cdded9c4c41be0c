// SPDX-License-Identifier: GPL-3.0-or-later
// File > Print… and File > Export as PDF…: the current list on paper or in a PDF file. The
// pages are drawn by print/ without a widget; here the list is read and the dialogs asked.

#include "lists/currentformlist.h"
#include "print/listprint.h"
#include "print/paper.h"
#include "print/pdfexport.h"
#include "print/printersetup.h"
#include "storage/messagetext.h"
#include "ui/common/failuretext.h"
#include "ui/common/filedialogs.h"
#include "ui/common/printdialogs.h"
#include "ui/main/mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace {

QString peopleText(int people) {
    return people == 1 ? QStringLiteral("1 person") : QStringLiteral("%1 people").arg(people);
}

QString pagesText(int pages) {
    return pages == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pages);
}

// NAME.pdf beside the list NAME.lst.
QString proposedPdfPath(const QString &listPath) {
    const QFileInfo list(listPath);
    return list.absoluteDir().filePath(listprint::listTitle(listPath) + QStringLiteral(".pdf"));
}

} // namespace

void Main::print() {
    clearReport();
    const QString path = listPath();
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read) {
        tell(QStringLiteral("Nothing was printed: %1").arg(failureText(read.failure())));
        return;
    }
    const QString title = listprint::listTitle(path);
    const QDate today = QDate::currentDate();
    QPrinter printer(QPrinter::HighResolution);
    printersetup::setUp(printer, title);
    listprint::Printed printed;
    const bool done = printdialogs::previewAndPrint({this, &printer, [&](QPrinter *target) {
                                                         printed = listprint::printList(
                                                             *read, title, today, *target);
                                                     }});
    if (!done)
        return;
    if (!printed.drawn) {
        tell(QStringLiteral("Nothing was printed: the printer could not be opened."));
        return;
    }
    tell(QStringLiteral("Printed %1 of %2 on %3.")
             .arg(peopleText(static_cast<int>(printed.people.size())), shownPath(path),
                  pagesText(printed.pages)));
}

void Main::exportAsPdf() {
    clearReport();
    const QString path = listPath();
    // The list is read whole before a path is asked for: a list that cannot be read writes
    // nothing.
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read) {
        tell(QStringLiteral("Nothing was exported as PDF: %1").arg(failureText(read.failure())));
        return;
    }
    const QString target =
        filedialogs::askSavePath({this, QStringLiteral("Export as PDF"), proposedPdfPath(path),
                                  QStringLiteral("PDF files (*.pdf)")});
    if (target.isEmpty())
        return;
    const pdfexport::ExportOutcome made = pdfexport::writePdf(
        *read, listprint::listTitle(path), target, QDate::currentDate(), paper::localePaperSize());
    if (!made.report.written()) {
        tell(QStringLiteral("Nothing was exported as PDF: %1")
                 .arg(failureText(made.report.failure)));
        return;
    }
    tell(QStringLiteral("Exported %1 to %2 (%3).")
             .arg(peopleText(made.people), shownPath(target), pagesText(made.pages)));
}
