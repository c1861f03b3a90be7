#include "platform/linux/X11WindowHints.h"

#include "platform/linux/X11CompositorWatch.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace ovelin {

namespace {

constexpr std::array<const char*, X11WindowHints::atomCount> atomNames{
    "_NET_WM_STRUT_PARTIAL",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_WINDOW_TYPE_NOTIFICATION",
    "_NET_WM_DESKTOP",
    "_NET_WM_STATE",
    "_NET_WM_STATE_STICKY",
    "_NET_WM_STATE_ABOVE",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_WM_STATE_SKIP_PAGER",
    "_NET_ACTIVE_WINDOW"};

void setAtoms(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, const std::uint32_t* atoms,
              std::uint32_t count) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, XCB_ATOM_ATOM, 32, count, atoms);
}

xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Qt keeps a screen's native top left and scales only distances from it.
QRect toNative(const QRect& r, const QWindow& window) {
    const QScreen* screen = window.screen();
    const qreal dpr = window.devicePixelRatio();
    if (!screen || dpr == 1)
        return r;
    const QPoint origin = screen->geometry().topLeft();
    return QRect(origin + (r.topLeft() - origin) * dpr, r.size() * dpr);
}

} // namespace

X11WindowHints::X11WindowHints() = default;
X11WindowHints::~X11WindowHints() = default;

bool X11WindowHints::cutsToOutline() const {
    return compositor_ && !compositor_->active();
}

void X11WindowHints::setOutlineSource(QWindow& window, std::function<QRegion()> source) {
    std::erase_if(outlined_, [&](const Outlined& o) { return !o.window || o.window == &window; });
    if (!source)
        return;
    if (!compositor_) {
        if (!qtConnection())
            return;
        compositor_ = std::make_unique<X11CompositorWatch>();
        QObject::connect(compositor_.get(), &X11CompositorWatch::activeChanged, compositor_.get(),
                         [this] { applyOutlines(); });
    }
    outlined_.push_back(Outlined{&window, std::move(source), {}, false});
    if (cutsToOutline())
        cut(outlined_.back());
}

void X11WindowHints::outlineChanged(QWindow& window) {
    if (!cutsToOutline())
        return;
    for (Outlined& o : outlined_) {
        if (o.window == &window)
            cut(o);
    }
}

void X11WindowHints::cut(Outlined& o) {
    // One shape request per real change: the source is asked on every layout or animation step.
    QRegion outline = o.source();
    if (o.cut && outline == o.applied)
        return;
    o.applied = std::move(outline);
    o.cut = true;
    o.window->setMask(o.applied);
}

void X11WindowHints::applyOutlines() {
    // Qt sends the bounding shape (an empty region takes it away); the input shape is separate
    // and stays as set, and the server takes input only where both shapes allow it.
    const bool cutting = cutsToOutline();
    for (Outlined& o : outlined_) {
        if (!o.window)
            continue;
        if (cutting) {
            cut(o);
        } else if (o.cut) {
            o.cut = false;
            o.window->setMask(QRegion());
        }
    }
}

std::uint32_t X11WindowHints::atom(xcb_connection_t* c, Atom which) {
    if (!interned_) {
        // All requests first, then all replies: one round trip for the lot.
        std::array<xcb_intern_atom_cookie_t, atomCount> cookies{};
        for (std::size_t i = 0; i < atomCount; ++i)
            cookies[i] = xcb_intern_atom(
                c, 0, static_cast<std::uint16_t>(std::strlen(atomNames[i])), atomNames[i]);
        bool all = true;
        for (std::size_t i = 0; i < atomCount; ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
            atoms_[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            all = all && reply;
            std::free(reply);
        }
        // A lost connection answers nothing; the next use asks again.
        interned_ = all;
    }
    return atoms_[which];
}

quint32 X11WindowHints::activeWindow() {
    xcb_connection_t* c = qtConnection();
    if (!c)
        return 0;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom(c, Atom::netActiveWindow), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    quint32 window = 0;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        window = *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return window;
}

void X11WindowHints::takeFocus(QWindow& window) {
    xcb_connection_t* c = qtConnection();
    if (!c)
        return;
    // Window managers do not focus dock windows when asked (_NET_ACTIVE_WINDOW); the focus is
    // set directly, as a menu's grab would. Focus-follows-mouse managers may take it back when
    // the pointer moves; the walk then ends.
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, xcb_window_t(window.winId()), XCB_CURRENT_TIME);
    xcb_flush(c);
}

