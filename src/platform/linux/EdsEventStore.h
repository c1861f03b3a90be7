#pragma once

#include "platform/api/EventStore.h"

#include <memory>

namespace ovelin {

// The event store of Evolution Data Server: the calendars and task lists that GNOME Calendar,
// Evolution and GNOME Online Accounts share.
//
// Every EDS and D-Bus call runs on one worker thread with its own GLib main context, which also
// owns the source registry and the calendar clients and receives the registry's signals; the
// main thread only queues jobs and receives their results, so a slow or hung registry never
// blocks it. Jobs run one after the other in the order they were queued.
//
// Access: EDS on the session bus (registered or activatable) is full access; no session bus or
// no EDS is restricted, and so is a sandbox without the EDS names; "not determined" lasts until
// the first check has answered. The state is re-checked in the background whenever it is read
// and at every fetch; accessChanged() reports a change. Both entities share one state.
//
// Changes: each calendar and task list gets a live view when it is first read; the factory's
// reports of added, changed or removed items leave as contentsChanged().
class EdsEventStore : public EventStore {
    Q_OBJECT
public:
    explicit EdsEventStore(QObject* parent = nullptr);
    // Cancels what the worker is doing and waits up to two seconds for it to stop; a worker stuck
    // in a call that cannot be cancelled finishes on its own later.
    ~EdsEventStore() override;

    EventAccess accessStatus(EventEntity entity) const override;
    void requestAccess(EventEntity entity, std::function<void(bool granted)> done) override;
    void fetchEvents(const QDateTime& start, const QDateTime& end,
                     std::function<void(std::optional<QList<CalendarEvent>>)> done) override;
    void fetchIncompleteTasks(std::function<void(std::optional<QList<TaskItem>>)> done) override;
    // GNOME Settings on its Online Accounts panel, else KDE's accounts module.
    bool openAccessSettings(EventEntity entity) override;
    // Each calendar and task list read so far has a live view that reports its changes.
    bool watchesContents() const override;

private:
    void applyAccess(EventAccess access);
    void queueAccessCheck() const;

    struct Worker;
    std::unique_ptr<Worker> worker_;
    EventAccess access_ = EventAccess::notDetermined;
    mutable bool accessCheckQueued_ = false;
};

} // namespace ovelin
