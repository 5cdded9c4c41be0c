// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/listsearch.h"

#include "storage/codepage.h"
#include "storage/countedtext.h"
#include "storage/itemreader.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// A search text in the bytes of the code page, so that items are compared without decoding
// them: the code page maps bytes to characters one to one, so equal bytes mean equal texts.
// A text with a character outside the code page can equal no text of a list file.
struct Needle {
    QByteArray bytes;
    bool active = false;

    explicit Needle(const QString &text) {
        if (text.isEmpty() || codepage::firstUnencodable(text) >= 0)
            return;
        codepage::encodeAppend(text, bytes);
        active = true;
    }

    bool matches(const char *base, const TextSpan &text) const {
        return active && qsizetype(text.size) == bytes.size() &&
               std::memcmp(base + text.offset, bytes.constData(), text.size) == 0;
    }
};

// The search shares the lists among at most this many threads, and starts another only for
// every few lists: a thread costs about as much to start as reading a small list.
constexpr std::size_t maxSearchThreads = 8;
constexpr std::size_t listsPerThread = 8;

// A text near the typed one, found while walking a list: decoded only if it is among the
// lines shown.
struct CloseCandidate {
    closematch::Closeness closeness;
    TextSpan name;
    TextSpan alias;
    bool isAlias;
};

// What the close matching needs while a list is walked: the folded typed texts (null when the
// search has no close matches, or the box is empty) and where the texts near them go.
struct CloseSearch {
    const closematch::Pattern *name = nullptr;
    const closematch::Pattern *alias = nullptr;
    closematch::Scratch *scratch = nullptr;
    std::vector<CloseCandidate> *found = nullptr;
    // The alias pattern's own, scanned over the whole list file: nearly every text is an alias.
    closematch::Scratch *aliasScratch = nullptr;
};

// Walks the items of one list file and appends its matches. Fails with the reason when the
// file is no list or ends before the last alias of its last slot.
Status searchList(const QByteArray &bytes, const QString &entry, const QString &path,
                  const Needle &name, const Needle &alias, const CloseSearch &close,
                  QList<SearchMatch> &matches) {
    ItemReader reader(bytes.constData(), bytes.size());
    ItemReader::Item item;

    auto ended = [&](ItemReader::Outcome outcome, const ListEnd &where) -> Status {
        return Failure{endedEarly(reader, item, outcome, path, where)};
    };

    // The header, as the list reader reads it; its values are not needed.
    if (const Result<HeaderItems> header = readHeaderItems(reader, item, std::nullopt, path);
        !header)
        return Failure{header.error()};

    const char *const base = bytes.constData();
    PersonSpans texts;
    for (int slot = 1; slot <= maxPeople; ++slot) {
        int read = 0;
        bool unquotedQuote = false;
        const auto outcome =
            reader.nextTexts(texts.data(), textsPerPerson, read, item, unquotedQuote);
        // The slot's name as text, decoded once and only when a line needs it.
        QString slotName;
        bool decoded = false;
        auto personName = [&]() -> const QString & {
            if (!decoded) {
                slotName = codepage::decode(base + texts[0].offset, texts[0].size);
                decoded = true;
            }
            return slotName;
        };
        // What a damaged slot holds before the damage is still reported: its name once all
        // its fields were read, and each alias read.
        if (read >= firstAliasText) {
            if (name.matches(base, texts[0])) {
                matches.append(SearchMatch{entry, personName(), nameMatchMark});
            } else if (close.name) {
                const closematch::Closeness closeness =
                    close.name->rankClose(base + texts[0].offset, texts[0].size, *close.scratch);
                if (closeness != closematch::Closeness::None)
                    close.found->push_back(CloseCandidate{closeness, texts[0], {}, false});
            }
        }
        // The aliases' closeness all at once; an exact match's is not used.
        std::array<closematch::Closeness, textsPerPerson> closeness;
        if (close.alias && read > firstAliasText)
            close.alias->rankCloseMany(base, texts.data() + firstAliasText, read - firstAliasText,
                                       closeness.data() + firstAliasText, *close.aliasScratch);
        for (int a = firstAliasText; a < read; ++a) {
            const auto at = static_cast<std::size_t>(a);
            const TextSpan &text = texts[at];
            if (alias.matches(base, text)) {
                matches.append(SearchMatch{entry, personName(),
                                           codepage::decode(base + text.offset, text.size)});
            } else if (close.alias && closeness[at] != closematch::Closeness::None) {
                close.found->push_back(CloseCandidate{closeness[at], texts[0], text, true});
            }
        }
        if (outcome != ItemReader::Outcome::Item) {
            return ended(outcome, read < firstAliasText ? ListEnd{ListEnd::Place::Person, slot, 0}
                                                        : ListEnd{ListEnd::Place::Alias, slot,
                                                                  read - firstAliasText + 1});
        }
    }
    return Status::success();
}

