/*
 * Lets a test ask the X server about windows, properties, pixels and input state, and change some
 * of them, over the one connection that connection() hands out. Queries send a request and block
 * on its reply, turning a missing reply into an empty, zero or false result instead of an error.
 * Changes have no reply to wait for, so they end in a flush, and a test has to wait for their
 * effect itself. Button presses travel a longer path: createClickCatcher makes a window that
 * selects them, and receivedPress later drains them from the connection's event queue into
 * pressed_.
 */
#include "x11support/X11Probe.h"

#include <cstdlib>
#include <cstring>
#include <xcb/shape.h>

namespace ovelin::testing {

QRect X11Probe::geometry(xcb_window_t w) {
    XReply<xcb_get_geometry_reply_t> g{
        xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), w), nullptr)};
    // The geometry reply's own position is relative to the parent, which may be a window manager's
    // frame. Translating the window's (0, 0) to the root gives its place on the screen instead.
    XReply<xcb_translate_coordinates_reply_t> t{xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), w, root(), 0, 0), nullptr)};
    if (!g || !t)
        return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

// Reads at most 64 atoms, since the request counts its length in 32-bit units. An atom whose name
// can't be fetched is skipped, so the list may be shorter than the property.
QStringList X11Probe::atomNames(xcb_window_t w, const char* property) {
    QStringList names;
    XReply<xcb_get_property_reply_t> p{xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, w, atom(property), XCB_ATOM_ATOM, 0, 64),
        nullptr)};
    if (!p || p->format != 32)
        return names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(p.p));
    // The value length is in bytes: 12 bytes make 3 atoms.
    for (int i = 0; i < xcb_get_property_value_length(p.p) / 4; ++i) {
        XReply<xcb_get_atom_name_reply_t> n{xcb_get_atom_name_reply(
            connection(), xcb_get_atom_name(connection(), atoms[i]), nullptr)};
        if (n)
            names << QString::fromLatin1(xcb_get_atom_name_name(n.p),
                                         xcb_get_atom_name_name_length(n.p));
    }
    return names;
}

std::optional<std::uint32_t> X11Probe::cardinal(xcb_window_t w, const char* property) {
    XReply<xcb_get_property_reply_t> p{xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, w, atom(property), XCB_ATOM_CARDINAL, 0, 1),
        nullptr)};
    // An absent property answers with format 0, and one of another type answers with its real
    // format but no value bytes, so both checks are needed before reading.
    if (!p || p->format != 32 || xcb_get_property_value_length(p.p) < 4)
        return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(p.p));
}

// Nullopt means no usable property. A property that holds window 0 still comes back as a value.
std::optional<xcb_window_t> X11Probe::windowProperty(xcb_window_t w, const char* property) {
    XReply<xcb_get_property_reply_t> p{xcb_get_property_reply(
        connection(), xcb_get_property(connection(), 0, w, atom(property), XCB_ATOM_WINDOW, 0, 1),
        nullptr)};
    if (!p || p->format != 32 || xcb_get_property_value_length(p.p) < 4)
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(p.p));
}

QList<std::uint32_t> X11Probe::cardinals(xcb_window_t w, const char* property) {
    QList<std::uint32_t> values;
    XReply<xcb_get_property_reply_t> p{xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), 0, w, atom(property), XCB_ATOM_CARDINAL, 0, 64), nullptr)};
    if (!p || p->format != 32)
        return values;
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(p.p));
    for (int i = 0; i < xcb_get_property_value_length(p.p) / 4; ++i)
        values << v[i];
    return values;
}

namespace {
// Rectangles are relative to the window's origin, not the root. An empty list can mean an empty
// shape or a failed request.
QList<QRect> shapeRectangles(xcb_connection_t* c, xcb_window_t w, xcb_shape_kind_t kind) {
    QList<QRect> rects;
    XReply<xcb_shape_get_rectangles_reply_t> r{
        xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, w, kind), nullptr)};
    if (!r)
        return rects;
    const xcb_rectangle_t* v = xcb_shape_get_rectangles_rectangles(r.p);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(r.p); ++i)
        rects << QRect(v[i].x, v[i].y, v[i].width, v[i].height);
    return rects;
}
} // namespace

QList<QRect> X11Probe::inputShape(xcb_window_t w) {
    return shapeRectangles(connection(), w, XCB_SHAPE_SK_INPUT);
}

QList<QRect> X11Probe::boundingShape(xcb_window_t w) {
    return shapeRectangles(connection(), w, XCB_SHAPE_SK_BOUNDING);
}

// An unshaped window still reports its default rectangle through boundingShape, so only this flag
// tells whether a shape was set.
bool X11Probe::hasBoundingShape(xcb_window_t w) {
    XReply<xcb_shape_query_extents_reply_t> r{xcb_shape_query_extents_reply(
        connection(), xcb_shape_query_extents(connection(), w), nullptr)};
    return r && r->bounding_shaped;
}

void X11Probe::setRootColor(std::uint32_t rgb) {
    xcb_change_window_attributes(connection(), root(), XCB_CW_BACK_PIXEL, &rgb);
    // Changing the background pixel repaints nothing by itself. Clearing does, and a zero width
    // and height reach to the window's far edges.
    xcb_clear_area(connection(), 0, root(), 0, 0, 0, 0);
    flush();
}

