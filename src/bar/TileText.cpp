#include "bar/TileText.h"

#include "bar/Symbols.h"

#include <QLocale>
#include <cmath>

namespace ovelin {

namespace tiletext {

QString timerText(int seconds) {
    const int h = seconds / 3600;
    const int m = (seconds % 3600) / 60;
    const int s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

int timerSeconds(double remaining) {
    if (!std::isfinite(remaining) || remaining <= 0)
        return 0;
    return static_cast<int>(std::min(std::ceil(remaining), 1e9));
}

QString timerRingText(const QString& phaseName, int seconds) {
    return QStringLiteral("%1, %2 minutes %3 seconds remaining")
        .arg(phaseName)
        .arg(seconds / 60)
        .arg(seconds % 60);
}

QString temperatureText(double temperature) {
    const double rounded = std::isfinite(temperature) ? std::round(temperature) : 0;
    return QLocale().toString(static_cast<qlonglong>(rounded)) + QStringLiteral("°");
}

QString tileName(DockWidget widget) {
    switch (widget) {
    case DockWidget::calendar:
        return QStringLiteral("Calendar");
    case DockWidget::music:
        return QStringLiteral("Spotify");
    case DockWidget::appleMusic:
        return QStringLiteral("Apple Music");
    case DockWidget::weather:
        return QStringLiteral("Weather");
    case DockWidget::reminders:
        return QStringLiteral("Reminders");
    case DockWidget::timer:
        return QStringLiteral("Pomodoro");
    case DockWidget::activity:
        return QStringLiteral("Activity");
    }
    return {};
}

QString compactStatus(DockWidget widget, const QString& status) {
    const QString name = tileName(widget);
    if (status == name + QStringLiteral(" permission needed"))
        return QStringLiteral("Access needed");
    if (status == name + QStringLiteral(" access denied"))
        return QStringLiteral("Access denied");
    return status;
}

double segmentOpacity(double value, int i, int n) {
    const double x = value / 100.0 * n - i;
    if (!(x >= 0))
        return 0.15;
    return 0.15 + 0.85 * std::min(x, 1.0);
}

QColor accentColor(DockWidget widget) {
    static constexpr const char* kAccents[] = {"F4ACA1", "84CBAA", "F58FA7", "F5C578",
                                               "C6B7E9", "F5C578", "86CFB2"};
    return toQColor(parseHexColor(QString::fromLatin1(kAccents[static_cast<int>(widget)]), 1),
                    Qt::white);
}

} // namespace tiletext

} // namespace ovelin
