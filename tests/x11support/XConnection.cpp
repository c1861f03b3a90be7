/*
 * Opens a connection to the X server, reads window manager state from root window properties and
 * sends pointer input through XTest. Callers check ok() first, since the other members use conn_
 * without testing it. Input methods flush so that the server gets each step without waiting for a
 * later request, while the queries wait for their replies.
 */
#include "x11support/XConnection.h"

#include <QProcess>
#include <cstring>
#include <xcb/xtest.h>

namespace ovelin::testing {

XConnection::XConnection() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns an object even when it fails, and that must be released too. conn_
        // stays null, so the destructor does not release it again.
        xcb_disconnect(c);
        return;
    }
    conn_ = c;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

XConnection::~XConnection() {
    if (conn_)
        xcb_disconnect(conn_);
}

xcb_atom_t XConnection::atom(const char* name) {
    XReply<xcb_intern_atom_reply_t> r{xcb_intern_atom_reply(
        conn_, xcb_intern_atom(conn_, 0, std::uint16_t(std::strlen(name)), name), nullptr)};
    // The atom is created if it does not exist yet, so XCB_ATOM_NONE here means that the request
    // failed.
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool XConnection::waitForWindowManager() {
    const xcb_window_t probe = xcb_generate_id(conn_);
    xcb_create_window(conn_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 16, 16, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(conn_, probe);
    flush();
    bool managed = false;
    for (int attempt = 0; attempt < 20 && !managed; ++attempt) {
        managed = QTest::qWaitFor([&] { return clientList().contains(probe); }, 500);
        // Mapping a window that is already mapped does nothing, so it is unmapped first to make a
        // fresh map request. With 20 attempts of up to 500 ms, the wait ends after about 10
        // seconds.
        if (!managed) {
            xcb_unmap_window(conn_, probe);
            xcb_map_window(conn_, probe);
            flush();
        }
    }
    xcb_destroy_window(conn_, probe);
    flush();
    return managed;
}

QList<xcb_window_t> XConnection::clientList() {
    QList<xcb_window_t> out;
    XReply<xcb_get_property_reply_t> r{xcb_get_property_reply(
        conn_,
        xcb_get_property(conn_, 0, root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096),
        nullptr)};
    if (r) {
        const auto* v = static_cast<const xcb_window_t*>(xcb_get_property_value(r.p));
        for (int i = 0; i < xcb_get_property_value_length(r.p) / 4; ++i)
            out.append(v[i]);
    }
    return out;
}

xcb_window_t XConnection::activeWindow() {
    XReply<xcb_get_property_reply_t> r{xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr)};
    if (!r || xcb_get_property_value_length(r.p) < 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.p));
}

bool XConnection::isViewable(xcb_window_t window) {
    XReply<xcb_get_window_attributes_reply_t> a{
        xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, window), nullptr)};
    // Viewable means that the window and all its ancestors are mapped; a window that no longer
    // exists gives false.
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

void XConnection::fakeRelativeMotion(int dx, int dy) {
    // detail 1: relative to the current position.
    xcb_test_fake_input(conn_, XCB_MOTION_NOTIFY, 1, XCB_CURRENT_TIME, XCB_NONE, std::int16_t(dx),
                        std::int16_t(dy), 0);
    flush();
}

void XConnection::click(std::uint8_t button) {
    press(button);
    release(button);
}

void XConnection::press(std::uint8_t button) {
    xcb_test_fake_input(conn_, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    flush();
}

void XConnection::release(std::uint8_t button) {
    xcb_test_fake_input(conn_, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    flush();
}

void XConnection::warp(int x, int y) {
    xcb_warp_pointer(conn_, XCB_NONE, root_, 0, 0, 0, 0, std::int16_t(x), std::int16_t(y));
    flush();
}

bool XConnection::xrandr(const QStringList& arguments) {
    // Blocks until the program ends. Failing to start or crashing gives a negative code, so both
    // count as false.
    return QProcess::execute(QStringLiteral("xrandr"), arguments) == 0;
}

} // namespace ovelin::testing
