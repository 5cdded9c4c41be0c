// SPDX-License-Identifier: GPL-3.0-or-later
#include "listfeatures.h"

#include "lists/currentformlist.h"
#include "lists/duplicates.h"
#include "lists/listsearch.h"
#include "print/listprint.h"
#include "print/paper.h"
#include "print/pdfexport.h"
#include "print/pdfwriter.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"

#include <QDate>
#include <QDir>
#include <QPageSize>

#include <iostream>

// Registers five benchmarks on one list and adds four table rows that compare them. The
// close-match search gets no row of its own: it is the baseline for finding duplicates, while the
// text export is the baseline for the three PDF rows. The folder for the search is made here at
// once, but the benchmark bodies run later and hold the workload by reference, so it must outlive
// the run. The PDF rows go from the whole export, through the PDF without file access, down to the
// drawing alone.
void registerListFeatures(const ListWorkload &w, const FileLayerBenches &files, BenchTable &table) {
    // Find Duplicates: the list read, every pair found.
    const Bench duplicates = addBenchmark(w.key, "find duplicates", [&w](benchmark::State &state) {
        for (auto _ : state) {
            // The read is inside the loop, so it counts towards the time, as the row's label says.
            const Result<ListDocument> document = readCurrentFormList(w.file());
            if (!document) {
                fail(state, document.error());
                break;
            }
            QList<duplicates::Pair> pairs = duplicates::findDuplicates(*document);
            // Keeps the compiler from dropping work whose result nothing else uses.
            benchmark::DoNotOptimize(pairs);
        }
    });
    // One close-match search of the same list alone: a registry naming only it.
    const QString single = w.folder + QStringLiteral("/single");
    QDir().mkpath(single);
    writeOrDie(single + QStringLiteral("/list.lst"), w.document);
    ListRegistry registry;
    // The registered name has to match the list.lst written above, since the search goes from the
    // name to the file.
    registry.name(1) = QStringLiteral("list");
    if (const Status written =
            writeRegistry(registry, single + QLatin1Char('/') + registryFileName);
        !written) {
        std::cerr << written.error().toStdString() << '\n';
        std::exit(1);
    }
    // Both are captured by value below, because these locals are gone by the time the benchmark
    // runs.
    const QString name = w.document.person(10).name;
    const QString alias = w.document.person(20).alias(5);
    const Bench closeSearch = addBenchmark(
        w.key, "close-match search of the list", [single, name, alias](benchmark::State &state) {
            // The working directory belongs to the whole process, so it is put back after the
            // loop. A failed search leaves by break, not return, and so passes the restoring line
            // too.
            const QString before = QDir::currentPath();
            QDir::setCurrent(single);
            for (auto _ : state) {
                const SearchResult result =
                    searchListsWithCloseMatches(name, alias, registryFileName, 1);
                if (!result.registryRead || !result.failures.isEmpty()) {
                    // The condition above makes front() valid here: if the registry was read,
                    // there is at least one failure.
                    fail(state, result.registryRead ? result.failures.front().reason
                                                    : result.registryFailure);
                    break;
                }
                benchmark::DoNotOptimize(result);
            }
            QDir::setCurrent(before);
        });
    // Export as PDF: the list read, its pages drawn, the file written safely.
    const QDate day(2026, 12, 26);
    const Bench pdf = addBenchmark(w.key, "PDF export", [&w, day](benchmark::State &state) {
        // The same target in each round: from the second one on, the export meets the file left by
        // the round before.
        const QString target = w.folder + QStringLiteral("/list.pdf");
        for (auto _ : state) {
            const pdfexport::ExportOutcome made =
                pdfexport::exportPdf(w.file(), target, day, QPageSize(QPageSize::A4));
            if (!made.report.written()) {
                fail(state, made.report.failure.reason);
                break;
            }
        }
    });
    const Bench pdfBytes = addBenchmark(w.key, "pdfOf", [&w, day](benchmark::State &state) {
        // Read once before the loop, so neither reading nor parsing the list counts towards pdfOf.
        const Result<ListDocument> document = readCurrentFormList(w.file());
        if (!document) {
            fail(state, document.error());
            return;
        }
        for (auto _ : state) {
            Result<pdfexport::Pdf> made =
                pdfexport::pdfOf(*document, QStringLiteral("list"), day, QPageSize(QPageSize::A4));
            benchmark::DoNotOptimize(made);
        }
    });

    // What the PDF writer takes for the same pages alone: laid out once beforehand, only
    // written and compressed in each round (the floor under pdfOf).
    const Bench pdfDrawing = addBenchmark(w.key, "pdf drawing", [&w, day](benchmark::State &state) {
        const Result<ListDocument> document = readCurrentFormList(w.file());
        if (!document) {
            fail(state, document.error());
            return;
        }
        const QPageLayout page = paper::listPageLayout(QPageSize(QPageSize::A4));
        // This writer only lends its device for laying out the pages. The writers in the loop are
        // made with the same page, resolution and title, so the layout fits them; change the
        // arguments in both places together.
        PdfWriter measured(page, 600, QStringLiteral("list"));
        const listprint::PageLayout layout(*document, QStringLiteral("list"), measured.device());
        for (auto _ : state) {
            // A fresh writer in each round, as finish() ends the document. Making it and finishing
            // it are both part of the time.
            PdfWriter writer(page, 600, QStringLiteral("list"));
            listprint::Printed printed = layout.write(day, writer);
            Result<QByteArray> bytes = writer.finish();
            benchmark::DoNotOptimize(printed);
            benchmark::DoNotOptimize(bytes);
        }
    });

    // The size shown in all four rows is that of the serialised list, not of the PDF.
    const double size = static_cast<double>(w.bytes.size());
    table.row(w.key, size, "find duplicates (read, find)", duplicates,
              {"close-match search of the list (one thread)", {closeSearch}});
    table.row(w.key, size, "PDF export (read, draw, write)", pdf,
              {"text export", {files.textExport}});
    table.row(w.key, size, "  pdfOf (no file)", pdfBytes, {"text export", {files.textExport}});
    table.row(w.key, size, "    its drawing alone (laid out once)", pdfDrawing,
              {"text export", {files.textExport}});
}
