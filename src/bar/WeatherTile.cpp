/*
 * Turns the model's weather state into the words, tooltip and picture of one tile. Both model
 * signals lead to refresh(), which renews the tooltip and the spoken text and asks for a repaint.
 * Painting and hovering call texts() again instead of keeping its result, so the tooltip's age and
 * wait count from the moment of the hover. A click ends in activate(), which hands over to the
 * model.
 */
#include "bar/WeatherTile.h"

#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "model/WeatherAppearance.h"
#include "services/DockAppModel.h"

#include <QEvent>
#include <QPainter>

namespace ovelin {

WeatherTile::WeatherTile(DockAppModel& model, Animator& animator, QWidget* parent)
    : ModelTileView(model, animator, DockWidget::weather, parent) {
    refreshOn(&DockAppModel::weatherReadingChanged, [this] { refresh(); });
    refreshOn(&DockAppModel::weatherStatusChanged, [this] { refresh(); });
    refresh();
}

// One reading of the clock serves the age, the wait and today's date, so they agree: a reading
// taken at 23:50 and seen at 00:10 is 1200 seconds old and dated the day before. What the model
// lacks stays empty, not zero.
tiletext::WeatherTexts WeatherTile::texts() const {
    const Instant now = model_.clock().now();
    std::optional<double> age, retryIn;
    std::optional<QDateTime> takenAt;
    const auto local = [](Instant at) {
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(
            std::chrono::duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count()));
    };
    if (const auto at = model_.weatherReadingTime()) {
        age = (now - *at).count();
        takenAt = local(*at);
    }
    if (const auto next = model_.nextWidgetRefresh())
        retryIn = (*next - now).count();
    return tiletext::weatherTexts(model_.weatherReading(), age, model_.weatherStatus(), retryIn,
                                  takenAt, local(now).date());
}

void WeatherTile::refresh() {
    const tiletext::WeatherTexts t = texts();
    setToolTip(t.toolTip);
    setSpoken(tiletext::spoken::weather(model_.weatherReading().has_value(), t.value, t.detail),
              t.toolTip);
    update();
}

bool WeatherTile::event(QEvent* event) {
    // The age and the wait before the next try change by the minute: said as of the hover.
    if (event->type() == QEvent::ToolTip)
        setToolTip(texts().toolTip);
    // Comes after the new text is set, since QWidget::event shows the tooltip it finds.
    return WidgetTileView::event(event);
}

void WeatherTile::activate() {
    model_.activateWeather();
}

void WeatherTile::paintContent(QPainter& p, const QRectF& r) {
    const auto reading = model_.weatherReading();
    const tiletext::WeatherTexts t = texts();
    const QString& value = t.value;
    const QString& detail = t.detail;
    const Symbol symbolName =
        reading ? weatherAppearance(reading->code).symbol : Symbol::partlyCloudy;
    const int px = vertical() ? 17 : 23;
    const QPixmap& glyph = symbol(symbolName, accent(), px);
    if (vertical()) {
        // The same 3 separates glyph and readout below: content 60 high leaves 60 - 17 - 3 = 40.
        const double height =
            readoutHeight(r.width(), r.height() - px - 3, value, detail, bool(reading));
        const auto ys = centredRun({double(px), height}, 3, r.top(), r.height());
        p.drawPixmap(QPointF(r.center().x() - px / 2.0, ys[0]), glyph);
        paintReadout(p, QRectF(r.left(), ys[1], r.width(), height), value, detail, bool(reading));
    } else {
        p.drawPixmap(placed(QRectF(r.left(), r.center().y() - px / 2.0, px, px)).topLeft(), glyph);
        paintReadout(p, placed(r.adjusted(px + 7, 0, 0, 0)), value, detail, bool(reading));
    }
}

} // namespace ovelin
