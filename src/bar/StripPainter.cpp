/*
 * Paints the bar's background once into a kept pixmap and its application icons on each call.
 * tileIconRect() turns a tile's frame and scale into a square of whole device pixels, the form
 * paintApplication() expects for its icon. The hover plate's strength is cut into steps:
 * emphasisSteps() says how many the bar's colour deserves, emphasisStep() picks one, and
 * paintApplication() turns it back into an opacity. The background is reused until its size or
 * pixel ratio changes or invalidatePlate() is called.
 */
#include "bar/StripPainter.h"

#include "bar/ApplicationTile.h"
#include "bar/Symbols.h"
#include "bar/ThemeRail.h"
#include "bar/TileBadgePainting.h"
#include "bar/TilePainting.h"
#include "model/Theme.h"
#include "services/LauncherBadges.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace ovelin {

namespace {
// The glow behind the icon of an application whose window demands attention.
const QColor kUrgentGlow(255, 140, 40);
// The plate under the icon nearest the pointer, drawn at its emphasis.
const QColor kEmphasisPlate = QColor::fromRgbF(0.08f, 0.1f, 0.14f);
} // namespace

// The room r cancels out of the sums: the corner is the icon's centre plus the lift minus half the
// side. A centre at 100 without lift, an icon size of 48 and a scale of 1.5 give a side of 72 and
// a corner at 64, so 128 and 144 device pixels at a dpr of 2.
QRect tileIconRect(const QRectF& frame, double scale, const DockBarMetrics& m, double dpr) {
    const double e = m.effectiveIconSize();
    const QRectF icon = BarLayout::iconFrame(frame, e);
    const double r = m.magnificationRoom();
    const LiftOffset lift = m.iconLift(scale);
    const double side = scale * e;
    const QPointF topLeft(icon.center().x() - r / 2 + lift.width + (r - side) / 2,
                          icon.center().y() - r / 2 + lift.height + (r - side) / 2);
    // Never below one pixel, so that the pictures made for this side are not empty.
    const int deviceSide = std::max(1, qRound(side * dpr));
    return QRect(qRound(topLeft.x() * dpr), qRound(topLeft.y() * dpr), deviceSide, deviceSide);
}

// Only size and dpr are compared with the kept picture. A change of bar, config, layout or shift
// shows only after invalidatePlate(). The reference is to the member, which the next rebuild
// overwrites.
const QPixmap& StripPainter::plate(QSize size, double dpr, const QRectF& bar,
                                   const DockDisplayPreferences& config, const BarLayout& layout,
                                   QPointF shift) {
    const QSize device = (QSizeF(size) * dpr).toSize();
    if (plateValid_ && plate_.size() == device && plate_.devicePixelRatio() == dpr)
        return plate_;
    plateValid_ = true;
    plate_ = QPixmap(device);
    // Set before the painter opens, so the drawing below uses widget coordinates while the pixmap
    // holds device pixels.
    plate_.setDevicePixelRatio(dpr);
    plate_.fill(Qt::transparent);
    QPainter p(&plate_);
    p.setRenderHint(QPainter::Antialiasing);
    const double o = DockBarMetrics::outerPadding;
    paintThemeRail(p, bar.adjusted(o, o, -o, -o), config);
    if (!isFloating(config)) {
        // Separators belong to the still picture; a floating bar keeps only their place.
        const QColor tint = tintColor(config);
        for (const BarItem& item : layout.items) {
            if (item.kind != BarItem::Kind::separator)
                continue;
            const QRectF frame = item.frame.translated(shift);
            QPainterPath capsule;
            // Half the shorter side rounds the ends fully, whichever way the separator runs.
            const double radius = std::min(frame.width(), frame.height()) / 2;
            capsule.addRoundedRect(frame, radius, radius);
            p.fillPath(capsule, withOpacity(tint, 0.24));
        }
    }
    return plate_;
}

int StripPainter::emphasisSteps(const DockDisplayPreferences& config) {
    const QColor fill =
        toQColor(parseHexColor(config.backgroundHex, config.backgroundOpacity), Qt::transparent);
    const double a = fill.alphaF();
    // Premultiplied, as the window's pixels are: the plate is opaque.
    const double diff = std::max({std::abs(kEmphasisPlate.redF() - fill.redF() * a),
                                  std::abs(kEmphasisPlate.greenF() - fill.greenF() * a),
                                  std::abs(kEmphasisPlate.blueF() - fill.blueF() * a), 1 - a}) *
                        255;
    return std::clamp(static_cast<int>(diff / 2), 1, 128);
}

