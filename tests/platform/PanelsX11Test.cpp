#include "bar/BarLayout.h"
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

#include <QCursor>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Waits for X events until a condition holds; the event loop runs meanwhile.
#define WAIT_UNTIL(cond) OVELIN_WAIT_UNTIL(cond, 5000)

namespace ovelin {
namespace {

using testing::X11Probe;

QRect rounded(const QRectF& r) {
    return QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height()));
}

// The session's Xvfb is one 3200x1080 screen, split into a 1920x1080 monitor and a 1280x1024
// one beside it.
class PanelsX11 : public ::testing::Test {
protected:
    X11Probe x;
    FakePreferencesStore store;
    FakeClock clock;
    FakeWorkspace workspace;
    LinuxScreens screens;
    LinuxPointerMonitor pointer;
    X11WindowHints hints;
    std::unique_ptr<DockAppModel> model;
    DockPanelController controller{screens, pointer, hints, nullptr};

    void SetUp() override {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(X11Probe::xrandr({"--setmonitor", "OVL-A", "1920/508x1080/286+0+0", "screen"}));
        ASSERT_TRUE(
            X11Probe::xrandr({"--setmonitor", "OVL-B", "1280/339x1024/271+1920+0", "none"}));
        WAIT_UNTIL(ids() == (QStringList{"OVL-A", "OVL-B"})) << ids().join(' ').toStdString();
        // Once the window manager maps a window made now, it is past the monitor change.
        ASSERT_TRUE(x.waitForWindowManager());
    }

    void TearDown() override {
        X11Probe::xrandr({"--delmonitor", "OVL-A"});
        X11Probe::xrandr({"--delmonitor", "OVL-B"});
    }

    QStringList ids() const {
        QStringList result;
        for (const ScreenInfo& s : screens.screens())
            result << s.id;
        result.sort();
        return result;
    }

    ScreenInfo screen(const QString& id) const {
        for (const ScreenInfo& s : screens.screens()) {
            if (s.id == id)
                return s;
        }
        return {};
    }

    void makeModel(bool autoHide, DockPosition second) {
        DockPreferences p;
        p.setupComplete = true;
        p.autoHide = autoHide;
        DockDisplayPreferences a;
        a.widgets.clear();
        DockDisplayPreferences b = a;
        b.position = second;
        p.displays.insert("OVL-A", a);
        p.displays.insert("OVL-B", b);
        store.data = PreferencesJson::encode(p);
        model = std::make_unique<DockAppModel>(
            DockAppModelServices{&store, &clock, &screens, &workspace});
    }

    xcb_window_t windowOf(const QString& id) {
        DockPanel* p = controller.panel(id);
        return p ? xcb_window_t(p->winId()) : 0;
    }

    // The bar's window: its resting frame and the room beyond it for magnified icons.
    QRect expectedFrame(const QString& id) {
        const DockDisplayPreferences config = model->preferencesFor(id);
        return rounded(
            PanelLayout::windowFrame(PanelLayout::restingFrame(screen(id).visibleFrame, config, 0),
                                     config.position, magnifiedHeadroom(DockBarMetrics(config))));
    }
};

