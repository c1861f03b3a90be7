#pragma once

#include <QRectF>

class QPainter;

namespace ovelin {

struct TileBadge;

// Draws a launcher entry's count at the icon's top-right corner and its progress as a bar
// across the bottom of the icon. icon is the square the icon is drawn in; nothing is drawn
// further than a fifth of its side outside it.
// Mirrored (a right-to-left language), the pill takes the icon's other corner and progress runs
// the other way, as the desktop's own panels draw them.
void paintTileBadge(QPainter& painter, const QRectF& icon, const TileBadge& badge,
                    bool mirrored = false);

} // namespace ovelin
