// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/syncstate.h"

#include "lists/listcommands.h"
#include "storage/folderlock.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"
#include "storage/targetpath.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps what the sync must remember between runs: the pairings in one JSON file under the
// configuration root, and for each book a folder with its state, journal, last outcome and copies
// of replaced cards. Reads go through readJson() without a lock, while writes go through
// writeLocked(), which holds the folder's lock from reading what is there until the new file is
// in. Between the two stand plain functions that touch no file: journalOf() turns a merge into a
// plan, finishListChanges() applies it to the list, and finishedState() works out the state to
// store afterwards.
const QString pairingsFileName = QStringLiteral("sync-pairings.json");
const QString stateFileName = QStringLiteral("state.json");
const QString journalFileName = QStringLiteral("journal.json");
const QString lastSyncFileName = QStringLiteral("last-sync.json");
const QString cardsFolderName = QStringLiteral("cards");
// Written by jsonBytes() and demanded by readJson(); raising it makes the files already on disk
// unreadable unless readJson() learns to take the old form.
constexpr int fileFormat = 1;

// Where a sync folder's lock is taken: through its state file's name (which need not exist), as
// the history's undo of a sync locks the folder of the state it writes back.
QString lockPathOf(const QString &folder) {
    return folder + u'/' + stateFileName;
}

// Holds the lock of one of the sync's folders (made private first when missing): the book's
// folder for its state, journal and kept cards, the configuration folder for the pairings.
Result<FolderLock> lockSyncFolder(const QString &folder) {
    if (const Status made = listcommands::makePrivateFolder(folder); !made)
        return Failure{made.error()};
    return FolderLock::lockFolderOf(lockPathOf(folder));
}

// One file the sync is about to write: where, and its bytes.
struct SyncFileWrite {
    QString path;
    QByteArray bytes;
};

// Every write of the sync's own files goes through here: under the lock of `folder`, so that
// two Nomenkin processes (the window and `nomenkin sync` on a timer) never interleave, and with
// the safe replacement, private to the user. `plan` runs under the lock and gives what to
// write (nothing, when it finds nothing to change), so that what it reads first (the pairings
// it changes, the copies it numbers) is what the other process wrote last; `after`, where
// given, runs under the lock once the file is in. Gives the path written, empty for none.
using SyncFilePlan = std::function<Result<std::optional<SyncFileWrite>>()>;
Result<QString> writeLocked(const QString &folder, const SyncFilePlan &plan,
                            const std::function<void()> &after = {}) {
    // Held in this local until the function returns, so the lock covers the plan, the write and
    // `after` alike.
    const Result<FolderLock> lock = lockSyncFolder(folder);
    if (!lock)
        return Failure{lock.error()};
    const Result<std::optional<SyncFileWrite>> planned = plan();
    if (!planned)
        return Failure{planned.error()};
    // Nothing to write is a success with an empty path, and `after` does not run.
    if (!planned->has_value())
        return QString();
    const SyncFileWrite &file = **planned;
    if (const Status written = listcommands::writePrivateFile(file.path, file.bytes); !written)
        return Failure{written.error()};
    // Reached only when the write succeeded. It returns nothing, so what goes wrong in it does not
    // fail the write.
    if (after)
        after();
    return file.path;
}

// The same for a file whose bytes do not depend on what is on disk.
Status writeLocked(const QString &path, const QByteArray &bytes) {
    // The folder to lock is the one the file lies in, so `path` must be directly inside the book's
    // folder, not in a folder below it.
    const Result<QString> written = writeLocked(QFileInfo(path).absolutePath(), [&] {
        return Result<std::optional<SyncFileWrite>>(SyncFileWrite{path, bytes});
    });
    return written ? Status::success() : Status(Failure{written.error()});
}

// The JSON object in the file at `path`; an empty one when the file does not exist or is
// empty (a first write that was stopped before its bytes were in).
Result<QJsonObject> readJson(const QString &path, const QString &what) {
    // Callers get the same empty object for a missing and an empty file, without the check of the
    // form; readLastSync() and readJournal() take isEmpty() as "none there".
    if (!QFileInfo::exists(path))
        return QJsonObject();
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return Failure{bytes.error()};
    if (bytes->isEmpty())
        return QJsonObject();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    // JSON can be well formed and still be no object: "[1]" parses without an error and is refused
    // here with the second text.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Failure{
            QCoreApplication::translate("SyncState", "The %1 %2 cannot be read: %3.")
                .arg(what, shownPath(path),
                     error.error != QJsonParseError::NoError
                         ? error.errorString()
                         : QCoreApplication::translate("SyncState", "it holds no object"))};
    const QJsonObject object = document.object();
    // A file without the number reads as 0 and is refused as well, rather than taken for an empty
    // state that would make the sync start over.
    if (object.value(QLatin1String("format")).toInt() != fileFormat)
        return Failure{QCoreApplication::translate(
                           "SyncState", "The %1 %2 is of a form this version does not know.")
                           .arg(what, shownPath(path))};
    return object;
}

