/*
 * Takes a snapshot of what the desktop session offers, from buses and display to tray, icons and
 * sounds. probeDesktop() passes one DesktopFacts through the probes in turn, and a probe that
 * cannot connect returns early and leaves its fields at their defaults. The session bus must come
 * before X11, because the X11 probe looks for an XEmbed tray only if the bus gave no tray host.
 * The X11 probe runs as a callback of the backend decision. Calls block, with a time limit on
 * those over D-Bus.
 */
#include "platform/linux/DesktopProbe.h"

#include <QCoreApplication>
#include <gio/gio.h>

#include <canberra.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStandardPaths>
#include <memory>

#include "platform/linux/SessionInstance.h"
#include "platform/linux/X11KeyGrab.h"

namespace ovelin {

namespace {

// Bus daemons answer at once; a peer that takes longer counts as absent.
constexpr int busTimeoutMs = 2000;

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// xcb allocates replies with malloc, so they must go to free() and not to delete.
struct XcbFree {
    void operator()(void* p) const { free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, XcbFree>;

// The 0 asks the server to create a missing atom, so XCB_ATOM_NONE means the request failed, not
// that the name is unknown.
xcb_atom_t atom(xcb_connection_t* conn, const QByteArray& name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        conn, xcb_intern_atom(conn, 0, uint16_t(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The server drops a selection when its owner's window or connection goes away, so an owner means
// that the compositor or tray holding it still exists.
bool selectionOwned(xcb_connection_t* conn, const QByteArray& name) {
    const xcb_atom_t selection = atom(conn, name);
    if (selection == XCB_ATOM_NONE)
        return false;
    Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, selection), nullptr));
    return reply && reply->owner != XCB_NONE;
}

// Reads one 32-bit unit of type WINDOW. A missing property, one of another type, or a window that
// no longer exists ends in nullopt, through a short value or a null reply.
std::optional<xcb_window_t> windowProperty(xcb_connection_t* conn, xcb_window_t window,
                                           xcb_atom_t property) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        conn, xcb_get_property(conn, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// EWMH: the check window names the manager and points at itself; a stale one from a window
// manager that died does not.
QString windowManagerName(xcb_connection_t* conn, xcb_window_t root) {
    const xcb_atom_t check = atom(conn, "_NET_SUPPORTING_WM_CHECK");
    const std::optional<xcb_window_t> child = windowProperty(conn, root, check);
    if (!child || windowProperty(conn, *child, check) != child)
        return {};
    // The length counts 4-byte units, so at most 1024 bytes of the name are read.
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(conn,
                               xcb_get_property(conn, 0, *child, atom(conn, "_NET_WM_NAME"),
                                                atom(conn, "UTF8_STRING"), 0, 256),
                               nullptr));
    if (!reply)
        return {};
    const QString name =
        QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    // An empty result means no window manager, so one that runs without giving a name gets a
    // placeholder.
    return name.isEmpty() ? QCoreApplication::translate("DesktopProbe", "(unnamed)") : name;
}

bool hasXInput2(xcb_connection_t* conn) {
    // Must come before the version request: xcb shuts down the connection when a request is sent
    // for an extension the server lacks. The returned data belongs to the connection and is not
    // freed.
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn, &xcb_input_id);
    if (!ext || !ext->present)
        return false;
    Reply<xcb_input_xi_query_version_reply_t> version(
        xcb_input_xi_query_version_reply(conn, xcb_input_xi_query_version(conn, 2, 0), nullptr));
    return version && version->major_version >= 2;
}

void probeX11(DesktopFacts& facts) {
    int screenNumber = 0;
    // xcb_connect() returns an object even on failure, and that too must be disconnected, so the
    // owner is set up before the error test.
    Connection conn(xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(conn.get()))
        return;
    const xcb_setup_t* setup = xcb_get_setup(conn.get());
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    // Walks to the screen that DISPLAY names: ":0.1" gives number 1 and so one step. If the list
    // runs out first, the probe gives up.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return;
    // Set only once a usable screen is found; probeDesktop() takes its presence as proof that X
    // works.
    facts.display = qEnvironmentVariable("DISPLAY");
    // These selections exist once per screen, so screen 0 is asked for _NET_WM_CM_S0.
    const QByteArray suffix = QByteArray::number(screenNumber);
    facts.windowManager = windowManagerName(conn.get(), it.data->root);
    facts.compositor = selectionOwned(conn.get(), "_NET_WM_CM_S" + suffix);
    facts.xinput2 = hasXInput2(conn.get());
    // Trying the grabs is the only way to learn who holds the keys; closing the connection
    // below releases what this probe took.
    facts.numberKeysTaken = x11::grabDigits(conn.get(), it.data->root, x11::digitKeys(conn.get()));
    // A StatusNotifier host found on the bus wins: Qt prefers it over the XEmbed tray.
    if (facts.trayHost == DesktopFacts::TrayHost::none &&
        selectionOwned(conn.get(), "_NET_SYSTEM_TRAY_S" + suffix))
        facts.trayHost = DesktopFacts::TrayHost::xembed;
}

// Blocks until the answer or the timeout. A failure comes back as an error message rather than a
// reply, so callers must check the type before using the arguments.
QDBusMessage call(const QDBusConnection& bus, const QString& service, const QString& path,
                  const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, busTimeoutMs);
}

// A failed call gives an empty list, which makes every service looked up in it count as absent.
QStringList busNames(const QDBusConnection& bus, const QString& method) {
    const QDBusMessage reply =
        call(bus, QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
             QStringLiteral("org.freedesktop.DBus"), method);
    return reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toStringList()
                                                      : QStringList();
}

// A name that is on the bus or that the bus starts on demand.
bool reachable(const QStringList& names, const QStringList& activatable, const QString& name) {
    return names.contains(name) || activatable.contains(name);
}

void probeSessionBus(DesktopFacts& facts) {
    if (!SessionInstance::sessionBusConfigured())
        return;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    facts.sessionBus = true;
    const QStringList names = busNames(bus, QStringLiteral("ListNames"));
    const QStringList activatable = busNames(bus, QStringLiteral("ListActivatableNames"));
    // Both services are needed, though either may be one that the bus has yet to start.
    facts.evolutionDataServer =
        reachable(names, activatable, QStringLiteral("org.gnome.evolution.dataserver.Sources5")) &&
        reachable(names, activatable, QStringLiteral("org.gnome.evolution.dataserver.Calendar8"));
    // Looks only at names now owned; an activatable name would not show that a process is running.
    facts.ovelinRunning = names.contains(SessionInstance::busName());
    for (const QString& name : names) {
        // 23 is the length of the prefix just tested, so "org.mpris.MediaPlayer2.demo" is listed
        // as "demo".
        if (name.startsWith(QLatin1String("org.mpris.MediaPlayer2.")))
            facts.mprisPlayers << name.mid(23);
    }
    // Qt's tray icon uses StatusNotifier items once a host has registered with the watcher.
    const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    // Only a watcher already running is asked, since a call to an activatable name could start it.
    if (names.contains(watcher)) {
        const QDBusMessage reply =
            call(bus, watcher, QStringLiteral("/StatusNotifierWatcher"),
                 QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                 {watcher, QStringLiteral("IsStatusNotifierHostRegistered")});
        // Properties.Get wraps its result in a variant, which is unwrapped before the bool is
        // read. An error or a false leaves the tray host unset, and probeX11() may then find an
        // XEmbed one.
        if (reply.type() == QDBusMessage::ReplyMessage &&
            reply.arguments().value(0).value<QDBusVariant>().variant().toBool())
            facts.trayHost = DesktopFacts::TrayHost::statusNotifier;
    }
}

void probeSystemBus(DesktopFacts& facts) {
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    facts.systemBus = true;
    // The bus can start this service on demand, so it counts even when it is not running.
    facts.geoclue = reachable(busNames(bus, QStringLiteral("ListNames")),
                              busNames(bus, QStringLiteral("ListActivatableNames")),
                              QStringLiteral("org.freedesktop.GeoClue2"));
}

// A string key of an installed schema; nothing when the schema or the key is missing
// (g_settings_new aborts on a missing schema, so look first).
std::optional<QString> settingsString(const char* schemaId, const char* key) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return std::nullopt;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (!schema)
        return std::nullopt;
    // Reading a missing key aborts the process just as a missing schema does.
    const bool hasKey = g_settings_schema_has_key(schema, key);
    g_settings_schema_unref(schema);
    if (!hasKey)
        return std::nullopt;
    GSettings* settings = g_settings_new(schemaId);
    // The string is a fresh allocation, so it is copied and then freed here.
    gchar* value = g_settings_get_string(settings, key);
    const QString text = QString::fromUtf8(value);
    g_free(value);
    g_object_unref(settings);
    return text;
}

// Searches the user's data directory and then the system ones; the first match is enough.
bool dataFileExists(const QString& relative) {
    return !QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative).isEmpty();
}

