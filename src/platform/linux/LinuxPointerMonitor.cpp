#include "platform/linux/LinuxPointerMonitor.h"

#include "platform/linux/Logging.h"
#include "platform/linux/NativeGeometry.h"
#include "platform/linux/X11Support.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>
#include <xcb/xinput.h>

namespace ovelin {

namespace {

// Fallback poll interval when XInput2 is missing (about 60 Hz).
constexpr int pollIntervalMs = 16;
constexpr uint32_t leftButton = 1;

// Asks for XInput 2 and returns its opcode, or 0 when it is not available.
uint8_t queryXInput2(const x11::Connection& x) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x.conn, &xcb_input_id);
    if (!ext || !ext->present)
        return 0;
    // Ask for the newest version Qt may have asked for: the server refuses a lower one.
    xcb_input_xi_query_version_reply_t* version =
        xcb_input_xi_query_version_reply(x.conn, xcb_input_xi_query_version(x.conn, 2, 4), nullptr);
    if (!version)
        return 0;
    const bool ok = version->major_version >= 2;
    std::free(version);
    return ok ? ext->major_opcode : 0;
}

// Selects (or, with an empty mask, deselects) raw motion and raw button presses of all master
// devices on the root window. Qt selects its hierarchy events for XCB_INPUT_DEVICE_ALL; this
// mask is kept apart from it by using the master devices.
bool selectRawEvents(const x11::Connection& x, bool on) {
    struct {
        xcb_input_event_mask_t header;
        uint32_t mask;
    } mask{};
    mask.header.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.header.mask_len = 1;
    mask.mask =
        on ? XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS : 0;
    xcb_void_cookie_t cookie = xcb_input_xi_select_events_checked(x.conn, x.root, 1, &mask.header);
    if (xcb_generic_error_t* error = xcb_request_check(x.conn, cookie)) {
        std::free(error);
        return false;
    }
    return true;
}

// A global logical area as the device pixels that catch exactly the positions reported in it.
QRect toNative(const QRect& area) {
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        return area;
    return NativeGeometry::coveringPixels(
        area, NativeGeometry::ScreenSpace{screen->geometry(), screen->devicePixelRatio()});
}

} // namespace

struct LinuxPointerMonitor::Private : QAbstractNativeEventFilter {
    LinuxPointerMonitor* q = nullptr;
    std::optional<x11::Connection> x = x11::Connection::fromQt();
    bool filterInstalled = false;
    bool following = false;
    bool xiQueried = false;
    uint8_t xiOpcode = 0;
    bool motionPending = false;
    QTimer* poll = nullptr;
    QPointF lastPolled;
    QList<QRect> areas;
    std::vector<xcb_window_t> areaWindows;
    // Interned with the first area (one round trip), for the drag messages.
    std::optional<std::array<xcb_atom_t, x11::AtomCount>> atoms;

