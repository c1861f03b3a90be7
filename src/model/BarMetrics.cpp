#include "model/BarMetrics.h"

#include <algorithm>
#include <cmath>

namespace ovelin {

double DockBarMetrics::effectiveIconSize() const {
    return config.barSize - 24 < config.iconSize ? config.barSize - 24 : config.iconSize;
}

double DockBarMetrics::appTileLength() const {
    return effectiveIconSize() + (isVertical() ? 12 : 8);
}

double DockBarMetrics::tilePitch() const {
    return appTileLength() + gap;
}

double DockBarMetrics::magnificationRoom() const {
    return config.barSize - (isVertical() ? 8 : 15);
}

double DockBarMetrics::largestScale() const {
    return std::min(magnificationRoom() / effectiveIconSize(), 1.38);
}

double DockBarMetrics::widgetThickness() const {
    if (isVertical())
        return config.barSize - 16;
    // 58 on the default bar; a taller bar gives its widgets the same margins rather than
    // leaving 58-pixel tiles floating in it.
    return std::max(std::min(config.barSize - 16, 58.0), config.barSize - 28);
}

double DockBarMetrics::shortcutLength() const {
    return isVertical() ? 40 : 36;
}

double DockBarMetrics::length(int appCount) const {
    const int n = int(config.widgets.size());
    const int a = std::max(appCount, 0);
    // One separator between neighbouring groups (applications, widgets, shortcuts), none
    // before an empty one.
    const int s = (a > 0 ? 1 : 0) + (n > 0 ? 1 : 0);
    const int items = a + n + 3 + s;
    const double apps = a * appTileLength();
    const double shortcuts = 3 * shortcutLength();
    double widgets = 0;
    for (DockWidget w : config.widgets)
        widgets += widgetLength(w);
    return gap * (items - 1) + apps + shortcuts + widgets + s + 2 * endPadding;
}

double DockBarMetrics::widgetLength(DockWidget widget) const {
    const WidgetKind& kind = widgetKind(widget);
    return isVertical() ? kind.sideLength : kind.bottomLength;
}

double DockBarMetrics::distance(double coordinate, int index) const {
    const double tile = appTileLength();
    const double centre = index * (tile + gap) + tile / 2;
    return std::abs(coordinate - centre) / (tile + gap);
}

double DockBarMetrics::magnification(std::optional<double> distance, bool reduceMotion) const {
    if (reduceMotion || !distance)
        return 1;
    double t = 1 - *distance / 1.65;
    if (t < 0)
        t = 0;
    const double s = t * t * (3 - 2 * t);
    return 1 + s * (largestScale() - 1);
}

LiftOffset DockBarMetrics::iconLift(double scale) const {
    if (!(scale > 1))
        return {};
    // Half the growth: the magnified icon keeps its edge-side border where the icon rests and
    // grows away from the edge, past the plate into the room the bar's window keeps for it.
    const double h = (scale - 1) * effectiveIconSize() / 2;
    switch (config.position) {
    case DockPosition::bottom:
        return {0, -h};
    case DockPosition::left:
        return {h, 0};
    case DockPosition::right:
        return {-h, 0};
    }
    return {};
}

double DockBarMetrics::emphasis(std::optional<double> distance) {
    if (!distance)
        return 0;
    return std::max(0.0, 1 - 2 * *distance);
}

} // namespace ovelin
