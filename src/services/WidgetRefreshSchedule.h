#pragma once

#include "model/Time.h"

#include <chrono>
#include <optional>

namespace ovelin {

// What the calendar, reminders and weather tiles shown right now need from the timed refresh.
struct WidgetRefreshNeeds {
    bool agendaShown = false;        // a calendar or reminders tile
    bool agendaFollowsStore = false; // the event store reports every change, and may be read
    bool weatherShown = false;
    std::optional<Instant> lastWeatherRefresh; // the last successful forecast
};

// The interval of the timed refresh: the agenda and the weather are asked every 30 s unless
// they need no asking (a store that reports its changes is read again only when the day
// changes, because the calendar tile shows the first event from the start of today; a forecast
// is reloaded an hour after its last success). Nothing when no such tile is shown.
//
// A wait never exceeds ten minutes: a suspended machine's timers stop, and the texts should
// not lag a resume by hours.
std::optional<std::chrono::milliseconds> widgetRefreshDelay(const WidgetRefreshNeeds& needs,
                                                            Instant now);

} // namespace ovelin
