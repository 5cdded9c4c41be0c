// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export as vCard, Export as CSV and Import: contacts out of and into the current
// list. The formats and the fitting of contacts into a list live in the core (interop/); the
// window asks for the path, runs them and shows the outcome.

#include "interop/contactimport.h"
#include "interop/csv.h"
#include "interop/vcard.h"
#include "lists/currentformlist.h"
#include "lists/listcommands.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "storage/messagetext.h"
#include "ui/common/failuretext.h"
#include "ui/common/filedialogs.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"
#include "ui/tools/importreportwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

namespace {

QString peopleText(int people) {
    return people == 1 ? QStringLiteral("1 person") : QStringLiteral("%1 people").arg(people);
}

// NAME.vcf beside the list NAME.lst.
QString proposedPath(const QString &listPath, const QString &extension) {
    const QFileInfo list(listPath);
    const QString base = isListFileName(list.fileName()) || list.suffix().isEmpty()
                             ? list.completeBaseName()
                             : list.fileName();
    return list.absoluteDir().filePath(base + extension);
}

struct ExportFormat {
    const char *name; // "vCard"
    const char *extension;
    const char *filter;
    Status (*write)(const ListDocument &, const QString &);
};

const ExportFormat vcardFormat{"vCard", ".vcf", "vCard files (*.vcf)", &exportVCard};
const ExportFormat csvFormat{"CSV", ".csv", "CSV files (*.csv)", &exportCsv};

void exportList(Main &main, const ExportFormat &format) {
    main.clearReport();
    const QString name = QLatin1String(format.name);
    const QString listPath = main.listPath();
    // The list is read whole before a path is asked for: a list that cannot be read writes
    // nothing.
    const Result<ListDocument> read = readCurrentFormList(listPath);
    if (!read) {
        main.tell(QStringLiteral("Nothing was exported as %1: %2")
                      .arg(name, failureText(read.failure())));
        return;
    }
    const QString target = filedialogs::askSavePath(
        {&main, QStringLiteral("Export as %1").arg(name),
         proposedPath(listPath, QLatin1String(format.extension)), QLatin1String(format.filter)});
    if (target.isEmpty())
        return;
    if (const Status written =
            listcommands::writeUnderLock(target, [&] { return format.write(*read, target); });
        !written) {
        main.tell(QStringLiteral("Nothing was exported as %1: %2").arg(name, written.error()));
        return;
    }
    main.tell(QStringLiteral("Exported %1 to %2.")
                  .arg(peopleText(exportedPeople(*read)), shownPath(target)));
}

struct ImportOutcome {
    QString failure; // empty when the list was written (or had nothing to change)
    ImportReport report;
    listcommands::Report step; // the list's bytes before and after, for Undo
};

// The import as one command: reads the contact file whole, then, through the command layer,
// the list, fits the contacts in and writes the list back. Nothing is written when either
// cannot be read.
ImportOutcome importIntoList(const QString &listPath, const QString &contactPath) {
    ImportOutcome outcome;
    const Result<ContactFile> contacts = readContactFile(contactPath);
    if (!contacts) {
        outcome.failure = QStringLiteral("Nothing was imported: %1").arg(contacts.error());
        return outcome;
    }
    const QString command =
        QStringLiteral("Import %1").arg(quoted(QFileInfo(contactPath).fileName()));
    listcommands::ListOutcome changed =
        listcommands::changeList(listPath, command, [&](ListDocument &document) {
            outcome.report = importContacts(document, *contacts);
        });
    outcome.report.fileName = shownPath(contactPath);
    outcome.step = std::move(changed.report);
    if (!outcome.step.written())
        outcome.failure =
            QStringLiteral("Nothing was imported: %1").arg(failureText(outcome.step.failure));
    return outcome;
}

} // namespace

void Main::exportAsVCard() {
    exportList(*this, vcardFormat);
}

void Main::exportAsCsv() {
    exportList(*this, csvFormat);
}

void Main::importContactFile() {
    clearReport();
    const QString list = listPath();
    // A list that cannot be read takes no contacts: say so before a file is asked for.
    if (const Result<ListDocument> read = readCurrentFormList(list); !read) {
        tell(QStringLiteral("Nothing was imported: %1").arg(failureText(read.failure())));
        return;
    }
    const QString source = filedialogs::askOpenPath(
        {this, QStringLiteral("Import contacts"), QFileInfo(list).absolutePath(),
         QStringLiteral("Contact files (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;"
                        "CSV files (*.csv);;All files (*)")});
    if (source.isEmpty())
        return;
    const ImportOutcome outcome = importIntoList(list, source);
    recordStep(outcome.step);
    if (!outcome.failure.isEmpty()) {
        tell(outcome.failure);
        return;
    }
    auto *window = findChild<ImportReportWindow *>(QStringLiteral("frmImportReport"));
    QPointer<QWidget> slot = window;
    openWindow(slot, [this] { return new ImportReportWindow(this); });
    static_cast<ImportReportWindow *>(slot.data())->showReport(outcome.report.text());
    // The list as Load List shows it; its message follows the import's.
    loadList();
    const QString loaded = statusBar()->currentMessage();
    tell(QStringLiteral("Imported %1 from %2 into %3. %4")
             .arg(peopleText(static_cast<int>(outcome.report.added.size())), shownPath(source),
                  shownPath(list), loaded)
             .trimmed(),
         outcome.step);
}
