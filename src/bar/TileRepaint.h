#pragma once

#include <QHash>
#include <QRect>
#include <utility>

namespace ovelin {

class DockApplicationTile;

// Which parts of a bar to repaint as its icons move: remembers, per tile, the icon rectangle
// (device pixels) and hover plate step last scheduled to paint, and collects the areas of those
// that changed, so that a frame that changes no pixel paints nothing. One per bar; main thread.
class TileRepaint {
public:
    // Everything is painted anew (a relayout): the next notes only record.
    void reset() { drawn_.clear(); }
    // The tile draws its icon at device with the plate at step now. reachesOut is asked only
    // when that changed: whether an urgent glow or a badge draws outside the icon's square.
    template <typename ReachesOut>
    void note(const DockApplicationTile* tile, const QRect& device, int step,
              ReachesOut&& reachesOut) {
        QRect before;
        if (changed(tile, device, step, before)) {
            const bool out = reachesOut();
            dirty_ |= area(before, out, dpr_);
            dirty_ |= area(device, out, dpr_);
        }
    }
    // The one rectangle to repaint for what changed since the last take (widget coordinates).
    QRect takeDirty() { return std::exchange(dirty_, QRect()); }

    // Where an icon drawn at these device pixels paints, in widget coordinates.
    static QRect area(const QRect& device, bool reachesOut, double dpr);

    void setDevicePixelRatio(double dpr) { dpr_ = dpr; }

private:
    // Records what the tile draws now; true (with what it drew before) when that changed.
    bool changed(const DockApplicationTile* tile, const QRect& device, int step, QRect& before);

    QHash<const DockApplicationTile*, std::pair<QRect, int>> drawn_;
    QRect dirty_;
    double dpr_ = 1;
};

} // namespace ovelin
