// SPDX-License-Identifier: GPL-3.0-or-later
#include "interop/contactcommands.h"

#include "interop/contacts.h"
#include "interop/csv.h"
#include "interop/vcard.h"
#include "lists/currentformlist.h"
#include "storage/messagetext.h"

#include <QFileInfo>

namespace contactcommands {

namespace {

// Runs contact export and import as commands that answer with a report. Export loads the list and
// hands it to the overload that writes it under the target's lock. Import loads the contact bytes
// and hands them to importContactBytes(), which parses them and then fits them into the list
// inside changeList(). The two functions that take a source path only add the reading step, so
// data already in memory takes the same route. A failure to read or parse returns early with the
// command's name and the cause.
QString exportCommand(ContactFormat format) {
    return format == ContactFormat::VCard ? QStringLiteral("Export as vCard")
                                          : QStringLiteral("Export as CSV");
}

} // namespace

ExportOutcome exportList(const QString &listPath, ContactFormat format, const QString &target) {
    // The list is read whole before the target is touched: a list that cannot be read leaves
    // an earlier export as it was.
    const Result<ListDocument> read = readCurrentFormList(listPath);
    if (!read) {
        ExportOutcome outcome;
        outcome.report.command = exportCommand(format);
        outcome.report.failure = read.failure();
        return outcome;
    }
    return exportList(*read, format, target);
}

ExportOutcome exportList(const ListDocument &document, ContactFormat format,
                         const QString &target) {
    ExportOutcome outcome;
    listcommands::Report &report = outcome.report;
    report.command = exportCommand(format);
    // Set before the write is tried, so the early return below already carries the right stage;
    // only a successful write moves it on.
    report.stage = listcommands::Report::Stage::NotWritten;
    outcome.people = exportedPeople(document);
    // Both exporters share one signature, so the format is chosen once here and the locked call
    // below needs no branch of its own.
    Status (*write)(const ListDocument &, const QString &) =
        format == ContactFormat::VCard ? &exportVCard : &exportCsv;
    if (const Status written =
            listcommands::writeUnderLock(target, [&] { return write(document, target); });
        !written) {
        report.failure = written.failure();
        return outcome;
    }
    report.stage = listcommands::Report::Stage::Written;
    return outcome;
}

namespace {

// The step's name, as Undo and the earlier versions give it.
QString importCommand(const QString &contactPath) {
    return QStringLiteral("Import %1").arg(quoted(QFileInfo(contactPath).fileName()));
}

} // namespace

ImportOutcome importIntoList(const listcommands::Context &context, const QString &listPath,
                             const QString &contactPath,
                             const std::optional<csv::TableColumns> &columns) {
    const Result<QByteArray> bytes = readContactBytes(contactPath);
    if (!bytes) {
        ImportOutcome outcome;
        outcome.report.command = importCommand(contactPath);
        outcome.report.failure = bytes.failure();
        return outcome;
    }
    return importContactBytes(context, listPath, *bytes, contactPath, columns);
}

ImportOutcome importContactBytes(const listcommands::Context &context, const QString &listPath,
                                 const QByteArray &bytes, const QString &source,
                                 const std::optional<csv::TableColumns> &columns) {
    ImportOutcome outcome;
    const QString command = importCommand(source);
    // Too large to be contacts, whatever its first line says.
    if (bytes.size() > maxContactFileSize) {
        outcome.report.command = command;
        // parseContactFile() tests the size before anything else, so this call parses nothing and
        // only supplies the failure text.
        outcome.report.failure = parseContactFile(bytes, source).failure();
        return outcome;
    }
    // An empty `unnamed` covers two cases: a first line that names a contact field, and bytes that
    // are no readable table. Both go on to parseContactFile(), which reads the one and words the
    // refusal of the other.
    if (!columns) {
        outcome.unnamed = csv::unnamedTable(bytes);
        if (outcome.unnamed) {
            outcome.report.command = command;
            return outcome;
        }
    }
    const Result<ContactFile> contacts =
        columns
            ? csv::parseWithColumns(bytes, source, columns->columns, columns->firstLineNamesColumns)
            : parseContactFile(bytes, source);
    if (!contacts) {
        outcome.report.command = command;
        outcome.report.failure = contacts.failure();
        return outcome;
    }
    // The contacts are parsed by now, so a bad contact file has returned before changeList() is
    // ever called.
    listcommands::ListOutcome changed =
        listcommands::changeList(context, listPath, command, [&](ListDocument &document) {
            outcome.imported = importContacts(document, *contacts);
        });
    // Must follow changeList(): the lambda replaces the whole of `imported` and would wipe a file
    // name set earlier.
    outcome.imported.fileName = shownPath(source);
    outcome.report = std::move(changed.report);
    return outcome;
}

} // namespace contactcommands
