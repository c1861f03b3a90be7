/*
 * Drives a real DockPanelController with fake screens, pointer and workspace, and checks which
 * bars exist, where they rest and when they show. A test sets the screens, seeds preferences,
 * builds a model and calls refresh, which creates, places or drops panels. Pointer events then
 * queue a visibility pass, so processEvents must run before its result can be seen. The tests also
 * check what flows outwards: the pointer areas or stream asked for, the screen edge reserved, and
 * the model's refresh timer, which depends on whether a bar can be seen.
 */
#include "panels/DockPanelController.h"
#include "fakes/FakePlatform.h"
#include "panels/PanelLayout.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

// The controller is a member here while the model lives in the FakePlatform base, so the
// controller and its panels are destroyed before the model they draw.
class DockPanelControllerTest : public testing::Test, protected FakePlatform {
protected:
    NoWindowHints hints;
    DockPanelController controller{screens, pointer, hints, nullptr};

    const ScreenInfo left = FakeScreens::screen("DP-1", QRectF(0, 0, 1920, 1080));
    // Stands to the right of DP-1 and is 56 pixels less high, so its bottom edge is not the bottom
    // of the desktop. The reservation test relies on that difference.
    const ScreenInfo right = FakeScreens::screen("DP-2", QRectF(1920, 0, 1280, 1024));

    // With reduced motion a bar reaches its final state at once, which lets tests check shown()
    // right after a pass instead of waiting for an animation.
    void SetUp() override { reduceMotion(); }
    void reduceMotion() { workspace.reduceMotionValue = true; }

    void makeModel(bool setupComplete, bool autoHide) {
        DockPreferences p;
        p.setupComplete = setupComplete;
        p.autoHide = autoHide;
        seed(p);
        buildModel();
    }

    // Needs both the wish and the actual window state, so a bar caught between the two counts as
    // not shown. An unknown display gives false, not a crash.
    bool shown(const QString& id) {
        DockPanel* p = controller.panel(id);
        return p && p->wantsVisible() && p->isVisible();
    }
};

TEST_F(DockPanelControllerTest, BeforeSetupCompletesNothingIsCreated) {
    screens.setScreens({left, right});
    makeModel(false, false);
    controller.refresh(*model);
    EXPECT_TRUE(controller.panels().isEmpty());
    // Without a bar to reveal there is no reason to listen to the pointer, so the monitor is not
    // even started.
    EXPECT_EQ(pointer.startCount, 0);
}

TEST_F(DockPanelControllerTest, OnePanelPerScreenPlacedOnItsVisibleFrame) {
    ScreenInfo underPanel = right;
    // Takes 30 pixels off the top of the usable area and leaves the bottom at 1024, as a desktop
    // panel along the top edge would.
    underPanel.visibleFrame = QRectF(1920, 30, 1280, 994);
    screens.setScreens({left, underPanel});
    makeModel(true, false);
    controller.refresh(*model);
    // The second refresh must reuse the existing panels; the display list below would show
    // duplicates.
    controller.refresh(*model);

    ASSERT_EQ(controller.displayIDs(), (QStringList{"DP-1", "DP-2"}));
    EXPECT_TRUE(shown("DP-1"));
    EXPECT_TRUE(shown("DP-2"));
    const DockDisplayPreferences c = model->preferencesFor("DP-2");
    EXPECT_EQ(controller.panel("DP-2")->restingFrame(),
              PanelLayout::restingFrame(underPanel.visibleFrame, c, 0));
    // QRect::bottom() is the last row inside the rectangle, one less than the edge, hence the + 1.
    // The bar's lower edge lies at 1014, 10 pixels above the screen's.
    EXPECT_EQ(controller.panel("DP-2")->geometry().bottom() + 1, 1024 - 10);
    EXPECT_FALSE(pointer.following) << "bars that stay put need no pointer events";
    EXPECT_TRUE(pointer.areas.isEmpty());
}