// With 117 steps an emphasis of 0.25 is 29.25 and becomes step 29; values outside 0 to 1 are
// clamped first.
int StripPainter::emphasisStep(const DockDisplayPreferences& config, double emphasis) {
    return qRound(std::clamp(emphasis, 0.0, 1.0) * emphasisSteps(config));
}

const QPixmap& StripPainter::emphasisPlate(int deviceSide, double dpr) {
    auto it = emphasisPlates_.find(deviceSide);
    if (it != emphasisPlates_.end())
        return *it;
    // Magnification asks for many sides, so the store is emptied when it reaches 256 of them. This
    // drops plates handed out earlier, and a returned reference should be used before the next
    // call.
    if (emphasisPlates_.size() >= 256)
        emphasisPlates_.clear();
    QPixmap plate(deviceSide, deviceSide);
    plate.setDevicePixelRatio(dpr);
    plate.fill(Qt::transparent);
    QPainter p(&plate);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, deviceSide / dpr, deviceSide / dpr), 10, 10);
    p.fillPath(path, kEmphasisPlate);
    // Ended before the insert, because copying a pixmap that is still being painted makes a full
    // copy of its pixels.
    p.end();
    return *emphasisPlates_.insert(deviceSide, plate);
}

// Paints from back to front: indicator, glow, hover plate, icon, badge. The indicator follows
// frame and so stays put while the icon grows and lifts within device. The opacity is set back to
// 1 after each use, since the later layers rely on it.
void StripPainter::paintApplication(QPainter& p, DockApplicationTile& tile, const QRectF& frame,
                                    const QRect& device, const TileMarks& marks,
                                    const DockDisplayPreferences& config, const DockBarMetrics& m,
                                    const QColor& tint, double dpr) {
    const double e = m.effectiveIconSize();
    // Running indicator: keeps its place even when not lit.
    if (marks.running) {
        const QRectF indicator = BarLayout::indicatorFrame(frame, e);
        p.setPen(Qt::NoPen);
        // A dark rim one unit wider sets the indicator off where no rail lies behind it.
        if (isFloating(config)) {
            p.setBrush(withOpacity(Qt::black, 0.85));
            p.drawRoundedRect(indicator.adjusted(-1, -1, 1, 1), 2.5, 2.5);
        }
        p.setBrush(tint);
        p.drawRoundedRect(indicator, 1.5, 1.5);
    }

    // Whole device pixels in place and size: the plate and the icon are plain blits of
    // pictures made once per size.
    const QRectF square(device.x() / dpr, device.y() / dpr, device.width() / dpr,
                        device.height() / dpr);
    // A window asks for attention: a warm glow behind the icon until it is answered.
    if (marks.urgent) {
        // An icon 48 wide gets a glow of radius 36, which reaches 12 past each edge.
        const double reach = square.width() * 0.75;
        QRadialGradient glow(square.center(), reach);
        glow.setColorAt(0, withOpacity(kUrgentGlow, 0.9));
        glow.setColorAt(0.6, withOpacity(kUrgentGlow, 0.55));
        // The same colour at zero opacity, so the glow fades out without a rim.
        glow.setColorAt(1, withOpacity(kUrgentGlow, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(square.center(), reach, reach);
    }
    if (const int step = emphasisStep(config, tile.emphasis.value); step > 0) {
        p.setOpacity(static_cast<double>(step) / emphasisSteps(config));
        p.drawPixmap(square.topLeft(), emphasisPlate(device.width(), dpr));
        p.setOpacity(1);
    }
    const QPixmap& art = tile.artworkAt(device.width());
    if (!art.isNull()) {
        // An uninstalled application stays where the user put it, faded.
        p.setOpacity(tile.isInstalled() ? 1.0 : uninstalledOpacity);
        p.drawPixmap(square, art, QRectF(art.rect()));
        p.setOpacity(1);
    }
    // An entry with a count of 0 and no progress draws nothing.
    if (marks.badge && (marks.badge->count > 0 || marks.badge->progress))
        paintTileBadge(p, square, *marks.badge, marks.rightToLeft);
}

} // namespace ovelin
