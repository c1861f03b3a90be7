// GLib and EDS before Qt: GLib uses "signals" as an identifier.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>

#include "platform/linux/EdsEventStore.h"

#include <QMetaObject>
#include <QTimeZone>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace ovelin {

namespace {

constexpr const char* kSourcesName = "org.gnome.evolution.dataserver.Sources5";
constexpr const char* kCalendarName = "org.gnome.evolution.dataserver.Calendar8";
constexpr int kBusCallTimeoutMs = 2000;
// How long closing the store waits for the worker; a call into a hung registry that ignores
// cancellation is left to finish on its own.
constexpr std::chrono::seconds kStopWait{2};

// Where the desktop manages the accounts behind the calendars, in order of preference.
const char* const accessSettingsPanels[] = {
    "gnome-online-accounts-panel.desktop", // GNOME Settings, Online Accounts
    "kcm_kaccounts.desktop",               // KDE System Settings, Online Accounts
};

// Marks which of the wanted names the bus lists (ListNames or ListActivatableNames); false when
// the bus did not answer.
bool busOffers(GDBusConnection* bus, const char* method, GCancellable* cancellable,
               std::initializer_list<const char*> wanted, bool found[]) {
    GError* error = nullptr;
    GVariant* reply =
        g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", method, nullptr, G_VARIANT_TYPE("(as)"),
                                    G_DBUS_CALL_FLAGS_NONE, kBusCallTimeoutMs, cancellable, &error);
    if (!reply) {
        g_clear_error(&error);
        return false;
    }
    GVariant* names = g_variant_get_child_value(reply, 0);
    gsize count = 0;
    const gchar** list = g_variant_get_strv(names, &count);
    for (gsize i = 0; i < count; ++i) {
        int k = 0;
        for (const char* name : wanted) {
            if (g_strcmp0(list[i], name) == 0)
                found[k] = true;
            ++k;
        }
    }
    g_free(list);
    g_variant_unref(names);
    g_variant_unref(reply);
    return true;
}

// libedataserver opens these with g_settings_new, which aborts the process when a schema is
// missing (EDS installed, but its data directory not in XDG_DATA_DIRS).
bool edsSchemasInstalled() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return false;
    for (const char* id :
         {"org.gnome.evolution-data-server", "org.gnome.Evolution.DefaultSources"}) {
        GSettingsSchema* schema = g_settings_schema_source_lookup(source, id, TRUE);
        if (!schema)
            return false;
        g_settings_schema_unref(schema);
    }
    return true;
}

bool inSandbox() {
    return g_file_test("/.flatpak-info", G_FILE_TEST_EXISTS) || g_getenv("SNAP") != nullptr;
}

// The zone Qt converts local times with, so EDS and the views agree on what "local" means.
ICalTimezone* localZone() {
    const QByteArray id = QTimeZone::systemTimeZoneId();
    if (ICalTimezone* zone = i_cal_timezone_get_builtin_timezone(id.constData()))
        return zone;
    if (ICalTimezone* zone = e_cal_util_get_system_timezone())
        return zone;
    return i_cal_timezone_get_utc_timezone();
}

// Dates are local midnight and floating times are local wall-clock times; times with a zone are
// converted from that zone. lookup resolves a TZID that the time itself does not carry.
QDateTime toDateTime(const ICalTime* t, ICalTimezone* zone) {
    if (!t || i_cal_time_is_null_time(t) || !i_cal_time_is_valid_time(t))
        return {};
    const QDate date(i_cal_time_get_year(t), i_cal_time_get_month(t), i_cal_time_get_day(t));
    if (!date.isValid())
        return {};
    if (i_cal_time_is_date(t))
        return date.startOfDay();
    const QTime time(i_cal_time_get_hour(t), i_cal_time_get_minute(t), i_cal_time_get_second(t));
    if (i_cal_time_is_utc(t))
        return QDateTime(date, time, QTimeZone::utc());
    if (!zone)
        zone = i_cal_time_get_timezone(t);
    if (!zone)
        return QDateTime(date, time);
    return QDateTime::fromSecsSinceEpoch(i_cal_time_as_timet_with_zone(t, zone));
}

