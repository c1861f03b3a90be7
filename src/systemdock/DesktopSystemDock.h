#pragma once

#include "platform/api/DesktopDocks.h"
#include "systemdock/DockSuppression.h"
#include "systemdock/SystemDock.h"

#include <QCoreApplication>
#include <functional>

namespace ovelin {

// The desktop's dock or panel at the bar's edge, reached through its preference domain. Each
// command finds it afresh (it may have been moved, installed or removed since the last one) and
// runs one DockSuppression over it; a restore goes back to the dock the backup names. Main
// thread only; owned by the composition root.
class DesktopSystemDock final : public SystemDock {
public:
    // The edge the bars use now.
    using BarEdge = std::function<DockPosition()>;

    DesktopSystemDock(const DesktopDocks& docks, BarEdge edge, QString backupPath);

    std::optional<QString> suppress() override;
    std::optional<QString> restore() override;
    bool isSupported() const override;
    QString dockName() const override;

    static QString unsupportedDescription() {
        return QCoreApplication::translate("SystemDock", "This desktop's dock is not supported.");
    }

    // The settings that keep each kind of dock out of the way.
    static QList<DockOverride> overridesFor(DesktopDockKind kind);
    // GNOME's dock: not fixed, auto-hiding, not dodging windows, no pressure barrier, and a
    // day at the edge before it shows.
    static QList<DockOverride> dashToDockOverrides();
    // The edge most displays' bars use (bottom first on a tie, then left, then right).
    static DockPosition barEdge(const DockPreferences& preferences);
    // $XDG_DATA_HOME/ovelin/SystemDock.ini
    static QString defaultBackupPath();

private:
    std::optional<QString> run(FoundDock& dock, bool hide);

    const DesktopDocks& docks_;
    BarEdge edge_;
    QString backupPath_;
};

} // namespace ovelin
