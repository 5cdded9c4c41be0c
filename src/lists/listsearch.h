// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/closematch.h"
#include "storage/listregistry.h"

#include <QList>
#include <QLocale>
#include <QString>

// One line of a search: the list as registered, the person's name (empty for a nameless
// slot) and the alias found, or "--" when the line is for the name.
struct SearchMatch {
    QString list;
    QString name;
    QString alias;

    friend bool operator==(const SearchMatch &, const SearchMatch &) = default;
};

// A registered list that could not be searched to its end: registry slot, entry and why.
// The matches found in it before the failure are kept.
struct SearchFailure {
    int entry = 0;
    QString list;
    QString reason;
};

// A line that is not the typed text but near it, and how near.
struct CloseMatch {
    SearchMatch match;
    closematch::Closeness closeness = closematch::Closeness::None;

    friend bool operator==(const CloseMatch &, const CloseMatch &) = default;
};

// The most close matches a search gives; the others are only counted.
inline constexpr qsizetype maxCloseMatches = 200;

struct SearchResult {
    bool registryRead = true;
    QString registryFailure; // why "Lists.dat" could not be read; then nothing was searched
    QList<SearchMatch> matches;
    QList<SearchFailure> failures;
    // Only from searchListsWithCloseMatches: nearest first, then in the order of the exact
    // matches; at most maxCloseMatches of them, and how many more there were.
    QList<CloseMatch> closeMatches;
    qsizetype moreCloseMatches = 0;
};

// Searches every list named in the registry, in slot order, for people named exactly `name`
// and for aliases equal to `alias`. The two tests are independent; an empty text matches
// nothing. Within a list the matches come in slot order, a person's name before its aliases.
// Each list file (entry + ".lst", relative to the working directory) is read once; with both
// texts empty no list file is opened at all. A list that cannot be read, or ends early, keeps
// the matches found before the failure, and the search goes on with the next entry.
// The lists are shared among up to `maxThreads` threads (0: as many as help); the result is
// the same with any number.
SearchResult searchLists(const QString &name, const QString &alias,
                         const QString &registryPath = registryFileName, unsigned maxThreads = 0);

// The same search, and besides the exact matches the names near the typed name and the aliases
// near the typed alias (see closematch::Closeness), each text of a list folded once. A line
// among the exact matches is not a close match. The exact part of the result is the same as
// searchLists gives. Call it on the thread that holds the typed texts: they are folded there.
SearchResult searchListsWithCloseMatches(const QString &name, const QString &alias,
                                         const QString &registryPath = registryFileName,
                                         unsigned maxThreads = 0);

// The second item of a name match.
inline const QString nameMatchMark = QStringLiteral("--");

// How the lines of a search are worded: in the language the program shows, for the Search
// window; or in English as the program's source has them whatever language is shown, for the
// command line's results, which scripts read. Both come from one table of whole texts.
enum class Wording { Shown, English };

// The Search window's text for a result: the heading "SEARCH RESULTS:   List / Name / Alias",
// one line per exact match with the list, the name and the alias in columns padded with
// blanks, then each list that could not be searched to its end; when the registry could not be
// read, the heading and why. Lines are separated by '\n', with none after the last. The lists'
// own texts and the reasons of failures are given as they are.
QString searchResultText(const SearchResult &result, Wording wording);

// The close matches as the window shows them below the exact lines: an empty line, their
// heading, then one line each with the list, the name, the alias and how it matched, in
// columns of their own widths. Empty when there are none. The count of close matches not shown
// is written in the digits of `figures` where the wording is Shown, in plain digits otherwise.
QString closeMatchText(const SearchResult &result, Wording wording,
                       const QLocale &figures = QLocale::c());

// How a close match matched, in a few plain words: "other case", "accents", "start of a word",
// "part", "one letter off", "two letters off" ("same text" for an exact one).
QString closenessText(closematch::Closeness closeness, Wording wording);

// Why "Lists.dat" at `registryPath` could not be read, as a message in the language shown;
// `error` is the reading's own failure, used unless the file is simply missing.
QString registryReadFailure(const QString &registryPath, const QString &error);
