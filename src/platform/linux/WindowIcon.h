#pragma once

#include <QImage>
#include <QList>
#include <cstdint>

namespace ovelin {

// _NET_WM_ICON as a window sets it: any number of images, each its width, its height, then
// width x height pixels of non-premultiplied ARGB, one 32-bit item per pixel.
namespace WindowIcon {

// Images larger than this on a side are not believed (a window can write anything).
inline constexpr uint32_t maxSide = 1024;

// The largest image in the property; a null image when there is none that is whole. An image
// whose size items run past the data, or are 0 or above maxSide, ends the reading.
QImage largest(const QList<uint32_t>& property);

} // namespace WindowIcon

} // namespace ovelin
