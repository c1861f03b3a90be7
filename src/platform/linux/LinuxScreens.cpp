/*
 * Keeps a cached list of screens with their usable areas and emits changed() when a recomputed
 * list differs from it. Qt's screen signals and X11 property events both end in the zero-interval
 * settle timer, whose timeout rebuilds the list and compares it. Struts are read when a window
 * enters the client list or changes its strut property and are then cached by window, so a rebuild
 * asks the server only for the root size. Without an X connection the list comes from Qt alone,
 * and each visible frame equals the full frame.
 */
#include "platform/linux/LinuxScreens.h"

#include "model/DisplayIdentifier.h"
#include "platform/linux/StrutGeometry.h"
#include "platform/linux/X11Support.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QTimer>
#include <cstdlib>

namespace ovelin {

namespace {

// The id is built from the same two names that mainScreen() uses to find the primary screen again,
// so both places must change together.
ScreenInfo describe(const QScreen* screen, const QRect& visible) {
    ScreenInfo info;
    info.id = DisplayIdentifier::fromNames(screen->name(), screen->model());
    const QString product =
        QStringLiteral("%1 %2").arg(screen->manufacturer(), screen->model()).simplified();
    // With no manufacturer and no model the pattern gives a single space, which simplified() makes
    // empty, so the id is shown instead.
    info.displayName = !product.isEmpty() ? product : info.id;
    info.frame = QRectF(screen->geometry());
    info.visibleFrame = QRectF(visible);
    return info;
}

} // namespace

struct LinuxScreens::Private : QAbstractNativeEventFilter {
    LinuxScreens* q = nullptr;
    std::optional<x11::Connection> x;
    std::array<xcb_atom_t, x11::AtomCount> atoms{};
    // Struts of other clients' windows, by window; windows without a strut are kept with an
    // empty entry so they are not asked again.
    QHash<xcb_window_t, StrutGeometry::Strut> struts;
    QList<ScreenInfo> current;
    QTimer settle;

    // Dereferences x without a check: the filter is installed only once a connection exists.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* pn = x11::asPropertyNotify(type, message);
        if (!pn)
            return false;
        if (pn->window == x->root && pn->atom == atoms[x11::NetClientList]) {
            readClientList();
        } else if ((pn->atom == atoms[x11::NetWmStrutPartial] ||
                    pn->atom == atoms[x11::NetWmStrut]) &&
                   struts.contains(pn->window)) {
            // Only windows already in the map are read again, which leaves out our own windows and
            // those not yet listed; readClientList() reads the latter when they appear.
            struts[pn->window] = readStrut(pn->window);
            settle.start();
        }
        // Returning false lets Qt go on handling the event.
        return false;
    }

    StrutGeometry::Strut readStrut(xcb_window_t w) {
        x11::PropertyRequest partial(x->conn, w, atoms[x11::NetWmStrutPartial], XCB_ATOM_CARDINAL,
                                     12);
        x11::PropertyRequest plain(x->conn, w, atoms[x11::NetWmStrut], XCB_ATOM_CARDINAL, 4);
        StrutGeometry::Strut s = partial.values32();
        // A full partial strut has 12 values. Anything shorter counts as missing, and the older
        // 4-value property is used; the result is empty when that is missing too.
        if (s.size() < 12)
            s = plain.values32();
        return s;
    }

    // Follows the client list: new windows are asked once for their struts and watched for
    // changes; gone windows are dropped.
    void readClientList() {
        const QList<uint32_t> clients =
            x11::PropertyRequest(x->conn, x->root, atoms[x11::NetClientList], XCB_ATOM_WINDOW,
                                 1u << 16)
                .values32();
        // Our own windows are left out, so the space they reserve does not shrink the visible
        // frames published here.
        const QList<xcb_window_t> own = x11::ownWindows();
        // Built from scratch: a window missing from the client list is dropped simply by not being
        // copied over.
        QHash<xcb_window_t, StrutGeometry::Strut> next;
        struct Pending {
            xcb_window_t window;
            x11::PropertyRequest partial, plain;
        };
        QList<xcb_window_t> added;
        for (uint32_t w : clients) {
            if (own.contains(w))
                continue;
            if (auto it = struts.constFind(w); it != struts.constEnd())
                next.insert(w, *it);
            else
                added.append(w);
        }
        // Hear about struts set or changed later; selected before reading so none is missed.
        x11::addEventMask(x->conn, added, XCB_EVENT_MASK_PROPERTY_CHANGE);
        std::vector<Pending> pending;
        pending.reserve(added.size());
        for (xcb_window_t w : added) {
            pending.push_back({w,
                               {x->conn, w, atoms[x11::NetWmStrutPartial], XCB_ATOM_CARDINAL, 12},
                               {x->conn, w, atoms[x11::NetWmStrut], XCB_ATOM_CARDINAL, 4}});
        }
        for (Pending& p : pending) {
            StrutGeometry::Strut s = p.partial.values32();
            if (s.size() < 12)
                s = p.plain.values32();
            next.insert(p.window, s);
        }
        // A new window without a strut also counts as a change here; publish() then finds an equal
        // list and stays silent.
        const bool changed = next != struts;
        struts = std::move(next);
        if (changed)
            settle.start();
    }

