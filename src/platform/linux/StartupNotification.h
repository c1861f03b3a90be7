#pragma once

// Launch contexts for GIO. Internal to the platform library; include GLib before Qt.

#include "platform/linux/X11Support.h"

#include <QString>
#include <gio/gio.h>
#include <optional>

namespace ovelin::StartupNotification {

// A launch context that passes DISPLAY to children and, on X11, announces each launch of an
// entry with StartupNotify=true through the startup-notification protocol (a "new:" message
// with a server timestamp, "remove:" when the launch fails), so the desktop can show launch
// feedback and give the new window focus. Without X11 it only passes the environment.
// The caller owns the returned reference.
GAppLaunchContext* newContext(const std::optional<x11::Connection>& x);

// The text of one message: `kind` ("new" or "remove") followed by KEY=value pairs, values
// quoted when they hold spaces, quotes or backslashes.
QByteArray message(const char* kind, const QList<QPair<QByteArray, QString>>& fields);

} // namespace ovelin::StartupNotification
