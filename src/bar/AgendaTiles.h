#pragma once

#include "bar/TileText.h"
#include "bar/WidgetTileView.h"

namespace ovelin {

// Shared shape of the calendar and reminders tiles: a badge beside (or above) the summary and a
// detail line. The whole tile opens the application, or asks for access while there is none.
class AgendaTile : public ModelTileView {
    Q_OBJECT
protected:
    AgendaTile(DockAppModel& model, Animator& animator, DockWidget widget, QWidget* parent);

    virtual const EventSummary& summary() const = 0;
    tiletext::AgendaTexts texts() const { return tiletext::agendaTexts(widget(), summary()); }
    virtual QSizeF badgeSize() const = 0;
    virtual void paintBadge(QPainter& painter, const QRectF& badge) = 0;
    void refresh();

private:
    void paintContent(QPainter& painter, const QRectF& content) override;
    bool activates() const override { return true; }
};

// Today's date on the badge and the next event.
class CalendarTile : public AgendaTile {
    Q_OBJECT
public:
    CalendarTile(DockAppModel& model, Animator& animator, QWidget* parent);

private:
    const EventSummary& summary() const override;
    QSizeF badgeSize() const override;
    void paintBadge(QPainter& painter, const QRectF& badge) override;
    void activate() override;
};

// A checklist symbol and the next reminder.
class RemindersTile : public AgendaTile {
    Q_OBJECT
public:
    RemindersTile(DockAppModel& model, Animator& animator, QWidget* parent);

private:
    const EventSummary& summary() const override;
    QSizeF badgeSize() const override { return QSizeF(29, 28); }
    void paintBadge(QPainter& painter, const QRectF& badge) override;
    void activate() override;
};

} // namespace ovelin
