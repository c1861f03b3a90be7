/*
 * Looks for a session bus in the environment, then as a socket on disk, and otherwise pins the
 * address to that socket's path.
 */
#include "platform/linux/SessionBusAddress.h"

#include <QByteArray>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace ovelin::SessionBusAddress {

bool preventAutolaunch() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // An empty or relative value falls back by user id: 1000 gives /run/user/1000/bus.
    if (runtime.isEmpty() || !runtime.startsWith('/'))
        runtime = "/run/user/" + QByteArray::number(getuid());
    const QByteArray socket = runtime + "/bus";
    struct stat st {};
    if (::stat(socket.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
        return true; // found there by libdbus and GIO without autolaunching
    // A second call now returns true at the first check.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket);
    std::fputs("ovelin: no D-Bus session bus; running without it (no tray menu over D-Bus, "
               "no media players)\n",
               stderr);
    return false;
}

} // namespace ovelin::SessionBusAddress
