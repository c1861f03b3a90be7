/*
 * Turns KWin's window events into the rows of the base window list and sends window commands back.
 * create() binds the manager, whose announcements reach track(); that makes a Handle per window,
 * registers the window's listener and stores the handle under the id from addWindow(). Later
 * events update the handle's State and pass through changed() to applyState(), until unmapped()
 * drops both the handle and the row. Commands go the other way: they look up the handle by id,
 * make a request on its proxy and flush the connection.
 */
#include "platform/linux/PlasmaWindowList.h"

#include "platform/linux/WaylandConnection.h"

#include <algorithm>
#include <plasma-window-management-client-protocol.h>
#include <unistd.h>
#include <wayland-client.h>

namespace ovelin {

namespace {
// Version 13 announces windows by uuid; 16 is what Debian 12's protocol file describes.
constexpr uint32_t managementVersion = 16;
constexpr uint32_t uuidVersion = ORG_KDE_PLASMA_WINDOW_MANAGEMENT_WINDOW_WITH_UUID_SINCE_VERSION;
} // namespace

// What is known of one window between events. The proxy's listener holds a raw pointer to it, so
// it must live as long as the proxy does.
struct PlasmaWindowList::Handle {
    PlasmaWindowList* owner = nullptr;
    quint32 id = 0;
    org_kde_plasma_window* window = nullptr;
    State state;
    bool skipTaskbar = false;
    bool own = false;     // one of Ovelin's windows
    bool initial = false; // its initial state has come
    // Works out hidden afresh from both flags, since state and pid events come separately: a
    // window that stops skipping the taskbar stays hidden if it is Ovelin's own. Before the
    // initial state is complete, values only gather here and nothing is applied.
    void changed() {
        state.hidden = skipTaskbar || own;
        if (initial)
            owner->applyState(id, state);
    }
};

struct PlasmaWindowList::Listener {
    static Handle& of(void* data) { return *static_cast<Handle*>(data); }

    static void titleChanged(void* data, org_kde_plasma_window*, const char* title) {
        of(data).state.title = QString::fromUtf8(title);
        of(data).changed();
    }
    static void appIdChanged(void* data, org_kde_plasma_window*, const char* appId) {
        of(data).state.appId = QString::fromUtf8(appId);
        of(data).changed();
    }
    // The flags carry the whole state, not a difference, so a bit that is missing clears its
    // field.
    static void stateChanged(void* data, org_kde_plasma_window*, uint32_t flags) {
        Handle& h = of(data);
        h.skipTaskbar = flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_SKIPTASKBAR;
        h.state.activated = flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE;
        h.state.urgent = flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_DEMANDS_ATTENTION;
        h.changed();
    }
    static void pidChanged(void* data, org_kde_plasma_window*, uint32_t pid) {
        Handle& h = of(data);
        h.own = pid_t(pid) == getpid();
        h.changed();
    }
    static void initialState(void* data, org_kde_plasma_window*) {
        Handle& h = of(data);
        h.initial = true;
        h.changed();
    }
    // The proxy is destroyed before its handle, so no later event can reach freed memory. The list
    // and id are taken out first because removing the handle frees h, and both are still needed
    // for removeWindow().
    static void unmapped(void* data, org_kde_plasma_window* window) {
        Handle& h = of(data);
        PlasmaWindowList& list = *h.owner;
        const quint32 id = h.id;
        org_kde_plasma_window_destroy(window);
        list.handles_.remove(id); // h is gone from here on
        list.removeWindow(id);
    }
    // These events are not used, but they still need a function: libwayland aborts when an event
    // arrives for a null listener entry.
    static void virtualDesktopChanged(void*, org_kde_plasma_window*, int32_t) {}
    static void text(void*, org_kde_plasma_window*, const char*) {}
    static void texts(void*, org_kde_plasma_window*, const char*, const char*) {}
    static void nothing(void*, org_kde_plasma_window*) {}
    static void parentWindow(void*, org_kde_plasma_window*, org_kde_plasma_window*) {}
    static void geometry(void*, org_kde_plasma_window*, int32_t, int32_t, uint32_t, uint32_t) {}

