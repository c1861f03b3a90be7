#pragma once

#include "model/DockPreferences.h"

#include <optional>

namespace ovelin {

struct LiftOffset {
    double width = 0;
    double height = 0;
    bool operator==(const LiftOffset&) const = default;
};

// Geometry of one bar from its display's configuration. Pure arithmetic; copying the
// configuration only bumps reference counts, so nothing here allocates.
struct DockBarMetrics {
    DockDisplayPreferences config;

    explicit DockBarMetrics(const DockDisplayPreferences& c) : config(c) {}

    bool isVertical() const { return config.position != DockPosition::bottom; }
    double effectiveIconSize() const;
    double appTileLength() const; // along the axis
    static constexpr double gap = 6;
    double tilePitch() const;         // tile length + gap
    double magnificationRoom() const; // side of the icon canvas
    double largestScale() const;
    double widgetThickness() const; // widget tile across the axis
    double shortcutLength() const;  // 36 bottom, 40 vertical
    static constexpr double outerPadding = 4;
    static constexpr double plateAxisPadding = 8;
    static constexpr double plateCrossPadding = 4;
    static constexpr double endPadding = 12;

    double length(int appCount) const;
    double widgetLength(DockWidget widget) const;
    double distance(double coordinate, int index) const;
    double magnification(std::optional<double> distance, bool reduceMotion) const;
    LiftOffset iconLift(double scale) const;
    static double emphasis(std::optional<double> distance);
};

} // namespace ovelin
