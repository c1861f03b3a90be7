#pragma once

#include "platform/linux/AppMatcher.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <optional>

namespace ovelin {

// The installed desktop entries as GIO sees them (XDG precedence, Hidden entries dropped),
// indexed for window matching. Rebuilt once a burst of changes reported by GIO's app-info
// monitor has settled (a package install touches many files), reloadDelayMs after the last.
// Main thread only (GIO delivers the monitor signal on the main context Qt runs).
class AppCatalog : public QObject {
    Q_OBJECT
public:
    static constexpr int reloadDelayMs = 500;

    explicit AppCatalog(QObject* parent = nullptr);
    ~AppCatalog() override;

    const AppMatcher& matcher() const { return matcher_; }
    // Reads every entry again.
    void reload();
    // An entry outside the application dirs that should still match windows (a pinned file);
    // installed entries win over it. Each file is read once; the matcher is rebuilt once per
    // burst of additions (a bar asking for a thousand names), on the next pass of the event
    // loop or at flush(), which then emits changed().
    void addExtraPath(const QString& path);
    bool hasExtraPath(const QString& path) const { return extraPaths_.contains(path); }
    // Reads the entries again now if installed ones changed, and rebuilds the matcher now if
    // additions are waiting.
    void flush();
    // Whether an installed entry has this path.
    bool contains(const QString& path) const { return paths_.contains(path); }

    // One entry read through GIO; nothing when the file is not a valid application entry.
    static std::optional<AppEntry> readEntry(const QString& path);

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    QList<AppEntry> entries_;
    QSet<QString> paths_;
    QSet<QString> extraPaths_;     // every path added, readable or not
    QList<AppEntry> extraEntries_; // the readable ones, in the order they were added
    bool pending_ = false;
    QTimer reload_; // runs while installed entries changed and have not been read again
    AppMatcher matcher_;
    void* monitor_ = nullptr; // GAppInfoMonitor*
    unsigned long handler_ = 0;
};

} // namespace ovelin
