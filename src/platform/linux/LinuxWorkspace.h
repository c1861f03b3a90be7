#pragma once

#include "platform/api/WindowFrames.h"
#include "platform/api/Workspace.h"

#include <memory>

namespace ovelin {

// Workspace on X11 + GIO: desktop entries from the XDG application dirs, client windows from
// _NET_CLIENT_LIST on Qt's own xcb connection. Main thread only. Without an X11 connection
// (offscreen, Wayland) no window is ever running, but launching and opening still work.
// When Qt has no icon theme beyond hicolor (no platform theme plugin), the constructor sets the
// desktop's icon theme (GNOME's icon-theme setting, else Adwaita when installed, else hicolor) so
// entry icons resolve.
class LinuxWorkspace : public Workspace {
    Q_OBJECT
public:
    explicit LinuxWorkspace(QObject* parent = nullptr);
    ~LinuxWorkspace() override;

    QSet<QString> runningApplicationPaths() const override;
    bool activate(const QString& path) override;
    // Through GIO with startup notification. An entry outside the XDG application dirs must be
    // executable by the user (marked trusted), or nothing runs and the result is false.
    bool launch(const QString& path) override;
    // Through the desktop's default handlers, never a shell; true only when a handler started:
    // home and Downloads (the XDG download dir; false when it does not exist) as folders,
    // trash:/// (else the trash's files folder when gvfs cannot open it), the default
    // application for text/calendar, and for reminders the first installed of GNOME To Do,
    // Planify, KOrganizer and Evolution (opened on its tasks view).
    bool openLocation(SystemLocation location) override;
    bool hasApplicationFor(SystemLocation location) const override;
    // GNOME Settings on the Ubuntu Dock panel, else on the Multitasking panel.
    bool openSystemDockSettings() override;
    bool hasSystemDockSettings() const override;
    QString applicationName(const QString& path) const override;
    bool isInstalled(const QString& path) const override;
    QIcon applicationIcon(const QString& path) const override;
    bool reduceMotion() const override;
    bool highContrast() const override;
    QList<AppWindow> windows(const QString& path) const override;
    bool activateWindow(quint32 window) override;
    bool closeWindow(quint32 window) override;
    QList<DesktopAction> desktopActions(const QString& path) const override;
    // Only for trusted entries, as launch().
    bool launchAction(const QString& path, const QString& action) override;
    // Through gvfs's trash:/// (every trash the desktop knows) when it is there, else the home
    // trash's files and their info records. Links are removed, never followed.
    bool emptyTrash() override;
    bool acceptsFiles(const QString& path, const QList<QUrl>& files) const override;
    // Only for trusted entries, as launch().
    bool openFiles(const QString& path, const QList<QUrl>& files) override;
    // GIO's trash (the trash of the file's own disk) and copy; Downloads is the XDG download dir.
    void transferFiles(const QList<QUrl>& files, SystemLocation to) override;
    // GIO's list of every installed entry that should be shown.
    QList<InstalledApplication> installedApplications() const override;
    QList<WindowGroup> windowGroups() const override;
    QSet<QString> urgentApplicationPaths() const override;
    QSet<QString> urgentWindowGroups() const override;
    QList<AppWindow> groupWindows(const QString& key) const override;
    // The largest image the window sets, scaled here never: the bar scales it once per size.
    QIcon groupIcon(const QString& key) const override;
    // X11 gives every window's workspace; the Wayland toplevel list gives only outputs.
    bool knowsWorkspaces() const override;
    bool knowsWindowGeometry() const override;
    // The other windows' frames on X11, followed once for both the window places here and the
    // bars that make way for windows; nothing elsewhere. Owned here.
    WindowFrames* windowFrames() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ovelin
