/*
 * Gathers each request until its head is complete, records the target, then sends the canned
 * response for its path or leaves the client waiting. Qt signals drive all of it, so the server's
 * thread needs a running event loop.
 */
#include "LocalHttpServer.h"

#include <QTcpSocket>

namespace ovelin {

LocalHttpServer::LocalHttpServer() {
    // Port 0 lets the system choose a free port, which base() reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QUrl LocalHttpServer::base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

void LocalHttpServer::serve(QTcpSocket* socket) {
    // A head may arrive in pieces; the socket's property carries the earlier ones between calls.
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    if (!head.contains("\r\n\r\n")) {
        socket->setProperty("head", head);
        return;
    }
    socket->setProperty("head", QByteArray());
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const QString target = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : "";
    requests << target;
    Q_EMIT requestReceived();

    // Routes match without the query: /v1/search?name=x finds /v1/search.
    const QString path = target.section(QLatin1Char('?'), 0, 0);
    const Response response = routes_.value(path, Response{"not here", 404});
    if (response.hang) {
        hung_ << socket;
        return;
    }
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) +
                       " Canned\r\nContent-Type: application/json\r\nConnection: close\r\n";
    if (response.declareLength)
        reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    reply += "\r\n" + response.body;
    socket->write(reply);
    socket->disconnectFromHost(); // after the buffered bytes are written
}

} // namespace ovelin
