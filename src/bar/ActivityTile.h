#pragma once

#include "bar/WidgetTileView.h"

#include <QByteArray>

namespace ovelin {

// The activity tile: CPU and RAM meters and the network rate.
class ActivityTile : public WidgetTileView {
    Q_OBJECT
public:
    ActivityTile(DockAppModel& model, Animator& animator, QWidget* parent);

private:
    void refresh();
    // What the tile draws, reduced to what a pixel can show: the texts and each segment's
    // opacity in 1/255 steps. A new sample that leaves it unchanged repaints nothing.
    QByteArray shownState() const;
    void paintContent(QPainter& painter, const QRectF& content) override;
    void paintMeter(QPainter& painter, const QRectF& rect, const QString& label, double value,
                    const QColor& color) const;

    QByteArray shown_;
};

} // namespace ovelin
