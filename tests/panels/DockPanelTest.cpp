/*
 * Exercises one DockPanel window without a controller: placing it, sliding and fading it in and
 * out, and deciding which part of it takes the pointer. setWantsVisible records the intention,
 * place moves the window at once to the frame that fits it, and applyVisibility carries out the
 * change, animated or not. The hidden position lies 24 points towards the bar's edge at opacity 0.
 * A finished hide takes the window off screen in a queued task, so tests process events after
 * driving an animation to its end.
 */
#include "panels/DockPanel.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

// Runs queued main-thread tasks (animation completions) without waiting for time to pass.
void runPendingTasks() {
    QCoreApplication::processEvents();
}

// Drives the running slide-and-fade to its end.
void finishAnimation(DockPanel& panel) {
    ASSERT_NE(panel.animation(), nullptr);
    panel.animation()->setCurrentTime(panel.animation()->duration());
    runPendingTasks();
}

class DockPanelTest : public testing::Test {
protected:
    NoWindowHints hints;
    bool reduceMotion = false;
    // The flag is read through the callback, so a test can change it after the panel is built. It
    // and the hints are declared first because the panel uses both.
    DockPanel panel{nullptr, hints, [this] { return reduceMotion; }};
    const QRectF resting{400, 900, 600, 86};

    // The wish is set before placing, so place goes straight to the resting frame, fully opaque
    // and with no animation to finish.
    void placeShown() {
        panel.setWantsVisible(true);
        panel.place(resting, DockPosition::bottom);
    }
};

TEST_F(DockPanelTest, PlacingAtTheSameFrameAndEdgeDoesNothing) {
    placeShown();
    // The transition number tells whether a placement did anything. The frame stays the same in
    // both calls below, so the step of one comes from the edge alone.
    const auto before = panel.transition();
    panel.place(resting, DockPosition::bottom);
    EXPECT_EQ(panel.transition(), before);
    panel.place(resting, DockPosition::left);
    EXPECT_EQ(panel.transition(), before + 1);
}

TEST_F(DockPanelTest, PlacingMovesAtOnceKeepingTheWantedVisibility) {
    panel.place(resting, DockPosition::bottom);
    EXPECT_FALSE(panel.isVisible());
    // Not wanted yet, so the window waits in its hidden place, 900 + 24 = 924, although the
    // resting frame was passed in.
    EXPECT_EQ(panel.geometry(), QRect(400, 924, 600, 86));
    EXPECT_EQ(panel.windowOpacity(), 0);

    panel.setWantsVisible(true);
    panel.place(resting.translated(10, 0), DockPosition::bottom);
    EXPECT_TRUE(panel.isVisible());
    // Motion is not reduced in this test: place itself never slides, even when the frame and the
    // visibility change together.
    EXPECT_EQ(panel.animation(), nullptr);
    EXPECT_EQ(panel.geometry(), QRect(410, 900, 600, 86));
    EXPECT_EQ(panel.windowOpacity(), 1);
    EXPECT_FALSE(panel.ignoresPointer());
}

TEST_F(DockPanelTest, ShowingANewPanelSlidesInFromTheHiddenFrame) {
    panel.place(resting, DockPosition::bottom);
    panel.setWantsVisible(true);
    panel.applyVisibility(DockPanel::Visibility::shown, DockPanel::Motion::animated);

    EXPECT_TRUE(panel.isVisible());
    // The window is already on screen here but at the very start of the slide, still transparent.
    EXPECT_EQ(panel.geometry(), QRect(400, 924, 600, 86));
    EXPECT_EQ(panel.windowOpacity(), 0);
    ASSERT_NE(panel.animation(), nullptr);
    EXPECT_EQ(panel.animation()->duration(), 220);
    // Ease-out: more than half-way after half the time.
    panel.animation()->setCurrentTime(110);
    EXPECT_LT(panel.geometry().y(), 912);
    EXPECT_GT(panel.windowOpacity(), 0.5);

    finishAnimation(panel);
    EXPECT_EQ(panel.geometry(), QRect(400, 900, 600, 86));
    EXPECT_EQ(panel.windowOpacity(), 1);
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(DockPanelTest, HidingStaysOnScreenUntilTheSlideEnds) {
    placeShown();
    panel.setWantsVisible(false);
    panel.applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::animated);

    // Clicks pass through from the first moment of the hide, while the window can still be seen.
    EXPECT_TRUE(panel.ignoresPointer());
    EXPECT_TRUE(panel.isVisible());
    ASSERT_NE(panel.animation(), nullptr);
    EXPECT_EQ(panel.animation()->duration(), 160);
    // Ease-in: less than half-way after half the time.
    panel.animation()->setCurrentTime(80);
    EXPECT_LT(panel.geometry().y(), 912);

    finishAnimation(panel);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.geometry(), QRect(400, 924, 600, 86));
    EXPECT_EQ(panel.windowOpacity(), 0);
}

