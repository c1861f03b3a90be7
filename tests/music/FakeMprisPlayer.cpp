/*
 * Serves one virtual D-Bus object that answers calls from the public fields a test sets
 * beforehand. Construction claims the bus name, handleMessage records and answers each call,
 * announce pushes the current state without being asked, and quit takes the player off the bus.
 */
#include "music/FakeMprisPlayer.h"

#include <QDBusMessage>

namespace ovelin {

namespace {
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
// Makes every connection name unique; connectToBus with a name already in use would hand back the
// existing connection, and two fakes would share it.
int connections = 0;
} // namespace

FakeMprisPlayer::FakeMprisPlayer(const QString& busName)
    : busName_(busName), connectionName_(QStringLiteral("fake-player-%1").arg(++connections)),
      connection_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_)) {
    // The object goes first, so whoever sees the name appear can call it at once. If that fails,
    // the name isn't claimed.
    registered_ =
        connection_.registerVirtualObject(kPath, this) && connection_.registerService(busName_);
}

FakeMprisPlayer::~FakeMprisPlayer() {
    quit();
}

void FakeMprisPlayer::quit() {
    if (!connection_.isConnected())
        return;
    connection_.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(connectionName_);
    // Drops the reference held here, since Qt keeps the connection open while one remains. It also
    // makes a second quit, such as the destructor's after a test's own, return early.
    connection_ = QDBusConnection(QString());
}

void FakeMprisPlayer::announce() {
    QDBusMessage signal = QDBusMessage::createSignal(
        kPath, QStringLiteral("org.freedesktop.DBus.Properties"), "PropertiesChanged");
    signal << kPlayer
           << QVariantMap{{QStringLiteral("Metadata"), metadata},
                          {QStringLiteral("PlaybackStatus"), status}}
           << QStringList();
    connection_.send(signal);
}

QString FakeMprisPlayer::introspect(const QString&) const {
    return {};
}

bool FakeMprisPlayer::handleMessage(const QDBusMessage& message,
                                    const QDBusConnection& connection) {
    // Recorded before any answer is chosen, so silent and refused calls are listed too. Silence
    // takes precedence over errorName, and errorName over getAllAnswer.
    calls << message.member();
    // Returning true tells Qt the call is handled; false would make Qt send an error reply and
    // break the silence.
    if (silent)
        return true; // the caller waits in vain
    if (!errorName.isEmpty()) {
        connection.send(message.createErrorReply(errorName, QStringLiteral("refused")));
        return true;
    }
    if (message.member() == QLatin1String("GetAll") && getAllAnswer) {
        // Each list element becomes a separate reply argument, so a test can send a wrong count or
        // type.
        connection.send(message.createReply(*getAllAnswer));
        return true;
    }
    if (message.member() == QLatin1String("GetAll")) {
        QVariantMap properties = root;
        // Any other interface name, or a missing argument, gets the root properties.
        if (message.arguments().value(0).toString() == kPlayer) {
            properties = {{QStringLiteral("PlaybackStatus"), status},
                          {QStringLiteral("Metadata"), metadata}};
            const QVariant at = positionSource ? positionSource() : position;
            if (at.isValid())
                properties.insert(QStringLiteral("Position"), at);
        }
        connection.send(message.createReply(QVariant::fromValue(properties)));
        return true;
    }
    connection.send(message.createReply());
    return true;
}

} // namespace ovelin
