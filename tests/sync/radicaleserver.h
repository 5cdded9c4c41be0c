// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

// A real Radicale for a test: /usr/bin/radicale on 127.0.0.1 at a free port, with a fresh storage
// folder, one user with a plain htpasswd password, owner-only rights and no web pages. The
// address books are made on disk before the start. Stopped when it goes.
class RadicaleServer {
public:
    struct Book {
        QString name;        // the folder: /USER/NAME/
        QString displayName; // D:displayname
    };
    struct Options {
        QString user = QStringLiteral("alice");
        QString password = QStringLiteral("correct horse 7");
        QList<Book> books = {{QStringLiteral("family"), QStringLiteral("Family")}};
        // TLS when both are set: PEM files, e.g. from makeCertificate().
        QString certificateFile;
        QString keyFile;
    };

    RadicaleServer();
    explicit RadicaleServer(Options options);
    ~RadicaleServer();
    RadicaleServer(const RadicaleServer &) = delete;
    RadicaleServer &operator=(const RadicaleServer &) = delete;

    // Starts it and waits (at most 15 s) until it is ready. Again after stop(): the same storage
    // (and the options as they are now, a new certificate say) on a new port.
    bool start(QString *error);
    void stop();
    Options &options() { return m_options; }
    const Options &options() const { return m_options; }

    quint16 port() const { return m_port; }
    // http(s)://127.0.0.1:PORT/
    QUrl url() const;
    // The path of a book on the server, "/alice/family/".
    QString bookHref(const QString &name = QStringLiteral("family")) const;
    // The folder on disk holding that book's cards.
    QString bookFolder(const QString &name = QStringLiteral("family")) const;
    QString folder() const { return m_dir.path(); }
    QByteArray log() const { return m_log; }
    // The whole log of the server started last, read now from its file.
    QByteArray readLog();

private:
    Options m_options;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QByteArray m_log;
};

// Writes a self-signed certificate for 127.0.0.1 (or the given subjectAltName) and its key with
// openssl into `folder` as NAME.pem and NAME.key. Gives the certificate's path, or an empty
// string and the reason.
QString makeCertificate(const QString &folder, const QString &name, QString *error,
                        const QString &altName = QStringLiteral("IP:127.0.0.1"));
