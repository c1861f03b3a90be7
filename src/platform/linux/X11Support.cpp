/*
 * Wraps the requests the platform code makes on Qt's xcb connection: finding it, interning atoms,
 * changing event masks and reading properties. xcb separates a request from its reply, and the
 * code uses this to send a batch before it waits for the first answer. PropertyRequest holds one
 * outstanding reply: its constructor sends, values32() or bytes() collects once, and its
 * destructor discards what nobody collected. Replies belong to the caller of xcb, so they are
 * freed here once their data is copied out.
 */
#include "platform/linux/X11Support.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ovelin::x11 {

std::optional<Connection> Connection::fromQt() {
    // nativeInterface() gives null when Qt runs on another platform plugin, so callers get nothing
    // instead of a connection.
    auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!app || !app->connection())
        return std::nullopt;
    Connection c;
    c.conn = app->connection();
    const xcb_setup_t* setup = xcb_get_setup(c.conn);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    if (!it.rem)
        return std::nullopt;
    c.root = it.data->root;
    return c;
}

// The result is indexed by the Atom enumeration: slot i belongs to names[i], so a new atom goes at
// the same position in both lists. An atom whose reply is missing stays XCB_ATOM_NONE.
std::array<xcb_atom_t, AtomCount> internAtoms(xcb_connection_t* conn) {
    // In the order of the Atom enumeration.
    static constexpr const char* names[] = {
        "_NET_CLIENT_LIST",
        "_NET_ACTIVE_WINDOW",
        "_NET_WM_PID",
        "_NET_WM_WINDOW_TYPE",
        "_NET_WM_WINDOW_TYPE_NORMAL",
        "_NET_WM_WINDOW_TYPE_DIALOG",
        "_NET_WM_STATE",
        "_NET_WM_STATE_SKIP_TASKBAR",
        "_NET_WM_STRUT",
        "_NET_WM_STRUT_PARTIAL",
        "_NET_WM_WINDOW_TYPE_DOCK",
        "_NET_WM_WINDOW_TYPE_DESKTOP",
        "_GTK_APPLICATION_ID",
        "_KDE_NET_WM_DESKTOP_FILE",
        "UTF8_STRING",
        "_NET_STARTUP_INFO_BEGIN",
        "_NET_STARTUP_INFO",
        "_NET_WM_NAME",
        "_NET_CLOSE_WINDOW",
        "_NET_WM_ICON",
        "_NET_WM_STATE_DEMANDS_ATTENTION",
        "XdndAware",
        "XdndPosition",
        "XdndStatus",
        "XdndDrop",
        "XdndFinished",
    };
    static_assert(std::size(names) == AtomCount, "one name per atom");
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (int i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(conn, 0, uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, AtomCount> atoms{};
    for (int i = 0; i < AtomCount; ++i) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(conn, cookies[i], nullptr);
        atoms[i] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
    }
    return atoms;
}

void addEventMask(xcb_connection_t* conn, xcb_window_t window, uint32_t mask) {
    addEventMask(conn, QList<xcb_window_t>{window}, mask);
}

// The X server replaces a client's whole event mask on a window, so the bits in place are read
// first and merged. With 0x400000 selected and 0x420000 asked for, 0x420000 is written; if both
// bits are already there, nothing is sent.
void addEventMask(xcb_connection_t* conn, const QList<xcb_window_t>& windows, uint32_t mask) {
    // All requests first, then the replies: one round trip for any number of windows.
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t w : windows)
        cookies.push_back(xcb_get_window_attributes_unchecked(conn, w));
    for (qsizetype i = 0; i < windows.size(); ++i) {
        xcb_generic_error_t* error = nullptr;
        xcb_get_window_attributes_reply_t* attrs =
            xcb_get_window_attributes_reply(conn, cookies[i], &error);
        std::free(error);
        if (!attrs)
            continue; // the window is gone
        const uint32_t current = attrs->your_event_mask;
        std::free(attrs);
        if ((current & mask) == mask)
            continue;
        const uint32_t value = current | mask;
        xcb_change_window_attributes(conn, windows[i], XCB_CW_EVENT_MASK, &value);
    }
}

