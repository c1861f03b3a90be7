#pragma once

#include "model/BarMetrics.h"

namespace ovelin {

// How a bar's content fits the length its panel got. When the tiles would run past it, the
// icon size (and with it the tile pitch) shrinks, in whole pixels, until the content fits, but
// not below minIconSize; a bar that is still too long then scrolls.
struct BarFit {
    static constexpr double minIconSize = 24;

    DockDisplayPreferences config; // the display's configuration with the icon size drawn
    bool scrolls = false;          // the content is longer than the extent even so

    DockBarMetrics metrics() const { return DockBarMetrics(config); }
};

// extent: the length available along the bar's axis; appCount: its application tiles.
BarFit fitBar(const DockDisplayPreferences& config, int appCount, double extent);

} // namespace ovelin
