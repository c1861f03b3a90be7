#pragma once

namespace ovelin::SessionBusAddress {

// Call before anything connects to D-Bus (before the application object). When the session
// names no bus (DBUS_SESSION_BUS_ADDRESS unset) and there is none at the standard place
// ($XDG_RUNTIME_DIR/bus), libdbus and GIO would autolaunch one through the X server, which
// stalls start-up for seconds and leaves a stray daemon behind. Instead the standard address
// is set, so every connection fails at once and Ovelin runs without a bus.
// Returns false when there is no session bus (and says so on stderr, once).
bool preventAutolaunch();

} // namespace ovelin::SessionBusAddress
