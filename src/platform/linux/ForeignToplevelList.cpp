/*
 * Turns the toplevel events of a wlroots compositor into the window list kept by the base class.
 * Each announced toplevel gets a Handle that gathers its events, and its done event passes the
 * gathered state on through apply(). create() binds the outputs before the manager, so that
 * windows can be told with output names. The C callbacks reach the list or the Handle through the
 * raw data pointer set with each listener, so neither may move or go while its protocol object
 * lives.
 */
#include "platform/linux/ForeignToplevelList.h"

#include "platform/linux/WaylandConnection.h"

#include <QSet>
#include <algorithm>
#include <cstring>
#include <wayland-client.h>
#include <wlr-foreign-toplevel-management-unstable-v1-client-protocol.h>

namespace ovelin {

namespace {
// Version 3 adds the parent event; everything used here is in version 2.
constexpr uint32_t managerVersion = 3;
// Version 4 names the output (its connector, as Qt names the screen).
constexpr uint32_t outputVersion = 4;
} // namespace

// Its address is the listener data of the protocol object, so handles_ holds it by shared pointer:
// a rehash moves the pointer but not the Handle.
struct ForeignToplevelList::Handle {
    ForeignToplevelList* owner = nullptr;
    quint32 id = 0;
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    // Nothing here resets this after a batch, so a batch with only a new title is applied together
    // with the application id and flags that came earlier.
    State pending; // as the events since the last "done" say
    QSet<wl_output*> outputs;
    bool done = false; // a first batch has come
};

struct ForeignToplevelList::Listener {
    static Handle& of(void* data) { return *static_cast<Handle*>(data); }
    static void title(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title) {
        of(data).pending.title = QString::fromUtf8(title);
    }
    static void appId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId) {
        of(data).pending.appId = QString::fromUtf8(appId);
    }
    static void outputEnter(void* data, zwlr_foreign_toplevel_handle_v1*, wl_output* output) {
        of(data).outputs.insert(output);
    }
    static void outputLeave(void* data, zwlr_foreign_toplevel_handle_v1*, wl_output* output) {
        of(data).outputs.remove(output);
    }
    // The array is the whole set of states, so a flag missing from it is cleared. Its size is in
    // bytes: 8 bytes make two states.
    static void state(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
        const auto* begin = static_cast<const uint32_t*>(states->data);
        const auto* end = begin + states->size / sizeof(uint32_t);
        const auto has = [&](uint32_t s) { return std::find(begin, end, s) != end; };
        State& p = of(data).pending;
        p.activated = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED);
        p.maximized = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MAXIMIZED);
        p.fullscreen = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN);
        p.minimized = has(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED);
    }
    static void done(void* data, zwlr_foreign_toplevel_handle_v1*) {
        Handle& h = of(data);
        h.done = true;
        h.owner->apply(h);
    }
    // The id is copied first because removing the entry frees h. The entry goes before
    // removeWindow(), so a lookup made during that call finds no handle.
    static void closed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
        Handle& h = of(data);
        ForeignToplevelList& list = *h.owner;
        const quint32 id = h.id;
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
        list.handles_.remove(id); // h is gone from here on
        list.removeWindow(id);
    }
    // Not used, but at version 3 the compositor may send it, and libwayland aborts the process
    // when the listener slot of an event is null.
    static void parent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

    static void toplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                         zwlr_foreign_toplevel_handle_v1* handle) {
        auto& list = *static_cast<ForeignToplevelList*>(data);
        auto h = std::make_shared<Handle>();
        h->owner = &list;
        h->id = list.addWindow();
        h->handle = handle;
        static const zwlr_foreign_toplevel_handle_v1_listener handleListener = {
            title, appId, outputEnter, outputLeave, state, done, closed, parent};
        // The listener must be set inside this callback: the title, state and done events of the
        // new handle come next, and libwayland drops events for an object without a listener.
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &handleListener, h.get());
        list.handles_.insert(h->id, std::move(h));
    }
    // Clearing the pointer keeps the destructor from destroying the manager twice. Windows already
    // known keep their handles.
    static void finished(void* data, zwlr_foreign_toplevel_manager_v1* manager) {
        auto& list = *static_cast<ForeignToplevelList*>(data);
        zwlr_foreign_toplevel_manager_v1_destroy(manager);
        list.manager_ = nullptr;
    }

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version) {
        if (std::strcmp(interface, wl_output_interface.name) != 0 || version < outputVersion)
            return;
        auto& list = *static_cast<ForeignToplevelList*>(data);
        auto* output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, outputVersion));
        static const wl_output_listener outputListener = {
            outputGeometry, outputMode, outputDone, outputScale, outputName, outputDescription};
        wl_output_add_listener(output, &outputListener, &list);
        list.outputs_[output].global = name;
    }
    static void globalRemove(void* data, wl_registry*, uint32_t name) {
        auto& list = *static_cast<ForeignToplevelList*>(data);
        // The registry tells only the number of the global, so the output is searched for by it.
        // Its proxy is kept, since a Handle may still hold the pointer.
        for (auto it = list.outputs_.begin(); it != list.outputs_.end(); ++it) {
            if (it->global == name) {
                // Windows may still name it until the compositor says they left it.
                it->name.clear();
                break;
            }
        }
    }
    static void outputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t,
                               const char*, const char*, int32_t) {}
    static void outputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
    static void outputDone(void*, wl_output*) {}
    static void outputScale(void*, wl_output*, int32_t) {}
    static void outputName(void* data, wl_output* output, const char* name) {
        auto& list = *static_cast<ForeignToplevelList*>(data);
        list.outputs_[output].name = QString::fromUtf8(name);
        // Windows already on it are told again with its name.
        for (const auto& h : std::as_const(list.handles_)) {
            // A window still in its first batch is skipped; its own done event will apply the
            // name.
            if (h->done && h->outputs.contains(output))
                list.apply(*h);
        }
    }
    static void outputDescription(void*, wl_output*, const char*) {}
};

