#pragma once

// Launch contexts for GIO. Internal to the platform library; include GLib before Qt.

#include "platform/linux/X11Support.h"

#include <QAbstractNativeEventFilter>
#include <QString>
#include <gio/gio.h>
#include <optional>

namespace ovelin::StartupNotification {

// A launch context that passes DISPLAY to children and, on X11, announces each launch of an
// entry with StartupNotify=true through the startup-notification protocol (a "new:" message
// with a server timestamp, "remove:" when the launch fails), so the desktop can show launch
// feedback and give the new window focus. Without X11 it only passes the environment.
// userTime: the X time of the user's input that asked for the launch (the click), which
// stamps the launch; 0 when unknown, and then the server's time is asked for on a short
// connection of its own. The caller owns the returned reference.
GAppLaunchContext* newContext(const std::optional<x11::Connection>& x,
                              xcb_timestamp_t userTime = 0);

// Remembers the time of the latest button or key event Qt's connection delivers (core or
// XInput2), for stamping launches with the click that asked for them. Main thread only; one per
// connection user, installed while it lives.
class UserTime : public QAbstractNativeEventFilter {
public:
    explicit UserTime(const std::optional<x11::Connection>& x);
    ~UserTime() override;
    xcb_timestamp_t latest() const { return latest_; }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    bool installed_ = false;
    uint8_t xiOpcode_ = 0;
    xcb_timestamp_t latest_ = 0;
};

// The text of one message: `kind` ("new" or "remove") followed by KEY=value pairs, values
// quoted when they hold spaces, quotes or backslashes.
QByteArray message(const char* kind, const QList<QPair<QByteArray, QString>>& fields);

} // namespace ovelin::StartupNotification
