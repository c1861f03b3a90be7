/*
 * Grabs the digit keys over Qt's X connection at construction and turns their events into
 * pressed(digit) from a native event filter, which is installed only when fewer than nine digits
 * were refused. Grab keeps the connection together with the keys of the current grabs, and both
 * the filter and the destructor work from it.
 */
#include "platform/linux/X11NumberShortcuts.h"

#include "platform/linux/Logging.h"
#include "platform/linux/X11KeyGrab.h"
#include "platform/linux/X11Support.h"

#include <QCoreApplication>

namespace ovelin {

struct X11NumberShortcuts::Grab {
    x11::Connection x;
    x11::DigitKeys keys;
};

X11NumberShortcuts::X11NumberShortcuts(QObject* parent) : NumberShortcuts(parent) {
    const std::optional<x11::Connection> x = x11::Connection::fromQt();
    if (!x)
        return;
    grab_ = std::make_unique<Grab>(Grab{*x, x11::digitKeys(x->conn)});
    taken_ = x11::grabDigits(x->conn, x->root, grab_->keys);
    active_ = taken_.size() < 9;
    if (!taken_.isEmpty()) {
        QStringList keys;
        for (int d : std::as_const(taken_))
            keys << QStringLiteral("Super+%1").arg(d);
        qCWarning(lcWorkspace).noquote()
            << "held by another program, left to it:" << keys.join(QStringLiteral(", "));
    }
    if (active_)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11NumberShortcuts::~X11NumberShortcuts() {
    // No Grab means construction found no X connection, so nothing was grabbed or installed.
    if (!grab_)
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    x11::ungrabDigits(grab_->x.conn, grab_->x.root, grab_->keys);
}

bool X11NumberShortcuts::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const uint8_t kind = event->response_type & 0x7f;
    if (kind == XCB_MAPPING_NOTIFY) {
        // Another keyboard layout may type the digits on other keys: grab those instead.
        const auto* mapping = reinterpret_cast<xcb_mapping_notify_event_t*>(event);
        if (mapping->request != XCB_MAPPING_POINTER) {
            // Must run before keys is replaced: releasing the old grabs takes the old keycodes and
            // masks.
            x11::ungrabDigits(grab_->x.conn, grab_->x.root, grab_->keys);
            grab_->keys = x11::digitKeys(grab_->x.conn);
            taken_ = x11::grabDigits(grab_->x.conn, grab_->x.root, grab_->keys);
        }
        return false; // Qt follows the new map too
    }
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
        return false;
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
    // The grabs report their keys on the root window; key events for other windows go on to Qt.
    if (key->event != grab_->x.root)
        return false;
    const int digit = x11::digitOf(grab_->keys, key->detail, key->state);
    if (digit == 0)
        return false;
    if (kind == XCB_KEY_PRESS)
        Q_EMIT pressed(digit);
    // A matching release is swallowed too, though it emits nothing.
    return true;
}

} // namespace ovelin