// Decodes the nearest of a list's close candidates, in the order of the lines: nearest first,
// then in the list's order. A list keeps no more than the search shows: any beyond that many
// has that many lines of its own list before it.
void keepNearest(std::vector<CloseCandidate> &found, const QByteArray &bytes, const QString &entry,
                 QList<CloseMatch> &kept) {
    std::stable_sort(
        found.begin(), found.end(),
        [](const CloseCandidate &a, const CloseCandidate &b) { return a.closeness < b.closeness; });
    const char *const base = bytes.constData();
    const std::size_t keep = std::min(found.size(), static_cast<std::size_t>(maxCloseMatches));
    kept.reserve(static_cast<qsizetype>(keep));
    for (std::size_t i = 0; i < keep; ++i) {
        const CloseCandidate &c = found[i];
        kept.append(
            CloseMatch{SearchMatch{entry, codepage::decode(base + c.name.offset, c.name.size),
                                   c.isAlias ? codepage::decode(base + c.alias.offset, c.alias.size)
                                             : nameMatchMark},
                       c.closeness});
    }
}

SearchResult searchAll(const QString &name, const QString &alias, const QString &registryPath,
                       unsigned maxThreads, bool withCloseMatches) {
    SearchResult result;
    const Result<QByteArray> registryBytes = readWholeFile(registryPath);
    if (!registryBytes) {
        result.registryRead = false;
        result.registryFailure = registryReadFailure(registryPath, registryBytes.error());
        return result;
    }
    const ListRegistry registry = parseRegistry(*registryBytes);

    const Needle nameNeedle(name);
    const Needle aliasNeedle(alias);
    if (name.isEmpty() && alias.isEmpty())
        return result; // nothing can match: no list file needs opening
    // The typed texts are folded here, once, on the caller's thread.
    std::optional<closematch::Pattern> namePattern;
    std::optional<closematch::Pattern> aliasPattern;
    if (withCloseMatches) {
        namePattern.emplace(name);
        aliasPattern.emplace(alias);
    }
    const closematch::Pattern *closeName =
        namePattern && namePattern->active() ? &*namePattern : nullptr;
    const closematch::Pattern *closeAlias =
        aliasPattern && aliasPattern->active() ? &*aliasPattern : nullptr;

    // Only the entries the file holds are searched; parseRegistry leaves the rest empty.
    struct Entry {
        int slot = 0;
        QString list;
        QList<SearchMatch> matches;
        Status searched = Status::success();
        QList<CloseMatch> closeMatches;
        std::size_t closeFound = 0;
    };
    std::vector<Entry> entries;
    for (int slot = 1; slot <= registry.slotsInFile; ++slot) {
        if (!registry.name(slot).isEmpty())
            entries.push_back(Entry{slot, registry.name(slot), {}, Status::success(), {}, 0});
    }

    // The lists are read and searched by a few threads at once, each taking the next entry
    // not yet taken; every entry keeps its own results, which are put together in registry
    // order afterwards, so the result is the same however the work was shared.
    std::atomic<std::size_t> nextEntry{0};
    auto work = [&] {
        closematch::Scratch scratch;
        closematch::Scratch aliasScratch;
        std::vector<CloseCandidate> found;
        const CloseSearch close{closeName, closeAlias, &scratch, &found, &aliasScratch};
        for (std::size_t i = nextEntry++; i < entries.size(); i = nextEntry++) {
            Entry &entry = entries[i];
            const QString path = listFileFor(entry.list);
            const Result<QByteArray> bytes = readWholeFile(path);
            if (!bytes) {
                entry.searched = Failure{bytes.error()};
                continue;
            }
            found.clear();
            scratch.readableEnd = bytes->constData() + bytes->size();
            if (closeAlias)
                closeAlias->scan(bytes->constData(), bytes->size(), aliasScratch);
            entry.searched =
                searchList(*bytes, entry.list, path, nameNeedle, aliasNeedle, close, entry.matches);
            entry.closeFound = found.size();
            keepNearest(found, *bytes, entry.list, entry.closeMatches);
        }
    };
    const std::size_t wanted =
        std::min<std::size_t>({std::max(1u, std::thread::hardware_concurrency()), maxSearchThreads,
                               maxThreads > 0 ? maxThreads : maxSearchThreads,
                               (entries.size() + listsPerThread - 1) / listsPerThread});
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < wanted; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break; // no more threads to be had: the ones there are share the work
        }
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();

    std::size_t closeFound = 0;
    for (Entry &entry : entries) {
        result.matches.append(std::move(entry.matches));
        if (!entry.searched)
            result.failures.append(SearchFailure{entry.slot, entry.list, entry.searched.error()});
        result.closeMatches.append(std::move(entry.closeMatches));
        closeFound += entry.closeFound;
    }
    // Nearest first; within one closeness the registry order stays.
    std::stable_sort(
        result.closeMatches.begin(), result.closeMatches.end(),
        [](const CloseMatch &a, const CloseMatch &b) { return a.closeness < b.closeness; });
    if (result.closeMatches.size() > maxCloseMatches)
        result.closeMatches.resize(maxCloseMatches);
    result.moreCloseMatches = static_cast<qsizetype>(closeFound) - result.closeMatches.size();
    return result;
}

} // namespace

