#pragma once

#include "platform/api/WindowFrames.h"
#include "platform/api/Workspace.h"
#include "platform/linux/X11Support.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QHash>

namespace ovelin {

// Window frames on X11, on Qt's connection: the client list, the current desktop and the active
// window from root properties; each client's desktop, state and _NET_FRAME_EXTENTS from its own;
// and the frame window the window manager put around it (its top-level ancestor) from that
// frame's ConfigureNotify. Without reparenting the client's own geometry plus its extents is
// the frame. Main thread only.
class X11WindowFrames : public WindowFrames, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11WindowFrames(const x11::Connection& x, QObject* parent = nullptr);
    ~X11WindowFrames() override;

    QList<QRect> frames(Scope scope) const override;
    // The client's workspace and frame; everywhere when it is not listed.
    WindowPlace place(xcb_window_t client) const;

private:
    struct Client {
        xcb_window_t frame = XCB_NONE; // the top-level ancestor; the client itself unreparented
        QRect rect;                    // device pixels, root coordinates
        uint32_t desktop = 0xFFFFFFFF;
        bool normal = true;
        bool hidden = false;
        QByteArray wmClass;
    };

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    void readClientList();
    void readRoot();
    // Reads everything of one client again; false when it is gone.
    bool read(xcb_window_t window, Client& client);
    void readFrame(xcb_window_t window, Client& client);
    // Device pixels to Qt's global coordinates.
    static QRect logical(const QRect& rect);

    x11::Connection x_;
    xcb_atom_t currentDesktopAtom_ = XCB_NONE;
    xcb_atom_t wmDesktopAtom_ = XCB_NONE;
    xcb_atom_t frameExtentsAtom_ = XCB_NONE;
    xcb_atom_t hiddenAtom_ = XCB_NONE;
    std::array<xcb_atom_t, x11::AtomCount> atoms_{};
    QHash<xcb_window_t, Client> clients_;
    QHash<xcb_window_t, xcb_window_t> byFrame_; // frame -> client
    uint32_t currentDesktop_ = 0;
    xcb_window_t active_ = XCB_NONE;
};

} // namespace ovelin