TEST_F(PanelsX11, OneDockWindowPerMonitorWhereThePlacementSays) {
    workspace.reduceMotionValue = true;
    makeModel(false, DockPosition::left);
    controller.refresh(*model);
    ASSERT_EQ(controller.displayIDs(), (QStringList{"OVL-A", "OVL-B"}));

    const xcb_window_t a = windowOf("OVL-A");
    const xcb_window_t b = windowOf("OVL-B");
    WAIT_UNTIL(x.isViewable(a) && x.isViewable(b));
    WAIT_UNTIL(x.geometry(a) == expectedFrame("OVL-A"));
    WAIT_UNTIL(x.geometry(b) == expectedFrame("OVL-B"));
    EXPECT_EQ(x.geometry(a).y() + x.geometry(a).height(), 1080 - 10);
    EXPECT_EQ(x.geometry(b).x(), 1920 + 10);

    // The second monitor's bar moves to its right edge.
    model->setSelectedDisplayID("OVL-B");
    model->setPosition(DockPosition::right);
    controller.refresh(*model);
    WAIT_UNTIL(x.geometry(b) == expectedFrame("OVL-B"));
    EXPECT_EQ(x.geometry(b).x() + x.geometry(b).width(), 3200 - 10);

    // A dock on every desktop that never takes focus.
    for (const xcb_window_t w : {a, b}) {
        EXPECT_EQ(x.atomNames(w, "_NET_WM_WINDOW_TYPE").value(0), "_NET_WM_WINDOW_TYPE_DOCK");
        EXPECT_EQ(x.cardinal(w, "_NET_WM_DESKTOP"), 0xFFFFFFFFu);
        const QStringList states = x.atomNames(w, "_NET_WM_STATE");
        EXPECT_TRUE(states.contains("_NET_WM_STATE_SKIP_TASKBAR"))
            << states.join(' ').toStdString();
        EXPECT_TRUE(states.contains("_NET_WM_STATE_SKIP_PAGER"));
        EXPECT_TRUE(states.contains("_NET_WM_STATE_ABOVE"));
        EXPECT_NE(x.activeWindow(), w);
    }

    // Bars that stay put ask for no pointer events at all.
    EXPECT_FALSE(pointer.isFollowing());
    EXPECT_TRUE(pointer.edgeAreas().isEmpty());

    // Clicking a bar does not give it the focus.
    struct PressCounter : QObject {
        int presses = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            presses += e->type() == QEvent::MouseButtonPress;
            return false;
        }
    } pressed;
    controller.panel("OVL-A")->installEventFilter(&pressed);
    x.movePointer(x.geometry(a).center().x(), x.geometry(a).center().y());
    x.click();
    WAIT_UNTIL(pressed.presses >= 1);
    QCoreApplication::processEvents();
    EXPECT_NE(x.activeWindow(), a);
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr);

    // Removing a monitor closes its panel.
    ASSERT_TRUE(X11Probe::xrandr({"--delmonitor", "OVL-B"}));
    WAIT_UNTIL(!ids().contains("OVL-B"));
    controller.refresh(*model);
    EXPECT_EQ(controller.panel("OVL-B"), nullptr);
    WAIT_UNTIL(!x.isViewable(b));
    EXPECT_TRUE(x.isViewable(a));
}

