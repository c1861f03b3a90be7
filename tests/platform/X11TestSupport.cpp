/*
 * Creates, changes and inspects X windows over a connection of its own, so a test can play the
 * other applications on the desktop. Requests are queued by xcb, so the public methods that send
 * changes flush before returning. Window properties a window manager reads at map time are set
 * between creation and mapping. Startup messages need watchStartupMessages() first;
 * startupMessages() then collects them in state that lasts from one call to the next.
 */
#include "X11TestSupport.h"

#include <cstdlib>
#include <cstring>

namespace ovelin::testing {

QString XClient::instanceOf(xcb_window_t window) {
    QString out;
    // The length 64 counts 32-bit units, so up to 256 bytes are read. A failed request, such as
    // one for a window already gone, gives a null reply and the result stays empty.
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        connection(),
        xcb_get_property(connection(), 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64),
        nullptr);
    if (r) {
        const QByteArray data(static_cast<const char*>(xcb_get_property_value(r)),
                              xcb_get_property_value_length(r));
        // WM_CLASS holds two NUL-terminated strings, instance first: "test-dock\0Test-dock\0"
        // splits to give "test-dock".
        out = QString::fromLocal8Bit(data.split('\0').value(0));
        std::free(r);
    }
    return out;
}

QList<xcb_window_t> XClient::clientsNamed(const QString& instance) {
    QList<xcb_window_t> out;
    for (xcb_window_t w : clientList()) {
        // Costs one round trip per listed window. An empty name matches windows without a
        // WM_CLASS.
        if (instanceOf(w) == instance)
            out.append(w);
    }
    return out;
}

void XClient::setWmClass(xcb_window_t w, const QString& instance, const QString& windowClass) {
    // Both terminators belong to the value and are counted in its size: 9 + 1 + 9 + 1 = 20 bytes
    // for the dock's class.
    const QByteArray value = instance.toLocal8Bit() + '\0' + windowClass.toLocal8Bit() + '\0';
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                        8, uint32_t(value.size()), value.constData());
}

xcb_window_t XClient::createWindow(const QString& instance, const QString& windowClass) {
    const xcb_window_t w = xcb_generate_id(connection());
    xcb_create_window(connection(), XCB_COPY_FROM_PARENT, w, root(), 0, 0, 120, 80, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Set before mapping, so the class is already there when the window manager takes the window
    // over.
    setWmClass(w, instance, windowClass);
    xcb_map_window(connection(), w);
    flush();
    return w;
}

xcb_window_t XClient::createUnlisted(const QString& instance, const QString& windowClass) {
    // Override-redirect keeps the window manager from managing this window, so a test has to list
    // it through setClientList().
    const xcb_window_t w = createOverlay(QRect(0, 0, 40, 40));
    setWmClass(w, instance, windowClass);
    flush();
    return w;
}

void XClient::setIcon(xcb_window_t window, const QList<uint32_t>& icon) {
    // With format 32 the length counts elements, not bytes: one 16x16 image is 2 + 256 = 258.
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window, atom("_NET_WM_ICON"),
                        XCB_ATOM_CARDINAL, 32, uint32_t(icon.size()), icon.constData());
    flush();
}

void XClient::setClientList(const QList<xcb_window_t>& windows) {
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, root(), atom("_NET_CLIENT_LIST"),
                        XCB_ATOM_WINDOW, 32, uint32_t(windows.size()), windows.constData());
    flush();
}

void XClient::raise(xcb_window_t window) {
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(connection(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    flush();
}

xcb_window_t XClient::createOverlay(const QRect& rect) {
    const xcb_window_t w = xcb_generate_id(connection());
    // One value for the one bit in the mask: override-redirect on, so the window is mapped without
    // the window manager placing it.
    const uint32_t values[] = {1};
    xcb_create_window(connection(), XCB_COPY_FROM_PARENT, w, root(), int16_t(rect.x()),
                      int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT,
                      values);
    xcb_map_window(connection(), w);
    flush();
    return w;
}

xcb_window_t XClient::createDock(const QRect& rect, const QList<uint32_t>& strut) {
    const xcb_window_t w = xcb_generate_id(connection());
    xcb_create_window(connection(), XCB_COPY_FROM_PARENT, w, root(), int16_t(rect.x()),
                      int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    setWmClass(w, QStringLiteral("test-dock"), QStringLiteral("Test-dock"));
    // This flushes while the window is still unmapped, so the strut is known before the dock
    // appears.
    setStrut(w, strut);
    xcb_map_window(connection(), w);
    flush();
    return w;
}

void XClient::setStrut(xcb_window_t w, const QList<uint32_t>& strut) {
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STRUT_PARTIAL"),
                        XCB_ATOM_CARDINAL, 32, uint32_t(strut.size()), strut.constData());
    flush();
}

void XClient::destroy(xcb_window_t w) {
    xcb_destroy_window(connection(), w);
    flush();
}

void XClient::addState(xcb_window_t w, const char* state) {
    xcb_client_message_event_t ev;
    // Zeroing leaves data32[2] at 0, meaning there is no second state to change.
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = atom("_NET_WM_STATE");
    ev.data.data32[0] = 1; // add
    ev.data.data32[1] = atom(state);
    ev.data.data32[3] = 2;
    xcb_send_event(connection(), 0, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ev));
    flush();
}

void XClient::watchStartupMessages() {
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection(), root(), XCB_CW_EVENT_MASK, &mask);
    // The reply proves the server has handled the new event mask, so a message sent after this
    // returns is not missed.
    xcb_get_input_focus_reply_t* sync =
        xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    std::free(sync);
}

QList<QByteArray> XClient::startupMessages() {
    const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom("_NET_STARTUP_INFO");
    while (xcb_generic_event_t* e = xcb_poll_for_event(connection())) {
        // The top bit marks events sent by another client, as these are, and must be masked off
        // before comparing.
        if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            auto* cm = reinterpret_cast<xcb_client_message_event_t*>(e);
            if (cm->type == begin || cm->type == more) {
                // Text is gathered per window, since senders may interleave. An unfinished message
                // waits here for a later call.
                QByteArray& text = partial_[cm->window];
                if (cm->type == begin)
                    text.clear();
                const QByteArray piece(reinterpret_cast<const char*>(cm->data.data8), 20);
                const qsizetype end = piece.indexOf('\0');
                // A piece carries up to 20 bytes and a NUL ends the message. 45 bytes arrive as
                // 20, 20 and 5; exactly 20 bytes need another piece that starts with the NUL.
                text += piece.left(end < 0 ? 20 : end);
                if (end >= 0)
                    messages_.append(partial_.take(cm->window));
            }
        }
        std::free(e);
    }
    // Messages accumulate: earlier ones are returned again on later calls.
    return messages_;
}

} // namespace ovelin::testing
