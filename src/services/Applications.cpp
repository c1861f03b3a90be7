/*
 * Sits between the bar and the Workspace, which does the actual launching, activating and closing.
 * refresh() takes a snapshot of running and urgent applications and signals only what changed;
 * window lists are asked from the workspace at each call. A WindowFilter narrows these results to
 * the current workspace or one display. Paths passed in for an application are standardized before
 * the workspace sees them, and failures are reported to the user through openFailed.
 */
#include "services/Applications.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace ovelin {

// File transfers report failure later through this signal, not through a return value, so the
// message is built here from the destination and the file's name.
Applications::Applications(Workspace& workspace, QObject* parent)
    : QObject(parent), workspace_(workspace) {
    connect(&workspace_, &Workspace::fileNotTransferred, this,
            [this](SystemLocation to, const QString& name, const QString& reason) {
                //: A notification, %1 a file's name
                const QString into = to == SystemLocation::trash
                                         ? tr("Could not move “%1” to the Trash.")
                                     : to == SystemLocation::home
                                         //: A notification, %1 a file's name
                                         ? tr("Could not copy “%1” to Home.")
                                         //: A notification, %1 a file's name
                                         : tr("Could not copy “%1” to Downloads.");
                const QString message = into.arg(name);
                //: A notification: what failed, then the reason the system gave
                Q_EMIT openFailed(reason.isEmpty() ? message : tr("%1 %2").arg(message, reason));
            });
}

// Both conditions must hold when both are set. The display test goes by the window's frame when it
// has one and by its outputs otherwise; a window with neither is shown on each display.
bool WindowFilter::shows(const WindowPlace& place) const {
    if (thisWorkspace && !place.onCurrentWorkspace)
        return false;
    if (!thisDisplay)
        return true;
    if (place.frame.isEmpty())
        return place.outputs.isEmpty() || place.outputs.contains(displayID);
    const QRectF frame(place.frame);
    // The window belongs to the one display that holds most of it, so it is not shown on two bars.
    // With 600 of its 1000 pixels of width on the left screen and 400 on the right, at equal
    // height, it counts as left.
    const ScreenInfo* most = nullptr;
    double mostArea = 0;
    for (const ScreenInfo& screen : screens) {
        const QRectF part = screen.frame.intersected(frame);
        const double area = part.width() * part.height();
        // Strictly greater, so an even split goes to the screen listed first, and a screen without
        // overlap is never chosen.
        if (area > mostArea) {
            mostArea = area;
            most = &screen;
        }
    }
    // Off every display: nowhere to count it but everywhere.
    return !most || most->id == displayID;
}

QList<AppWindow> WindowFilter::apply(QList<AppWindow> windows) const {
    if (filters())
        windows.removeIf([this](const AppWindow& w) { return !shows(w.place); });
    return windows;
}

