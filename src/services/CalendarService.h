#pragma once

#include "model/Time.h"
#include "platform/api/EventStore.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace ovelin {

// What one tile (calendar or reminders) shows: whether the store may be read, the next item's
// text and the status text.
struct EventSummary {
    bool hasAccess = false;
    std::optional<QString> next;
    QString summary;
    // The next event's title and start (the locale's short time) apart, each for a line of its
    // own; empty without one.
    QString eventTitle;
    QString eventTime;
    // The store cannot be reached at all (Evolution Data Server or the session bus missing):
    // no permission would help, installing it does.
    bool unavailable = false;

    bool operator==(const EventSummary&) const = default;
};

// Reads the next event and the first open task from the event store and turns them, or the
// lack of access, into the texts the tiles show. Main thread only. The store answers later, so
// a fetch asked for while the same kind is still running is not started a second time: it runs
// once more after the running one has answered. The store's signals (access, sources or
// contents changed) start fresh fetches of both kinds.
class CalendarService : public QObject {
    Q_OBJECT
public:
    CalendarService(EventStore& store, const Clock& clock, QObject* parent = nullptr);

    const EventSummary& calendar() const { return calendar_; }
    const EventSummary& reminders() const { return reminders_; }
    // The store reports every change itself: the texts need no timed re-reads while it does.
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

    // "Title · 9:41 AM" of the earliest event (stable order for equal starts).
    static std::optional<QString> nextEventText(QList<CalendarEvent> events,
                                                const QLocale& locale = QLocale());
    // The same event's title and short start time.
    static std::optional<std::pair<QString, QString>> nextEvent(QList<CalendarEvent> events,
                                                                const QLocale& locale = QLocale());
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
    EventSummary calendar_{false, std::nullopt, QStringLiteral("Calendar permission needed")};
    EventSummary reminders_{false, std::nullopt, QStringLiteral("Reminders permission needed")};
    bool eventsRunning_ = false;
    bool eventsAgain_ = false;
    bool tasksRunning_ = false;
    bool tasksAgain_ = false;
};

} // namespace ovelin
