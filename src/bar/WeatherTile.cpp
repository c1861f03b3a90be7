#include "bar/WeatherTile.h"

#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "model/WeatherAppearance.h"
#include "services/DockAppModel.h"

#include <QPainter>

namespace ovelin {

WeatherTile::WeatherTile(DockAppModel& model, Animator& animator, QWidget* parent)
    : WidgetTileView(model, animator, DockWidget::weather, parent) {
    refreshOn(&DockAppModel::weatherReadingChanged, [this] { refresh(); });
    refreshOn(&DockAppModel::weatherSummaryChanged, [this] { refresh(); });
    refresh();
}

void WeatherTile::refresh() {
    const auto reading = model_.weatherReading();
    if (reading) {
        setToolTip(QStringLiteral("Weather: ") + tiletext::temperatureText(reading->temperature) +
                   QStringLiteral(" ") + weatherAppearance(reading->code).label);
    } else {
        setToolTip(QStringLiteral("Weather:  ") + model_.weatherSummary());
    }
    update();
}

void WeatherTile::activate() {
    model_.openWeatherLocationSettings();
}

void WeatherTile::paintContent(QPainter& p, const QRectF& r) {
    const auto reading = model_.weatherReading();
    QString value, detail, symbolName;
    if (reading) {
        const WeatherAppearance a = weatherAppearance(reading->code);
        value = tiletext::temperatureText(reading->temperature);
        detail = a.label;
        symbolName = a.symbol;
    } else {
        value = QStringLiteral("Weather");
        const QString summary = model_.weatherSummary();
        detail = summary == QLatin1String("Weather unavailable") ? QStringLiteral("Unavailable")
                                                                 : summary;
        symbolName = QStringLiteral("cloud.sun.fill");
    }
    const int px = vertical() ? 17 : 23;
    const QPixmap& glyph = symbol(symbolName, accent(), px);
    if (vertical()) {
        const auto ys = centredRun({double(px), 36}, 3, r.top(), r.height());
        p.drawPixmap(QPointF(r.center().x() - px / 2.0, ys[0]), glyph);
        paintReadout(p, QRectF(r.left(), ys[1], r.width(), 36), value, detail, bool(reading));
    } else {
        p.drawPixmap(QPointF(r.left(), r.center().y() - px / 2.0), glyph);
        paintReadout(p, r.adjusted(px + 7, 0, 0, 0), value, detail, bool(reading));
    }
}

} // namespace ovelin
