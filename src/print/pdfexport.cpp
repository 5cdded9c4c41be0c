// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pdfexport.h"

#include "lists/currentformlist.h"
#include "print/paper.h"
#include "storage/safefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPdfWriter>

namespace pdfexport {

void setUpWriter(QPdfWriter &writer, const QString &title, const QPageSize &size) {
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Nomenkin"));
    writer.setResolution(600);
    writer.setPageLayout(paper::listPageLayout(size));
}

Result<Pdf> pdfOf(const ListDocument &document, const QString &title, const QDate &date,
                  const QPageSize &size) {
    Pdf pdf;
    QBuffer buffer(&pdf.bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return Failure{QCoreApplication::translate("PdfExport", "Cannot make the PDF: %1")
                           .arg(buffer.errorString())};
    {
        QPdfWriter writer(&buffer);
        setUpWriter(writer, title, size);
        pdf.printed = listprint::printList(document, title, date, writer);
    }
    buffer.close();
    if (!pdf.printed.drawn || pdf.printed.pages == 0 || pdf.bytes.isEmpty())
        return Failure{QCoreApplication::translate("PdfExport",
                                                   "Cannot make the PDF: nothing could be drawn.")};
    return pdf;
}

ExportOutcome exportPdf(const QString &listPath, const QString &target, const QDate &date,
                        const QPageSize &size) {
    const Result<ListDocument> read = readCurrentFormList(listPath);
    if (!read) {
        ExportOutcome outcome;
        outcome.report.command = QStringLiteral("Export as PDF");
        outcome.report.failure = read.failure();
        return outcome;
    }
    return writePdf(*read, listprint::listTitle(listPath), target, date, size);
}

ExportOutcome writePdf(const ListDocument &document, const QString &title, const QString &target,
                       const QDate &date, const QPageSize &size) {
    ExportOutcome outcome;
    listcommands::Report &report = outcome.report;
    report.command = QStringLiteral("Export as PDF");
    report.stage = listcommands::Report::Stage::NotWritten;
    const Result<Pdf> pdf = pdfOf(document, title, date, size);
    if (!pdf) {
        report.failure = pdf.failure();
        return outcome;
    }
    outcome.people = static_cast<int>(pdf->printed.people.size());
    outcome.pages = pdf->printed.pages;
    if (const Status written =
            listcommands::writeUnderLock(target, [&] { return replaceFile(target, pdf->bytes); });
        !written) {
        report.failure = written.failure();
        return outcome;
    }
    report.stage = listcommands::Report::Stage::Written;
    return outcome;
}

} // namespace pdfexport
