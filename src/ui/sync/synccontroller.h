// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/listcommands.h"
#include "sync/synctask.h"

#include <QHash>
#include <QObject>
#include <QString>

// The window's side of a sync: finds the pairing of a list, the account's password (typed this
// session, or from the secret store), runs the sync on its worker and hands the result on. It
// shows nothing itself; Main and frmSync show what it tells.
class SyncController : public QObject {
    Q_OBJECT
public:
    explicit SyncController(QObject *parent = nullptr);

    void setCommandContext(const listcommands::Context &commands) { m_commands = commands; }
    void setRoots(const QString &configRoot, const QString &stateRoot);
    const QString &configRoot() const { return m_configRoot; }
    const QString &stateRoot() const { return m_stateRoot; }
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // The password typed for an account this session, kept in memory only.
    QString sessionPassword(const QString &key) const { return m_passwords.value(key); }
    void setSessionPassword(const QString &key, const QString &password);
    void forgetSessionPassword(const QString &key) { m_passwords.remove(key); }

    // Syncs with the pairing: with the password given, or the one of this session, or the
    // secret store's. Without any, passwordNeeded() is told and nothing runs.
    void sync(const Pairing &pairing, const QString &password = QString());
    void stop();
    bool running() const { return m_task.running(); }
    const Pairing &pairing() const { return m_pairing; }
    const SyncResult &result() const { return m_task.result(); }

Q_SIGNALS:
    void started();
    void progress(int done, int total, const QString &text);
    // The sync ended (result()); `wrongPassword` when the server refused the password.
    void finished(bool wrongPassword);
    // No password for the pairing's account: it must be typed (frmSync asks for it).
    void passwordNeeded(const Pairing &pairing);

private:
    void run(const Pairing &pairing, const QString &password);

    listcommands::Context m_commands;
    QString m_configRoot;
    QString m_stateRoot;
    std::chrono::milliseconds m_timeout{30000};
    QHash<QString, QString> m_passwords;
    SyncTask m_task;
    Pairing m_pairing;
    bool m_lookingUp = false;
};
