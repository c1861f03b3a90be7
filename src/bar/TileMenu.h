#pragma once

#include "platform/api/Workspace.h"

#include <QString>
#include <functional>

class QMenu;

namespace ovelin {

class DockAppModel;

// The context menus of the bar's tiles. They are filled when they open, from what the model says
// then (windows come and go), and every entry ends in a model operation. Main thread only.
namespace TileMenu {

// An application tile on the bar of displayID: its windows that bar counts (choose to
// activate), "New Window",
// the entry's other actions, "Keep in Dock" or "Remove from Dock", and "Quit" while it has
// windows. An application that is no longer installed gets a line saying so, its windows,
// "Remove from Dock" and "Quit" only.
void fillApplication(QMenu& menu, DockAppModel& model, const QString& displayID,
                     const QString& path);

// A tile of windows without a desktop entry (a window group): its windows the bar of
// displayID counts, and "Quit".
void fillGroup(QMenu& menu, DockAppModel& model, const QString& displayID, const QString& key);

// A shortcut tile (Home, Downloads or Trash): "Open", and for the Trash "Empty Trash", which
// runs only when confirm() agrees.
void fillShortcut(QMenu& menu, DockAppModel& model, SystemLocation location,
                  std::function<bool()> confirm);

// Asks whether to delete the trash's content for good. The dialog has no parent: the bar may be
// replaced while it is open.
bool confirmEmptyTrash();

} // namespace TileMenu

} // namespace ovelin
