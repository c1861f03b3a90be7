#pragma once

#include "platform/api/PreferenceDomain.h"

#include <QDBusConnection>
#include <QList>

namespace ovelin {

// A desktop panel known by a number whose one setting Ovelin changes through a service on the
// session bus (xfconfd, plasmashell). The service applies changes live, so there is nothing to
// flush. Main thread only.
class BusPanelDomain : public PreferenceDomain {
public:
    struct Panel {
        int id = 0;
        // "top", "bottom", "left" or "right"; anything else for a floating panel.
        QString edge;
    };

    QString path() const override { return prefix_ + QString::number(panelId_); }
    bool hasKey(const QString& key) const override { return key == key_; }
    void flush() override {}

protected:
    // prefix: the path before the number ("plasma/panels/"); key: the one setting.
    BusPanelDomain(QDBusConnection bus, int panelId, QString prefix, QString key)
        : bus_(std::move(bus)), panelId_(panelId), prefix_(std::move(prefix)),
          key_(std::move(key)) {}

    QDBusConnection bus_;
    int panelId_;

private:
    QString prefix_;
    QString key_;
};

} // namespace ovelin
