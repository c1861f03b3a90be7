/*
 * Shows the next event and the next reminder as tiles that share one layout and differ in summary,
 * badge and click action. A model signal runs refresh(), which sets the tooltip and spoken text
 * and asks for a repaint; painting builds the texts again from the current summary, so no copy of
 * them can go stale. The base class arranges badge and readout, and calls back into the derived
 * tile for the badge's size and drawing.
 */
#include "bar/AgendaTiles.h"

#include "bar/TilePainting.h"
#include "bar/TileText.h"
#include "model/LocalTime.h"
#include "services/DockAppModel.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

namespace ovelin {

// No refresh() here: it reaches the pure virtual summary(), which cannot be called until the
// derived part exists. Each derived constructor therefore calls it at its own end.
AgendaTile::AgendaTile(DockAppModel& model, Animator& animator, DockWidget widget, QWidget* parent)
    : ModelTileView(model, animator, widget, parent) {}

void AgendaTile::refresh() {
    const tiletext::AgendaTexts t = texts();
    setToolTip(t.toolTip);
    setSpoken(t.spoken, t.spokenDetail);
    update();
}

void AgendaTile::paintContent(QPainter& p, const QRectF& r) {
    const tiletext::AgendaTexts t = texts();
    const QString& value = t.line;
    const QString& detail = t.detail;
    const QSizeF badge = badgeSize();
    QRectF badgeRect, readout;
    // Upright, the badge is centred and the readout spans the width, so neither needs mirroring.
    // Of a height of 80, the calendar's badge of 31 and the gap of 3 leave the readout at most 46.
    if (vertical()) {
        // The summary takes what the badge leaves: two lines of it read better than one cut.
        const double readoutHeight =
            this->readoutHeight(r.width(), r.height() - badge.height() - 3, value, detail, false);
        const auto ys = centredRun({badge.height(), readoutHeight}, 3, r.top(), r.height());
        badgeRect = QRectF(QPointF(r.center().x() - badge.width() / 2, ys[0]), badge);
        readout = QRectF(r.left(), ys[1], r.width(), readoutHeight);
    } else {
        // Both rectangles are worked out from the left and then passed through placed(), so badge
        // and readout swap sides together when mirrored. The calendar's readout starts at 33 + 7 =
        // 40.
        badgeRect = placed(QRectF(QPointF(r.left(), r.center().y() - badge.height() / 2), badge));
        readout = placed(r.adjusted(badge.width() + 7, 0, 0, 0));
    }
    paintBadge(p, badgeRect);
    paintReadout(p, readout, value, detail, false);
}

CalendarTile::CalendarTile(DockAppModel& model, Animator& animator, QWidget* parent)
    : AgendaTile(model, animator, DockWidget::calendar, parent) {
    refreshOn(&DockAppModel::calendarSummaryChanged, [this] { refresh(); });
    refreshOn(&DockAppModel::agendaDayChanged, [this] { refresh(); }); // the date badge
    refresh();
}

const EventSummary& CalendarTile::summary() const {
    return model_.calendarSummary();
}

QSizeF CalendarTile::badgeSize() const {
    return QSizeF(33, vertical() ? 31 : 37);
}

void CalendarTile::paintBadge(QPainter& p, const QRectF& badge) {
    // The date is read from the model's clock at each paint and not stored, so a repaint after the
    // day changes is enough to renew the badge.
    const QDate today = localDateTime(model_.clock().now()).date();
    QPainterPath plate;
    plate.addRoundedRect(badge, 7, 7);
    p.fillPath(plate, withOpacity(accent(), 0.12));
    // Month and day must fit the height from badgeSize(): 10 + 18 = 28 of 31 when upright, 10 + 22
    // = 32 of 37 otherwise.
    const double dayHeight = vertical() ? 18 : 22;
    const auto ys = centredRun({10, dayHeight}, 0, badge.top(), badge.height());
    drawFittedText(p, QRectF(badge.left(), ys[0], badge.width(), 10),
                   QLocale().toString(today, QStringLiteral("MMM")), barFont(8, QFont::Bold), 0.72,
                   accent(), Qt::AlignHCenter);
    drawFittedText(p, QRectF(badge.left(), ys[1], badge.width(), dayHeight),
                   QLocale().toString(today.day()), barFont(vertical() ? 15 : 19, QFont::Bold),
                   0.72, Qt::white, Qt::AlignHCenter);
}

// Access is looked up at the moment of the click, so the same tile asks first and opens the
// calendar once access is there.
void CalendarTile::activate() {
    if (summary().hasAccess)
        model_.openSystemLocation(SystemLocation::calendar);
    else
        model_.requestEventAccess(EventEntity::event, true);
}

RemindersTile::RemindersTile(DockAppModel& model, Animator& animator, QWidget* parent)
    : AgendaTile(model, animator, DockWidget::reminders, parent) {
    refreshOn(&DockAppModel::remindersSummaryChanged, [this] { refresh(); });
    refresh();
}

const EventSummary& RemindersTile::summary() const {
    return model_.remindersSummary();
}

void RemindersTile::paintBadge(QPainter& p, const QRectF& badge) {
    // Half of the symbol's 17 is 8.5, which centres it in the badge: 6 remain at either side of
    // the width of 29.
    p.drawPixmap(QPointF(badge.center().x() - 8.5, badge.center().y() - 8.5),
                 symbol(Symbol::checklist, accent(), 17));
}

void RemindersTile::activate() {
    if (summary().hasAccess)
        model_.openSystemLocation(SystemLocation::reminders);
    else
        model_.requestEventAccess(EventEntity::reminder, true);
}

} // namespace ovelin
