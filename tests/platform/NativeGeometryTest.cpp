#include "platform/linux/NativeGeometry.h"

#include <gtest/gtest.h>

using namespace ovelin;
using NativeGeometry::ScreenSpace;

namespace {

// A 3840x2160 monitor at each scale Qt may give it, and one beside a first one (origin kept).
const struct {
    const char* what;
    ScreenSpace screen;
} screens[] = {
    {"1x", {QRect(0, 0, 3840, 2160), 1}},
    {"1.5x", {QRect(0, 0, 2560, 1440), 1.5}},
    {"2x", {QRect(0, 0, 1920, 1080), 2}},
    {"2x beside another", {QRect(1920, 0, 1920, 1080), 2}},
};

} // namespace

// Every device pixel of a screen lands on that screen, and the strip made for the last three
// logical rows catches exactly the device rows reported as on them.
TEST(NativeGeometry, TheEdgeStripCatchesExactlyThePointerPositionsAtTheEdge) {
    for (const auto& c : screens) {
        SCOPED_TRACE(c.what);
        const ScreenSpace& s = c.screen;
        const int rows = qRound(s.logical.height() * s.scale);
        const QRect logicalEdge(s.logical.x(), s.logical.bottom() - 2, s.logical.width(), 3);
        const QRect strip = NativeGeometry::coveringPixels(logicalEdge, s);
        EXPECT_EQ(strip.x(), s.logical.x());
        EXPECT_EQ(strip.width(), qRound(s.logical.width() * s.scale));
        for (int row = 0; row < rows; ++row) {
            const QPointF p = NativeGeometry::toLogical(QPoint(s.logical.x() + 5, row), s);
            ASSERT_TRUE(s.logical.contains(p.toPoint())) << "row " << row << " -> " << p.y();
            ASSERT_EQ(p, p.toPoint()) << "whole logical pixels";
            ASSERT_EQ(logicalEdge.contains(p.toPoint()), strip.contains(s.logical.x() + 5, row))
                << "row " << row << " -> " << p.y();
        }
        // The last column too.
        const int lastColumn = s.logical.x() + qRound(s.logical.width() * s.scale) - 1;
        EXPECT_EQ(NativeGeometry::toLogical(QPoint(lastColumn, 0), s).x(), s.logical.right());
    }
}

TEST(NativeGeometry, FindsTheScreenOfADevicePixel) {
    const QList<ScreenSpace> pair{{QRect(0, 0, 1920, 1080), 2}, {QRect(3840, 0, 1280, 1024), 1}};
    EXPECT_EQ(NativeGeometry::screenAtNative(pair, QPoint(3839, 2159)), pair[0]);
    EXPECT_EQ(NativeGeometry::screenAtNative(pair, QPoint(3840, 0)), pair[1]);
    // Below the shorter one, outside both: the nearest.
    EXPECT_EQ(NativeGeometry::screenAtNative(pair, QPoint(4000, 1100)), pair[1]);
    EXPECT_EQ(NativeGeometry::screenAtNative(pair, QPoint(3900, 1500)), pair[0]);
    EXPECT_EQ(NativeGeometry::screenAtNative({}, QPoint(0, 0)), std::nullopt);
}
