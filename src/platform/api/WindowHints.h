#pragma once

class QWindow;

namespace ovelin {

// What kind of desktop window one of Ovelin's own surfaces is.
enum class WindowRole {
    dock,         // a bar: dock type, on every desktop, above others, not in task lists
    notification, // the pomodoro toast: notification type, on every desktop, above others
};

// Tells the window manager how to treat Ovelin's windows. The window manager forgets the desktop
// and state of a window when it is withdrawn, so callers apply the hints after the native window
// exists and before every show. Main thread only.
class WindowHints {
public:
    virtual ~WindowHints() = default;
    virtual void apply(QWindow& window, WindowRole role) = 0;
};

// Used where there is no window manager to talk to (offscreen rendering, unit tests).
class NoWindowHints final : public WindowHints {
public:
    void apply(QWindow&, WindowRole) override {}
};

} // namespace ovelin
