#pragma once

#include "platform/api/Workspace.h"
#include "platform/linux/AppMatcher.h"
#include "platform/linux/WindowList.h"
#include "platform/linux/X11Support.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <functional>
#include <optional>

namespace ovelin {

// Follows the normal client windows of other applications through _NET_CLIENT_LIST and root
// PropertyNotify events on Qt's xcb connection, applying each change incrementally, and maps
// them to desktop entries. Keeps the most-recently-used order from _NET_ACTIVE_WINDOW.
// A window that is destroyed while still listed (window managers can lag behind a burst of
// short-lived windows) is dropped on its DestroyNotify or when it answers BadWindow.
// Main thread only.
class X11WindowTracker : public WindowList, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11WindowTracker(const x11::Connection& x, QObject* parent = nullptr);
    ~X11WindowTracker() override;

    void setMatcher(AppMatcher matcher) override;
    QSet<QString> paths() const override { return paths_; }
    // Normal windows that match no entry are grouped by WM_CLASS.
    QList<WindowGroup> groups() const override { return groups_; }
    QSet<QString> urgentPaths() const override { return urgentPaths_; }
    QSet<QString> urgentGroups() const override { return urgentGroups_; }
    QList<quint32> windowsOfGroup(const QString& key) const override;
    // The largest image of the window's _NET_WM_ICON; null when it sets none.
    QImage icon(quint32 window) const override;
    // The most recently active (else most recently mapped) normal window of an entry.
    std::optional<quint32> mostRecentWindow(const QString& path) const override;
    QList<quint32> windowsOf(const QString& path) const override;
    bool isTracked(quint32 window) const override { return windows_.contains(window); }
    // The window's title (_NET_WM_NAME, else WM_NAME), read when asked: titles change too often
    // to follow.
    QString title(quint32 window) const override;
    // Asks the window manager to activate a window (_NET_ACTIVE_WINDOW, from a pager).
    void activate(quint32 window) override;
    // Asks the window manager to close a window (_NET_CLOSE_WINDOW, from a pager).
    void close(quint32 window) override;
    // Forgets every window and reads the client list again.
    void rescan();
    int windowCount() const { return int(windows_.size()); }

Q_SIGNALS:
    // _NET_ACTIVE_WINDOW changed to a tracked window (after its use order was updated).
    void activeWindowChanged(quint32 window);

private:
    struct Window {
        WindowIdentity identity;
        uint32_t pid = 0;
        bool normal = false;
        QString path;
        QString group; // set for a normal window without an entry
        bool urgent = false;
        quint64 stamp = 0; // higher = used more recently
    };
    // Property requests of one window, sent together and collected later.
    struct Fetch;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void readClientList();
    void readActiveWindow();
    Fetch request(xcb_window_t window);
    // False when the window answered BadWindow: it is already destroyed.
    bool collect(xcb_window_t window, Fetch& fetch, Window& into);
    void forget(xcb_window_t window);
    void refetch(xcb_window_t window);
    QString matchWindow(const Window& w) const;
    static QString groupKey(xcb_window_t window, const Window& w);
    QList<xcb_window_t> windowsWhere(const std::function<bool(const Window&)>& take) const;
    void publish();
    void sendToRoot(xcb_window_t window, xcb_atom_t type, uint32_t data0, uint32_t data1);

    x11::Connection x_;
    std::array<xcb_atom_t, x11::AtomCount> atoms_{};
    AppMatcher matcher_;
    QHash<xcb_window_t, Window> windows_;
    QSet<QString> paths_;
    QList<WindowGroup> groups_;
    QSet<QString> urgentPaths_;
    QSet<QString> urgentGroups_;
    QSet<xcb_window_t> listed_; // the windows of entries, as last published
    quint64 clock_ = 0;
};

} // namespace ovelin
