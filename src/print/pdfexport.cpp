// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/pdfexport.h"

#include "lists/currentformlist.h"
#include "print/paper.h"
#include "print/pdfwriter.h"

#include <QCoreApplication>
#include <QPageLayout>

namespace pdfexport {

// Lays the list out, draws its pages and collects the finished bytes. exportPdf reads a list file
// and passes it to writePdf, which calls this before the target is touched, so a PDF that cannot
// be made never reaches writeExport.
Result<Pdf> pdfOf(const ListDocument &document, const QString &title, const QDate &date,
                  const QPageSize &size) {
    Pdf pdf;
    PdfWriter writer(paper::listPageLayout(size), listprint::layoutResolution, title);
    // Measured against the writer's own device, because write() needs the page layout and
    // resolution the lines were broken for.
    const listprint::PageLayout layout(document, title, writer.device());
    pdf.printed = layout.write(date, writer);
    if (!pdf.printed.drawn || pdf.printed.pages == 0)
        return Failure{QCoreApplication::translate("PdfExport",
                                                   "Cannot make the PDF: nothing could be drawn.")};
    // Comes after all drawing: the fonts are cut down to the glyphs the pages used.
    Result<QByteArray> bytes = writer.finish();
    if (!bytes)
        return bytes.failure();
    pdf.bytes = std::move(*bytes);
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
    // Holds for the early return below; writeExport's report replaces it otherwise.
    report.stage = listcommands::Report::Stage::NotWritten;
    const Result<Pdf> pdf = pdfOf(document, title, date, size);
    if (!pdf) {
        report.failure = pdf.failure();
        return outcome;
    }
    // Counted from the pages drawn, before writing, so both numbers stay filled in even when
    // writeExport reports a failure.
    outcome.people = static_cast<int>(pdf->printed.people.size());
    outcome.pages = pdf->printed.pages;
    report = listcommands::writeExport(report.command, target, pdf->bytes);
    return outcome;
}

} // namespace pdfexport
