#include "platform/linux/X11CompositorWatch.h"

#include "platform/linux/X11Support.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xfixes.h>

namespace ovelin {

X11CompositorWatch::X11CompositorWatch(QObject* parent) : QObject(parent) {
    const std::optional<x11::Connection> x = x11::Connection::fromQt();
    if (!x)
        return;
    xcb_connection_t* c = x->conn;
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return;
    // The first root, as everywhere else in Ovelin: one X screen spans every monitor.
    static constexpr char name[] = "_NET_WM_CM_S0";
    // Qt negotiated XFixes on this connection already; asking again costs one reply we do not
    // wait for. Then the atom and its owner in one round trip.
    xcb_discard_reply(
        c,
        xcb_xfixes_query_version(c, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION).sequence);
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    if (!atom)
        return;
    selection_ = atom->atom;
    std::free(atom);
    selectionNotify_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
    // Select first, then ask for the owner: a change in between is reported, not lost.
    xcb_xfixes_select_selection_input(c, x->root, selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection_), nullptr);
    active_ = owner && owner->owner != XCB_NONE;
    std::free(owner);
    QCoreApplication::instance()->installNativeEventFilter(this);
    watching_ = true;
}

X11CompositorWatch::~X11CompositorWatch() {
    if (watching_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11CompositorWatch::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != selectionNotify_)
        return false;
    auto* notify = reinterpret_cast<xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection != selection_)
        return false;
    // A manager that closes or loses its window leaves the selection without owner.
    const bool active = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                        notify->owner != XCB_NONE;
    if (active != active_) {
        active_ = active;
        Q_EMIT activeChanged(active);
    }
    // Qt watches selections of its own; it may want this event too.
    return false;
}

} // namespace ovelin
