#include "bar/TileRepaint.h"

#include <cmath>

namespace ovelin {

bool TileRepaint::changed(const DockApplicationTile* tile, const QRect& device, int step,
                          QRect& before) {
    const std::pair<QRect, int> now{device, step};
    auto it = drawn_.find(tile);
    if (it == drawn_.end()) {
        // Painted whole by the last relayout; from here on only changes repaint.
        drawn_.insert(tile, now);
        return false;
    }
    if (*it == now)
        return false;
    before = it->first;
    *it = now;
    return true;
}

QRect TileRepaint::area(const QRect& device, bool reachesOut, double dpr) {
    const QRect logical =
        QRectF(device.x() / dpr, device.y() / dpr, device.width() / dpr, device.height() / dpr)
            .toAlignedRect();
    // An urgent glow or a badge reaches a quarter of the icon's side beyond it; a plain icon
    // stays inside its square (whole pixels).
    const int margin =
        reachesOut ? static_cast<int>(std::ceil(device.width() * 0.25 / dpr)) + 1 : 1;
    return logical.adjusted(-margin, -margin, margin, margin);
}

} // namespace ovelin
