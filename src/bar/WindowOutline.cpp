/*
 * Paints a path into an image the size of its bounds and turns the painted alpha into a region.
 */
#include "bar/WindowOutline.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>

namespace ovelin {

QRegion outlineRegion(const QPainterPath& path) {
    const QRect bounds = path.boundingRect().toAlignedRect();
    if (bounds.isEmpty())
        return {};
    QImage coverage(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        // The image begins at the bounds' corner, so the path moves there for painting and the
        // region moves back afterwards.
        p.translate(-bounds.topLeft());
        p.fillPath(path, Qt::black);
    }
    // The default alpha conversion thresholds at one half.
    return QRegion(QBitmap::fromImage(coverage.createAlphaMask())).translated(bounds.topLeft());
}

} // namespace ovelin
