/*
 * Keeps the latest launcher entry announced for each application and turns it into the small badge
 * its tile shows. An update goes through apply, which normalises the desktop id, moves the entry
 * to its new sender, merges the properties that parse and emits changed only if the visible badge
 * differs. Two hashes must stay in step: entries by id, and each sender's ids in order of update,
 * so a departing sender's entries are found directly and a full table can choose what to drop.
 * Tiles read the result through badgeFor.
 */
#include "services/LauncherBadges.h"

#include "platform/api/LauncherEntries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ovelin {

namespace {

// The type is compared first because toBool would also convert numbers and strings.
std::optional<bool> boolOf(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<bool>())
        return std::nullopt;
    return value.toBool();
}

// Integers of any D-Bus width; a whole double too, as some senders use one.
std::optional<qint64> countOf(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::ULongLong: {
        // Saturates, since a plain cast of a larger value would turn negative and apply would then
        // store it as 0.
        const qulonglong v = value.toULongLong();
        return v > qulonglong(std::numeric_limits<qint64>::max())
                   ? std::numeric_limits<qint64>::max()
                   : qint64(v);
    }
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        // Bounded before rounding, because llround has no defined result for a double outside its
        // range. 2.5 gives 3, -4 gives 0.
        return d <= 0 ? 0 : d >= 1e15 ? qint64(1e15) : qint64(std::llround(d));
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> progressOf(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<double>())
        return std::nullopt;
    const double d = value.toDouble();
    // NaN would pass through clamp and compare unequal to itself, so apply would see a change on
    // each update while progress shows. Infinities clamp to 0 or 1.
    if (std::isnan(d))
        return std::nullopt;
    return std::clamp(d, 0.0, 1.0);
}

// With or without the scheme, "firefox" and "firefox.desktop" both become "firefox.desktop". An
// empty id stays empty so that apply can refuse it.
QString idOfUri(const QString& uri) {
    static const QString scheme = QStringLiteral("application://");
    QString id = uri.startsWith(scheme) ? uri.mid(scheme.size()) : uri;
    if (!id.isEmpty() && !id.endsWith(QLatin1String(".desktop")))
        id += QLatin1String(".desktop");
    return id;
}
} // namespace

LauncherBadges::LauncherBadges(QObject* parent) : QObject(parent) {}

LauncherBadges::LauncherBadges(LauncherEntries& source, QObject* parent) : QObject(parent) {
    connect(&source, &LauncherEntries::updated, this, &LauncherBadges::apply);
    connect(&source, &LauncherEntries::senderGone, this, &LauncherBadges::forgetSender);
}

void LauncherBadges::apply(const QString& sender, const QString& appUri,
                           const QVariantMap& properties) {
    const QString id = idOfUri(appUri);
    // desktopIdOf yields no id with a slash, so such an entry could never match a tile.
    if (id.isEmpty() || id.contains(QLatin1Char('/')))
        return;
    auto it = entries_.find(id);
    const bool existed = it != entries_.end();
    if (!existed) {
        // Room is made before the insert: a fresh entry has updatedAt 0 and would itself be picked
        // as the oldest.
        if (entries_.size() >= maxEntries)
            makeRoomFor(sender);
        it = entries_.insert(id, Entry{});
    } else {
        // Removed even when the sender is the same, since the append below then puts the id last
        // and keeps the list in order of update.
        const auto ids = idsBySender_.find(it->sender);
        if (ids != idsBySender_.end()) {
            ids->removeOne(id);
            if (ids->isEmpty())
                idsBySender_.erase(ids);
        }
    }
    Entry& entry = *it;
    const TileBadge before = existed ? badgeOf(entry) : TileBadge{};
    entry.sender = sender;
    entry.updatedAt = ++updates_;
    idsBySender_[sender].append(id);
    for (auto p = properties.cbegin(); p != properties.cend(); ++p) {
        const QString& key = p.key();
        if (key == QLatin1String("count")) {
            if (const auto v = countOf(*p))
                entry.count = std::max<qint64>(*v, 0);
        } else if (key == QLatin1String("count-visible")) {
            if (const auto v = boolOf(*p))
                entry.countVisible = *v;
        } else if (key == QLatin1String("progress")) {
            if (const auto v = progressOf(*p))
                entry.progress = *v;
        } else if (key == QLatin1String("progress-visible")) {
            if (const auto v = boolOf(*p))
                entry.progressVisible = *v;
        } else if (key == QLatin1String("urgent")) {
            if (const auto v = boolOf(*p))
                entry.urgent = *v;
        }
    }
    // A count of 5 sent while count-visible is false is stored without a signal; a later update
    // carrying only count-visible true then shows 5 and emits.
    if (badgeOf(entry) != before)
        Q_EMIT changed(id);
}

