#pragma once

#include "bar/TileText.h"
#include "bar/WidgetTileView.h"

namespace ovelin {

// The weather tile: condition symbol, temperature and condition, or why there is none; after a
// failed load, the last reading with the failure. The whole tile opens the help for the problem
// it shows, else the location settings.
class WeatherTile : public ModelTileView {
    Q_OBJECT
public:
    WeatherTile(DockAppModel& model, Animator& animator, QWidget* parent);

private:
    tiletext::WeatherTexts texts() const;
    void refresh();
    bool event(QEvent* event) override;
    void paintContent(QPainter& painter, const QRectF& content) override;
    bool activates() const override { return true; }
    void activate() override;
};

} // namespace ovelin
