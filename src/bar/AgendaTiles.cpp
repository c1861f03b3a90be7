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

AgendaTile::AgendaTile(DockAppModel& model, Animator& animator, DockWidget widget, QWidget* parent)
    : ModelTileView(model, animator, widget, parent) {}

void AgendaTile::refresh() {
    const QString text = summary();
    setToolTip(text);
    const bool next = hasNext();
    setSpoken(tiletext::spoken::agenda(widget(), next,
                                       next ? text : tiletext::compactStatus(widget(), text)),
              hasAccess() ? QString() : detail());
    update();
}

void AgendaTile::paintContent(QPainter& p, const QRectF& r) {
    const QString value = tiletext::compactStatus(widget(), line());
    const QSizeF badge = badgeSize();
    QRectF badgeRect, readout;
    if (vertical()) {
        // The summary takes what the badge leaves: two lines of it read better than one cut.
        const double readoutHeight =
            this->readoutHeight(r.width(), r.height() - badge.height() - 3, value, detail(), false);
        const auto ys = centredRun({badge.height(), readoutHeight}, 3, r.top(), r.height());
        badgeRect = QRectF(QPointF(r.center().x() - badge.width() / 2, ys[0]), badge);
        readout = QRectF(r.left(), ys[1], r.width(), readoutHeight);
    } else {
        badgeRect = QRectF(QPointF(r.left(), r.center().y() - badge.height() / 2), badge);
        readout = r.adjusted(badge.width() + 7, 0, 0, 0);
    }
    paintBadge(p, badgeRect);
    paintReadout(p, readout, value, detail(), false);
}

CalendarTile::CalendarTile(DockAppModel& model, Animator& animator, QWidget* parent)
    : AgendaTile(model, animator, DockWidget::calendar, parent) {
    refreshOn(&DockAppModel::calendarSummaryChanged, [this] { refresh(); });
    refreshOn(&DockAppModel::hasCalendarAccessChanged, [this] { refresh(); });
    refreshOn(&DockAppModel::nextEventTitleChanged, [this] { refresh(); });
    refreshOn(&DockAppModel::agendaDayChanged, [this] { refresh(); }); // the date badge
    refresh();
}

bool CalendarTile::hasAccess() const {
    return model_.hasCalendarAccess();
}

bool CalendarTile::hasNext() const {
    return model_.nextEventTitle().has_value();
}

QString CalendarTile::summary() const {
    return model_.calendarSummary();
}

QString CalendarTile::line() const {
    // The title alone: its time has a line of its own, where eliding cannot take it.
    const QString title = model_.calendarEventTitle();
    return title.isEmpty() || model_.calendarEventTime().isEmpty() ? summary() : title;
}

QString CalendarTile::detail() const {
    if (model_.calendarUnavailable())
        return QStringLiteral("Click for help");
    if (!hasAccess())
        return QStringLiteral("Allow calendar access");
    const QString time = model_.calendarEventTime();
    return time.isEmpty() ? QStringLiteral("Calendar") : time;
}

QSizeF CalendarTile::badgeSize() const {
    return QSizeF(33, vertical() ? 31 : 37);
}

void CalendarTile::paintBadge(QPainter& p, const QRectF& badge) {
    const QDate today = localDateTime(model_.clock().now()).date();
    QPainterPath plate;
    plate.addRoundedRect(badge, 7, 7);
    p.fillPath(plate, withOpacity(accent(), 0.12));
    const double dayHeight = vertical() ? 18 : 22;
    const auto ys = centredRun({10, dayHeight}, 0, badge.top(), badge.height());
    drawFittedText(p, QRectF(badge.left(), ys[0], badge.width(), 10),
                   QLocale().toString(today, QStringLiteral("MMM")), barFont(8, QFont::Bold), 0.72,
                   accent(), Qt::AlignHCenter);
    drawFittedText(p, QRectF(badge.left(), ys[1], badge.width(), dayHeight),
                   QString::number(today.day()), barFont(vertical() ? 15 : 19, QFont::Bold), 0.72,
                   Qt::white, Qt::AlignHCenter);
}

void CalendarTile::activate() {
    if (hasAccess())
        model_.openSystemLocation(SystemLocation::calendar);
    else
        model_.requestEventAccess(EventEntity::event, true);
}

RemindersTile::RemindersTile(DockAppModel& model, Animator& animator, QWidget* parent)
    : AgendaTile(model, animator, DockWidget::reminders, parent) {
    refreshOn(&DockAppModel::remindersSummaryChanged, [this] { refresh(); });
    refreshOn(&DockAppModel::hasRemindersAccessChanged, [this] { refresh(); });
    refreshOn(&DockAppModel::nextReminderTitleChanged, [this] { refresh(); });
    refresh();
}

bool RemindersTile::hasAccess() const {
    return model_.hasRemindersAccess();
}

bool RemindersTile::hasNext() const {
    return model_.nextReminderTitle().has_value();
}

QString RemindersTile::summary() const {
    return model_.remindersSummary();
}

QString RemindersTile::detail() const {
    if (model_.remindersUnavailable())
        return QStringLiteral("Click for help");
    return hasAccess() ? QStringLiteral("Reminders") : QStringLiteral("Allow reminders access");
}

void RemindersTile::paintBadge(QPainter& p, const QRectF& badge) {
    p.drawPixmap(QPointF(badge.center().x() - 8.5, badge.center().y() - 8.5),
                 symbol(Symbol::checklist, accent(), 17));
}

void RemindersTile::activate() {
    if (hasAccess())
        model_.openSystemLocation(SystemLocation::reminders);
    else
        model_.requestEventAccess(EventEntity::reminder, true);
}

} // namespace ovelin
