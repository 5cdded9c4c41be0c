// SPDX-License-Identifier: GPL-3.0-or-later
#include "contactcommands.h"

#include "interop/contactcommands.h"
#include "lists/listcommands.h"
#include "storage/listfile.h"
#include "storage/versionstore.h"

// Times the export of a list to vCard and CSV and the import of such a file, each as a whole
// command beside the text export of the same list. Each pass of the loop registers both benchmarks
// for one format, with the same target as the export's output and the import's input. They run
// after this function has returned, so they copy the target and hold w by reference, and w must
// outlive the run.
void registerContactCommands(const ListWorkload &w, const FileLayerBenches &files,
                             BenchTable &table) {
    // The MB/s of both formats are reckoned on the list's bytes, not on the contact file's.
    const double size = static_cast<double>(w.bytes.size());
    for (bool vcf : {true, false}) {
        const std::string format = vcf ? "vCard" : "CSV";
        const QString target = vcf ? w.vcardFile() : w.csvFile();
        const contactcommands::ContactFormat kind =
            vcf ? contactcommands::ContactFormat::VCard : contactcommands::ContactFormat::Csv;
        const Bench exportBench =
            addBenchmark(w.key, format + " export", [&w, target, kind](benchmark::State &state) {
                for (auto _ : state) {
                    const contactcommands::ExportOutcome exported =
                        contactcommands::exportList(w.file(), kind, target);
                    if (!exported.report.written()) {
                        fail(state, exported.report.failure.reason);
                        break;
                    }
                }
            });
        const Bench importBench =
            addBenchmark(w.key, format + " import", [&w, target](benchmark::State &state) {
                // Made before the loop, so that setting up the store is not timed.
                VersionStore store(w.folder + QStringLiteral("/import-versions"));
                const listcommands::Context context{&store};
                const ListDocument empty = newListDocument();
                for (auto _ : state) {
                    // Each import fills the same empty list.
                    state.PauseTiming();
                    // Without this write the second import would meet the contacts that the first
                    // one added; the timer is stopped so that the write does not count.
                    writeOrDie(w.importedFile(), empty);
                    state.ResumeTiming();
                    const contactcommands::ImportOutcome imported =
                        contactcommands::importIntoList(context, w.importedFile(), target);
                    if (!imported.report.written()) {
                        fail(state, imported.report.failure.reason);
                        break;
                    }
                }
            });
        // Each contact command against the text export of the same list (at most 3 x).
        table.row(w.key, size, format + " export (read, make, write)", exportBench,
                  {"text export", {files.textExport}});
        table.row(w.key, size, format + " import (read both, fit, write)", importBench,
                  {"text export", {files.textExport}});
    }
}
