#pragma once

#include "platform/linux/AppMatcher.h"

#include <QObject>
#include <QSet>
#include <optional>

namespace ovelin {

// The installed desktop entries as GIO sees them (XDG precedence, Hidden entries dropped),
// indexed for window matching. Rebuilt when GIO's app-info monitor reports a change.
// Main thread only (GIO delivers the monitor signal on the main context Qt runs).
class AppCatalog : public QObject {
    Q_OBJECT
public:
    explicit AppCatalog(QObject* parent = nullptr);
    ~AppCatalog() override;

    const AppMatcher& matcher() const { return m_matcher; }
    // Reads every entry again.
    void reload();
    // Entries outside the application dirs that should still match windows (pinned files);
    // installed entries win over them.
    void setExtraPaths(const QStringList& paths);
    const QStringList& extraPaths() const { return m_extraPaths; }
    // Whether an installed entry has this path.
    bool contains(const QString& path) const { return m_paths.contains(path); }

    // One entry read through GIO; nothing when the file is not a valid application entry.
    static std::optional<AppEntry> readEntry(const QString& path);

Q_SIGNALS:
    void changed();

private:
    void rebuild();

    QList<AppEntry> m_entries;
    QSet<QString> m_paths;
    QStringList m_extraPaths;
    AppMatcher m_matcher;
    void* m_monitor = nullptr; // GAppInfoMonitor*
    unsigned long m_handler = 0;
};

} // namespace ovelin
