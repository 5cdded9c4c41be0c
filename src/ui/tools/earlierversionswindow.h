// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/versionstore.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

// frmEarlierVersions: the earlier versions kept of one list, newest first, with when each was
// replaced, by which command and how many people it had; and those of its folder's
// "Lists.dat" as a section of their own. "Restore" asks for the chosen version to be put
// back (the window writes nothing itself); "Close" hides the window, the close box destroys
// it.
class EarlierVersionsWindow : public QWidget {
    Q_OBJECT

public:
    // `registryPath` is the "Lists.dat" whose versions are shown too; by default the one in
    // the list's folder.
    EarlierVersionsWindow(const VersionStore &store, const QString &listPath,
                          const QString &registryPath = QString(), QWidget *parent = nullptr);

    const QString &listPath() const { return m_listPath; }
    const QString &registryPath() const { return m_registryPath; }

public Q_SLOTS:
    // Reads the versions again, keeping the chosen one chosen where it is still there.
    void refresh();

Q_SIGNALS:
    // The version `versionId` of the file at `filePath` (the list or the registry) is to be
    // put back in place of the file.
    void restoreRequested(const QString &filePath, const QString &versionId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateRestore();
    void restoreChosen();

    VersionStore m_store;
    QString m_listPath;
    QString m_registryPath;
    QString m_heading;
    QLabel *m_lblHeading = nullptr;
    QLabel *m_lblState = nullptr;
    QTreeWidget *m_versions = nullptr;
    QPushButton *m_cmdRestore = nullptr;
    QPushButton *m_cmdClose = nullptr;
    QVBoxLayout *m_layout = nullptr;
};
