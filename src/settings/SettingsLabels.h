#pragma once

#include "model/DockPreferences.h"
#include "model/Pomodoro.h"
#include "model/Symbol.h"

#include <QColor>
#include <QList>
#include <QString>

namespace ovelin {

// Titles and symbols the settings panes and the wizard share.
struct WidgetLabel {
    QString title;
    Symbol symbol;
};
WidgetLabel widgetLabel(DockWidget widget);
QString positionLabel(DockPosition position);
QString alertLabel(PomodoroSettings::Alert alert);

// The display's widgets in bar order, then every other widget in declaration order.
QList<DockWidget> orderedWidgets(const QList<DockWidget>& enabled);

// Upper-case RRGGBB of a colour's red, green and blue in device RGB, each component times 255
// truncated toward zero; opacity is dropped. Empty when the colour cannot be converted.
QString colorHex(const QColor& color);

} // namespace ovelin
