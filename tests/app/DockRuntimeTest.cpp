/*
 * Checks that a started runtime answers changed running applications or screens with a refresh
 * from the event loop, and that requests made before it runs share one. Each test changes the
 * fixture's state, processes events and counts the signal on a spy.
 */
#include "app/DockRuntime.h"
#include "ShellFixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

class DockRuntimeTest : public testing::Test {
protected:
    // Order matters: the runtime is built from the fixture's parts and the spy from the runtime.
    ShellFixture shell{true};
    DockRuntime runtime{*shell.model, shell.screens, shell.pointer, shell.hints, nullptr};
    QSignalSpy refreshes{&runtime, &DockRuntime::refreshed};
};

TEST_F(DockRuntimeTest, ChangedRunningSetRefreshesOnceAfterTheChangeReturns) {
    shell.workspace.setRunning({"/apps/a.desktop"});
    runtime.start();
    // The value current at start and a repeat of it cause nothing.
    shell.workspace.setRunning({"/apps/a.desktop"});
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 0);

    shell.workspace.setRunning({"/apps/a.desktop", "/apps/b.desktop"});
    EXPECT_EQ(refreshes.count(), 0) << "never inside the code that changed the set";
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(runtime.controller().panels().size(), 2);
}

TEST_F(DockRuntimeTest, ScreenChangesInOneTurnRefreshOnce) {
    runtime.start();
    shell.screens.setScreens({FakeScreens::screen("DP-1")});
    shell.screens.setScreens({FakeScreens::screen("DP-1"), FakeScreens::screen("HDMI-1")});
    EXPECT_EQ(refreshes.count(), 0);
    // A direct request joins the two screen changes: three causes, one refresh.
    runtime.scheduleRefresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 1);
    EXPECT_EQ(runtime.controller().displayIDs(), (QStringList{"DP-1", "HDMI-1"}));
}

TEST_F(DockRuntimeTest, NothingIsFollowedBeforeStart) {
    shell.workspace.setRunning({"/apps/c.desktop"});
    shell.screens.setScreens({FakeScreens::screen("DP-1")});
    // Without this turn a refresh queued by either change would go uncounted.
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes.count(), 0);
}

} // namespace
} // namespace ovelin
