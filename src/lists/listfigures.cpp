// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/listfigures.h"

#include "lists/currentformlist.h"
#include "storage/listfile.h"
#include "storage/listregistry.h"

#include <QFileInfo>

#include <algorithm>

// Counts what a list holds, starting from a parsed document, raw bytes or a path. readListInfo
// reads the path, hands on the reader's failure, and otherwise passes the document to
// countListFigures. peopleInFile parses the bytes itself and reports failure as -1, which keeps 0
// free to mean a list or registry without names.
ListFigures countListFigures(const ListDocument &document) {
    ListFigures figures;
    figures.people = document.namedPeople();
    // Only the slots with a name count, so only they are decoded whole.
    for (int slot = 1; slot <= maxPeople; ++slot) {
        if (document.name(slot).isEmpty())
            continue;
        for (const QString &alias : document.person(slot).aliases) {
            if (!alias.isEmpty())
                ++figures.aliases;
        }
    }
    return figures;
}

int peopleInFile(const QString &filePath, const QByteArray &bytes) {
    // The file name alone decides, with its folder ignored and its case respected.
    if (QFileInfo(filePath).fileName() == registryFileName) {
        const ListRegistry registry = parseRegistry(bytes);
        return static_cast<int>(std::count_if(registry.names.begin(), registry.names.end(),
                                              [](const QString &n) { return !n.isEmpty(); }));
    }
    const std::optional<double> version = formVersionOf(bytes);
    if (!version)
        return -1;
    // The version found in the bytes picks the form to parse by; a failed parse ends as -1 below.
    const Result<ListDocument> document = parseListDocument(
        bytes, isCurrentFormVersion(*version) ? ListForm::Current : ListForm::Legacy,
        QFileInfo(filePath).fileName());
    return document ? document->namedPeople() : -1;
}

Result<ListInfo> readListInfo(const QString &path) {
    const Result<ListDocument> read = readCurrentFormList(path);
    if (!read)
        return read.failure();
    return ListInfo{read->header.version, countListFigures(*read)};
}
