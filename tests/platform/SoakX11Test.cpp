#include "ProcessUsage.h"
#include "fakes/Fakes.h"
#include "model/PreferencesJson.h"
#include "panels/DockPanelController.h"
#include "platform/X11TestSupport.h"
#include "platform/linux/LinuxPointerMonitor.h"
#include "platform/linux/LinuxScreens.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/X11WindowHints.h"
#include "services/DockAppModel.h"
#include "x11support/X11Probe.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace ovelin {
namespace {

using testing::ProcessUsage;
using testing::X11Probe;
using testing::XClient;

constexpr int waitMs = 20000;

// Settles what the last cycle left queued (deferred deletes, late events).
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Growth allowed over the whole run: a leak of a few hundred bytes per cycle shows, while the
// allocator's own bookkeeping and Qt's caches filling up do not.
void expectNoGrowth(const ProcessUsage& before, const ProcessUsage& after, const char* what) {
    std::cout << what << ": before " << before << "; after " << after << std::endl;
    EXPECT_LE(after.fds, before.fds) << what;
    if (testing::heapIsMeasurable) {
        EXPECT_LT(after.heapBytes - before.heapBytes, 256 * 1024) << what;
    }
}

// The session's Xvfb is one 3200x1080 screen; the first monitor stays, the second comes and goes.
TEST(Soak, TwoHundredMonitorChangesLeaveOneBarAndNoGrowth) {
    X11Probe x;
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(X11Probe::xrandr({"--setmonitor", "OVL-A", "1920/508x1080/286+0+0", "screen"}));
    FakePreferencesStore store;
    FakeClock clock;
    FakeWorkspace workspace;
    workspace.reduceMotionValue = true;
    LinuxScreens screens;
    LinuxPointerMonitor pointer;
    X11WindowHints hints;
    DockPreferences p;
    p.setupComplete = true;
    p.autoHide = false;
    store.data = PreferencesJson::encode(p);
    DockAppModel model(DockAppModelServices{&store, &clock, &screens, &workspace});
    DockPanelController controller{screens, pointer, hints, nullptr};
    // As the runtime does: every change of the screens refreshes the bars.
    QObject::connect(&screens, &Screens::changed, [&] { controller.refresh(model); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return screens.screens().size() == 1; }, waitMs));
    controller.refresh(model);

    const auto cycle = [&] {
        EXPECT_TRUE(
            X11Probe::xrandr({"--setmonitor", "OVL-B", "1280/339x1024/271+1920+0", "none"}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return controller.panel("OVL-B") != nullptr; }, waitMs));
        EXPECT_TRUE(X11Probe::xrandr({"--delmonitor", "OVL-B"}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return controller.panel("OVL-B") == nullptr; }, waitMs));
        settle();
    };
    for (int i = 0; i < 20; ++i) // warm-up: caches and the allocator reach their steady size
        cycle();
    const ProcessUsage before = ProcessUsage::now();
    for (int i = 0; i < 180 && !HasFailure(); ++i)
        cycle();
    settle();
    expectNoGrowth(before, ProcessUsage::now(), "200 monitor changes");

    EXPECT_EQ(controller.displayIDs(), QStringList{"OVL-A"});
    DockPanel* bar = controller.panel("OVL-A");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(QTest::qWaitFor([&] { return x.isViewable(xcb_window_t(bar->winId())); }, waitMs));
    EXPECT_TRUE(model.preferences().displays.contains("OVL-B")); // its configuration is kept
    X11Probe::xrandr({"--delmonitor", "OVL-A"});
}

// A thousand windows of an installed application open and close; the running set follows and
// the tracker keeps nothing of them.
TEST(Soak, ThousandWindowsOpenAndCloseWithNoGrowth) {
    XClient x;
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(x.waitForWindowManager());
    LinuxWorkspace workspace;
    const QString xterm = QStringLiteral("/usr/share/applications/debian-xterm.desktop");
    ASSERT_FALSE(workspace.runningApplicationPaths().contains(xterm));

    const auto cycle = [&] {
        const xcb_window_t w = x.createWindow(QStringLiteral("xterm"), QStringLiteral("XTerm"));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return workspace.runningApplicationPaths().contains(xterm); }, waitMs));
        x.destroy(w);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !workspace.runningApplicationPaths().contains(xterm); }, waitMs));
    };
    for (int i = 0; i < 50; ++i)
        cycle();
    settle();
    const ProcessUsage before = ProcessUsage::now();
    for (int i = 0; i < 950 && !HasFailure(); ++i)
        cycle();
    settle();
    expectNoGrowth(before, ProcessUsage::now(), "1000 windows");
    EXPECT_TRUE(workspace.runningApplicationPaths().isEmpty());
}

} // namespace
} // namespace ovelin
