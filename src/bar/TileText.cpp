#include "bar/TileText.h"

#include "bar/Symbols.h"
#include "model/LocalTime.h"
#include "model/WeatherAppearance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace ovelin {

namespace tiletext {

namespace {
// Translation context of the tiles' texts (free functions have no class of their own).
struct TileText {
    Q_DECLARE_TR_FUNCTIONS(TileText)
};

// Whole units, truncated; 0 for a non-number.
qlonglong truncated(double v) {
    return std::isfinite(v) ? static_cast<qlonglong>(std::trunc(std::clamp(v, -1e15, 1e15))) : 0;
}
} // namespace

QString timerText(int seconds, const QLocale& locale) {
    const int h = seconds / 3600;
    const int m = (seconds % 3600) / 60;
    const int s = seconds % 60;
    // Digits of the locale; the colon stays, as every clock face writes it.
    const auto two = [&locale](int v) {
        return locale.toString(v).rightJustified(2, locale.zeroDigit().front());
    };
    if (h > 0)
        return QStringLiteral("%1:%2:%3").arg(locale.toString(h), two(m), two(s));
    return QStringLiteral("%1:%2").arg(locale.toString(m), two(s));
}

int timerSeconds(double remaining) {
    // NaN and both infinities count as no time left.
    if (!std::isfinite(remaining) || remaining <= 0)
        return 0;
    // Rounding up shows 0.2 s as 1, so zero appears only once the time is up. The cap keeps the
    // cast within the range of int.
    return static_cast<int>(std::min(std::ceil(remaining), 1e9));
}

QString timerRingText(const QString& phaseName, int seconds) {
    // One is worded apart: the plural texts carry every other number, with the forms each
    // language gives them, and English has no catalogue of its own to say "1 minute".
    const int m = seconds / 60, s = seconds % 60;
    const QString minutes =
        m == 1 ? TileText::tr("1 minute") : TileText::tr("%n minutes", nullptr, m);
    const QString secs = s == 1 ? TileText::tr("1 second") : TileText::tr("%n seconds", nullptr, s);
    //: Read aloud for the pomodoro ring: "Focus, 24 minutes 59 seconds remaining"
    return TileText::tr("%1, %2 %3 remaining").arg(phaseName, minutes, secs);
}

QString temperatureText(double temperature, const QLocale& locale) {
    const double rounded = std::isfinite(temperature) ? std::round(temperature) : 0;
    //: A temperature on the weather tile, %1 the rounded number; about 4 characters
    return TileText::tr("%1°").arg(locale.toString(static_cast<qlonglong>(rounded)));
}

QString ageText(double seconds) {
    //: How old the weather reading is, in the tooltip
    if (!std::isfinite(seconds) || seconds < 60)
        return TileText::tr("just now");
    const auto minutes = static_cast<int>(std::min(seconds, 1e11) / 60);
    if (minutes < 60)
        return TileText::tr("%n min ago", nullptr, minutes);
    if (minutes < 48 * 60)
        return TileText::tr("%n h ago", nullptr, minutes / 60);
    return TileText::tr("%n days ago", nullptr, minutes / (24 * 60)); // two or more
}

WeatherTexts weatherTexts(const std::optional<WeatherReading>& reading,
                          std::optional<double> readingAge, WeatherStatus status,
                          std::optional<double> retryIn, const std::optional<QDateTime>& readingAt,
                          const QDate& today, const QLocale& locale) {
    WeatherTexts t;
    // The tile has room for a word or two; the tooltip says the whole of it.
    QString shortStatus, why;
    switch (status) {
    case WeatherStatus::current:
        break;
    case WeatherStatus::offline:
        //: Weather tile's second line, at most about 12 characters
        shortStatus = TileText::tr("Offline");
        why = TileText::tr("Offline: the weather service could not be reached");
        break;
    case WeatherStatus::serviceError:
        //: Weather tile's second line, at most about 12 characters
        shortStatus = TileText::tr("Service error");
        why = TileText::tr("The weather service sent no usable answer");
        break;
    case WeatherStatus::cityNotFound:
        //: Weather tile's second line, at most about 12 characters
        shortStatus = TileText::tr("City not found");
        why = TileText::tr("City not found: check the fallback city in Settings, Appearance");
        break;
    case WeatherStatus::needCity:
        //: Weather tile's second line, at most about 12 characters
        shortStatus = TileText::tr("No city set");
        why = TileText::tr("No location: set a fallback city in Settings, Appearance, or allow "
                           "location access");
        break;
    case WeatherStatus::locationUnavailable:
        //: Weather tile's second line, at most about 12 characters
        shortStatus = TileText::tr("No location");
        why = TileText::tr("Location unavailable: set a fallback city in Settings, Appearance");
        break;
    case WeatherStatus::unavailable:
        //: Weather tile's second line, at most about 12 characters
        shortStatus = why = TileText::tr("Unavailable");
        break;
    }
    // A missing city is fixed by the user, not by waiting.
    const bool retries = status == WeatherStatus::offline ||
                         status == WeatherStatus::serviceError ||
                         status == WeatherStatus::unavailable;
    QString retry;
    if (retries && retryIn) {
        const auto s = static_cast<int>(std::ceil(std::clamp(*retryIn, 0.0, 1e9)));
        retry = s < 60 ? TileText::tr("Trying again in %n s.", nullptr, s)
                       : TileText::tr("Trying again in %n min.", nullptr, (s + 59) / 60);
    }
    const auto sentence = [](const QString& a, const QString& b) {
        //: Two sentences of the weather tooltip: the failure, then when it is tried again
        return b.isEmpty() ? TileText::tr("%1.").arg(a) : TileText::tr("%1. %2").arg(a, b);
    };
    //: The weather tooltip's first line, %1 what is known ("12° Rain" or a failure)
    const auto titled = [](const QString& text) { return TileText::tr("Weather: %1").arg(text); };

    if (reading) {
        const WeatherAppearance a = weatherAppearance(reading->code);
        t.value = temperatureText(reading->temperature, locale);
        //: The temperature and the condition, as in "12° Rain"
        QString now = TileText::tr("%1 %2").arg(t.value, a.label);
        if (status == WeatherStatus::current) {
            t.detail = a.label;
            t.toolTip = titled(now);
            return t;
        }
        t.detail = shortStatus;
        if (readingAt) {
            t.detail += QStringLiteral(" \u00B7 ") +
                        (readingAt->date() == today
                             ? locale.toString(readingAt->time(), QLocale::ShortFormat)
                             : locale.toString(readingAt->date(), QLocale::ShortFormat));
        }
        if (readingAge)
            //: The reading and its age, as in "12° Rain, 2 h ago"
            now = TileText::tr("%1, %2").arg(now, ageText(*readingAge));
        t.toolTip = titled(now) + QLatin1Char('\n') + sentence(why, retry);
        return t;
    }
    //: The weather tile's first line without a reading, at most about 8 characters
    t.value = TileText::tr("Weather");
    t.detail = shortStatus.isEmpty() ? TileText::tr("Unavailable") : shortStatus;
    t.toolTip = titled(sentence(why.isEmpty() ? t.detail : why, retry));
    return t;
}

AgendaTexts agendaTexts(DockWidget widget, const EventSummary& s, const QLocale& locale) {
    const bool calendar = widget == DockWidget::calendar;
    AgendaTexts t;
    switch (s.state) {
    case AgendaState::permissionNeeded:
        t.toolTip = calendar ? TileText::tr("Calendar permission needed")
                             : TileText::tr("Reminders permission needed");
        //: Agenda tile's first line, at most about 14 characters
        t.line = TileText::tr("Access needed");
        break;
    case AgendaState::denied:
        t.toolTip = calendar ? TileText::tr("Calendar access denied")
                             : TileText::tr("Reminders access denied");
        //: Agenda tile's first line, at most about 14 characters
        t.line = TileText::tr("Access denied");
        break;
    case AgendaState::unavailable:
        t.toolTip = calendar ? TileText::tr("Calendar unavailable: Evolution Data Server is not "
                                            "installed or not running. Install "
                                            "evolution-data-server (and dbus-user-session), then "
                                            "click to check again.")
                             : TileText::tr("Reminders unavailable: Evolution Data Server is not "
                                            "installed or not running. Install "
                                            "evolution-data-server (and dbus-user-session), then "
                                            "click to check again.");
        //: Agenda tile's first line, at most about 14 characters
        t.line = TileText::tr("Not set up");
        break;
    case AgendaState::empty:
        if (calendar)
            //: Calendar tile's first line, at most about 18 characters (it may take two lines)
            t.line = TileText::tr("No upcoming events");
        else
            //: Reminders tile's first line, at most about 18 characters
            t.line = TileText::tr("No reminders");
        t.toolTip = t.line;
        break;
    case AgendaState::next:
        //: The title of an event that has none
        t.line = s.title.isEmpty() && calendar ? TileText::tr("Event") : s.title;
        if (calendar) {
            t.time = locale.toString(s.start.toLocalTime().time(), QLocale::ShortFormat);
            t.toolTip = t.line + QStringLiteral(" \u00B7 ") + t.time;
        } else {
            t.toolTip = t.line;
        }
        break;
    }
    if (s.state == AgendaState::unavailable)
        //: Agenda tile's second line, at most about 16 characters
        t.detail = TileText::tr("Click for help");
    else if (!s.hasAccess)
        //: Agenda tile's second line, at most about 22 characters
        t.detail = calendar ? TileText::tr("Allow calendar access")
                            : TileText::tr("Allow reminders access");
    else if (!t.time.isEmpty())
        t.detail = t.time;
    else
        //: Agenda tile's second line under its first, at most about 12 characters
        t.detail = calendar ? TileText::tr("Calendar") : TileText::tr("Reminders");
    t.spoken = spoken::agenda(widget, s.hasNext(), s.hasNext() ? t.toolTip : t.line);
    if (!s.hasAccess)
        t.spokenDetail = t.detail;
    return t;
}

QString meterText(const QString& label, double percent, const QLocale& locale) {
    //: A meter on the activity tile: "CPU 12%"; at most about 8 characters
    return TileText::tr("%1 %2%").arg(label, locale.toString(truncated(percent)));
}

QString rateText(double bytesPerSecond, const QLocale& locale) {
    const double kilobytes = std::isfinite(bytesPerSecond) ? bytesPerSecond / 1024 : 0;
    //: Network rate on the activity tile, at most about 10 characters
    if (kilobytes < 1000)
        return TileText::tr("%1 KB/s").arg(locale.toString(truncated(kilobytes)));
    //: Network rate on the activity tile, one decimal, at most about 10 characters
    return TileText::tr("%1 MB/s").arg(locale.toString(std::min(kilobytes / 1024, 1e9), 'f', 1));
}

QString tileName(DockWidget widget) {
    return widgetName(widget);
}

QString activityToolTip(double cpu, double memory, double bytesPerSecond,
                        std::optional<Instant> cpuSince, Instant now, const QLocale& locale) {
    // A few intervals of the meters' 5 s rhythm: anything longer was a rest.
    constexpr double restSeconds = 20;
    //: The activity tooltip's processor figure
    QString cpuText = meterText(TileText::tr("CPU"), cpu, locale);
    if (cpuSince && (now - *cpuSince).count() > restSeconds) {
        const QDateTime since = localDateTime(*cpuSince);
        //: %1 the CPU figure, %2 a clock time
        cpuText = TileText::tr("%1 (average since %2)")
                      .arg(cpuText, locale.toString(since.time(), QLocale::ShortFormat));
    }
    //: The activity tooltip: %1 the CPU figure, %2 the memory figure, %3 the network rate
    return TileText::tr("Activity: %1, %2, %3")
        .arg(cpuText, meterText(TileText::tr("RAM"), memory, locale),
             rateText(bytesPerSecond, locale));
}

QString badgeText(qint64 count, const QLocale& locale) {
    constexpr qint64 largestShown = 99; // two digits fit the pill on the smallest icons
    if (count > largestShown)
        //: An application's badge past 99 items; at most 3 characters
        return TileText::tr("%1+").arg(locale.toString(largestShown));
    return locale.toString(count);
}

// Segments count from zero and fill in turn. At 50 percent of 5 segments x is 2.5 - i: segments 0
// and 1 are full, segment 2 is half filled at 0.575, and the rest stay at 0.15.
double segmentOpacity(double value, int i, int n) {
    const double x = value / 100.0 * n - i;
    // Written as a negation so that NaN also gives the unlit opacity.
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
    return text.replace(QStringLiteral(" \u00B7 "), TileText::tr(", "));
}

QString application(const QString& name, bool running, int windows) {
    if (!running)
        return name;
    if (windows <= 0)
        //: Read aloud for an application tile
        return TileText::tr("%1, running").arg(name);
    //: Read aloud for an application tile
    return windows == 1 ? TileText::tr("%1, running, 1 window").arg(name)
                        //: Read aloud for an application tile
                        : TileText::tr("%1, running, %n windows", nullptr, windows).arg(name);
}

QString badge(const QString& count, std::optional<double> progress, bool urgent) {
    QStringList parts;
    if (!count.isEmpty())
        //: Read aloud for an application's badge, %1 its count ("3", "99+")
        parts << TileText::tr("%1 new").arg(count);
    if (progress)
        //: Read aloud for an application's progress, %1 percent
        parts << TileText::tr("%1 % done").arg(qRound(std::clamp(*progress, 0.0, 1.0) * 100));
    if (urgent)
        parts << TileText::tr("needs attention");
    return parts.join(TileText::tr(", "));
}

QString weather(bool hasReading, const QString& value, const QString& detail) {
    // Without a reading the value is the tile's name.
    if (!hasReading)
        return TileText::tr("%1: %2").arg(value, detail);
    //: Read aloud for the weather tile: "Weather: -4°, Snow"
    return TileText::tr("Weather: %1, %2").arg(value, detail);
}

QString agenda(DockWidget widget, bool hasNext, const QString& summary) {
    if (!hasNext)
        //: Read aloud for an agenda tile without an item: "Calendar: No upcoming events"
        return widget == DockWidget::calendar ? TileText::tr("Calendar: %1").arg(plain(summary))
                                              : TileText::tr("Reminders: %1").arg(plain(summary));
    return widget == DockWidget::calendar ? TileText::tr("Next event: %1").arg(plain(summary))
                                          : TileText::tr("Next reminder: %1").arg(plain(summary));
}

QString music(const QString& player, const QString& title, const std::optional<QString>& artist,
              bool playing) {
    if (!artist)
        return TileText::tr("%1: %2").arg(player, title);
    //: Read aloud for a music tile: "Spotify: Polar Night by Ice Choir, playing"
    return playing ? TileText::tr("%1: %2 by %3, playing").arg(player, title, *artist)
                   : TileText::tr("%1: %2 by %3, paused").arg(player, title, *artist);
}

QString timer(const QString& phase, int seconds, bool running, bool paused) {
    const QString time = timerText(seconds);
    //: Read aloud for the pomodoro tile: "Focus timer 25:00, running"
    if (running)
        return TileText::tr("%1 timer %2, running").arg(phase, time);
    if (paused)
        return TileText::tr("%1 timer %2, paused").arg(phase, time);
    return TileText::tr("%1 timer %2, stopped").arg(phase, time);
}

QString activity(double cpu, double memory, const QLocale& locale) {
    //: Read aloud for the activity tile: "CPU 12 %, memory 48 %"
    return TileText::tr("CPU %1 %, memory %2 %")
        .arg(locale.toString(truncated(cpu)), locale.toString(truncated(memory)));
}

} // namespace spoken

} // namespace tiletext

} // namespace ovelin
