#pragma once

#include "platform/api/LauncherEntries.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSet>

namespace ovelin {

// Listens for com.canonical.Unity.LauncherEntry.Update from any sender on any object path,
// and for the bus's NameOwnerChanged to tell when one of those senders leaves. Both matches
// are broadcast signals, so the listener only wakes when something is said. While it lives it
// owns the launcher's bus name (com.canonical.Unity) unless another program does: that is
// what makes applications send their badges. Main thread only.
class UnityLauncherEntries : public LauncherEntries {
    Q_OBJECT
public:
    explicit UnityLauncherEntries(QDBusConnection bus = QDBusConnection::sessionBus(),
                                  QObject* parent = nullptr);
    ~UnityLauncherEntries() override;

    // Whether both matches were placed (false without a session bus).
    bool isListening() const { return listening_; }
    // Whether this object holds com.canonical.Unity (false when another program does), once
    // the bus has answered the request made at construction.
    bool ownsLauncherName() const { return ownsLauncherName_; }
    bool isAskingForLauncherName() const { return nameRequestPending_; }

private Q_SLOTS:
    void onUpdate(const QDBusMessage& message);
    void onNameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    QDBusConnection bus_;
    QSet<QString> senders_; // unique names that sent an update and are still on the bus
    bool listening_ = false;
    bool ownsLauncherName_ = false;
    bool nameRequestPending_ = false;
};

} // namespace ovelin