struct InstanceCollector {
    QList<CalendarEvent>* events;
    QDateTime start;
    QDateTime end;
};

gboolean collectInstance(ICalComponent* component, ICalTime* instanceStart, ICalTime* instanceEnd,
                         gpointer data, GCancellable*, GError**) {
    auto* collector = static_cast<InstanceCollector*>(data);
    const QDateTime start = toDateTime(instanceStart, nullptr);
    if (!start.isValid())
        return TRUE;
    QDateTime end = toDateTime(instanceEnd, nullptr);
    if (!end.isValid() || end < start)
        end = start;
    // The store's range test is inclusive at both ends; keep what overlaps [start, end).
    const bool overlaps =
        start < collector->end && (end > collector->start || start >= collector->start);
    if (!overlaps)
        return TRUE;
    CalendarEvent event;
    const char* summary = i_cal_component_get_summary(component);
    if (summary && *summary)
        event.title = QString::fromUtf8(summary);
    event.start = start;
    collector->events->append(std::move(event));
    return TRUE;
}

} // namespace

// Owned by the store until it stops; a worker still stuck in a call then outlives it and
// frees itself when the call returns.
struct EdsEventStore::Worker {
    explicit Worker(EdsEventStore* store);
    ~Worker();

    // Main thread: runs job on the worker after the jobs queued before it.
    void post(std::function<void()> job, int priority = G_PRIORITY_DEFAULT);
    // Main thread: stops the worker; the worker is gone when this returns.
    static void stop(Worker* worker);
    // Worker: runs f on the main thread, unless the store is gone by then.
    template <typename F> void deliver(F f) {
        const std::lock_guard lock(mutex);
        if (owner)
            QMetaObject::invokeMethod(owner, std::move(f), Qt::QueuedConnection);
    }
    void deliverAccess(EventAccess access) {
        deliver([this, access] { owner->applyAccess(access); });
    }
    // Worker: one report on its way to the main thread stands for every change until it
    // arrives, so a calendar's sync burst costs the main thread one re-read, not one per item.
    void deliverContentsChanged() {
        if (contentsReportQueued.exchange(true))
            return;
        deliver([this] {
            contentsReportQueued = false;
            Q_EMIT owner->contentsChanged();
        });
    }

    // The rest runs on the worker only.
    void run();
    EventAccess checkAccess();
    ECalClient* client(ESource* source, ECalClientSourceType type);
    ECalClientView* watch(ECalClient* client);
    void forget(ESource* source);
    void reset();
    std::optional<QList<CalendarEvent>> events(const QDateTime& start, const QDateTime& end);
    std::optional<QList<TaskItem>> tasks();

    static void sourceChanged(ESourceRegistry*, ESource* source, gpointer data) {
        auto* self = static_cast<Worker*>(data);
        self->forget(source);
        self->deliver([self] { Q_EMIT self->owner->sourcesChanged(); });
    }
    static void objectsChanged(ECalClientView*, gpointer, gpointer data) {
        static_cast<Worker*>(data)->deliverContentsChanged();
    }
    // The calendar factory behind the client went away: connect afresh at the next read, which
    // the report asks for (EDS is started again on demand).
    static void backendDied(EClient* c, gpointer data) {
        auto* self = static_cast<Worker*>(data);
        self->forget(e_client_get_source(c));
        self->deliverContentsChanged();
    }

    struct Connection {
        ECalClient* client;
        ECalClientView* view; // null when the client could not be watched
    };
    void release(Connection& c);

    GMainContext* context;
    GMainLoop* loop;
    GCancellable* cancellable;
    std::thread thread;

    std::mutex mutex; // guards owner, finished and orphaned
    std::condition_variable finishedChanged;
    EdsEventStore* owner;
    bool finished = false;
    bool orphaned = false;