// Takes the object by value, so the form number goes into a copy. What readJson() is to read back
// must be made here.
QByteArray jsonBytes(QJsonObject object) {
    object.insert(QLatin1String("format"), fileFormat);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

// Base64 keeps bytes exactly as they were, even where they are no valid text, which a JSON string
// could not do. An etag of 7 in its quotes, three bytes, becomes "Ijci".
QString bytesText(const QByteArray &bytes) {
    return QString::fromLatin1(bytes.toBase64());
}
// The way back from bytesText(); a missing or non-text value gives empty bytes.
QByteArray textBytes(const QJsonValue &value) {
    return QByteArray::fromBase64(value.toString().toLatin1());
}

QJsonObject personJson(const PersonRecord &p) {
    QJsonArray fields;
    // Stored by position, without names. personFrom() picks each one by the number of its field,
    // so the order of personFields must agree with those numbers, and changing it would mix up the
    // texts in stored files.
    for (PersonField f : personFields)
        fields.append(p.field(f));
    // Cuts only the empty aliases at the end; gaps before the last one stay, because the position
    // is the alias's number. With only alias 2 set, `last` stops at 2 and the array holds an empty
    // text and then the alias.
    int last = maxAliases;
    while (last > 0 && p.alias(last).isEmpty())
        --last;
    QJsonArray aliases;
    for (int a = 1; a <= last; ++a)
        aliases.append(p.alias(a));
    return QJsonObject{{QLatin1String("fields"), fields}, {QLatin1String("aliases"), aliases}};
}

// Takes whatever is there: a position past the end of the stored array gives an empty text, and
// aliases beyond maxAliases are dropped. Aliases count from 1, the array from 0, hence the a - 1.
PersonRecord personFrom(const QJsonObject &o) {
    PersonRecord p;
    const QJsonArray fields = o.value(QLatin1String("fields")).toArray();
    for (PersonField f : personFields)
        p.field(f) = fields.at(static_cast<int>(f)).toString();
    const QJsonArray aliases = o.value(QLatin1String("aliases")).toArray();
    for (int a = 1; a <= maxAliases && a <= aliases.size(); ++a)
        p.alias(a) = aliases.at(a - 1).toString();
    return p;
}

// The uid, the etag and the card are bytes and go through bytesText(); entryFrom() must undo the
// same keys the same way.
QJsonObject entryJson(const SyncEntry &e) {
    return QJsonObject{{QLatin1String("slot"), e.slot},
                       {QLatin1String("href"), e.href},
                       {QLatin1String("uid"), bytesText(e.uid)},
                       {QLatin1String("etag"), bytesText(e.etag)},
                       {QLatin1String("card"), bytesText(e.card)},
                       {QLatin1String("list"), personJson(e.listPerson)}};
}

// Missing keys do not fail: they give 0 or empty values. An empty etag only makes the engine fetch
// that card again.
SyncEntry entryFrom(const QJsonObject &o) {
    SyncEntry e;
    e.slot = o.value(QLatin1String("slot")).toInt();
    e.href = o.value(QLatin1String("href")).toString();
    e.uid = textBytes(o.value(QLatin1String("uid")));
    e.etag = textBytes(o.value(QLatin1String("etag")));
    e.card = textBytes(o.value(QLatin1String("card")));
    e.listPerson = personFrom(o.value(QLatin1String("list")).toObject());
    return e;
}

QJsonArray entriesJson(const std::vector<SyncEntry> &entries) {
    QJsonArray out;
    for (const SyncEntry &e : entries)
        out.append(entryJson(e));
    return out;
}

// A missing or wrong "entries" value counts as an empty array, so an empty object from readJson()
// gives a state without entries.
std::vector<SyncEntry> entriesFrom(const QJsonValue &value) {
    std::vector<SyncEntry> out;
    for (const QJsonValue &v : value.toArray())
        out.push_back(entryFrom(v.toObject()));
    return out;
}

// These words are stored in journals. Renaming one makes a journal that is still waiting to be
// finished unreadable.
const char *kindName(SyncOperation::Kind kind) {
    switch (kind) {
    case SyncOperation::Kind::Create:
        return "create";
    case SyncOperation::Kind::Update:
        return "update";
    case SyncOperation::Kind::Delete:
        return "delete";
    }
    return "";
}

// Searches through kindName(), so both directions share one set of words. A new kind must be added
// to this list too, or journals that hold it are refused on reading.
std::optional<SyncOperation::Kind> kindFrom(const QString &name) {
    for (SyncOperation::Kind kind :
         {SyncOperation::Kind::Create, SyncOperation::Kind::Update, SyncOperation::Kind::Delete})
        if (name == QLatin1String(kindName(kind)))
            return kind;
    return std::nullopt;
}

// Holds the user name but has no key for a password. The keys must match those in pairingFrom().
QJsonObject pairingJson(const Pairing &p) {
    return QJsonObject{
        {QLatin1String("list"), p.listPath},
        {QLatin1String("server"), p.server},
        {QLatin1String("user"), p.user},
        {QLatin1String("book"), p.bookUrl},
        {QLatin1String("bookName"), p.bookName},
        {QLatin1String("pinnedCertificate"), QString::fromLatin1(p.pinnedCertificate)}};
}

Pairing pairingFrom(const QJsonObject &o) {
    Pairing p;
    p.listPath = o.value(QLatin1String("list")).toString();
    p.server = o.value(QLatin1String("server")).toString();
    p.user = o.value(QLatin1String("user")).toString();
    p.bookUrl = o.value(QLatin1String("book")).toString();
    p.bookName = o.value(QLatin1String("bookName")).toString();
    p.pinnedCertificate = o.value(QLatin1String("pinnedCertificate")).toString().toLatin1();
    return p;
}

// Does not fail: where the canonical path cannot be worked out, the absolute path stands in, so
// that forget() and lost() can still deal with a list that is gone.
QString canonicalList(const QString &listPath) {
    const Result<QString> canonical = canonicalTargetPath(listPath);
    return canonical ? *canonical : QFileInfo(listPath).absoluteFilePath();
}

bool holdsCredentials(const QString &address) {
    const QUrl url(address);
    return !url.userInfo().isEmpty();
}

// A card's file name in a kept copy's name: the last part of its href, letters, digits, dot,
// dash and underscore only, without ".vcf".
QString cardFileStem(const QString &href) {
    // Empty parts are skipped, so a slash at the end does not hide the name. "/user/book/Zoë
    // 1.vcf" gives "Zo__1": the ending is cut in any case of letters, and the ë and the space each
    // become an underscore.
    QString name = href.section(u'/', -1, -1, QString::SectionSkipEmpty);
    if (name.endsWith(QLatin1String(".vcf"), Qt::CaseInsensitive))
        name.chop(4);
    QString out;
    for (QChar c : name) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'_';
        out += plain ? c : u'_';
    }
    // An empty name becomes "card" and ".x" becomes "card.x", so the stem is neither empty nor
    // starts with a dot.
    if (out.isEmpty() || out.startsWith(u'.'))
        out.prepend(QStringLiteral("card"));
    // Cut after the prefix was added, so the 80 characters are a firm limit that keeps the whole
    // file name short.
    return out.left(80);
}

