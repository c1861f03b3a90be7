#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>

namespace ovelin {

class DockPanelController;
class SystemDock;

// The tray icon and its menu, and the commands behind the menu. Main thread only; created once
// by the composition root and kept for the life of the process.
class StatusMenu : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> openSettings;
        std::function<void()> quit;
    };

    StatusMenu(DockPanelController& controller, SystemDock& systemDock, Actions actions,
               QObject* parent = nullptr);

    // Puts the icon into the tray (when the desktop has one).
    void install();

    QMenu& menu() { return menu_; }
    QSystemTrayIcon& trayIcon() { return tray_; }

    // Shows every bar that does not want to be visible, with its transition.
    void showDock();
    // Hides every bar that wants to be visible, with its transition.
    void hideDock();
    // Hides or restores the desktop's own dock; a failure is shown in a modal alert, a success
    // in a tray message naming the dock (systemDockChanged).
    void updateSystemDock(bool hide);
    // Hides every bar at once, without animation (termination).
    void hideAll();
    // Shows the system dock commands only when this desktop has a dock they can change.
    void updateSystemDockActions();

    // What a command that worked did, naming the dock ("Xfce panel 2 is hidden.").
    static QString successText(bool hide, const QString& dockName);
    static QString hideFailureText() { return tr("Could not hide the system dock"); }
    static QString restoreFailureText() { return tr("Could not restore the system dock"); }

Q_SIGNALS:
    // A system dock command worked; the text the tray shows.
    void systemDockChanged(const QString& text);

private:
    DockPanelController& controller_;
    SystemDock& systemDock_;
    Actions actions_;
    QMenu menu_;
    QSystemTrayIcon tray_;
    QAction* hideSystemDock_;      // owned by menu_
    QAction* restoreSystemDock_;   // owned by menu_
    QAction* systemDockSeparator_; // owned by menu_
};

} // namespace ovelin
