/*
 * Turns screen rectangles, bar settings and a pointer position into frames and show-or-hide
 * answers, keeping no state between calls. The resting frame is the base value: the hidden frame,
 * the reserved strip and the hover test all take it as input. One visibility pass goes through
 * nextVisibility, which asks the edge test first and the hover test second.
 */
#include "panels/PanelLayout.h"

#include "model/BarMetrics.h"

#include <algorithm>

namespace ovelin::PanelLayout {

// Pinned A and B with B and C running gives 3. Duplicates in the pinned list are counted as they
// stand.
int applicationCount(const QStringList& pinned, const QSet<QString>& running) {
    int count = static_cast<int>(pinned.size());
    for (const QString& path : running) {
        if (!pinned.contains(path))
            ++count;
    }
    return count;
}

QRectF restingFrame(const QRectF& a, const DockDisplayPreferences& config, int appCount) {
    const double thickness = config.barSize;
    double length = DockBarMetrics(config).length(appCount);
    const bool bottom = config.position == DockPosition::bottom;
    const double available = (bottom ? a.width() : a.height()) - 2 * edgeGap;
    // A visible frame eaten up by other panels leaves no room rather than a negative length.
    length = std::max(0.0, std::min(length, available));

    // With a visible frame of 1920 by 1040 at the origin, thickness 60 and length 500, a bottom
    // bar lands at x = 960 - 250 = 710 and y = 1040 - 10 - 60 = 970.
    switch (config.position) {
    case DockPosition::bottom:
        return {a.center().x() - length / 2, a.y() + a.height() - edgeGap - thickness, length,
                thickness};
    case DockPosition::left:
        return {a.x() + edgeGap, a.center().y() - length / 2, thickness, length};
    case DockPosition::right:
        return {a.x() + a.width() - thickness - edgeGap, a.center().y() - length / 2, thickness,
                length};
    }
    return {};
}

QRectF windowFrame(const QRectF& frame, DockPosition position, double headroom) {
    switch (position) {
    case DockPosition::bottom:
        return frame.adjusted(0, -headroom, 0, 0);
    case DockPosition::left:
        return frame.adjusted(0, 0, headroom, 0);
    case DockPosition::right:
        return frame.adjusted(-headroom, 0, 0, 0);
    }
    return frame;
}

// The size is kept. hiddenOffset exceeds edgeGap by 14, so a bar moved from its resting frame
// pokes 14 pixels past the visible frame instead of leaving it entirely.
QRectF hiddenFrame(const QRectF& resting, DockPosition position) {
    switch (position) {
    case DockPosition::bottom:
        return resting.translated(0, hiddenOffset);
    case DockPosition::left:
        return resting.translated(-hiddenOffset, 0);
    case DockPosition::right:
        return resting.translated(hiddenOffset, 0);
    }
    return resting;
}

// QRectF::contains would also accept the right and bottom edges, so a point on the border of two
// adjoining screens would belong to both.
bool contains(const QRectF& r, QPointF p) {
    return p.x() >= r.x() && p.x() < r.x() + r.width() && p.y() >= r.y() &&
           p.y() < r.y() + r.height();
}

// The containment test must come first: a point beyond the edge gives a negative distance, which
// would pass the final comparison.
bool pointerAtEdge(const QRectF& f, DockPosition position, QPointF p) {
    if (!contains(f, p))
        return false;
    double distance = 0;
    switch (position) {
    case DockPosition::bottom:
        // On a screen 1080 high starting at 0 the last row is 1079, so rows 1077 to 1079 count as
        // the edge.
        distance = (f.y() + f.height() - 1) - p.y();
        break;
    case DockPosition::left:
        distance = p.x() - f.x();
        break;
    case DockPosition::right:
        distance = (f.x() + f.width() - 1) - p.x();
        break;
    }
    return distance <= edgeReach;
}

bool pointerInHoverZone(const QRectF& f, DockPosition position, const QRectF& resting, QPointF p) {
    QRectF zone = resting.adjusted(-hoverMargin, -hoverMargin, hoverMargin, hoverMargin);
    switch (position) {
    case DockPosition::bottom:
        // Only the edge side is stretched, and max keeps the margin if it already reaches further.
        // A bar ending at 1030 has a zone to 1044, extended here to 1080.
        zone.setBottom(std::max(zone.bottom(), f.y() + f.height()));
        break;
    case DockPosition::left:
        zone.setLeft(std::min(zone.left(), f.x()));
        break;
    case DockPosition::right:
        zone.setRight(std::max(zone.right(), f.x() + f.width()));
        break;
    }
    // The margin can spill onto a neighbouring screen, so the point must also lie on this one.
    return contains(f, p) && contains(zone, p);
}

std::optional<QRect> reservedArea(const QRectF& r, DockPosition position, const QRectF& f,
                                  const QRectF& desktop) {
    // A bar whose length was clamped to zero reserves nothing.
    if (r.isEmpty())
        return std::nullopt;
    // Rounding to whole pixels first lets the edges below be compared exactly. They are summed
    // from origin and size because QRect's right() and bottom() are one less.
    const QRect bar(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
    const QRect screen(qRound(f.x()), qRound(f.y()), qRound(f.width()), qRound(f.height()));
    const QRect all(qRound(desktop.x()), qRound(desktop.y()), qRound(desktop.width()),
                    qRound(desktop.height()));
    switch (position) {
    case DockPosition::bottom:
        if (screen.y() + screen.height() != all.y() + all.height())
            return std::nullopt;
        return QRect(bar.x(), bar.y(), bar.width(), screen.y() + screen.height() - bar.y());
    case DockPosition::left:
        if (screen.x() != all.x())
            return std::nullopt;
        return QRect(screen.x(), bar.y(), bar.x() + bar.width() - screen.x(), bar.height());
    case DockPosition::right:
        if (screen.x() + screen.width() != all.x() + all.width())
            return std::nullopt;
        return QRect(bar.x(), bar.y(), screen.x() + screen.width() - bar.x(), bar.height());
    }
    return std::nullopt;
}

bool nextVisibility(bool autoHide, bool wantsVisible, const QRectF& screenFrame,
                    DockPosition position, const QRectF& resting, QPointF pointer) {
    // The edge wins whatever the current state, which is how a hidden bar comes back. With
    // auto-hide off the pointer is not looked at.
    if (!autoHide || pointerAtEdge(screenFrame, position, pointer))
        return true;
    return wantsVisible && pointerInHoverZone(screenFrame, position, resting, pointer);
}

QRectF toastFrame(const QRectF& a) {
    return {a.x() + a.width() - toastWidth - 16, a.y() + 16, toastWidth, toastHeight};
}

} // namespace ovelin::PanelLayout
