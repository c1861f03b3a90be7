#pragma once

#include "platform/api/Notifications.h"

namespace ovelin {

// org.freedesktop.Notifications on the session bus. The call is asynchronous with a short
// timeout; a missing or silent server turns into unavailable().
class FreedesktopNotifications final : public Notifications {
    Q_OBJECT
public:
    using Notifications::Notifications;
    void notify(const QString& summary, const QString& body) override;

    static constexpr int timeoutMs = 1500;
};

} // namespace ovelin
