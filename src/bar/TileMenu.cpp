#include "bar/TileMenu.h"

#include "services/DockAppModel.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace ovelin::TileMenu {

namespace {

// Translation context of the menus' texts.
struct TileMenu {
    Q_DECLARE_TR_FUNCTIONS(TileMenu)
};

const QLatin1String kNewWindow("new-window");

// Menu texts are plain text: an ampersand in a window title is not a mnemonic.
QString menuText(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

// Runs an entry's operation after the menu's handler returns: the operations refresh the panels,
// which may replace the tile the menu belongs to.
template <typename F> auto later(DockAppModel& model, F f) {
    return [&model, f = std::move(f)] { QTimer::singleShot(0, &model, f); };
}

// The windows by title, each activated when chosen, then a separator.
void addWindows(QMenu& menu, DockAppModel& model, const QList<AppWindow>& windows) {
    for (const AppWindow& w : windows) {
        const QString title = w.title.isEmpty() ? TileMenu::tr("Untitled") : w.title;
        const quint32 id = w.id;
        menu.addAction(menuText(title), &model,
                       later(model, [&model, id] { model.activateWindow(id); }));
    }
    if (!windows.isEmpty())
        menu.addSeparator();
}

// "New Window" and the entry's other actions, then a separator.
void addLaunchActions(QMenu& menu, DockAppModel& model, const QString& path) {
    menu.addAction(TileMenu::tr("New Window"), &model,
                   later(model, [&model, path] { model.openNewWindow(path); }));
    bool actionsAdded = false;
    for (const DesktopAction& action : model.applicationActions(path)) {
        if (action.id == kNewWindow)
            continue; // "New Window" runs it
        if (!actionsAdded)
            menu.addSeparator();
        actionsAdded = true;
        const QString id = action.id;
        menu.addAction(menuText(action.name), &model,
                       later(model, [&model, path, id] { model.runApplicationAction(path, id); }));
    }
    menu.addSeparator();
}

} // namespace

void fillGroup(QMenu& menu, DockAppModel& model, const QString& displayID, const QString& key) {
    addWindows(menu, model, model.groupWindows(key, displayID));
    menu.addAction(TileMenu::tr("Quit"), &model,
                   later(model, [&model, key] { model.quitGroup(key); }));
}

void fillApplication(QMenu& menu, DockAppModel& model, const QString& displayID,
                     const QString& path) {
    const QList<AppWindow> windows = model.applicationWindows(path, displayID);
    const bool installed = model.isApplicationInstalled(path);
    if (!installed) {
        // Nothing can start it any more: the menu says so and offers to take it off.
        menu
            .addAction(menuText(
                TileMenu::tr("%1 is no longer installed").arg(model.applicationName(path))))
            ->setEnabled(false);
        menu.addSeparator();
    }
    addWindows(menu, model, windows);
    if (installed)
        addLaunchActions(menu, model, path);

    const bool pinned = model.preferencesFor(displayID).appPaths.contains(path);
    menu.addAction(pinned ? TileMenu::tr("Remove from Dock") : TileMenu::tr("Keep in Dock"), &model,
                   later(model, [&model, displayID, path, pinned] {
                       model.setPinned(displayID, path, !pinned);
                   }));
    if (!windows.isEmpty()) {
        menu.addAction(TileMenu::tr("Quit"), &model,
                       later(model, [&model, path] { model.quitApplication(path); }));
    }
}

void fillShortcut(QMenu& menu, DockAppModel& model, SystemLocation location,
                  std::function<bool()> confirm) {
    menu.addAction(TileMenu::tr("Open"), &model,
                   later(model, [&model, location] { model.openSystemLocation(location); }));
    if (location != SystemLocation::trash)
        return;
    menu.addSeparator();
    // The question is asked once the menu has closed.
    menu.addAction(TileMenu::tr("Empty Trash"), &model,
                   later(model, [&model, confirm = std::move(confirm)] {
                       if (confirm && confirm())
                           model.emptyTrash();
                   }));
}

bool confirmEmptyTrash() {
    QMessageBox box(QMessageBox::Warning, TileMenu::tr("Empty Trash"),
                    TileMenu::tr("Permanently delete all items in the Trash?"),
                    QMessageBox::Cancel);
    box.setInformativeText(TileMenu::tr("You cannot undo this action."));
    QPushButton* empty = box.addButton(TileMenu::tr("Empty Trash"), QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == empty;
}

} // namespace ovelin::TileMenu