TEST_F(DockPanelTest, ShowingBeforeAFinishedHideRunsItsCompletionKeepsTheWindow) {
    placeShown();
    panel.setWantsVisible(false);
    panel.applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::animated);
    // The hide ends and queues its completion; a show starts before the completion runs.
    panel.animation()->setCurrentTime(panel.animation()->duration());
    panel.setWantsVisible(true);
    panel.applyVisibility(DockPanel::Visibility::shown, DockPanel::Motion::animated);
    // Runs the completion left over from the hide. It must notice that a newer transition has
    // begun; otherwise it would take away the window that is now being shown.
    runPendingTasks();
    EXPECT_TRUE(panel.isVisible());
    finishAnimation(panel);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.geometry(), QRect(400, 900, 600, 86));
}

TEST_F(DockPanelTest, ShowingDuringAHideStartsFromWhereTheWindowIs) {
    placeShown();
    panel.setWantsVisible(false);
    panel.applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::animated);
    panel.animation()->setCurrentTime(80);
    // Read before the show starts, to prove that the new slide begins here. Starting from the
    // hidden frame instead would make the window jump.
    const QRect midway = panel.geometry();

    panel.setWantsVisible(true);
    panel.applyVisibility(DockPanel::Visibility::shown, DockPanel::Motion::animated);
    EXPECT_EQ(panel.geometry(), midway);
    EXPECT_FALSE(panel.ignoresPointer());
    finishAnimation(panel);
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.geometry(), QRect(400, 900, 600, 86));
}

TEST_F(DockPanelTest, ReduceMotionAndUnanimatedChangesAreImmediate) {
    struct Case {
        bool reduceMotion;
        bool animated;
    };
    // The one combination left out, motion allowed and a change asked to animate, is the one that
    // does slide. The same panel serves every round, since each ends hidden as the next expects.
    for (const Case c : {Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "reduce " << c.reduceMotion << " animated " << c.animated);
        reduceMotion = c.reduceMotion;
        // A left bar, so the hidden frame is off to the side: 400 - 24 = 376 with y unchanged.
        panel.place(resting, DockPosition::left);
        panel.setWantsVisible(true);
        panel.applyVisibility(DockPanel::Visibility::shown, c.animated
                                                                ? DockPanel::Motion::animated
                                                                : DockPanel::Motion::immediate);
        EXPECT_EQ(panel.animation(), nullptr);
        EXPECT_TRUE(panel.isVisible());
        EXPECT_EQ(panel.geometry(), QRect(400, 900, 600, 86));
        EXPECT_EQ(panel.windowOpacity(), 1);

        panel.setWantsVisible(false);
        panel.applyVisibility(DockPanel::Visibility::hidden, c.animated
                                                                 ? DockPanel::Motion::animated
                                                                 : DockPanel::Motion::immediate);
        EXPECT_EQ(panel.animation(), nullptr);
        EXPECT_FALSE(panel.isVisible());
        EXPECT_EQ(panel.geometry(), QRect(376, 900, 600, 86));
        EXPECT_EQ(panel.windowOpacity(), 0);
    }
}

TEST_F(DockPanelTest, ShownPanelTakesThePointerHiddenOneLetsItThrough) {
    // A panel that was never placed or shown already lets the pointer through.
    EXPECT_TRUE(panel.ignoresPointer());
    placeShown();
    EXPECT_FALSE(panel.ignoresPointer());
    panel.setWantsVisible(false);
    panel.applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::immediate);
    EXPECT_TRUE(panel.ignoresPointer());
}

