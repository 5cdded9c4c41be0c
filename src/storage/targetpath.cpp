// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/targetpath.h"

#include "storage/messagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Follows symbolic links to the file that is really written; gives up on loops.
Result<QString> resolveLinks(const QString &path) {
    QString current = QFileInfo(path).absoluteFilePath();
    // Each round checks one path, so a file behind 39 links is still found in the last round,
    // while 40 links, or a loop, end in the failure below.
    for (int depth = 0; depth < 40; ++depth) {
        const QFileInfo info(current);
        // A path where nothing exists is no link either, so a file yet to be created, or the
        // missing target of a dangling link, is returned as it stands.
        if (!info.isSymLink())
            return current;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            return Failure{QCoreApplication::translate("Storage", "Cannot follow the link %1.")
                               .arg(shownPath(path))};
        current = target;
    }
    return Failure{QCoreApplication::translate(
                       "Storage", "Cannot follow the link %1: too many levels of links.")
                       .arg(shownPath(path))};
}

} // namespace

Result<QString> canonicalTargetPath(const QString &path) {
    if (path.isEmpty())
        return Failure{QCoreApplication::translate("Storage", "No file is named.")};
    const Result<QString> target = resolveLinks(path);
    if (!target)
        return target;
    const QFileInfo info(*target);
    // Only the folder is made canonical: canonicalFilePath() gives an empty string for what does
    // not exist, and the file itself may not exist yet.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return Failure{QCoreApplication::translate("Storage", "The folder %1 does not exist.")
                           .arg(shownPath(info.absolutePath()))};
    // The root already ends in its slash; joining as below would turn "/" and "a.txt" into
    // "//a.txt", a second text for the same file.
    if (folder == QLatin1String("/"))
        return folder + info.fileName();
    return folder + QLatin1Char('/') + info.fileName();
}

Result<QString> canonicalTargetFolder(const QString &path) {
    const Result<QString> target = canonicalTargetPath(path);
    if (!target)
        return target;
    return QFileInfo(*target).absolutePath();
}
