// SPDX-License-Identifier: GPL-3.0-or-later
#include "tcpproxy.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

// Stands between an HTTP client and a server on the loopback interface and lets a test disturb the
// exchange. Bytes are gathered per connection until a request is whole, the request is recorded
// and matched against the rules, and a forwarded one gets its own upstream socket, whose answer is
// copied back as it arrives. The work is driven by socket signals, so an event loop has to run
// after listen(). A client may vanish between two signals, so the later steps hold it through a
// QPointer.
TcpProxy::TcpProxy(quint16 targetPort, QObject *parent)
    : QObject(parent)
    , m_target(targetPort) {
    connect(&m_server, &QTcpServer::newConnection, this, &TcpProxy::accept);
}

bool TcpProxy::listen() {
    return m_server.listen(QHostAddress::LocalHost, 0);
}

QByteArray TcpProxy::httpAnswer(int status, const QByteArray &headers, const QByteArray &body,
                                bool withLength) {
    QByteArray answer = "HTTP/1.0 " + QByteArray::number(status) + " Test\r\n" + headers;
    if (withLength)
        answer += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return answer + "\r\n" + body;
}

void TcpProxy::accept() {
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        // A request may arrive in several reads, so its bytes are kept outside the lambda, one
        // buffer per socket, freed with the socket.
        auto *buffer = new QByteArray;
        connect(client, &QObject::destroyed, this, [buffer] { delete buffer; });
        connect(client, &QTcpSocket::readyRead, this, [this, client, buffer] {
            *buffer += client->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            qsizetype length = 0;
            // Splitting at LF leaves a CR on the value, which trimmed() takes off before the
            // number is read. Without the header the length stays 0 and the request ends with its
            // head.
            for (const QByteArray &line : buffer->left(end).split('\n')) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            // The 4 counts the blank line's CRLFCRLF: a head of 100 bytes with Content-Length 20
            // waits for 124 bytes.
            if (buffer->size() < end + 4 + length)
                return;
            const QByteArray request = buffer->left(end + 4 + length);
            buffer->clear();
            handle(client, request);
        });
    }
}

void TcpProxy::handle(QTcpSocket *client, const QByteArray &request) {
    const qsizetype headEnd = request.indexOf("\r\n\r\n");
    Seen seen;
    seen.head = request.left(headEnd);
    seen.body = request.mid(headEnd + 4);
    const QList<QByteArray> words = seen.head.left(seen.head.indexOf("\r\n")).split(' ');
    seen.method = words.value(0);
    seen.path = words.value(1);
    m_seen.append(seen);

    Rule rule;
    // Taken by reference so that the countdown stays in the list. With times = 2 a rule goes 2, 1,
    // 0 and is then passed over; -1 is not counted down.
    for (Rule &candidate : m_rules) {
        if (candidate.times != 0 &&
            (candidate.method.isEmpty() || candidate.method == seen.method)) {
            rule = candidate;
            if (candidate.times > 0)
                --candidate.times;
            break;
        }
    }
    QPointer<QTcpSocket> guard(client);
    switch (rule.action) {
    case Action::Forward:
        forward(client, request, -1);
        break;
    case Action::Cut:
        client->abort();
        break;
    case Action::CutAnswer:
        forward(client, request, rule.bytes);
        break;
    case Action::Delay:
        // The client may close during the wait and be deleted, so both its existence and its state
        // are checked when the timer fires.
        QTimer::singleShot(rule.delayMs, this, [this, guard, request] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                forward(guard, request, -1);
        });
        break;
    case Action::Answer:
        client->write(rule.answer);
        client->disconnectFromHost();
        break;
    }
}

void TcpProxy::forward(QTcpSocket *client, const QByteArray &request, qsizetype cutAfter) {
    auto *upstream = new QTcpSocket(this);
    // Shared by the connections below, gone with the last of them, whichever ends first.
    auto sent = std::make_shared<qsizetype>(0);
    QPointer<QTcpSocket> guard(client);
    connect(upstream, &QTcpSocket::connected, upstream,
            [upstream, request] { upstream->write(request); });
    connect(upstream, &QTcpSocket::readyRead, upstream, [upstream, guard, sent, cutAfter] {
        QByteArray data = upstream->readAll();
        if (!guard)
            return;
        // With cutAfter 10, 6 bytes sent and 8 more read, 14 reaches the limit and 4 are written.
        // The flush comes before abort(), which discards what is still buffered.
        if (cutAfter >= 0 && *sent + data.size() >= cutAfter) {
            guard->write(data.left(cutAfter - *sent));
            guard->flush();
            guard->abort();
            upstream->abort();
            return;
        }
        *sent += data.size();
        guard->write(data);
    });
    connect(upstream, &QTcpSocket::disconnected, upstream, [upstream, guard] {
        if (guard)
            guard->disconnectFromHost();
        upstream->deleteLater();
    });
    // The server closing its end after the answer is the normal end (disconnected above); only
    // a server that could not be reached ends the client's connection here.
    connect(upstream, &QTcpSocket::errorOccurred, upstream, [upstream, guard](auto error) {
        if (error != QAbstractSocket::RemoteHostClosedError &&
            upstream->state() == QAbstractSocket::UnconnectedState) {
            if (guard)
                guard->abort();
            upstream->deleteLater();
        }
    });
    connect(client, &QTcpSocket::disconnected, upstream, [upstream] { upstream->abort(); });
    upstream->connectToHost(QHostAddress::LocalHost, m_target);
}