// A hand-edited document decodes with any size; every such document still gives a usable bar.
TEST_F(DockPanelControllerTest, OutOfRangeSizesStillGiveAUsableBar) {
    // Zero, negative, huge and tiny values, tried in all 25 pairs of bar and icon size. The trace
    // names the pair when a check fails.
    const double bad[] = {0, -40, 1e308, -1e308, 1e-300};
    for (double barSize : bad) {
        for (double iconSize : bad) {
            SCOPED_TRACE(::testing::Message() << barSize << " / " << iconSize);
            screens.setScreens({left});
            DockPreferences p;
            p.setupComplete = true;
            p.autoHide = false;
            DockDisplayPreferences d;
            d.barSize = barSize;
            d.iconSize = iconSize;
            d.appPaths = {QStringLiteral("/apps/a.desktop")};
            p.displays.insert(QStringLiteral("DP-1"), d);
            seed(p);
            buildModel();
            // Its own controller: panels never outlive the model they draw.
            DockPanelController bars{screens, pointer, hints, nullptr};
            bars.refresh(*model);
            DockPanel* panel = bars.panel("DP-1");
            ASSERT_TRUE(panel && panel->wantsVisible() && panel->isVisible());
            const QRect frame = panel->geometry();
            EXPECT_GE(frame.height(), 64);
            EXPECT_LE(frame.height(), 160 + 40);
            EXPECT_GT(frame.width(), 200);
            EXPECT_LE(frame.width(), 1920);
            // The size limits alone would accept a bar lying partly off the screen; this also ties
            // down its place.
            EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(frame));
        }
    }
}

TEST_F(DockPanelControllerTest, VanishedScreenLosesItsPanelKeepsItsConfiguration) {
    screens.setScreens({left, right});
    makeModel(true, false);
    controller.refresh(*model);
    screens.setScreens({left});
    controller.refresh(*model);
    EXPECT_EQ(controller.displayIDs(), QStringList{"DP-1"});
    // The panel is gone but the display's entry stays in the preferences, so the screen gets its
    // bar back with its old settings when it returns.
    EXPECT_TRUE(model->preferences().displays.contains("DP-2"));
    screens.setScreens({left, right});
    controller.refresh(*model);
    EXPECT_TRUE(shown("DP-2"));
}

TEST_F(DockPanelControllerTest, RunningUnpinnedApplicationsLengthenTheBar) {
    screens.setScreens({left});
    makeModel(true, false);
    controller.refresh(*model);
    const double before = controller.panel("DP-1")->restingFrame().width();
    // Neither application is pinned, so each adds a place to the bar: the expected frame is
    // computed with a count of 2, against 0 for a bar without extras.
    workspace.setRunning({"/apps/a.desktop", "/apps/b.desktop"});
    controller.refresh(*model);
    const DockDisplayPreferences c = model->preferencesFor("DP-1");
    EXPECT_EQ(controller.panel("DP-1")->restingFrame().width(),
              PanelLayout::restingFrame(left.visibleFrame, c, 2).width());
    EXPECT_GT(controller.panel("DP-1")->restingFrame().width(), before);
}

TEST_F(DockPanelControllerTest, EachPointerEventRunsOnePassAsItsOwnTask) {
    screens.setScreens({left, right});
    makeModel(true, true);
    // Far from both bottom edges, so auto-hide leaves the bars hidden at the first refresh.
    pointer.pos = QPointF(500, 500);
    controller.refresh(*model);
    EXPECT_FALSE(shown("DP-2"));

    // DP-2 spans x from 1920 to 3200 and y from 0 to 1024, so this point lies in its last pixel
    // row, where its bar is revealed.
    pointer.emitEvent(QPointF(2500, 1023));
    EXPECT_FALSE(shown("DP-2")) << "the pass runs after the event handler returns";
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown("DP-2"));
    EXPECT_FALSE(shown("DP-1"));

    pointer.emitEvent(QPointF(2500, 500));
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown("DP-2"));
}

