// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/listcommands.h"
#include "print/listprint.h"
#include "storage/listdocument.h"
#include "storage/result.h"

#include <QByteArray>
#include <QDate>
#include <QPageSize>
#include <QString>

// A list as a PDF file: the printed pages, with their text in embedded fonts (a reader can
// search and copy it). Needs a QGuiApplication, for the fonts.
namespace pdfexport {

struct Pdf {
    QByteArray bytes;
    listprint::Printed printed;
};

// The PDF of `document` on paper of `size` (the locale's unless told).
Result<Pdf> pdfOf(const ListDocument &document, const QString &title, const QDate &date,
                  const QPageSize &size);

// Export as PDF: the list at `listPath` read whole, its PDF written to `target` with the
// safe replacement under the folder's lock, as the other exports are. Not a list change.
struct ExportOutcome {
    listcommands::Report report;
    int people = 0;
    int pages = 0;
};
ExportOutcome exportPdf(const QString &listPath, const QString &target, const QDate &date,
                        const QPageSize &size);
// The same for a list already read, under the name `title`.
ExportOutcome writePdf(const ListDocument &document, const QString &title, const QString &target,
                       const QDate &date, const QPageSize &size);

} // namespace pdfexport