void X11WindowHints::setPointerPassthrough(QWindow& window, bool passthrough) {
    xcb_connection_t* c = qtConnection();
    if (!c)
        return;
    const auto w = static_cast<xcb_window_t>(window.winId());
    if (passthrough) {
        // An empty input shape: every click reaches the window behind.
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, w,
                             0, 0, 0, nullptr);
    } else {
        // No input shape at all: the server then uses the window's own rectangle, which
        // follows every later resize. (A rectangle of today's size would not.)
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, w, 0, 0, XCB_PIXMAP_NONE);
    }
    xcb_flush(c);
}

void X11WindowHints::setPointerArea(QWindow& window, const QRect& area) {
    xcb_connection_t* c = qtConnection();
    if (!c)
        return;
    // Window coordinates scale from the window's own origin; each border is rounded as Qt
    // rounds the window's size.
    const qreal dpr = window.devicePixelRatio();
    const int left = qRound(area.x() * dpr);
    const int top = qRound(area.y() * dpr);
    const xcb_rectangle_t r{
        static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
        static_cast<std::uint16_t>(std::max(0, qRound((area.x() + area.width()) * dpr) - left)),
        static_cast<std::uint16_t>(std::max(0, qRound((area.y() + area.height()) * dpr) - top))};
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED,
                         static_cast<xcb_window_t>(window.winId()), 0, 0, 1, &r);
    xcb_flush(c);
}

void X11WindowHints::reserveEdge(QWindow& window,
                                 const std::optional<EdgeReservation>& reservation) {
    xcb_connection_t* c = qtConnection();
    if (!c)
        return;
    const auto w = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t partialAtom = atom(c, strutPartial);
    // Only the partial form: the older _NET_WM_STRUT would take the whole edge of the desktop.
    if (!reservation) {
        xcb_delete_property(c, w, partialAtom);
        xcb_flush(c);
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_get_geometry_reply_t* root =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, screen->root), nullptr);
    if (!root)
        return;
    const int rootWidth = root->width;
    const int rootHeight = root->height;
    std::free(root);

    // left, right, top, bottom, then the inclusive start and end of each along its edge.
    std::array<std::uint32_t, 12> strut{};
    const QRect a = toNative(reservation->area, window);
    switch (reservation->edge) {
    case EdgeReservation::Edge::left:
        strut[0] = std::uint32_t(std::max(0, a.x() + a.width()));
        strut[4] = std::uint32_t(std::max(0, a.y()));
        strut[5] = std::uint32_t(std::max(0, a.y() + a.height() - 1));
        break;
    case EdgeReservation::Edge::right:
        strut[1] = std::uint32_t(std::max(0, rootWidth - a.x()));
        strut[6] = std::uint32_t(std::max(0, a.y()));
        strut[7] = std::uint32_t(std::max(0, a.y() + a.height() - 1));
        break;
    case EdgeReservation::Edge::bottom:
        strut[3] = std::uint32_t(std::max(0, rootHeight - a.y()));
        strut[10] = std::uint32_t(std::max(0, a.x()));
        strut[11] = std::uint32_t(std::max(0, a.x() + a.width() - 1));
        break;
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, partialAtom, XCB_ATOM_CARDINAL, 32, 12,
                        strut.data());
    xcb_flush(c);
}

void X11WindowHints::apply(QWindow& window, WindowRole role) {
    xcb_connection_t* c = qtConnection();
    if (!c)
        return;
    const auto w = static_cast<xcb_window_t>(window.winId());

    const std::uint32_t type =
        role == WindowRole::dock ? atom(c, typeDock) : atom(c, typeNotification);
    setAtoms(c, w, atom(c, windowType), &type, 1);

    const std::uint32_t allDesktops = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, desktop), XCB_ATOM_CARDINAL, 32, 1,
                        &allDesktops);

    // The window is unmapped here, so the state property is ours to write; Qt merges its own
    // states into it when it maps the window.
    const std::array<std::uint32_t, 4> states{atom(c, stateSticky), atom(c, stateAbove),
                                              atom(c, stateSkipTaskbar), atom(c, stateSkipPager)};
    setAtoms(c, w, atom(c, state), states.data(), static_cast<std::uint32_t>(states.size()));
    xcb_flush(c);
}

} // namespace ovelin
