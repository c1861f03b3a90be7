#include "systemdock/DesktopSystemDock.h"

#include "platform/api/PreferenceDomain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace ovelin {

DesktopSystemDock::DesktopSystemDock(const DesktopDocks& docks, BarEdge edge, QString backupPath)
    : docks_(docks), edge_(std::move(edge)), backupPath_(std::move(backupPath)) {}

QList<DockOverride> DesktopSystemDock::dashToDockOverrides() {
    return {
        {QStringLiteral("dock-fixed"), QStringLiteral("false")},
        {QStringLiteral("autohide"), QStringLiteral("true")},
        {QStringLiteral("intellihide"), QStringLiteral("false")},
        {QStringLiteral("require-pressure-to-show"), QStringLiteral("false")},
        {QStringLiteral("show-delay"), QStringLiteral("86400.0")},
    };
}

QList<DockOverride> DesktopSystemDock::overridesFor(DesktopDockKind kind) {
    switch (kind) {
    case DesktopDockKind::dashToDock:
        return dashToDockOverrides();
    case DesktopDockKind::plank:
        return {{QStringLiteral("hide-mode"), QStringLiteral("'auto'")}};
    case DesktopDockKind::xfcePanel:
        // 2: always hide.
        return {{QStringLiteral("autohide-behavior"), QStringLiteral("2")}};
    case DesktopDockKind::cinnamonPanel:
        return {{QStringLiteral("autohide"), QStringLiteral("'true'")}};
    case DesktopDockKind::matePanel:
        return {{QStringLiteral("auto-hide"), QStringLiteral("true")}};
    case DesktopDockKind::plasmaPanel:
        return {{QStringLiteral("hiding"), QStringLiteral("autohide")}};
    }
    return {};
}

DockPosition DesktopSystemDock::barEdge(const DockPreferences& preferences) {
    std::map<DockPosition, int> count;
    for (const DockDisplayPreferences& display : preferences.displays)
        ++count[display.position];
    DockPosition edge = DockPosition::bottom;
    for (DockPosition position : allDockPositions) {
        if (count[position] > count[edge])
            edge = position;
    }
    return edge;
}

QString DesktopSystemDock::defaultBackupPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ovelin/SystemDock.ini");
}

std::optional<QString> DesktopSystemDock::suppress() {
    std::optional<FoundDock> dock = docks_.find(edge_());
    if (!dock)
        return unsupportedDescription();
    return run(*dock, true);
}

std::optional<QString> DesktopSystemDock::restore() {
    // Without a backup there is nothing to restore, but a desktop without a dock still hears so.
    if (!QFileInfo::exists(backupPath_))
        return docks_.find(edge_()) ? std::nullopt : std::optional(unsupportedDescription());
    // The backup names the dock it came from, wherever that is now; a backup that names none
    // is judged against the dock at the edge, which reports it damaged.
    const std::optional<QString> group = DockSuppression::backupGroup(backupPath_);
    std::optional<FoundDock> dock = group ? docks_.open(*group) : std::nullopt;
    if (!dock)
        dock = docks_.find(edge_());
    if (!dock)
        return unsupportedDescription();
    return run(*dock, false);
}

bool DesktopSystemDock::isSupported() const {
    std::optional<FoundDock> dock = docks_.find(edge_());
    return dock && DockSuppression(*dock->domain, overridesFor(dock->kind), backupPath_, [] {
                       return std::optional<QString>();
                   }).isSupported();
}

QString DesktopSystemDock::dockName() const {
    std::optional<FoundDock> dock = docks_.find(edge_());
    return dock ? dock->name : QString();
}

std::optional<QString> DesktopSystemDock::run(FoundDock& dock, bool hide) {
    PreferenceDomain& domain = *dock.domain;
    // The desktops apply their docks' settings live: "restarting" the dock is making sure the
    // written values reached the settings store.
    DockSuppression suppression(domain, overridesFor(dock.kind), backupPath_, [&domain] {
        domain.flush();
        return std::optional<QString>();
    });
    if (!hide)
        return suppression.restore();
    // A backup of another dock means that one is still hidden: hiding a second would leave
    // it without a backup of its own.
    const std::optional<QString> group = DockSuppression::backupGroup(backupPath_);
    if (suppression.isSupported() && group && *group != domain.path()) {
        const std::optional<FoundDock> hidden = docks_.open(*group);
        return QCoreApplication::translate("SystemDock",
                                           "Ovelin keeps %1 hidden; restore it before hiding %2.")
            .arg(hidden ? hidden->name : *group, dock.name);
    }
    return suppression.suppress();
}

} // namespace ovelin
