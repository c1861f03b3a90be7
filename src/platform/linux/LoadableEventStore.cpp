/*
 * Fronts an event store that comes from a library loaded at run time, passing requests and change
 * signals through. Access requests and fetches go through withStore(), which runs them at once,
 * keeps them in pending_ until load(), or answers them without a store once loading has failed.
 * Those handed to the store are also recorded in unanswered_, so release() can still answer them.
 * store_ and attempted_ together give the state: not tried, loaded or failed.
 */
#include "platform/linux/LoadableEventStore.h"

#include "platform/linux/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ovelin {

namespace {
using Factory = EventStore* (*)(QObject* parent);
constexpr const char* moduleName = "libovelin-eds.so";
} // namespace

LoadableEventStore::LoadableEventStore(QStringList moduleFiles, QObject* parent)
    : EventStore(parent), moduleFiles_(std::move(moduleFiles)) {}

// The module's store is a child and is deleted before the library; the library stays mapped
// (QLibrary does not unload on destruction), so no code of it disappears under a callback.
LoadableEventStore::~LoadableEventStore() {
    delete store_;
}

// The program's own directory comes first, and load() stops at the first file that yields a store,
// so a module there wins over the installed one.
QStringList LoadableEventStore::defaultModuleFiles() {
    QStringList files{QDir(QCoreApplication::applicationDirPath()).filePath(moduleName)};
#ifdef OVELIN_MODULE_DIR
    files << QDir(QStringLiteral(OVELIN_MODULE_DIR)).filePath(moduleName);
#endif
    return files;
}

void LoadableEventStore::load() {
    if (attempted_)
        return;
    // Set before the kept jobs run below, so that without a store withStore() answers them instead
    // of putting them back into pending_.
    attempted_ = true;
    // After release() the module is mapped already: only a fresh store is made.
    const QStringList files = library_.isLoaded() ? QStringList{library_.fileName()} : moduleFiles_;
    for (const QString& file : files) {
        if (!library_.isLoaded()) {
            if (!QFileInfo(file).isFile())
                continue;
            library_.setFileName(file);
            if (!library_.load()) {
                qCWarning(lcCalendar) << "calendar module" << file << library_.errorString();
                continue;
            }
        }
        // The lookup is by plain symbol name, so the module must export the function unmangled and
        // with the signature of Factory.
        const auto create =
            reinterpret_cast<Factory>(library_.resolve("ovelin_create_eds_event_store"));
        if (create)
            store_ = create(this);
        if (store_)
            break;
    }
    if (store_) {
        // Connected before the kept jobs run, so a change they cause in the store reaches this
        // object's listeners too.
        connect(store_, &EventStore::accessChanged, this, &EventStore::accessChanged);
        connect(store_, &EventStore::sourcesChanged, this, &EventStore::sourcesChanged);
        connect(store_, &EventStore::contentsChanged, this, &EventStore::contentsChanged);
    } else {
        qCWarning(lcCalendar) << "no calendar module found in" << moduleFiles_;
    }
    // The list is emptied first, so a load() after release() does not hand out the same jobs
    // again. With two kept fetches and no store, withStore() posts both with nullptr and each
    // reports nullopt on a later turn.
    const QList<std::function<void(EventStore*)>> jobs = std::exchange(pending_, {});
    for (const auto& job : jobs)
        withStore(job);
    // Restricted now instead of "not determined".
    if (!store_)
        Q_EMIT accessChanged();
}

void LoadableEventStore::release() {
    if (!store_)
        return;
    qCInfo(lcCalendar) << "calendar services released";
    delete std::exchange(store_, nullptr);
    attempted_ = false;
    // Forgetting the earlier request keeps a following loadWhenAsked() from loading at once;
    // loadOnRequest_ stays as it was, so a new requestAccess() can still load.
    accessRequested_ = false;
    for (auto& fail : std::exchange(unanswered_, {}))
        QMetaObject::invokeMethod(this, std::move(fail), Qt::QueuedConnection);
    Q_EMIT accessChanged();
}

template <typename Answer>
std::function<void(Answer)> LoadableEventStore::tracked(std::function<void(Answer)> done,
                                                        Answer failed) {
    const quint64 id = ++nextRequest_;
    unanswered_.insert(id, [done, failed] {
        if (done)
            done(failed);
    });
    // done is held both here and in unanswered_. Removing the entry before calling done keeps a
    // release() made inside done from answering the same request again.
    return [self = QPointer(this), id, done = std::move(done)](Answer answer) {
        if (self)
            self->unanswered_.remove(id);
        if (done)
            done(std::move(answer));
    };
}

void LoadableEventStore::loadWhenAsked() {
    loadOnRequest_ = true;
    if (accessRequested_)
        load();
}

void LoadableEventStore::withStore(std::function<void(EventStore*)> job) {
    if (store_) {
        job(store_);
    } else if (!attempted_) {
        pending_.append(std::move(job));
    } else {
        QMetaObject::invokeMethod(
            this, [job = std::move(job)] { job(nullptr); }, Qt::QueuedConnection);
    }
}

EventAccess LoadableEventStore::accessStatus(EventEntity entity) const {
    if (store_)
        return store_->accessStatus(entity);
    return attempted_ ? EventAccess::restricted : EventAccess::notDetermined;
}

void LoadableEventStore::requestAccess(EventEntity entity, std::function<void(bool granted)> done) {
    withStore([this, entity, done = std::move(done)](EventStore* store) mutable {
        if (store)
            store->requestAccess(entity, tracked<bool>(std::move(done), false));
        else if (done)
            done(false);
    });
    // The job is handed over first, so a load() started here finds it in pending_.
    accessRequested_ = true;
    if (loadOnRequest_)
        load();
}

void LoadableEventStore::fetchEvents(
    const QDateTime& start, const QDateTime& end,
    std::function<void(std::optional<QList<CalendarEvent>>)> done) {
    withStore([this, start, end, done = std::move(done)](EventStore* store) mutable {
        if (store)
            store->fetchEvents(start, end,
                               tracked<std::optional<QList<CalendarEvent>>>(std::move(done), {}));
        else
            done(std::nullopt);
    });
}

void LoadableEventStore::fetchIncompleteTasks(
    std::function<void(std::optional<QList<TaskItem>>)> done) {
    withStore([this, done = std::move(done)](EventStore* store) mutable {
        if (store)
            store->fetchIncompleteTasks(
                tracked<std::optional<QList<TaskItem>>>(std::move(done), {}));
        else
            done(std::nullopt);
    });
}

bool LoadableEventStore::openAccessSettings(EventEntity entity) {
    // The result is a return value and cannot wait, so the module is loaded here even if no access
    // was requested.
    load();
    return store_ && store_->openAccessSettings(entity);
}

} // namespace ovelin