// Costs a round trip per call, as the current mask has to be known: 0x420000 without 0x20000
// leaves 0x400000.
void removeEventMask(xcb_connection_t* conn, xcb_window_t window, uint32_t mask) {
    xcb_get_window_attributes_reply_t* attrs =
        xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, window), nullptr);
    if (!attrs)
        return;
    const uint32_t current = attrs->your_event_mask;
    std::free(attrs);
    if ((current & mask) == 0)
        return;
    const uint32_t value = current & ~mask;
    xcb_change_window_attributes(conn, window, XCB_CW_EVENT_MASK, &value);
}

// Sends without waiting. longLength counts 32-bit units, so the default of 1024 asks for at most
// 4096 bytes; a longer value is cut there.
PropertyRequest::PropertyRequest(xcb_connection_t* conn, xcb_window_t window, xcb_atom_t property,
                                 xcb_atom_t type, uint32_t longLength)
    : conn_(conn),
      cookie_(xcb_get_property_unchecked(conn, 0, window, property, type, 0, longLength)),
      pending_(true) {}

PropertyRequest::PropertyRequest(PropertyRequest&& other) noexcept
    : conn_(other.conn_), cookie_(other.cookie_), pending_(other.pending_),
      windowGone_(other.windowGone_) {
    // Just one object may own the cookie; otherwise the moved-from destructor would discard the
    // reply this one still waits for.
    other.pending_ = false;
}

PropertyRequest& PropertyRequest::operator=(PropertyRequest&& other) noexcept {
    if (this != &other) {
        if (pending_)
            xcb_discard_reply(conn_, cookie_.sequence);
        conn_ = other.conn_;
        cookie_ = other.cookie_;
        pending_ = other.pending_;
        windowGone_ = other.windowGone_;
        other.pending_ = false;
    }
    return *this;
}

PropertyRequest::~PropertyRequest() {
    if (pending_)
        xcb_discard_reply(conn_, cookie_.sequence);
}

// Blocks until the answer is in. Clearing pending_ makes the reply collectable once: a second call
// gives null, and the destructor has nothing left to discard. The caller frees the result.
xcb_get_property_reply_t* PropertyRequest::reply() {
    if (!pending_)
        return nullptr;
    pending_ = false;
    // Errors (a window that is already gone) come back here instead of to Qt's event queue.
    xcb_generic_error_t* error = nullptr;
    xcb_get_property_reply_t* r = xcb_get_property_reply(conn_, cookie_, &error);
    if (error)
        windowGone_ = error->error_code == XCB_WINDOW;
    std::free(error);
    return r;
}

QList<uint32_t> PropertyRequest::values32() {
    QList<uint32_t> out;
    xcb_get_property_reply_t* r = reply();
    if (!r)
        return out;
    // A missing property has format 0 and ends as an empty list.
    if (r->format == 32) {
        const int n = xcb_get_property_value_length(r) / 4;
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r));
        out.reserve(n);
        for (int i = 0; i < n; ++i)
            out.append(v[i]);
    }
    std::free(r);
    return out;
}

std::optional<QByteArray> PropertyRequest::bytes() {
    xcb_get_property_reply_t* r = reply();
    if (!r)
        return std::nullopt;
    std::optional<QByteArray> out;
    // A property of another type than requested comes back with its real type but no data, so in
    // 8-bit format it gives an empty array, not nullopt.
    if (r->format == 8 && r->type != XCB_ATOM_NONE)
        out = QByteArray(static_cast<const char*>(xcb_get_property_value(r)),
                         xcb_get_property_value_length(r));
    std::free(r);
    return out;
}

QList<xcb_window_t> ownWindows() {
    QList<xcb_window_t> out;
    for (QWindow* w : QGuiApplication::allWindows()) {
        // winId() would create the native window, so windows without one are skipped.
        if (w->handle())
            out.append(xcb_window_t(w->winId()));
    }
    return out;
}

const xcb_property_notify_event_t* asPropertyNotify(const QByteArray& type, void* message) {
    if (type != "xcb_generic_event_t")
        return nullptr;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent with SendEvent, so 28 and 156 both count as PropertyNotify.
    // The result points into message and lives no longer than it.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return nullptr;
    return reinterpret_cast<const xcb_property_notify_event_t*>(event);
}

} // namespace ovelin::x11