void probeThemes(DesktopFacts& facts) {
    facts.adwaitaInstalled = dataFileExists(QStringLiteral("icons/Adwaita/index.theme"));
    // The same choice Ovelin makes at start: the desktop's setting, else Adwaita, else hicolor.
    facts.iconTheme =
        settingsString("org.gnome.desktop.interface", "icon-theme").value_or(QString());
    // An empty setting is treated like a missing one.
    if (facts.iconTheme.isEmpty())
        facts.iconTheme =
            facts.adwaitaInstalled ? QStringLiteral("Adwaita") : QStringLiteral("hicolor");
    // Tests the theme finally chosen, so a setting that names a theme no longer installed shows up
    // as false.
    facts.iconThemeInstalled =
        dataFileExists(QStringLiteral("icons/%1/index.theme").arg(facts.iconTheme));

    facts.soundTheme = settingsString("org.gnome.desktop.sound", "theme-name").value_or(QString());
    if (facts.soundTheme.isEmpty())
        facts.soundTheme = QStringLiteral("freedesktop");
    // libcanberra falls back to the freedesktop theme for events a theme lacks.
    facts.soundThemeInstalled =
        dataFileExists(QStringLiteral("sounds/%1/index.theme").arg(facts.soundTheme)) ||
        dataFileExists(QStringLiteral("sounds/freedesktop/index.theme"));

    // Creating a context does not yet reach the sound system; opening it does, so a missing driver
    // or server shows here without playing anything. The context is destroyed even when opening
    // fails.
    ca_context* context = nullptr;
    int result = ca_context_create(&context);
    if (result == CA_SUCCESS)
        result = ca_context_open(context);
    if (result != CA_SUCCESS)
        facts.soundError = QString::fromUtf8(ca_strerror(result));
    if (context)
        ca_context_destroy(context);
}

} // namespace

std::optional<QString> reachableX11Display() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::nullopt;
    // A set DISPLAY may point at a server that is gone, so only a real connection counts. It
    // closes again on return.
    Connection conn(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(conn.get()))
        return std::nullopt;
    return qEnvironmentVariable("DISPLAY");
}

DesktopFacts probeDesktop() {
    DesktopFacts facts;
    probeSessionBus(facts);
    facts.wayland = probeWayland(busTimeoutMs);
    if (facts.wayland.connected)
        facts.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    // As a start decides, X only where Wayland will not do.
    facts.backend = decideBackend(facts.wayland, [&facts] {
        // The X11 fields are filled only if this callback runs; otherwise they keep their
        // defaults.
        probeX11(facts);
        return facts.display.has_value();
    });
    probeSystemBus(facts);
    probeThemes(facts);
    return facts;
}

} // namespace ovelin
