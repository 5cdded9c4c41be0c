// SPDX-License-Identifier: GPL-3.0-or-later
// File > Export as vCard, Export as CSV and Import: contacts out of and into the current
// list. The commands live in the core (interop/contactcommands); the window asks for the
// paths, runs them and words the outcome.

#include "interop/contactcommands.h"
#include "lists/currentformlist.h"
#include "storage/countedtext.h"
#include "storage/listregistry.h"
#include "storage/messagetext.h"
#include "ui/common/failuretext.h"
#include "ui/common/filedialogs.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"
#include "ui/tools/importcolumnswindow.h"
#include "ui/tools/importreportwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

namespace {

// NAME.vcf beside the list NAME.lst.
QString proposedPath(const QString &listPath, const QString &extension) {
    const QFileInfo list(listPath);
    const QString base = isListFileName(list.fileName()) || list.suffix().isEmpty()
                             ? list.completeBaseName()
                             : list.fileName();
    return list.absoluteDir().filePath(base + extension);
}

// How the window names a format and what its dialog offers.
struct ExportFormat {
    contactcommands::ContactFormat format;
    const char *name; // "vCard"
    const char *extension;
    const char *filter; // marked for translation, in the context "Main"
};

const ExportFormat vcardFormat{contactcommands::ContactFormat::VCard, "vCard", ".vcf",
                               QT_TRANSLATE_NOOP("Main", "vCard files (*.vcf)")};
const ExportFormat csvFormat{contactcommands::ContactFormat::Csv, "CSV", ".csv",
                             QT_TRANSLATE_NOOP("Main", "CSV files (*.csv)")};

void exportList(Main &main, const ExportFormat &format) {
    main.clearReport();
    const QString name = QLatin1String(format.name);
    const QString listPath = main.listPath();
    // A list that cannot be read is told before a path is asked for.
    if (const Result<ListDocument> read = readCurrentFormList(listPath); !read) {
        main.tell(
            Main::tr("Nothing was exported as %1: %2").arg(name, failureText(read.failure())));
        return;
    }
    const QString target = filedialogs::askSavePath(
        {&main, QCoreApplication::translate("Main", "Export as %1").arg(name),
         proposedPath(listPath, QLatin1String(format.extension)),
         QCoreApplication::translate("Main", format.filter)});
    if (target.isEmpty())
        return;
    const contactcommands::ExportOutcome exported =
        contactcommands::exportList(listPath, format.format, target);
    if (!exported.report.written()) {
        main.tell(Main::tr("Nothing was exported as %1: %2")
                      .arg(name, failureText(exported.report.failure)));
        return;
    }
    main.tell(countedText("Main", "Exported %n people to %1.", nullptr, exported.people)
                  .arg(shownPath(target)));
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
        tell(tr("Nothing was imported: %1").arg(failureText(read.failure())));
        return;
    }
    const QString source = filedialogs::askOpenPath(
        {this, QCoreApplication::translate("Main", "Import contacts"),
         QFileInfo(list).absolutePath(),
         QCoreApplication::translate(
             "Main", "Contact files (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;"
                     "CSV files (*.csv);;All files (*)")});
    if (source.isEmpty())
        return;
    importFrom(list, source, std::nullopt);
}

void Main::importFrom(const QString &list, const QString &source,
                      const std::optional<csv::TableColumns> &columns) {
    const contactcommands::ImportOutcome outcome =
        contactcommands::importIntoList(m_commands, list, source, columns);
    if (outcome.unnamed) {
        // Which column is which is asked first; the import runs once it is chosen.
        delete findChild<ImportColumnsWindow *>(QStringLiteral("frmImportColumns"));
        const QString instruction =
            tr("Choose what each column of %1 holds, then press Import.").arg(shownPath(source));
        QPointer<QWidget> slot;
        openWindow(slot, [&] {
            auto *window = new ImportColumnsWindow(source, *outcome.unnamed, this);
            connect(window, &ImportColumnsWindow::importChosen, this,
                    [this, list](const QString &path, const QList<csv::ColumnChoice> &chosen,
                                 bool firstLine) {
                        clearReport();
                        importFrom(list, path, csv::TableColumns{chosen, firstLine});
                    });
            // Nothing imported: the instruction goes, unless another message came since.
            connect(window, &ImportColumnsWindow::cancelled, this, [this, instruction] {
                if (statusBar()->currentMessage() == instruction)
                    clearReport();
            });
            return window;
        });
        tell(instruction);
        return;
    }
    recordStep(outcome.report);
    if (!outcome.report.written()) {
        tell(tr("Nothing was imported: %1").arg(failureText(outcome.report.failure)));
        return;
    }
    auto *window = findChild<ImportReportWindow *>(QStringLiteral("frmImportReport"));
    QPointer<QWidget> slot = window;
    openWindow(slot, [this] { return new ImportReportWindow(this); });
    static_cast<ImportReportWindow *>(slot.data())->showReport(outcome.imported.text());
    // The list as Load List shows it; its message follows the import's.
    // (Unless List names another list by now, as it may while the columns were chosen.)
    const Loaded loaded = listPath() == list ? loadAndShow() : Loaded{};
    tell(countedText("Main", "Imported %n people from %1 into %2. %3", nullptr,
                     static_cast<int>(outcome.imported.added.size()))
             .arg(shownPath(source), shownPath(list), loaded.message)
             .trimmed(),
         outcome.report);
}
