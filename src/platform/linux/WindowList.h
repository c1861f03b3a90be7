#pragma once

#include "platform/api/Workspace.h"
#include "platform/linux/AppMatcher.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <optional>

namespace ovelin {

// The other applications' normal windows as one display server lists them (X11's client list,
// a Wayland compositor's toplevel list), matched to desktop entries. Window ids are the
// server's or the list's own, stable while the window lives. Main thread only.
class WindowList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Replaces the index and re-matches every known window.
    virtual void setMatcher(AppMatcher matcher) = 0;
    // Entry paths of the applications owning listed windows.
    virtual QSet<QString> paths() const = 0;
    // Windows that match no entry, grouped by their class or application id, sorted by name.
    virtual QList<WindowGroup> groups() const = 0;
    // Entries and groups with a window that demands attention.
    virtual QSet<QString> urgentPaths() const = 0;
    virtual QSet<QString> urgentGroups() const = 0;
    // A group's or an entry's windows, most recently used first.
    virtual QList<quint32> windowsOfGroup(const QString& key) const = 0;
    virtual QList<quint32> windowsOf(const QString& path) const = 0;
    // The most recently used window of an entry.
    virtual std::optional<quint32> mostRecentWindow(const QString& path) const = 0;
    // The window's own icon; null when it has none.
    virtual QImage icon(quint32 window) const = 0;
    virtual bool isTracked(quint32 window) const = 0;
    virtual QString title(quint32 window) const = 0;
    virtual void activate(quint32 window) = 0;
    virtual void close(quint32 window) = 0;
    // Where the window is, as far as the list knows (nothing: everywhere).
    virtual WindowPlace place(quint32) const { return {}; }

Q_SIGNALS:
    // The paths, the groups, which of them are urgent or the windows of entries changed.
    void pathsChanged();
    // What place() says of some window changed.
    void placesChanged();
};

} // namespace ovelin
