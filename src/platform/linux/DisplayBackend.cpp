/*
 * Decides whether this process runs on Wayland, on X11 or on neither, and collects what that
 * decision rests on. probeWayland lists the compositor's globals through a registry listener and
 * relies on waylandRoundtrip to wait for them. backendInputs joins those facts with the
 * environment, the Qt versions and the plugin folder, and chooseBackend turns the result into a
 * choice without connecting to anything. decideBackend ties the two together and may run them
 * twice. The Wayland listeners write through raw pointers into structs on their caller's stack, so
 * no event may be dispatched to them after that caller returns.
 */
#include "platform/linux/DisplayBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <wayland-client.h>

namespace ovelin {

namespace {

struct Listing {
    WaylandFacts facts;
    bool done = false;
};

struct Sync {
    bool done = false;
};

// Runs while waylandRoundtrip dispatches, once for each global announced. Nothing is bound, so the
// numeric name and version are ignored. The last test compares 13 characters, the length of
// "org_kde_kwin_", and so accepts any global with that prefix.
void global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    WaylandFacts& f = static_cast<Listing*>(data)->facts;
    if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        f.layerShell = true;
    else if (std::strcmp(interface, "zwlr_foreign_toplevel_manager_v1") == 0)
        f.foreignToplevels = true;
    else if (std::strcmp(interface, "org_kde_plasma_window_management") == 0)
        f.plasmaWindows = true;
    else if (std::strncmp(interface, "org_kde_kwin_", 13) == 0)
        f.kwin = true;
}

// The table needs this entry even though removals don't matter here: libwayland aborts when an
// event has a null handler.
void globalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {global, globalRemove};

void synced(void* data, wl_callback*, uint32_t) {
    static_cast<Sync*>(data)->done = true;
}

const wl_callback_listener syncListener = {synced};

} // namespace

bool waylandRoundtrip(wl_display* display, int timeoutMs) {
    Sync sync;
    // The compositor handles requests in order, so for probeWayland the globals asked for just
    // before arrive ahead of this callback.
    wl_callback* callback = wl_display_sync(display);
    wl_callback_add_listener(callback, &syncListener, &sync);
    // By hand, so a compositor that does not answer cannot hold the main thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!sync.done) {
        // prepare_read fails while events are still queued, so they are dispatched until it
        // succeeds. From then on this thread has announced a read, which must end in read_events
        // or cancel_read on every path.
        while (wl_display_prepare_read(display) != 0)
            wl_display_dispatch_pending(display);
        // EAGAIN only means the socket cannot take more right now; other errors mean the
        // connection is lost.
        if (wl_display_flush(display) < 0 && errno != EAGAIN) {
            wl_display_cancel_read(display);
            break;
        }
        // Recomputed on each pass so that unrelated events cannot extend the wait: with 500 ms
        // allowed and an event after 200, the next poll gets at most 300. The test for zero or
        // less comes before poll, which would wait forever on a negative timeout.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd fd{wl_display_get_fd(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&fd, 1, int(left.count())) <= 0) {
            wl_display_cancel_read(display);
            break;
        }
        if (wl_display_read_events(display) < 0)
            break;
        wl_display_dispatch_pending(display);
    }
    // After a timeout the answer may still arrive; destroying the callback keeps it from writing
    // to the dead sync.
    wl_callback_destroy(callback);
    return sync.done;
}

WaylandFacts probeWayland(int timeoutMs) {
    Listing listing;
    // Only a Wayland session names its display; libwayland would otherwise try "wayland-0".
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return listing.facts;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return listing.facts;
    listing.facts.connected = true;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &listing);
    listing.done = waylandRoundtrip(display, timeoutMs);
    // The layer shell may have been announced before time ran out. Clearing it keeps chooseBackend
    // from picking Wayland on a compositor that did not finish answering; connected stays true.
    if (!listing.done)
        listing.facts.layerShell = false;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return listing.facts;
}

QString layerShellPluginRoot() {
    // Resolves to the real binary even when started through a symlink, and needs no
    // QCoreApplication.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QStringList roots{QFileInfo(program).absolutePath() + QStringLiteral("/plugins")};
#ifdef OVELIN_MODULE_DIR
    roots << QStringLiteral(OVELIN_MODULE_DIR "/plugins");
#endif
    for (const QString& root : std::as_const(roots)) {
        if (QFileInfo::exists(
                root + QStringLiteral("/wayland-shell-integration/libovelin-layer-shell.so")))
            return root;
    }
    return {};
}

