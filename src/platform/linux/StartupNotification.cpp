/*
 * Supplies GIO with launch contexts that broadcast startup-notification messages to the X root
 * window, and records the time of user input that can stamp them. newContext fills a Context, and
 * GIO then calls the hooks installed by classInit: startupNotifyId builds the id and sends "new:",
 * and launchFailed sends "remove:" with the same id. Both go through message for the text and send
 * for the wire format, and finalize destroys the window they sent from. The X connection is
 * borrowed from the caller, so it must stay open until the last reference to the context is gone.
 */
#include "platform/linux/StartupNotification.h"

#include "platform/linux/DisplayBackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>
#include <gio/gdesktopappinfo.h>
#include <unistd.h>
#include <xcb/xinput.h>

namespace ovelin::StartupNotification {

namespace {

// GObject allocates this struct zeroed, so without X11 conn and sender stay 0 and the hooks do
// nothing. parent must remain the first member, because the casts between GAppLaunchContext and
// Context rely on both sharing one address.
struct Context {
    GAppLaunchContext parent;
    xcb_connection_t* conn;
    xcb_window_t root;
    xcb_window_t sender; // our own unmapped window, created on first use
    xcb_atom_t begin, more;
    xcb_timestamp_t userTime;
};

struct ContextClass {
    GAppLaunchContextClass parent;
};

Context* asContext(GAppLaunchContext* c) {
    return reinterpret_cast<Context*>(c);
}

// Server time now (for focus-stealing prevention) when no user input stamps the launch: a
// property change on a window of a short connection of its own, whose PropertyNotify carries
// the time. Qt's connection cannot be waited on for events. 0 when no connection can be made.
xcb_timestamp_t serverTime() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_timestamp_t time = 0;
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t w = xcb_generate_id(c);
        // The mask is set as the window is created, so the property change that follows is certain
        // to be reported.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, 0, w, screen->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        // Appending zero bytes leaves the property's content alone, yet the server still sends a
        // PropertyNotify with its current time.
        xcb_change_property(c, XCB_PROP_MODE_APPEND, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                            "");
        xcb_flush(c);
        // xcb_wait_for_event returns null if the connection breaks, which ends the loop with time
        // still 0. Each event is malloc'd by xcb, so the time is copied out before the free.
        while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
            const bool done = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (done)
                time = reinterpret_cast<xcb_property_notify_event_t*>(e)->time;
            std::free(e);
            if (done)
                break;
        }
    }
    xcb_disconnect(c);
    return time;
}

