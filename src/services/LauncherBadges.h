#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace ovelin {

class LauncherEntries;

// What a tile shows from its application's launcher entry.
struct TileBadge {
    qint64 count = 0;               // shown while above 0; the tile words it for its room
    std::optional<double> progress; // 0..1 while shown
    bool urgent = false;

    bool operator==(const TileBadge&) const = default;
};

// The launcher entries applications announced, by desktop file id. Updates are partial: each
// key an update carries replaces the one held, the others stay. Values of the wrong type or out
// of range are clamped or dropped, never trusted: a negative count shows no badge, progress is
// held to 0..1 and NaN is ignored. An entry belongs to the last sender that updated it and is
// forgotten when that sender leaves the bus. At most maxEntries are held: a new one past that
// pushes out its own sender's least recently updated entry, or, for a sender holding none, the
// least recently updated of all. Main thread only.
class LauncherBadges : public QObject {
    Q_OBJECT
public:
    explicit LauncherBadges(QObject* parent = nullptr);
    // Follows a source of updates for as long as both live.
    explicit LauncherBadges(LauncherEntries& source, QObject* parent = nullptr);

    // Far more applications than a session runs; any program on the bus may name ids at will.
    static constexpr int maxEntries = 256;

    void apply(const QString& sender, const QString& appUri, const QVariantMap& properties);
    void forgetSender(const QString& sender);

    // The badge of the tile for a desktop entry path (or a bare desktop file id).
    TileBadge badgeFor(const QString& entryPath) const;
    int entryCount() const { return int(entries_.size()); }
    // "firefox.desktop" for /usr/share/applications/firefox.desktop; entries in subfolders of
    // an applications folder join the folders with "-" (kde4/a.desktop is kde4-a.desktop).
    static QString desktopIdOf(const QString& entryPath);

Q_SIGNALS:
    // The badge of the application with this desktop file id changed.
    void changed(const QString& desktopId);

private:
    struct Entry {
        QString sender;
        quint64 updatedAt = 0; // order of updates, for choosing what goes when full
        qint64 count = 0;
        bool countVisible = false;
        double progress = 0;
        bool progressVisible = false;
        bool urgent = false;
    };
    static TileBadge badgeOf(const Entry& entry);
    void makeRoomFor(const QString& sender);
    void drop(QHash<QString, Entry>::iterator it);

    QHash<QString, Entry> entries_;           // desktop file id -> what its application said
    QHash<QString, QStringList> idsBySender_; // least recently updated first
    quint64 updates_ = 0;
};

} // namespace ovelin
