#pragma once

#include "model/Time.h"
#include "platform/api/EventStore.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace ovelin {

// Where one tile (calendar or reminders) stands. The tile words it in the user's language and
// formats the start with the user's locale: nothing here is built for display.
enum class AgendaState {
    permissionNeeded, // not asked yet, or not answered
    denied,
    // The store cannot be reached at all (Evolution Data Server or the session bus missing):
    // no permission would help, installing it does.
    unavailable,
    empty, // read, and nothing upcoming
    next   // the next item, below
};

struct EventSummary {
    bool hasAccess = false; // may turn true before the first read answers
    AgendaState state = AgendaState::permissionNeeded;
    // The next item's title (empty for an untitled event) and, for an event, its start.
    QString title;
    QDateTime start;

    bool hasNext() const { return state == AgendaState::next; }
    bool operator==(const EventSummary&) const = default;
};

// Reads the next event and the first open task from the event store and turns them, or the
// lack of access, into what the tiles show. Main thread only. The store answers later, so
// a fetch asked for while the same kind is still running is not started a second time: it runs
// once more after the running one has answered. The store's signals (access, sources or
// contents changed) start fresh fetches of both kinds.
class CalendarService : public QObject {
    Q_OBJECT
public:
    CalendarService(EventStore& store, const Clock& clock, QObject* parent = nullptr);

    const EventSummary& calendar() const { return calendar_; }
    const EventSummary& reminders() const { return reminders_; }
    // The store reports every change itself: the tiles need no timed re-reads while it does.
    bool followsStore() const { return store_.watchesContents(); }

    // Occurrences from the start of today for seven days (local time), the earliest first.
    void fetchCalendar();
    // Incomplete tasks by due date, undated ones last.
    void fetchReminders();
    // Re-fetches both kinds when access is there; otherwise asks the store again (unless access
    // is refused and openSettingsIfDenied is off). onGranted runs after a granted request;
    // a refused one opens the store's access settings when openSettingsIfDenied is on.
    void requestEventAccess(EventEntity entity, bool openSettingsIfDenied,
                            std::function<void()> onGranted = {});
    // The first-run request for events, then reminders, and a fetch of both. The caller makes
    // sure it runs once per process.
    void requestInitialAccess(std::function<void()> onEventAccessGranted = {});

    // The earliest event (stable order for equal starts).
    static std::optional<CalendarEvent> nextEvent(QList<CalendarEvent> events);
    // Title of the task due first; undated tasks count as due last (stable order).
    static std::optional<QString> nextTaskTitle(QList<TaskItem> tasks);

Q_SIGNALS:
    void calendarChanged();
    void remindersChanged();
    // A request from the user (a click) found the store unavailable: what to install is told
    // by help, not by access settings.
    void helpRequested(EventEntity entity);

private:
    void askStore(EventEntity entity, bool openSettingsIfDenied, std::function<void()> onGranted);
    void eventsArrived(std::optional<QList<CalendarEvent>> events);
    void tasksArrived(std::optional<QList<TaskItem>> tasks);
    void setCalendar(EventSummary value);
    void setReminders(EventSummary value);

    EventStore& store_;
    const Clock& clock_;
    EventSummary calendar_;
    EventSummary reminders_;
    bool eventsRunning_ = false;
    bool eventsAgain_ = false;
    bool tasksRunning_ = false;
    bool tasksAgain_ = false;
};

} // namespace ovelin
