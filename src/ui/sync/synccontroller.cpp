// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sync/synccontroller.h"

#include "sync/passwordstore.h"

SyncController::SyncController(QObject *parent)
    : QObject(parent)
    , m_configRoot(SyncPairings::defaultRoot())
    , m_stateRoot(SyncStateStore::defaultRoot()) {
    connect(&m_task, &SyncTask::progress, this, &SyncController::progress);
    connect(&m_task, &SyncTask::finished, this, [this] {
        const SyncResult &done = m_task.result();
        // The failure is optional, so it is tested before its kind is read.
        const bool wrongPassword =
            done.failure && done.failure->kind == DavFailureKind::Unauthorized;
        // Removed before finished() is emitted, so a receiver that calls sync() at once does not
        // pick up the refused password again.
        if (wrongPassword) // typed again, not tried again with the same
            m_passwords.remove(passwordstore::keyOf(m_pairing.server, m_pairing.user));
        Q_EMIT finished(wrongPassword);
    });
}

void SyncController::setRoots(const QString &configRoot, const QString &stateRoot) {
    m_configRoot = configRoot;
    m_stateRoot = stateRoot;
}

void SyncController::setSessionPassword(const QString &key, const QString &password) {
    // An empty password is removed, not stored: sync() asks contains(), so a stored empty one
    // would count as known and keep the secret store from being asked.
    if (password.isEmpty())
        m_passwords.remove(key);
    else
        m_passwords.insert(key, password);
}

void SyncController::sync(const Pairing &pairing, const QString &password) {
    // While the secret store is being asked the task is not running yet, so m_lookingUp closes
    // that gap against a second sync.
    if (m_task.running() || m_lookingUp)
        return;
    const QString key = passwordstore::keyOf(pairing.server, pairing.user);
    if (!password.isEmpty())
        return run(pairing, password);
    if (m_passwords.contains(key))
        return run(pairing, m_passwords.value(key));
    m_lookingUp = true;
    // The pairing is captured by value, because the caller's object may be gone by the time the
    // answer comes.
    passwordstore::read(key, [this, pairing](passwordstore::Lookup lookup) {
        m_lookingUp = false;
        if (lookup.status == passwordstore::Lookup::Status::Found)
            run(pairing, lookup.password);
        else
            Q_EMIT passwordNeeded(pairing);
    });
}

void SyncController::run(const Pairing &pairing, const QString &password) {
    // Set before the task starts, since the finished handler takes the server and user from it to
    // find the password to remove.
    m_pairing = pairing;
    // A password from the secret store is kept here too, so the next sync of this account needs no
    // lookup.
    m_passwords.insert(passwordstore::keyOf(pairing.server, pairing.user), password);
    SyncRequest request;
    request.pairing = pairing;
    request.password = password;
    request.stateRoot = m_stateRoot;
    request.commands = m_commands;
    request.transferTimeout = m_timeout;
    if (m_task.start(request))
        Q_EMIT started();
}

void SyncController::stop() {
    m_task.stop();
}
