#pragma once

#include "model/DockPreferences.h"
#include "model/Theme.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace ovelin {

// Colours a bar derives from its display's configuration.
// The tint at opacity 1; white when the text is not a colour.
QColor tintColor(const DockDisplayPreferences& config);
// The look a bar takes where the desktop asks for high contrast: the plain theme on an opaque
// black plate with a white tint, so every text and symbol stands out at least 4.5:1.
DockDisplayPreferences highContrastLook(DockDisplayPreferences config);
// Whether the configuration's theme (graphite when absent) is the floating one.
bool isFloating(const DockDisplayPreferences& config);
// Border of widget tiles: the tint at 0.17 for graphite, else the palette's widget edge at 0.2.
QColor widgetBorderColor(const DockDisplayPreferences& config);

// The bar's background plate filling rect: fill, optional top-down sheen and a 1-pixel diagonal
// gradient border. Draws nothing for a floating theme. Also used by the theme preview.
void paintThemeRail(QPainter& painter, const QRectF& rect, const DockDisplayPreferences& config);

} // namespace ovelin