SearchResult searchLists(const QString &name, const QString &alias, const QString &registryPath,
                         unsigned maxThreads) {
    return searchAll(name, alias, registryPath, maxThreads, false);
}

SearchResult searchListsWithCloseMatches(const QString &name, const QString &alias,
                                         const QString &registryPath, unsigned maxThreads) {
    return searchAll(name, alias, registryPath, maxThreads, true);
}

namespace {

// Every text of a search's lines, whole, for translation in the context "Search". The window
// shows them translated; the command line's results give them as they are here.
enum class SearchText : std::size_t { Heading, NotFullySearched, CloseHeading, MoreCloseMatches };
constexpr std::array<const char *, 4> searchTexts = {
    QT_TRANSLATE_NOOP("Search", "SEARCH RESULTS:   List / Name / Alias"),
    QT_TRANSLATE_NOOP("Search", "Not fully searched: %1"),
    QT_TRANSLATE_NOOP("Search", "CLOSE MATCHES:"),
    QT_TRANSLATE_N_NOOP("Search", "\u2026 and %n more close matches"),
};

// How a close match matched, in the order of closematch::Closeness.
constexpr std::array<const char *, 7> closenessWords = {
    QT_TRANSLATE_NOOP("Search", "same text"),
    QT_TRANSLATE_NOOP("Search", "other case"),
    QT_TRANSLATE_NOOP("Search", "accents"),
    QT_TRANSLATE_NOOP("Search", "start of a word"),
    QT_TRANSLATE_NOOP("Search", "part"),
    QT_TRANSLATE_NOOP("Search", "one letter off"),
    QT_TRANSLATE_NOOP("Search", "two letters off"),
};
static_assert(closenessWords.size() == std::size_t(closematch::Closeness::None));

QString worded(const char *source, Wording wording) {
    return wording == Wording::Shown ? QCoreApplication::translate("Search", source)
                                     : QString::fromUtf8(source);
}

QString worded(SearchText text, Wording wording) {
    return worded(searchTexts[std::size_t(text)], wording);
}

const QString columnGap = QStringLiteral("   ");

} // namespace

