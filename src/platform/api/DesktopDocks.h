#pragma once

#include "model/DockPreferences.h"
#include "platform/api/PreferenceDomain.h"

#include <QString>
#include <memory>
#include <optional>

namespace ovelin {

// The desktop docks and panels whose settings Ovelin knows how to change.
enum class DesktopDockKind { dashToDock, plank, xfcePanel, cinnamonPanel, matePanel, plasmaPanel };

// One dock or panel of the running desktop and the settings that control it.
struct FoundDock {
    DesktopDockKind kind;
    // For the user: "Xfce panel 2", "Plasma panel 3", "GNOME's Dash to Dock".
    QString name;
    std::unique_ptr<PreferenceDomain> domain;
};

// Finds the desktop's own dock or panel. Asked afresh for each command, as the user may have
// moved, added or removed one since. Main thread only; every question to another process has
// a short timeout.
class DesktopDocks {
public:
    virtual ~DesktopDocks() = default;
    // The running desktop's dock or panel at the edge (a running Plank first, then the
    // desktop named by XDG_CURRENT_DESKTOP, then GNOME's dock); nothing when there is none.
    virtual std::optional<FoundDock> find(DockPosition edge) const = 0;
    // The dock or panel whose settings tree is `path` (as PreferenceDomain::path() named it),
    // wherever it is now; nothing when it is gone or unknown.
    virtual std::optional<FoundDock> open(const QString& path) const = 0;
};

} // namespace ovelin
