/*
 * Carries out three commands of the main window: opening the search, opening the list's figures
 * and saving the current list as text. Each clears the earlier report first, so a message shown
 * afterwards belongs to the latest command. The export passes through reading, conversion and
 * writing, and the first step that fails reports its error and ends the command.
 */
#include "ui/main/mainwindow.h"

#include "lists/currentformlist.h"
#include "lists/textexport.h"
#include "storage/safefile.h"
#include "ui/common/windowlook.h"
#include "ui/tools/listinfowindow.h"
#include "ui/tools/searchwindow.h"

#include <QDir>

void Main::openSearch() {
    clearReport();
    openWindow(m_search, [this] {
        auto *window = new SearchWindow(this);
        // Connected inside the factory, so each search window made gets the connection once.
        connect(window, &SearchWindow::personChosen, this, &Main::showFromSearch);
        return window;
    });
}

void Main::openListInfo() {
    clearReport();
    QString failure;
    openWindow(m_listInfo, [this, &failure] {
        auto *window = new ListInfoWindow(listPath(), this);
        failure = window->readFailure();
        return window;
    });
    if (!failure.isEmpty())
        reportFailure(QStringLiteral("List Info shows no figures: %1").arg(failure));
}

void Main::saveAsText() {
    clearReport();
    const QString path = listPath();
    // The list is read whole before the export is touched, so a list that cannot be read
    // leaves any earlier export as it was.
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read) {
        reportFailure(QStringLiteral("Nothing was saved as text: %1").arg(read.error()));
        return;
    }
    const Result<QByteArray> bytes = textExportBytes(*read, path);
    if (!bytes) {
        reportFailure(bytes.error());
        return;
    }
    // The ending is added, not exchanged: "family.lst" gives "family.lst.txt", so the export
    // cannot replace the list itself.
    const QString target = path + QStringLiteral(".txt");
    if (const Status written = replaceFile(target, *bytes); !written) {
        reportFailure(QStringLiteral("Nothing was saved as text: %1").arg(written.error()));
        return;
    }
    reportDone(QStringLiteral("Saved %1 as text in %2.")
                   .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(target)));
}