// `fallback` must begin with a slash, as it is joined straight to the home folder. With "/.config"
// and a variable that is unset or holds "conf", the result is ".config/nomenkin" in the home
// folder.
QString configOrStateRoot(const char *variable, const QString &fallback) {
    // Only an absolute path counts; a relative one is to be ignored.
    QString root = qEnvironmentVariable(variable);
    if (root.isEmpty() || QDir::isRelativePath(root))
        root = QDir::homePath() + fallback;
    return root + QStringLiteral("/nomenkin");
}

} // namespace

QString bookKey(const QString &bookUrl) {
    QUrl url(bookUrl);
    url.setUserInfo(QString());
    url.setScheme(url.scheme().toLower());
    url.setHost(url.host().toLower());
    // A port is dropped only where it is the scheme's own; https on port 80 keeps its number and
    // stays a different book.
    if ((url.scheme() == QLatin1String("https") && url.port() == 443) ||
        (url.scheme() == QLatin1String("http") && url.port() == 80))
        url.setPort(-1);
    url = url.adjusted(QUrl::NormalizePathSegments | QUrl::RemoveQuery | QUrl::RemoveFragment);
    QString path = url.path();
    if (!path.endsWith(u'/'))
        url.setPath(path + u'/');
    return url.toString(QUrl::FullyEncoded);
}

