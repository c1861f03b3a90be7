/*
 * Turns what a bar paints into a QRegion for its window's shape. The parts that stay put are
 * rasterised once and kept until they are invalidated, while the icons are gone through on every
 * call. Icon frames arrive in device pixels and are divided by dpr, so all pieces meet in logical
 * pixels before the result is clipped to the widget.
 */
#include "bar/WindowOutline.h"

#include "bar/ApplicationTile.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>

namespace ovelin {

QRegion outlineRegion(const QPainterPath& path) {
    const QRect bounds = path.boundingRect().toAlignedRect();
    if (bounds.isEmpty())
        return {};
    QImage coverage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        // The image starts at 0,0 wherever the path lies, so the path is shifted here and the
        // region shifted back at the end. A path from x 10.5 to 20.5 gets bounds from 10 to 21 and
        // is painted from 0.5.
        p.translate(-bounds.topLeft());
        p.fillPath(path, Qt::black);
    }
    // The default alpha conversion thresholds at one half.
    return QRegion(QBitmap::fromImage(coverage.createAlphaMask())).translated(bounds.topLeft());
}

} // namespace ovelin

namespace ovelin {

QRegion WindowOutline::region(const std::function<Still()>& makeStill, const QList<Icon>& icons,
                              double dpr, const QRect& bounds) {
    if (!stillValid_) {
        const Still s = makeStill();
        QPainterPath still;
        if (!s.floating)
            still.addRoundedRect(s.plate, s.corner, s.corner);
        // The running indicators' dark rims.
        for (const QRectF& indicator : s.indicators)
            still.addRoundedRect(indicator.adjusted(-1, -1, 1, 1), 2.5, 2.5);
        for (const QRectF& widget : s.widgets)
            still.addRoundedRect(widget, 12, 12);
        for (const QRectF& plate : s.shortcutPlates)
            still.addRoundedRect(plate, 10, 10);
        still_ = outlineRegion(still);
        stillValid_ = true;
    }
    // The icons as drawn now: a magnified one reaches past the plate.
    QRegion outline = still_;
    QPainterPath plates;
    const QTransform toLogical = QTransform::fromScale(1 / dpr, 1 / dpr);
    for (const Icon& icon : icons) {
        // Only what is on screen: the rest would load artwork no one sees.
        if (!toLogical.mapRect(QRectF(icon.device)).intersects(QRectF(bounds)))
            continue;
        DockApplicationTile* tile = icon.tile;
        const QPixmap& art = tile->artworkAt(icon.device.width());
        // The artwork's own outline is looked up by width alone, so it is used only when the
        // pixmap has exactly the frame's size; otherwise a rounded rectangle stands in.
        if (tile->emphasis.value > 0 || art.isNull() || art.size() != icon.device.size())
            plates.addRoundedRect(toLogical.mapRect(QRectF(icon.device)), 10, 10);
        else if (dpr == 1)
            outline +=
                tile->artworkOutlineAt(icon.device.width()).translated(icon.device.topLeft());
        else
            outline += toLogical.map(
                tile->artworkOutlineAt(icon.device.width()).translated(icon.device.topLeft()));
    }
    return (outline + outlineRegion(plates)) & bounds;
}

} // namespace ovelin
