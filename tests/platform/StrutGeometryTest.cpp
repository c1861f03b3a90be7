/*
 * Checks how StrutGeometry::visibleArea shrinks a screen by the edge space that windows reserve.
 * Each case runs one list of struts against both screens of a shared root, so it shows what a
 * strut takes from its own screen and that the neighbour stays untouched. Malformed or oversized
 * values must cost no more than the edge they describe.
 */
#include "platform/linux/StrutGeometry.h"

#include <gtest/gtest.h>

using namespace ovelin;
using StrutGeometry::Strut;

namespace {

// Two 1920x1080 screens side by side on a 3840x1080 root.
const QSize root(3840, 1080);
const QRect leftScreen(0, 0, 1920, 1080);
const QRect rightScreen(1920, 0, 1920, 1080);

// The twelve values follow _NET_WM_STRUT_PARTIAL: left, right, top and bottom thickness, then a
// start and end for each in the same order. The end is inclusive, so a panel filling the left
// screen runs from 0 to 1919.
Strut bottom(uint32_t height, uint32_t x0, uint32_t x1) {
    return {0, 0, 0, height, 0, 0, 0, 0, 0, 0, x0, x1};
}

} // namespace

TEST(StrutGeometry, SubtractsOnlyStrutsOnTheScreen) {
    struct {
        const char* what;
        // Entries may be shorter than twelve values: four are read as thicknesses without spans,
        // two are ignored.
        QList<Strut> struts;
        QRect expectedLeft, expectedRight;
    } cases[] = {
        {"none", {}, leftScreen, rightScreen},
        {"bottom panel on the left screen",
         {bottom(40, 0, 1919)},
         QRect(0, 0, 1920, 1040),
         rightScreen},
        {"bottom panel on the right screen",
         {bottom(30, 1920, 3839)},
         leftScreen,
         QRect(1920, 0, 1920, 1050)},
        {"panel across both",
         {bottom(30, 0, 3839)},
         QRect(0, 0, 1920, 1050),
         QRect(1920, 0, 1920, 1050)},
        {"top bar and left dock",
         {{0, 0, 28, 0, 0, 0, 0, 0, 0, 3839, 0, 0}, {64, 0, 0, 0, 0, 1079, 0, 0, 0, 0, 0, 0}},
         QRect(64, 28, 1856, 1052),
         QRect(1920, 28, 1920, 1052)},
        {"right dock",
         {{0, 48, 0, 0, 0, 0, 0, 1079, 0, 0, 0, 0}},
         leftScreen,
         QRect(1920, 0, 1872, 1080)},
        {"old _NET_WM_STRUT spans the whole edge",
         {{0, 0, 0, 25}},
         QRect(0, 0, 1920, 1055),
         QRect(1920, 0, 1920, 1055)},
        {"reversed span counts as the whole edge",
         {bottom(20, 500, 10)},
         QRect(0, 0, 1920, 1060),
         QRect(1920, 0, 1920, 1060)},
        {"a strut covering everything is ignored",
         {bottom(5000, 0, 1919)},
         leftScreen,
         rightScreen},
        {"too short to read", {{1, 2}}, leftScreen, rightScreen},
        // Cardinals of 2^31 and more must neither wrap nor drop the rest of the strut.
        {"span end past 2^31",
         {bottom(40, 0, 0xFFFFFFFFu)},
         QRect(0, 0, 1920, 1040),
         QRect(1920, 0, 1920, 1040)},
        {"span starting past the root misses both screens",
         {bottom(40, 0x80000000u, 0xFFFFFFFFu)},
         leftScreen,
         rightScreen},
        {"huge thicknesses are ignored, the sane edge kept",
         {{0x80000000u, 0xFFFFFFFFu, 0, 0, 0, 1079, 0, 1079, 0, 0, 0, 0},
          {0, 0, 28, 0, 0, 0, 0, 0, 0, 3839, 0, 0}},
         QRect(0, 28, 1920, 1052),
         QRect(1920, 28, 1920, 1052)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StrutGeometry::visibleArea(leftScreen, root, c.struts), c.expectedLeft);
        // Thickness counts from the root's edge, hence the root argument: a right dock of 48
        // starts at x = 3840 - 48 = 3792, leaving this screen 1872 wide.
        EXPECT_EQ(StrutGeometry::visibleArea(rightScreen, root, c.struts), c.expectedRight);
    }
}