TEST_F(DockPanelControllerTest, AsksThePointerMonitorOnlyForWhatVisibilityCanUse) {
    screens.setScreens({left, right});
    DockPreferences p;
    p.setupComplete = true;
    p.autoHide = true;
    DockDisplayPreferences onRight;
    onRight.position = DockPosition::right;
    p.displays.insert("DP-2", onRight);
    seed(p);
    buildModel();
    pointer.pos = QPointF(500, 500);
    controller.refresh(*model);
    // The strips that reveal a bar are 3 pixels deep: 1080 - 3 = 1077 for the bottom of DP-1, and
    // 1920 + 1280 - 3 = 3197 for the right edge of DP-2.
    const QRect bottomOfLeft(0, 1077, 1920, 3), rightOfRight(3197, 0, 3, 1024);

    // Everything hidden: only the edges that reveal, no stream.
    EXPECT_FALSE(pointer.following);
    EXPECT_EQ(pointer.areas, (QList<QRect>{bottomOfLeft, rightOfRight}));

    // Arriving at one edge shows that bar; following it now tells when the pointer leaves.
    pointer.emitEvent(QPointF(3199, 600));
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown("DP-2"));
    EXPECT_TRUE(pointer.following);
    // The strip of the bar now shown is dropped; the hidden one on DP-1 must still be able to
    // reveal itself.
    EXPECT_EQ(pointer.areas, QList<QRect>{bottomOfLeft});
    pointer.emitEvent(QPointF(2000, 100));
    QCoreApplication::processEvents();
    ASSERT_FALSE(shown("DP-2"));
    EXPECT_FALSE(pointer.following);
    EXPECT_EQ(pointer.areas, (QList<QRect>{bottomOfLeft, rightOfRight}));

    // Auto-hide off: nothing while every bar is shown; the stream while one hidden from the tray
    // menu waits for the next pointer event to come back.
    model->setAutoHide(false);
    controller.refresh(*model);
    EXPECT_FALSE(pointer.following);
    EXPECT_TRUE(pointer.areas.isEmpty());
    DockPanel* a = controller.panel("DP-1");
    a->setWantsVisible(false);
    a->applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::immediate);
    // No refresh was called in between: the change of the panel's visibility is enough for the
    // controller to revise what it asks of the pointer monitor.
    EXPECT_TRUE(pointer.following);
    pointer.emitEvent(QPointF(10, 10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown("DP-1"));
    EXPECT_FALSE(pointer.following);

    // Setup undone: nothing at all.
    seed(DockPreferences{});
    // Built after the reseed, so it starts from preferences in which setup is not complete.
    DockAppModel incomplete(services());
    controller.refresh(incomplete);
    EXPECT_FALSE(pointer.following);
    EXPECT_TRUE(pointer.areas.isEmpty());
}

TEST_F(DockPanelControllerTest, PointerEventPassUsesTheReportedPositionWithoutAskingAgain) {
    // On X11 every position read is a round trip to the server.
    struct CountingPointer : FakePointerMonitor {
        // Mutable because position() is const, yet has to count its calls.
        mutable int reads = 0;
        QPointF position() const override {
            ++reads;
            return pos;
        }
    } counting;
    // A controller of its own, since the fixture's is bound to the ordinary fake pointer.
    DockPanelController own{screens, counting, hints, nullptr};
    screens.setScreens({left, right});
    makeModel(true, true);
    own.refresh(*model);
    // Reads made during refresh are allowed; the count starts over so that only those of the event
    // pass matter.
    counting.reads = 0;

    counting.emitEvent(QPointF(2500, 1023));
    QCoreApplication::processEvents();
    EXPECT_TRUE(own.panel("DP-2")->wantsVisible());
    EXPECT_EQ(counting.reads, 0);
}

TEST_F(DockPanelControllerTest, WithAutoHideOffAPassShowsEveryPanel) {
    screens.setScreens({left, right});
    makeModel(true, false);
    controller.refresh(*model);
    for (DockPanel* p : controller.panels()) {
        p->setWantsVisible(false);
        p->applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::animated);
    }
    // Away from both bars, so it is the auto-hide setting and not the pointer's nearness that
    // brings them back.
    pointer.emitEvent(QPointF(10, 10));
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown("DP-1"));
    EXPECT_TRUE(shown("DP-2"));
}

TEST_F(DockPanelControllerTest, RefreshAfterSetupIsUndoneHidesEveryPanel) {
    // Turns off the reduced motion from SetUp; the check for a running animation at the end needs
    // real transitions.
    workspace.reduceMotionValue = false;
    screens.setScreens({left});
    makeModel(true, false);
    controller.refresh(*model);
    seed(DockPreferences{});
    DockAppModel incomplete(services());
    controller.refresh(incomplete);
    DockPanel* panel = controller.panel("DP-1");
    // The panel created earlier is kept and hidden, unlike before setup, when none is created at
    // all.
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->wantsVisible());
    EXPECT_NE(panel->animation(), nullptr) << "hidden with its transition";
}

