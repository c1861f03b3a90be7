#include "app/StatusMenu.h"

#include "app/AppIcon.h"
#include "panels/DockPanelController.h"
#include "systemdock/SystemDock.h"

#include <QApplication>
#include <QMessageBox>

namespace ovelin {

StatusMenu::StatusMenu(DockPanelController& controller, SystemDock& systemDock, Actions actions,
                       QObject* parent)
    : QObject(parent), controller_(controller), systemDock_(systemDock),
      actions_(std::move(actions)) {
    // No shortcut labels: a tray menu's shortcuts work only while it is open.
    QAction* settings = menu_.addAction(tr("Settings…"));
    connect(settings, &QAction::triggered, this, [this] {
        if (actions_.openSettings)
            actions_.openSettings();
    });
    connect(menu_.addAction(tr("Show Dock")), &QAction::triggered, this, &StatusMenu::showDock);
    connect(menu_.addAction(tr("Hide Dock")), &QAction::triggered, this, &StatusMenu::hideDock);
    menu_.addSeparator();
    hideSystemDock_ = menu_.addAction(tr("Hide System Dock"));
    connect(hideSystemDock_, &QAction::triggered, this, [this] { updateSystemDock(true); });
    restoreSystemDock_ = menu_.addAction(tr("Restore System Dock"));
    connect(restoreSystemDock_, &QAction::triggered, this, [this] { updateSystemDock(false); });
    systemDockSeparator_ = menu_.addSeparator();
    // A desktop without a supported dock (a bare openbox session) gets no commands that can only
    // fail; asked on every opening, as the dock may be installed, moved or removed meanwhile.
    connect(&menu_, &QMenu::aboutToShow, this, &StatusMenu::updateSystemDockActions);
    updateSystemDockActions();
    QAction* quit = menu_.addAction(tr("Quit"));
    connect(quit, &QAction::triggered, this, [this] {
        if (actions_.quit)
            actions_.quit();
    });

    tray_.setIcon(appIcon());
    tray_.setToolTip(QStringLiteral("Ovelin"));
    tray_.setContextMenu(&menu_);
    // A left click opens the settings, as tray icons commonly do; the right button has the menu.
    connect(&tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger && actions_.openSettings)
            actions_.openSettings();
    });
}

void StatusMenu::install() {
    tray_.show();
}

void StatusMenu::showDock() {
    for (DockPanel* panel : controller_.panels()) {
        if (panel->wantsVisible())
            continue;
        panel->setWantsVisible(true);
        panel->applyVisibility(DockPanel::Visibility::shown, DockPanel::Motion::animated);
    }
}

void StatusMenu::hideDock() {
    for (DockPanel* panel : controller_.panels()) {
        if (!panel->wantsVisible())
            continue;
        panel->setWantsVisible(false);
        panel->applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::animated);
    }
}

void StatusMenu::hideAll() {
    for (DockPanel* panel : controller_.panels()) {
        panel->setWantsVisible(false);
        panel->applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::immediate);
    }
}

void StatusMenu::updateSystemDockActions() {
    const bool supported = systemDock_.isSupported();
    hideSystemDock_->setVisible(supported);
    restoreSystemDock_->setVisible(supported);
    systemDockSeparator_->setVisible(supported);
}

QString StatusMenu::successText(bool hide, const QString& dockName) {
    const QString dock = dockName.isEmpty() ? tr("The system dock") : dockName;
    return hide ? tr("%1 is hidden.").arg(dock) : tr("%1 is restored.").arg(dock);
}

void StatusMenu::updateSystemDock(bool hide) {
    // The dock at the bar's edge; a restore goes to the one its backup names, the same one
    // unless the panels were moved meanwhile.
    const QString dock = systemDock_.dockName();
    const std::optional<QString> error = hide ? systemDock_.suppress() : systemDock_.restore();
    if (!error) {
        const QString text = successText(hide, dock);
        tray_.showMessage(QStringLiteral("Ovelin"), text);
        Q_EMIT systemDockChanged(text);
        return;
    }
    QMessageBox alert(QMessageBox::Warning, QStringLiteral("Ovelin"),
                      hide ? hideFailureText() : restoreFailureText(), QMessageBox::Ok);
    alert.setInformativeText(*error);
    alert.setObjectName(QStringLiteral("systemDockAlert"));
    alert.raise();
    alert.activateWindow();
    alert.exec();
}

} // namespace ovelin
