#pragma once

#include "bar/WidgetTileView.h"

namespace ovelin {

// The activity tile: CPU and RAM meters and the network rate.
class ActivityTile : public WidgetTileView {
    Q_OBJECT
public:
    ActivityTile(DockAppModel& model, Animator& animator, QWidget* parent);

private:
    void refresh();
    void paintContent(QPainter& painter, const QRectF& content) override;
    void paintMeter(QPainter& painter, const QRectF& rect, const QString& label, double value,
                    const QColor& color) const;
};

} // namespace ovelin
