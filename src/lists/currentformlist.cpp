// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/currentformlist.h"

#include "storage/listfile.h"
#include "storage/messagetext.h"
#include "storage/safefile.h"

Result<ListDocument> readCurrentFormList(const QString &path) {
    if (path.isEmpty())
        return Failure{QStringLiteral("No list is named: type a list file's name into List, or "
                                      "pick one from the file list.")};
    const Result<QByteArray> bytes = readWholeFile(path);
    if (!bytes)
        return Failure{bytes.error()};
    return parseCurrentFormList(*bytes, path);
}

Result<ListDocument> parseCurrentFormList(const QByteArray &bytes, const QString &path) {
    const Result<double> version = parseListVersion(bytes, path);
    if (!version)
        return Failure{version.error()};
    if (!isCurrentFormVersion(*version))
        return Failure{QStringLiteral("%1 is in the format of versions before 1.2: load it once "
                                      "with Load List, which upgrades it, then try again.")
                           .arg(shownPath(path))};
    return parseListDocument(bytes, ListForm::Current, path);
}
