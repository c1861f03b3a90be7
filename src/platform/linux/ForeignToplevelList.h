#pragma once

#include "platform/api/WindowFrames.h"
#include "platform/linux/WindowList.h"

#include <QHash>
#include <QSocketNotifier>
#include <functional>
#include <memory>

struct wl_display;
struct wl_registry;
struct wl_output;
struct wl_seat;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;

namespace ovelin {

// Other applications' windows as a wlroots compositor lists them (wlr foreign toplevel
// management: sway, Hyprland, labwc, Wayfire, river), read on a Wayland connection of its own
// whose events the Qt event loop dispatches. Each handle's changes are applied when its batch
// ends ("done"); the sets are published once per batch of events read. Windows of XWayland
// clients are in the same list. The protocol gives no urgency and no icons: a group's icon is
// looked up by its application id. Main thread only.
class ForeignToplevelList final : public WindowList {
    Q_OBJECT
public:
    // Nothing when there is no compositor or it offers no toplevel list. ownAppId names
    // Ovelin's own windows, which are left out. Waits at most timeoutMs for the compositor.
    static std::unique_ptr<ForeignToplevelList> connect(const QString& ownAppId, int timeoutMs);
    ~ForeignToplevelList() override;

    void setMatcher(AppMatcher matcher) override;
    QSet<QString> paths() const override { return paths_; }
    QList<WindowGroup> groups() const override { return groups_; }
    QSet<QString> urgentPaths() const override { return {}; }
    QSet<QString> urgentGroups() const override { return {}; }
    QList<quint32> windowsOfGroup(const QString& key) const override;
    QList<quint32> windowsOf(const QString& path) const override;
    std::optional<quint32> mostRecentWindow(const QString& path) const override;
    QImage icon(quint32 window) const override;
    bool isTracked(quint32 window) const override { return toplevels_.contains(window); }
    QString title(quint32 window) const override;
    void activate(quint32 window) override;
    void close(quint32 window) override;
    int windowCount() const { return int(toplevels_.size()); }
    // The outputs the window is on; the protocol says nothing of workspaces or geometry.
    WindowPlace place(quint32 window) const override;
    // The maximised and fullscreen windows (not minimised): the outputs each covers, and
    // whether it belongs to the active window's application.
    struct Covering {
        QStringList outputs;
        bool activeApplication = false;
    };
    QList<Covering> coverings() const;

    struct Toplevel;
    struct Listener;

private:
    ForeignToplevelList(wl_display* display, QString ownAppId);
    bool bind(int timeoutMs);
    void readEvents();
    void flush();
    void schedulePublish();
    void publish();
    void rematch(Toplevel& t) const;
    QList<quint32> windowsWhere(const std::function<bool(const Toplevel&)>& take) const;
    QStringList outputNames(const Toplevel& t) const;

    wl_display* display_;
    QString ownAppId_;
    wl_registry* registry_ = nullptr;
    zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;
    wl_seat* seat_ = nullptr;
    std::unique_ptr<QSocketNotifier> notifier_;
    AppMatcher matcher_;
    QHash<quint32, std::shared_ptr<Toplevel>> toplevels_;
    quint32 nextId_ = 1;
    quint64 clock_ = 0;
    bool publishQueued_ = false;
    QSet<QString> paths_;
    QList<WindowGroup> groups_;
    struct Output {
        uint32_t global = 0;
        QString name; // empty once the output is gone
    };
    QHash<wl_output*, Output> outputs_;
    bool placesMoved_ = false; // since the last publish
};

// Bars that make way for windows, where the compositor gives no geometry (wlroots): each
// maximised or fullscreen window counts as covering the whole of the outputs it is on.
// Compositors that report geometry (KWin's window management) want a WindowFrames of their own.
class ToplevelFrames final : public WindowFrames {
    Q_OBJECT
public:
    // The outputs' names and places in Qt's global coordinates; Qt's screens unless told.
    using OutputPlaces = std::function<QList<std::pair<QString, QRect>>()>;
    explicit ToplevelFrames(const ForeignToplevelList& list, OutputPlaces outputs = {},
                            QObject* parent = nullptr);
    QList<QRect> frames(Scope scope) const override;

private:
    const ForeignToplevelList& list_;
    OutputPlaces outputs_;
};

} // namespace ovelin
