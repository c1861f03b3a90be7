#pragma once

// A second X connection for the tests: it plays other clients (windows, docks with struts) and
// reads what the window manager publishes, independently of Qt's connection under test.

#include "x11support/XConnection.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <xcb/xcb.h>

namespace ovelin::testing {

class XClient : public XConnection {
public:
    // WM_CLASS instance of a window; empty when missing.
    QString instanceOf(xcb_window_t window);
    // Client windows whose WM_CLASS instance is the given one, in client list order.
    QList<xcb_window_t> clientsNamed(const QString& instance);

    // A managed top-level window with a WM_CLASS; mapped.
    xcb_window_t createWindow(const QString& instance, const QString& windowClass);
    // An unmanaged window at an exact place (override-redirect); mapped.
    xcb_window_t createOverlay(const QRect& rect);
    // Puts window on top of its siblings.
    void raise(xcb_window_t window);
    // A dock-type window reserving the given _NET_WM_STRUT_PARTIAL; mapped.
    xcb_window_t createDock(const QRect& rect, const QList<uint32_t>& strut);
    void setStrut(xcb_window_t window, const QList<uint32_t>& strut);
    // Plays a window manager that lags behind: an unmanaged window with a WM_CLASS that this
    // client lists in _NET_CLIENT_LIST itself (and later replaces the list again).
    xcb_window_t createUnlisted(const QString& instance, const QString& windowClass);
    void setClientList(const QList<xcb_window_t>& windows);
    void destroy(xcb_window_t window);
    // Sets _NET_WM_ICON: width, height and ARGB pixels of each image.
    void setIcon(xcb_window_t window, const QList<uint32_t>& icon);
    // Asks the window manager to add a _NET_WM_STATE (e.g. "_NET_WM_STATE_SKIP_TASKBAR").
    void addState(xcb_window_t window, const char* state);

    // Startup-notification messages sent to the root window since watchStartupMessages().
    void watchStartupMessages();
    QList<QByteArray> startupMessages();

private:
    void setWmClass(xcb_window_t window, const QString& instance, const QString& windowClass);

    QHash<xcb_window_t, QByteArray> partial_;
    QList<QByteArray> messages_;
};

} // namespace ovelin::testing
