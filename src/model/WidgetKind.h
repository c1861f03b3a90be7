#pragma once

#include "model/Symbol.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <cstddef>
#include <optional>

namespace ovelin {

// Declaration order matters: it is a new display's widget order and the order of widgetKinds.
enum class DockWidget { calendar, music, appleMusic, weather, reminders, timer, activity };

// What a widget's tile needs kept fresh while it is shown.
enum class WidgetFeed { agenda, weather, music, pomodoro, meters };

// Everything that says what one kind of widget is; the bar registers the tile that draws it.
struct WidgetKind {
    DockWidget widget;
    const char* key;  // stored in the settings file: never changes, never translated
    const char* name; // for display, translated where shown (context "Widget")
    bool onByDefault; // on a new display's bar
    double bottomLength;
    double sideLength;
    WidgetFeed feed;
    Symbol symbol;      // beside its name in the settings
    const char* accent; // RRGGBB of its tile's accent
};

inline constexpr WidgetKind widgetKinds[] = {
    {DockWidget::calendar, "calendar", QT_TRANSLATE_NOOP("Widget", "Calendar"), true, 150, 94,
     WidgetFeed::agenda, Symbol::calendar, "F4ACA1"},
    {DockWidget::music, "music", QT_TRANSLATE_NOOP("Widget", "Spotify"), true, 210, 94,
     WidgetFeed::music, Symbol::music, "84CBAA"},
    {DockWidget::appleMusic, "appleMusic", QT_TRANSLATE_NOOP("Widget", "Apple Music"), false, 210,
     94, WidgetFeed::music, Symbol::music, "F58FA7"},
    {DockWidget::weather, "weather", QT_TRANSLATE_NOOP("Widget", "Weather"), true, 124, 72,
     WidgetFeed::weather, Symbol::partlyCloudy, "F5C578"},
    {DockWidget::reminders, "reminders", QT_TRANSLATE_NOOP("Widget", "Reminders"), true, 150, 94,
     WidgetFeed::agenda, Symbol::checklist, "C6B7E9"},
    //: The pomodoro timer widget
    {DockWidget::timer, "timer", QT_TRANSLATE_NOOP("Widget", "Pomodoro"), true, 116, 88,
     WidgetFeed::pomodoro, Symbol::timer, "F5C578"},
    //: The CPU, memory and network meters widget
    {DockWidget::activity, "activity", QT_TRANSLATE_NOOP("Widget", "Activity"), true, 160, 94,
     WidgetFeed::meters, Symbol::activity, "86CFB2"},
};

namespace detail {
constexpr bool inDeclarationOrder() {
    for (std::size_t i = 0; i < std::size(widgetKinds); ++i) {
        if (static_cast<std::size_t>(widgetKinds[i].widget) != i)
            return false;
    }
    return true;
}
} // namespace detail
static_assert(detail::inDeclarationOrder(), "widgetKinds lists the widgets in declaration order");

inline constexpr auto allDockWidgets = [] {
    std::array<DockWidget, std::size(widgetKinds)> all{};
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = widgetKinds[i].widget;
    return all;
}();

constexpr const WidgetKind& widgetKind(DockWidget widget) {
    return widgetKinds[static_cast<std::size_t>(widget)];
}

// Whether any of widgets needs feed kept fresh.
template <typename Widgets> bool needsFeed(const Widgets& widgets, WidgetFeed feed) {
    for (DockWidget widget : widgets) {
        if (widgetKind(widget).feed == feed)
            return true;
    }
    return false;
}

// The widget's name in the user's language.
QString widgetName(DockWidget widget);

QString toString(DockWidget widget);
std::optional<DockWidget> parseDockWidget(const QString& raw);

} // namespace ovelin
