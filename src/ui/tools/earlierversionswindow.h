// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/listcommands.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

// frmEarlierVersions: the earlier versions kept of one list, newest first, with when each was
// replaced, by which command and how many people it had; and those of its folder's
// "Lists.dat" as a section of their own. "Restore" asks for the chosen version to be put
// back; the window reads and writes nothing itself, it is handed what it shows. "Close" hides
// the window, the close box destroys it.
class EarlierVersionsWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the versions kept of a list and of its registry.
    explicit EarlierVersionsWindow(const listcommands::KeptVersions &kept,
                                   QWidget *parent = nullptr);

    const QString &listPath() const { return m_kept.listPath; }
    const QString &registryPath() const { return m_kept.registryPath; }

    // Shows the versions as they are now kept of the same list and registry, keeping the
    // chosen one chosen where it is still there.
    void showVersions(const listcommands::KeptVersions &kept);

Q_SIGNALS:
    // The version `versionId` of the file at `filePath` (the list or the registry), replaced
    // at `when`, is to be put back in place of the file.
    void restoreRequested(const QString &filePath, const QString &versionId, const QDateTime &when);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateRestore();
    void restoreChosen();

    listcommands::KeptVersions m_kept;
    QString m_heading;
    QLabel *m_lblHeading = nullptr;
    QLabel *m_lblState = nullptr;
    QTreeWidget *m_versions = nullptr;
    QPushButton *m_cmdRestore = nullptr;
    QPushButton *m_cmdClose = nullptr;
    QVBoxLayout *m_layout = nullptr;
};
