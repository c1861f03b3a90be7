#pragma once

#include <QString>
#include <functional>

struct wl_display;

namespace ovelin {

// What a Wayland compositor offers, asked once at start and by the doctor.
struct WaylandFacts {
    bool connected = false;
    bool layerShell = false;       // zwlr_layer_shell_v1: bars placed at their edge
    bool foreignToplevels = false; // zwlr_foreign_toplevel_manager_v1
    bool plasmaWindows = false;    // org_kde_plasma_window_management
    // KWin's own globals: it withholds its window list from a program no entry declares.
    bool kwin = false;
};

// Connects to WAYLAND_DISPLAY and lists its globals; gives up after timeoutMs.
WaylandFacts probeWayland(int timeoutMs);
// Sends what is queued and dispatches events until the compositor has answered everything
// sent before; false when it does not within timeoutMs or the connection fails.
bool waylandRoundtrip(wl_display* display, int timeoutMs);

enum class DisplayBackend { x11, wayland, none };

// Everything the choice of a display server depends on, gathered before Qt starts.
struct BackendInputs {
    QString qpaPlatform; // the user's QT_QPA_PLATFORM, if any
    bool waylandSession = false;
    bool layerShell = false;
    bool x11Display = false;
    QString qtVersion;            // the running Qt
    QString waylandClientVersion; // the installed libQt6WaylandClient, from its file name
    QString pluginBuiltFor;       // the Qt the layer-shell integration was built against
    bool pluginFound = false;
};

struct BackendChoice {
    DisplayBackend backend = DisplayBackend::none;
    // X11 inside a Wayland session: the compositor places the bars and reserves nothing.
    bool throughXWayland = false;
    // Why Ovelin runs on something other than the session's own server, in the user's language
    // (translated when the choice is made); notice is the line printed for it ("ovelin: why").
    QString reason;
    QString notice;
};

BackendChoice chooseBackend(const BackendInputs& in);
// The inputs of this process's environment and installation: what a start would decide on.
BackendInputs backendInputs(bool x11Display, const WaylandFacts& wayland);
// The choice for this process: X is asked (x11Reachable, which may connect) only where Wayland
// will not do, since a connection to XWayland would start it for nothing.
BackendChoice decideBackend(const WaylandFacts& wayland, const std::function<bool()>& x11Reachable);

// What QT_WAYLAND_CLIENT_BUFFER_INTEGRATION says while Ovelin turns Qt's EGL integration off
// for itself: a name no integration has, which launched applications must not inherit.
inline constexpr char noBufferIntegration[] = "ovelin-shm-only";

// The folder holding "wayland-shell-integration/" with Ovelin's layer-shell integration: next
// to the program in a build tree, else where it is installed; empty when there is none.
QString layerShellPluginRoot();
// The Qt version that integration was built against (empty when built without it).
QString layerShellBuiltFor();

// The version in the file name the installed libQt6WaylandClient.so.6 points at; empty when
// it cannot be found.
QString installedWaylandClientVersion();

} // namespace ovelin
