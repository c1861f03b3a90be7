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