QString Applications::standardized(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Each snapshot is stored before its signal is emitted, so a slot that reads back sees the new
// state.
void Applications::refresh() {
    QSet<QString> paths;
    for (const QString& path : workspace_.runningApplicationPaths()) {
        if (!path.isEmpty())
            paths.insert(standardized(path));
    }
    if (paths != runningPaths_) {
        runningPaths_ = paths;
        Q_EMIT runningPathsChanged();
    }
    // Lists are compared in order, so a mere reordering of the groups also emits the signal.
    const QList<WindowGroup> groups = workspace_.windowGroups();
    if (groups != runningGroups_) {
        runningGroups_ = groups;
        Q_EMIT runningGroupsChanged();
    }
    QSet<QString> urgent;
    for (const QString& path : workspace_.urgentApplicationPaths())
        urgent.insert(standardized(path));
    const QSet<QString> urgentGroups = workspace_.urgentWindowGroups();
    // Paths and groups share one signal, so both are compared first and replaced together.
    if (urgent != urgentPaths_ || urgentGroups != urgentGroups_) {
        urgentPaths_ = urgent;
        urgentGroups_ = urgentGroups;
        Q_EMIT urgencyChanged();
    }
}

// The path is cleaned first because a trailing slash would leave the file name empty. Only the
// last extension is dropped: org.example.App.desktop is reported as org.example.App.
void Applications::reportCouldNotOpen(const QString& path) {
    // Messages name an application by its file's name without the extension.
    const QString name = QFileInfo(QDir::cleanPath(path)).completeBaseName();
    //: A notification, %1 an application's name
    Q_EMIT openFailed(tr("Could not open %1.").arg(name));
}

// The paths come from the last refresh(), but their windows are looked up now. With a restricting
// filter, an application that runs without a matching window is left out.
QSet<QString> Applications::runningPaths(const WindowFilter& filter) const {
    if (!filter.filters())
        return runningPaths_;
    QSet<QString> shown;
    for (const QString& path : runningPaths_) {
        if (!filter.apply(workspace_.windows(path)).isEmpty())
            shown.insert(path);
    }
    return shown;
}

// Keeps the order of the last refresh() and drops groups without a window that passes the filter.
QList<WindowGroup> Applications::runningGroups(const WindowFilter& filter) const {
    if (!filter.filters())
        return runningGroups_;
    QList<WindowGroup> shown;
    for (const WindowGroup& group : runningGroups_) {
        if (!filter.apply(workspace_.groupWindows(group.key)).isEmpty())
            shown.append(group);
    }
    return shown;
}

// Without a restricting filter any running instance may be activated. With one, only a window that
// passes it will do, and otherwise the program is launched even though it may already run
// elsewhere.
void Applications::launchOrActivate(const QString& path, const WindowFilter& filter) {
    const QString entry = standardized(path);
    if (filter.filters()) {
        // The windows elsewhere stay where they are: this bar opens one here.
        const QList<AppWindow> here = filter.apply(workspace_.windows(entry));
        // If activation fails, for example because the window has just closed, the launch below
        // still takes place.
        if (!here.isEmpty() && workspace_.activateWindow(here.first().id))
            return;
        if (!workspace_.launch(entry))
            reportCouldNotOpen(entry);
        return;
    }
    if (workspace_.activate(entry))
        return;
    if (!workspace_.launch(entry))
        reportCouldNotOpen(entry);
}

QString locationTitle(SystemLocation location) {
    // The bar's shortcut buttons' tooltips, and the names in "Could not open %1."
    switch (location) {
    case SystemLocation::home:
        //: The home folder
        return Applications::tr("Home");
    case SystemLocation::downloads:
        //: The downloads folder
        return Applications::tr("Downloads");
    case SystemLocation::trash:
        return Applications::tr("Trash");
    case SystemLocation::calendar:
        //: The calendar application
        return Applications::tr("Calendar");
    case SystemLocation::reminders:
        //: The task application
        return Applications::tr("Reminders");
    }
    return {};
}

// Returns whether the location was opened; on false the user has already been told why, so callers
// need no message of their own.
bool Applications::openLocation(SystemLocation location) {
    if (workspace_.openLocation(location))
        return true;
    // Asked only after opening failed, to tell a missing application from a real error.
    if (!workspace_.hasApplicationFor(location)) {
        // Nothing went wrong: there is nothing to open it with.
        Q_EMIT openFailed(location == SystemLocation::calendar
                              ? tr("No calendar application is installed.")
                              : tr("No task application is installed."));
        return false;
    }
    //: A notification, %1 a place ("Downloads", "Trash")
    Q_EMIT openFailed(tr("Could not open %1.").arg(locationTitle(location)));
    return false;
}

QList<AppWindow> Applications::windows(const QString& path, const WindowFilter& filter) const {
    return filter.apply(workspace_.windows(standardized(path)));
}

QList<DesktopAction> Applications::actions(const QString& path) const {
    return workspace_.desktopActions(standardized(path));
}

void Applications::activateWindow(quint32 window) {
    workspace_.activateWindow(window);
}

// Prefers the entry's own "new-window" action, since launching a program again may only raise the
// window it has. Entries without that action are launched normally.
void Applications::openNewWindow(const QString& path) {
    const QString entry = standardized(path);
    const QLatin1String newWindow("new-window");
    const QList<DesktopAction> actions = workspace_.desktopActions(entry);
    const bool hasAction = std::any_of(actions.begin(), actions.end(),
                                       [&](const DesktopAction& a) { return a.id == newWindow; });
    const bool started =
        hasAction ? workspace_.launchAction(entry, newWindow) : workspace_.launch(entry);
    if (!started)
        reportCouldNotOpen(entry);
}

void Applications::runAction(const QString& path, const QString& action) {
    const QString entry = standardized(path);
    if (!workspace_.launchAction(entry, action))
        reportCouldNotOpen(entry);
}

// Asks each window to close and takes no filter, so windows on other workspaces and displays close
// too. Nothing is reported if one stays open.
void Applications::quit(const QString& path) {
    for (const AppWindow& w : workspace_.windows(standardized(path)))
        workspace_.closeWindow(w.id);
}

void Applications::cycleWindows(const QString& path, int step, const WindowFilter& filter) {
    cycleThrough(windows(path, filter), step);
}

QList<AppWindow> Applications::groupWindows(const QString& key, const WindowFilter& filter) const {
    return filter.apply(workspace_.groupWindows(key));
}

// Picks the first window that passes the filter. A group has no path to launch, so nothing happens
// when none is left.
void Applications::activateGroup(const QString& key, const WindowFilter& filter) {
    const QList<AppWindow> windows = groupWindows(key, filter);
    if (!windows.isEmpty())
        workspace_.activateWindow(windows.first().id);
}

void Applications::quitGroup(const QString& key) {
    for (const AppWindow& w : workspace_.groupWindows(key))
        workspace_.closeWindow(w.id);
}

void Applications::cycleGroupWindows(const QString& key, int step, const WindowFilter& filter) {
    cycleThrough(groupWindows(key, filter), step);
}

// The first window in the list is taken as the current one. Only the sign of step matters: 3 moves
// one window forward, just as 1 does.
void Applications::cycleThrough(const QList<AppWindow>& windows, int step) {
    if (windows.size() < 2 || step == 0)
        return;
    // Most-recent order changes with every activation; window ids give an order that does not.
    QList<quint32> order;
    for (const AppWindow& w : windows)
        order << w.id;
    std::sort(order.begin(), order.end());
    const qsizetype n = order.size();
    const qsizetype current = order.indexOf(windows.first().id);
    // Adding n before the second remainder keeps the index from going negative. With ids 7, 3, 5
    // the order is 3, 5, 7; forward from 7 is (2 + 1) % 3 = 0, window 3, and back from 3 is (-1 +
    // 3) % 3 = 2, window 7.
    const qsizetype next = ((current + (step > 0 ? 1 : -1)) % n + n) % n;
    workspace_.activateWindow(order[next]);
}

void Applications::emptyTrash() {
    if (!workspace_.emptyTrash())
        Q_EMIT openFailed(tr("Could not empty the Trash."));
}

// An empty drop is refused here without asking the workspace.
bool Applications::acceptsFiles(const QString& path, const QList<QUrl>& files) const {
    return !files.isEmpty() && workspace_.acceptsFiles(standardized(path), files);
}

void Applications::openFiles(const QString& path, const QList<QUrl>& files) {
    const QString entry = standardized(path);
    if (!workspace_.openFiles(entry, files))
        reportCouldNotOpen(entry);
}

// Success is not awaited: a file that fails is announced later through the connection made in the
// constructor.
void Applications::transferFiles(const QList<QUrl>& files, SystemLocation to) {
    if (!files.isEmpty())
        workspace_.transferFiles(files, to);
}

// Swaps two entries and does not shift those between: moving a by 2 in a, b, c gives c, b, a. An
// unknown path or a target outside the list changes nothing.
void Applications::moveBy(QStringList& pinned, const QString& path, int offset) {
    const qsizetype i = pinned.indexOf(path);
    if (i < 0)
        return;
    const qsizetype t = i + offset;
    if (t >= 0 && t < pinned.size())
        pinned.swapItemsAt(i, t);
}

// Adds a new path or moves an existing one, leaving it in the list once. The index counts after
// the removal: placing a at 2 in a, b, c gives b, c, a. A negative or too large index means the
// end.
void Applications::placeAt(QStringList& pinned, const QString& path, int index) {
    pinned.removeAll(path);
    const qsizetype at = index < 0 ? pinned.size() : std::min<qsizetype>(index, pinned.size());
    pinned.insert(at, path);
}

} // namespace ovelin
