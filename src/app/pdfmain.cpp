// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pdfmain.h"

#include "cli/commandline.h"
#include "print/listprint.h"
#include "print/paper.h"
#include "print/pdfexport.h"

#include <QDate>
#include <QGuiApplication>

namespace {

QtMessageHandler previousHandler = nullptr;

// While the platform is made, Qt looks for a Wayland socket in the session's runtime folder
// and warns where XDG_RUNTIME_DIR is not set (cron, ssh, su). The offscreen platform needs no
// such folder, so the warning only adds noise to the command's standard error; every other
// message goes on as before.
void withoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext &context,
                                 const QString &message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    previousHandler(type, context, message);
}

// What File > Export as PDF writes for the list: its title, today's date, the locale's paper.
cli::PdfExport writePdf(const ListDocument &document, const QString &listPath,
                        const QString &target) {
    const pdfexport::ExportOutcome made =
        pdfexport::writePdf(document, listprint::listTitle(listPath), target, QDate::currentDate(),
                            paper::localePaperSize());
    return {made.report, made.people, made.pages};
}

} // namespace

extern "C" __attribute__((visibility("default"))) int nomenkinPdfMain(int argc, char *argv[]) {
    // The fonts and the painting need a GUI application, and that a platform: the offscreen
    // one, which needs no display, is the only plugin this command loads (no platform theme).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    previousHandler = qInstallMessageHandler(&withoutRuntimeFolderWarning);
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(previousHandler);
    return cli::runInApplication({&writePdf, nullptr});
}
