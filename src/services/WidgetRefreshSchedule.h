#pragma once

#include "model/Time.h"

#include <chrono>
#include <optional>

namespace ovelin {

// What the calendar, reminders and weather tiles shown right now need from the timed refresh.
struct WidgetRefreshNeeds {
    bool agendaShown = false; // a calendar or reminders tile
    // Nothing to ask on a schedule: the event store reports every change, or it may not be read
    // at all (access is checked again when the store says so or the user asks).
    bool agendaFollowsStore = false;
    bool weatherShown = false;
    std::optional<Instant> lastWeatherRefresh; // the last successful forecast
    bool clockJumpsReported = false;           // a resume or a time change re-arms the wait at once
    // A city or a location fix to load the forecast for. Without one nothing a timer could ask
    // changes: a city typed in or a fix found loads at once.
    bool weatherHasPlace = true;
};

// The interval of the timed refresh: the agenda and the weather are asked every 30 s unless
// they need no asking (a store that reports its changes is read again only when the day
// changes, because the calendar tile shows the first event from the start of today; a forecast
// is reloaded an hour after its last success). Nothing when no such tile is shown.
//
// Unless clock jumps are reported, a wait never exceeds ten minutes: a suspended machine's
// timers stop, and the texts should not lag a resume by hours.
std::optional<std::chrono::milliseconds> widgetRefreshDelay(const WidgetRefreshNeeds& needs,
                                                            Instant now);

} // namespace ovelin
