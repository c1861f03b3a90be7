#pragma once

#include <QObject>
#include <QString>

namespace ovelin {

// Short messages for the user outside Ovelin's windows: the desktop's notification server.
// Main thread only; nothing here waits for the server.
class Notifications : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Asks the server to show a message. When no server takes it, unavailable() follows.
    virtual void notify(const QString& summary, const QString& body) = 0;

Q_SIGNALS:
    // The message could not be shown (no notification server, or it failed to answer in time).
    void unavailable(const QString& summary, const QString& body);
};

} // namespace ovelin
