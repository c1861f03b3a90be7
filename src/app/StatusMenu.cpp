#include "app/StatusMenu.h"

#include "bar/Symbols.h"
#include "panels/DockPanelController.h"
#include "systemdock/SystemDock.h"

#include <QApplication>
#include <QMessageBox>

namespace ovelin {

StatusMenu::StatusMenu(DockPanelController& controller, SystemDock& systemDock, Actions actions,
                       QObject* parent)
    : QObject(parent), controller_(controller), systemDock_(systemDock),
      actions_(std::move(actions)) {
    QAction* settings = menu_.addAction(QStringLiteral("Settings…"));
    settings->setShortcut(QKeySequence(QStringLiteral("Ctrl+,")));
    connect(settings, &QAction::triggered, this, [this] {
        if (actions_.openSettings)
            actions_.openSettings();
    });
    connect(menu_.addAction(QStringLiteral("Show Dock")), &QAction::triggered, this,
            &StatusMenu::showDock);
    connect(menu_.addAction(QStringLiteral("Hide Dock")), &QAction::triggered, this,
            &StatusMenu::hideDock);
    menu_.addSeparator();
    connect(menu_.addAction(QStringLiteral("Hide System Dock")), &QAction::triggered, this,
            [this] { updateSystemDock(true); });
    connect(menu_.addAction(QStringLiteral("Restore System Dock")), &QAction::triggered, this,
            [this] { updateSystemDock(false); });
    menu_.addSeparator();
    QAction* quit = menu_.addAction(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(quit, &QAction::triggered, this, [this] {
        if (actions_.quit)
            actions_.quit();
    });

    // Trays cannot tell an icon their background; most desktop panels are dark, so the symbol
    // takes the bar's own light default tint rather than the (dark) window text colour.
    tray_.setIcon(symbolIcon(QStringLiteral("dock.rectangle"), QColor(0xE8, 0xEC, 0xF4)));
    tray_.setToolTip(QStringLiteral("Ovelin"));
    tray_.setContextMenu(&menu_);
}

void StatusMenu::install() {
    tray_.show();
}

void StatusMenu::showDock() {
    for (DockPanel* panel : controller_.panels()) {
        if (panel->wantsVisible())
            continue;
        panel->setWantsVisible(true);
        panel->applyVisibility(true, true);
    }
}

void StatusMenu::hideDock() {
    for (DockPanel* panel : controller_.panels()) {
        if (!panel->wantsVisible())
            continue;
        panel->setWantsVisible(false);
        panel->applyVisibility(false, true);
    }
}

void StatusMenu::orderOutAll() {
    for (DockPanel* panel : controller_.panels()) {
        panel->setWantsVisible(false);
        panel->applyVisibility(false, false);
    }
}

void StatusMenu::updateSystemDock(bool hide) {
    const std::optional<QString> error = hide ? systemDock_.suppress() : systemDock_.restore();
    if (!error)
        return;
    QMessageBox alert(QMessageBox::Warning, QStringLiteral("Ovelin"),
                      hide ? hideFailureText() : restoreFailureText(), QMessageBox::Ok);
    alert.setInformativeText(*error);
    alert.setObjectName(QStringLiteral("systemDockAlert"));
    alert.raise();
    alert.activateWindow();
    alert.exec();
}

} // namespace ovelin
