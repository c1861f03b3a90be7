#pragma once

// The X server's own view of Ovelin's windows, through a connection of its own (not Qt's), and
// XTest pointer input that produces the raw events a real mouse does.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

namespace ovelin::testing {

class X11Probe {
public:
    X11Probe();
    ~X11Probe();
    X11Probe(const X11Probe&) = delete;
    X11Probe& operator=(const X11Probe&) = delete;

    bool ok() const { return conn_ != nullptr; }

    // Position on the root window and size, as the server has them.
    QRect geometry(xcb_window_t window);
    bool isViewable(xcb_window_t window);
    // Names of the atoms in an ATOM-list property.
    QStringList atomNames(xcb_window_t window, const char* property);
    // The first CARDINAL of a property, if present.
    std::optional<std::uint32_t> cardinal(xcb_window_t window, const char* property);
    xcb_window_t activeWindow();

    // Puts the pointer at (x, y) through a one-pixel XTest move from beside it, so that raw
    // motion events are reported as for a real mouse.
    void movePointer(int x, int y);
    // A left button press and release where the pointer is.
    void click();

    // A plain window at an exact place, outside the window manager's care, that records left
    // presses; mapped at once.
    xcb_window_t createClickCatcher(const QRect& rect);
    // Waits until the window manager manages a window made now. Openbox drops map requests
    // that arrive during its start-up, so the request is repeated until one is served.
    bool waitForWindowManager();
    // Puts the window at the bottom of the stack.
    void lower(xcb_window_t window);
    // Whether a left press has reached the window (reads pending events).
    bool receivedPress(xcb_window_t window);

    static bool xrandr(const QStringList& arguments);

private:
    xcb_atom_t atom(const char* name);

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    QList<xcb_window_t> pressed_;
};

} // namespace ovelin::testing