    void installFilter() {
        if (filterInstalled)
            return;
        filterInstalled = true;
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // Root coordinates to Qt's global ones, in the logical pixel the device pixel lies in.
    static QPointF toLogical(QPoint native) {
        const auto screen =
            NativeGeometry::screenAtNative(NativeGeometry::currentScreens(), native);
        return screen ? NativeGeometry::toLogical(native, *screen) : QPointF(native);
    }

    // One round trip, as QCursor::pos() takes, but without its rounding to the nearest logical
    // pixel (which puts the last device row of a 2x screen off the screen).
    QPointF queryPosition() const {
        if (!x)
            return QCursor::pos();
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(x->conn, xcb_query_pointer(x->conn, x->root), nullptr);
        if (!reply)
            return QCursor::pos();
        const QPoint native(reply->root_x, reply->root_y);
        std::free(reply);
        return toLogical(native);
    }

    bool isAreaWindow(xcb_window_t w) const {
        for (xcb_window_t a : areaWindows) {
            if (a == w)
                return true;
        }
        return false;
    }

    // Runs on the main thread for every event of Qt's connection; lets Qt see everything but
    // the crossings of the area windows, which are Ovelin's own and unknown to Qt.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const uint8_t kind = event->response_type & 0x7f;
        if (kind == XCB_MAP_NOTIFY || kind == XCB_CONFIGURE_NOTIFY) {
            restackIfCovered(event);
            return false;
        }
        if (kind == XCB_CLIENT_MESSAGE) {
            auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
            if (!isAreaWindow(message->window))
                return false;
            answerDrag(*message);
            return true;
        }
        if (kind == XCB_ENTER_NOTIFY || kind == XCB_LEAVE_NOTIFY) {
            auto* crossing = reinterpret_cast<xcb_enter_notify_event_t*>(event);
            if (!isAreaWindow(crossing->event))
                return false;
            // The crossing tells where the pointer entered, in device pixels.
            if (kind == XCB_ENTER_NOTIFY)
                Q_EMIT q->pointerEvent(toLogical(QPoint(crossing->root_x, crossing->root_y)));
            return true;
        }
        if (kind != XCB_GE_GENERIC || !following)
            return false;
        auto* ge = reinterpret_cast<xcb_ge_generic_event_t*>(event);
        if (ge->extension != xiOpcode)
            return false;
        if (ge->event_type == XCB_INPUT_RAW_MOTION) {
            // A fast mouse reports up to 1000 times a second; motion read in one batch is
            // reported once, with the position after it (each report asks the server).
            if (!motionPending) {
                motionPending = true;
                QMetaObject::invokeMethod(
                    q,
                    [this] {
                        motionPending = false;
                        if (following)
                            Q_EMIT q->pointerEvent(queryPosition());
                    },
                    Qt::QueuedConnection);
            }
        } else if (ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
            auto* press = reinterpret_cast<xcb_input_raw_button_press_event_t*>(event);
            if (press->detail == leftButton)
                Q_EMIT q->pointerEvent(queryPosition());
        }
        return false;
    }

    // Another client's drag holds the pointer, so no crossing reaches an area; its XDND
    // messages do (the areas are XdndAware). A position there is an arrival. The drop is
    // refused, so the source offers it to whatever is under the pointer next: the bar that
    // arrival reveals, which replaces the area.
    void answerDrag(const xcb_client_message_event_t& message) {
        if (message.format != 32 || !atoms)
            return;
        const auto& a = *atoms;
        const xcb_window_t source = message.data.data32[0];
        xcb_client_message_event_t reply{};
        reply.response_type = XCB_CLIENT_MESSAGE;
        reply.format = 32;
        reply.window = source;
        reply.data.data32[0] = message.window;
        if (message.type == a[x11::XdndPosition]) {
            // Not accepted, and an empty rectangle: the source asks again on every move.
            reply.type = a[x11::XdndStatus];
        } else if (message.type == a[x11::XdndDrop]) {
            reply.type = a[x11::XdndFinished];
        } else {
            return; // XdndEnter and XdndLeave need no answer
        }
        xcb_send_event(x->conn, 0, source, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&reply));
        xcb_flush(x->conn);
        if (message.type == a[x11::XdndPosition]) {
            const std::uint32_t at = message.data.data32[2];
            Q_EMIT q->pointerEvent(toLogical(QPoint(int(at >> 16), int(at & 0xffff))));
        }
    }

    // The areas sit above every window; a window mapped later, or raised right above them,
    // would cover them until the next hide. Such a window's notification raises them again
    // (one request, no round trip); their own restacking is not reported back here.
    void restackIfCovered(const xcb_generic_event_t* event) {
        if (areaWindows.empty() || !x)
            return;
        xcb_window_t parent = XCB_NONE;
        xcb_window_t window = XCB_NONE;
        bool covers = false;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            parent = map->event;
            window = map->window;
            covers = true; // a mapped window goes on top
        } else {
            const auto* configure = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            parent = configure->event;
            window = configure->window;
            covers = configure->above_sibling == areaWindows.back();
        }
        if (parent != x->root || !covers || isAreaWindow(window))
            return;
        raiseAreaWindows();
        xcb_flush(x->conn);
    }

    void raiseAreaWindows() {
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        for (xcb_window_t w : areaWindows)
            xcb_configure_window(x->conn, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }

    void startPolling() {
        qCDebug(lcPointer) << "no XInput2 raw events; following the pointer by polling";
        if (!poll) {
            poll = new QTimer(q);
            poll->setInterval(pollIntervalMs);
            QObject::connect(poll, &QTimer::timeout, q, [this] {
                const QPointF p = queryPosition();
                if (p != lastPolled) {
                    lastPolled = p;
                    Q_EMIT q->pointerEvent(p);
                }
            });
        }
        lastPolled = queryPosition();
        poll->start();
    }

    void destroyAreaWindows() {
        if (!x)
            return;
        for (xcb_window_t w : areaWindows)
            xcb_destroy_window(x->conn, w);
        areaWindows.clear();
    }
};

