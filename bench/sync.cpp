// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync.h"

#include "interop/vcard.h"
#include "radicaleserver.h"
#include "storage/listfile.h"
#include "storage/versionstore.h"
#include "sync/synctask.h"
#include "vdirsyncerdevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <iostream>
#include <map>
#include <memory>

namespace {

// Everything the sync benchmarks share for the whole run.
struct SyncBench {
    RadicaleServer server;
    QString folder;
    QString listPath;
    ListDocument list;
    std::vector<QByteArray> cards; // the list as the phone holds it: one card a person
    std::unique_ptr<VersionStore> versions;
    // Requests the server logged, and runs, of each benchmark.
    std::map<std::string, std::pair<long long, long long>> requests;
    qsizetype logRead = 0;

    // Requests the server logged since the last call.
    long long newRequests() {
        const QByteArray log = server.readLog();
        const long long count = log.mid(logRead).count(" request for ");
        logRead = log.size();
        return count;
    }
    // A new empty book on the running server (it reads its folders at each request): every
    // first sync goes into one of its own, as a book emptied behind the server's back keeps
    // its history.
    QString book = QStringLiteral("family");
    int books = 0;
    void emptyBook() {
        book = QStringLiteral("book%1").arg(++books);
        QDir().mkpath(server.bookFolder(book));
        QFile props(server.bookFolder(book) + QStringLiteral("/.Radicale.props"));
        if (props.open(QIODevice::WriteOnly))
            props.write(R"({"D:displayname": "Family", "tag": "VADDRESSBOOK"})");
    }
    QUrl bookUrl() const { return server.url().resolved(QUrl(server.bookHref(book))); }
    SyncRequest request() const {
        SyncRequest r;
        r.pairing.listPath = QFileInfo(listPath).canonicalFilePath();
        r.pairing.server = server.url().toString();
        r.pairing.user = server.options().user;
        r.pairing.bookUrl = bookUrl().toString();
        r.pairing.bookName = QStringLiteral("Family");
        r.password = server.options().password;
        r.stateRoot = folder + QStringLiteral("/state");
        r.commands = listcommands::Context{versions.get()};
        return r;
    }
    void count(const std::string &name, long long n) {
        requests[name].first += n;
        requests[name].second += 1;
    }
};

SyncBench *g_bench = nullptr;

bool syncOnce(benchmark::State &state, SyncBench &b) {
    const SyncResult result = runSyncHere(b.request());
    if (!result.outcome.failure.isEmpty()) {
        fail(state, result.outcome.failure);
        return false;
    }
    return true;
}

// A phone holding the whole list, one card a file, made ready to sync with a new empty book.
std::unique_ptr<VdirsyncerDevice> newPhone(SyncBench &b, QString *why) {
    b.emptyBook();
    auto phone = std::make_unique<VdirsyncerDevice>(b.bookUrl(), b.server.options().user,
                                                    b.server.options().password);
    if (!phone->configure(why))
        return nullptr;
    for (std::size_t i = 0; i < b.cards.size(); ++i) {
        if (!phone->writeCard(QStringLiteral("p%1.vcf").arg(i), b.cards[i])) {
            *why = QStringLiteral("cannot write the phone's cards");
            return nullptr;
        }
    }
    return phone;
}

// vdirsyncer doing what our rows do, timed and counted alike: each run the first sync of the
// list into an empty book, or, with `nothingChanged`, a sync of a book both sides already hold.
void phoneSyncs(benchmark::State &state, SyncBench &b, const std::string &name,
                bool nothingChanged) {
    QString why;
    std::unique_ptr<VdirsyncerDevice> phone;
    if (nothingChanged) {
        // Synced twice first: the second takes what the first's uploads did not tell.
        phone = newPhone(b, &why);
        if (!phone || !phone->sync(&why) || !phone->sync(&why)) {
            fail(state, why);
            return;
        }
    }
    b.newRequests();
    for (auto _ : state) {
        if (!nothingChanged) {
            state.PauseTiming();
            phone = newPhone(b, &why);
            if (!phone) {
                fail(state, why);
                break;
            }
            b.newRequests();
            state.ResumeTiming();
        }
        if (!phone->sync(&why)) {
            fail(state, why);
            break;
        }
        state.PauseTiming();
        b.count(name, b.newRequests());
        state.ResumeTiming();
    }
}

} // namespace

