#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <optional>

// Qt's device-independent global coordinates and the X server's device pixels, for one screen.
// Qt keeps a screen's native top left and divides only distances from it by the scale, so the
// two spaces share each screen's origin.
namespace ovelin::NativeGeometry {

struct ScreenSpace {
    QRect logical; // QScreen::geometry()
    qreal scale = 1;
    // The screen's device pixels on the root window.
    QRect native() const;
    bool operator==(const ScreenSpace&) const = default;
};

// The logical pixel a device pixel lies in: whole numbers, never outside the screen. (Qt's own
// QCursor::pos() rounds to the nearest, so at 2x the last device row of a screen lands one past
// its last logical row, off the screen.)
QPointF toLogical(QPoint native, const ScreenSpace& screen);

// The device pixels whose logical pixel lies in a logical rectangle: what an input-only window
// must cover to catch exactly the positions that toLogical() puts in the rectangle.
QRect coveringPixels(const QRect& logical, const ScreenSpace& screen);

// The screen holding a device pixel, else the nearest one.
std::optional<ScreenSpace> screenAtNative(const QList<ScreenSpace>& screens, QPoint native);

// Qt's screens now (main thread).
QList<ScreenSpace> currentScreens();

} // namespace ovelin::NativeGeometry
