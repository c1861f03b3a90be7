#pragma once

#include "platform/api/Workspace.h"

#include <memory>

namespace ovelin {

// Workspace on X11 + GIO: desktop entries from the XDG application dirs, client windows from
// _NET_CLIENT_LIST on Qt's own xcb connection. Main thread only. Without an X11 connection
// (offscreen, Wayland) no window is ever running, but launching and opening still work.
// When Qt has no icon theme beyond hicolor (no platform theme plugin), the constructor sets the
// desktop's icon theme (GNOME's icon-theme setting, else Adwaita when installed, else hicolor) so
// entry icons resolve.
class LinuxWorkspace : public Workspace {
    Q_OBJECT
public:
    explicit LinuxWorkspace(QObject* parent = nullptr);
    ~LinuxWorkspace() override;

    QSet<QString> runningApplicationPaths() const override;
    bool activate(const QString& path) override;
    bool launch(const QString& path) override;
    bool openLocation(SystemLocation location) override;
    bool openSystemDockSettings() override;
    QString applicationName(const QString& path) const override;
    QIcon applicationIcon(const QString& path) const override;
    bool reduceMotion() const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ovelin
