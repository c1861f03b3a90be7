#pragma once

#include "systemdock/DockSuppression.h"
#include "systemdock/SystemDock.h"

#include <functional>
#include <memory>

namespace ovelin {

class PreferenceDomain;

// The desktop's dock reached through its preference domain. Each command opens the domain
// afresh (the dock may have been installed or removed since the last one) and runs one
// DockSuppression over it. Main thread only; owned by the composition root.
class DesktopSystemDock final : public SystemDock {
public:
    // Opens the dock's domain; null when this desktop does not have it.
    using OpenDomain = std::function<std::unique_ptr<PreferenceDomain>()>;

    DesktopSystemDock(OpenDomain openDomain, QList<DockOverride> overrides, QString backupPath);

    std::optional<QString> suppress() override;
    std::optional<QString> restore() override;
    bool isSupported() const override;

    static QString unsupportedDescription() {
        return QStringLiteral("This desktop's dock is not supported.");
    }

    // GNOME's Ubuntu Dock and Dash to Dock share this schema.
    static QString dashToDockSchema() {
        return QStringLiteral("org.gnome.shell.extensions.dash-to-dock");
    }
    // The settings that keep that dock hidden: not fixed, auto-hiding, not dodging windows, no
    // pressure barrier, and a day at the edge before it shows.
    static QList<DockOverride> dashToDockOverrides();
    // $XDG_DATA_HOME/ovelin/SystemDock.ini
    static QString defaultBackupPath();

private:
    std::optional<QString> run(bool hide);

    OpenDomain openDomain_;
    QList<DockOverride> overrides_;
    QString backupPath_;
};

} // namespace ovelin
