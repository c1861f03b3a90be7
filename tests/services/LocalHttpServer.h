#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

namespace ovelin {

// A small HTTP/1.1 server on 127.0.0.1 (a free port) inside the test process, answering GET
// requests by path from canned responses. It records every request target it receives.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Response {
        QByteArray body;
        int status = 200;
        bool declareLength = true; // else the body ends when the connection closes
        bool hang = false;         // accept the request and never answer
    };

    LocalHttpServer();
    QUrl base() const;
    void route(const QString& path, Response response) { routes_.insert(path, response); }
    // Request targets ("/v1/search?name=…") in the order they arrived.
    QStringList requests;

Q_SIGNALS:
    void requestReceived();

private:
    void serve(QTcpSocket* socket);

    QTcpServer server_;
    QHash<QString, Response> routes_;
    QList<QTcpSocket*> hung_;
};

} // namespace ovelin
