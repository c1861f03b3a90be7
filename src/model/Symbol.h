#pragma once

namespace ovelin {

// The symbols the bar, the settings and the toast draw, by meaning. The bar's symbol table maps
// each to freedesktop symbolic icon names and a drawn glyph for when the theme has none.
enum class Symbol {
    home,
    downloads,
    trash,
    up,
    down,
    reset,
    play,
    pause,
    previous,
    next,
    music,
    calendar,
    checklist,
    clear,
    partlyCloudy,
    overcast,
    fog,
    drizzle,
    rain,
    snow,
    storm,
    breakCup,
    timer,
    activity,
    dock,
    sparkles,
    gear,
    palette,
    grid,
    gridFilled,
};

} // namespace ovelin
