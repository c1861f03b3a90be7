#include "platform/linux/LinuxPointerMonitor.h"

#include <QCursor>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ovelin;

// Without XInput2 (here: no X server at all) the monitor polls the cursor and reports changes.
TEST(PointerFallback, PollsTheCursorWhenRawEventsAreMissing) {
    LinuxPointerMonitor monitor;
    monitor.start();
    EXPECT_FALSE(monitor.usesRawEvents());
    QSignalSpy spy(&monitor, &PointerMonitor::pointerEvent);
    QCursor::setPos(40, 30);
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.last().at(0).toPointF(), QPointF(40, 30));
    EXPECT_EQ(monitor.position(), QPointF(40, 30));
}
