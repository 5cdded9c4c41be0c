// SPDX-License-Identifier: GPL-3.0-or-later
// File > Print… and File > Export as PDF…: the current list on paper or in a PDF file. The
// pages are drawn by print/ without a widget; here the list is read and the dialogs asked.

#include "lists/currentformlist.h"
#include "print/listprint.h"
#include "print/paper.h"
#include "print/pdfexport.h"
#include "print/printersetup.h"
#include "storage/countedtext.h"
#include "storage/messagetext.h"
#include "ui/common/failuretext.h"
#include "ui/common/filedialogs.h"
#include "ui/common/printdialogs.h"
#include "ui/main/mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

namespace {

QString peopleText(int people) {
    return countedText("Main", "%n people", nullptr, people);
}

QString pagesText(int pages) {
    return countedText("Main", "%n pages", nullptr, pages);
}

// NAME.pdf beside the list NAME.lst.
QString proposedPdfPath(const QString &listPath) {
    // A relative list path is resolved against the working directory, so the dialog gets a full
    // path: with /data as working directory, family.lst is proposed as /data/family.pdf.
    const QFileInfo list(listPath);
    return list.absoluteDir().filePath(listprint::listTitle(listPath) + QStringLiteral(".pdf"));
}

} // namespace

// The list is read before any printer is set up, so a list that cannot be read ends the command
// with its message and no dialog.
void Main::print() {
    clearReport();
    const QString path = listPath();
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read) {
        tell(QCoreApplication::translate("Main", "Nothing was printed: %1")
                 .arg(failureText(read.failure())));
        return;
    }
    // Title and date are fixed before the preview opens, so the pages carry the same ones however
    // long it stays open, even past midnight.
    const QString title = listprint::listTitle(path);
    const QDate today = QDate::currentDate();
    QPrinter printer(QPrinter::HighResolution);
    printersetup::setUp(printer, title);
    // Filled by the callback below through a reference. If the callback runs more than once, the
    // last run's result is the one reported. It refers to locals, so it must not be kept beyond
    // this method.
    listprint::Printed printed;
    const bool done = printdialogs::previewAndPrint({this, &printer, [&](QPrinter *target) {
                                                         printed = listprint::printList(
                                                             *read, title, today, *target);
                                                     }});
    // Ends without a message, and before `printed` is looked at.
    if (!done)
        return;
    // A true `done` does not prove that pages were made; whether the drawing itself worked is
    // known only from `printed`.
    if (!printed.drawn) {
        tell(QCoreApplication::translate("Main",
                                         "Nothing was printed: the printer could not be opened."));
        return;
    }
    // The three texts go into one arg() call, which replaces them in a single pass: a file name
    // holding "%3" stays as it is.
    tell(QCoreApplication::translate("Main", "Printed %1 of %2 on %3.")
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
        tell(QCoreApplication::translate("Main", "Nothing was exported as PDF: %1")
                 .arg(failureText(read.failure())));
        return;
    }
    const QString target = filedialogs::askSavePath(
        {this, QCoreApplication::translate("Main", "Export as PDF"), proposedPdfPath(path),
         QCoreApplication::translate("Main", "PDF files (*.pdf)")});
    // An empty path ends the command before writePdf() is called, so no file is touched.
    if (target.isEmpty())
        return;
    // What is written is the list as read before the dialog; a change made to its file meanwhile
    // does not get in. The date, unlike in print(), is taken after the dialog.
    const pdfexport::ExportOutcome made = pdfexport::writePdf(
        *read, listprint::listTitle(path), target, QDate::currentDate(), paper::localePaperSize());
    if (!made.report.written()) {
        tell(QCoreApplication::translate("Main", "Nothing was exported as PDF: %1")
                 .arg(failureText(made.report.failure)));
        return;
    }
    tell(QCoreApplication::translate("Main", "Exported %1 to %2 (%3).")
             .arg(peopleText(made.people), shownPath(target), pagesText(made.pages)));
}
