#pragma once

#include "platform/api/EventStore.h"

#include <QHash>
#include <QLibrary>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace ovelin {

// An event store whose implementation lives in a loadable module, loaded by load() (the
// composition root calls it once the first bar has been drawn) or by the first call that
// cannot wait (openAccessSettings). Until then the access is "not determined" and requests are
// kept, in order, and handed to the loaded store. A module that cannot be loaded (missing, or
// the wrong build) leaves the store restricted: every kept and later request is answered with
// "no access" / nothing, on a later turn of the event loop, as the interface promises.
//
// The module is looked up by file name in the given directories only (the program's own
// directory and the installed module directory), never through the environment.
class LoadableEventStore : public EventStore {
    Q_OBJECT
public:
    LoadableEventStore(QStringList moduleFiles, QObject* parent = nullptr);
    ~LoadableEventStore() override;

    // Loads the module and creates its store; does nothing after the first call.
    void load();
    // From now on the first request for access (the user's or the setup's) loads the module;
    // reads stay kept until then or until load(). So nothing starts the calendar services
    // while no tile shows them.
    void loadWhenAsked();
    bool loaded() const { return store_ != nullptr; }
    // Lets go of the loaded store: its connections to the calendar services (clients, live
    // views, the source registry) close, requests it had not answered are answered with "no
    // access" / nothing on a later turn, and the state is "not determined" again. The module
    // stays mapped; the next load() makes a fresh store from it. Waits at most as long as the
    // store's own shutdown (two seconds) for a call into a hung service.
    void release();

    EventAccess accessStatus(EventEntity entity) const override;
    void requestAccess(EventEntity entity, std::function<void(bool granted)> done) override;
    void fetchEvents(const QDateTime& start, const QDateTime& end,
                     std::function<void(std::optional<QList<CalendarEvent>>)> done) override;
    void fetchIncompleteTasks(std::function<void(std::optional<QList<TaskItem>>)> done) override;
    bool openAccessSettings(EventEntity entity) override;
    bool watchesContents() const override { return store_ && store_->watchesContents(); }

    // The module's file in the program's directory and in the installed module directory.
    static QStringList defaultModuleFiles();

private:
    // Runs job with the loaded store, or keeps it until load(); failed runs it with nullptr on
    // a later turn.
    void withStore(std::function<void(EventStore*)> job);
    // Wraps an answer so that release() can still give one when the store that was asked goes
    // first; failed answers the caller the way a store without access would.
    template <typename Answer>
    std::function<void(Answer)> tracked(std::function<void(Answer)> done, Answer failed);

    QStringList moduleFiles_;
    QLibrary library_;
    EventStore* store_ = nullptr; // a child of this
    bool attempted_ = false;
    bool loadOnRequest_ = false;
    bool accessRequested_ = false; // a kept request for access
    QList<std::function<void(EventStore*)>> pending_;
    // Requests handed to the loaded store and not answered yet: how each is answered without it.
    QHash<quint64, std::function<void()>> unanswered_;
    quint64 nextRequest_ = 0;
};

} // namespace ovelin
