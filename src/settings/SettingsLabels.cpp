/*
 * Turns model values into the texts and colour strings that settings pages show. The functions
 * keep no state, and labels are translated on each call, so they follow the translators installed
 * at that moment.
 */
#include "settings/SettingsLabels.h"

#include "model/Theme.h"

#include <QCoreApplication>

namespace ovelin {

WidgetLabel widgetLabel(DockWidget widget) {
    return {widgetName(widget), widgetKind(widget).symbol};
}

QString positionLabel(DockPosition position) {
    switch (position) {
    case DockPosition::bottom:
        //: The bar's place on the screen
        return QCoreApplication::translate("Settings", "Bottom");
    case DockPosition::left:
        return QCoreApplication::translate("Settings", "Left");
    case DockPosition::right:
        return QCoreApplication::translate("Settings", "Right");
    }
    // Reached only by a value outside the enumeration, which gets an empty label.
    return {};
}

QString alertLabel(PomodoroSettings::Alert alert) {
    switch (alert) {
    case PomodoroSettings::Alert::none:
        //: What happens when a pomodoro session ends
        return QCoreApplication::translate("Settings", "None");
    case PomodoroSettings::Alert::sound:
        return QCoreApplication::translate("Settings", "Sound");
    case PomodoroSettings::Alert::toast:
        return QCoreApplication::translate("Settings", "On-screen toast");
    case PomodoroSettings::Alert::both:
        return QCoreApplication::translate("Settings", "Sound and toast");
    }
    return {};
}

// Keeps enabled as it is and appends what it lacks: with A, B, C, D declared, enabled C, A gives
// C, A, B, D. An empty list gives plain declaration order.
QList<DockWidget> orderedWidgets(const QList<DockWidget>& enabled) {
    QList<DockWidget> result = enabled;
    for (DockWidget widget : allDockWidgets) {
        if (!result.contains(widget))
            result << widget;
    }
    return result;
}

QString colorHex(const QColor& color) {
    const QColor rgb = color.toRgb();
    if (!rgb.isValid())
        return {};
    // 16-bit components keep the truncation exact: 0.5 (32768) gives 127, not 128.
    const QRgba64 c = rgb.rgba64();
    // 32768 * 255 / 65535 is 127.5, cut to 127. Components that began as 8-bit values come back
    // unchanged, since 65535 is 255 * 257.
    auto eight = [](quint16 v) { return int(quint32(v) * 255 / 65535); };
    return hexString(eight(c.red()), eight(c.green()), eight(c.blue()));
}

} // namespace ovelin