// Notes only the slots the merge changed, each with its text before and after. finishListChanges()
// needs the first to see whether the slot is still as the merge read it, and the engine needs the
// second to recognise a change already written.
SyncJournal journalOf(const QString &listPath, const ListDocument &listBefore,
                      const MergeResult &merge) {
    SyncJournal journal;
    journal.listPath = listPath;
    journal.operations = merge.operations;
    journal.planned = merge.state;
    for (int slot = 1; slot <= maxPeople; ++slot)
        if (listBefore.person(slot) != merge.list.person(slot))
            journal.listChanges.push_back({slot, listBefore.person(slot), merge.list.person(slot)});
    return journal;
}

// Writes a slot only while it still holds what the merge read, so a person edited meanwhile is not
// overwritten. Running it twice is harmless: after the first time the slot holds `after`, no
// longer `before`, and is passed over.
bool finishListChanges(const SyncJournal &journal, ListDocument &list) {
    bool changed = false;
    for (const ListSlotChange &change : journal.listChanges) {
        // Slots may come from a journal file, where a missing number reads as 0, so the range is
        // checked before the list is touched.
        if (change.slot < 1 || change.slot > maxPeople || list.person(change.slot) != change.before)
            continue;
        list.edit(change.slot) = change.after;
        changed = true;
    }
    return changed;
}

// The planned state, as if all requests had gone through, except for the refused ones. The sync
// token is left empty for the caller to set.
BookState finishedState(const BookState &base, const SyncJournal &journal,
                        const QStringList &refused) {
    BookState state;
    for (const SyncEntry &entry : journal.planned) {
        if (!refused.contains(entry.href)) {
            state.entries.push_back(entry);
            continue;
        }
        // A refused card falls back to the card, etag and person of the last state, so the next
        // merge still sees the difference and tries again. Its slot and uid come from the plan.
        // Where the old state has no entry for the href, the planned one stays as it is.
        SyncEntry kept = entry;
        for (const SyncEntry &old : base.entries) {
            if (old.href == entry.href) {
                kept.card = old.card;
                kept.etag = old.etag;
                kept.listPerson = old.listPerson;
            }
        }
        state.entries.push_back(kept);
    }
    return state;
}

// --- Pairings ---

SyncPairings::SyncPairings(QString configRoot)
    : m_root(std::move(configRoot)) {}

QString SyncPairings::defaultRoot() {
    return configOrStateRoot("XDG_CONFIG_HOME", QStringLiteral("/.config"));
}

QString SyncPairings::filePath() const {
    return m_root + u'/' + pairingsFileName;
}

// A missing or empty file means no pairings, not a failure.
Result<QList<Pairing>> SyncPairings::all() const {
    const Result<QJsonObject> object =
        readJson(filePath(), QCoreApplication::translate("SyncState", "list of pairings"));
    if (!object)
        return Failure{object.error()};
    QList<Pairing> out;
    for (const QJsonValue &v : object->value(QLatin1String("pairings")).toArray())
        out << pairingFrom(v.toObject());
    return out;
}

Result<std::optional<Pairing>> SyncPairings::forList(const QString &listPath) const {
    const Result<QList<Pairing>> pairings = all();
    if (!pairings)
        return Failure{pairings.error()};
    // Stored paths are canonical, made so by pair(). Bringing the asked path to the same form lets
    // a list reached through a symbolic link find its pairing.
    const QString canonical = canonicalList(listPath);
    if (!QFileInfo::exists(canonical))
        return std::optional<Pairing>(); // a list moved away is paired no more
    for (const Pairing &p : *pairings)
        if (p.listPath == canonical)
            return std::optional<Pairing>(p);
    return std::optional<Pairing>();
}

