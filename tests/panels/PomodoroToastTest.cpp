/*
 * Drives the Pomodoro toast against fake screens and a fake pointer, so that placement, input
 * flags, replacement and dismissal can be checked with exact numbers. The fixture lays out two
 * screens side by side, and the tests change the pointer or the screen list before calling show.
 * They then look at the panel and at the dismissal timer that the toast exposes.
 */
#include "panels/PomodoroToast.h"
#include "fakes/Fakes.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWindow>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

class PomodoroToastTest : public testing::Test {
protected:
    FakeScreens screens;
    FakePointerMonitor pointer;
    NoWindowHints hints;
    // Declared after the fakes it is given, because members are built in declaration order and
    // destroyed in reverse.
    PomodoroToast toast{screens, pointer, hints};

    void SetUp() override {
        ScreenInfo second = FakeScreens::screen("DP-2", QRectF(1920, 0, 1280, 1024));
        // A visible frame that starts 30 below the screen's top shows whether the toast is placed
        // by that frame or by the full screen.
        second.visibleFrame = QRectF(1920, 30, 1280, 994);
        screens.setScreens({FakeScreens::screen("DP-1"), second});
    }
};

TEST_F(PomodoroToastTest, ShowsTopRightOfTheScreenUnderThePointer) {
    struct Case {
        QPointF pointer;
        QRect frame;
    };
    // The toast keeps 16 pixels from the top and right of the visible frame. On DP-2 the right
    // edge is 1920 + 1280 = 3200, so x = 3200 - 16 - 286 = 2898 and y = 30 + 16 = 46.
    const Case cases[] = {
        {QPointF(2000, 500), QRect(2898, 46, 286, 72)},
        {QPointF(1919, 1079), QRect(1618, 16, 286, 72)},
        // Right and bottom edges belong to no screen: the main screen takes it.
        {QPointF(3200, 10), QRect(1618, 16, 286, 72)},
    };
    for (const Case& c : cases) {
        pointer.pos = c.pointer;
        toast.show(PomodoroSession::Phase::focus);
        ASSERT_NE(toast.panel(), nullptr);
        EXPECT_EQ(toast.panel()->geometry(), c.frame);
        EXPECT_TRUE(toast.panel()->isVisible());
    }
}

TEST_F(PomodoroToastTest, NeverTakesFocusOrThePointer) {
    toast.show(PomodoroSession::Phase::rest);
    QWidget* card = toast.panel();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(card->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(card->isActiveWindow());
}

TEST_F(PomodoroToastTest, ANewerToastReplacesTheOldAndRestartsTheFiveSeconds) {
    toast.show(PomodoroSession::Phase::focus);
    // A QPointer becomes null when its object is destroyed, so the check below requires the old
    // panel to be gone by the time the second show returns.
    QPointer<QWidget> first = toast.panel();
    toast.show(PomodoroSession::Phase::rest);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(toast.panel(), nullptr);
    EXPECT_EQ(toast.panel()->windowTitle(), "Break complete");
    EXPECT_TRUE(toast.dismissal().isActive());
    EXPECT_EQ(toast.dismissal().interval(), 5000);

    // Fire the dismissal instead of waiting five seconds.
    toast.dismissal().setInterval(0);
    toast.dismissal().start();
    QCoreApplication::processEvents();
    EXPECT_EQ(toast.panel(), nullptr);
    EXPECT_FALSE(toast.dismissal().isActive());
}

TEST_F(PomodoroToastTest, WithoutAnyScreenNothingIsShown) {
    screens.list.clear();
    // The main screen must go too, since the toast falls back to it when no screen holds the
    // pointer.
    screens.main.reset();
    toast.show(PomodoroSession::Phase::focus);
    EXPECT_EQ(toast.panel(), nullptr);
    EXPECT_FALSE(toast.dismissal().isActive());
}

} // namespace
} // namespace ovelin
