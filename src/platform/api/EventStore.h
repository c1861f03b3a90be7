#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace ovelin {

enum class EventEntity { event, reminder };

// Only fullAccess lets the store be read; writeOnly exists for stores that offer it.
enum class EventAccess { notDetermined, restricted, denied, fullAccess, writeOnly };

// One occurrence of an event (a recurring event gives one per instance).
struct CalendarEvent {
    std::optional<QString> title;
    QDateTime start;
};

// An incomplete task. due is absent when the task has no due date.
struct TaskItem {
    std::optional<QString> title;
    std::optional<QDateTime> due;
};

// The calendars and task lists the desktop's calendar applications share. Lives on the main
// thread; every answer arrives on the main thread, later, and never while the call is running.
// A callback is dropped when the store is destroyed first.
class EventStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The last known state; answers at once without asking anyone.
    virtual EventAccess accessStatus(EventEntity entity) const = 0;
    // Re-checks access; granted only when the store can now be read.
    virtual void requestAccess(EventEntity entity, std::function<void(bool granted)> done) = 0;
    // Occurrences overlapping [start, end) from every enabled calendar, in the store's order.
    // Nothing when the store could not be read.
    virtual void fetchEvents(const QDateTime& start, const QDateTime& end,
                             std::function<void(std::optional<QList<CalendarEvent>>)> done) = 0;
    // Incomplete tasks from every enabled task list, in the store's order.
    virtual void fetchIncompleteTasks(std::function<void(std::optional<QList<TaskItem>>)> done) = 0;
    // The desktop's settings where access to the calendars is managed; false when none is known.
    virtual bool openAccessSettings(EventEntity entity) = 0;
    // True while contentsChanged() reports every change to the events and tasks that can be
    // read, so nobody has to ask again on a schedule to notice one.
    virtual bool watchesContents() const { return false; }

Q_SIGNALS:
    // accessStatus() changed for one or both entities.
    void accessChanged();
    // Calendars or task lists were added, removed, enabled or disabled.
    void sourcesChanged();
    // Events or tasks were added, changed or removed (by any program); a burst of changes may
    // be reported once.
    void contentsChanged();
};

} // namespace ovelin