LinuxPointerMonitor::LinuxPointerMonitor(QObject* parent)
    : PointerMonitor(parent), d(std::make_unique<Private>()) {
    d->q = this;
}

LinuxPointerMonitor::~LinuxPointerMonitor() {
    if (d->x) {
        if (d->following && d->xiOpcode)
            selectRawEvents(*d->x, false);
        if (!d->areaWindows.empty())
            x11::removeEventMask(d->x->conn, d->x->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        d->destroyAreaWindows();
        xcb_flush(d->x->conn);
    }
    if (d->filterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(d.get());
}

void LinuxPointerMonitor::start() {
    if (d->following)
        return;
    d->following = true;
    if (d->x && !d->xiQueried) {
        d->xiQueried = true;
        d->xiOpcode = queryXInput2(*d->x);
    }
    if (d->xiOpcode && selectRawEvents(*d->x, true)) {
        d->installFilter();
        xcb_flush(d->x->conn);
    } else {
        d->xiOpcode = 0;
        d->startPolling();
    }
}

void LinuxPointerMonitor::stop() {
    if (!d->following)
        return;
    d->following = false;
    d->motionPending = false;
    if (d->xiOpcode) {
        selectRawEvents(*d->x, false);
        xcb_flush(d->x->conn);
    }
    if (d->poll)
        d->poll->stop();
}

bool LinuxPointerMonitor::isFollowing() const {
    return d->following;
}

void LinuxPointerMonitor::setEdgeAreas(const QList<QRect>& areas) {
    if (areas == d->areas)
        return;
    d->areas = areas;
    if (!d->x)
        return;
    xcb_connection_t* c = d->x->conn;
    d->destroyAreaWindows();
    // Root's substructure tells of windows that could cover the areas; heard only while there
    // are areas.
    if (areas.isEmpty()) {
        x11::removeEventMask(c, d->x->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    } else {
        d->installFilter();
        x11::addEventMask(c, d->x->root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    }
    if (!areas.isEmpty() && !d->atoms)
        d->atoms = x11::internAtoms(c);
    // Version 5 of the drag-and-drop protocol, the one Qt and GTK speak.
    const xcb_atom_t xdndVersion = 5;
    for (const QRect& area : areas) {
        const QRect r = toNative(area);
        if (r.isEmpty())
            continue;
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = {1, XCB_EVENT_MASK_ENTER_WINDOW};
        xcb_create_window(c, 0, w, d->x->root, int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                          uint16_t(r.height()), 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                          values);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, (*d->atoms)[x11::XdndAware], XCB_ATOM_ATOM,
                            32, 1, &xdndVersion);
        xcb_map_window(c, w);
        d->areaWindows.push_back(w);
    }
    // Above every window there now, panels and full-screen windows included.
    d->raiseAreaWindows();
    xcb_flush(c);
}

QList<QRect> LinuxPointerMonitor::edgeAreas() const {
    return d->areas;
}

QPointF LinuxPointerMonitor::position() const {
    return d->queryPosition();
}

bool LinuxPointerMonitor::usesRawEvents() const {
    return d->xiOpcode != 0;
}

} // namespace ovelin
