#pragma once

// A second X connection for the tests: it plays other clients (windows, docks with struts) and
// reads what the window manager publishes, independently of Qt's connection under test.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTest>
#include <xcb/xcb.h>

// Waits for X events until a condition holds (the event loop runs meanwhile; no sleeping).
#define OVELIN_WAIT_UNTIL(cond, ms)                                                                \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(cond); }, ms)) << "waited for: " #cond
#define OVELIN_WAIT_EQ(a, b, ms)                                                                   \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return (a) == (b); }, ms);                                     \
        ASSERT_EQ(a, b);                                                                           \
    } while (false)

namespace ovelin::testing {

class XClient {
public:
    XClient();
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool ok() const { return m_conn != nullptr; }
    // True once the window manager manages new windows. It owns the screen a moment before it
    // starts managing, and a window mapped in between stays unmanaged: map a probe again until
    // it shows up in _NET_CLIENT_LIST.
    bool waitForWindowManager();
    xcb_atom_t atom(const char* name);

    QList<xcb_window_t> clientList();
    xcb_window_t activeWindow();
    // WM_CLASS instance of a window; empty when missing.
    QString instanceOf(xcb_window_t window);
    // Client windows whose WM_CLASS instance is the given one, in client list order.
    QList<xcb_window_t> clientsNamed(const QString& instance);

    // A managed top-level window with a WM_CLASS; mapped.
    xcb_window_t createWindow(const QString& instance, const QString& windowClass);
    // An unmanaged window at an exact place (override-redirect); mapped.
    xcb_window_t createOverlay(const QRect& rect);
    // A dock-type window reserving the given _NET_WM_STRUT_PARTIAL; mapped.
    xcb_window_t createDock(const QRect& rect, const QList<uint32_t>& strut);
    void setStrut(xcb_window_t window, const QList<uint32_t>& strut);
    void destroy(xcb_window_t window);
    // Asks the window manager to add a _NET_WM_STATE (e.g. "_NET_WM_STATE_SKIP_TASKBAR").
    void addState(xcb_window_t window, const char* state);

    // XTest input: a relative move (raw events) and a button press and release.
    void fakeRelativeMotion(int dx, int dy);
    void fakeClick(uint8_t button);
    // Moves the pointer without input events.
    void warp(int x, int y);

    // Startup-notification messages sent to the root window since watchStartupMessages().
    void watchStartupMessages();
    QList<QByteArray> startupMessages();

    void flush() { xcb_flush(m_conn); }

private:
    void setWmClass(xcb_window_t window, const QString& instance, const QString& windowClass);

    xcb_connection_t* m_conn = nullptr;
    QHash<xcb_window_t, QByteArray> m_partial;
    QList<QByteArray> m_messages;
    xcb_window_t m_root = XCB_NONE;
};

} // namespace ovelin::testing
