#pragma once

#include "model/Symbol.h"
#include "model/Theme.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

namespace ovelin {

QColor toQColor(const ColorValue& color);
// The parsed colour, or the fallback when parsing gave nothing.
QColor toQColor(const std::optional<ColorValue>& color, const QColor& fallback);

// Each symbol is drawn from freedesktop symbolic icons (tried in order: the current icon theme,
// then Adwaita found on the theme search paths); when none is installed, from a drawn glyph of
// the same meaning.

// The freedesktop names tried for a symbol; empty where no icon has its meaning.
QStringList symbolIconNames(Symbol symbol);

// A square pixmap of px logical pixels (px * dpr device pixels) with the symbol tinted in color.
// Renders from the theme each call: callers keep the result while symbol, colour and size stay.
QPixmap symbolPixmap(Symbol symbol, const QColor& color, int px, qreal dpr = 1.0);
// An icon with the symbol tinted in color at the usual menu and tool sizes.
QIcon symbolIcon(Symbol symbol, const QColor& color);
// Draws the built-in glyph (no theme lookup) filling rect. Used when the theme lacks the icon.
void drawFallbackSymbol(QPainter& painter, const QRectF& rect, Symbol symbol, const QColor& color);

} // namespace ovelin
