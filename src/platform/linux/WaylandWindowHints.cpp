/*
 * Turns roles, edges, reservations and focus requests into dynamic properties and a mask on the
 * QWindow, making no Wayland call itself. Each setter overwrites what an earlier call left, and
 * the two pointer setters share the window's single mask, so the later one wins.
 */
#include "platform/linux/WaylandWindowHints.h"

#include "platform/layershell/LayerProperties.h"

#include <QVariant>
#include <QWindow>

namespace ovelin {

void WaylandWindowHints::apply(QWindow& window, WindowRole role) {
    window.setProperty(
        layer::role,
        QString::fromLatin1(role == WindowRole::dock ? layer::barRole : layer::toastRole));
    // A notice takes no input at all.
    if (role == WindowRole::notification)
        setPointerPassthrough(window, true);
}

void WaylandWindowHints::setEdge(QWindow& window, EdgeReservation::Edge edge) {
    const char* name = edge == EdgeReservation::Edge::left    ? "left"
                       : edge == EdgeReservation::Edge::right ? "right"
                                                              : "bottom";
    if (window.property(layer::edge).toString() != QLatin1String(name))
        window.setProperty(layer::edge, QString::fromLatin1(name));
}

void WaylandWindowHints::setPointerPassthrough(QWindow& window, bool passthrough) {
    // An empty mask means the whole surface; a region beside the surface means none of it.
    window.setMask(passthrough ? QRegion(-1, -1, 1, 1) : QRegion());
}

// An empty area has to become the region beside the surface: passed on as an empty mask it would
// open the whole surface to the pointer instead of none of it.
void WaylandWindowHints::setPointerArea(QWindow& window, const QRect& area) {
    window.setMask(area.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(area));
}

void WaylandWindowHints::takeFocus(QWindow& window) {
    window.setProperty(layer::keyboard, true);
}

void WaylandWindowHints::releaseFocus(QWindow& window) {
    window.setProperty(layer::keyboard, false);
}

// Measures across the edge: a bottom area of 1920x48 gives its height, 48, and a left area of
// 48x1080 gives its width, also 48.
int WaylandWindowHints::depth(const std::optional<EdgeReservation>& reservation) {
    if (!reservation)
        return 0;
    return reservation->edge == EdgeReservation::Edge::bottom ? reservation->area.height()
                                                              : reservation->area.width();
}

// Without a reservation this writes 0, which replaces a depth set earlier.
void WaylandWindowHints::reserveEdge(QWindow& window,
                                     const std::optional<EdgeReservation>& reservation) {
    window.setProperty(layer::reservedDepth, depth(reservation));
}

} // namespace ovelin
