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

using Factory = WidgetTileView* (*)(const BarParts&, Animator&, QWidget*);

// A tile that reads the model's parts itself.
template <typename Tile, auto... Args>
WidgetTileView* make(const BarParts& parts, Animator& animator, QWidget* parent) {
    return new Tile(parts.model, animator, Args..., parent);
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
    {DockWidget::timer,
     [](const BarParts& parts, Animator& animator, QWidget* parent) -> WidgetTileView* {
         return new TimerTile(parts.pomodoro, animator, parent);
     }},
    {DockWidget::activity,
     [](const BarParts& parts, Animator& animator, QWidget* parent) -> WidgetTileView* {
         return new ActivityTile(parts.meters, parts.clock, animator, parent);
     }},
};

} // namespace

WidgetTileView* createWidgetTile(DockWidget widget, const BarParts& parts, Animator& animator,
                                 QWidget* parent) {
    for (const auto& tile : kTiles) {
        if (tile.widget == widget)
            return tile.make(parts, animator, parent);
    }
    return nullptr;
}

WidgetTileView* createWidgetTile(DockWidget widget, DockAppModel& model, Animator& animator,
                                 QWidget* parent) {
    return createWidgetTile(widget, barParts(model), animator, parent);
}

} // namespace ovelin
