#include "systemdock/DesktopSystemDock.h"

#include "platform/api/PreferenceDomain.h"

#include <QStandardPaths>

namespace ovelin {

DesktopSystemDock::DesktopSystemDock(OpenDomain openDomain, QList<DockOverride> overrides,
                                     QString backupPath)
    : openDomain_(std::move(openDomain)), overrides_(std::move(overrides)),
      backupPath_(std::move(backupPath)) {}

QList<DockOverride> DesktopSystemDock::dashToDockOverrides() {
    return {
        {QStringLiteral("dock-fixed"), QStringLiteral("false")},
        {QStringLiteral("autohide"), QStringLiteral("true")},
        {QStringLiteral("intellihide"), QStringLiteral("false")},
        {QStringLiteral("require-pressure-to-show"), QStringLiteral("false")},
        {QStringLiteral("show-delay"), QStringLiteral("86400.0")},
    };
}

QString DesktopSystemDock::defaultBackupPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/ovelin/SystemDock.ini");
}

std::optional<QString> DesktopSystemDock::suppress() {
    return run(true);
}

std::optional<QString> DesktopSystemDock::restore() {
    return run(false);
}

bool DesktopSystemDock::isSupported() const {
    const std::unique_ptr<PreferenceDomain> domain = openDomain_ ? openDomain_() : nullptr;
    return domain && DockSuppression(*domain, overrides_, backupPath_, [] {
                         return std::optional<QString>();
                     }).isSupported();
}

std::optional<QString> DesktopSystemDock::run(bool hide) {
    const std::unique_ptr<PreferenceDomain> domain = openDomain_ ? openDomain_() : nullptr;
    if (!domain)
        return unsupportedDescription();
    // The desktop applies its dock's settings live: "restarting" the dock is making sure the
    // written values reached the settings store.
    DockSuppression suppression(*domain, overrides_, backupPath_, [&domain] {
        domain->flush();
        return std::optional<QString>();
    });
    return hide ? suppression.suppress() : suppression.restore();
}

} // namespace ovelin
