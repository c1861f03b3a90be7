#pragma once

#include <QList>
#include <QPainterPath>
#include <QRect>
#include <QRegion>
#include <functional>

namespace ovelin {

class DockApplicationTile;

// The pixels a filled path covers at least half of, as a region in the path's coordinates (one
// logical pixel each): the edge an antialiased painting of the path shows when everything outside
// the region is cut away.
QRegion outlineRegion(const QPainterPath& path);

// What a bar draws, in widget coordinates, for the window's shape: its plate, or for a floating
// theme the grounds of its items, and its icons as they are drawn now. The still part is made
// again only after invalidateStill() (a layout pass, a change of running applications). One per
// bar; main thread.
class WindowOutline {
public:
    // The still part: the plate (not floating), or the grounds of a floating bar's items.
    struct Still {
        bool floating = false;
        QRectF plate;
        double corner = 0;
        QList<QRectF> indicators;     // running indicators' frames, of tiles on screen
        QList<QRectF> widgets;        // widget tiles' frames on screen
        QList<QRectF> shortcutPlates; // shortcut plates on screen
    };
    // An application icon as drawn now, in device pixels.
    struct Icon {
        DockApplicationTile* tile = nullptr;
        QRect device;
    };

    void invalidateStill() { stillValid_ = false; }
    // makeStill is asked only when the still part was invalidated. bounds: the widget's rect.
    QRegion region(const std::function<Still()>& makeStill, const QList<Icon>& icons, double dpr,
                   const QRect& bounds);

private:
    QRegion still_;
    bool stillValid_ = false;
};

} // namespace ovelin