// Reads through the root, so windows covering that point are included. The top byte is masked off,
// and a failed read returns 0, the same as black.
std::uint32_t X11Probe::screenPixel(int x, int y) {
    XReply<xcb_get_image_reply_t> r{
        xcb_get_image_reply(connection(),
                            xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, root(),
                                          std::int16_t(x), std::int16_t(y), 1, 1, ~0u),
                            nullptr)};
    if (!r || xcb_get_image_data_length(r.p) < 4)
        return 0;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, xcb_get_image_data(r.p), 4);
    return pixel & 0xFFFFFF;
}

// Looks only at direct children of the root, in the server's bottom-to-top stacking order.
QList<QRect> X11Probe::inputOnlyOverlays() {
    QList<QRect> out;
    XReply<xcb_query_tree_reply_t> tree{
        xcb_query_tree_reply(connection(), xcb_query_tree(connection(), root()), nullptr)};
    if (!tree)
        return out;
    const xcb_window_t* children = xcb_query_tree_children(tree.p);
    for (int i = 0; i < xcb_query_tree_children_length(tree.p); ++i) {
        XReply<xcb_get_window_attributes_reply_t> a{xcb_get_window_attributes_reply(
            connection(), xcb_get_window_attributes(connection(), children[i]), nullptr)};
        if (a && a->_class == XCB_WINDOW_CLASS_INPUT_ONLY && a->override_redirect &&
            a->map_state == XCB_MAP_STATE_VIEWABLE)
            out << geometry(children[i]);
    }
    return out;
}

// Ends with a one-pixel relative motion instead of a warp: for x = 100 it warps to 99, then moves
// by 1.
void X11Probe::movePointer(int x, int y) {
    warp(x - 1, y);
    fakeRelativeMotion(1, 0);
}

xcb_window_t X11Probe::createClickCatcher(const QRect& rect) {
    const xcb_window_t w = xcb_generate_id(connection());
    // Values must follow the order of the mask bits: override-redirect first, which keeps a window
    // manager from managing the window, then the event mask receivedPress depends on.
    const std::uint32_t values[] = {1, XCB_EVENT_MASK_BUTTON_PRESS};
    xcb_create_window(connection(), XCB_COPY_FROM_PARENT, w, root(), std::int16_t(rect.x()),
                      std::int16_t(rect.y()), std::uint16_t(rect.width()),
                      std::uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(connection(), w);
    flush();
    return w;
}

void X11Probe::maximize(xcb_window_t window) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("_NET_WM_STATE");
    event.data.data32[0] = 1; // add
    event.data.data32[1] = atom("_NET_WM_STATE_MAXIMIZED_VERT");
    event.data.data32[2] = atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    event.data.data32[3] = 2; // from a pager or the user
    // Window managers listen for such requests on the root, so the message goes there while
    // event.window names the window meant. Both maximized states travel in one message.
    xcb_send_event(connection(), 0, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    flush();
}

void X11Probe::lower(xcb_window_t window) {
    // With no sibling given, this means the bottom of the whole stack.
    const std::uint32_t below = XCB_STACK_MODE_BELOW;
    xcb_configure_window(connection(), window, XCB_CONFIG_WINDOW_STACK_MODE, &below);
    flush();
}

void X11Probe::setShowingDesktop(bool on) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    // The request concerns the whole desktop, so it names the root instead of a client window.
    event.window = root();
    event.type = atom("_NET_SHOWING_DESKTOP");
    event.data.data32[0] = on ? 1 : 0;
    xcb_send_event(connection(), 0, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    flush();
}

// Finds out by trying to take the grab. Only "already grabbed" counts as true; a missing reply or
// another refusal gives false.
bool X11Probe::pointerGrabbedElsewhere() {
    xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
        connection(),
        xcb_grab_pointer(connection(), 0, root(), 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                         XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    const bool elsewhere = reply && reply->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
    if (reply && reply->status == XCB_GRAB_STATUS_SUCCESS) {
        // The attempt succeeded, so the grab is given back at once; otherwise this probe would
        // keep the pointer from other clients.
        xcb_ungrab_pointer(connection(), XCB_CURRENT_TIME);
        xcb_flush(connection());
    }
    std::free(reply);
    return elsewhere;
}

// XCB_NONE stands for both an unowned selection and a failed request.
xcb_window_t X11Probe::selectionOwner(const char* selection) {
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection(), xcb_get_selection_owner(connection(), atom(selection)), nullptr);
    const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    return owner;
}

// Closes the connection of the client that created the window, so its other windows are affected
// too.
void X11Probe::killClient(xcb_window_t window) {
    xcb_kill_client(connection(), window);
    flush();
}

// Never blocks: it takes what is queued and discards events other than presses. Presses for other
// windows are kept in pressed_, so asking about one window doesn't lose another's, and a window
// once pressed stays reported.
bool X11Probe::receivedPress(xcb_window_t window) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection())) {
        // The high bit marks events sent by a client, so 0x84 and 0x04 both count as a press.
        if ((e->response_type & 0x7f) == XCB_BUTTON_PRESS)
            pressed_ << reinterpret_cast<xcb_button_press_event_t*>(e)->event;
        std::free(e);
    }
    return pressed_.contains(window);
}

} // namespace ovelin::testing
