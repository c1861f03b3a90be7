/*
 * Turns what is shown and the present moment into a timer interval, without reading a clock or
 * starting a timer itself. The wait begins at an upper limit and is cut to the next local midnight
 * or the forecast's expiry, whichever comes first. A need without a known due time ends the
 * calculation with the 30 s poll.
 */
#include "services/WidgetRefreshSchedule.h"
#include "model/LocalTime.h"

#include <QDateTime>
#include <algorithm>

namespace ovelin {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kPoll{30000};
constexpr milliseconds kLongest{10 * 60 * 1000};
constexpr milliseconds kUnbounded{24 * 60 * 60 * 1000 + 60 * 1000};
constexpr Seconds kWeatherLifetime{3600};

// Rounds up so that the wait does not end before the moment: 0.2 ms left becomes 1 ms. A moment
// already past gives 0.
milliseconds until(Instant now, Instant then) {
    return std::max(milliseconds(0),
                    std::chrono::ceil<milliseconds>(
                        std::chrono::duration<double, std::milli>((then - now).count() * 1000.0)));
}

Instant nextLocalMidnight(Instant now) {
    return instantOf(localDateTime(now).date().addDays(1).startOfDay());
}

} // namespace

std::optional<milliseconds> widgetRefreshDelay(const WidgetRefreshNeeds& needs, Instant now) {
    const bool weatherAsked = needs.weatherShown && needs.weatherHasPlace;
    if (!needs.agendaShown && !weatherAsked)
        return std::nullopt;
    // Without jumps reported, the longest wait; with them, a bound QTimer can hold.
    milliseconds delay = needs.clockJumpsReported ? kUnbounded : kLongest;
    if (needs.agendaShown) {
        if (!needs.agendaFollowsStore)
            return kPoll;
        // A second past midnight, so the new day has begun in every reading of the clock.
        delay = std::min(delay, until(now, nextLocalMidnight(now)) + milliseconds(1000));
    }
    if (weatherAsked) {
        // A success stamped later than now, as after the clock was set back, counts as stale;
        // otherwise the wait could run well past an hour.
        const bool fresh = needs.lastWeatherRefresh && *needs.lastWeatherRefresh <= now &&
                           now - *needs.lastWeatherRefresh < kWeatherLifetime;
        if (!fresh)
            return kPoll;
        // For a forecast 50 minutes old this is 601 s, which the ten-minute limit still cuts to
        // 600 s.
        delay = std::min(delay, until(now, *needs.lastWeatherRefresh + kWeatherLifetime) +
                                    milliseconds(1000));
    }
    return delay;
}

} // namespace ovelin
