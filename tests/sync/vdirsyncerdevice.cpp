// SPDX-License-Identifier: GPL-3.0-or-later
#include "vdirsyncerdevice.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// A TOML basic string.
QByteArray quoted(const QString &text) {
    // Escaping byte by byte is sound in UTF-8: every byte of a multi-byte character is 0x80 or
    // above, so none can pass for a quote or backslash. The text a"b\c comes out as "a\"b\\c".
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

} // namespace

VdirsyncerDevice::VdirsyncerDevice(const QUrl &bookUrl, const QString &user,
                                   const QString &password)
    : m_bookUrl(bookUrl)
    , m_user(user)
    , m_password(password) {
    // QFile creates no parent folders, so writeCard() relies on this one being there from the
    // start.
    QDir(m_dir.path()).mkpath(QStringLiteral("cards"));
    QDir(m_dir.path()).mkpath(QStringLiteral("status"));
}

QString VdirsyncerDevice::cardFolder() const {
    return m_dir.filePath(QStringLiteral("cards"));
}

bool VdirsyncerDevice::configure(QString *error) {
    // The password comes from a file of the test's own through vdirsyncer's fetch command, so
    // that the configuration does not hold it.
    const QString passwordFile = m_dir.filePath(QStringLiteral("password"));
    QFile secret(passwordFile);
    // write() only fills a buffer; flush() brings a full disk to light here, while it can still be
    // reported. The length compared is that of the UTF-8 bytes, not of the QString.
    if (!secret.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        secret.write(m_password.toUtf8()) != m_password.toUtf8().size() || !secret.flush()) {
        *error = QStringLiteral("cannot write the password file");
        return false;
    }
    // Closed before run() below, since the `cat` named in the configuration reads this file.
    secret.close();
    secret.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray config =
        "[general]\nstatus_path = " + quoted(m_dir.filePath(QStringLiteral("status")) + '/') +
        "\n\n[pair phone]\na = \"phone_cards\"\nb = \"phone_server\"\ncollections = null\n"
        "conflict_resolution = null\n\n[storage phone_cards]\ntype = \"filesystem\"\npath = " +
        quoted(cardFolder() + QLatin1Char('/')) +
        "\nfileext = \".vcf\"\n\n[storage phone_server]\ntype = \"carddav\"\nurl = " +
        quoted(m_bookUrl.toString()) + "\nusername = " + quoted(m_user) +
        "\npassword.fetch = [\"command\", \"cat\", " + quoted(passwordFile) + "]\n";
    QFile file(m_dir.filePath(QStringLiteral("config")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(config) != config.size() || !file.flush()) {
        *error = QStringLiteral("cannot write the vdirsyncer configuration");
        return false;
    }
    file.close();
    return run({QStringLiteral("discover")}, error);
}

// Needs an earlier configure(): run() passes the configuration file written there.
bool VdirsyncerDevice::sync(QString *error) {
    return run({QStringLiteral("sync")}, error);
}

bool VdirsyncerDevice::run(const QStringList &arguments, QString *error) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // With no input to wait for, a question from vdirsyncer meets end of file instead of hanging
    // until the timeout.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("/usr/bin/vdirsyncer"),
                  QStringList{QStringLiteral("-c"), m_dir.filePath(QStringLiteral("config"))} +
                      arguments);
    // False after 60 s, but also when the program could not be started.
    const bool ended = process.waitForFinished(60000);
    if (!ended) {
        process.kill();
        // Gives the killed process up to 5 s more to end, so a run can take 65 s.
        process.waitForFinished(5000);
    }
    // Read before the result is judged, so output() and the error message have the text of a
    // failed run too.
    m_output = process.readAll();
    // `ended` has to be checked as well: a process that never started still reports NormalExit and
    // exit code 0.
    if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("vdirsyncer %1 failed: %2")
                     .arg(arguments.join(QLatin1Char(' ')), QString::fromUtf8(m_output));
        return false;
    }
    return true;
}

QMap<QString, QByteArray> VdirsyncerDevice::cards() const {
    QMap<QString, QByteArray> result;
    const QDir folder(cardFolder());
    // A file that cannot be opened is left out of the map, so it looks the same as a missing card.
    for (const QString &name : folder.entryList({QStringLiteral("*.vcf")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            result.insert(name, file.readAll());
    }
    return result;
}

// Replaces the whole content of an existing file or creates a new one; the server sees it only
// after the next sync().
bool VdirsyncerDevice::writeCard(const QString &fileName, const QByteArray &bytes) {
    QFile file(QDir(cardFolder()).filePath(fileName));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// False also when there is no such file.
bool VdirsyncerDevice::removeCard(const QString &fileName) {
    return QFile::remove(QDir(cardFolder()).filePath(fileName));
}