QString layerShellBuiltFor() {
#ifdef OVELIN_LAYER_SHELL_QT_VERSION
    return QStringLiteral(OVELIN_LAYER_SHELL_QT_VERSION);
#else
    return {};
#endif
}

QString installedWaylandClientVersion() {
    const QFileInfo link(QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath))
                             .filePath(QStringLiteral("libQt6WaylandClient.so.6")));
    // A link to libQt6WaylandClient.so.6.x.y yields "6.x.y". A missing link gives an empty name,
    // which fails the prefix test and returns an empty string.
    const QString name = QFileInfo(link.canonicalFilePath()).fileName();
    const QString prefix = QStringLiteral("libQt6WaylandClient.so.");
    return name.startsWith(prefix) ? name.mid(prefix.size()) : QString();
}

BackendInputs backendInputs(bool x11Display, const WaylandFacts& wayland) {
    BackendInputs in;
    in.qpaPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    in.waylandSession = wayland.connected;
    in.layerShell = wayland.layerShell;
    in.x11Display = x11Display;
    in.qtVersion = QString::fromLatin1(qVersion());
    in.waylandClientVersion = installedWaylandClientVersion();
    in.pluginBuiltFor = layerShellBuiltFor();
    in.pluginFound = !layerShellPluginRoot().isEmpty();
    return in;
}

BackendChoice decideBackend(const WaylandFacts& wayland,
                            const std::function<bool()>& x11Reachable) {
    // x11Display only matters inside onX11, so passing false cannot alter a Wayland result. Any
    // other result is discarded and worked out again with the real answer.
    const BackendChoice choice = chooseBackend(backendInputs(false, wayland));
    if (choice.backend == DisplayBackend::wayland)
        return choice;
    return chooseBackend(backendInputs(x11Reachable(), wayland));
}

BackendChoice chooseBackend(const BackendInputs& in) {
    BackendChoice choice;
    // Keeps the platform name and drops its options: "wayland:option" becomes "wayland".
    const QString asked = in.qpaPlatform.section(u':', 0, 0).trimmed();
    // Without an X display the backend stays none, but reason and notice are still filled in. An
    // empty why leaves both empty.
    const auto onX11 = [&](const QString& why) {
        choice.reason = why;
        if (!why.isEmpty())
            choice.notice = QCoreApplication::translate("DisplayBackend", "ovelin: %1").arg(why);
        if (!in.x11Display)
            return choice;
        choice.backend = DisplayBackend::x11;
        choice.throughXWayland = in.waylandSession;
        return choice;
    };
    if (asked == QLatin1String("xcb"))
        return onX11(QString());
    const bool wantWayland =
        asked == QLatin1String("wayland") || (asked.isEmpty() && in.waylandSession);
    // Reached with no Wayland session and nothing asked for, or with any other platform name;
    // neither gives a reason.
    if (!wantWayland)
        return onX11(QString());
    if (!in.waylandSession)
        return onX11(QCoreApplication::translate("DisplayBackend",
                                                 "QT_QPA_PLATFORM asks for Wayland, but no Wayland "
                                                 "compositor answers"));
    if (!in.layerShell)
        return onX11(QCoreApplication::translate(
            "DisplayBackend", "this Wayland compositor has no layer shell (GNOME "
                              "has none); running through XWayland, where it places the "
                              "bars itself"));
    if (!in.pluginFound)
        return onX11(QCoreApplication::translate("DisplayBackend",
                                                 "the layer-shell integration is not installed; "
                                                 "running through XWayland"));
    // The strings must match exactly, so a differing patch release falls back too, as does an
    // empty client version or an empty pluginBuiltFor.
    if (in.qtVersion != in.pluginBuiltFor || in.waylandClientVersion != in.pluginBuiltFor)
        return onX11(QCoreApplication::translate(
                         "DisplayBackend", "built for Qt %1, but Qt %2 (Wayland client %3) is "
                                           "installed; running through XWayland until Ovelin is "
                                           "rebuilt")
                         .arg(in.pluginBuiltFor, in.qtVersion,
                              in.waylandClientVersion.isEmpty()
                                  //: Instead of a version number
                                  ? QCoreApplication::translate("DisplayBackend", "missing")
                                  : in.waylandClientVersion));
    choice.backend = DisplayBackend::wayland;
    return choice;
}

} // namespace ovelin
