#include "platform/linux/X11WindowHints.h"

#include <QGuiApplication>
#include <QWindow>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace ovelin {

namespace {

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

void setAtoms(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, const std::uint32_t* atoms,
              std::uint32_t count) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, XCB_ATOM_ATOM, 32, count, atoms);
}

} // namespace

void X11WindowHints::apply(QWindow& window, WindowRole role) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    const auto w = static_cast<xcb_window_t>(window.winId());

    const std::uint32_t type =
        internAtom(c, role == WindowRole::dock ? "_NET_WM_WINDOW_TYPE_DOCK"
                                               : "_NET_WM_WINDOW_TYPE_NOTIFICATION");
    setAtoms(c, w, internAtom(c, "_NET_WM_WINDOW_TYPE"), &type, 1);

    const std::uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, internAtom(c, "_NET_WM_DESKTOP"),
                        XCB_ATOM_CARDINAL, 32, 1, &allDesktops);

    // The window is unmapped here, so the state property is ours to write; Qt merges its own
    // states into it when it maps the window.
    const std::array<std::uint32_t, 4> states{
        internAtom(c, "_NET_WM_STATE_STICKY"), internAtom(c, "_NET_WM_STATE_ABOVE"),
        internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"), internAtom(c, "_NET_WM_STATE_SKIP_PAGER")};
    setAtoms(c, w, internAtom(c, "_NET_WM_STATE"), states.data(),
             static_cast<std::uint32_t>(states.size()));
    xcb_flush(c);
}

} // namespace ovelin
