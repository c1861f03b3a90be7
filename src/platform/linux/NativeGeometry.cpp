/*
 * Converts between Qt's logical coordinates and X11 device pixels by scaling only the distance
 * from a screen's top left, which both spaces share. toLogical() rounds down and coveringPixels()
 * rounds up, and that pairing makes them agree on which pixel belongs where.
 */
#include "platform/linux/NativeGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ovelin::NativeGeometry {

namespace {

// Device pixels from the origin to a logical distance, for the first pixel at or past it.
int ceilScaled(int logicalDistance, qreal scale) {
    return int(std::ceil(logicalDistance * scale));
}

} // namespace

QRect ScreenSpace::native() const {
    return QRect(logical.topLeft(),
                 QSize(qRound(logical.width() * scale), qRound(logical.height() * scale)));
}

QPointF toLogical(QPoint native, const ScreenSpace& s) {
    const QPoint origin = s.logical.topLeft();
    const auto axis = [&](int value, int from, int last) {
        // At scale 2 with the origin at 1920, device pixel 1923 gives 1920 + floor(1.5) = 1921.
        const int v = from + int(std::floor((value - from) / s.scale));
        // std::clamp needs its upper bound not below the lower one, which an empty screen
        // rectangle would break without the max.
        return qreal(std::clamp(v, from, std::max(from, last)));
    };
    return QPointF(axis(native.x(), origin.x(), s.logical.right()),
                   axis(native.y(), origin.y(), s.logical.bottom()));
}

QRect coveringPixels(const QRect& r, const ScreenSpace& s) {
    const QPoint origin = s.logical.topLeft();
    const QPoint topLeft(origin.x() + ceilScaled(r.x() - origin.x(), s.scale),
                         origin.y() + ceilScaled(r.y() - origin.y(), s.scale));
    // Both edges are rounded up, so adjoining rectangles neither overlap nor leave a gap. At scale
    // 1.5 from origin 0, logical pixel 1 covers ceil(1.5) = 2 up to, not including, ceil(3) = 3.
    const QPoint end(origin.x() + ceilScaled(r.x() + r.width() - origin.x(), s.scale),
                     origin.y() + ceilScaled(r.y() + r.height() - origin.y(), s.scale));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

std::optional<ScreenSpace> screenAtNative(const QList<ScreenSpace>& screens, QPoint native) {
    std::optional<ScreenSpace> nearest;
    qint64 best = std::numeric_limits<qint64>::max();
    for (const ScreenSpace& s : screens) {
        const QRect n = s.native();
        if (n.contains(native))
            return s;
        const qint64 dx = std::max({n.left() - native.x(), 0, native.x() - n.right()});
        const qint64 dy = std::max({n.top() - native.y(), 0, native.y() - n.bottom()});
        // Squared distances in 64 bits; on a tie the earlier screen stays, and an empty list
        // returns nothing.
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = s;
        }
    }
    return nearest;
}

QList<ScreenSpace> currentScreens() {
    QList<ScreenSpace> out;
    for (const QScreen* screen : QGuiApplication::screens())
        out.append(ScreenSpace{screen->geometry(), screen->devicePixelRatio()});
    return out;
}

} // namespace ovelin::NativeGeometry
