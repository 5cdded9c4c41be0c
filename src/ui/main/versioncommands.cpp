// SPDX-License-Identifier: GPL-3.0-or-later
// Tools > Earlier Versions…: the versions kept of the current list and of "Lists.dat", and
// Restore, which puts one back as the file through the command layer, as an undoable step
// whose replaced bytes become an earlier version in turn.

#include "lists/listcommands.h"
#include "storage/listregistry.h"
#include "storage/messagetext.h"
#include "ui/common/windowlook.h"
#include "ui/main/mainwindow.h"
#include "ui/tools/earlierversionswindow.h"
#include <QCoreApplication>

void Main::openEarlierVersions() {
    clearReport();
    const VersionStore *store = m_commands.versions;
    if (!store) {
        tell(QCoreApplication::translate("Main", "No earlier versions are kept in this session."));
        return;
    }
    // The window shows one list: opened for another list, it is made anew.
    if (auto *open = qobject_cast<EarlierVersionsWindow *>(m_earlierVersions.data());
        open && open->listPath() != listPath()) {
        open->close();
        delete open;
    }
    const listcommands::KeptVersions kept =
        listcommands::keptVersions(*store, listPath(), registryFileName);
    bool made = false;
    openWindow(m_earlierVersions, [this, &kept, &made] {
        made = true;
        auto *window = new EarlierVersionsWindow(kept, this);
        connect(window, &EarlierVersionsWindow::restoreRequested, this, &Main::restoreVersion);
        return window;
    });
    if (auto *open = qobject_cast<EarlierVersionsWindow *>(m_earlierVersions.data()); open && !made)
        open->showVersions(kept);
}

void Main::restoreVersion(const QString &filePath, const QString &versionId,
                          const QDateTime &when) {
    clearReport();
    const listcommands::Report report =
        listcommands::restoreVersion(m_commands, filePath, versionId, when);
    if (commandStopped(report, tr("Not restored. %1")))
        return;
    if (auto *open = qobject_cast<EarlierVersionsWindow *>(m_earlierVersions.data());
        open && m_commands.versions)
        open->showVersions(listcommands::keptVersions(*m_commands.versions, open->listPath(),
                                                      open->registryPath()));
    // The list on show is shown as it now is.
    showChangedList(report.changes);
    tell(QCoreApplication::translate("Main", "Restored %1 as it was on %2.")
             .arg(shownPath(filePath),
                  when.toLocalTime().toString(tr("yyyy-MM-dd HH:mm:ss", "date and time format"))),
         report);
}
