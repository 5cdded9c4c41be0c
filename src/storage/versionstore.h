// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/result.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// One earlier version of a file: the bytes a write replaced, and what replaced them.
struct EarlierVersion {
    QString id;      // names the version to read() and to restore
    QDateTime when;  // when it was replaced, in UTC
    QString command; // what replaced it, such as "Delete Name “Ann”"
    int people = -1; // people in the list (lists registered, for "Lists.dat"); -1 unknown
    qint64 size = 0; // bytes of the file as it was
};

// The earlier versions of lists and registries, kept outside the user's folders (lists hold
// personal data: folders 0700, files 0600), keyed by the canonical path of the file written.
//
// Under the root, one folder per file, named by a hash of its canonical path, holding:
//   path                               the file's canonical path, once
//   TTTTTTTTTTTTTTTT-RRRRRRRR-SIZE.ver  a version: the microseconds since 1970 (UTC), eight
//                                      random hexadecimal digits, the size of this file;
//                                      inside, a short header and then the bytes as they were
// Each version is created under its own new name (O_EXCL), so two programs keeping at once
// never meet; one whose size is not the size in its name is half-written and never shown.
// Names of any other form, and files that do not read as a version, are ignored.
class VersionStore {
public:
    static constexpr int defaultMaxPerFile = 50;
    static constexpr qint64 defaultMaxTotalBytes = qint64(200) * 1024 * 1024;

    explicit VersionStore(QString rootDir = defaultRoot());

    // $XDG_STATE_HOME/nomenkin, else ~/.local/state/nomenkin.
    static QString defaultRoot();
    const QString &root() const { return m_root; }

    // The newest versions kept: at most `maxPerFile` of each file and `maxTotalBytes` in all;
    // beyond them the oldest go first.
    void setBounds(int maxPerFile, qint64 maxTotalBytes);
    int maxPerFile() const { return m_maxPerFile; }
    qint64 maxTotalBytes() const { return m_maxTotalBytes; }

    // Keeps `replacedBytes` as the newest earlier version of the file at `filePath`, replaced
    // by `command`. `people` is how many people the list had (lists registered, for
    // "Lists.dat"); a negative number stands for not known. The copy is not synced:
    // it must not slow the command much, and the list itself is safe either way. On failure
    // the reason begins "No earlier version was kept".
    Status keep(const QString &filePath, const QByteArray &replacedBytes, const QString &command,
                int people = -1);

    // The versions of the file at `filePath`, newest first.
    QList<EarlierVersion> versions(const QString &filePath) const;

    // The bytes of one version of the file at `filePath`.
    Result<QByteArray> read(const QString &filePath, const QString &id) const;

private:
    QString keyFolder(const QString &canonicalPath) const;

    QString m_root;
    int m_maxPerFile = defaultMaxPerFile;
    qint64 m_maxTotalBytes = defaultMaxTotalBytes;
};