void finishSync() {
    // The server stops with its object; the run's files go with the workloads' folder.
    delete g_bench;
    g_bench = nullptr;
}

void registerSync(const ListWorkload &full, BenchTable &table) {
    // The client waits for its answers in event loops, which need an application object.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "nomenkin_bench";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    auto *b = new SyncBench; // lives for the run: finishSync() stops the server
    g_bench = b;
    QString error;
    if (!b->server.start(&error)) {
        std::cerr << "No sync benchmarks: " << error.toStdString() << '\n';
        return;
    }
    b->folder = full.folder + QStringLiteral("/sync");
    QDir().mkpath(b->folder);
    b->listPath = b->folder + QStringLiteral("/family.lst");
    b->list = full.document;
    b->versions = std::make_unique<VersionStore>(b->folder + QStringLiteral("/versions"));
    // The list's vCard export, one card a file, as the phone holds it.
    const QByteArray all = vcard::write(full.document);
    for (qsizetype at = all.indexOf("BEGIN:VCARD"); at >= 0;) {
        const qsizetype next = all.indexOf("BEGIN:VCARD", at + 1);
        b->cards.push_back(all.mid(at, next < 0 ? -1 : next - at));
        at = next;
    }

    const std::string key = "sync";
    const Bench ownFirst = addBenchmark(
        key, "first sync, nomenkin",
        [b](benchmark::State &state) {
            for (auto _ : state) {
                state.PauseTiming();
                b->emptyBook();
                QDir(b->folder + QStringLiteral("/state")).removeRecursively();
                writeOrDie(b->listPath, b->list);
                b->newRequests();
                state.ResumeTiming();
                if (!syncOnce(state, *b))
                    break;
                state.PauseTiming();
                b->count("first sync, nomenkin", b->newRequests());
                state.ResumeTiming();
            }
        },
        3);
    const Bench ownUnchanged = addBenchmark(
        key, "nothing changed, nomenkin",
        [b](benchmark::State &state) {
            // The list into an empty book, synced twice first: the second takes the etags the
            // first's PUTs did not give.
            b->emptyBook();
            QDir(b->folder + QStringLiteral("/state")).removeRecursively();
            writeOrDie(b->listPath, b->list);
            if (!syncOnce(state, *b) || !syncOnce(state, *b))
                return;
            b->newRequests();
            for (auto _ : state) {
                if (!syncOnce(state, *b))
                    break;
                state.PauseTiming();
                b->count("nothing changed, nomenkin", b->newRequests());
                state.ResumeTiming();
            }
        },
        5);
    const Bench phoneFirst = addBenchmark(
        key, "first sync, vdirsyncer",
        [b](benchmark::State &state) { phoneSyncs(state, *b, "first sync, vdirsyncer", false); },
        3);
    const Bench phoneUnchanged = addBenchmark(
        key, "nothing changed, vdirsyncer",
        [b](benchmark::State &state) {
            phoneSyncs(state, *b, "nothing changed, vdirsyncer", true);
        },
        5);
    const double size = static_cast<double>(full.bytes.size());
    table.row(key, size, "first sync into an empty book", ownFirst, {"vdirsyncer", {phoneFirst}});
    table.row(key, size, "sync, nothing changed", ownUnchanged, {"vdirsyncer", {phoneUnchanged}});
    table.note([b](const CollectingReporter &) {
        std::cout << "\nSync requests a run (Radicale on loopback, a full list of "
                  << b->cards.size() << " people):\n";
        for (const auto &[name, counted] : b->requests)
            if (counted.second > 0)
                std::cout << "  " << name << ": "
                          << static_cast<double>(counted.first) /
                                 static_cast<double>(counted.second)
                          << '\n';
    });
}