void ForeignToplevelList::apply(Handle& h) {
    QStringList names;
    for (wl_output* output : std::as_const(h.outputs)) {
        // value() gives an empty name for an output that isn't bound here, and adds no entry as
        // operator[] would.
        const QString name = outputs_.value(output).name;
        if (!name.isEmpty())
            names << name;
    }
    // A QSet has no fixed order; sorting makes the same outputs give the same list, such as DP-1
    // before HDMI-A-1.
    names.sort();
    h.pending.outputs = names;
    applyState(h.id, h.pending);
}

std::unique_ptr<ForeignToplevelList>
ForeignToplevelList::create(const std::shared_ptr<WaylandConnection>& c, const QString& ownAppId,
                            int timeoutMs) {
    const auto global = c->global(zwlr_foreign_toplevel_manager_v1_interface.name);
    if (!global)
        return nullptr;
    std::unique_ptr<ForeignToplevelList> list(new ForeignToplevelList(c, ownAppId));
    // The outputs first, so that windows are told to be on them.
    list->outputRegistry_ = wl_display_get_registry(c->display());
    static const wl_registry_listener outputRegistryListener = {Listener::global,
                                                                Listener::globalRemove};
    wl_registry_add_listener(list->outputRegistry_, &outputRegistryListener, list.get());
    c->roundtrip(timeoutMs);
    // Binding a version above the one offered is a protocol error: an offer of 2 gives min(2, 3) =
    // 2, an offer of 5 gives 3.
    list->manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(
        wl_registry_bind(c->registry(), global->name, &zwlr_foreign_toplevel_manager_v1_interface,
                         std::min(global->version, managerVersion)));
    static const zwlr_foreign_toplevel_manager_v1_listener managerListener = {Listener::toplevel,
                                                                              Listener::finished};
    zwlr_foreign_toplevel_manager_v1_add_listener(list->manager_, &managerListener, list.get());
    // The toplevels the manager announces at once, then their first batches.
    c->roundtrip(timeoutMs);
    c->roundtrip(timeoutMs);
    // The outcome of the roundtrips isn't looked at; windows announced later come in through the
    // same listeners.
    return list;
}

ForeignToplevelList::~ForeignToplevelList() {
    // The proxies go before the Handles, so no event can be dispatched to freed listener data.
    for (const auto& h : std::as_const(handles_))
        zwlr_foreign_toplevel_handle_v1_destroy(h->handle);
    handles_.clear();
    if (manager_)
        zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    for (auto it = outputs_.constBegin(); it != outputs_.constEnd(); ++it)
        wl_output_destroy(it.key());
    if (outputRegistry_)
        wl_registry_destroy(outputRegistry_);
    connection().flush();
}

// Null for an unknown id or a window already closed, which the callers take as nothing to do.
zwlr_foreign_toplevel_handle_v1* ForeignToplevelList::handle(quint32 window) const {
    const auto it = handles_.constFind(window);
    return it == handles_.constEnd() ? nullptr : (*it)->handle;
}

void ForeignToplevelList::activate(quint32 window) {
    zwlr_foreign_toplevel_handle_v1* h = handle(window);
    if (!h || !connection().seat())
        return;
    zwlr_foreign_toplevel_handle_v1_activate(h, connection().seat());
    connection().flush();
}

void ForeignToplevelList::close(quint32 window) {
    if (zwlr_foreign_toplevel_handle_v1* h = handle(window)) {
        // This only asks: the window may stay open, for instance over unsaved work, and leaves the
        // list when the closed event comes.
        zwlr_foreign_toplevel_handle_v1_close(h);
        connection().flush();
    }
}

void ForeignToplevelList::minimize(quint32 window) {
    if (zwlr_foreign_toplevel_handle_v1* h = handle(window)) {
        // The minimized flag isn't touched here; it changes when the compositor reports the new
        // state.
        zwlr_foreign_toplevel_handle_v1_set_minimized(h);
        connection().flush();
    }
}

} // namespace ovelin
