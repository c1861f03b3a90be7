#pragma once

#include "platform/api/EventStore.h"

#include <QHash>
#include <QList>
#include <functional>

namespace ovelin {

// An event store whose answers wait until the test calls answer(), as the real store answers
// later on the main thread. Fetches answer with the lists set at answer time.
class FakeEventStore : public EventStore {
public:
    using EventStore::EventStore;

    QHash<EventEntity, EventAccess> status{{EventEntity::event, EventAccess::notDetermined},
                                           {EventEntity::reminder, EventAccess::notDetermined}};
    // Access after a request, per entity; stays as it is when absent.
    QHash<EventEntity, EventAccess> statusAfterRequest;
    // Nothing: the read failed.
    std::optional<QList<CalendarEvent>> events = QList<CalendarEvent>();
    std::optional<QList<TaskItem>> tasks = QList<TaskItem>();

    // What watchesContents() answers; emit contentsChanged() to report a change.
    bool watching = false;

    QList<EventEntity> requests;
    QList<EventEntity> openedSettings;
    int eventFetches = 0;
    int taskFetches = 0;
    QDateTime lastStart;
    QDateTime lastEnd;

    EventAccess accessStatus(EventEntity entity) const override { return status.value(entity); }
    void requestAccess(EventEntity entity, std::function<void(bool)> done) override {
        requests << entity;
        pending_ << [this, entity, done] {
            if (statusAfterRequest.contains(entity))
                status[entity] = statusAfterRequest.value(entity);
            done(status.value(entity) == EventAccess::fullAccess);
        };
    }
    void fetchEvents(const QDateTime& start, const QDateTime& end,
                     std::function<void(std::optional<QList<CalendarEvent>>)> done) override {
        ++eventFetches;
        lastStart = start;
        lastEnd = end;
        pending_ << [this, done] { done(events); };
    }
    void fetchIncompleteTasks(std::function<void(std::optional<QList<TaskItem>>)> done) override {
        ++taskFetches;
        pending_ << [this, done] { done(tasks); };
    }
    bool openAccessSettings(EventEntity entity) override {
        openedSettings << entity;
        return true;
    }

    bool watchesContents() const override { return watching; }

    int pending() const { return static_cast<int>(pending_.size()); }
    // Delivers every answer asked for so far, and those that they ask for, in order.
    void answer() {
        while (!pending_.isEmpty())
            pending_.takeFirst()();
    }
    void setStatus(EventAccess access) {
        status[EventEntity::event] = access;
        status[EventEntity::reminder] = access;
    }

private:
    QList<std::function<void()>> pending_;
};

} // namespace ovelin