// The window is never mapped. One window serves the whole life of the context, because receivers
// use its id to put the pieces of a message back together.
void ensureSender(Context* ctx) {
    if (!ctx->sender) {
        ctx->sender = xcb_generate_id(ctx->conn);
        xcb_create_window(ctx->conn, 0, ctx->sender, ctx->root, -100, -100, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
}

void send(Context* ctx, const QByteArray& text) {
    ensureSender(ctx);
    // The text, NUL included, in 20-byte pieces: the first piece opens the message.
    const QByteArray data = text + '\0';
    // For example, 45 characters plus the NUL make 46 bytes, sent as pieces of 20, 20 and 6. The
    // memset leaves the rest of the last piece zero. The NUL tells the receiver that the message
    // is complete, even when it falls alone in a piece of its own.
    for (qsizetype offset = 0; offset < data.size(); offset += 20) {
        xcb_client_message_event_t ev;
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 8;
        ev.window = ctx->sender;
        ev.type = offset == 0 ? ctx->begin : ctx->more;
        std::memcpy(ev.data.data8, data.constData() + offset,
                    size_t(std::min<qsizetype>(20, data.size() - offset)));
        // The event goes to the clients that selected property changes on the root window, which
        // is where the protocol has its listeners.
        xcb_send_event(ctx->conn, 0, ctx->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&ev));
    }
    xcb_flush(ctx->conn);
}

QString text(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

char* startupNotifyId(GAppLaunchContext* context, GAppInfo* info, GList*) {
    Context* ctx = asContext(context);
    if (!ctx->conn)
        return nullptr;
    // Unique: our window id is unique while the window lives, and the time moves on.
    ensureSender(ctx);
    const xcb_timestamp_t time = ctx->userTime ? ctx->userTime : serverTime();
    // Process 1234 with window 4194305 and time 5000 gives "ovelin-1234-4194305_TIME5000". With no
    // known time the suffix is left out, since _TIME0 would read as a real timestamp.
    QByteArray id = QByteArray("ovelin-") + QByteArray::number(::getpid()) + '-' +
                    QByteArray::number(ctx->sender);
    if (time)
        id += "_TIME" + QByteArray::number(time);
    QList<QPair<QByteArray, QString>> fields = {
        {"ID", QString::fromLatin1(id)},
        {"NAME", text(g_app_info_get_name(info))},
        {"SCREEN", QStringLiteral("0")},
        {"BIN", QFileInfo(text(g_app_info_get_executable(info))).fileName()},
    };
    if (GIcon* icon = g_app_info_get_icon(info)) {
        if (G_IS_THEMED_ICON(icon)) {
            const char* const* names = g_themed_icon_get_names(G_THEMED_ICON(icon));
            if (names && *names)
                fields.append({"ICON", text(*names)});
        }
    }
    if (G_IS_DESKTOP_APP_INFO(info)) {
        GDesktopAppInfo* desktop = G_DESKTOP_APP_INFO(info);
        if (const char* file = g_desktop_app_info_get_filename(desktop))
            fields.append({"APPLICATION_ID", text(file)});
        if (const char* wmClass = g_desktop_app_info_get_startup_wm_class(desktop))
            fields.append({"WMCLASS", text(wmClass)});
    }
    send(ctx, message("new", fields));
    // GIO frees the returned id with g_free, so it has to be a GLib copy and not the QByteArray's
    // own buffer.
    return g_strdup(id.constData());
}

void launchFailed(GAppLaunchContext* context, const char* id) {
    Context* ctx = asContext(context);
    if (ctx->conn && id)
        send(ctx, message("remove", {{"ID", text(id)}}));
}

gpointer parentClass = nullptr;

void finalize(GObject* object) {
    Context* ctx = reinterpret_cast<Context*>(object);
    if (ctx->conn && ctx->sender) {
        xcb_destroy_window(ctx->conn, ctx->sender);
        xcb_flush(ctx->conn);
    }
    // The parent's finalize goes last because it ends by freeing the instance, after which ctx is
    // invalid.
    G_OBJECT_CLASS(parentClass)->finalize(object);
}

void classInit(gpointer klass, gpointer) {
    parentClass = g_type_class_peek_parent(klass);
    auto* launch = static_cast<GAppLaunchContextClass*>(klass);
    launch->get_startup_notify_id = startupNotifyId;
    launch->launch_failed = launchFailed;
    G_OBJECT_CLASS(klass)->finalize = finalize;
}

// A type name can be registered only once per process, so the id is kept and later calls return
// it.
GType contextType() {
    static GType type = 0;
    if (!type) {
        type = g_type_register_static_simple(G_TYPE_APP_LAUNCH_CONTEXT,
                                             "OvelinStartupLaunchContext", sizeof(ContextClass),
                                             classInit, sizeof(Context), nullptr, GTypeFlags(0));
    }
    return type;
}

} // namespace

QByteArray message(const char* kind, const QList<QPair<QByteArray, QString>>& fields) {
    QByteArray out = QByteArray(kind) + ':';
    for (const auto& [key, value] : fields) {
        QByteArray v = value.toUtf8();
        if (v.contains(' ') || v.contains('"') || v.contains('\\') || v.isEmpty()) {
            // Backslashes are doubled before quotes are escaped; the other order would double the
            // backslashes just added. The value My "App" becomes "My \"App\"", and an empty value
            // becomes "" so that the key still has one.
            v.replace('\\', "\\\\").replace('"', "\\\"");
            v = '"' + v + '"';
        }
        out += ' ' + key + '=' + v;
    }
    return out;
}

GAppLaunchContext* newContext(const std::optional<x11::Connection>& x, xcb_timestamp_t userTime) {
    auto* context = static_cast<GAppLaunchContext*>(g_object_new(contextType(), nullptr));
    Context* ctx = asContext(context);
    ctx->userTime = userTime;
    if (x) {
        ctx->conn = x->conn;
        ctx->root = x->root;
        const auto atoms = x11::internAtoms(x->conn);
        ctx->begin = atoms[x11::NetStartupInfoBegin];
        ctx->more = atoms[x11::NetStartupInfo];
    }
    const QByteArray display = qgetenv("DISPLAY");
    // This changes only the environment given to launched children, not that of this process.
    if (!display.isEmpty())
        g_app_launch_context_setenv(context, "DISPLAY", display.constData());
    // Ovelin's own choice, which would leave other Qt programs without OpenGL.
    if (qgetenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") == noBufferIntegration)
        g_app_launch_context_unsetenv(context, "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
    return context;
}

UserTime::UserTime(const std::optional<x11::Connection>& x) {
    if (!x || !QCoreApplication::instance())
        return;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x->conn, &xcb_input_id);
    // The server assigns extension opcodes at run time, so it has to be asked for. 0 stands for no
    // extension. The reply belongs to xcb's cache and must not be freed.
    if (ext && ext->present)
        xiOpcode_ = ext->major_opcode;
    QCoreApplication::instance()->installNativeEventFilter(this);
    installed_ = true;
}

UserTime::~UserTime() {
    // The application object may be destroyed first, and then there is no filter left to remove.
    if (installed_ && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool UserTime::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    // The mask drops the top bit, which marks events sent by another client. Core key and button
    // events share one layout, so a single cast reads the time of all four.
    switch (event->response_type & 0x7f) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
        latest_ = reinterpret_cast<xcb_button_press_event_t*>(event)->time;
        break;
    case XCB_GE_GENERIC: {
        // Qt takes pointer input through XInput2 when the server has it.
        auto* ge = reinterpret_cast<xcb_ge_generic_event_t*>(event);
        // Generic events are shared by extensions and their event types are numbered per
        // extension, so the type means something only once the opcode matches.
        if (xiOpcode_ && ge->extension == xiOpcode_ &&
            (ge->event_type == XCB_INPUT_BUTTON_PRESS ||
             ge->event_type == XCB_INPUT_BUTTON_RELEASE || ge->event_type == XCB_INPUT_KEY_PRESS))
            latest_ = reinterpret_cast<xcb_input_button_press_event_t*>(event)->time;
        break;
    }
    default:
        break;
    }
    // Returning false lets Qt go on to handle the event; the filter only watches.
    return false;
}

} // namespace ovelin::StartupNotification
