// SPDX-License-Identifier: GPL-3.0-or-later
#include "radicaleserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// Runs a real Radicale process for sync tests and makes the certificates it can serve TLS with.
// start() lays out the books, users file and configuration in the temporary folder, launches the
// server and polls its log file for the port it was given. Until that succeeds port() is 0 and
// url() is of no use. stop() ends the process but keeps the storage and the last log, so a later
// start() continues with the same cards.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

RadicaleServer::RadicaleServer()
    : RadicaleServer(Options()) {}

RadicaleServer::RadicaleServer(Options options)
    : m_options(std::move(options)) {}

RadicaleServer::~RadicaleServer() {
    // Ends the server while its storage folder still exists; the members, m_dir among them, are
    // destroyed only afterwards.
    stop();
}

QUrl RadicaleServer::url() const {
    // The certificate alone decides on https here and on the ssl lines in start(); the key path is
    // not looked at.
    const bool tls = !m_options.certificateFile.isEmpty();
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/")
                    .arg(tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(m_port));
}

QString RadicaleServer::bookHref(const QString &name) const {
    return QStringLiteral("/%1/%2/").arg(m_options.user, name);
}

QString RadicaleServer::bookFolder(const QString &name) const {
    return m_dir.filePath(
        QStringLiteral("storage/collection-root/%1/%2").arg(m_options.user, name));
}

bool RadicaleServer::start(QString *error) {
    // Also sets m_port back to 0, which the waiting loop below relies on to know that a port has
    // been read from the new log.
    stop();
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    for (const Book &book : m_options.books) {
        const QString folder = bookFolder(book.name);
        QDir().mkpath(folder);
        const QString props = folder + QStringLiteral("/.Radicale.props");
        // A book from an earlier start keeps its properties and cards, so changing its displayName
        // in the options has no effect once it exists.
        if (QFile::exists(props))
            continue;
        const QByteArray json =
            "{\"D:displayname\": \"" + book.displayName.toUtf8() + "\", \"tag\": \"VADDRESSBOOK\"}";
        if (!writeFile(props, json)) {
            *error = QStringLiteral("cannot write ") + props;
            return false;
        }
    }
    const QString users = m_dir.filePath(QStringLiteral("users"));
    // Port 0 has the system pick a free port, so servers of tests running side by side do not
    // collide; the real number is known only from the log.
    QByteArray config = "[server]\nhosts = 127.0.0.1:0\n";
    if (!m_options.certificateFile.isEmpty())
        config += "ssl = True\ncertificate = " + m_options.certificateFile.toUtf8() +
                  "\nkey = " + m_options.keyFile.toUtf8() + "\n";
    config += "[auth]\ntype = htpasswd\nhtpasswd_filename = " + users.toUtf8() +
              "\nhtpasswd_encryption = plain\n"
              "[rights]\ntype = owner_only\n"
              "[web]\ntype = none\n"
              "[storage]\nfilesystem_folder = " +
              m_dir.filePath(QStringLiteral("storage")).toUtf8() +
              "\n"
              "[logging]\nlevel = info\n";
    const QString configFile = m_dir.filePath(QStringLiteral("config"));
    // Both files are written anew on each start, which is how options changed between stop() and
    // start() take effect.
    if (!writeFile(users,
                   (m_options.user + QLatin1Char(':') + m_options.password).toUtf8() + "\n") ||
        !writeFile(configFile, config)) {
        *error = QStringLiteral("cannot write the configuration");
        return false;
    }

    // The server's log goes to a file, never to a pipe: a pipe that nobody reads while the test
    // waits for another program (vdirsyncer) fills up, and the server then stops answering.
    m_log.clear();
    const QString logFile = m_dir.filePath(QStringLiteral("radicale.log"));
    // The log of the previous run must be gone before polling begins, or its port and ready line
    // could be taken for the new server's.
    QFile::remove(logFile);
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(logFile, QIODevice::Truncate);
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->start(QStringLiteral("/usr/bin/radicale"), {QStringLiteral("--config"), configFile});
    if (!m_process->waitForStarted(5000)) {
        *error = QStringLiteral("radicale did not start: ") + m_process->errorString();
        m_process.reset();
        return false;
    }
    static const QRegularExpression listening(
        QStringLiteral(R"(Listening on '?\[?127\.0\.0\.1\]?:(\d+))"));
    // Counts from after the process has started, which may itself have taken up to 5 seconds.
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        // Waiting for the end a few milliseconds at a time: the file is read between.
        if (m_process->state() != QProcess::Running || m_process->waitForFinished(10))
            break;
        readLog();
        // Matched afresh in each round, even once a port is known: a line caught half written
        // could give 432 for 43210, and the next read corrects it. Success also needs the ready
        // message.
        const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_log));
        if (match.hasMatch())
            m_port = quint16(match.captured(1).toUInt());
        if (m_port != 0 && m_log.contains("Radicale server ready"))
            return true;
    }
    // A last read picks up what a server that ended early wrote about the reason, for the error
    // text.
    readLog();
    *error = QStringLiteral("radicale was not ready: ") + QString::fromUtf8(m_log);
    stop();
    return false;
}

void RadicaleServer::stop() {
    // Nothing to do before the first start or after an earlier stop, so start() and the destructor
    // can call this freely.
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        // Asks politely first and kills only after 5 seconds without an end.
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    // Has to come before the reset: readLog() reads the file only while m_process is set, and
    // afterwards returns this last copy.
    readLog();
    m_process.reset();
    m_port = 0;
}

QByteArray RadicaleServer::readLog() {
    QFile file(m_dir.filePath(QStringLiteral("radicale.log")));
    if (m_process && file.open(QIODevice::ReadOnly))
        m_log = file.readAll();
    return m_log;
}

QString makeCertificate(const QString &folder, const QString &name, QString *error,
                        const QString &altName) {
    const QString certificate = folder + QLatin1Char('/') + name + QStringLiteral(".pem");
    const QString key = folder + QLatin1Char('/') + name + QStringLiteral(".key");
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("/usr/bin/openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate,
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=") + altName.section(QLatin1Char(':'), 1),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=") + altName});
    // waitForFinished() is also false when openssl could not be started at all; the reason then
    // has no program output after it.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        *error = QStringLiteral("openssl failed: ") + QString::fromUtf8(openssl.readAll());
        return QString();
    }
    return certificate;
}
