#pragma once

#include <QPainterPath>
#include <QRegion>

namespace ovelin {

// The pixels a filled path covers at least half of, as a region in the path's coordinates (one
// logical pixel each): the edge an antialiased painting of the path shows when everything outside
// the region is cut away.
QRegion outlineRegion(const QPainterPath& path);

} // namespace ovelin
