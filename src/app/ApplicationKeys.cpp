/*
 * Answers a number shortcut by choosing one bar and clicking its tile, so keyboard and mouse share
 * one path. The pointer is read again at each press, so the choice follows it between displays.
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

DockPanel* keyboardPanel(const Screens& screens, const DockPanelController& panels,
                         QPointF pointer) {
    DockPanel* panel = nullptr;
    if (const std::optional<ScreenInfo> under = screens.screenAt(pointer))
        panel = panels.panel(under->id);
    // Also reached when the pointer's display is known but has no bar, not just when the pointer
    // is on no display.
    if (!panel) {
        if (const std::optional<ScreenInfo> primary = screens.mainScreen())
            panel = panels.panel(primary->id);
    }
    return panel;
}

bool ApplicationKeys::open(int n) {
    DockPanel* panel = keyboardPanel(screens_, panels_, pointer_());
    auto* bar = panel ? qobject_cast<DockBarView*>(panel->content()) : nullptr;
    // Keys count from 1 and tiles from 0, so n = 1 asks for tile 0.
    DockApplicationTile* tile = bar ? bar->applicationTile(n - 1) : nullptr;
    if (!tile)
        return false;
    tile->click();
    return true;
}

} // namespace ovelin
