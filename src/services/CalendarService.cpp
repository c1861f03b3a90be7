/*
 * Turns the event store's later answers into two summaries, one for the next event and one for the
 * first open task. A fetch checks access first: without it the summary takes a no-access state at
 * once, with it a query goes out and an arrival method picks the item and stores it through a
 * setter that signals real changes. Each kind has a running and an again flag, so requests made
 * during a query collapse into one follow-up. Permission requests share one helper, which fetches
 * both kinds once the store has replied.
 */
#include "services/CalendarService.h"
#include "model/LocalTime.h"

#include <QPointer>
#include <algorithm>
#include <utility>

namespace ovelin {

namespace {

// What a tile without access shows.
EventSummary withoutAccess(EventAccess status) {
    // Full access does not reach this switch, as both callers test for it first; the default
    // covers a permission still to be asked for.
    switch (status) {
    case EventAccess::restricted:
        return {false, AgendaState::unavailable};
    case EventAccess::denied:
        return {false, AgendaState::denied};
    default:
        return {false, AgendaState::permissionNeeded};
    }
}

} // namespace

CalendarService::CalendarService(EventStore& store, const Clock& clock, QObject* parent)
    : QObject(parent), store_(store), clock_(clock) {
    const auto both = [this] {
        fetchCalendar();
        fetchReminders();
    };
    connect(&store_, &EventStore::accessChanged, this, both);
    connect(&store_, &EventStore::sourcesChanged, this, both);
    connect(&store_, &EventStore::contentsChanged, this, both);
}

void CalendarService::fetchCalendar() {
    const EventAccess status = store_.accessStatus(EventEntity::event);
    if (status != EventAccess::fullAccess) {
        setCalendar(withoutAccess(status));
        return;
    }
    // Access is recorded before the query answers, because eventsArrived drops an answer while
    // hasAccess is false. State and title stay as they were until then.
    if (!calendar_.hasAccess) {
        EventSummary value = calendar_;
        value.hasAccess = true;
        setCalendar(std::move(value));
    }
    if (eventsRunning_) {
        eventsAgain_ = true;
        return;
    }
    eventsRunning_ = true;
    const QDate today = localDateTime(clock_.now()).date();
    // Both bounds are local midnights: on 10 March the range runs from 10 March 00:00 to 17 March
    // 00:00, so it takes in this morning too. The QPointer makes an answer that comes after the
    // service is gone do nothing.
    store_.fetchEvents(today.startOfDay(), today.addDays(7).startOfDay(),
                       [self = QPointer(this)](std::optional<QList<CalendarEvent>> events) {
                           if (self)
                               self->eventsArrived(std::move(events));
                       });
}

void CalendarService::eventsArrived(std::optional<QList<CalendarEvent>> events) {
    // Cleared before the follow-up below, or fetchCalendar would find a query running and just set
    // the again flag.
    eventsRunning_ = false;
    // Access lost meanwhile: the summary already says so. A failed read keeps the last one.
    if (calendar_.hasAccess && events) {
        const std::optional<CalendarEvent> event = nextEvent(std::move(*events));
        if (event)
            setCalendar({true, AgendaState::next, event->title.value_or(QString()), event->start});
        else
            setCalendar({true, AgendaState::empty});
    }
    // Runs after a failed read as well. Three requests during one query lead to one more query,
    // not three.
    if (std::exchange(eventsAgain_, false))
        fetchCalendar();
}

void CalendarService::fetchReminders() {
    const EventAccess status = store_.accessStatus(EventEntity::reminder);
    if (status != EventAccess::fullAccess) {
        setReminders(withoutAccess(status));
        return;
    }
    if (!reminders_.hasAccess) {
        EventSummary value = reminders_;
        value.hasAccess = true;
        setReminders(std::move(value));
    }
    if (tasksRunning_) {
        tasksAgain_ = true;
        return;
    }
    tasksRunning_ = true;
    store_.fetchIncompleteTasks([self = QPointer(this)](std::optional<QList<TaskItem>> tasks) {
        if (self)
            self->tasksArrived(std::move(tasks));
    });
}

void CalendarService::tasksArrived(std::optional<QList<TaskItem>> tasks) {
    tasksRunning_ = false;
    if (reminders_.hasAccess && tasks) {
        const std::optional<QString> next = nextTaskTitle(std::move(*tasks));
        setReminders(next ? EventSummary{true, AgendaState::next, *next}
                          : EventSummary{true, AgendaState::empty});
    }
    if (std::exchange(tasksAgain_, false))
        fetchReminders();
}

void CalendarService::requestEventAccess(EventEntity entity, bool openSettingsIfDenied,
                                         std::function<void()> onGranted) {
    const EventAccess status = store_.accessStatus(entity);
    // onGranted is not run here: it belongs to a request that was answered, and none was made.
    if (status == EventAccess::fullAccess) {
        fetchCalendar();
        fetchReminders();
        return;
    }
    if (!openSettingsIfDenied &&
        (status == EventAccess::restricted || status == EventAccess::denied))
        return;
    askStore(entity, openSettingsIfDenied, std::move(onGranted));
}

void CalendarService::requestInitialAccess(std::function<void()> onEventAccessGranted) {
    for (const EventEntity entity : {EventEntity::event, EventEntity::reminder}) {
        const EventAccess status = store_.accessStatus(entity);
        if (status == EventAccess::restricted || status == EventAccess::denied)
            continue;
        if (status == EventAccess::fullAccess) {
            fetchCalendar();
            fetchReminders();
        } else {
            // Copied rather than moved, since the loop may hand it over twice; it then runs once
            // for each kind granted.
            askStore(entity, false, onEventAccessGranted);
        }
    }
    // Reached by skipped kinds too, which is how a refusal gets into their summary.
    fetchCalendar();
    fetchReminders();
}

void CalendarService::askStore(EventEntity entity, bool openSettingsIfDenied,
                               std::function<void()> onGranted) {
    store_.requestAccess(entity, [self = QPointer(this), entity, openSettingsIfDenied,
                                  onGranted = std::move(onGranted)](bool granted) {
        if (!self)
            return;
        // Both fetches come before onGranted, so the callback finds the access already recorded in
        // the summaries.
        self->fetchCalendar();
        self->fetchReminders();
        if (granted) {
            if (onGranted)
                onGranted();
        } else if (openSettingsIfDenied) {
            if (self->store_.accessStatus(entity) == EventAccess::restricted)
                Q_EMIT self->helpRequested(entity);
            else
                self->store_.openAccessSettings(entity);
        }
    });
}

std::optional<CalendarEvent> CalendarService::nextEvent(QList<CalendarEvent> events) {
    if (events.isEmpty())
        return std::nullopt;
    std::stable_sort(
        events.begin(), events.end(),
        [](const CalendarEvent& a, const CalendarEvent& b) { return a.start < b.start; });
    return events.first();
}

std::optional<QString> CalendarService::nextTaskTitle(QList<TaskItem> tasks) {
    if (tasks.isEmpty())
        return std::nullopt;
    // Undated tasks sort as due in the distant future.
    std::stable_sort(tasks.begin(), tasks.end(), [](const TaskItem& a, const TaskItem& b) {
        // A dated task goes before an undated one; two undated tasks compare as equal and keep the
        // store's order.
        if (!a.due || !b.due)
            return a.due.has_value() && !b.due.has_value();
        return *a.due < *b.due;
    });
    const std::optional<QString>& title = tasks.first().title;
    if (!title || title->isEmpty())
        return std::nullopt;
    return title;
}

void CalendarService::setCalendar(EventSummary value) {
    // Compares all four fields, so store signals that lead to the same next item stay silent.
    if (calendar_ == value)
        return;
    calendar_ = std::move(value);
    Q_EMIT calendarChanged();
}

void CalendarService::setReminders(EventSummary value) {
    if (reminders_ == value)
        return;
    reminders_ = std::move(value);
    Q_EMIT remindersChanged();
}

} // namespace ovelin
