#pragma once

#include "bar/WidgetTileView.h"

namespace ovelin {

// The weather tile: condition symbol, temperature and condition; the whole tile opens the
// location settings.
class WeatherTile : public WidgetTileView {
    Q_OBJECT
public:
    WeatherTile(DockAppModel& model, Animator& animator, QWidget* parent);

private:
    void refresh();
    void paintContent(QPainter& painter, const QRectF& content) override;
    bool activates() const override { return true; }
    void activate() override;
};

} // namespace ovelin
