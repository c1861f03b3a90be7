#pragma once

#include "model/DockPreferences.h"

#include <QColor>
#include <QString>

namespace ovelin {

// Texts the widget tiles show, kept apart from painting so they can be checked directly.
namespace tiletext {
// Seconds as m:ss, or h:mm:ss from one hour on.
QString timerText(int seconds);
// Whole seconds shown for a remaining time: rounded up, never negative.
int timerSeconds(double remaining);
// "Focus, 24 minutes 59 seconds remaining".
QString timerRingText(const QString& phaseName, int seconds);
// Rounded half away from zero, formatted in the user's locale, with a degree sign.
QString temperatureText(double temperature);
// The status a tile shows for its widget's permission texts ("Access needed", ...).
QString compactStatus(DockWidget widget, const QString& status);
// Opacity of meter segment i of n for a value in percent.
double segmentOpacity(double value, int i, int n);
// Tile name ("Calendar", "Spotify", ...).
QString tileName(DockWidget widget);
// The fixed accent of a widget.
QColor accentColor(DockWidget widget);
} // namespace tiletext

} // namespace ovelin
