#pragma once

#include "platform/api/DesktopDocks.h"
#include "platform/linux/BusPanelDomain.h"

#include <QDBusConnection>
#include <functional>

namespace ovelin {

// Finds the desktop's dock on Linux. Plank counts when a process named "plank" of this user
// runs; the desktop panels by XDG_CURRENT_DESKTOP: Xfce's panels through xfconfd (their
// position property), Cinnamon's by org.cinnamon panels-enabled, MATE's toplevels by their
// orientation key, Plasma's panels by their location as plasmashell's scripting tells it. GNOME's
// Dash to Dock / Ubuntu Dock is taken wherever its schema is installed and nothing else matched.
// Main thread only.
class LinuxDesktopDocks final : public DesktopDocks {
public:
    // currentDesktop: XDG_CURRENT_DESKTOP's value; procDir: where processes are listed.
    LinuxDesktopDocks(QString currentDesktop, QDBusConnection bus,
                      QString procDir = QStringLiteral("/proc"));

    std::optional<FoundDock> find(DockPosition edge) const override;
    std::optional<FoundDock> open(const QString& path) const override;

    static QString dashToDockSchema() {
        return QStringLiteral("org.gnome.shell.extensions.dash-to-dock");
    }

private:
    bool desktopIs(const char* name) const;
    bool plankRunning() const;
    // Whether the service is on the bus or the bus starts it on demand.
    bool reachable(const QString& service) const;
    using PanelList =
        std::function<std::optional<QList<BusPanelDomain::Panel>>(const QDBusConnection&)>;
    // The first panel at the edge that a service on the bus lists.
    std::optional<FoundDock> busPanelAt(const QString& service, const PanelList& panels,
                                        const QString& prefix, const QString& edge) const;
    std::optional<FoundDock> cinnamonPanelAt(const QString& edge) const;

    QStringList desktops_;
    QDBusConnection bus_;
    QString procDir_;
};

} // namespace ovelin
