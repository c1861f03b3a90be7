#pragma once

// Small helpers over Qt's own xcb connection. Internal to the platform library.

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

namespace ovelin::x11 {

// Qt's connection and root window; nothing when the application does not run on xcb.
struct Connection {
    xcb_connection_t* conn = nullptr;
    xcb_window_t root = XCB_NONE;
    static std::optional<Connection> fromQt();
};

enum Atom : int {
    NetClientList,
    NetActiveWindow,
    NetWmPid,
    NetWmWindowType,
    NetWmWindowTypeNormal,
    NetWmWindowTypeDialog,
    NetWmState,
    NetWmStateSkipTaskbar,
    NetWmStrut,
    NetWmStrutPartial,
    NetWmWindowTypeDock,
    NetWmWindowTypeDesktop,
    GtkApplicationId,
    KdeNetWmDesktopFile,
    Utf8String,
    NetStartupInfoBegin,
    NetStartupInfo,
    NetWmName,
    NetCloseWindow,
    NetWmIcon,
    NetWmStateDemandsAttention,
    XdndAware,
    XdndPosition,
    XdndStatus,
    XdndDrop,
    XdndFinished,
    AtomCount
};

// Interns every atom above with one round trip.
std::array<xcb_atom_t, AtomCount> internAtoms(xcb_connection_t* conn);

// Adds mask bits to this client's event mask on a window, keeping the bits already selected
// (Qt selects its own events on the root window).
void addEventMask(xcb_connection_t* conn, xcb_window_t window, uint32_t mask);
void addEventMask(xcb_connection_t* conn, const QList<xcb_window_t>& windows, uint32_t mask);
// Takes mask out of this client's event mask on window; other bits stay.
void removeEventMask(xcb_connection_t* conn, xcb_window_t window, uint32_t mask);

// A property request whose reply is collected later, so many can be sent before the first wait.
class PropertyRequest {
public:
    PropertyRequest() = default;
    PropertyRequest(xcb_connection_t* conn, xcb_window_t window, xcb_atom_t property,
                    xcb_atom_t type, uint32_t longLength = 1024);
    PropertyRequest(PropertyRequest&& other) noexcept;
    PropertyRequest& operator=(PropertyRequest&& other) noexcept;
    PropertyRequest(const PropertyRequest&) = delete;
    PropertyRequest& operator=(const PropertyRequest&) = delete;
    ~PropertyRequest(); // discards an uncollected reply
    // Waits for the reply. 32-bit items (windows, atoms, cardinals); empty on error.
    QList<uint32_t> values32();
    // Waits for the reply. Raw 8-bit data; nothing on error or when the property is missing.
    std::optional<QByteArray> bytes();
    // After the reply was collected: the server answered BadWindow (the window is destroyed).
    bool windowGone() const { return windowGone_; }

private:
    xcb_get_property_reply_t* reply();

    xcb_connection_t* conn_ = nullptr;
    xcb_get_property_cookie_t cookie_{};
    bool pending_ = false;
    bool windowGone_ = false;
};

} // namespace ovelin::x11

namespace ovelin::x11 {

// Ovelin's own top-level windows (created through Qt in this process).
QList<xcb_window_t> ownWindows();

// The PropertyNotify event inside a native event of Qt's connection, or null.
const xcb_property_notify_event_t* asPropertyNotify(const QByteArray& type, void* message);

} // namespace ovelin::x11