    QSize rootSize() const {
        // The reply is allocated with malloc and belongs to the caller. Without one the size
        // returned is invalid, and compute() then ignores the struts.
        xcb_get_geometry_reply_t* g =
            xcb_get_geometry_reply(x->conn, xcb_get_geometry(x->conn, x->root), nullptr);
        if (!g)
            return {};
        const QSize size(g->width, g->height);
        std::free(g);
        return size;
    }

    QList<ScreenInfo> compute() const {
        QList<StrutGeometry::Strut> all;
        for (const auto& s : struts) {
            if (!s.isEmpty())
                all.append(s);
        }
        // The round trip to the server is made only when some window has a strut.
        const QSize root = (x && !all.isEmpty()) ? rootSize() : QSize();
        QList<ScreenInfo> out;
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect geometry = screen->geometry();
            QRect visible = geometry;
            if (root.isValid()) {
                // Qt keeps a screen's native top left and scales only its size.
                const qreal dpr = screen->devicePixelRatio();
                const QRect native(geometry.topLeft(), geometry.size() * dpr);
                const QRect area = StrutGeometry::visibleArea(native, root, all);
                const QPoint origin = geometry.topLeft();
                // Back from native to Qt sizes. A 1920x1080 screen at (1920,0) with ratio 2 is
                // 3840x2160 native; if 64 native pixels are cut off its top, the area starts at
                // (1920,64) and the result is (1920,32) with size 1920x1048.
                visible = QRect(origin + (area.topLeft() - origin) / dpr, area.size() / dpr);
            }
            out.append(describe(screen, visible));
        }
        return out;
    }

    void publish() {
        QList<ScreenInfo> next = compute();
        if (next == current)
            return;
        // Replaced before the signal, so a slot that calls screens() gets the new list.
        current = std::move(next);
        Q_EMIT q->changed();
    }

    void watch(QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, q, [this] { settle.start(); });
    }
};

LinuxScreens::LinuxScreens(QObject* parent) : Screens(parent), d(std::make_unique<Private>()) {
    d->q = this;
    // Qt reports one xrandr change as several signals; they are folded into one changed().
    d->settle.setSingleShot(true);
    // Zero fires on the next pass of the event loop, and a further start() before that only
    // restarts the timer.
    d->settle.setInterval(0);
    connect(&d->settle, &QTimer::timeout, this, [this] { d->publish(); });
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* s) {
        d->watch(s);
        d->settle.start();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { d->settle.start(); });
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] { d->settle.start(); });
    for (QScreen* s : QGuiApplication::screens())
        d->watch(s);

    d->x = x11::Connection::fromQt();
    if (d->x) {
        d->atoms = x11::internAtoms(d->x->conn);
        // Selected before the client list is read, so a window that appears in between still
        // causes an event.
        x11::addEventMask(d->x->conn, d->x->root, XCB_EVENT_MASK_PROPERTY_CHANGE);
        QCoreApplication::instance()->installNativeEventFilter(d.get());
        d->readClientList();
        xcb_flush(d->x->conn);
    }
    d->current = d->compute();
    // The first list was just computed directly, so the timer that readClientList() may have
    // started has nothing left to do.
    d->settle.stop();
}

LinuxScreens::~LinuxScreens() {
    // The application object may already be gone when this is destroyed late.
    if (d->x && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(d.get());
}

QList<ScreenInfo> LinuxScreens::screens() const {
    return d->current;
}

std::optional<ScreenInfo> LinuxScreens::mainScreen() const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return std::nullopt;
    const QString id = DisplayIdentifier::fromNames(primary->name(), primary->model());
    // Searches the cached list, so a primary screen that was just added is not found until the
    // settle timer has fired.
    for (const ScreenInfo& s : d->current) {
        if (s.id == id)
            return s;
    }
    return std::nullopt;
}

} // namespace ovelin
