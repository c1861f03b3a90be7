#pragma once

#include "model/DockPreferences.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace ovelin {

struct Palette {
    const char* background;
    const char* tint;
    double opacity;
    const char* edge;
    const char* widget;
    const char* widgetEdge;
    double corner;
    double edgeStrength;
    double sheen;
    bool floating;
};

const Palette& palette(DockTheme theme);
// An absent theme is drawn as graphite.
const Palette& palette(std::optional<DockTheme> theme);
// The theme's name as the settings show it, in the user's language ("Graphite").
QString displayName(DockTheme theme);

// Toolkit-neutral colour: 8-bit components and an alpha in 0...1.
struct ColorValue {
    int red = 0;
    int green = 0;
    int blue = 0;
    double alpha = 1;
    bool operator==(const ColorValue&) const = default;
};

// Six hex digits (RRGGBB) with anything that is not a letter, mark or digit trimmed at both
// ends; parsed as a 64-bit number of which the lowest 24 bits are used. Opacity is clamped
// to 0...1. Nothing when the text is not a colour.
std::optional<ColorValue> parseHexColor(QStringView text, double opacity);
// Upper-case RRGGBB.
QString hexString(int red, int green, int blue);

} // namespace ovelin
