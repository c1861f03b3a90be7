#pragma once

#include "platform/api/PreferenceDomain.h"

#include <memory>

namespace ovelin {

// One Cinnamon panel's auto-hide as a preference domain with the single key "autohide"
// ('true', 'false' or 'intel'). Cinnamon keeps every panel's value in one list,
// org.cinnamon panels-autohide, as "ID:VALUE" entries: this domain reads and writes only its
// panel's entry and leaves the others as they are. Main thread only.
class CinnamonPanelDomain final : public PreferenceDomain {
public:
    // Nothing when the org.cinnamon schema is not installed.
    static std::unique_ptr<CinnamonPanelDomain> open(const QString& panelId);
    ~CinnamonPanelDomain() override;

    // The IDs of the enabled panels at an edge ("top", "bottom", "left", "right"), in the
    // order of org.cinnamon panels-enabled ("ID:MONITOR:EDGE" entries).
    static QStringList panelsAt(const QString& edge);
    // "org/cinnamon/panels-autohide/ID"
    static QString pathPrefix() { return QStringLiteral("org/cinnamon/panels-autohide/"); }

    QString path() const override;
    bool hasKey(const QString& key) const override;
    std::optional<QString> userValue(const QString& key) const override;
    std::optional<QString> canonical(const QString& key, const QString& text) const override;
    std::optional<QString> write(const std::map<QString, QString>& values,
                                 const QStringList& resets) override;
    void flush() override;

private:
    struct Handles;
    explicit CinnamonPanelDomain(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> d;
};

} // namespace ovelin
