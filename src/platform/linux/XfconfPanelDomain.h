#pragma once

#include "platform/linux/BusPanelDomain.h"

#include <optional>

namespace ovelin {

// One Xfce panel's settings in the xfconf channel "xfce4-panel" (/panels/panel-N/...), reached
// through xfconfd's D-Bus service org.xfce.Xfconf, which xfce4-panel follows live. Values are
// unsigned numbers as text ("2"); only autohide-behavior is offered (0 never, 1 intelligently,
// 2 always). A property that does not exist is one the user never set. Main thread only;
// every call has a short timeout.
class XfconfPanelDomain final : public BusPanelDomain {
public:
    XfconfPanelDomain(QDBusConnection bus, int panelId);

    static QString serviceName() { return QStringLiteral("org.xfce.Xfconf"); }
    // "xfce4-panel/panels/panel-N"
    static QString pathPrefix() { return QStringLiteral("xfce4-panel/panels/panel-"); }

    // The panels in the order of /panels, each with the edge its position property
    // ("p=N;x=…;y=…", N being xfce4-panel's snap position) and mode put it on; nothing when
    // xfconfd does not answer.
    static std::optional<QList<Panel>> panels(const QDBusConnection& bus);
    // The edge for a snap position and panel mode (0 horizontal, 1 vertical, 2 deskbar):
    // a corner lies on the top or bottom edge for a horizontal panel, else on the side.
    static QString edgeOf(int snapPosition, int mode);

    std::optional<QString> userValue(const QString& key) const override;
    std::optional<QString> canonical(const QString& key, const QString& text) const override;
    std::optional<QString> write(const std::map<QString, QString>& values,
                                 const QStringList& resets) override;

private:
    // "/panels/panel-N/KEY"
    QString property(const QString& key) const;
};

} // namespace ovelin