void LauncherBadges::forgetSender(const QString& sender) {
    // Taking the list out first gives the loop its own copy, which a slot run by changed cannot
    // alter.
    const QStringList ids = idsBySender_.take(sender);
    for (const QString& id : ids) {
        const auto it = entries_.find(id);
        if (it == entries_.end())
            continue;
        // Worked out before the erase, which invalidates the iterator.
        const bool shown = badgeOf(*it) != TileBadge{};
        entries_.erase(it);
        if (shown)
            Q_EMIT changed(id);
    }
}

void LauncherBadges::makeRoomFor(const QString& sender) {
    // A sender naming ever new ids pushes out its own entries, not other applications'.
    const auto own = idsBySender_.constFind(sender);
    if (own != idsBySender_.cend() && !own->isEmpty()) {
        drop(entries_.find(own->first()));
        return;
    }
    // This linear scan is reached only with a full table and a sender holding nothing.
    auto oldest = entries_.begin();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->updatedAt < oldest->updatedAt)
            oldest = it;
    }
    drop(oldest);
}

void LauncherBadges::drop(QHash<QString, Entry>::iterator it) {
    if (it == entries_.end())
        return;
    // Copied, because erase destroys the key that the signal still needs.
    const QString id = it.key();
    const auto ids = idsBySender_.find(it->sender);
    if (ids != idsBySender_.end()) {
        ids->removeOne(id);
        if (ids->isEmpty())
            idsBySender_.erase(ids);
    }
    const bool shown = badgeOf(*it) != TileBadge{};
    entries_.erase(it);
    if (shown)
        Q_EMIT changed(id);
}

TileBadge LauncherBadges::badgeFor(const QString& entryPath) const {
    // Asked for every tile of every painted frame; most sessions have no entries at all.
    if (entries_.isEmpty())
        return {};
    const auto it = entries_.constFind(desktopIdOf(entryPath));
    return it == entries_.cend() ? TileBadge{} : badgeOf(*it);
}

QString LauncherBadges::desktopIdOf(const QString& entryPath) {
    static const QString folder = QStringLiteral("/applications/");
    // The last match counts if the folder name occurs twice. A bare id has no slash at all:
    // lastIndexOf gives -1, so mid(0) returns it whole.
    const int at = entryPath.lastIndexOf(folder);
    if (at < 0)
        return entryPath.mid(entryPath.lastIndexOf(QLatin1Char('/')) + 1);
    QString id = entryPath.mid(at + folder.size());
    id.replace(QLatin1Char('/'), QLatin1Char('-'));
    return id;
}

TileBadge LauncherBadges::badgeOf(const Entry& entry) {
    TileBadge badge;
    // A visible count of 0 equals no badge, whereas a visible progress of 0 is held as 0.0 and
    // differs from none.
    if (entry.countVisible && entry.count > 0)
        badge.count = entry.count;
    if (entry.progressVisible)
        badge.progress = entry.progress;
    badge.urgent = entry.urgent;
    return badge;
}

} // namespace ovelin
