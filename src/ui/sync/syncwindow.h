// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/davclient.h"
#include "sync/syncstate.h"

#include <QSslCertificate>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class SyncController;

// frmSync: pairs the current list with an address book on a CardDAV server and syncs them.
// The account (server, user name, password and whether the secret store keeps it), "Find
// Address Books" filling the book drop-down, "Sync Now" with its progress and "Stop", "Forget
// Pairing", and the last sync's time and outcome. A certificate the system does not trust is
// refused with its fingerprint, and "Trust Certificate" pins that one for the pairing. The sync
// itself runs in the controller, away from the window.
class SyncWindow : public QWidget {
    Q_OBJECT

public:
    // For the list at `listPath` (as List names it; made canonical here).
    SyncWindow(const QString &listPath, SyncController *controller, QWidget *parent = nullptr);

    const QString &listPath() const { return m_listPath; }
    // The pairing of the list as the pairings file has it, if any.
    std::optional<Pairing> pairing() const;
    // Shows the list's pairing and its last sync as they are now.
    void showPairing();
    // Asks for the password of the paired account (the sync found none, or a wrong one).
    void askPassword(bool wrongPassword);
    // Shows why the server could not be used; a certificate not trusted with its fingerprint
    // and "Trust Certificate".
    void showFailure(const DavFailure &failure);

Q_SIGNALS:
    // The secret store answered an untick of "Remember password".
    void passwordForgotten();

private:
    void updateServerWarning();
    void findBooks();
    void syncNow();
    void forgetPairing();
    void trustCertificate();
    // Unticking "Remember password" deletes the account's stored password at once.
    void forgetStoredPassword();
    void syncStarted();
    void syncProgress(int done, int total, const QString &text);
    void syncFinished(bool wrongPassword);
    void showState(const QString &text);
    void setBusy(bool busy);
    QString passwordKey() const;
    // The last sync's time and how it ended, as lblLastSync tells it.
    QString lastSyncText(const Pairing &paired) const;

    SyncController *m_controller;
    QString m_listPath; // canonical; empty when no list is there
    QString m_shownList;
    // A client of its own for each search: a connection made under another account or another
    // trusted certificate is never reused.
    std::unique_ptr<DavClient> m_finder;
    QSslCertificate m_trusted; // the certificate the user chose to trust in this window
    QSslCertificate m_offered; // the one shown with "Trust Certificate"
    QLineEdit *m_txtServer = nullptr;
    QLineEdit *m_txtUser = nullptr;
    QLineEdit *m_txtPassword = nullptr;
    QCheckBox *m_chkRemember = nullptr;
    QLabel *m_lblWarning = nullptr;
    QPushButton *m_cmdFindBooks = nullptr;
    QComboBox *m_cmbBook = nullptr;
    QLabel *m_lblCertificate = nullptr;
    QPushButton *m_cmdTrust = nullptr;
    QPushButton *m_cmdSyncNow = nullptr;
    QProgressBar *m_pbSync = nullptr;
    QPushButton *m_cmdStopSync = nullptr;
    QPushButton *m_cmdUnpair = nullptr;
    QLabel *m_lblState = nullptr;
    // Beside the sync's own sentence: that the password asked to be remembered was not.
    QLabel *m_lblPasswordNote = nullptr;
    QLabel *m_lblLastSync = nullptr;
    int m_syncsStarted = 0; // Sync Now presses that started a sync, to tell their answers apart
};
