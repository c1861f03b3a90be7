#pragma once

#include "platform/api/WindowFrames.h"
#include "platform/linux/WindowList.h"

#include <QHash>
#include <functional>
#include <memory>

namespace ovelin {

class WaylandConnection;

// Other applications' windows as a Wayland compositor lists them to a privileged client,
// read on Ovelin's own connection. The protocols differ (KWin's window management, wlroots'
// foreign toplevels); what they tell is kept and published here: each window's changes are
// applied as they come, the sets are published once per batch of events read. Application
// ids go through the matcher as X11 window classes do. Main thread only.
class WaylandWindowList : public WindowList {
    Q_OBJECT
public:
    enum class Protocol { plasma, wlroots };

    // KWin's list where the compositor offers it, else wlroots'; nothing when it offers
    // neither. ownAppId names Ovelin's own windows, which are left out. Waits at most
    // timeoutMs for the windows already open.
    static std::unique_ptr<WaylandWindowList> create(std::shared_ptr<WaylandConnection> c,
                                                     const QString& ownAppId, int timeoutMs);
    ~WaylandWindowList() override;

    virtual Protocol protocol() const = 0;
    // Asks the compositor to minimise the window.
    virtual void minimize(quint32 window) = 0;

    void setMatcher(AppMatcher matcher) override;
    QSet<QString> paths() const override { return paths_; }
    QList<WindowGroup> groups() const override { return groups_; }
    QSet<QString> urgentPaths() const override { return urgentPaths_; }
    QSet<QString> urgentGroups() const override { return urgentGroups_; }
    QList<quint32> windowsOfGroup(const QString& key) const override;
    QList<quint32> windowsOf(const QString& path) const override;
    std::optional<quint32> mostRecentWindow(const QString& path) const override;
    QImage icon(quint32 window) const override;
    bool isTracked(quint32 window) const override { return windows_.contains(window); }
    QString title(quint32 window) const override;
    int windowCount() const { return int(windows_.size()); }
    // The window the compositor has activated, when it is one of the listed ones.
    std::optional<quint32> activeWindow() const;
    // The outputs the window is on; the protocols say nothing of workspaces.
    WindowPlace place(quint32 window) const override;
    // The maximised and fullscreen windows (not minimised): the outputs each covers, and
    // whether it belongs to the active window's application.
    struct Covering {
        QStringList outputs;
        bool activeApplication = false;
    };
    QList<Covering> coverings() const;

protected:
    // What a protocol says of one window.
    struct State {
        QString title, appId;
        bool activated = false;
        bool urgent = false;
        bool hidden = false; // not an application window to list (skip-taskbar, Ovelin's own)
        bool maximized = false, fullscreen = false, minimized = false;
        QStringList outputs; // by name, sorted
    };

    WaylandWindowList(std::shared_ptr<WaylandConnection> c, QString ownAppId);
    // A new window, listed once its first state is applied.
    quint32 addWindow();
    void applyState(quint32 window, const State& state);
    void removeWindow(quint32 window);
    WaylandConnection& connection() const { return *connection_; }

private:
    struct Window {
        State state;
        bool listed = false;
        QString path;      // its entry, when one matches
        QString group;     // its group key when none does
        quint64 stamp = 0; // higher = used more recently
    };

    bool shown(const Window& w) const;
    void rematch(quint32 id, Window& w) const;
    void schedulePublish();
    void publish();
    QList<quint32> windowsWhere(const std::function<bool(const Window&)>& take) const;

    std::shared_ptr<WaylandConnection> connection_;
    QString ownAppId_;
    AppMatcher matcher_;
    QHash<quint32, Window> windows_;
    quint32 nextId_ = 1;
    quint64 clock_ = 0;
    bool publishQueued_ = false;
    bool placesMoved_ = false; // outputs or states changed since the last publish
    QSet<QString> paths_, urgentPaths_, urgentGroups_;
    QSet<quint32> listed_;
    QList<WindowGroup> groups_;
};

// Bars that make way for windows, where the compositor gives no geometry (wlroots): each
// maximised or fullscreen window counts as covering the whole of the outputs it is on.
// Compositors that report geometry (KWin's window management) want a WindowFrames of their own.
class ToplevelFrames final : public WindowFrames {
    Q_OBJECT
public:
    // The outputs' names and places in Qt's global coordinates; Qt's screens unless told.
    using OutputPlaces = std::function<QList<std::pair<QString, QRect>>()>;
    explicit ToplevelFrames(const WaylandWindowList& list, OutputPlaces outputs = {},
                            QObject* parent = nullptr);
    QList<QRect> frames(Scope scope) const override;

private:
    const WaylandWindowList& list_;
    OutputPlaces outputs_;
};

} // namespace ovelin
