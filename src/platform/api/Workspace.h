#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace ovelin {

enum class SystemLocation { home, downloads, trash, calendar, reminders };

// Where a window is, for bars that count only this workspace's or this display's windows.
// What the display server does not say is left at "everywhere".
struct WindowPlace {
    bool onCurrentWorkspace = true; // sticky windows too
    QRect frame;                    // Qt's global coordinates; empty when unknown
    QStringList outputs;            // the outputs it is on (Wayland), when the frame is unknown
    bool operator==(const WindowPlace&) const = default;
};

// One normal top-level window of an application.
struct AppWindow {
    quint32 id = 0;
    QString title;
    WindowPlace place;
    bool operator==(const AppWindow&) const = default;
};

// An installed application as the desktop's menus list it.
struct InstalledApplication {
    QString path; // its desktop entry
    QString name; // localised
    bool operator==(const InstalledApplication&) const = default;
};

// A running application without a desktop entry: the normal windows that share one WM_CLASS.
// The key is that class (the instance when there is none, the window when it has neither); it
// is no path and names no file, so it can never be pinned.
struct WindowGroup {
    QString key;
    QString name; // the class, or the window's title where the class says nothing
    bool operator==(const WindowGroup&) const = default;
};

// An additional action a desktop entry offers (its Actions= key), e.g. "new-window".
struct DesktopAction {
    QString id;
    QString name; // localised
    bool operator==(const DesktopAction&) const = default;
};

// What views show of applications: their names and icons, and what is installed. Views get
// this part of the workspace, never its launching or window operations.
class ApplicationDirectory {
public:
    virtual ~ApplicationDirectory() = default;
    // Localised Name= of the entry; the file's base name when it cannot be read.
    virtual QString applicationName(const QString& path) const = 0;
    // Whether the entry is there and can start its program (a TryExec program that is gone
    // counts as uninstalled).
    virtual bool isInstalled(const QString& path) const = 0;
    // The entry's icon; the generic application icon for a missing entry.
    virtual QIcon applicationIcon(const QString& path) const = 0;
    // The icon the group's most recent window sets (_NET_WM_ICON), else the generic one.
    virtual QIcon groupIcon(const QString& key) const = 0;
    // The applications the desktop's menus show (not hidden, not NoDisplay), sorted by name.
    virtual QList<InstalledApplication> installedApplications() const = 0;
};

// Applications, windows and the desktop's handlers. Paths are desktop entry paths.
class Workspace : public QObject, public ApplicationDirectory {
    Q_OBJECT
public:
    using QObject::QObject;

    // Desktop entry paths of applications that own normal client windows.
    virtual QSet<QString> runningApplicationPaths() const = 0;
    // Activates the most recently used window of the application at path.
    // False when it has no window (the caller then launches it).
    virtual bool activate(const QString& path) = 0;
    // Launches the entry without a shell. False on failure (including untrusted entries).
    virtual bool launch(const QString& path) = 0;
    // Opens a folder or application behind a shortcut; false when it could not be opened.
    virtual bool openLocation(SystemLocation location) = 0;
    // Whether an application to open the location with is installed (a calendar or task
    // application); folders always have one.
    virtual bool hasApplicationFor(SystemLocation location) const = 0;
    // The desktop's own dock/panel settings; false when there is none.
    virtual bool openSystemDockSettings() = 0;
    // Whether the desktop has such settings to open.
    virtual bool hasSystemDockSettings() const = 0;
    // Whether the desktop asks for reduced motion.
    virtual bool reduceMotion() const = 0;

    // The application's normal windows, most recently used first.
    virtual QList<AppWindow> windows(const QString& path) const = 0;
    // Asks the window manager to raise and focus one window; false when it is not known.
    virtual bool activateWindow(quint32 window) = 0;
    // Asks the window manager to close one window politely (the application may ask to save).
    virtual bool closeWindow(quint32 window) = 0;
    // The entry's additional actions in the entry's order; none for a missing entry.
    virtual QList<DesktopAction> desktopActions(const QString& path) const = 0;
    // Runs one of the entry's actions without a shell; false when it could not be started.
    virtual bool launchAction(const QString& path, const QString& action) = 0;
    // Entry paths and window-group keys of applications with a window that asks for attention
    // (_NET_WM_STATE_DEMANDS_ATTENTION). Changes are told by runningApplicationsChanged.
    virtual QSet<QString> urgentApplicationPaths() const = 0;
    virtual QSet<QString> urgentWindowGroups() const = 0;
    // Applications with normal windows but no desktop entry, sorted by name. Their changes are
    // told by runningApplicationsChanged too.
    virtual QList<WindowGroup> windowGroups() const = 0;
    // The group's windows, most recently used first.
    virtual QList<AppWindow> groupWindows(const QString& key) const = 0;
    // Deletes everything in the user's trash for good; false when something could not be deleted.
    virtual bool emptyTrash() = 0;

    // Files dropped on the bar (local file URLs). Whether the entry's MimeType= takes every one
    // of them, by content type (a subtype counts: a C source is plain text).
    virtual bool acceptsFiles(const QString& path, const QList<QUrl>& files) const = 0;
    // Opens the files with the entry, without a shell; false when it could not be started
    // (untrusted entries included, as launch()).
    virtual bool openFiles(const QString& path, const QList<QUrl>& files) = 0;
    // Moves the files to the trash, or copies them into the home or Downloads folder, in the
    // background. Each file that could not be is told by fileNotTransferred.
    virtual void transferFiles(const QList<QUrl>& files, SystemLocation to) = 0;
    // Whether the desktop asks for high contrast (GNOME's accessibility switch, or a
    // HighContrast GTK theme).
    virtual bool highContrast() const { return false; }
    // Whether windows' places say which workspace they are on (X11 does, Wayland's toplevel
    // list does not).
    virtual bool knowsWorkspaces() const { return true; }
    // Whether the bars that make way for windows get their frames; where not (wlroots), only
    // maximised and fullscreen windows count.
    virtual bool knowsWindowGeometry() const { return true; }

Q_SIGNALS:
    // A file of transferFiles stayed where it was; reason is the system's sentence.
    void fileNotTransferred(SystemLocation to, const QString& name, const QString& reason);

    // The running set may have changed (window list events). Listeners re-read it.
    void runningApplicationsChanged();
    // A window moved, changed workspace or output, or the current workspace changed: the
    // places windows() reports. Listeners that filter by place re-read them.
    void windowPlacesChanged();
    void highContrastChanged();
};

} // namespace ovelin
