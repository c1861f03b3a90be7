#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace ovelin {

// A scriptable MPRIS player on its own bus connection, in the test's process: it can send
// what real players cannot be made to send (uint64 lengths, foreign cover hosts, refusals,
// silence, a Cider-like identity). Answers from the test's event loop; main thread.
class FakeMprisPlayer : public QDBusVirtualObject {
public:
    explicit FakeMprisPlayer(const QString& busName);
    ~FakeMprisPlayer() override;

    bool isRegistered() const { return registered_; }

    // Root interface properties (Identity, DesktopEntry).
    QVariantMap root;
    QString status = QStringLiteral("Playing");
    QVariantMap metadata;
    QVariant position;                        // left out of the answer when invalid
    std::function<QVariant()> positionSource; // when set, asked at every read instead
    QString errorName;                        // when set, every call is answered with this error
    bool silent = false;                      // when set, no call is ever answered
    QStringList calls;                        // member names received, in order
    std::optional<QVariantList> getAllAnswer; // when set, GetAll is answered with these

    // Sends PropertiesChanged for the player interface with the current metadata and status.
    void announce();
    // Leaves the bus (as a quitting player does).
    void quit();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QString busName_;
    QString connectionName_;
    QDBusConnection connection_;
    bool registered_ = false;
};

} // namespace ovelin
