/*
 * Checks how long the widgets may wait before they are refreshed, from what is shown, what reports
 * its own changes and the present time. A table pairs each situation with the expected delay,
 * where no value means that no timer is needed.
 */
#include "services/WidgetRefreshSchedule.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace ovelin;
using std::chrono::milliseconds;

namespace {

// Built from local time, because the agenda's new day starts at local midnight. The fixed date
// keeps the cases the same on whatever day they run.
Instant local(int hour, int minute, int second) {
    const QDateTime t(QDate(2026, 12, 14), QTime(hour, minute, second));
    return fromUnixSeconds(static_cast<double>(t.toSecsSinceEpoch()));
}

TEST(WidgetRefreshSchedule, AsksOnlyWhatCannotTellItsChanges) {
    const Instant noon = local(12, 0, 0);
    const Seconds minute(60);
    struct Case {
        const char* name;
        WidgetRefreshNeeds needs;
        Instant now;
        std::optional<milliseconds> delay;
    };
    // The needs are, in order: agenda shown, its store reports changes, weather shown, last
    // weather load, clock jumps reported, weather can be asked for. Waits for a set moment end one
    // second after it: at 23:59:30 that is 30 + 1 = 31 s, and for weather 55 minutes old 300 + 1 =
    // 301 s. Unless clock jumps are reported, no wait exceeds 600 s.
    const Case cases[] = {
        {"nothing shown", {}, noon, std::nullopt},
        {"agenda from a store that cannot report changes",
         {true, false, false, {}},
         noon,
         milliseconds(30000)},
        {"agenda from a reporting store: the longest wait",
         {true, true, false, {}},
         noon,
         milliseconds(600000)},
        {"agenda just before midnight: read again for the new day",
         {true, true, false, {}},
         local(23, 59, 30),
         milliseconds(31000)},
        {"weather never loaded: retried", {false, false, true, {}}, noon, milliseconds(30000)},
        {"weather an hour old: retried",
         {false, false, true, noon - 61 * minute},
         noon,
         milliseconds(30000)},
        {"weather loaded 59.5 minutes ago",
         {false, false, true, noon - 59.5 * minute},
         noon,
         milliseconds(31000)},
        {"weather from a clock that went back: retried",
         {false, false, true, noon + minute},
         noon,
         milliseconds(30000)},
        {"the sooner of agenda and weather",
         {true, true, true, noon - 55 * minute},
         noon,
         milliseconds(301000)},
        {"clock jumps reported: the agenda waits for midnight",
         {true, true, false, {}, true},
         noon,
         milliseconds((12 * 3600 + 1) * 1000)},
        {"clock jumps reported: fresh weather waits out its hour",
         {false, false, true, noon - minute, true},
         noon,
         milliseconds((59 * 60 + 1) * 1000)},
        {"weather without a city or a fix: nothing to ask",
         {false, false, true, {}, false, false},
         noon,
         std::nullopt},
        {"the same beside a reporting agenda: midnight",
         {true, true, true, {}, true, false},
         noon,
         milliseconds((12 * 3600 + 1) * 1000)},
        {"a polling agenda wins over fresh weather",
         {true, false, true, noon},
         noon,
         milliseconds(30000)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(widgetRefreshDelay(c.needs, c.now), c.delay) << c.name;
}

} // namespace
