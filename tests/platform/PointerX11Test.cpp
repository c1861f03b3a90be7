#include "X11TestSupport.h"
#include "platform/linux/LinuxPointerMonitor.h"

#include <QCursor>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ovelin;
using ovelin::testing::XClient;

namespace {

constexpr int timeoutMs = 10000;

} // namespace

class PointerX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(x.waitForWindowManager());
        monitor.start();
        ASSERT_TRUE(monitor.usesRawEvents());
    }
    XClient x;
    LinuxPointerMonitor monitor;
};

TEST_F(PointerX11, ReportsMovesOverTheRootAndOverOtherClients) {
    struct {
        const char* what;
        QPoint start;
    } cases[] = {
        {"over the root window", {1500, 900}},
        {"over another client's window", {150, 150}},
    };
    x.createOverlay(QRect(100, 100, 400, 300));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        x.warp(c.start.x(), c.start.y()); // a warp alone produces no raw event
        QSignalSpy spy(&monitor, &PointerMonitor::pointerEvent);
        x.fakeRelativeMotion(7, 5);
        ASSERT_TRUE(spy.wait(timeoutMs));
        const QPointF reported = spy.takeFirst().at(0).toPointF();
        EXPECT_EQ(reported, QPointF(c.start + QPoint(7, 5)));
        EXPECT_EQ(monitor.position(), reported);
    }
}

TEST_F(PointerX11, ReportsLeftPressesOnly) {
    x.warp(600, 600);
    QSignalSpy spy(&monitor, &PointerMonitor::pointerEvent);
    // Raw events arrive in order: by the time the left press is reported, a report for the
    // right press would already be in the spy.
    x.click(3);
    x.click(1);
    ASSERT_TRUE(spy.wait(timeoutMs));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toPointF(), QPointF(600, 600));
}

TEST_F(PointerX11, StartIsIdempotent) {
    monitor.start();
    x.warp(300, 300);
    QSignalSpy spy(&monitor, &PointerMonitor::pointerEvent);
    // A second start must not install a second listener: one report per press.
    x.click(1);
    ASSERT_TRUE(spy.wait(timeoutMs));
    x.click(1);
    ASSERT_TRUE(spy.wait(timeoutMs));
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(PointerX11, ABurstOfMotionEndsWithTheFinalPosition) {
    x.warp(100, 500);
    QSignalSpy spy(&monitor, &PointerMonitor::pointerEvent);
    for (int i = 0; i < 50; ++i)
        x.fakeRelativeMotion(3, 0);
    const QPointF final(250, 500);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !spy.isEmpty() && spy.last().at(0).toPointF() == final; }, timeoutMs));
    EXPECT_LE(spy.count(), 50);
}

TEST_F(PointerX11, StoppedItReportsNothingButArrivalsInItsEdgeAreas) {
    const QRect bottom(0, 1077, 1920, 3);
    monitor.stop();
    EXPECT_FALSE(monitor.isFollowing());
    monitor.setEdgeAreas({bottom});
    x.warp(600, 600);
    QSignalSpy spy(&monitor, &PointerMonitor::pointerEvent);
    // Moves and presses away from the area: nothing. Reports arrive in order, so any of these
    // would be in the spy before the arrival below.
    for (int i = 0; i < 20; ++i)
        x.fakeRelativeMotion(4, 20);
    x.click(1);
    x.warp(900, 1074);
    x.fakeRelativeMotion(0, 2); // row 1076: one above the area
    x.fakeRelativeMotion(0, 2); // row 1078: inside
    ASSERT_TRUE(spy.wait(timeoutMs));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toPointF(), QPointF(900, 1078));

    // Moving within the area reports nothing more; leaving and coming back reports again.
    x.fakeRelativeMotion(50, 1);
    x.fakeRelativeMotion(0, -10);
    x.fakeRelativeMotion(0, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 2; }, timeoutMs));
    EXPECT_EQ(spy.at(1).at(0).toPointF(), QPointF(950, 1079));

    // An area made under the pointer reports it at once; none left reports nothing.
    monitor.setEdgeAreas({});
    monitor.setEdgeAreas({QRect(900, 1000, 100, 80)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() >= 3; }, timeoutMs));
    monitor.setEdgeAreas({});
    EXPECT_TRUE(monitor.edgeAreas().isEmpty());

    // Following again brings the whole stream back.
    monitor.start();
    spy.clear();
    x.warp(300, 300);
    x.fakeRelativeMotion(1, 1);
    ASSERT_TRUE(spy.wait(timeoutMs));
    EXPECT_EQ(spy.last().at(0).toPointF(), QPointF(301, 301));
}

// A window mapped over an area later, or raised above it, must not cover it: arrivals are
// still reported.
TEST_F(PointerX11, EdgeAreasStayAboveWindowsMappedOrRaisedLater) {
    const QRect bottom(0, 1077, 1920, 3);
    monitor.stop();
    monitor.setEdgeAreas({bottom});
    const xcb_window_t cover = x.createOverlay(QRect(0, 1000, 1920, 80));
    const auto arrives = [&](int column) {
        x.warp(column, 1000);
        QSignalSpy spy(&monitor, &PointerMonitor::pointerEvent);
        x.fakeRelativeMotion(0, 78); // row 1078: inside the area, and over the cover
        return QTest::qWaitFor([&] { return !spy.isEmpty(); }, timeoutMs) &&
               spy.last().at(0).toPointF() == QPointF(column, 1078);
    };
    EXPECT_TRUE(arrives(400)) << "covered by a window mapped after it";

    x.raise(cover);
    EXPECT_TRUE(arrives(800)) << "covered by a window raised above it";
    monitor.setEdgeAreas({});
}
