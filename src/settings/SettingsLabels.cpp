#include "settings/SettingsLabels.h"

#include "model/Theme.h"

namespace ovelin {

WidgetLabel widgetLabel(DockWidget widget) {
    return {widgetName(widget), widgetKind(widget).symbol};
}

QString positionLabel(DockPosition position) {
    switch (position) {
    case DockPosition::bottom:
        return QStringLiteral("Bottom");
    case DockPosition::left:
        return QStringLiteral("Left");
    case DockPosition::right:
        return QStringLiteral("Right");
    }
    return {};
}

QString alertLabel(PomodoroSettings::Alert alert) {
    switch (alert) {
    case PomodoroSettings::Alert::none:
        return QStringLiteral("None");
    case PomodoroSettings::Alert::sound:
        return QStringLiteral("Sound");
    case PomodoroSettings::Alert::toast:
        return QStringLiteral("On-screen toast");
    case PomodoroSettings::Alert::both:
        return QStringLiteral("Sound and toast");
    }
    return {};
}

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
    auto eight = [](quint16 v) { return int(quint32(v) * 255 / 65535); };
    return hexString(eight(c.red()), eight(c.green()), eight(c.blue()));
}

} // namespace ovelin
