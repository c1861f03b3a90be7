/*
 * Talks to the X server over its own XCB connection to read window state and to inject pointer
 * input. Each query sends a request, blocks for its reply and turns a missing reply into an empty
 * result. Input and window changes have no reply to wait for, so they end with a flush. The
 * constructor may leave the connection null, so callers check ok() before using anything else that
 * needs it.
 */
#include "X11Probe.h"

#include <QProcess>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <xcb/xtest.h>

namespace ovelin::testing {

namespace {
// Owns a reply that XCB allocated with malloc, and frees it at the end of the scope; a null reply
// is fine for free. Keep it where it was built, because a copy would free the same pointer twice.
template <typename T> struct Reply {
    T* p;
    ~Reply() { std::free(p); }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};
} // namespace

X11Probe::X11Probe() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, and that object still has to be released.
    // Returning here leaves conn_ null.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    conn_ = c;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

X11Probe::~X11Probe() {
    if (conn_)
        xcb_disconnect(conn_);
}

xcb_atom_t X11Probe::atom(const char* name) {
    // The 0 asks the server to create the atom if it doesn't exist yet.
    Reply<xcb_intern_atom_reply_t> r{xcb_intern_atom_reply(
        conn_, xcb_intern_atom(conn_, 0, std::uint16_t(std::strlen(name)), name), nullptr)};
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QRect X11Probe::geometry(xcb_window_t w) {
    Reply<xcb_get_geometry_reply_t> g{
        xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr)};
    // The geometry reply gives x and y relative to the parent, which may be a window manager's
    // frame. Translating the window's own (0, 0) to the root gives the true position.
    Reply<xcb_translate_coordinates_reply_t> t{xcb_translate_coordinates_reply(
        conn_, xcb_translate_coordinates(conn_, w, root_, 0, 0), nullptr)};
    if (!g || !t)
        return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

bool X11Probe::isViewable(xcb_window_t w) {
    Reply<xcb_get_window_attributes_reply_t> a{
        xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, w), nullptr)};
    // Viewable requires the ancestors to be mapped as well as the window itself.
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

QStringList X11Probe::atomNames(xcb_window_t w, const char* property) {
    QStringList names;
    Reply<xcb_get_property_reply_t> p{xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, w, atom(property), XCB_ATOM_ATOM, 0, 64), nullptr)};
    if (!p || p->format != 32)
        return names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(p.p));
    // The length is in bytes and an atom takes four, so 8 bytes hold two atoms. The request above
    // reads at most 64 of them.
    for (int i = 0; i < xcb_get_property_value_length(p.p) / 4; ++i) {
        Reply<xcb_get_atom_name_reply_t> n{
            xcb_get_atom_name_reply(conn_, xcb_get_atom_name(conn_, atoms[i]), nullptr)};
        if (n)
            names << QString::fromLatin1(xcb_get_atom_name_name(n.p),
                                         xcb_get_atom_name_name_length(n.p));
    }
    return names;
}

std::optional<std::uint32_t> X11Probe::cardinal(xcb_window_t w, const char* property) {
    Reply<xcb_get_property_reply_t> p{xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, w, atom(property), XCB_ATOM_CARDINAL, 0, 1), nullptr)};
    // An absent property has format 0, and one of another type comes back without a value, so both
    // end as nullopt.
    if (!p || p->format != 32 || xcb_get_property_value_length(p.p) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(p.p));
}

xcb_window_t X11Probe::activeWindow() {
    Reply<xcb_get_property_reply_t> p{xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr)};
    if (!p || xcb_get_property_value_length(p.p) < 4)
        return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(p.p));
}

void X11Probe::movePointer(int x, int y) {
    // The warp stops one pixel short and the relative fake move covers the rest: for (100, 50) it
    // goes to (99, 50), then by (+1, 0).
    xcb_warp_pointer(conn_, XCB_NONE, root_, 0, 0, 0, 0, std::int16_t(x - 1), std::int16_t(y));
    xcb_test_fake_input(conn_, XCB_MOTION_NOTIFY, 1, XCB_CURRENT_TIME, XCB_NONE, 1, 0, 0);
    xcb_flush(conn_);
}

void X11Probe::click() {
    xcb_test_fake_input(conn_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(conn_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(conn_);
}

xcb_window_t X11Probe::createClickCatcher(const QRect& rect) {
    const xcb_window_t w = xcb_generate_id(conn_);
    // The values must follow the order of the mask bits: override-redirect first, then the event
    // mask.
    const std::uint32_t values[] = {1, XCB_EVENT_MASK_BUTTON_PRESS};
    xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, root_, std::int16_t(rect.x()),
                      std::int16_t(rect.y()), std::uint16_t(rect.width()),
                      std::uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(conn_, w);
    xcb_flush(conn_);
    return w;
}

bool X11Probe::waitForWindowManager() {
    const xcb_window_t w = xcb_generate_id(conn_);
    xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, root_, 0, 0, 16, 16, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Each pass checks first and then asks again, for up to ten seconds. The window is not
    // override-redirect, so a window manager gets to handle the request.
    const bool managed = QTest::qWaitFor(
        [&] {
            if (isViewable(w))
                return true;
            xcb_map_window(conn_, w);
            xcb_flush(conn_);
            return false;
        },
        10000);
    xcb_destroy_window(conn_, w);
    xcb_flush(conn_);
    return managed;
}

void X11Probe::lower(xcb_window_t window) {
    const std::uint32_t below = XCB_STACK_MODE_BELOW;
    xcb_configure_window(conn_, window, XCB_CONFIG_WINDOW_STACK_MODE, &below);
    xcb_flush(conn_);
}

bool X11Probe::receivedPress(xcb_window_t window) {
    // Drains the whole queue and remembers presses on other windows too, so asking about one
    // window doesn't lose a press meant for another. Entries stay in pressed_, so a later call
    // still reports them.
    while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
        // The top bit marks events sent by another client; masking it turns 0x84 into 4, a button
        // press.
        if ((e->response_type & 0x7f) == XCB_BUTTON_PRESS)
            pressed_ << reinterpret_cast<xcb_button_press_event_t*>(e)->event;
        std::free(e);
    }
    return pressed_.contains(window);
}

bool X11Probe::xrandr(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xrandr"), arguments) == 0;
}

} // namespace ovelin::testing
