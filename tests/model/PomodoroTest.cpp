/*
 * Drives the timer with explicit instants, given as seconds after a fixed t0, so no test waits or
 * reads a clock. A session is ready, running towards a deadline, or paused with the seconds that
 * remain. The tests take it through these states, check the moment of completion, and then check
 * how the older separate timer fields in the preferences are turned into a session.
 */
#include "model/Pomodoro.h"
#include "model/DockPreferences.h"

#include <gtest/gtest.h>

using namespace ovelin;
using Phase = PomodoroSession::Phase;

namespace {
const Instant t0 = fromReferenceSeconds(800000000);
Instant at(double seconds) {
    return t0 + Seconds(seconds);
}
} // namespace

TEST(Pomodoro, PhaseLengthIsClampedToADay) {
    // Minutes are held to 1..1440 for both phases: 0 and -7 become 1 minute, which is 60 s, and
    // 5000 becomes 1440 minutes, which is 86400 s.
    const std::pair<std::int64_t, double> cases[] = {{25, 1500}, {0, 60},       {-7, 60},
                                                     {1, 60},    {1440, 86400}, {5000, 86400}};
    for (auto [minutes, seconds] : cases) {
        EXPECT_DOUBLE_EQ(phaseLength(Phase::focus, PomodoroSettings{minutes, 5, {}}), seconds);
        EXPECT_DOUBLE_EQ(phaseLength(Phase::rest, PomodoroSettings{25, minutes, {}}), seconds);
    }
}

TEST(Pomodoro, StartPauseResume) {
    PomodoroSession s;
    // Remaining seconds alone make the session paused. start() must put the deadline that far
    // ahead, not a whole phase, and clear the value.
    s.pausedRemaining = 42.5;
    EXPECT_TRUE(s.isPaused());
    s.start(at(0));
    ASSERT_TRUE(s.isRunning());
    EXPECT_DOUBLE_EQ((*s.deadline - t0).count(), 42.5);
    EXPECT_FALSE(s.pausedRemaining);
    const auto deadline = s.deadline;
    s.start(at(5)); // running: nothing
    EXPECT_EQ(s.deadline, deadline);
    s.pause(at(10));
    EXPECT_TRUE(s.isPaused());
    // 42.5 s were left at 0, and 10 s have run since.
    EXPECT_DOUBLE_EQ(*s.pausedRemaining, 32.5);
    s.pause(at(11)); // not running: nothing
    EXPECT_DOUBLE_EQ(*s.pausedRemaining, 32.5);

    PomodoroSession late;
    late.start(at(0));
    late.pause(at(5000)); // past the deadline: clamped
    EXPECT_DOUBLE_EQ(*late.pausedRemaining, 0);
}

TEST(Pomodoro, CompletesExactlyAtTheDeadline) {
    const PomodoroSettings settings{25, 5, PomodoroSettings::Alert::sound};
    PomodoroSession s(Phase::focus, settings);
    s.start(at(0));
    // 25 minutes are 1500 s: a millisecond earlier nothing completes, at 1500 itself it does.
    EXPECT_FALSE(s.completeIfDue(at(1499.999), settings));
    EXPECT_TRUE(s.isRunning());
    // Not clamped, unlike what pause() stores: 1500 - 1600 = -100.
    EXPECT_DOUBLE_EQ(s.remainingTime(at(1600)), -100);
    // Returns the phase that ended, while the session itself moves on to the next one and waits
    // there: 5 minutes of rest, 300 s, not started.
    EXPECT_EQ(s.completeIfDue(at(1500), settings), Phase::focus);
    EXPECT_TRUE(s.isReady());
    EXPECT_EQ(s.phase, Phase::rest);
    EXPECT_DOUBLE_EQ(s.duration, 300);
    EXPECT_FALSE(s.completeIfDue(at(99999), settings)); // ready: nothing
}

TEST(Pomodoro, ResolvedSessionMigratesOlderFields) {
    struct Case {
        const char* name;
        std::optional<bool> running;
        std::optional<double> endsAt;
        std::optional<double> duration;
        std::optional<PomodoroSettings> settings;
        bool expectRunning;
        std::optional<double> expectPaused;
        double expectDuration;
    };
    // Running needs an end, though one already past will do. A remaining time counts as a pause
    // only when it lies between zero and the focus length: 300 of 1500 does, while 0, 1500 of 1500
    // and 700 of 600 give a ready session of full length.
    const Case cases[] = {
        {"fresh", {}, {}, {}, {}, false, {}, 1500},
        {"running, past deadline", true, -60, {}, {}, true, {}, 1500},
        {"running without an end", true, {}, {}, {}, false, {}, 1500},
        {"paused 300", false, {}, 300, {}, false, 300, 1500},
        {"paused full length", false, {}, 1500, {}, false, {}, 1500},
        {"paused zero", false, {}, 0, {}, false, {}, 1500},
        {"custom focus", false, {}, 300, PomodoroSettings{10, 5, {}}, false, 300, 600},
        {"longer than focus", false, {}, 700, PomodoroSettings{10, 5, {}}, false, {}, 600},
    };
    for (const Case& c : cases) {
        DockPreferences p;
        p.timerIsRunning = c.running;
        if (c.endsAt)
            p.activeTimerEndsAt = at(*c.endsAt);
        p.activeTimerDuration = c.duration;
        p.pomodoroSettings = c.settings;
        const PomodoroSession s = p.resolvedPomodoroSession();
        EXPECT_EQ(s.phase, Phase::focus) << c.name;
        EXPECT_EQ(s.isRunning(), c.expectRunning) << c.name;
        EXPECT_EQ(s.pausedRemaining, c.expectPaused) << c.name;
        EXPECT_DOUBLE_EQ(s.duration, c.expectDuration) << c.name;
    }

    DockPreferences stored;
    // The older flag says running while the stored session is not started; the stored session wins
    // unchanged.
    stored.timerIsRunning = true;
    stored.pomodoroSession = PomodoroSession(Phase::rest, PomodoroSettings{});
    EXPECT_EQ(stored.resolvedPomodoroSession(), *stored.pomodoroSession);
}
