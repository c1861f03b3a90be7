#include "bar/TilePainting.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ovelin {

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QList<double> centredRun(const QList<double>& lengths, double spacing, double start, double room) {
    double total = spacing * std::max<qsizetype>(0, lengths.size() - 1);
    for (double l : lengths)
        total += l;
    double pos = start + (room - total) / 2;
    QList<double> starts;
    for (double l : lengths) {
        starts << pos;
        pos += l + spacing;
    }
    return starts;
}

QFont barFont(double pixelSize, QFont::Weight weight, bool monospaced) {
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setWeight(weight);
    return font;
}

double textWidth(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

void drawFittedText(QPainter& painter, const QRectF& rect, const QString& text, QFont font,
                    double minScale, const QColor& color, Qt::Alignment alignment) {
    if (text.isEmpty() || rect.width() <= 0)
        return;
    const double base = font.pixelSize();
    const double width = textWidth(font, text);
    QString shown = text;
    // Text that fits is drawn as it is: measured once (meters redraw their figures often).
    if (width > rect.width()) {
        const double scale = std::max(minScale, rect.width() / width);
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(base * scale))));
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) > rect.width())
            shown = metrics.elidedText(text, Qt::ElideRight, rect.width());
    }
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                     shown);
    painter.restore();
}

void paintHoverPlate(QPainter& painter, const QRectF& rect, double radius, const QColor& tint,
                     double opacity) {
    if (opacity <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * std::min(opacity, 1.0));
    QPainterPath plate;
    plate.addRoundedRect(rect, radius, radius);
    painter.fillPath(plate, withOpacity(tint, 0.1));
    QPainterPath edge;
    const double r = std::max(0.0, radius - 0.5);
    edge.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), r, r);
    painter.strokePath(edge, QPen(withOpacity(tint, 0.52), 1));
    painter.restore();
}

} // namespace ovelin
