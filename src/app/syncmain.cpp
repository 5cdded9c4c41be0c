// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/syncmain.h"

#include "cli/commandline.h"
#include "cli/output.h"
#include "lists/listcommands.h"
#include "storage/messagetext.h"
#include "storage/versionstore.h"
#include "sync/passwordstore.h"
#include "sync/synctask.h"

#include <QCoreApplication>

#include <chrono>
#include <optional>

namespace {

// How long the secret store may take to answer: one that would first ask to be unlocked
// never answers, and the command never waits for a person.
constexpr std::chrono::seconds secretStoreLimit{10};

// `nomenkin sync LIST`, once the list is found: the list synced with the address book it is
// paired with in the window, with the password from the secret store; it never asks.
int syncList(const QString &path) {
    const Result<std::optional<Pairing>> pairing = SyncPairings().forList(path);
    if (!pairing) {
        cli::tellError(
            QCoreApplication::translate("CommandLine", "Not synced: %1").arg(pairing.error()));
        return cli::exitError;
    }
    if (!pairing->has_value()) {
        cli::tellError(QCoreApplication::translate(
                           "CommandLine",
                           "Not synced: %1 is paired with no address book. Pair it in the "
                           "window first (Tools > Sync with Address Book).")
                           .arg(shownPath(path)));
        return cli::exitError;
    }
    const Pairing &paired = **pairing;
    const QString key = passwordstore::keyOf(paired.server, paired.user);
    const passwordstore::Lookup lookup = passwordstore::readNow(key, secretStoreLimit);
    if (lookup.status == passwordstore::Lookup::Status::NoStore) {
        cli::tellError(QCoreApplication::translate(
                           "CommandLine",
                           "Not synced: no secret store answered without asking, so the "
                           "password of %1 cannot be had. Sync from the window, which "
                           "asks for it.")
                           .arg(key));
        return cli::exitNeedsPerson;
    }
    if (lookup.status == passwordstore::Lookup::Status::NotStored) {
        cli::tellError(QCoreApplication::translate(
                           "CommandLine",
                           "Not synced: no password of %1 is stored. Sync once from the "
                           "window with Remember password ticked.")
                           .arg(key));
        return cli::exitNeedsPerson;
    }
    VersionStore versions;
    SyncRequest request;
    request.pairing = paired;
    request.password = lookup.password;
    request.commands = listcommands::Context{&versions};
    const SyncResult result = runSyncHere(request);
    const SyncOutcome &outcome = result.outcome;
    if (!outcome.failure.isEmpty()) {
        cli::tellError(
            outcome.stage == SyncOutcome::Stage::NothingDone
                ? QCoreApplication::translate(
                      "CommandLine", "Not synced: %1 Nothing changed in the list or on the "
                                     "server.")
                      .arg(outcome.failure)
                : QCoreApplication::translate(
                      "CommandLine", "The sync stopped part way: %1 The next sync finishes "
                                     "it.")
                      .arg(outcome.failure));
        return cli::exitError;
    }
    // What the sync did is told, as the window tells it: the report, then the status bar's
    // sentence, in the user's language. The list and the state are its results.
    cli::writeError(syncReport(outcome) + u'\n');
    cli::tellError(syncSentence(paired, outcome.counts()));
    return cli::exitFound;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int nomenkinSyncMain(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    return cli::runInApplication({nullptr, &syncList});
}