// Records what the window system is told takes the pointer.
struct PointerHints : WindowHints {
    // Kept in order, so the last entry is what the window system currently believes. Areas are in
    // the window's own coordinates, not the desktop's.
    QList<QString> calls;
    void apply(QWindow&, WindowRole) override {}
    void setPointerPassthrough(QWindow&, bool through) override {
        calls << (through ? QStringLiteral("none") : QStringLiteral("all"));
    }
    void setPointerArea(QWindow&, const QRect& area) override {
        calls << QStringLiteral("%1,%2 %3x%4")
                     .arg(area.x())
                     .arg(area.y())
                     .arg(area.width())
                     .arg(area.height());
    }
};

// The window keeps room for magnified icons on the side away from its edge; the plate stays
// where it rests, and only the plate takes the pointer, also while the window slides.
TEST(DockPanelHeadroomTest, TheWindowGrowsAwayFromTheEdgeAndOnlyThePlateTakesThePointer) {
    // For the bottom bar with 20 points of headroom, the window starts at 900 - 20 = 880 and is 86
    // + 20 = 106 high; hidden it lies at 880 + 24 = 904, and the plate begins 20 down inside it.
    // The left window grows to the right, so its plate stays at 0,0. The right one grows to the
    // left, so its plate begins at x 20.
    const struct {
        DockPosition position;
        QRectF plate;
        QRect window;
        QRect hidden;
        const char* area;
    } cases[] = {
        {DockPosition::bottom,
         {400, 900, 600, 86},
         {400, 880, 600, 106},
         {400, 904, 600, 106},
         "0,20 600x86"},
        {DockPosition::left,
         {10, 200, 86, 600},
         {10, 200, 106, 600},
         {-14, 200, 106, 600},
         "0,0 86x600"},
        {DockPosition::right,
         {1824, 200, 86, 600},
         {1804, 200, 106, 600},
         {1828, 200, 106, 600},
         "20,0 86x600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        PointerHints hints;
        // Motion is reduced throughout, so each change below is complete when the call returns.
        DockPanel panel{nullptr, hints, [] { return true; }};
        panel.place(c.plate, c.position, 20);
        EXPECT_EQ(panel.geometry(), c.hidden);
        // value() gives an empty string when nothing was recorded, where last() on an empty list
        // would be invalid.
        EXPECT_EQ(hints.calls.value(hints.calls.size() - 1), QStringLiteral("none"));

        panel.setWantsVisible(true);
        panel.applyVisibility(DockPanel::Visibility::shown, DockPanel::Motion::immediate);
        EXPECT_EQ(panel.restingFrame(), c.plate);
        EXPECT_EQ(panel.geometry(), c.window);
        EXPECT_EQ(hints.calls.last(), QString::fromLatin1(c.area));

        // The same place sends nothing; a longer bar's area follows its new size.
        const qsizetype calls = hints.calls.size();
        panel.place(c.plate, c.position, 20);
        EXPECT_EQ(hints.calls.size(), calls);
        // Lengthens the bar along its own edge: 600 becomes 650 in width at the bottom and in
        // height at the sides.
        const QRectF longer = c.position == DockPosition::bottom ? c.plate.adjusted(0, 0, 50, 0)
                                                                 : c.plate.adjusted(0, 0, 0, 50);
        panel.place(longer, c.position, 20);
        // The area matches the plate, not the window, which is still 20 thicker.
        EXPECT_EQ(panel.pointerArea().size(), longer.size().toSize());
        EXPECT_EQ(hints.calls.last(), QStringLiteral("%1,%2 %3x%4")
                                          .arg(panel.pointerArea().x())
                                          .arg(panel.pointerArea().y())
                                          .arg(panel.pointerArea().width())
                                          .arg(panel.pointerArea().height()));
        // The panel is still wanted at this point; applying the hidden state is enough to give up
        // the pointer.
        panel.applyVisibility(DockPanel::Visibility::hidden, DockPanel::Motion::immediate);
        EXPECT_EQ(hints.calls.last(), QStringLiteral("none"));
    }
}

} // namespace
} // namespace ovelin
