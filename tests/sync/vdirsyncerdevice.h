// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// Another device on the same address book: /usr/bin/vdirsyncer syncing a folder of .vcf files
// (a vdir, one card a file) with a book on the test server. The test edits the files and runs a
// sync, as a phone would. Its configuration, status and cards live in a fresh folder of its own.
class VdirsyncerDevice {
public:
    // `bookUrl` is the book's whole address, "http://127.0.0.1:PORT/alice/family/".
    VdirsyncerDevice(const QUrl &bookUrl, const QString &user, const QString &password);

    // Writes the configuration (the book alone, no conflict resolution) and runs `discover`,
    // which it needs after every change of it. At most 60 s.
    bool configure(QString *error);
    void setBookUrl(const QUrl &bookUrl) { m_bookUrl = bookUrl; }
    // One `vdirsyncer sync` of the pair; at most 60 s.
    bool sync(QString *error);

    QString cardFolder() const;
    // The cards in the folder by file name ("abc.vcf").
    QMap<QString, QByteArray> cards() const;
    bool writeCard(const QString &fileName, const QByteArray &bytes);
    bool removeCard(const QString &fileName);
    // What the last run printed.
    QByteArray output() const { return m_output; }

private:
    bool run(const QStringList &arguments, QString *error);

    QUrl m_bookUrl;
    QString m_user;
    QString m_password;
    QTemporaryDir m_dir;
    QByteArray m_output;
};
