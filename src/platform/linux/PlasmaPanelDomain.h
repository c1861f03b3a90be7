#pragma once

#include "platform/linux/BusPanelDomain.h"

#include <optional>

namespace ovelin {

// One Plasma panel's hiding mode ("none", "autohide", "windowscover", "windowsbelow", and
// Plasma 6's "dodgewindows" and "windowsgobelow") as a preference domain with the single key
// "hiding", changed through plasmashell's scripting interface (org.kde.PlasmaShell
// evaluateScript), which applies it live. That call answers nothing but errors, so a script
// that reads throws its answer behind a marker and the error text carries it back. A panel
// always has a mode: it counts as the user's. Main thread only; every call has a short timeout.
class PlasmaPanelDomain final : public BusPanelDomain {
public:
    PlasmaPanelDomain(QDBusConnection bus, int panelId);

    static QString serviceName() { return QStringLiteral("org.kde.PlasmaShell"); }
    // "plasma/panels/ID"
    static QString pathPrefix() { return QStringLiteral("plasma/panels/"); }

    // The panels in Plasma's order, each at its location ("floating" for none); nothing when
    // plasmashell does not answer.
    static std::optional<QList<Panel>> panels(const QDBusConnection& bus);

    std::optional<QString> userValue(const QString& key) const override;
    std::optional<QString> canonical(const QString& key, const QString& text) const override;
    std::optional<QString> write(const std::map<QString, QString>& values,
                                 const QStringList& resets) override;
};

} // namespace ovelin