    GDBusConnection* bus = nullptr;
    ESourceRegistry* registry = nullptr;
    std::map<std::pair<std::string, int>, Connection> clients;
    ICalTimezone* zone = nullptr;
    // Read by the main thread: every connected client has a live view.
    std::atomic<bool> watching{true};
    std::atomic<bool> contentsReportQueued{false};
};

EdsEventStore::Worker::Worker(EdsEventStore* store)
    : context(g_main_context_new()), loop(g_main_loop_new(context, FALSE)),
      cancellable(g_cancellable_new()), owner(store) {
    thread = std::thread([this] { run(); });
}

EdsEventStore::Worker::~Worker() {
    g_main_loop_unref(loop);
    g_main_context_unref(context); // drops the jobs that never ran
    g_object_unref(cancellable);
}

void EdsEventStore::Worker::run() {
    g_main_context_push_thread_default(context);
    zone = localZone();
    g_main_loop_run(loop);
    reset();
    g_main_context_pop_thread_default(context);
    std::unique_lock lock(mutex);
    finished = true;
    if (orphaned) {
        lock.unlock();
        delete this;
        return;
    }
    finishedChanged.notify_all();
}

void EdsEventStore::Worker::stop(Worker* worker) {
    {
        const std::lock_guard lock(worker->mutex);
        worker->owner = nullptr;
    }
    // Cancelling ends a call that waits on a hung peer; the quit job goes ahead of queued jobs
    // (a loop quit before it started running would be lost).
    g_cancellable_cancel(worker->cancellable);
    worker->post([worker] { g_main_loop_quit(worker->loop); }, G_PRIORITY_HIGH);
    std::unique_lock lock(worker->mutex);
    if (worker->finishedChanged.wait_for(lock, kStopWait, [worker] { return worker->finished; })) {
        lock.unlock();
        worker->thread.join();
        delete worker;
    } else {
        worker->orphaned = true;
        worker->thread.detach();
    }
}

