/*
 * Opens a private connection to the compositor, lists its globals in one bounded roundtrip and
 * leaves later reading to a socket notifier in Qt's event loop. open() gathers the globals in a
 * temporary Listing, moves them into the object and binds a seat if one was announced. Users then
 * bind their own globals through the registry before watch() starts dispatching; from there
 * readEvents() runs whenever the socket has data.
 */
#include "platform/linux/WaylandConnection.h"

#include "platform/linux/DisplayBackend.h"

#include <cstring>
#include <wayland-client.h>

namespace ovelin {

namespace {

struct Listing {
    QList<WaylandConnection::Global> globals;
};

// The data pointer is null once open() has finished listing, so a global announced later is
// dropped here instead of being written into a Listing that no longer exists.
void onGlobal(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
    if (data)
        static_cast<Listing*>(data)->globals.append({name, QByteArray(interface), version});
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

} // namespace

std::shared_ptr<WaylandConnection> WaylandConnection::open(int timeoutMs) {
    // Only a Wayland session names its display; libwayland would otherwise try "wayland-0".
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return nullptr;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    // From here the destructor owns the display, so the early return below disconnects it too.
    std::shared_ptr<WaylandConnection> c(new WaylandConnection(display));
    auto listing = std::make_unique<Listing>();
    c->registry_ = wl_display_get_registry(display);
    static const wl_registry_listener listener = {onGlobal, onGlobalRemove};
    wl_registry_add_listener(c->registry_, &listener, listing.get());
    const bool listed = c->roundtrip(timeoutMs);
    // Globals announced later (a second seat, an output) are not needed.
    wl_proxy_set_user_data(reinterpret_cast<wl_proxy*>(c->registry_), nullptr);
    if (!listed)
        return nullptr;
    c->globals_ = std::move(listing->globals);
    if (const std::optional<Global> seat = c->global(wl_seat_interface.name))
        c->seat_ = static_cast<wl_seat*>(
            wl_registry_bind(c->registry_, seat->name, &wl_seat_interface, 1));
    return c;
}

WaylandConnection::WaylandConnection(wl_display* display) : display_(display) {}

// The notifier goes first because it watches the display's descriptor; the proxies must be
// destroyed before the disconnect frees the display they belong to.
WaylandConnection::~WaylandConnection() {
    notifier_.reset();
    if (seat_)
        wl_seat_destroy(seat_);
    if (registry_)
        wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

std::optional<WaylandConnection::Global> WaylandConnection::global(const char* interface) const {
    for (const Global& g : globals_) {
        if (g.interface == interface)
            return g;
    }
    return std::nullopt;
}

void WaylandConnection::flush() {
    wl_display_flush(display_);
}

bool WaylandConnection::roundtrip(int timeoutMs) {
    return waylandRoundtrip(display_, timeoutMs);
}

void WaylandConnection::watch() {
    if (notifier_)
        return;
    notifier_ =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, this,
                     &WaylandConnection::readEvents);
    // Events that came with the roundtrips of the binding are already queued.
    wl_display_dispatch_pending(display_);
    flush();
}

void WaylandConnection::readEvents() {
    // A nonzero result means events are still queued undispatched. The read is then skipped and
    // the queue emptied below; unread data keeps the socket readable, so the notifier fires again.
    if (wl_display_prepare_read(display_) == 0) {
        if (wl_display_read_events(display_) < 0) {
            // The compositor went away: nothing more will come.
            notifier_->setEnabled(false);
            return;
        }
    }
    wl_display_dispatch_pending(display_);
    flush();
}

} // namespace ovelin