// The pairings forList() no longer finds: the file is gone, or its stored path now leads
// elsewhere, for example because a symbolic link took its place.
Result<QList<Pairing>> SyncPairings::lost() const {
    const Result<QList<Pairing>> pairings = all();
    if (!pairings)
        return Failure{pairings.error()};
    QList<Pairing> out;
    for (const Pairing &p : *pairings) {
        const QFileInfo info(p.listPath);
        if (!info.exists() || canonicalList(p.listPath) != p.listPath)
            out << p;
    }
    return out;
}

// Pairs a list with a book, in place of the list's earlier pairing. `replaced` is filled only when
// that one was with another book, so the caller learns which book was given up; after a failure it
// is empty.
Status SyncPairings::pair(Pairing pairing, std::optional<Pairing> *replaced) {
    if (replaced)
        replaced->reset();
    // Checked before anything is written, because both addresses go into the pairings file as
    // plain text.
    if (holdsCredentials(pairing.server) || holdsCredentials(pairing.bookUrl))
        return Failure{QCoreApplication::translate(
            "SyncState", "The server's address must not hold a user name or "
                         "password; give them in their own boxes.")};
    // Unlike canonicalList(), this does not make do with the absolute path: a path stored in
    // another form might not be matched by forList() later.
    const Result<QString> canonical = canonicalTargetPath(pairing.listPath);
    if (!canonical)
        return Failure{canonical.error()};
    pairing.listPath = *canonical;
    const QString key = bookKey(pairing.bookUrl);
    const Result<QString> written =
        writeLocked(m_root, [&]() -> Result<std::optional<SyncFileWrite>> {
            // Read inside the plan, under the lock, so a pairing that another process has just
            // added is not lost when the whole file is written again.
            const Result<QList<Pairing>> pairings = all();
            if (!pairings)
                return Failure{pairings.error()};
            QList<Pairing> kept;
            for (const Pairing &p : *pairings) {
                // The list's old pairing is left out here and the new one added at the end, so a
                // list has one at most. Pairing a list again with the same book renews the name,
                // user and other values without setting `replaced`.
                if (p.listPath == pairing.listPath) {
                    if (replaced && bookKey(p.bookUrl) != key)
                        *replaced = p;
                    continue;
                }
                // A book belongs to one list at most. Compared by bookKey(), so another spelling
                // of the address does not get around this.
                if (bookKey(p.bookUrl) == key)
                    return Failure{QCoreApplication::translate(
                                       "SyncState",
                                       "The address book %1 is already paired with the list "
                                       "%2.")
                                       .arg(quoted(p.bookName.isEmpty() ? p.bookUrl : p.bookName),
                                            shownPath(p.listPath))};
                kept << p;
            }
            kept << pairing;
            return std::optional<SyncFileWrite>(SyncFileWrite{filePath(), bytesOf(kept)});
        });
    // The plan may have set `replaced` before the failure, but then the old pairing is still in
    // the file.
    if (!written) {
        if (replaced)
            replaced->reset();
        return Failure{written.error()};
    }
    return Status::success();
}

// Gives back the pairing that was removed, or none where the list had no pairing, which is no
// failure.
Result<std::optional<Pairing>> SyncPairings::forget(const QString &listPath) {
    const QString canonical = canonicalList(listPath);
    std::optional<Pairing> removed;
    const Result<QString> written =
        writeLocked(m_root, [&]() -> Result<std::optional<SyncFileWrite>> {
            const Result<QList<Pairing>> pairings = all();
            if (!pairings)
                return Failure{pairings.error()};
            QList<Pairing> kept;
            for (const Pairing &p : *pairings) {
                // The path as given is compared too: for a pairing from lost(), the stored path
                // may now resolve to another one and would not match by its canonical form.
                if (p.listPath == canonical || p.listPath == listPath)
                    removed = p;
                else
                    kept << p;
            }
            // Leaves the file untouched when no pairing matched.
            if (!removed)
                return std::optional<SyncFileWrite>();
            return std::optional<SyncFileWrite>(SyncFileWrite{filePath(), bytesOf(kept)});
        });
    if (!written)
        return Failure{written.error()};
    return removed;
}

// The bytes of the whole file. pair() and forget() replace all of it, so `pairings` must be the
// full list.
QByteArray SyncPairings::bytesOf(const QList<Pairing> &pairings) {
    QJsonArray array;
    for (const Pairing &p : pairings)
        array.append(pairingJson(p));
    return jsonBytes(QJsonObject{{QLatin1String("pairings"), array}});
}

// --- State, journal, kept cards ---

SyncStateStore::SyncStateStore(QString stateRoot)
    : m_root(std::move(stateRoot)) {}

