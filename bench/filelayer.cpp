// SPDX-License-Identifier: GPL-3.0-or-later
#include "filelayer.h"

#include "baselines.h"

#include "lists/currentformlist.h"
#include "lists/textexport.h"
#include "storage/listfile.h"
#include "storage/safefile.h"

#include <cstring>

// Registers the timings of reading, writing, parsing, serialising and exporting one list, with
// rows that set each beside a bare read, write or memory copy. The lambdas run only when the
// benchmarks do, and hold w by reference, so w must stay alive until then. Steps without files
// work on the bytes and the document already held in w, which tells the cost of parsing or
// serialising from that of the disk. The four handles returned let other groups use these timings
// as baselines for their own rows.
FileLayerBenches registerFileLayer(const ListWorkload &w, BenchTable &table) {
    // Paths for the bare calls are converted once here and copied into the lambdas, so the
    // conversion is not timed and the strings outlive this function.
    const std::string file = native(w.file());
    const std::string rawFile = native(w.rawFile());

    const Bench rawRead = addBenchmark(w.key, "raw read", [file](benchmark::State &state) {
        // The buffer lives across iterations: the first one pays for its growth, and the later
        // ones time little but open, fstat, read and close.
        std::vector<char> buffer;
        for (auto _ : state) {
            const long long n = baseline::rawRead(file, buffer);
            benchmark::DoNotOptimize(n);
        }
    });
    const Bench rawReadCountLines =
        addBenchmark(w.key, "raw read + count lines", [file](benchmark::State &state) {
            std::vector<char> buffer;
            for (auto _ : state) {
                long long lines = 0;
                benchmark::DoNotOptimize(baseline::rawReadCountLines(file, buffer, lines));
                // The count is handed on as well as the size, so that the compiler cannot treat
                // the counting as unused work.
                benchmark::DoNotOptimize(lines);
            }
        });
    const Bench rawWrite =
        addBenchmark(w.key, "raw write + fsync", [rawFile, &w](benchmark::State &state) {
            for (auto _ : state) {
                if (!baseline::rawWriteSync(rawFile, w.bytes.constData(),
                                            static_cast<std::size_t>(w.bytes.size())))
                    state.SkipWithError("raw write failed");
            }
        });
    // The floor of a safe write: what replaceFile cannot do without, in bare system calls.
    const std::string floorFile = native(w.floorFile());
    const Bench safeFloor =
        addBenchmark(w.key, "safe write floor", [floorFile, &w](benchmark::State &state) {
            for (auto _ : state) {
                if (!baseline::rawSafeReplace(floorFile, w.bytes.constData(),
                                              static_cast<std::size_t>(w.bytes.size())))
                    state.SkipWithError("raw safe replacement failed");
            }
        });
    const Bench readList = addBenchmark(w.key, "readListFile", [&w](benchmark::State &state) {
        for (auto _ : state) {
            Result<ListDocument> document = readListFile(w.file(), ListForm::Current);
            if (!document)
                fail(state, document.error());
            benchmark::DoNotOptimize(document);
        }
    });
    const Bench writeList = addBenchmark(w.key, "writeListFile", [&w](benchmark::State &state) {
        for (auto _ : state) {
            const Status written = writeListFile(w.file(), w.document);
            if (!written)
                fail(state, written.error());
        }
    });
    // File > Save as text: read the list, make the export, write it beside the list.
    const std::string rawExport = native(w.rawExportFile());
    const Bench textExport = addBenchmark(w.key, "text export", [&w](benchmark::State &state) {
        for (auto _ : state) {
            const Result<ListDocument> document = readCurrentFormList(w.file());
            // Each step needs the value of the one before, and a failed Result has none to give,
            // so the loop is left at the first failure.
            if (!document) {
                fail(state, document.error());
                break;
            }
            const Result<QByteArray> bytes = textExportBytes(*document, w.file());
            if (!bytes) {
                fail(state, bytes.error());
                break;
            }
            const Status written = replaceFile(w.exportFile(), *bytes);
            if (!written) {
                fail(state, written.error());
                break;
            }
        }
    });
    const Bench rawWriteExport =
        addBenchmark(w.key, "raw write export + fsync", [rawExport, &w](benchmark::State &state) {
            for (auto _ : state) {
                if (!baseline::rawWriteSync(rawExport, w.exportBytes.constData(),
                                            static_cast<std::size_t>(w.exportBytes.size())))
                    state.SkipWithError("raw write failed");
            }
        });
    // Making the export alone, from the list as read from its file (as File > Save as text has
    // it).
    const Bench makeTextExport =
        addBenchmark(w.key, "textExportBytes", [&w](benchmark::State &state) {
            // Read once before the loop, so that only the making of the export is timed. The
            // document is const, and each iteration starts from the same one.
            const Result<ListDocument> document = readCurrentFormList(w.file());
            if (!document) {
                fail(state, document.error());
                return;
            }
            for (auto _ : state) {
                Result<QByteArray> bytes = textExportBytes(*document, w.file());
                benchmark::DoNotOptimize(bytes);
            }
        });
    const Bench copyExportInMemory =
        addBenchmark(w.key, "copy export in memory", [&w](benchmark::State &state) {
            // Allocated and zeroed before the loop, which leaves the copy alone to be timed.
            std::vector<char> buffer(static_cast<std::size_t>(w.exportBytes.size()));
            for (auto _ : state) {
                std::memcpy(buffer.data(), w.exportBytes.constData(), buffer.size());
                // This makes the compiler take memory as read and changed, so that it does not
                // drop a copy whose target is never looked at.
                benchmark::ClobberMemory();
            }
        });

    // Where the time goes: the same steps without files.
    const Bench countLinesInMemory =
        addBenchmark(w.key, "count lines in memory", [&w](benchmark::State &state) {
            for (auto _ : state) {
                const char *at = w.bytes.constData();
                const char *end = at + w.bytes.size();
                long long lines = 0;
                // memchr gives null when no line feed is left, also for an empty range: "a\nb\n"
                // counts 2 and then ends on a search of 0 bytes.
                while (const void *hit =
                           std::memchr(at, '\n', static_cast<std::size_t>(end - at))) {
                    ++lines;
                    at = static_cast<const char *>(hit) + 1;
                }
                benchmark::DoNotOptimize(lines);
            }
        });
    const Bench parse = addBenchmark(w.key, "parseListDocument", [&w](benchmark::State &state) {
        for (auto _ : state) {
            // The document is made and destroyed within each iteration, so freeing it is part of
            // the time.
            Result<ListDocument> document = parseListDocument(w.bytes, ListForm::Current, w.file());
            benchmark::DoNotOptimize(document);
        }
    });
    // What Load List pays to show a list: the whole file read and every slot decoded.
    const Bench readAndDecode =
        addBenchmark(w.key, "read and decode", [&w](benchmark::State &state) {
            for (auto _ : state) {
                const Result<ListDocument> document = readListFile(w.file(), ListForm::Current);
                if (!document) {
                    fail(state, document.error());
                    break;
                }
                // Each name's size is put to use, so that the walk over the people cannot be
                // optimised away.
                for (const PersonRecord &person : document->people())
                    benchmark::DoNotOptimize(person.name.size());
            }
        });
    // A document as a command writes it: read from the file, one slot changed.
    const Result<ListDocument> asRead = parseListDocument(w.bytes, ListForm::Current, w.file());
    // If the bytes do not parse, a default document is used instead, since a failed Result has no
    // value to copy.
    ListDocument oneChanged = asRead ? *asRead : ListDocument();
    oneChanged.edit(1).alias(maxAliases) = QStringLiteral("Nan");
    // Captured by value, because the local document is gone by the time the benchmark runs.
    const Bench serialiseOneChanged =
        addBenchmark(w.key, "serialise one changed", [oneChanged, &w](benchmark::State &state) {
            for (auto _ : state) {
                Result<QByteArray> bytes = serialiseListDocument(oneChanged, w.file());
                benchmark::DoNotOptimize(bytes);
            }
        });
    const Bench serialise =
        addBenchmark(w.key, "serialiseListDocument", [&w](benchmark::State &state) {
            for (auto _ : state) {
                // Here the document is the one held in w, where the benchmark above takes one
                // parsed from the bytes and then changed.
                Result<QByteArray> bytes = serialiseListDocument(w.document, w.file());
                benchmark::DoNotOptimize(bytes);
            }
        });
    const Bench copyInMemory = addBenchmark(w.key, "copy in memory", [&w](benchmark::State &state) {
        std::vector<char> buffer(static_cast<std::size_t>(w.bytes.size()));
        for (auto _ : state) {
            std::memcpy(buffer.data(), w.bytes.constData(), buffer.size());
            benchmark::ClobberMemory();
        }
    });
    const Bench replace = addBenchmark(w.key, "replaceFile", [&w](benchmark::State &state) {
        for (auto _ : state) {
            // The bytes are ready made, so the gap between this and writeListFile shows what
            // serialising the document adds.
            const Status written = replaceFile(w.file(), w.bytes);
            if (!written)
                fail(state, written.error());
        }
    });

    // Rows given this size show MB/s of the list's own bytes, whatever the operation writes.
    const double size = static_cast<double>(w.bytes.size());
    const std::string &k = w.key;
    // A benchmark can stand in several rows: it is registered once, and its one median is looked
    // up for each of them. The labels that begin with spaces are steps or variants of the
    // operation above them.
    table.row(k, size, "readListFile", readList, {"raw read", {rawRead}});
    table.row(k, size, "readListFile", readList, {"raw read + memchr lines", {rawReadCountLines}});
    table.row(k, size, "  parse (no file)", parse, {"raw read", {rawRead}});
    table.row(k, size, "  parse (no file)", parse,
              {"memchr lines (no file)", {countLinesInMemory}});
    table.row(k, size, "  + every slot decoded", readAndDecode, {"raw read", {rawRead}});
    table.row(k, size, "writeListFile", writeList, {"raw write + fsync", {rawWrite}});
    table.row(k, size, "  serialise (no file)", serialise, {"memcpy (no file)", {copyInMemory}});
    table.row(k, size, "  serialise as read, 1 slot changed", serialiseOneChanged,
              {"memcpy (no file)", {copyInMemory}});
    // Set beside a plain overwrite, the ratio includes the price of the new file, the rename and
    // the folder's fsync; the later row against the floor leaves that price out.
    table.row(k, size, "  replaceFile (bytes only)", replace, {"raw write + fsync", {rawWrite}});
    const Baseline floor{"safe write floor (new file, write, fsync, rename, fsync folder)",
                         {safeFloor}};
    table.row(k, size, "safe write floor", safeFloor, {"raw write + fsync", {rawWrite}});
    table.row(k, size, "replaceFile", replace, floor);
    table.row(k, size, "writeListFile", writeList, floor);
    // The medians of the two parts are added: a read of 0.002 s and a write of 0.010 s make a
    // baseline of 0.012 s, so an export of 0.024 s has the ratio 2.
    table.row(k, size, "text export (read, make, write)", textExport,
              {"raw read + write export + fsync", {rawRead, rawWriteExport}});
    // This row takes the export's size instead of the list's, since the memcpy beside it copies
    // just those bytes; its MB/s are therefore not on the same footing as those of the row above.
    table.row(k, static_cast<double>(w.exportBytes.size()), "  textExportBytes (no file)",
              makeTextExport, {"memcpy export (no file)", {copyExportInMemory}});
    // The values go to the fields of FileLayerBenches by position, and all four are of type Bench,
    // so a changed order would still compile and give other groups the wrong baselines.
    return {rawRead, rawWrite, safeFloor, textExport};
}