TEST_F(PanelsX11, AutoHideFollowsThePointerAtTheEdge) {
    makeModel(true, DockPosition::left);
    x.movePointer(900, 500);
    controller.refresh(*model);
    const xcb_window_t a = windowOf("OVL-A");
    ASSERT_NE(a, 0u);
    EXPECT_FALSE(controller.panel("OVL-A")->wantsVisible());
    QSignalSpy events(&pointer, &PointerMonitor::pointerEvent);

    // Hidden bars listen only at their edges: the bottom three rows of the first monitor and
    // the left three columns of the second, with no stream of movements.
    EXPECT_FALSE(pointer.isFollowing());
    EXPECT_EQ(pointer.edgeAreas(),
              (QList<QRect>{QRect(0, 1077, 1920, 3), QRect(1920, 0, 3, 1024)}));

    // Three rows above the bottom row nothing is reported and the bar stays hidden. (Once the
    // server has answered both connections, any report of that move would be queued.)
    x.movePointer(900, 1079 - 3);
    x.geometry(a);
    (void)QCursor::pos();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(events.count(), 0);
    EXPECT_FALSE(controller.panel("OVL-A")->wantsVisible());
    EXPECT_FALSE(x.isViewable(a));

    // The bottom row reveals it, sliding to its resting frame; now shown, it follows the pointer
    // to know when it leaves.
    x.movePointer(300, 1079);
    WAIT_UNTIL(controller.panel("OVL-A")->wantsVisible());
    EXPECT_TRUE(pointer.isFollowing());
    EXPECT_EQ(pointer.edgeAreas(), QList<QRect>{QRect(1920, 0, 3, 1024)});
    WAIT_UNTIL(x.isViewable(a) && x.geometry(a) == expectedFrame("OVL-A"));
    // Shown, it is a dock on every desktop.
    EXPECT_EQ(x.atomNames(a, "_NET_WM_WINDOW_TYPE").value(0), "_NET_WM_WINDOW_TYPE_DOCK");
    EXPECT_EQ(x.cardinal(a, "_NET_WM_DESKTOP"), 0xFFFFFFFFu);

    // Ten pixels above its plate the bar stays; twenty pixels above it hides and leaves the
    // screen.
    const QRect rest = rounded(
        PanelLayout::restingFrame(screen("OVL-A").visibleFrame, model->preferencesFor("OVL-A"), 0));
    events.clear();
    x.movePointer(rest.center().x(), rest.y() - 10);
    WAIT_UNTIL(events.count() > 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(controller.panel("OVL-A")->wantsVisible());
    x.movePointer(rest.center().x(), rest.y() - 20);
    WAIT_UNTIL(!controller.panel("OVL-A")->wantsVisible());
    WAIT_UNTIL(!x.isViewable(a));
    EXPECT_EQ(x.geometry(a), expectedFrame("OVL-A").translated(0, 24));

    // A hidden bar never takes a click meant for the window behind it.
    const xcb_window_t behind = x.createClickCatcher(rest);
    x.lower(behind);
    x.movePointer(rest.center().x(), rest.center().y());
    x.click();
    WAIT_UNTIL(x.receivedPress(behind));
    EXPECT_FALSE(controller.panel("OVL-A")->wantsVisible());

    // Withdrawn windows lose their desktop and state; a second reveal still gives a dock on
    // every desktop.
    x.movePointer(1500, 1079);
    WAIT_UNTIL(x.isViewable(a));
    EXPECT_EQ(x.atomNames(a, "_NET_WM_WINDOW_TYPE").value(0), "_NET_WM_WINDOW_TYPE_DOCK");
    EXPECT_EQ(x.cardinal(a, "_NET_WM_DESKTOP"), 0xFFFFFFFFu);
    EXPECT_TRUE(x.atomNames(a, "_NET_WM_STATE").contains("_NET_WM_STATE_SKIP_TASKBAR"));
}

TEST_F(PanelsX11, ToastAppearsTopRightOfTheMonitorUnderThePointer) {
    const QRect frame(1920 + 1280 - 302, 16, 286, 72);
    const xcb_window_t below = x.createClickCatcher(frame);
    PomodoroToast toast{screens, pointer, hints};
    x.movePointer(2500, 600);
    WAIT_UNTIL(pointer.position() == QPointF(2500, 600));
    toast.show(PomodoroSession::Phase::focus);
    ASSERT_NE(toast.panel(), nullptr);
    const auto w = xcb_window_t(toast.panel()->winId());
    WAIT_UNTIL(x.isViewable(w));
    WAIT_UNTIL(x.geometry(w) == frame);
    EXPECT_EQ(x.atomNames(w, "_NET_WM_WINDOW_TYPE").value(0), "_NET_WM_WINDOW_TYPE_NOTIFICATION");
    EXPECT_EQ(x.cardinal(w, "_NET_WM_DESKTOP"), 0xFFFFFFFFu);
    EXPECT_NE(x.activeWindow(), w);

    // A click on the toast reaches the window below it.
    x.lower(below);
    x.movePointer(frame.center().x(), frame.center().y());
    x.click();
    WAIT_UNTIL(x.receivedPress(below));
}

} // namespace
} // namespace ovelin
