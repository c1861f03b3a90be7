#pragma once

#include "bar/WidgetTileView.h"

#include <QByteArray>
#include <QRectF>
#include <array>

namespace ovelin {

// The activity tile: CPU and RAM meters and the network rate.
class ActivityTile : public WidgetTileView {
    Q_OBJECT
public:
    ActivityTile(ActivityMeters& meters, const Clock& clock, Animator& animator, QWidget* parent);

private:
    void refresh();
    // What each row draws (CPU, RAM, network), reduced to what a pixel can show: the figures
    // and each segment's opacity in 1/255 steps. A new sample repaints only the rows it changes.
    std::array<QByteArray, 3> shownState() const;
    std::array<QRectF, 3> rowRects(const QRectF& content) const;
    void paintContent(QPainter& painter, const QRectF& content) override;
    void paintMeter(QPainter& painter, const QRectF& rect, const QString& label, double value,
                    const QColor& color) const;

    const ActivityMeters& meters_;
    const Clock& clock_;
    std::array<QByteArray, 3> shown_;
};

} // namespace ovelin