QString SyncStateStore::defaultRoot() {
    return configOrStateRoot("XDG_STATE_HOME", QStringLiteral("/.local/state"));
}

// The hash gives a name of 64 hexadecimal digits, valid as a folder name whatever the address
// holds. Spellings with the same bookKey() share the folder.
QString SyncStateStore::bookFolder(const QString &bookUrl) const {
    const QByteArray hash =
        QCryptographicHash::hash(bookKey(bookUrl).toUtf8(), QCryptographicHash::Sha256).toHex();
    return m_root + QStringLiteral("/sync/") + QString::fromLatin1(hash);
}

QString SyncStateStore::statePath(const QString &bookUrl) const {
    return bookFolder(bookUrl) + u'/' + stateFileName;
}

// Before a book's first sync there is no file, and the result is an empty state with an empty
// token.
Result<BookState> SyncStateStore::read(const QString &bookUrl) const {
    const Result<QJsonObject> object =
        readJson(statePath(bookUrl), QCoreApplication::translate("SyncState", "sync state"));
    if (!object)
        return Failure{object.error()};
    BookState state;
    // The token is stored as plain text in UTF-8, not in base64 like the etags; write() does the
    // same.
    state.syncToken = object->value(QLatin1String("syncToken")).toString().toUtf8();
    state.entries = entriesFrom(object->value(QLatin1String("entries")));
    return state;
}

// Replaces the whole state. The "book" value is not read back by read(), which finds the file by
// its folder.
Status SyncStateStore::write(const QString &bookUrl, const BookState &state) {
    const QJsonObject object{{QLatin1String("book"), bookKey(bookUrl)},
                             {QLatin1String("syncToken"), QString::fromUtf8(state.syncToken)},
                             {QLatin1String("entries"), entriesJson(state.entries)}};
    return writeLocked(statePath(bookUrl), jsonBytes(object));
}

namespace {

// The words stored in the last-sync file; readLastSync() goes through the same function to find
// the value again.
const char *endName(LastSync::End end) {
    switch (end) {
    case LastSync::End::Synced:
        return "synced";
    case LastSync::End::Stopped:
        return "stopped";
    case LastSync::End::Failed:
        return "failed";
    }
    return "";
}

} // namespace

// Separates a file that cannot be read, which is a failure, from having nothing to tell, which is
// an empty optional.
Result<std::optional<LastSync>> SyncStateStore::readLastSync(const QString &bookUrl) const {
    const Result<QJsonObject> object =
        readJson(bookFolder(bookUrl) + u'/' + lastSyncFileName,
                 QCoreApplication::translate("SyncState", "sync state"));
    if (!object)
        return Failure{object.error()};
    if (object->isEmpty())
        return std::optional<LastSync>();
    LastSync last;
    last.time =
        QDateTime::fromString(object->value(QLatin1String("time")).toString(), Qt::ISODateWithMs);
    const QString end = object->value(QLatin1String("end")).toString();
    bool known = false;
    // Each end is tried by its stored word. `known` is needed because `last.end` has some value
    // even when no word matched.
    for (LastSync::End e : {LastSync::End::Synced, LastSync::End::Stopped, LastSync::End::Failed}) {
        if (end == QLatin1String(endName(e))) {
            last.end = e;
            known = true;
        }
    }
    if (!known || !last.time.isValid())
        return std::optional<LastSync>(); // told by another version: the state's time stands
    last.partly = object->value(QLatin1String("partly")).toBool();
    // A count that is missing reads as 0.
    const QJsonObject counts = object->value(QLatin1String("counts")).toObject();
    last.counts.received = counts.value(QLatin1String("received")).toInt();
    last.counts.sent = counts.value(QLatin1String("sent")).toInt();
    last.counts.deletedHere = counts.value(QLatin1String("deletedHere")).toInt();
    last.counts.deletedOnServer = counts.value(QLatin1String("deletedOnServer")).toInt();
    last.counts.conflicts = counts.value(QLatin1String("conflicts")).toInt();
    return std::optional<LastSync>(last);
}

