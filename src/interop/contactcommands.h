// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interop/contactimport.h"
#include "interop/csv.h"
#include "lists/listcommands.h"

#include <QString>

#include <optional>

// File > Export as vCard, Export as CSV and Import as whole commands: read, lock, change and
// write through the command layer, as the list commands do. The window asks for the paths and
// words the outcome; no widget and no message to the user here.
namespace contactcommands {

enum class ContactFormat { VCard, Csv };

// The list at `listPath` written whole as a contact file at `target`, under the target
// folder's lock. Not a list change: no step, no earlier version. The report's stage says how
// far it got: NotRead (the list could not be read, nothing was written), NotWritten (the
// target was not written) or Written.
struct ExportOutcome {
    listcommands::Report report;
    int people = 0; // the people the export holds
};
ExportOutcome exportList(const QString &listPath, ContactFormat format, const QString &target);
// The same for a list already read (the command line's export -o): the stage starts at
// NotWritten.
ExportOutcome exportList(const ListDocument &document, ContactFormat format, const QString &target);

// The contacts of the file at `contactPath` fitted into the list at `listPath` and the list
// written back, as one step of the history. The contact file is read whole first: when it or
// the list cannot be read, nothing is written (stage NotRead). `imported` says who went in and
// what did not fit.
//
// A table whose first line names no contact field is read with `columns` as chosen; without
// them nothing is done (stage NotRead, no failure) and `unnamed` gives its columns to choose.
struct ImportOutcome {
    listcommands::Report report; // the list's bytes before and after, for Undo
    ImportReport imported;
    std::optional<csv::UnnamedTable> unnamed;
};
ImportOutcome importIntoList(const listcommands::Context &context, const QString &listPath,
                             const QString &contactPath,
                             const std::optional<csv::TableColumns> &columns = std::nullopt);
// The same for contacts already read (the command line's standard input): `bytes`, named
// `source` in the reports and the step's name.
ImportOutcome importContactBytes(const listcommands::Context &context, const QString &listPath,
                                 const QByteArray &bytes, const QString &source,
                                 const std::optional<csv::TableColumns> &columns = std::nullopt);

} // namespace contactcommands
