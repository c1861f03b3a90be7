#include "model/BarFit.h"

#include <gtest/gtest.h>
#include <limits>

namespace ovelin {
namespace {

// The length a panel gives its bar on a screen: the visible extent less the gap at both ends,
// as the panel layout does.
double extentFor(const DockDisplayPreferences& c, double screenWidth, double screenHeight) {
    return (c.position == DockPosition::bottom ? screenWidth : screenHeight) - 2 * 10;
}

TEST(BarFitTest, IconsShrinkToTheLargestWholeSizeThatFitsThenTheBarScrolls) {
    struct Case {
        const char* what;
        DockPosition position;
        double width, height;
        int apps;
        bool defaultWidgets;
        double iconSize; // expected
        bool scrolls;
    };
    const Case cases[] = {
        {"roomy bottom bar keeps its size", DockPosition::bottom, 1920, 1080, 7, true, 48, false},
        {"left bar at 1080 with 7 apps shrinks", DockPosition::left, 1920, 1080, 7, true, 27,
         false},
        {"left bar at 1080 with 4 apps fits", DockPosition::left, 1920, 1080, 4, true, 48, false},
        {"small bottom screen", DockPosition::bottom, 1366, 768, 12, true, 24, true},
        {"many apps on a wide screen", DockPosition::bottom, 3840, 2160, 50, true, 40, false},
        {"right bar on a short screen", DockPosition::right, 1280, 720, 3, true, 24, true},
        {"no widgets, many apps", DockPosition::left, 1920, 1080, 20, false, 26, false},
        {"nothing left to shrink", DockPosition::left, 800, 600, 0, true, 48, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DockDisplayPreferences config;
        config.position = c.position;
        config.widgets =
            c.defaultWidgets ? DockDisplayPreferences::defaultWidgets() : QList<DockWidget>{};
        const double extent = extentFor(config, c.width, c.height);
        const BarFit fit = fitBar(config, c.apps, extent);
        const DockBarMetrics m = fit.metrics();
        EXPECT_EQ(m.effectiveIconSize(), c.iconSize);
        EXPECT_EQ(fit.scrolls, c.scrolls);
        EXPECT_EQ(fit.scrolls, m.length(c.apps) > extent);
        // Largest: one pixel more would not fit (unless already at the configured size).
        if (!fit.scrolls && m.effectiveIconSize() < 48) {
            DockDisplayPreferences bigger = fit.config;
            bigger.iconSize += 1;
            EXPECT_GT(DockBarMetrics(bigger).length(c.apps), extent);
        }
        // Nothing else of the configuration changes.
        DockDisplayPreferences rest = fit.config;
        rest.iconSize = config.iconSize;
        EXPECT_EQ(rest, config);
    }
}

TEST(BarFitTest, ABarBelowTheSmallestSizeIsNeverEnlargedAndAnyExtentIsSafe) {
    DockDisplayPreferences config;
    config.barSize = 64;  // effective icon size 40
    config.iconSize = 28; // the configured icon is smaller still
    const BarFit tight = fitBar(config, 50, 300);
    EXPECT_EQ(tight.metrics().effectiveIconSize(), 24);
    EXPECT_TRUE(tight.scrolls);

    // A panel squeezed to nothing (other panels took the screen) or not sized yet.
    for (double extent : {0.0, -5.0, std::numeric_limits<double>::infinity()}) {
        const BarFit fit = fitBar(config, 3, extent);
        EXPECT_GE(fit.metrics().effectiveIconSize(), 24);
        EXPECT_LE(fit.metrics().effectiveIconSize(), 28);
    }
}

} // namespace
} // namespace ovelin
