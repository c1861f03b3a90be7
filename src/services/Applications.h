#pragma once

#include "platform/api/Screens.h"
#include "platform/api/Workspace.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace ovelin {

// The name a location is shown and told by: "Home", "Downloads", "Trash", "Calendar", "Reminders".
QString locationTitle(SystemLocation location);

// Which windows one bar counts: every one, or only those on the current workspace and/or
// mostly on the bar's display (the display holding the largest part of the frame; a window
// whose frame is unknown counts by the outputs it is on, and one of unknown place everywhere).
struct WindowFilter {
    bool thisWorkspace = false;
    bool thisDisplay = false;
    QString displayID;
    QList<ScreenInfo> screens;

    bool filters() const { return thisWorkspace || thisDisplay; }
    bool shows(const WindowPlace& place) const;
    QList<AppWindow> apply(QList<AppWindow> windows) const;
};

// Running applications and what the bar does with one: launch or activate, its windows, its
// desktop actions, quitting. Entry paths are compared in one spelling ("." and ".." resolved,
// absolute). Windows without a desktop entry are window groups, named by WM_CLASS key, never by
// a path, so they can never be pinned. A failed open is announced through openFailed with a
// sentence for the user. Main thread; owned by the model.
class Applications : public QObject {
    Q_OBJECT
public:
    explicit Applications(Workspace& workspace, QObject* parent = nullptr);

    // The one spelling paths are compared in.
    static QString standardized(const QString& path);

    // Re-reads the running set and urgency from the workspace; signals only what changed.
    void refresh();
    const QSet<QString>& runningPaths() const { return runningPaths_; }
    const QList<WindowGroup>& runningGroups() const { return runningGroups_; }
    const QSet<QString>& urgentPaths() const { return urgentPaths_; }
    const QSet<QString>& urgentGroups() const { return urgentGroups_; }
    // The running entries and groups with a window the filter shows.
    QSet<QString> runningPaths(const WindowFilter& filter) const;
    QList<WindowGroup> runningGroups(const WindowFilter& filter) const;

    // With a filter, an application without a window it shows is launched again.
    void launchOrActivate(const QString& path, const WindowFilter& filter = {});
    // True when the location opened; a failure is told through openFailed.
    bool openLocation(SystemLocation location);

    QList<AppWindow> windows(const QString& path, const WindowFilter& filter = {}) const;
    QList<DesktopAction> actions(const QString& path) const;
    void activateWindow(quint32 window);
    // The entry's "new-window" action when it has one, else the entry launched again.
    void openNewWindow(const QString& path);
    void runAction(const QString& path, const QString& action);
    void quit(const QString& path);
    void cycleWindows(const QString& path, int step, const WindowFilter& filter = {});

    QList<AppWindow> groupWindows(const QString& key, const WindowFilter& filter = {}) const;
    void activateGroup(const QString& key, const WindowFilter& filter = {});
    void quitGroup(const QString& key);
    void cycleGroupWindows(const QString& key, int step, const WindowFilter& filter = {});

    void emptyTrash();

    // Files dropped on the bar: whether the entry's types take them, opening them with it, and
    // moving them to the trash or copying them into a folder (failures told by openFailed).
    bool acceptsFiles(const QString& path, const QList<QUrl>& files) const;
    void openFiles(const QString& path, const QList<QUrl>& files);
    void transferFiles(const QList<QUrl>& files, SystemLocation to);

    // Edits of a pinned list (entry paths in bar order).
    // Moves `path` by `offset` places; nothing when absent or when it would leave the list.
    static void moveBy(QStringList& pinned, const QString& path, int offset);
    // Puts `path` at `index` (the end when negative or past it), once.
    static void placeAt(QStringList& pinned, const QString& path, int index);

Q_SIGNALS:
    void runningPathsChanged();
    void runningGroupsChanged();
    void urgencyChanged();
    void openFailed(const QString& message);

private:
    // Activates the next (step > 0) or previous window in id order from the most recent one.
    void cycleThrough(const QList<AppWindow>& windows, int step);
    void reportCouldNotOpen(const QString& path);

    Workspace& workspace_;
    QSet<QString> runningPaths_;
    QList<WindowGroup> runningGroups_;
    QSet<QString> urgentPaths_;
    QSet<QString> urgentGroups_;
};

} // namespace ovelin
