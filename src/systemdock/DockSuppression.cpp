/*
 * Hides a dock by writing override values into its preference domain, and later puts the earlier
 * values back from a keyfile. suppress() narrows the overrides to what the domain accepts, saves
 * the user's values if no backup exists, then writes and applies. restore() checks the whole
 * backup first, writes back or resets the keys that still hold their override, applies, and
 * deletes the file last. That order makes a failure recoverable: the backup is there before the
 * first write and stays until the old settings are applied.
 */
#include "systemdock/DockSuppression.h"

#include "platform/api/PreferenceDomain.h"
#include "systemdock/DesktopSystemDock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace ovelin {

DockSuppression::DockSuppression(PreferenceDomain& domain, QList<DockOverride> overrides,
                                 QString backupPath, Apply apply)
    : domain_(domain), overrides_(std::move(overrides)), backupPath_(std::move(backupPath)),
      apply_(std::move(apply)) {}

// suppress() and restore() compare these values as plain strings with what userValue() returns, so
// they are kept in the domain's spelling and not as given in overrides_.
DockSuppression::Values DockSuppression::applicableOverrides() const {
    Values result;
    for (const DockOverride& o : overrides_) {
        // A key missing from this version of the dock, or of another type here, is skipped
        // rather than written on a guess.
        if (std::optional<QString> value = domain_.canonical(o.key, o.value))
            result[o.key] = *value;
    }
    return result;
}

// A key left out here has no line in the backup, which restore() later turns into a reset instead
// of a write.
DockSuppression::Values DockSuppression::readPreferences(const Values& keys) const {
    Values result;
    for (const auto& entry : keys) {
        if (std::optional<QString> value = domain_.userValue(entry.first))
            result[entry.first] = *value;
    }
    return result;
}

std::optional<QString> DockSuppression::suppress() {
    const Values overrides = applicableOverrides();
    if (overrides.empty())
        return DesktopSystemDock::unsupportedDescription();
    const Values current = readPreferences(overrides);
    // Equal means the same keys with the same values, so a key the user never set counts as
    // different even if its default matches the override. When all match, no backup is made and a
    // later restore() has nothing to undo.
    if (current == overrides)
        return std::nullopt;
    // An existing backup holds the values from before the first hide; keep it.
    if (!QFileInfo::exists(backupPath_)) {
        // With no user values the file holds just its group line. It is still needed: its
        // existence lets restore() go ahead, and the missing keys tell it to reset.
        if (std::optional<QString> error = writeBackup(current))
            return error;
    }
    // If this fails the backup stays, and a retry keeps it instead of saving half-changed settings
    // as the user's own.
    if (std::optional<QString> error = domain_.write(overrides, {}))
        return error;
    return apply_();
}

std::optional<QString> DockSuppression::restore() {
    if (!QFileInfo::exists(backupPath_))
        return std::nullopt;
    const Values overrides = applicableOverrides();
    if (overrides.empty())
        return DesktopSystemDock::unsupportedDescription();
    Values backup;
    if (std::optional<QString> error = readBackup(overrides, backup))
        return error;

    const Values current = readPreferences(overrides);
    Values values;
    QStringList resets;
    // Say the override for autohide is true. If the domain now holds false, the key is skipped. If
    // it still holds true, a backup line autohide=false puts false into values, while no such line
    // puts the key into resets.
    for (const auto& [key, value] : overrides) {
        const auto now = current.find(key);
        if (now == current.end() || now->second != value)
            continue; // changed by the user since the hide: theirs now
        const auto before = backup.find(key);
        if (before != backup.end())
            values[key] = before->second;
        else
            resets.append(key);
    }
    // An error here or in apply_() returns with the backup in place, so restore() can be repeated.
    // Keys already put back no longer hold the override and are passed over, unless the old value
    // equals it.
    if (std::optional<QString> error = domain_.write(values, resets))
        return error;
    if (std::optional<QString> error = apply_())
        return error;
    QFile file(backupPath_);
    // Reported although the settings are back: a leftover file would make the next suppress() keep
    // these old values instead of saving the current ones.
    if (!file.remove()) {
        return QCoreApplication::translate(
                   "SystemDock", "Your dock settings were restored, but the backup %1 could not be "
                                 "deleted: %2")
            .arg(backupPath_, file.errorString());
    }
    return std::nullopt;
}

