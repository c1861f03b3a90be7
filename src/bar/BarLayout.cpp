#include "bar/BarLayout.h"

#include <algorithm>
#include <cmath>

namespace ovelin {

QStringList stripPaths(const DockDisplayPreferences& config, const QSet<QString>& running) {
    QStringList paths = config.appPaths;
    QStringList extra;
    for (const QString& path : running) {
        if (!config.appPaths.contains(path))
            extra << path;
    }
    std::sort(extra.begin(), extra.end());
    paths << extra;
    return paths;
}

QRectF BarLayout::iconFrame(const QRectF& tile, double e) {
    // The label is icon, 4 pixels, indicator; centred in the tile.
    const double labelHeight = e + 4 + 3;
    const double top = tile.top() + (tile.height() - labelHeight) / 2;
    return QRectF(tile.center().x() - e / 2, top, e, e);
}

QRectF BarLayout::indicatorFrame(const QRectF& tile, double e) {
    const QRectF icon = iconFrame(tile, e);
    return QRectF(icon.center().x() - 4.5, icon.bottom() + 4, 9, 3);
}

double magnifiedHeadroom(const DockBarMetrics& m) {
    const double e = m.effectiveIconSize();
    const double thickness = m.config.barSize;
    // The resting icon's border on the inner side, as layoutBar() centres the tile.
    const double across = m.isVertical() ? e : e + 7;
    const double start = std::floor(thickness / 2 - across / 2);
    const double gap = m.isVertical() ? std::min(start, thickness - (start + e)) : start;
    const double side = m.largestScale() * e;
    return std::max(0.0, std::ceil((side - e) + side / 4 - gap));
}

BarLayout layoutBar(const DockBarMetrics& m, int appCount, double thickness) {
    BarLayout layout;
    layout.vertical = m.isVertical();
    const bool vertical = layout.vertical;
    const double e = m.effectiveIconSize();
    const double mid = thickness / 2;
    double pos = DockBarMetrics::endPadding;
    bool first = true;

    // Adds an item of the given length along and size across, centred across the bar.
    auto place = [&](BarItem item, double along, double across) {
        if (!first)
            pos += DockBarMetrics::gap;
        first = false;
        // Whole-pixel origins across the bar keep indicators and edges crisp.
        const double start = std::floor(mid - across / 2);
        item.frame =
            vertical ? QRectF(start, pos, across, along) : QRectF(pos, start, along, across);
        pos += along;
        layout.items << item;
    };

    // Tiles: E + 8 wide by E + 7 tall (bottom), or E wide by E + 12 tall (left, right).
    const double appAlong = m.appTileLength();
    const double appAcross = vertical ? e : e + 7;
    for (int i = 0; i < appCount; ++i) {
        BarItem item;
        item.kind = BarItem::Kind::app;
        item.index = i;
        // The strip's inner gaps belong to the strip; the outer gap rule is the same (6).
        place(item, appAlong, appAcross);
    }
    if (appCount > 0) {
        const QRectF firstTile = layout.items.first().frame;
        const QRectF lastTile = layout.items.last().frame;
        layout.strip = firstTile.united(lastTile);
    }

    auto separator = [&](int index) {
        BarItem item;
        item.kind = BarItem::Kind::separator;
        item.index = index;
        place(item, 1, 24);
    };
    // Separators only between groups that have items: nothing pinned or running means no
    // separator before the widgets.
    int separators = 0;
    if (!m.config.widgets.isEmpty()) {
        if (appCount > 0)
            separator(separators++);
        const double across = m.widgetThickness();
        for (DockWidget w : m.config.widgets) {
            BarItem item;
            item.kind = BarItem::Kind::widget;
            item.widget = w;
            place(item, m.widgetLength(w), across);
        }
    }
    if (appCount > 0 || !m.config.widgets.isEmpty())
        separator(separators);
    for (SystemShortcut s :
         {SystemShortcut::home, SystemShortcut::downloads, SystemShortcut::trash}) {
        BarItem item;
        item.kind = BarItem::Kind::shortcut;
        item.index = static_cast<int>(s);
        place(item, m.shortcutLength(), 33);
    }
    layout.contentLength = pos + DockBarMetrics::endPadding;
    const double o = DockBarMetrics::outerPadding;
    layout.plate = vertical ? QRectF(o, o, thickness - 2 * o, layout.contentLength - 2 * o)
                            : QRectF(o, o, layout.contentLength - 2 * o, thickness - 2 * o);
    return layout;
}

} // namespace ovelin