QString closenessText(closematch::Closeness closeness, Wording wording) {
    const auto at = std::size_t(closeness);
    return at < closenessWords.size() ? worded(closenessWords[at], wording) : QString();
}

QString registryReadFailure(const QString &registryPath, const QString &error) {
    const QFileInfo info(registryPath);
    if (!info.exists() && !info.isSymLink())
        return QCoreApplication::translate("Search",
                                           "%1 does not exist, so no list is registered yet (Add "
                                           "List registers each new list there).")
            .arg(shownPath(registryPath));
    return error;
}

QString searchResultText(const SearchResult &result, Wording wording) {
    const QString heading = worded(SearchText::Heading, wording);
    qsizetype listWidth = 0;
    qsizetype nameWidth = 0;
    qsizetype size = heading.size() + 1;
    for (const SearchMatch &match : result.matches) {
        listWidth = std::max(listWidth, match.list.size());
        nameWidth = std::max(nameWidth, match.name.size());
        size += match.alias.size();
    }
    size += result.matches.size() * (listWidth + nameWidth + 2 * columnGap.size() + 1);
    for (const SearchFailure &failure : result.failures)
        size += failure.reason.size() + 24;
    size += result.registryFailure.size() + 2;

    QString text;
    text.reserve(size);
    text += heading;
    if (!result.registryRead) {
        text += QLatin1Char('\n');
        text += result.registryFailure;
        return text;
    }
    for (const SearchMatch &match : result.matches) {
        text += QLatin1Char('\n');
        text += match.list;
        text.resize(text.size() + listWidth - match.list.size(), QLatin1Char(' '));
        text += columnGap;
        text += match.name;
        text.resize(text.size() + nameWidth - match.name.size(), QLatin1Char(' '));
        text += columnGap;
        text += match.alias;
    }
    if (!result.failures.isEmpty())
        text += QLatin1Char('\n');
    const QString notFullySearched = worded(SearchText::NotFullySearched, wording);
    for (const SearchFailure &failure : result.failures) {
        text += QLatin1Char('\n');
        text += notFullySearched.arg(failure.reason);
    }
    return text;
}

QString closeMatchText(const SearchResult &result, Wording wording, const QLocale &figures) {
    if (result.closeMatches.isEmpty())
        return QString();
    std::array<QString, closenessWords.size()> words;
    for (std::size_t at = 0; at < words.size(); ++at)
        words[at] = worded(closenessWords[at], wording);
    qsizetype listWidth = 0;
    qsizetype nameWidth = 0;
    qsizetype aliasWidth = 0;
    for (const CloseMatch &close : result.closeMatches) {
        listWidth = std::max(listWidth, close.match.list.size());
        nameWidth = std::max(nameWidth, close.match.name.size());
        aliasWidth = std::max(aliasWidth, close.match.alias.size());
    }
    QString text;
    text.reserve(result.closeMatches.size() *
                 (listWidth + nameWidth + aliasWidth + 3 * columnGap.size() + 20));
    text += QStringLiteral("\n\n");
    text += worded(SearchText::CloseHeading, wording);
    auto pad = [&text](const QString &item, qsizetype width) {
        text += item;
        text.resize(text.size() + width - item.size(), QLatin1Char(' '));
        text += columnGap;
    };
    for (const CloseMatch &close : result.closeMatches) {
        text += QLatin1Char('\n');
        pad(close.match.list, listWidth);
        pad(close.match.name, nameWidth);
        pad(close.match.alias, aliasWidth);
        if (const auto at = std::size_t(close.closeness); at < words.size())
            text += words[at];
    }
    if (result.moreCloseMatches > 0) {
        const char *more = searchTexts[std::size_t(SearchText::MoreCloseMatches)];
        const int count = int(std::min<qsizetype>(result.moreCloseMatches, INT_MAX));
        text += QLatin1Char('\n');
        if (wording == Wording::Shown)
            text += withFigures(QCoreApplication::translate("Search", more, nullptr, count), count,
                                figures);
        else
            text += QString::fromUtf8(more).replace(QLatin1String("%n"), QString::number(count));
    }
    return text;
}
