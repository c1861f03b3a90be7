#include "platform/linux/LinuxPointerMonitor.h"

#include "platform/linux/Logging.h"
#include "platform/linux/X11Support.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QCursor>
#include <QTimer>
#include <cstdlib>
#include <xcb/xinput.h>

namespace ovelin {

namespace {

// Fallback poll interval when XInput2 is missing (about 60 Hz).
constexpr int pollIntervalMs = 16;
constexpr uint32_t leftButton = 1;

// Selects raw motion and raw button presses of all master devices on the root window.
// Returns the XInput opcode, or 0 when XInput 2 is not available.
uint8_t selectRawEvents(const x11::Connection& x) {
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
    if (!ok)
        return 0;

    struct {
        xcb_input_event_mask_t header;
        uint32_t mask;
    } mask{};
    // Qt selects its hierarchy events for XCB_INPUT_DEVICE_ALL; this mask is kept apart from
    // it by using the master devices.
    mask.header.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.header.mask_len = 1;
    mask.mask = XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    xcb_void_cookie_t cookie = xcb_input_xi_select_events_checked(x.conn, x.root, 1, &mask.header);
    if (xcb_generic_error_t* error = xcb_request_check(x.conn, cookie)) {
        std::free(error);
        return 0;
    }
    return ext->major_opcode;
}

} // namespace

struct LinuxPointerMonitor::Private : QAbstractNativeEventFilter {
    LinuxPointerMonitor* q = nullptr;
    bool started = false;
    uint8_t xiOpcode = 0;
    bool motionPending = false;
    QTimer* poll = nullptr;
    QPointF lastPolled;

    // Runs on the main thread for every event of Qt's connection; returns false so Qt still
    // sees everything.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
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
                        Q_EMIT q->pointerEvent(QCursor::pos());
                    },
                    Qt::QueuedConnection);
            }
        } else if (ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS) {
            auto* press = reinterpret_cast<xcb_input_raw_button_press_event_t*>(event);
            if (press->detail == leftButton)
                Q_EMIT q->pointerEvent(QCursor::pos());
        }
        return false;
    }

    void startPolling() {
        qCDebug(lcPointer) << "no XInput2 raw events; following the pointer by polling";
        poll = new QTimer(q);
        poll->setInterval(pollIntervalMs);
        lastPolled = QCursor::pos();
        QObject::connect(poll, &QTimer::timeout, q, [this] {
            const QPointF p = QCursor::pos();
            if (p != lastPolled) {
                lastPolled = p;
                Q_EMIT q->pointerEvent(p);
            }
        });
        poll->start();
    }
};

LinuxPointerMonitor::LinuxPointerMonitor(QObject* parent)
    : PointerMonitor(parent), d(std::make_unique<Private>()) {
    d->q = this;
}

LinuxPointerMonitor::~LinuxPointerMonitor() {
    if (d->xiOpcode && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(d.get());
}

void LinuxPointerMonitor::start() {
    if (d->started)
        return;
    d->started = true;
    if (auto x = x11::Connection::fromQt())
        d->xiOpcode = selectRawEvents(*x);
    if (d->xiOpcode) {
        QCoreApplication::instance()->installNativeEventFilter(d.get());
        xcb_flush(x11::Connection::fromQt()->conn);
    } else {
        d->startPolling();
    }
}

QPointF LinuxPointerMonitor::position() const {
    return QCursor::pos();
}

bool LinuxPointerMonitor::usesRawEvents() const {
    return d->xiOpcode != 0;
}

} // namespace ovelin
