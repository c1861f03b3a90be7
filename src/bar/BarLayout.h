#pragma once

#include "model/BarMetrics.h"
#include "model/DockPreferences.h"

#include <QList>
#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QStringList>

namespace ovelin {

// Pinned paths in stored order, then running paths that are not pinned in ascending order.
QStringList stripPaths(const DockDisplayPreferences& config, const QSet<QString>& running);

enum class SystemShortcut { home, downloads, trash };

struct BarItem {
    enum class Kind { app, separator, widget, shortcut };
    Kind kind = Kind::app;
    QRectF frame;  // in content coordinates (before scrolling)
    int index = 0; // app: strip offset; separator: 0 or 1; shortcut: its SystemShortcut
    DockWidget widget = DockWidget::calendar;
};

// Where everything of one bar goes. The content runs along the axis from 0 to contentLength
// (outer and end paddings included) and is centred across the bar's thickness.
struct BarLayout {
    bool vertical = false;
    QList<BarItem> items;
    QRectF strip;             // the application strip, gaps included; empty without apps
    double contentLength = 0; // equals DockBarMetrics::length(appCount)
    QRectF plate;             // the theme rail, in content coordinates

    // Icon frame (E by E) and running indicator (9 by 3) of an application tile.
    static QRectF iconFrame(const QRectF& tile, double e);
    static QRectF indicatorFrame(const QRectF& tile, double e);
};

// How far the largest magnified icon, with the glow or badge that reaches a quarter of its side
// beyond it, rises past the inner edge of a bar of the metrics' thickness: the room the bar's
// window keeps on that side, clear and taking no input. Whole pixels.
double magnifiedHeadroom(const DockBarMetrics& metrics);

// Lays out a bar of the given thickness (the size across the axis) for appCount applications.
BarLayout layoutBar(const DockBarMetrics& metrics, int appCount, double thickness);

} // namespace ovelin
