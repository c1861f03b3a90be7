/*
 * Keeps a cache of where other applications' windows are on the X screen, decorations included,
 * and answers place() and frames() from it without asking the server. The root's client list
 * decides which windows are in the cache, and property, configure and reparent events refresh
 * single entries, each followed by changed(). clients_ is keyed by client window, while byFrame_
 * leads from the outermost window back to the client, because a move is reported for the frame.
 * The two have to be updated together. Rectangles are stored in device pixels and converted only
 * when handed out.
 */
#include "platform/linux/X11WindowFrames.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <cstring>

namespace ovelin {

namespace {

xcb_atom_t intern(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    // XCB_NONE when the request fails.
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

// The window's ancestor whose parent is the root: the frame a reparenting window manager made.
xcb_window_t topLevel(xcb_connection_t* c, xcb_window_t root, xcb_window_t window) {
    // Climbs one parent per round trip: for a client inside a wrapper inside a frame, the third
    // query finds the root as parent and the frame is returned. The limit of 8 bounds the waiting.
    // A failed query, as for a window destroyed meanwhile, gives XCB_NONE.
    for (int depth = 0; depth < 8; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
        if (!tree)
            return XCB_NONE;
        const xcb_window_t parent = tree->parent;
        std::free(tree);
        if (parent == root || parent == XCB_NONE)
            return window;
        window = parent;
    }
    return window;
}

} // namespace

X11WindowFrames::X11WindowFrames(const x11::Connection& x, QObject* parent)
    : WindowFrames(parent), x_(x), atoms_(x11::internAtoms(x.conn)) {
    currentDesktopAtom_ = intern(x_.conn, "_NET_CURRENT_DESKTOP");
    wmDesktopAtom_ = intern(x_.conn, "_NET_WM_DESKTOP");
    frameExtentsAtom_ = intern(x_.conn, "_NET_FRAME_EXTENTS");
    hiddenAtom_ = intern(x_.conn, "_NET_WM_STATE_HIDDEN");
    // Added to Qt's mask, never replacing it; selected before the first read.
    x11::addEventMask(x_.conn, x_.root, XCB_EVENT_MASK_PROPERTY_CHANGE);
    // Installed before the first read, though events reach it only once Qt dispatches them; by
    // then the cache is filled.
    QCoreApplication::instance()->installNativeEventFilter(this);
    readRoot();
    readClientList();
}

X11WindowFrames::~X11WindowFrames() {
    // The application object may already be gone at exit.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Device pixels to Qt's logical ones, rounded outwards so the result still covers the whole
// window. At a ratio of 1.5, x 100 and width 301 span 66.67 to 267.33, which becomes x 66 and
// width 202.
QRect X11WindowFrames::logical(const QRect& rect) {
    const qreal dpr = QGuiApplication::primaryScreen()
                          ? QGuiApplication::primaryScreen()->devicePixelRatio()
                          : 1.0;
    return QRectF(rect.x() / dpr, rect.y() / dpr, rect.width() / dpr, rect.height() / dpr)
        .toAlignedRect();
}

WindowPlace X11WindowFrames::place(xcb_window_t client) const {
    const auto it = clients_.constFind(client);
    if (it == clients_.constEnd())
        return {};
    WindowPlace place;
    // 0xFFFFFFFF is the desktop number of a window shown on all desktops; read() also uses it when
    // the property is missing.
    place.onCurrentWorkspace = it->desktop == 0xFFFFFFFF || it->desktop == currentDesktop_;
    if (!it->rect.isEmpty())
        place.frame = logical(it->rect);
    return place;
}

QList<QRect> X11WindowFrames::frames(Scope scope) const {
    const QByteArray activeClass = clients_.value(active_).wmClass;
    QList<QRect> out;
    for (auto it = clients_.begin(); it != clients_.end(); ++it) {
        const Client& c = it.value();
        if (!c.normal || c.hidden || c.rect.isEmpty() ||
            (c.desktop != 0xFFFFFFFF && c.desktop != currentDesktop_))
            continue;
        // An active window that is not in the cache, such as one of Ovelin's own, yields no
        // frames. Without the contains() test its empty class would match windows that set no
        // class.
        if (scope == Scope::activeApplication &&
            (active_ == XCB_NONE || !clients_.contains(active_) || c.wmClass != activeClass))
            continue;
        out.append(logical(c.rect));
    }
    return out;
}

void X11WindowFrames::readRoot() {
    const QList<uint32_t> desktop =
        x11::PropertyRequest(x_.conn, x_.root, currentDesktopAtom_, XCB_ATOM_CARDINAL, 1)
            .values32();
    // A missing property counts as desktop 0, and below as no active window.
    currentDesktop_ = desktop.value(0, 0);
    const QList<uint32_t> active =
        x11::PropertyRequest(x_.conn, x_.root, atoms_[x11::NetActiveWindow], XCB_ATOM_WINDOW, 1)
            .values32();
    active_ = active.value(0, XCB_NONE);
}

void X11WindowFrames::readClientList() {
    const QList<uint32_t> listed =
        x11::PropertyRequest(x_.conn, x_.root, atoms_[x11::NetClientList], XCB_ATOM_WINDOW,
                             1u << 16)
            .values32();
    const QList<xcb_window_t> own = x11::ownWindows();
    QHash<xcb_window_t, Client> next;
    for (const uint32_t w : listed) {
        if (own.contains(w))
            continue;
        // Known windows keep their entry without a new query, since their events keep it current;
        // only new ones cost round trips.
        auto it = clients_.find(w);
        if (it != clients_.end()) {
            next.insert(w, it.value());
            continue;
        }
        // Selected before reading, so a change during the read still arrives as an event.
        x11::addEventMask(x_.conn, w,
                          XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        Client c;
        if (read(w, c))
            next.insert(w, c);
    }
    clients_ = std::move(next);
    // Built anew so that frames of windows no longer listed do not linger.
    byFrame_.clear();
    for (auto it = clients_.begin(); it != clients_.end(); ++it)
        byFrame_.insert(it.value().frame, it.key());
}

bool X11WindowFrames::read(xcb_window_t window, Client& c) {
    // All four requests are sent before the first wait. If the window is gone, c stays untouched
    // and the uncollected replies are discarded by the destructors.
    x11::PropertyRequest type(x_.conn, window, atoms_[x11::NetWmWindowType], XCB_ATOM_ATOM, 16);
    x11::PropertyRequest state(x_.conn, window, atoms_[x11::NetWmState], XCB_ATOM_ATOM, 64);
    x11::PropertyRequest desktop(x_.conn, window, wmDesktopAtom_, XCB_ATOM_CARDINAL, 1);
    x11::PropertyRequest wmClass(x_.conn, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 256);
    const QList<uint32_t> types = type.values32();
    if (type.windowGone())
        return false;
    // A window that states no type counts as normal, and so do dialogs.
    c.normal = !types.contains(atoms_[x11::NetWmWindowTypeDock]) &&
               !types.contains(atoms_[x11::NetWmWindowTypeDesktop]);
    c.hidden = state.values32().contains(hiddenAtom_);
    c.desktop = desktop.values32().value(0, 0xFFFFFFFF);
    c.wmClass = wmClass.bytes().value_or(QByteArray());
    readFrame(window, c);
    return true;
}

void X11WindowFrames::readFrame(xcb_window_t window, Client& c) {
    // On failure here or at the geometry query, the previous rectangle stays.
    const xcb_window_t frame = topLevel(x_.conn, x_.root, window);
    if (frame == XCB_NONE)
        return;
    // A client that is its own frame already has these events selected. For a new frame they are
    // selected before its geometry is read, so no move in between is lost.
    if (frame != c.frame && frame != window)
        x11::addEventMask(x_.conn, frame, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    c.frame = frame;
    xcb_get_geometry_reply_t* g =
        xcb_get_geometry_reply(x_.conn, xcb_get_geometry(x_.conn, frame), nullptr);
    if (!g)
        return;
    // X sizes leave out the border while x and y are its outer corner: width 800 with border 2
    // covers 804.
    QRect rect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
    std::free(g);
    if (frame == window) {
        // Not reparented: the decorations the window manager or the client draws around it.
        const QList<uint32_t> e =
            x11::PropertyRequest(x_.conn, window, frameExtentsAtom_, XCB_ATOM_CARDINAL, 4)
                .values32();
        // The property's order is left, right, top, bottom. Extents 1, 1, 30, 1 turn 800 x 600 at
        // (100, 100) into 802 x 631 at (99, 70).
        if (e.size() == 4)
            rect.adjust(-int(e[0]), -int(e[2]), int(e[1]), int(e[3]));
    }
    c.rect = rect;
}

bool X11WindowFrames::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (e->window == x_.root) {
            if (e->atom == atoms_[x11::NetClientList]) {
                readClientList();
                Q_EMIT changed();
            } else if (e->atom == currentDesktopAtom_ || e->atom == atoms_[x11::NetActiveWindow]) {
                readRoot();
                Q_EMIT changed();
            }
            break;
        }
        auto it = clients_.find(e->window);
        if (it == clients_.end())
            break;
        if (e->atom == atoms_[x11::NetWmState] || e->atom == wmDesktopAtom_ ||
            e->atom == frameExtentsAtom_ || e->atom == atoms_[x11::NetWmWindowType]) {
            if (read(e->window, it.value())) {
                // The read may have found another frame than before.
                byFrame_.insert(it.value().frame, e->window);
                Q_EMIT changed();
            }
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        // The frame's own move or resize (its parent is the root), or an unreparented client's.
        const xcb_window_t client = byFrame_.value(e->window, XCB_NONE);
        // The same move can also be reported through the parent, with the parent in e->event; only
        // the window's own report is taken. For a framed client byFrame_ holds the frame, so the
        // client's own configure events find nothing.
        auto it = clients_.find(client);
        if (it == clients_.end() || e->event != e->window)
            break;
        if (e->window != client) {
            // A frame is a child of the root: the event says where it is, no need to ask.
            it.value().rect =
                QRect(e->x, e->y, e->width + 2 * e->border_width, e->height + 2 * e->border_width);
        } else {
            readFrame(client, it.value()); // its extents may have come with it
        }
        Q_EMIT changed();
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        auto it = clients_.find(e->window);
        if (it == clients_.end())
            break;
        // The old key must go before readFrame() overwrites the frame. If that fails, the insert
        // below puts the old one back.
        byFrame_.remove(it.value().frame);
        readFrame(e->window, it.value());
        byFrame_.insert(it.value().frame, e->window);
        Q_EMIT changed();
        break;
    }
    default:
        break;
    }
    // Only observes: Qt needs these events too.
    return false;
}

} // namespace ovelin
