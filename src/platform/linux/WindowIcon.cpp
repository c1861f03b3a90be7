/*
 * Walks the images packed one after another in the property, remembers where the largest whole one
 * starts, and copies only that one into a QImage once the walk is over.
 */
#include "platform/linux/WindowIcon.h"

namespace ovelin::WindowIcon {

QImage largest(const QList<uint32_t>& property) {
    qsizetype bestAt = -1;
    uint32_t bestWidth = 0, bestHeight = 0;
    qsizetype at = 0;
    const qsizetype n = property.size();
    while (n - at >= 2) {
        const uint32_t w = property[at];
        const uint32_t h = property[at + 1];
        if (w == 0 || h == 0 || w > maxSide || h > maxSide)
            break;
        const qsizetype pixels = qsizetype(w) * qsizetype(h); // at most 2^20: no overflow
        if (pixels > n - at - 2)
            break;
        // On equal areas the earlier image stays.
        if (qsizetype(w) * h > qsizetype(bestWidth) * bestHeight) {
            bestAt = at + 2;
            bestWidth = w;
            bestHeight = h;
        }
        // Steps over header and pixels: a 16 x 16 image at 0 puts the next header at 258.
        at += 2 + pixels;
    }
    if (bestAt < 0)
        return {};
    QImage image(int(bestWidth), int(bestHeight), QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    for (uint32_t y = 0; y < bestHeight; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(int(y)));
        for (uint32_t x = 0; x < bestWidth; ++x)
            line[x] = property[bestAt + qsizetype(y) * bestWidth + x];
    }
    return image;
}

} // namespace ovelin::WindowIcon
