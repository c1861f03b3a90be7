#include "bar/TileText.h"

#include "bar/Symbols.h"
#include "model/LocalTime.h"
#include "model/WeatherAppearance.h"
#include "services/WeatherService.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace ovelin {

namespace tiletext {

namespace {
// Whole units, truncated; 0 for a non-number.
QString whole(double v) {
    return QString::number(std::isfinite(v) ? static_cast<qlonglong>(std::trunc(v)) : 0);
}
} // namespace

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

QString ageText(double seconds) {
    if (!std::isfinite(seconds) || seconds < 60)
        return QStringLiteral("just now");
    const auto minutes = static_cast<qlonglong>(std::min(seconds, 1e12) / 60);
    if (minutes < 60)
        return QStringLiteral("%1 min ago").arg(minutes);
    if (minutes < 48 * 60)
        return QStringLiteral("%1 h ago").arg(minutes / 60);
    return QStringLiteral("%1 days ago").arg(minutes / (24 * 60));
}

WeatherTexts weatherTexts(const std::optional<WeatherReading>& reading,
                          std::optional<double> readingAge, const QString& status,
                          std::optional<double> retryIn, const std::optional<QDateTime>& readingAt,
                          const QDate& today) {
    WeatherTexts t;
    // The tile has room for a word or two; the tooltip says the whole of it.
    QString shortStatus = status;
    QString why = status;
    if (status == WeatherService::offlineText) {
        why = QStringLiteral("Offline: the weather service could not be reached");
    } else if (status == WeatherService::serviceErrorText) {
        shortStatus = QStringLiteral("Service error");
        why = QStringLiteral("The weather service sent no usable answer");
    } else if (status == WeatherService::cityNotFoundText) {
        why = QStringLiteral("City not found: check the fallback city in Settings, Appearance");
    } else if (status == WeatherService::needCityText) {
        shortStatus = QStringLiteral("No city set");
        why = QStringLiteral("No location: set a fallback city in Settings, Appearance, or allow "
                             "location access");
    } else if (status == WeatherService::locationUnavailableText) {
        shortStatus = QStringLiteral("No location");
        why = QStringLiteral("Location unavailable: set a fallback city in Settings, Appearance");
    } else if (status == WeatherService::unavailableText) {
        shortStatus = why = QStringLiteral("Unavailable");
    }
    // A missing city is fixed by the user, not by waiting.
    const bool retries = status == WeatherService::offlineText ||
                         status == WeatherService::serviceErrorText ||
                         status == WeatherService::unavailableText;
    QString retry;
    if (retries && retryIn) {
        const auto s = static_cast<qlonglong>(std::ceil(std::clamp(*retryIn, 0.0, 1e9)));
        retry = s < 60 ? QStringLiteral("Trying again in %1 s.").arg(s)
                       : QStringLiteral("Trying again in %1 min.").arg((s + 59) / 60);
    }
    const auto sentence = [](const QString& a, const QString& b) {
        return b.isEmpty() ? a + QLatin1Char('.') : a + QStringLiteral(". ") + b;
    };

    if (reading) {
        const WeatherAppearance a = weatherAppearance(reading->code);
        t.value = temperatureText(reading->temperature);
        QString now = t.value + QLatin1Char(' ') + a.label;
        if (status.isEmpty()) {
            t.detail = a.label;
            t.toolTip = QStringLiteral("Weather: ") + now;
            return t;
        }
        t.detail = shortStatus;
        if (readingAt) {
            const QLocale locale;
            t.detail += QStringLiteral(" \u00B7 ") +
                        (readingAt->date() == today
                             ? locale.toString(readingAt->time(), QLocale::ShortFormat)
                             : locale.toString(readingAt->date(), QLocale::ShortFormat));
        }
        if (readingAge)
            now += QStringLiteral(", ") + ageText(*readingAge);
        t.toolTip = QStringLiteral("Weather: ") + now + QStringLiteral("\n") + sentence(why, retry);
        return t;
    }
    t.value = QStringLiteral("Weather");
    t.detail = shortStatus.isEmpty() ? QStringLiteral("Unavailable") : shortStatus;
    t.toolTip = QStringLiteral("Weather: ") + sentence(why.isEmpty() ? t.detail : why, retry);
    return t;
}

QString tileName(DockWidget widget) {
    return widgetName(widget);
}

QString compactStatus(DockWidget widget, const QString& status) {
    const QString name = tileName(widget);
    if (status == name + QStringLiteral(" permission needed"))
        return QStringLiteral("Access needed");
    if (status == name + QStringLiteral(" access denied"))
        return QStringLiteral("Access denied");
    if (status.startsWith(name + QStringLiteral(" unavailable: ")))
        return QStringLiteral("Not set up");
    return status;
}

QString activityToolTip(double cpu, double memory, double bytesPerSecond,
                        std::optional<Instant> cpuSince, Instant now) {
    // A few intervals of the meters' 5 s rhythm: anything longer was a rest.
    constexpr double restSeconds = 20;
    QString cpuText = QStringLiteral("CPU %1%").arg(whole(cpu));
    if (cpuSince && (now - *cpuSince).count() > restSeconds) {
        const QDateTime since = localDateTime(*cpuSince);
        cpuText += QStringLiteral(" (average since %1)")
                       .arg(QLocale().toString(since.time(), QLocale::ShortFormat));
    }
    return QStringLiteral("Activity: %1, RAM %2%, %3 KB/s")
        .arg(cpuText, whole(memory), whole(bytesPerSecond / 1024));
}

double segmentOpacity(double value, int i, int n) {
    const double x = value / 100.0 * n - i;
    if (!(x >= 0))
        return 0.15;
    return 0.15 + 0.85 * std::min(x, 1.0);
}

QColor accentColor(DockWidget widget) {
    return toQColor(parseHexColor(QString::fromLatin1(widgetKind(widget).accent), 1), Qt::white);
}

namespace spoken {

QString plain(const QString& shown) {
    QString text = shown;
    return text.replace(QStringLiteral(" \u00B7 "), QStringLiteral(", "));
}

QString application(const QString& name, bool running, int windows) {
    if (!running)
        return name;
    if (windows <= 0)
        return name + QStringLiteral(", running");
    return QStringLiteral("%1, running, %2 %3")
        .arg(name)
        .arg(windows)
        .arg(windows == 1 ? QStringLiteral("window") : QStringLiteral("windows"));
}

QString badge(const QString& count, std::optional<double> progress, bool urgent) {
    QStringList parts;
    if (!count.isEmpty())
        parts << count + QStringLiteral(" new");
    if (progress)
        parts << QStringLiteral("%1 % done").arg(qRound(std::clamp(*progress, 0.0, 1.0) * 100));
    if (urgent)
        parts << QStringLiteral("needs attention");
    return parts.join(QStringLiteral(", "));
}

QString weather(const QString& value, const QString& detail) {
    // Without a reading the value is the tile's name.
    if (value == tileName(DockWidget::weather))
        return value + QStringLiteral(": ") + detail;
    return QStringLiteral("Weather: %1, %2").arg(value, detail);
}

QString agenda(DockWidget widget, bool hasNext, const QString& summary) {
    if (!hasNext)
        return tileName(widget) + QStringLiteral(": ") + plain(summary);
    return (widget == DockWidget::calendar ? QStringLiteral("Next event: ")
                                           : QStringLiteral("Next reminder: ")) +
           plain(summary);
}

QString music(const QString& player, const QString& title, const std::optional<QString>& artist,
              bool playing) {
    if (!artist)
        return player + QStringLiteral(": ") + title;
    return QStringLiteral("%1: %2 by %3, %4")
        .arg(player, title, *artist,
             playing ? QStringLiteral("playing") : QStringLiteral("paused"));
}

QString timer(const QString& phase, int seconds, bool running, bool paused) {
    const QString state = running  ? QStringLiteral("running")
                          : paused ? QStringLiteral("paused")
                                   : QStringLiteral("stopped");
    return QStringLiteral("%1 timer %2, %3").arg(phase, timerText(seconds), state);
}

QString activity(double cpu, double memory) {
    return QStringLiteral("CPU %1 %, memory %2 %").arg(whole(cpu), whole(memory));
}

} // namespace spoken

} // namespace tiletext

} // namespace ovelin
