#pragma once

// The X server's own view of Ovelin's windows, through a connection of its own (not Qt's), and
// XTest pointer input that produces the raw events a real mouse does.

#include "x11support/XConnection.h"

#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

namespace ovelin::testing {

// Runs xdotool (XTest keys and clicks, as a user's); true when it succeeded.
inline bool xdotool(const QStringList& arguments) {
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

class X11Probe : public XConnection {
public:
    using XConnection::root;
    // Position on the root window and size, as the server has them.
    QRect geometry(xcb_window_t window);
    // Names of the atoms in an ATOM-list property.
    QStringList atomNames(xcb_window_t window, const char* property);
    // The first CARDINAL of a property, if present.
    std::optional<std::uint32_t> cardinal(xcb_window_t window, const char* property);
    // The WINDOW a property names (_NET_SUPPORTING_WM_CHECK), if present.
    std::optional<xcb_window_t> windowProperty(xcb_window_t window, const char* property);
    // Every CARDINAL of a property; empty when it is absent.
    QList<std::uint32_t> cardinals(xcb_window_t window, const char* property);
    // The rectangles of the window's input shape, relative to the window, as the server has
    // them (the window's own rectangle when no input shape is set; none when input passes).
    QList<QRect> inputShape(xcb_window_t window);
    // Whether the window has a bounding shape, and its rectangles relative to the window.
    bool hasBoundingShape(xcb_window_t window);
    QList<QRect> boundingShape(xcb_window_t window);

    // Mapped input-only, override-redirect top-level windows (auto-hide edge strips), as root
    // rectangles.
    QList<QRect> inputOnlyOverlays();

    // Fills the desktop's background with one colour (0xRRGGBB), as a wallpaper would.
    void setRootColor(std::uint32_t rgb);
    // The colour (0xRRGGBB) the screen shows at a root position.
    std::uint32_t screenPixel(int x, int y);

    // Puts the pointer at (x, y) through a one-pixel XTest move from beside it, so that raw
    // motion events are reported as for a real mouse.
    void movePointer(int x, int y);

    // A plain window at an exact place, outside the window manager's care, that records left
    // presses; mapped at once.
    xcb_window_t createClickCatcher(const QRect& rect);
    // Asks the window manager to maximise a client window, as a title-bar button would.
    void maximize(xcb_window_t window);
    // Puts the window at the bottom of the stack.
    void lower(xcb_window_t window);
    // Whether a left press has reached the window (reads pending events).
    bool receivedPress(xcb_window_t window);
    // Asks the window manager to show the desktop (every window out of the way) or stop.
    void setShowingDesktop(bool on);
    // The window owning a selection (a compositor's _NET_WM_CM_S0); none when unowned.
    xcb_window_t selectionOwner(const char* selection);
    // Whether another client holds the pointer grabbed (a screen locker): a grab of our own is
    // refused then; when it is not, ours is let go at once.
    bool pointerGrabbedElsewhere();
    // Closes the connection of the client that made the window, as xkill does.
    void killClient(xcb_window_t window);

private:
    QList<xcb_window_t> pressed_;
};

} // namespace ovelin::testing