// Only the first line that is neither blank nor a comment decides, and the rest of the file is not
// checked; that is left to readBackup(). A file that can't be opened gives the same answer as a
// missing one.
std::optional<QString> DockSuppression::backupGroup(const QString& backupPath) {
    QFile file(backupPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']'))
            return line.mid(1, line.size() - 2);
        return std::nullopt;
    }
    return std::nullopt;
}

// The backup is a keyfile in the notation of `dconf dump`: one group named after the domain's
// settings tree, one "key=value" line per key the user had set.
std::optional<QString> DockSuppression::writeBackup(const Values& values) const {
    QString text = QStringLiteral("[%1]\n").arg(domain_.path());
    for (const auto& [key, value] : values)
        text += key + u'=' + value + u'\n';
    const QString dir = QFileInfo(backupPath_).absolutePath();
    QSaveFile file(backupPath_);
    // The folder must exist before open(), because QSaveFile creates its temporary file there.
    if (!QDir().mkpath(dir)) {
        return QCoreApplication::translate(
                   "SystemDock", "Could not save a backup of your dock settings: the folder %1 "
                                 "could not be created.")
            .arg(dir);
    }
    // QSaveFile replaces the target only in commit(), so a failed save leaves no partial backup
    // that a later suppress() would take for a complete one.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        return QCoreApplication::translate(
                   "SystemDock", "Could not save a backup of your dock settings to %1: %2")
            .arg(backupPath_, file.errorString());
    }
    return std::nullopt;
}

std::optional<QString> DockSuppression::readBackup(const Values& overrides, Values& values) const {
    QFile file(backupPath_);
    if (!file.open(QIODevice::ReadOnly)) {
        return QCoreApplication::translate(
                   "SystemDock", "Could not read the backup of your dock settings at %1: %2")
            .arg(backupPath_, file.errorString());
    }
    const QByteArray bytes = file.readAll();
    auto invalid = [this](qsizetype line) {
        return QCoreApplication::translate(
                   "SystemDock", "The backup of your dock settings at %1 is damaged (line %2); "
                                 "nothing was changed.")
            .arg(backupPath_)
            .arg(line);
    };
    QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes)
        return invalid(1);
    const QStringList lines = text.split(u'\n');
    std::optional<QString> group;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // One group only, and it must be this dock's.
            if (group || line.mid(1, line.size() - 2) != domain_.path())
                return invalid(i + 1);
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // An entry before the group line, without "=" (-1) or with an empty key (0) is damage. The
        // split is at the first "=", so "a=b=c" gives key "a" and value "b=c".
        if (!group || eq <= 0)
            return invalid(i + 1);
        const QString key = line.left(eq).trimmed();
        // With a repeated key there is no telling which value was the user's, so the file is
        // refused.
        if (values.count(key))
            return invalid(i + 1);
        values[key] = line.mid(eq + 1).trimmed();
    }

    // Every backed-up value must be one the dock accepts, before anything is changed.
    for (auto it = values.begin(); it != values.end();) {
        if (!overrides.count(it->first)) {
            it = values.erase(it); // never owned, so never written
            continue;
        }
        std::optional<QString> value = domain_.canonical(it->first, it->second);
        if (!value) {
            return QCoreApplication::translate(
                       "SystemDock", "The backup of your dock settings at %1 holds a value of the "
                                     "wrong type for \"%2\"; nothing was changed.")
                .arg(backupPath_, it->first);
        }
        it->second = *value;
        ++it;
    }
    return std::nullopt;
}

} // namespace ovelin
