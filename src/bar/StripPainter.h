#pragma once

#include "bar/BarLayout.h"
#include "model/BarMetrics.h"
#include "model/DockPreferences.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace ovelin {

class DockApplicationTile;
struct TileBadge;

// Where a tile whose frame (shifted into place) is `frame` draws its icon at `scale`: whole
// device pixels, in widget coordinates scaled by dpr.
QRect tileIconRect(const QRectF& frame, double scale, const DockBarMetrics& m, double dpr);

// What one application tile shows besides its artwork, as the bar knows it.
struct TileMarks {
    bool running = false;
    bool urgent = false; // a window asks for attention, or the launcher entry says so
    const TileBadge* badge = nullptr;
    bool rightToLeft = false; // the badge's count sits at the icon's top left
};

// The bar's still picture (rail, sheen, border, separators) and its application icons with
// their hover plates, glows, indicators and badges. Keeps the pictures made once per size: the
// plate for the bar's size and look, the hover plates per icon side. One per bar; main thread.
class StripPainter {
public:
    // How opaque the icon of an application that is no longer installed is drawn.
    static constexpr double uninstalledOpacity = 0.4;

    // The plate is made again on the next plate() call (layout or look changed).
    void invalidatePlate() { plateValid_ = false; }
    const QPixmap& plate(QSize size, double dpr, const QRectF& bar,
                         const DockDisplayPreferences& config, const BarLayout& layout,
                         QPointF shift);

    // The hover plate's opacity is drawn in this many steps: each one changes its pixels over
    // the bar's fill by about two levels, so no step repaints the same picture.
    static int emphasisSteps(const DockDisplayPreferences& config);
    static int emphasisStep(const DockDisplayPreferences& config, double emphasis);

    // One tile at frame, its icon in the device square `device`.
    void paintApplication(QPainter& p, DockApplicationTile& tile, const QRectF& frame,
                          const QRect& device, const TileMarks& marks,
                          const DockDisplayPreferences& config, const DockBarMetrics& m,
                          const QColor& tint, double dpr);

private:
    const QPixmap& emphasisPlate(int deviceSide, double dpr);

    QPixmap plate_;
    bool plateValid_ = false;
    QHash<int, QPixmap> emphasisPlates_;
};

} // namespace ovelin
