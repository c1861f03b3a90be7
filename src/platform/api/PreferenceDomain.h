#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace ovelin {

// The typed settings of another desktop component, such as the desktop's own dock (a GSettings
// schema on GNOME). Values travel as text in the domain's own notation (GVariant text for
// GSettings) so callers never handle its value types; every value a domain hands out is in its
// canonical form, so two values of one key are equal exactly when their texts are.
// Main thread only; an instance stands for one domain and is cheap to make per command.
class PreferenceDomain {
public:
    virtual ~PreferenceDomain() = default;

    // Names the domain's settings tree, e.g. "org/gnome/shell/extensions/dash-to-dock".
    virtual QString path() const = 0;
    // Whether this version of the domain has the key (older versions lack some).
    virtual bool hasKey(const QString& key) const = 0;
    // The value the user set for the key; nothing when the user never set one (the default
    // applies) or the domain has no such key.
    virtual std::optional<QString> userValue(const QString& key) const = 0;
    // The text read as a value of the key's type, in canonical form; nothing when it is not one.
    virtual std::optional<QString> canonical(const QString& key, const QString& text) const = 0;
    // Sets every value and resets every listed key to its default, all in one step: when any of
    // them cannot be written nothing changes. Nothing on success, else a description.
    virtual std::optional<QString> write(const std::map<QString, QString>& values,
                                         const QStringList& resets) = 0;
    // Flushes written changes to the store the component reads, so it picks them up.
    virtual void flush() = 0;
};

} // namespace ovelin
