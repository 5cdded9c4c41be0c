// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Earlier Versions…: the versions kept of the current list and of "Lists.dat", and
// Restore, which puts one back as the file through the command layer, as an undoable step
// whose replaced bytes become an earlier version in turn.

#include "lists/currentformlist.h"
#include "lists/listcommands.h"
#include "storage/listregistry.h"
#include "storage/messagetext.h"
#include "storage/targetpath.h"
#include "storage/versionstore.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"
#include "ui/tools/earlierversionswindow.h"

void Main::openEarlierVersions() {
    clearReport();
    const VersionStore *store = m_commands.versions;
    if (!store) {
        tell(QStringLiteral("No earlier versions are kept in this session."));
        return;
    }
    // The window shows one list: opened for another list, it is made anew.
    if (auto *open = qobject_cast<EarlierVersionsWindow *>(m_earlierVersions.data());
        open && open->listPath() != listPath()) {
        open->close();
        delete open;
    }
    openWindow(m_earlierVersions, [this, store] {
        auto *window = new EarlierVersionsWindow(*store, listPath(), registryFileName, this);
        connect(window, &EarlierVersionsWindow::restoreRequested, this, &Main::restoreVersion);
        return window;
    });
    if (auto *open = qobject_cast<EarlierVersionsWindow *>(m_earlierVersions.data()))
        open->refresh();
}

void Main::restoreVersion(const QString &filePath, const QString &versionId) {
    clearReport();
    const VersionStore *store = m_commands.versions;
    if (!store)
        return;
    const QString notDone = QStringLiteral("Not restored.");
    QString when;
    for (const EarlierVersion &version : store->versions(filePath)) {
        if (version.id == versionId)
            when = version.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    const Result<QByteArray> bytes = store->read(filePath, versionId);
    if (!bytes) {
        tell(notDone + QLatin1Char(' ') + bytes.error());
        return;
    }
    const listcommands::Report report = listcommands::replaceWith(
        m_commands, filePath, *bytes, QStringLiteral("Restore the version of %1").arg(when));
    if (commandStopped(report, notDone))
        return;
    if (auto *open = qobject_cast<EarlierVersionsWindow *>(m_earlierVersions.data()))
        open->refresh();
    // The list on show is shown as it now is.
    const Result<QString> shown = canonicalTargetPath(listPath());
    const Result<QString> restored = canonicalTargetPath(filePath);
    if (shown && restored && *shown == *restored) {
        if (const Result<ListDocument> read = readCurrentFormList(listPath()); read)
            (void)showList(*read, currentName());
    }
    tell(QStringLiteral("Restored %1 as it was on %2.").arg(shownPath(filePath), when), report);
}
