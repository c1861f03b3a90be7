/*
 * Turns a number key into a click on a tile: the key signal runs open(), which goes from display
 * to panel to bar to tile and gives up quietly when a step finds nothing.
 */
#include "app/ApplicationKeys.h"

#include "bar/DockBarView.h"
#include "panels/DockPanel.h"
#include "panels/DockPanelController.h"
#include "platform/api/NumberShortcuts.h"
#include "platform/api/Screens.h"

namespace ovelin {

ApplicationKeys::ApplicationKeys(NumberShortcuts& keys, Screens& screens,
                                 DockPanelController& panels, std::function<QPointF()> pointer,
                                 QObject* parent)
    : QObject(parent), screens_(screens), panels_(panels), pointer_(std::move(pointer)) {
    connect(&keys, &NumberShortcuts::pressed, this, &ApplicationKeys::open);
}

bool ApplicationKeys::open(int n) {
    DockPanel* panel = nullptr;
    if (const std::optional<ScreenInfo> under = screens_.screenAt(pointer_()))
        panel = panels_.panel(under->id);
    // Also reached when the display under the pointer has no panel, not only when the pointer is
    // on no display.
    if (!panel) {
        if (const std::optional<ScreenInfo> primary = screens_.mainScreen())
            panel = panels_.panel(primary->id);
    }
    auto* bar = panel ? qobject_cast<DockBarView*>(panel->content()) : nullptr;
    // Keys count from 1, tiles from 0.
    DockApplicationTile* tile = bar ? bar->applicationTile(n - 1) : nullptr;
    if (!tile)
        return false;
    tile->click();
    return true;
}

} // namespace ovelin