void EdsEventStore::Worker::post(std::function<void()> job, int priority) {
    g_main_context_invoke_full(
        context, priority,
        [](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        new std::function<void()>(std::move(job)),
        [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

void EdsEventStore::Worker::release(Connection& c) {
    g_signal_handlers_disconnect_by_data(c.client, this);
    if (c.view) {
        g_signal_handlers_disconnect_by_data(c.view, this);
        GError* error = nullptr;
        e_cal_client_view_stop(c.view, &error);
        g_clear_error(&error);
        g_object_unref(c.view);
    }
    g_object_unref(c.client);
}

void EdsEventStore::Worker::reset() {
    for (auto& [key, c] : clients)
        release(c);
    clients.clear();
    if (registry) {
        g_signal_handlers_disconnect_by_data(registry, this);
        g_clear_object(&registry);
    }
    g_clear_object(&bus);
}

EventAccess EdsEventStore::Worker::checkAccess() {
    if (bus && g_dbus_connection_is_closed(bus))
        reset();
    if (!bus) {
        GError* error = nullptr;
        bus = g_bus_get_sync(G_BUS_TYPE_SESSION, cancellable, &error);
        g_clear_error(&error);
        if (!bus)
            return EventAccess::restricted;
    }
    // Running names first; the activatable ones only when EDS is not running yet.
    bool found[2] = {false, false};
    bool answered = busOffers(bus, "ListNames", cancellable, {kSourcesName, kCalendarName}, found);
    if (answered && !(found[0] && found[1]))
        answered = busOffers(bus, "ListActivatableNames", cancellable,
                             {kSourcesName, kCalendarName}, found);
    if (!answered || !found[0] || !found[1])
        return inSandbox() ? EventAccess::denied : EventAccess::restricted;

    if (!registry) {
        if (!edsSchemasInstalled())
            return EventAccess::restricted;
        GError* error = nullptr;
        registry = e_source_registry_new_sync(cancellable, &error);
        g_clear_error(&error);
        if (!registry)
            return EventAccess::restricted;
        for (const char* signal :
             {"source-added", "source-removed", "source-enabled", "source-disabled"})
            g_signal_connect(registry, signal, G_CALLBACK(&Worker::sourceChanged), this);
    }
    return EventAccess::fullAccess;
}

ECalClient* EdsEventStore::Worker::client(ESource* source, ECalClientSourceType type) {
    const std::pair<std::string, int> key(e_source_get_uid(source), type);
    if (auto it = clients.find(key); it != clients.end())
        return it->second.client;
    GError* error = nullptr;
    // (guint32)-1: never wait for a backend to come online (any other value can stall offline).
    EClient* c =
        e_cal_client_connect_sync(source, type, static_cast<guint32>(-1), cancellable, &error);
    g_clear_error(&error);
    if (!c) {
        watching = false; // tried again at each read, which now happens on a schedule
        return nullptr;
    }
    e_cal_client_set_default_timezone(E_CAL_CLIENT(c), zone);
    g_signal_connect(c, "backend-died", G_CALLBACK(&Worker::backendDied), this);
    ECalClientView* view = watch(E_CAL_CLIENT(c));
    if (!view)
        watching = false; // this store's readers go back to asking on a schedule
    clients.emplace(key, Connection{E_CAL_CLIENT(c), view});
    return E_CAL_CLIENT(c);
}

// A live view of everything in the client's calendar or task list: the factory tells it about
// each change, so reads happen only when something changed. Signals arrive on this thread's
// context, where the view was made.
ECalClientView* EdsEventStore::Worker::watch(ECalClient* c) {
    ECalClientView* view = nullptr;
    GError* error = nullptr;
    if (!e_cal_client_get_view_sync(c, "#t", &view, cancellable, &error)) {
        g_clear_error(&error);
        return nullptr;
    }
    // What is there already was read by the fetch that connected the client.
    e_cal_client_view_set_flags(view, E_CAL_CLIENT_VIEW_FLAGS_NONE, nullptr);
    for (const char* signal : {"objects-added", "objects-modified", "objects-removed"})
        g_signal_connect(view, signal, G_CALLBACK(&Worker::objectsChanged), this);
    e_cal_client_view_start(view, &error);
    if (error) {
        g_clear_error(&error);
        g_signal_handlers_disconnect_by_data(view, this);
        g_object_unref(view);
        return nullptr;
    }
    return view;
}

void EdsEventStore::Worker::forget(ESource* source) {
    const std::string uid = e_source_get_uid(source);
    for (auto it = clients.begin(); it != clients.end();) {
        if (it->first.first == uid) {
            release(it->second);
            it = clients.erase(it);
        } else {
            ++it;
        }
    }
}

std::optional<QList<CalendarEvent>> EdsEventStore::Worker::events(const QDateTime& start,
                                                                  const QDateTime& end) {
    QList<CalendarEvent> result;
    InstanceCollector collector{&result, start, end};
    GList* sources = e_source_registry_list_enabled(registry, E_SOURCE_EXTENSION_CALENDAR);
    for (GList* s = sources; s && !g_cancellable_is_cancelled(cancellable); s = s->next) {
        if (ECalClient* c = client(E_SOURCE(s->data), E_CAL_CLIENT_SOURCE_TYPE_EVENTS))
            e_cal_client_generate_instances_sync(c, start.toSecsSinceEpoch(),
                                                 end.toSecsSinceEpoch(), cancellable,
                                                 &collectInstance, &collector);
    }
    g_list_free_full(sources, g_object_unref);
    return result;
}

std::optional<QList<TaskItem>> EdsEventStore::Worker::tasks() {
    QList<TaskItem> result;
    GList* sources = e_source_registry_list_enabled(registry, E_SOURCE_EXTENSION_TASK_LIST);
    for (GList* s = sources; s && !g_cancellable_is_cancelled(cancellable); s = s->next) {
        ESource* source = E_SOURCE(s->data);
        ECalClient* c = client(source, E_CAL_CLIENT_SOURCE_TYPE_TASKS);
        if (!c)
            continue;
        GSList* components = nullptr;
        GError* error = nullptr;
        if (!e_cal_client_get_object_list_as_comps_sync(c, "(not (is-completed?))", &components,
                                                        cancellable, &error)) {
            // A backend that went away is reconnected at the next fetch.
            g_clear_error(&error);
            forget(source);
            continue;
        }
        for (GSList* item = components; item; item = item->next) {
            ECalComponent* component = E_CAL_COMPONENT(item->data);
            TaskItem task;
            if (ECalComponentText* text = e_cal_component_get_summary(component)) {
                const char* value = e_cal_component_text_get_value(text);
                if (value && *value)
                    task.title = QString::fromUtf8(value);
                e_cal_component_text_free(text);
            }
            if (ECalComponentDateTime* due = e_cal_component_get_due(component)) {
                const ICalTime* value = e_cal_component_datetime_get_value(due);
                const char* tzid = e_cal_component_datetime_get_tzid(due);
                ICalTimezone* dueZone =
                    tzid ? e_cal_client_tzlookup_cb(tzid, c, cancellable, nullptr) : nullptr;
                const QDateTime at = toDateTime(value, dueZone);
                if (at.isValid())
                    task.due = at;
                e_cal_component_datetime_free(due);
            }
            result.append(std::move(task));
        }
        e_util_free_nullable_object_slist(components);
    }
    g_list_free_full(sources, g_object_unref);
    return result;
}

EdsEventStore::EdsEventStore(QObject* parent)
    : EventStore(parent), worker_(std::make_unique<Worker>(this)) {
    queueAccessCheck();
}

EdsEventStore::~EdsEventStore() {
    Worker::stop(worker_.release());
}

EventAccess EdsEventStore::accessStatus(EventEntity) const {
    queueAccessCheck();
    return access_;
}

void EdsEventStore::queueAccessCheck() const {
    if (accessCheckQueued_)
        return;
    accessCheckQueued_ = true;
    Worker* w = worker_.get();
    w->post([w] {
        const EventAccess access = w->checkAccess();
        w->deliver([w, access] {
            w->owner->accessCheckQueued_ = false;
            w->owner->applyAccess(access);
        });
    });
}

void EdsEventStore::applyAccess(EventAccess access) {
    if (access_ == access)
        return;
    access_ = access;
    Q_EMIT accessChanged();
}

void EdsEventStore::requestAccess(EventEntity, std::function<void(bool granted)> done) {
    Worker* w = worker_.get();
    w->post([w, done = std::move(done)] {
        const EventAccess access = w->checkAccess();
        w->deliver([w, access, done] {
            w->owner->applyAccess(access);
            if (done)
                done(access == EventAccess::fullAccess);
        });
    });
}

void EdsEventStore::fetchEvents(const QDateTime& start, const QDateTime& end,
                                std::function<void(std::optional<QList<CalendarEvent>>)> done) {
    Worker* w = worker_.get();
    w->post([w, start, end, done = std::move(done)] {
        const EventAccess access = w->checkAccess();
        w->deliverAccess(access);
        std::optional<QList<CalendarEvent>> result;
        if (access == EventAccess::fullAccess)
            result = w->events(start, end);
        w->deliver([done, result = std::move(result)] { done(result); });
    });
}

void EdsEventStore::fetchIncompleteTasks(std::function<void(std::optional<QList<TaskItem>>)> done) {
    Worker* w = worker_.get();
    w->post([w, done = std::move(done)] {
        const EventAccess access = w->checkAccess();
        w->deliverAccess(access);
        std::optional<QList<TaskItem>> result;
        if (access == EventAccess::fullAccess)
            result = w->tasks();
        w->deliver([done, result = std::move(result)] { done(result); });
    });
}

bool EdsEventStore::watchesContents() const {
    return access_ == EventAccess::fullAccess && worker_->watching;
}

bool EdsEventStore::openAccessSettings(EventEntity) {
    for (const char* id : accessSettingsPanels) {
        GDesktopAppInfo* info = g_desktop_app_info_new(id);
        if (!info)
            continue;
        // Spawned directly, without a shell; the child is reaped by GLib.
        const bool launched = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, nullptr);
        g_object_unref(info);
        return launched;
    }
    return false;
}

} // namespace ovelin
