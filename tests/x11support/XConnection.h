#pragma once

// A second X connection for the tests, independent of Qt's connection under test: it reads what
// the server and the window manager publish and gives XTest input as a real mouse would.
// Test folders derive their own helpers from it.

#include <QList>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <cstdlib>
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

// Frees an xcb reply when it goes out of scope.
template <typename T> struct XReply {
    explicit XReply(T* reply) : p(reply) {}
    ~XReply() { std::free(p); }
    XReply(const XReply&) = delete;
    XReply& operator=(const XReply&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
    T* p;
};

class XConnection {
public:
    XConnection();
    ~XConnection();
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;

    bool ok() const { return conn_ != nullptr; }
    // True once the window manager manages new windows. It owns the screen a moment before it
    // starts managing, and drops map requests made in between: map a probe again until it shows
    // up in _NET_CLIENT_LIST.
    bool waitForWindowManager();
    xcb_atom_t atom(const char* name);

    QList<xcb_window_t> clientList();
    xcb_window_t activeWindow();
    bool isViewable(xcb_window_t window);

    // XTest input: a relative move (raw events, as from a real mouse) and a button press and
    // release where the pointer is.
    void fakeRelativeMotion(int dx, int dy);
    void click(std::uint8_t button = 1);
    // Half a click, for drags.
    void press(std::uint8_t button = 1);
    void release(std::uint8_t button = 1);
    // Moves the pointer without input events.
    void warp(int x, int y);

    void flush() { xcb_flush(conn_); }

    static bool xrandr(const QStringList& arguments);

protected:
    xcb_connection_t* connection() const { return conn_; }
    xcb_window_t root() const { return root_; }

private:
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
};

} // namespace ovelin::testing
