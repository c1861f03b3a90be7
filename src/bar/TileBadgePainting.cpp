/*
 * Paints a badge over an icon that is already drawn: first the progress bar, then the count pill,
 * each only if the badge has it. Sizes scale with the icon's width down to a minimum that keeps
 * them legible, and the painter's state is restored at the end.
 */
#include "bar/TileBadgePainting.h"

#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "services/LauncherBadges.h"

#include <QPainter>
#include <algorithm>

namespace ovelin {

namespace {
const QColor kBadgeFill(226, 55, 48);
const QColor kProgressFill(88, 166, 255);
} // namespace

void paintTileBadge(QPainter& p, const QRectF& icon, const TileBadge& badge, bool mirrored) {
    const double side = icon.width();
    p.save();
    p.setPen(Qt::NoPen);
    if (badge.progress) {
        // On a 48-pixel icon the bar is 4.32 high and 38.4 wide.
        const double height = std::max(3.0, side * 0.09);
        const QRectF track(icon.left() + side * 0.1, icon.bottom() - side * 0.08 - height,
                           side * 0.8, height);
        p.setBrush(withOpacity(Qt::black, 0.6));
        p.drawRoundedRect(track.adjusted(-1, -1, 1, 1), height / 2 + 1, height / 2 + 1);
        // At zero progress the empty dark track still shows. A progress of 0.25 fills 9.6 of those
        // 38.4 pixels.
        if (*badge.progress > 0) {
            const double length = track.width() * *badge.progress;
            const QRectF done(mirrored ? track.right() - length : track.left(), track.top(), length,
                              track.height());
            p.setBrush(kProgressFill);
            p.drawRoundedRect(done, height / 2, height / 2);
        }
    }
    if (badge.count > 0) {
        const QString text = tiletext::badgeText(badge.count);
        const double height = std::max(12.0, side * 0.38);
        const QFont font = barFont(height * 0.68, QFont::Bold);
        // Never narrower than high, so a short count sits in a circle.
        const double width = std::max(height, textWidth(font, text) + height * 0.5);
        // Hangs a little past the icon's corner, as badges do, but stays within reach.
        const double overhang = height * 0.25;
        // The outer edge is fixed and a longer text widens the pill inwards, over the icon.
        const QRectF pill(mirrored ? icon.left() - overhang : icon.right() + overhang - width,
                          icon.top() - overhang, width, height);
        p.setBrush(withOpacity(Qt::black, 0.35));
        p.drawRoundedRect(pill.adjusted(-1, -1, 1, 1), height / 2 + 1, height / 2 + 1);
        p.setBrush(kBadgeFill);
        p.drawRoundedRect(pill, height / 2, height / 2);
        p.setFont(font);
        // The shapes were drawn without a pen, but text needs one.
        p.setPen(Qt::white);
        p.drawText(pill, Qt::AlignCenter, text);
    }
    p.restore();
}

} // namespace ovelin
