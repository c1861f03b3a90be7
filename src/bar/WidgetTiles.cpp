// The tile that draws each kind of widget: one registration line per kind. What a kind is
// besides its tile (key, name, metrics, refresh) is in model/WidgetKind.h.
#include "bar/ActivityTile.h"
#include "bar/AgendaTiles.h"
#include "bar/MusicTile.h"
#include "bar/TimerTile.h"
#include "bar/WeatherTile.h"
#include "bar/WidgetTileView.h"

#include <iterator>

namespace ovelin {

namespace {

using Factory = WidgetTileView* (*)(DockAppModel&, Animator&, QWidget*);

template <typename Tile, auto... Args>
WidgetTileView* make(DockAppModel& model, Animator& animator, QWidget* parent) {
    return new Tile(model, animator, Args..., parent);
}

const struct {
    DockWidget widget;
    Factory make;
} kTiles[] = {
    {DockWidget::calendar, make<CalendarTile>},
    {DockWidget::music, make<MusicTile, MusicPlayer::spotify>},
    {DockWidget::appleMusic, make<MusicTile, MusicPlayer::appleMusic>},
    {DockWidget::weather, make<WeatherTile>},
    {DockWidget::reminders, make<RemindersTile>},
    {DockWidget::timer, make<TimerTile>},
    {DockWidget::activity, make<ActivityTile>},
};

} // namespace

WidgetTileView* createWidgetTile(DockWidget widget, DockAppModel& model, Animator& animator,
                                 QWidget* parent) {
    for (const auto& tile : kTiles) {
        if (tile.widget == widget)
            return tile.make(model, animator, parent);
    }
    return nullptr;
}

} // namespace ovelin
