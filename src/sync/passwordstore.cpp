// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/passwordstore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

namespace passwordstore {

namespace {

// Keeps passwords in the system's keychain through QtKeychain, under keys that keyOf() builds from
// server and user. read(), write() and remove() each start a job that deletes itself and hands its
// outcome to `done` from its finished signal, which takes a running event loop. readNow() wraps
// read() in a local loop for callers that must wait.
const QString service = QStringLiteral("Nomenkin");

} // namespace

// Path and query are dropped, so addresses on one origin share an entry per user. A port written
// out stays in the key, even the scheme's default one; port() gives -1 for none, which setPort()
// leaves out.
QString keyOf(const QString &server, const QString &user) {
    const QUrl url(server);
    QUrl origin;
    origin.setScheme(url.scheme().toLower());
    origin.setHost(url.host().toLower());
    origin.setPort(url.port());
    return user + u'@' + origin.toString();
}

void read(const QString &key, std::function<void(Lookup)> done) {
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setAutoDelete(true);
    // With no keychain backend the job fails instead of using plain-text storage.
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, job, [done](QKeychain::Job *finished) {
        Lookup lookup;
        switch (finished->error()) {
        case QKeychain::NoError:
            lookup.status = Lookup::Status::Found;
            lookup.password = static_cast<QKeychain::ReadPasswordJob *>(finished)->textData();
            break;
        case QKeychain::EntryNotFound:
            lookup.status = Lookup::Status::NotStored;
            break;
        default:
            lookup.status = Lookup::Status::NoStore;
            break;
        }
        done(lookup);
    });
    job->start();
}

void write(const QString &key, const QString &password, std::function<void(bool)> done) {
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, job, [done](QKeychain::Job *finished) {
        done(finished->error() == QKeychain::NoError);
    });
    job->start();
}

void remove(const QString &key, std::function<void(bool)> done) {
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, job, [done](QKeychain::Job *finished) {
        // An entry that was not there counts as removed, so removing twice succeeds.
        done(finished->error() == QKeychain::NoError ||
             finished->error() == QKeychain::EntryNotFound);
    });
    job->start();
}

Lookup readNow(const QString &key, std::chrono::milliseconds limit) {
    // Shared with the callback, which may still run after the limit has passed and this function
    // has returned.
    auto answer = std::make_shared<std::optional<Lookup>>();
    auto loop = std::make_shared<QEventLoop>();
    read(key, [answer, loop](Lookup lookup) {
        answer->emplace(std::move(lookup));
        loop->quit();
    });
    // A quit() before exec() has no effect, so an answer already here must skip the loop.
    if (!answer->has_value()) {
        QTimer::singleShot(limit, loop.get(), [loop] { loop->quit(); });
        loop->exec();
    }
    return answer->has_value() ? **answer : Lookup{};
}

} // namespace passwordstore
