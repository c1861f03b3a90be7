/*
 * Checks the application count and the dock and toast geometry against values worked out by hand.
 * Where a test has a table, each row goes to one layout function and is compared with its expected
 * result, and the row's name or edge is added to a failure so that it can be traced. The config
 * helper builds the preferences for the resting-frame test, while the other tests pass plain
 * values. Coordinates span the whole desktop, so a second monitor's frame starts at x 1920.
 */
#include "panels/PanelLayout.h"
#include "model/BarMetrics.h"

#include <gtest/gtest.h>

namespace ovelin {
namespace {

using namespace PanelLayout;

// The default barSize of 86 is the thickness the expected frames rely on. Clearing the widgets
// keeps whatever a default-constructed value holds out of the result.
DockDisplayPreferences config(DockPosition position, double barSize = 86) {
    DockDisplayPreferences c;
    c.position = position;
    c.barSize = barSize;
    c.widgets.clear();
    return c;
}

TEST(PanelLayout, CountsPinnedAndRunningUnpinnedApplications) {
    // "a" and "b" are both pinned and running and must count once: five pinned plus x, y and z
    // makes 8, where adding the two sizes would give 10.
    const QStringList pinned{"a", "b", "c", "d", "e"};
    const QSet<QString> running{"a", "b", "x", "y", "z"};
    EXPECT_EQ(applicationCount(pinned, running), 8);
    EXPECT_EQ(applicationCount({}, {}), 0);
}

TEST(PanelLayout, RestingFrameSitsCentredTenPixelsFromItsEdgeWithinTheVisibleExtent) {
    // A visible frame that does not start at the origin, as on a second monitor under a top panel.
    const QRectF a(1920, 30, 1280, 994);
    const QRectF small(100, 0, 600, 500);
    const double t = 86;
    // The expected lengths come from DockBarMetrics itself, so the table checks placement and
    // clamping, not the length of a tile. Position is part of the configuration, hence one length
    // for a bottom bar and one for a left bar.
    const double l = DockBarMetrics(config(DockPosition::bottom)).length(3);
    const double lv = DockBarMetrics(config(DockPosition::left)).length(3);
    struct Case {
        const char* name;
        QRectF visible;
        DockPosition position;
        int tiles;
        QRectF expected;
    };
    // Across its edge a bar keeps a gap of 10: the first row has y 30 + 994 - 10 - 86 = 928. Along
    // the edge it is centred and no longer than the extent minus 20, so the 600-wide frame gives
    // 580, starting at 110. In the last row 12 - 20 is negative, and the length must become 0, not
    // -8, at the middle y of 6.
    const Case cases[] = {
        {"bottom", a, DockPosition::bottom, 3, {1920 + 640 - l / 2, 30 + 994 - 10 - t, l, t}},
        {"left", a, DockPosition::left, 3, {1920 + 10, 30 + 497 - lv / 2, t, lv}},
        {"right", a, DockPosition::right, 3, {1920 + 1280 - t - 10, 30 + 497 - lv / 2, t, lv}},
        {"right, thickness 86, frame ending at 1440",
         {0, 0, 1440, 900},
         DockPosition::right,
         4,
         {1344, 450 - DockBarMetrics(config(DockPosition::right)).length(4) / 2, t,
          DockBarMetrics(config(DockPosition::right)).length(4)}},
        {"long bottom bar clamped to the extent minus 20",
         small,
         DockPosition::bottom,
         60,
         {110, 500 - 10 - 86, 580, 86}},
        {"long left bar clamped to the extent minus 20", small, DockPosition::left, 60,
         {110, 10, 86, 480}},
        {"no room at all", {0, 0, 1920, 12}, DockPosition::right, 3, {1920 - 10 - t, 6, t, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(restingFrame(c.visible, config(c.position), c.tiles), c.expected);
    }
}

TEST(PanelLayout, HiddenFrameLies24PixelsTowardsTheEdge) {
    // Only the coordinate across the edge may move, and the size stays: bottom takes y from 200 to
    // 224, left takes x from 100 to 76, right takes it to 124.
    const QRectF r(100, 200, 300, 86);
    const struct {
        DockPosition edge;
        QRectF expected;
    } cases[] = {
        {DockPosition::bottom, {100, 224, 300, 86}},
        {DockPosition::left, {76, 200, 300, 86}},
        {DockPosition::right, {124, 200, 300, 86}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hiddenFrame(r, c.edge), c.expected) << toString(c.edge).toStdString();
}

// The second argument is the state so far, and each state has its own rule. A hidden bar is
// revealed only from the outermost three pixels of its screen edge, anywhere along that edge. A
// shown bar stays while the pointer is within a margin around it or in the band between it and the
// edge.
TEST(PanelLayout, VisibilityPass) {
    // Second monitor of a two-monitor row; its bottom pixel row is y 1023.
    const QRectF f(1920, 0, 1280, 1024);
    const QRectF bottomBar(2200, 928, 720, 86);
    const QRectF leftBar(1930, 300, 86, 400);
    const QRectF rightBar(3104, 300, 86, 400);
    struct Case {
        const char* name;
        bool autoHide;
        bool wants;
        DockPosition edge;
        QRectF bar;
        QPointF pointer;
        bool expected;
    };
    const auto B = DockPosition::bottom;
    const auto L = DockPosition::left;
    const auto R = DockPosition::right;
    // On a right edge at 3200, x 3197 reveals, 3196 does not, and 3200 is already outside. For a
    // shown bar with its top at 928, y 918 keeps it and 908 hides it. Raised by 30, that bar ends
    // at 1014 - 30 = 984, so y 1010 is 26 below it, beyond the margin, and only the band rule
    // keeps it shown.
    const Case cases[] = {
        {"auto-hide off shows wherever the pointer is", false, false, B, bottomBar, {0, 0}, true},
        {"bottom row reveals", true, false, B, bottomBar, {2500, 1023}, true},
        {"two above the bottom row reveals", true, false, B, bottomBar, {2500, 1021}, true},
        {"three above the bottom row does not", true, false, B, bottomBar, {2500, 1020}, false},
        {"edge beside the bar's extent reveals", true, false, B, bottomBar, {1925, 1023}, true},
        {"left column reveals", true, false, L, leftBar, {1922, 900}, true},
        {"three from the left does not", true, false, L, leftBar, {1923, 900}, false},
        {"right column reveals", true, false, R, rightBar, {3197, 10}, true},
        {"three from the right does not", true, false, R, rightBar, {3196, 10}, false},
        {"the neighbour's bottom row is not this edge",
         true,
         false,
         B,
         bottomBar,
         {1919, 1023},
         false},
        {"past the right edge is off this screen", true, false, R, rightBar, {3200, 10}, false},
        {"hidden bar stays hidden in its hover zone",
         true,
         false,
         B,
         bottomBar,
         {2500, 920},
         false},
        {"shown bar stays 10 outside its frame", true, true, B, bottomBar, {2500, 918}, true},
        {"shown bar hides 20 outside its frame", true, true, B, bottomBar, {2500, 908}, false},
        {"shown bar hides 20 beside its frame", true, true, L, leftBar, {2036, 500}, false},
        {"shown bar stays over itself", true, true, R, rightBar, {3150, 500}, true},
        // A bar above a 30-pixel bottom panel: the band down to the screen edge is its own.
        {"shown raised bar stays over the panel below it",
         true,
         true,
         B,
         bottomBar.translated(0, -30),
         {2500, 1010},
         true},
        {"shown raised bar hides beside that band",
         true,
         true,
         B,
         bottomBar.translated(0, -30),
         {2150, 1010},
         false},
        {"shown left bar keeps the band to its edge",
         true,
         true,
         L,
         leftBar.translated(40, 0),
         {1921, 500},
         true},
        {"shown right bar keeps the band to its edge",
         true,
         true,
         R,
         rightBar.translated(-40, 0),
         {3199, 500},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nextVisibility(c.autoHide, c.wants, f, c.edge, c.bar, c.pointer), c.expected);
    }
}

// A strip is reserved only when the bar's screen edge is also the desktop's outer edge. Otherwise
// the strip would cut into a neighbouring monitor, or start from a line that is not the desktop's
// border.
TEST(PanelLayout, ReservedStripRunsFromTheOuterEdgeToTheBarsFarSide) {
    // Two monitors in a row, the right one shorter: the desktop is 3200 by 1080.
    const QRectF desktop(0, 0, 3200, 1080);
    const QRectF a(0, 0, 1920, 1080);
    const QRectF b(1920, 0, 1280, 1024);
    struct Case {
        const char* name;
        QRectF bar;
        DockPosition edge;
        QRectF screen;
        std::optional<QRect> expected;
    };
    // The strip includes the gap behind the bar: from its top at 954 to the desktop's end at 1080
    // is 126, not 86. The shorter monitor ends at 1024, short of 1080, so its bottom bar reserves
    // nothing.
    const Case cases[] = {
        {"bottom above a 30-pixel panel",
         {520, 954, 880, 86},
         DockPosition::bottom,
         a,
         QRect(520, 954, 880, 126)},
        {"left at the desktop's left",
         {10, 300, 86, 480},
         DockPosition::left,
         a,
         QRect(0, 300, 96, 480)},
        {"right at the desktop's right",
         {3104, 300, 86, 400},
         DockPosition::right,
         b,
         QRect(3104, 300, 96, 400)},
        {"right between two monitors", {1824, 300, 86, 400}, DockPosition::right, a, std::nullopt},
        {"left between two monitors", {1930, 300, 86, 400}, DockPosition::left, b, std::nullopt},
        {"bottom above empty desktop", {2200, 928, 720, 86}, DockPosition::bottom, b, std::nullopt},
        {"a bar of no length", {960, 984, 0, 86}, DockPosition::bottom, a, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reservedArea(c.bar, c.edge, c.screen, desktop), c.expected);
    }
}

TEST(PanelLayout, ToastSitsTopRightOfTheVisibleFrame) {
    // The toast keeps 16 pixels from the top and the right: 1440 - 286 - 16 = 1138. In the second
    // frame the offsets of 1920 and 30 are added, giving 3200 - 286 - 16 = 2898 and 30 + 16 = 46.
    EXPECT_EQ(toastFrame(QRectF(0, 0, 1440, 875)), QRectF(1138, 16, 286, 72));
    EXPECT_EQ(toastFrame(QRectF(1920, 30, 1280, 994)), QRectF(2898, 46, 286, 72));
}

} // namespace
} // namespace ovelin
