#pragma once

#include "storage/listregistry.h"

#include <QList>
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

struct SearchResult {
    bool registryRead = true;
    QString registryFailure; // why "Lists.dat" could not be read; then nothing was searched
    QList<SearchMatch> matches;
    QList<SearchFailure> failures;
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

// The second item of a name match.
inline const QString nameMatchMark = QStringLiteral("--");
