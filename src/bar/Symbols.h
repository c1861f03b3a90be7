#pragma once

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

// Symbols are named as the settings and bar name them ("house", "play.fill", ...). Each name maps
// to freedesktop symbolic icon names (tried in order: the current icon theme, then Adwaita found
// on the theme search paths); when none is installed a drawn glyph of the same meaning is used.

// The freedesktop names tried for a symbol; empty for an unknown symbol.
QStringList symbolIconNames(const QString& symbol);
// Whether the symbol has an entry in the table (unknown names still draw a generic glyph).
bool isKnownSymbol(const QString& symbol);

// A square pixmap of px logical pixels (px * dpr device pixels) with the symbol tinted in color.
// Renders from the theme each call: callers keep the result while name, colour and size stay.
QPixmap symbolPixmap(const QString& symbol, const QColor& color, int px, qreal dpr = 1.0);
// An icon with the symbol tinted in color at the usual menu and tool sizes.
QIcon symbolIcon(const QString& symbol, const QColor& color);
// Draws the built-in glyph (no theme lookup) filling rect. Used when the theme lacks the icon.
void drawFallbackSymbol(QPainter& painter, const QRectF& rect, const QString& symbol,
                        const QColor& color);

} // namespace ovelin
