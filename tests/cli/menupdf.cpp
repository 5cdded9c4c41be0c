// SPDX-License-Identifier: GPL-3.0-or-later
// `menupdf LIST TARGET`: writes the PDF that File > Export as PDF writes for the list today
// (its title, today's date, the locale's paper), for the command line's to be compared with.
#include "lists/currentformlist.h"
#include "print/listprint.h"
#include "print/paper.h"
#include "print/pdfexport.h"

#include <QDate>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const QString &path = arguments.at(1);
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error()));
        return 2;
    }
    const pdfexport::ExportOutcome made =
        pdfexport::writePdf(*read, listprint::listTitle(path), arguments.at(2),
                            QDate::currentDate(), paper::localePaperSize());
    return made.report.written() ? 0 : 2;
}