    static void showDesktopChanged(void*, org_kde_plasma_window_management*, uint32_t) {}
    // Fetches the window by its number only on a manager bound below the uuid version; tracking it
    // on newer ones too would list each window twice.
    static void window(void* data, org_kde_plasma_window_management* manager, uint32_t id) {
        if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(manager)) >= uuidVersion)
            return; // announced again with its uuid
        static_cast<PlasmaWindowList*>(data)->track(
            org_kde_plasma_window_management_get_window(manager, id));
    }
    static void stackingOrder(void*, org_kde_plasma_window_management*, wl_array*) {}
    static void stackingOrderUuids(void*, org_kde_plasma_window_management*, const char*) {}
    static void windowWithUuid(void* data, org_kde_plasma_window_management* manager, uint32_t,
                               const char* uuid) {
        static_cast<PlasmaWindowList*>(data)->track(
            org_kde_plasma_window_management_get_window_by_uuid(manager, uuid));
    }
};

std::unique_ptr<PlasmaWindowList>
PlasmaWindowList::create(const std::shared_ptr<WaylandConnection>& c, const QString& ownAppId,
                         int timeoutMs) {
    // The lesser of the two versions is bound: a compositor offering 18 is used at 16, one
    // offering 10 at 10.
    const auto global = c->global(org_kde_plasma_window_management_interface.name);
    if (!global)
        return nullptr;
    std::unique_ptr<PlasmaWindowList> list(new PlasmaWindowList(c, ownAppId));
    list->manager_ = static_cast<org_kde_plasma_window_management*>(
        wl_registry_bind(c->registry(), global->name, &org_kde_plasma_window_management_interface,
                         std::min(global->version, managementVersion)));
    // Static because libwayland keeps the pointer to the table rather than copying it.
    static const org_kde_plasma_window_management_listener managerListener = {
        Listener::showDesktopChanged, Listener::window, Listener::stackingOrder,
        Listener::stackingOrderUuids, Listener::windowWithUuid};
    org_kde_plasma_window_management_add_listener(list->manager_, &managerListener, list.get());
    // The windows already open, then their initial states.
    c->roundtrip(timeoutMs);
    // track() asks for the windows while the first roundtrip is being dispatched, so their details
    // can only arrive during a second one.
    c->roundtrip(timeoutMs);
    return list;
}

void PlasmaWindowList::track(org_kde_plasma_window* window) {
    auto h = std::make_shared<Handle>();
    h->owner = this;
    h->id = addWindow();
    h->window = window;
    // Entries are matched to events by position, so they must keep the protocol's order.
    static const org_kde_plasma_window_listener windowListener = {
        Listener::titleChanged, Listener::appIdChanged,
        Listener::stateChanged, Listener::virtualDesktopChanged,
        Listener::text, // themed icon name
        Listener::unmapped,     Listener::initialState,
        Listener::parentWindow, Listener::geometry,
        Listener::nothing, // icon changed
        Listener::pidChanged,
        Listener::text,  // virtual desktop entered
        Listener::text,  // virtual desktop left
        Listener::texts, // application menu
        Listener::text,  // activity entered
        Listener::text,  // activity left
        Listener::text,  // resource name
    };
    org_kde_plasma_window_add_listener(window, &windowListener, h.get());
    handles_.insert(h->id, std::move(h));
}

// Proxies go before the handles their listeners point to. The final flush sends the destroy
// requests, which otherwise wait in the client's buffer.
PlasmaWindowList::~PlasmaWindowList() {
    for (const auto& h : std::as_const(handles_))
        org_kde_plasma_window_destroy(h->window);
    handles_.clear();
    if (manager_)
        org_kde_plasma_window_management_destroy(manager_);
    connection().flush();
}

// Null for an id that is not tracked, such as a window closed meanwhile; the commands then do
// nothing.
PlasmaWindowList::Handle* PlasmaWindowList::handle(quint32 window) const {
    const auto it = handles_.constFind(window);
    return it == handles_.constEnd() ? nullptr : it->get();
}

void PlasmaWindowList::activate(quint32 window) {
    if (Handle* h = handle(window)) {
        // Active and, when it was minimised, shown again.
        org_kde_plasma_window_set_state(h->window,
                                        ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE |
                                            ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_MINIMIZED,
                                        ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE);
        connection().flush();
    }
}

void PlasmaWindowList::close(quint32 window) {
    if (Handle* h = handle(window)) {
        org_kde_plasma_window_close(h->window);
        connection().flush();
    }
}

// The first argument picks the bits to change and the second gives their values. Only the
// minimised bit is named here, so the active bit is left to KWin.
void PlasmaWindowList::minimize(quint32 window) {
    if (Handle* h = handle(window)) {
        org_kde_plasma_window_set_state(h->window, ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_MINIMIZED,
                                        ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_MINIMIZED);
        connection().flush();
    }
}

} // namespace ovelin