// The time is turned into UTC first, so 14:00 at +02:00 is stored as 12:00:00.000Z and means the
// same moment after a change of time zone.
Status SyncStateStore::writeLastSync(const QString &bookUrl, const LastSync &last) {
    const QJsonObject counts{{QLatin1String("received"), last.counts.received},
                             {QLatin1String("sent"), last.counts.sent},
                             {QLatin1String("deletedHere"), last.counts.deletedHere},
                             {QLatin1String("deletedOnServer"), last.counts.deletedOnServer},
                             {QLatin1String("conflicts"), last.counts.conflicts}};
    const QJsonObject object{{QLatin1String("book"), bookKey(bookUrl)},
                             {QLatin1String("time"), last.time.toUTC().toString(Qt::ISODateWithMs)},
                             {QLatin1String("end"), QLatin1String(endName(last.end))},
                             {QLatin1String("partly"), last.partly},
                             {QLatin1String("counts"), counts}};
    return writeLocked(bookFolder(bookUrl) + u'/' + lastSyncFileName, jsonBytes(object));
}

// Reads back all that sendAndFinish() needs, so an unfinished sync goes on without a new merge.
// None is given when there is no journal.
Result<std::optional<SyncJournal>> SyncStateStore::readJournal(const QString &bookUrl) const {
    const QString path = bookFolder(bookUrl) + u'/' + journalFileName;
    const Result<QJsonObject> object =
        readJson(path, QCoreApplication::translate("SyncState", "sync journal"));
    if (!object)
        return Failure{object.error()};
    if (object->isEmpty())
        return std::optional<SyncJournal>();
    SyncJournal journal;
    journal.listPath = object->value(QLatin1String("list")).toString();
    for (const QJsonValue &v : object->value(QLatin1String("operations")).toArray()) {
        const QJsonObject o = v.toObject();
        const std::optional<SyncOperation::Kind> kind =
            kindFrom(o.value(QLatin1String("kind")).toString());
        // The whole journal is refused rather than one request skipped: a skipped request would
        // never be sent, yet finishedState() would store its card as synced.
        if (!kind)
            return Failure{QCoreApplication::translate(
                               "SyncState", "The sync journal %1 cannot be read: it names a "
                                            "request it does not know.")
                               .arg(shownPath(path))};
        SyncOperation op;
        op.kind = *kind;
        op.href = o.value(QLatin1String("href")).toString();
        op.uid = textBytes(o.value(QLatin1String("uid")));
        op.etag = textBytes(o.value(QLatin1String("etag")));
        // The key is "card" although the member is `vcard`; writeJournal() uses the same key.
        op.vcard = textBytes(o.value(QLatin1String("card")));
        op.replaced = textBytes(o.value(QLatin1String("replaced")));
        op.slot = o.value(QLatin1String("slot")).toInt();
        op.name = o.value(QLatin1String("name")).toString();
        journal.operations.push_back(op);
    }
    journal.planned = entriesFrom(object->value(QLatin1String("planned")));
    for (const QJsonValue &v : object->value(QLatin1String("listChanges")).toArray()) {
        const QJsonObject o = v.toObject();
        // The slot is taken as stored; finishListChanges() checks its range.
        journal.listChanges.push_back({o.value(QLatin1String("slot")).toInt(),
                                       personFrom(o.value(QLatin1String("before")).toObject()),
                                       personFrom(o.value(QLatin1String("after")).toObject())});
    }
    return std::optional<SyncJournal>(journal);
}

// Stores the requests, the planned state and the list changes together, as each is needed to
// finish the sync later. A member added to SyncOperation must go in here and in readJournal(), or
// a resumed sync would work without it.
Status SyncStateStore::writeJournal(const QString &bookUrl, const SyncJournal &journal) {
    QJsonArray operations;
    for (const SyncOperation &op : journal.operations)
        operations.append(QJsonObject{{QLatin1String("kind"), QLatin1String(kindName(op.kind))},
                                      {QLatin1String("href"), op.href},
                                      {QLatin1String("uid"), bytesText(op.uid)},
                                      {QLatin1String("etag"), bytesText(op.etag)},
                                      {QLatin1String("card"), bytesText(op.vcard)},
                                      {QLatin1String("replaced"), bytesText(op.replaced)},
                                      {QLatin1String("slot"), op.slot},
                                      {QLatin1String("name"), op.name}});
    QJsonArray listChanges;
    for (const ListSlotChange &change : journal.listChanges)
        listChanges.append(QJsonObject{{QLatin1String("slot"), change.slot},
                                       {QLatin1String("before"), personJson(change.before)},
                                       {QLatin1String("after"), personJson(change.after)}});
    const QJsonObject object{{QLatin1String("book"), bookKey(bookUrl)},
                             {QLatin1String("list"), journal.listPath},
                             {QLatin1String("operations"), operations},
                             {QLatin1String("planned"), entriesJson(journal.planned)},
                             {QLatin1String("listChanges"), listChanges}};
    return writeLocked(bookFolder(bookUrl) + u'/' + journalFileName, jsonBytes(object));
}

