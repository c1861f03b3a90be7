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

    const int inset = int(DockBarMetrics::outerPadding);
    struct Case {
        const char* name;
        xcb_window_t window;
        QRect drawn; // the part of the window that has a surface: the bar's plate area
        int corner;  // how far its surface is inset from that part
        bool takesInput;
    };
    DockPanel* panel = controller.panels().first();
    const xcb_window_t bar = xcb_window_t(panel->winId());
    const xcb_window_t card = xcb_window_t(toast.panel()->winId());
    WAIT_UNTIL(x.isViewable(bar) && x.isViewable(card));
    const QRect barFrame = x.geometry(bar);
    const QRect cardFrame = x.geometry(card);
    // The bar's window keeps room above its plate for magnified icons.
    ASSERT_GT(panel->headroom(), 0);
    const Case cases[] = {
        {"bar", bar, panel->pointerArea(), inset, true},
        {"card", card, QRect(QPoint(0, 0), cardFrame.size()), 0, false},
    };
    // A corner pixel the rounding leaves clear, and a pixel of the painted surface.
    const auto outside = [](const Case& c) {
        return c.drawn.topLeft() + QPoint(c.corner + 1, c.corner + 1);
    };
    const auto inside = [](const Case& c) {
        return QPoint(c.drawn.center().x(), c.drawn.top() + c.corner + 3);
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WAIT_UNTIL(x.hasBoundingShape(c.window));
        const QRegion shape = regionOf(x.boundingShape(c.window));
        const QPoint far = c.drawn.bottomRight() - QPoint(c.corner + 1, c.corner + 1);
        EXPECT_FALSE(shape.contains(outside(c)));
        EXPECT_FALSE(shape.contains(far));
        EXPECT_TRUE(shape.contains(inside(c)));
        EXPECT_TRUE(shape.contains(c.drawn.center()));
        // Room beyond the surface with nothing in it is cut away too.
        if (c.drawn.top() > 0) {
            EXPECT_FALSE(shape.contains(QPoint(c.drawn.center().x(), c.drawn.top() / 2)));
        }
        // The input shape is left as it was (the server narrows input by the cut itself).
        EXPECT_EQ(x.inputShape(c.window), c.takesInput ? QList<QRect>{c.drawn} : QList<QRect>{});

        // What the screen shows: the wallpaper at the corner, the painted surface inside.
        const QRect frame = x.geometry(c.window);
        const QPoint corner = frame.topLeft() + outside(c);
        const QPoint surface = frame.topLeft() + inside(c);
        WAIT_UNTIL(x.screenPixel(corner.x(), corner.y()) == wallpaper);
        WAIT_UNTIL(x.screenPixel(surface.x(), surface.y()) != wallpaper &&
                   x.screenPixel(surface.x(), surface.y()) != 0);
    }

    // Clicks: the bar's clear corner lets them through, its plate keeps them.
    const xcb_window_t underCorner =
        x.createClickCatcher(QRect(barFrame.topLeft() + outside(cases[0]), QSize(1, 1)));
    const xcb_window_t underPlate =
        x.createClickCatcher(QRect(barFrame.topLeft() + inside(cases[0]), QSize(1, 1)));
    x.lower(underCorner);
    x.lower(underPlate);
    x.movePointer(barFrame.x() + inside(cases[0]).x(), barFrame.y() + inside(cases[0]).y());
    x.click();
    x.movePointer(barFrame.x() + outside(cases[0]).x(), barFrame.y() + outside(cases[0]).y());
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
