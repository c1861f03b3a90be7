#pragma once

#include <QRect>
#include <QRegion>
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
    // Lets pointer input pass through the window to whatever lies behind it, or makes the whole
    // window take input again, whatever size it has now or later.
    virtual void setPointerPassthrough(QWindow&, bool) {}
    // Reserves a strip of the desktop for the window, or releases it (nothing).
    virtual void reserveEdge(QWindow&, const std::optional<EdgeReservation>&) {}
    // What the window draws, in window coordinates (empty: all of it). Where the desktop cannot
    // blend transparent pixels (no compositing manager), the window is cut to this outline so
    // its clear parts show what lies behind rather than black; the cut follows the compositor
    // coming and going. Input is only ever narrowed by it.
    virtual void setVisibleOutline(QWindow&, const QRegion&) {}
};

// Used where there is no window manager to talk to (offscreen rendering, unit tests).
class NoWindowHints final : public WindowHints {
public:
    void apply(QWindow&, WindowRole) override {}
};

} // namespace ovelin
