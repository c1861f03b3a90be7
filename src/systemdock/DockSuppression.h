#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace ovelin {

class PreferenceDomain;

// One setting of the desktop's dock and the value that keeps the dock out of the way, in the
// domain's text notation.
struct DockOverride {
    QString key;
    QString value;
};

// Hides the desktop's dock by writing the overrides into its preference domain, and restores the
// user's values from a backup taken before the first hide. Whether the dock is hidden is known
// only from the domain's values and from whether the backup exists; this object keeps nothing
// between calls. Made afresh for each command; main thread only.
//
// Keys the domain lacks (an older dock) are skipped. On restore only "owned" keys are touched:
// those still holding the override value. A key the user changed since is left as it is.
class DockSuppression {
public:
    // Makes written settings take effect; nothing on success, else a description.
    using Apply = std::function<std::optional<QString>()>;

    DockSuppression(PreferenceDomain& domain, QList<DockOverride> overrides, QString backupPath,
                    Apply apply);

    // Nothing on success, else a description of the failure for the user.
    std::optional<QString> suppress();
    std::optional<QString> restore();
    // Whether the domain has any of the keys to override: a dock these commands can change.
    bool isSupported() const { return !applicableOverrides().empty(); }
    // The settings tree a backup file names in its group; nothing when there is no file or
    // its first line of content is no group.
    static std::optional<QString> backupGroup(const QString& backupPath);

private:
    using Values = std::map<QString, QString>;

    // The overrides this domain has, as its canonical values.
    Values applicableOverrides() const;
    // The user's values of the given keys; keys the user never set are absent.
    Values readPreferences(const Values& keys) const;
    std::optional<QString> writeBackup(const Values& values) const;
    // The backup's values, or a description of why it cannot be used.
    std::optional<QString> readBackup(const Values& overrides, Values& values) const;

    PreferenceDomain& domain_;
    QList<DockOverride> overrides_;
    QString backupPath_;
    Apply apply_;
};

} // namespace ovelin
