#include "bar/DockBarView.h"
#include "fakes/Fakes.h"
#include "model/PreferencesJson.h"
#include "panels/DockPanelController.h"
#include "panels/PanelLayout.h"
#include "panels/PomodoroToast.h"
#include "platform/linux/LinuxPointerMonitor.h"
#include "platform/linux/LinuxScreens.h"
#include "platform/linux/X11WindowHints.h"
#include "services/DockAppModel.h"
#include "x11support/X11Probe.h"

#include <QProcess>
#include <QRegion>
#include <gtest/gtest.h>
#include <memory>

#define WAIT_UNTIL(cond) OVELIN_WAIT_UNTIL(cond, 10000)

// This session runs without a compositing manager: transparent pixels of a 32-bit window show
// as black unless the window is cut to what it draws.
namespace ovelin {
namespace {

using testing::X11Probe;

constexpr std::uint32_t wallpaper = 0xE8E4DA;

QRegion regionOf(const QList<QRect>& rects) {
    QRegion r;
    for (const QRect& rect : rects)
        r += rect;
    return r;
}

class NoCompositorX11 : public ::testing::Test {
protected:
    X11Probe x;
    FakePreferencesStore store;
    FakeClock clock;
    FakeWorkspace workspace;
    LinuxScreens screens;
    LinuxPointerMonitor pointer;
    X11WindowHints hints;
    std::unique_ptr<DockAppModel> model;
    DockPanelController controller{
        screens, pointer, hints, [this](const QString& id) { return new DockBarView(*model, id); }};
    PomodoroToast toast{screens, pointer, hints};
    QProcess compositor;

    void SetUp() override {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(x.waitForWindowManager());
        x.setRootColor(wallpaper);
        workspace.reduceMotionValue = true;
        DockPreferences p;
        p.setupComplete = true;
        p.autoHide = false;
        store.data = PreferencesJson::encode(p);
        model = std::make_unique<DockAppModel>(
            DockAppModelServices{&store, &clock, &screens, &workspace});
    }

    void TearDown() override {
        compositor.terminate();
        compositor.waitForFinished();
    }
};

// Both translucent top-levels: the bar (a plate inset from its window, rounded) and the
// pomodoro card (rounded to its window's edge).
TEST_F(NoCompositorX11, WindowsAreCutToTheirOutlineWhileNoCompositorRuns) {
    controller.refresh(*model);
    ASSERT_EQ(controller.panels().size(), 1);
    toast.show(PomodoroSession::Phase::focus);
    ASSERT_TRUE(toast.panel());
    toast.dismissal().stop();

    const double inset = DockBarMetrics::outerPadding;
    struct Case {
        const char* name;
        xcb_window_t window;
        QPoint outside; // a corner pixel the rounding leaves clear
        QPoint inside;  // a pixel of the painted surface
        bool takesInput;
    };
    const xcb_window_t bar = xcb_window_t(controller.panels().first()->winId());
    const xcb_window_t card = xcb_window_t(toast.panel()->winId());
    WAIT_UNTIL(x.isViewable(bar) && x.isViewable(card));
    const QRect barFrame = x.geometry(bar);
    const QRect cardFrame = x.geometry(card);
    const Case cases[] = {
        {"bar", bar, QPoint(int(inset) + 1, int(inset) + 1),
         QPoint(barFrame.width() / 2, int(inset) + 3), true},
        {"card", card, QPoint(1, 1), QPoint(cardFrame.width() / 2, 3), false},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WAIT_UNTIL(x.hasBoundingShape(c.window));
        const QRegion shape = regionOf(x.boundingShape(c.window));
        const QRect frame = x.geometry(c.window);
        const QPoint far(frame.width() - 1 - c.outside.x(), frame.height() - 1 - c.outside.y());
        EXPECT_FALSE(shape.contains(c.outside));
        EXPECT_FALSE(shape.contains(far));
        EXPECT_TRUE(shape.contains(c.inside));
        EXPECT_TRUE(shape.contains(QPoint(frame.width() / 2, frame.height() / 2)));
        // The input shape is left as it was (the server narrows input by the cut itself).
        EXPECT_EQ(x.inputShape(c.window),
                  c.takesInput ? QList<QRect>{QRect(QPoint(0, 0), frame.size())} : QList<QRect>{});

        // What the screen shows: the wallpaper at the corner, the painted surface inside.
        const QPoint corner = frame.topLeft() + c.outside;
        const QPoint surface = frame.topLeft() + c.inside;
        WAIT_UNTIL(x.screenPixel(corner.x(), corner.y()) == wallpaper);
        WAIT_UNTIL(x.screenPixel(surface.x(), surface.y()) != wallpaper &&
                   x.screenPixel(surface.x(), surface.y()) != 0);
    }

    // Clicks: the bar's clear corner lets them through, its plate keeps them.
    const xcb_window_t underCorner =
        x.createClickCatcher(QRect(barFrame.topLeft() + cases[0].outside, QSize(1, 1)));
    const xcb_window_t underPlate =
        x.createClickCatcher(QRect(barFrame.topLeft() + cases[0].inside, QSize(1, 1)));
    x.lower(underCorner);
    x.lower(underPlate);
    x.movePointer(barFrame.x() + cases[0].inside.x(), barFrame.y() + cases[0].inside.y());
    x.click();
    x.movePointer(barFrame.x() + cases[0].outside.x(), barFrame.y() + cases[0].outside.y());
    x.click();
    WAIT_UNTIL(x.receivedPress(underCorner));
    EXPECT_FALSE(x.receivedPress(underPlate));

    // A compositor arrives: the windows are whole again, and cut again when it leaves.
    compositor.start(QStringLiteral("xcompmgr"), {});
    ASSERT_TRUE(compositor.waitForStarted());
    WAIT_UNTIL(!x.hasBoundingShape(bar) && !x.hasBoundingShape(card));
    EXPECT_FALSE(hints.cutsToOutline());
    compositor.terminate();
    compositor.waitForFinished();
    WAIT_UNTIL(x.hasBoundingShape(bar) && x.hasBoundingShape(card));
}

} // namespace
} // namespace ovelin
