#pragma once

#include <QRect>
#include <QRegion>
#include <QtGlobal>
#include <functional>
#include <optional>

class QWindow;

namespace ovelin {

// What kind of desktop window one of Ovelin's own surfaces is.
enum class WindowRole {
    dock,         // a bar: dock type, on every desktop, above others, not in task lists
    notification, // the pomodoro toast: notification type, on every desktop, above others
};

// A strip along an outer edge of the desktop that a shown bar keeps free of maximised windows:
// from the screen edge to the bar's far side, over the bar's extent. Global coordinates.
struct EdgeReservation {
    enum class Edge { left, right, bottom };
    Edge edge = Edge::bottom;
    QRect area;
    bool operator==(const EdgeReservation&) const = default;
};

// Tells the window manager how to treat Ovelin's windows. The window manager forgets the desktop
// and state of a window when it is withdrawn, so callers apply the hints after the native window
// exists and before every show. Main thread only.
class WindowHints {
public:
    virtual ~WindowHints() = default;
    virtual void apply(QWindow& window, WindowRole role) = 0;
    // The screen edge a dock window belongs to, where the window system places windows by
    // edge rather than by position (Wayland's layer shell). Set before show and on every change.
    virtual void setEdge(QWindow&, EdgeReservation::Edge) {}
    // Whether a window's opacity can be changed (Wayland has no protocol for it): where it
    // cannot, bars only slide.
    virtual bool fadesWindows() const { return true; }
    // Lets pointer input pass through the window to whatever lies behind it, or makes the whole
    // window take input again, whatever size it has now or later.
    virtual void setPointerPassthrough(QWindow&, bool) {}
    // Takes pointer input only over area (window coordinates, device-independent pixels) and
    // lets it through elsewhere. Unlike setPointerPassthrough(false) it does not follow later
    // resizes: the caller sets it again.
    virtual void setPointerArea(QWindow&, const QRect&) {}
    // Reserves a strip of the desktop for the window, or releases it (nothing).
    virtual void reserveEdge(QWindow&, const std::optional<EdgeReservation>&) {}
    // Where the desktop cannot blend transparent pixels (no compositing manager), the window is
    // cut to what it draws, so its clear parts show what lies behind rather than black. source
    // gives that outline in window coordinates (empty: the whole window); it is asked only while
    // windows are cut, and again after outlineChanged(). The cut follows the compositor coming
    // and going; input is narrowed by it, never widened. An empty source forgets the window.
    virtual void setOutlineSource(QWindow&, std::function<QRegion()>) {}
    virtual void outlineChanged(QWindow&) {}
    // The window that has the desktop's focus (another client's, or one of Ovelin's); 0 when
    // none or unknown.
    virtual quint32 activeWindow() { return 0; }
    // Gives a window of Ovelin's the keyboard focus now, although it is a dock: for a walk
    // through a bar with the keyboard. The window must be mapped.
    virtual void takeFocus(QWindow&) {}
    // The walk is over: where the window system gives the keyboard only to windows that ask
    // for it (Wayland's layer shell), the window stops asking.
    virtual void releaseFocus(QWindow&) {}
};

// Used where there is no window manager to talk to (offscreen rendering, unit tests).
class NoWindowHints final : public WindowHints {
public:
    void apply(QWindow&, WindowRole) override {}
};

} // namespace ovelin