Status SyncStateStore::removeJournal(const QString &bookUrl) {
    const QString path = bookFolder(bookUrl) + u'/' + journalFileName;
    // Looked at before locking, because lockSyncFolder() would make the book's folder when it is
    // missing. No journal is a success.
    if (!QFile::exists(path))
        return Status::success();
    const Result<FolderLock> lock = lockSyncFolder(bookFolder(bookUrl));
    if (!lock)
        return Failure{lock.error()};
    // Checked again under the lock: another process may have removed the file while this one
    // waited.
    if (QFile::exists(path) && !QFile::remove(path))
        return Failure{
            QCoreApplication::translate("SyncState", "Cannot remove the sync journal %1.")
                .arg(shownPath(path))};
    return Status::success();
}

Result<QString> SyncStateStore::keepCard(const QString &bookUrl, const QString &href,
                                         const QByteArray &card) {
    // The copies lie in a folder of their own, but the lock taken below is that of the book's
    // folder above it, shared with the state and the journal.
    const QString folder = bookFolder(bookUrl) + u'/' + cardsFolderName;
    auto plan = [&]() -> Result<std::optional<SyncFileWrite>> {
        // Made inside the plan, so before the listing and before writeLocked() writes into it.
        if (const Status made = listcommands::makePrivateFolder(folder); !made)
            return Failure{made.error()};
        // The time to the millisecond and a number counting the copies of that millisecond,
        // both of fixed width, so that the names sort as the copies were made.
        const QString stamp =
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmsszzz"));
        // One more than the highest number already used with this stamp: with copies 000 and 001
        // there, the new one gets 002. The three digits follow the stamp and one dash; a name
        // without a number in that place is passed over. The lock keeps two processes from
        // choosing the same number.
        int number = 0;
        for (const QString &name :
             QDir(folder).entryList({stamp + QStringLiteral("-*.vcf")}, QDir::Files)) {
            bool ok = false;
            const int n = name.mid(stamp.size() + 1, 3).toInt(&ok);
            if (ok)
                number = std::max(number, n + 1);
        }
        // The name is the stamp, the number padded to three digits, and the stem of the href. The
        // stem comes last, so it has no part in the order unless all before it is equal.
        return std::optional<SyncFileWrite>(
            SyncFileWrite{folder + u'/' + stamp + u'-' +
                              QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')) + u'-' +
                              cardFileStem(href) + QStringLiteral(".vcf"),
                          card});
    };
    // The oldest copies past the bound go; names begin with their time, so they sort by it.
    auto prune = [&] {
        // Runs after the new copy is in, which therefore counts towards the bound. With two names
        // too many, the two oldest go. A copy that cannot be removed is passed over, and the loop
        // still ends, as each turn shortens the list of names.
        QStringList names =
            QDir(folder).entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name);
        while (names.size() > maxKeptCards)
            QFile::remove(folder + u'/' + names.takeFirst());
    };
    return writeLocked(bookFolder(bookUrl), plan, prune);
}

// Newest first, by the time at the start of each name. Without a folder the list is empty.
QStringList SyncStateStore::keptCards(const QString &bookUrl) const {
    const QString folder = bookFolder(bookUrl) + u'/' + cardsFolderName;
    QStringList out;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString &name : names)
        out << folder + u'/' + name;
    return out;
}

// Removes all that is kept for the book, including its journal and the kept cards, so an
// unfinished sync can no longer be resumed and the next one starts from an empty state.
Status SyncStateStore::remove(const QString &bookUrl) {
    QDir folder(bookFolder(bookUrl));
    // Asked before locking, since taking the lock would first create the folder that is to go.
    if (!folder.exists())
        return Status::success();
    const Result<FolderLock> lock = lockSyncFolder(folder.path());
    if (!lock)
        return Failure{lock.error()};
    if (!folder.removeRecursively())
        return Failure{
            QCoreApplication::translate("SyncState", "Cannot remove the sync state in %1.")
                .arg(shownPath(folder.path()))};
    return Status::success();
}
