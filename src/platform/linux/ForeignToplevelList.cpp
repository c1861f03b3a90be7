#include "platform/linux/ForeignToplevelList.h"

#include "platform/linux/WaylandConnection.h"

#include <algorithm>
#include <wayland-client.h>
#include <wlr-foreign-toplevel-management-unstable-v1-client-protocol.h>

namespace ovelin {

namespace {
// Version 3 adds the parent event; everything used here is in version 2.
constexpr uint32_t managerVersion = 3;
} // namespace

struct ForeignToplevelList::Handle {
    ForeignToplevelList* owner = nullptr;
    quint32 id = 0;
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    State pending; // as the events since the last "done" say
};

struct ForeignToplevelList::Listener {
    static Handle& of(void* data) { return *static_cast<Handle*>(data); }
    static void title(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title) {
        of(data).pending.title = QString::fromUtf8(title);
    }
    static void appId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId) {
        of(data).pending.appId = QString::fromUtf8(appId);
    }
    static void outputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
    static void outputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
    static void state(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
        const auto* begin = static_cast<const uint32_t*>(states->data);
        const auto* end = begin + states->size / sizeof(uint32_t);
        of(data).pending.activated =
            std::find(begin, end, ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) != end;
    }
    static void done(void* data, zwlr_foreign_toplevel_handle_v1*) {
        Handle& h = of(data);
        h.owner->applyState(h.id, h.pending);
    }
    static void closed(void* data, zwlr_foreign_toplevel_handle_v1* handle) {
        Handle& h = of(data);
        ForeignToplevelList& list = *h.owner;
        const quint32 id = h.id;
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
        list.handles_.remove(id); // h is gone from here on
        list.removeWindow(id);
    }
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
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &handleListener, h.get());
        list.handles_.insert(h->id, std::move(h));
    }
    static void finished(void* data, zwlr_foreign_toplevel_manager_v1* manager) {
        auto& list = *static_cast<ForeignToplevelList*>(data);
        zwlr_foreign_toplevel_manager_v1_destroy(manager);
        list.manager_ = nullptr;
    }
};

std::unique_ptr<ForeignToplevelList>
ForeignToplevelList::create(const std::shared_ptr<WaylandConnection>& c, const QString& ownAppId,
                            int timeoutMs) {
    const auto global = c->global(zwlr_foreign_toplevel_manager_v1_interface.name);
    if (!global)
        return nullptr;
    std::unique_ptr<ForeignToplevelList> list(new ForeignToplevelList(c, ownAppId));
    list->manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(
        wl_registry_bind(c->registry(), global->name, &zwlr_foreign_toplevel_manager_v1_interface,
                         std::min(global->version, managerVersion)));
    static const zwlr_foreign_toplevel_manager_v1_listener managerListener = {Listener::toplevel,
                                                                              Listener::finished};
    zwlr_foreign_toplevel_manager_v1_add_listener(list->manager_, &managerListener, list.get());
    // The toplevels the manager announces at once, then their first batches.
    c->roundtrip(timeoutMs);
    c->roundtrip(timeoutMs);
    return list;
}

ForeignToplevelList::~ForeignToplevelList() {
    for (const auto& h : std::as_const(handles_))
        zwlr_foreign_toplevel_handle_v1_destroy(h->handle);
    handles_.clear();
    if (manager_)
        zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    connection().flush();
}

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
        zwlr_foreign_toplevel_handle_v1_close(h);
        connection().flush();
    }
}

void ForeignToplevelList::minimize(quint32 window) {
    if (zwlr_foreign_toplevel_handle_v1* h = handle(window)) {
        zwlr_foreign_toplevel_handle_v1_set_minimized(h);
        connection().flush();
    }
}

} // namespace ovelin
