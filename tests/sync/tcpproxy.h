// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// A loopback HTTP proxy in front of a test server: it reads each request whole, records it, and
// forwards it to the server, or, as a rule says, cuts the connection, holds the request a while,
// cuts the answer half-way or answers itself. One request a connection, as the server does.
class TcpProxy : public QObject {
    Q_OBJECT
public:
    enum class Action {
        Forward,
        Cut,       // close the connection once the request is in, answering nothing
        CutAnswer, // forward, but close after the first `bytes` bytes of the answer
        Delay,     // forward after `delayMs`
        Answer,    // send `answer` (a whole HTTP answer) instead of forwarding
    };
    struct Rule {
        Action action = Action::Forward;
        QByteArray method; // the requests it applies to; empty: any
        int times = 1;     // how many requests it takes; -1: all
        int delayMs = 0;
        qsizetype bytes = 0;
        QByteArray answer;
    };
    struct Seen {
        QByteArray method;
        QByteArray path;
        QByteArray head; // request line and headers
        QByteArray body;
    };

    explicit TcpProxy(quint16 targetPort, QObject *parent = nullptr);
    bool listen();
    quint16 port() const { return m_server.serverPort(); }
    void setTargetPort(quint16 port) { m_target = port; }

    // Rules are tried in order; a request no rule takes is forwarded.
    void addRule(const Rule &rule) { m_rules.append(rule); }
    void clearRules() { m_rules.clear(); }

    const QList<Seen> &requests() const { return m_seen; }
    int requestCount() const { return int(m_seen.size()); }
    void clearRequests() { m_seen.clear(); }

    // An HTTP/1.0 answer with the status, headers and body (Content-Length added unless
    // `withLength` is false).
    static QByteArray httpAnswer(int status, const QByteArray &headers, const QByteArray &body,
                                 bool withLength = true);

private:
    void accept();
    void handle(QTcpSocket *client, const QByteArray &request);
    void forward(QTcpSocket *client, const QByteArray &request, qsizetype cutAfter);

    QTcpServer m_server;
    quint16 m_target;
    QList<Rule> m_rules;
    QList<Seen> m_seen;
};