TEST_F(DockPanelControllerTest, BarsMadeWhenSetupCompletesShowUntilVisitedAndLeft) {
    screens.setScreens({left, right});
    makeModel(false, true);
    pointer.pos = QPointF(900, 500);
    // This refresh sees setup still open. The greeting depends on the same controller then seeing
    // it completed, which is what sets this test apart from a launch after setup.
    controller.refresh(*model);
    model->completeSetup(true);
    controller.refresh(*model);
    EXPECT_TRUE(shown("DP-1"));
    EXPECT_TRUE(shown("DP-2"));

    // Passing by elsewhere changes nothing; over the bar and away again ends the greeting.
    pointer.emitEvent(QPointF(900, 400));
    const QRectF bar = controller.panel("DP-1")->restingFrame();
    pointer.emitEvent(bar.center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown("DP-1"));
    // Forty pixels above the bar is outside it. Having been visited, DP-1 falls back to auto-hide,
    // while the greeting of the unvisited DP-2 goes on.
    pointer.emitEvent(QPointF(bar.center().x(), bar.top() - 40));
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown("DP-1"));
    EXPECT_TRUE(shown("DP-2"));

    // The other bar follows auto-hide once its time is up.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !shown("DP-2"); }, DockPanelController::greetingMs + 5000));
    EXPECT_FALSE(controller.isGreeting("DP-2"));
}

TEST_F(DockPanelControllerTest, BarsOfALaunchAfterSetupStayHidden) {
    screens.setScreens({left});
    makeModel(true, true);
    pointer.pos = QPointF(900, 500);
    controller.refresh(*model);
    EXPECT_FALSE(shown("DP-1"));
    // Setup was already complete at this controller's first refresh, so there is nothing to greet
    // for and auto-hide applies from the start.
    EXPECT_FALSE(controller.isGreeting("DP-1"));
}

// The model hears which bars can be seen, whoever hid or showed them: the activity meters (a
// default widget) rest while the only bar showing them is hidden.
TEST_F(DockPanelControllerTest, TheModelKnowsWhichBarsCanBeSeen) {
    screens.setScreens({left});
    makeModel(true, true);
    pointer.pos = QPointF(900, 500);
    // Before any controller has reported hidden bars, the model assumes they can be seen and runs
    // its timer.
    ASSERT_TRUE(model->isRefreshTimerRunning());
    controller.refresh(*model);
    ASSERT_FALSE(shown("DP-1"));
    EXPECT_FALSE(model->isRefreshTimerRunning());

    // The panel's wish alone reaches the model, with no refresh or pointer pass in between.
    controller.panel("DP-1")->setWantsVisible(true); // as the tray's Show does
    EXPECT_TRUE(model->isRefreshTimerRunning());
    controller.panel("DP-1")->setWantsVisible(false);
    EXPECT_FALSE(model->isRefreshTimerRunning());
}

TEST_F(DockPanelControllerTest, ABarThatStaysReservesItsEdgeAndOneThatHidesDoesNot) {
    screens.setScreens({left, right});
    makeModel(true, false);
    controller.refresh(*model);
    DockPanel* a = controller.panel("DP-1");
    const QRectF bar = a->restingFrame();
    // Must be an ASSERT: the next check dereferences the optional.
    ASSERT_TRUE(a->reservedNow());
    EXPECT_EQ(a->reservedNow()->area,
              QRect(qRound(bar.x()), qRound(bar.y()), qRound(bar.width()), 96));
    // DP-2's bottom is 56 pixels above the desktop's: a strip there would cover DP-1's too.
    EXPECT_FALSE(controller.panel("DP-2")->reservedNow());

    // Hiding gives the strip back although auto-hide is off, and showing claims it again, so other
    // windows are not kept away from an edge without a bar.
    a->setWantsVisible(false);
    a->applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::immediate);
    EXPECT_FALSE(a->reservedNow());
    a->setWantsVisible(true);
    a->applyVisibility(DockPanel::Visibility::shown, DockPanel::Motion::immediate);
    EXPECT_TRUE(a->reservedNow());

    model->setAutoHide(true);
    controller.refresh(*model);
    // With auto-hide on there is no reservation at all, whatever the bar's visibility at the
    // moment.
    EXPECT_FALSE(a->reservation());
    EXPECT_FALSE(a->reservedNow());
}

} // namespace
} // namespace ovelin
