#pragma once

#include "model/DockPreferences.h"
#include "model/Time.h"
#include "model/Weather.h"
#include "services/CalendarService.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

namespace ovelin {

// Texts the widget tiles show, kept apart from painting so they can be checked directly. Each
// goes through the translation context "TileText"; numbers, dates and times follow the locale
// given (the default locale unless a caller says otherwise).
namespace tiletext {
// Seconds as m:ss, or h:mm:ss from one hour on, in the locale's digits.
QString timerText(int seconds, const QLocale& locale = QLocale());
// Whole seconds shown for a remaining time: rounded up, never negative.
int timerSeconds(double remaining);
// "Focus, 24 minutes 59 seconds remaining".
QString timerRingText(const QString& phaseName, int seconds);
// Rounded half away from zero, with a degree sign.
QString temperatureText(double temperature, const QLocale& locale = QLocale());
// "just now", "5 min ago", "3 h ago", "2 days ago".
QString ageText(double seconds);
struct WeatherTexts {
    QString value;  // temperature, or "Weather" without a reading
    QString detail; // condition, or a short form of the failure
    QString toolTip;
};
// What the weather tile says. status is why the last load failed (current while the reading
// is); a reading older than a failure stays with its age. readingAge and retryIn are seconds,
// when known. readingAt (local time) puts when the kept reading was taken beside the failure on
// the tile: a clock time, or a date when it is from another day; it stays true while nothing
// changes, where an age would need repainting.
WeatherTexts weatherTexts(const std::optional<WeatherReading>& reading,
                          std::optional<double> readingAge, WeatherStatus status,
                          std::optional<double> retryIn,
                          const std::optional<QDateTime>& readingAt = std::nullopt,
                          const QDate& today = QDate(), const QLocale& locale = QLocale());
struct AgendaTexts {
    QString line;         // the tile's first line: the next item's title, or a short status
    QString detail;       // the second line: the event's start, or what to do
    QString toolTip;      // the whole status, or "Title · 14:30"
    QString time;         // the next event's start (the locale's short time); empty without
    QString spoken;       // what a screen reader says
    QString spokenDetail; // and its description (what to do while there is no access)
};
// What the calendar or reminders tile says for where it stands.
AgendaTexts agendaTexts(DockWidget widget, const EventSummary& summary,
                        const QLocale& locale = QLocale());
// A meter's readout: "CPU 12%".
QString meterText(const QString& label, double percent, const QLocale& locale = QLocale());
// A network rate: "3 KB/s" below 1000 KB/s, else "1.2 MB/s".
QString rateText(double bytesPerSecond, const QLocale& locale = QLocale());
// The activity tile's tooltip: "Activity: CPU 12%, RAM 40%, 3 KB/s". A CPU figure that
// averages over more than a few samples' time (the meters rest while no bar shows them) says
// since when: "CPU 12% (average since 14:05)".
QString activityToolTip(double cpu, double memory, double bytesPerSecond,
                        std::optional<Instant> cpuSince, Instant now,
                        const QLocale& locale = QLocale());
// An application's badge count: "7", or "99+" past 99.
QString badgeText(qint64 count, const QLocale& locale = QLocale());
// Opacity of meter segment i of n for a value in percent.
double segmentOpacity(double value, int i, int n);
// Tile name ("Calendar", "Spotify", ...).
QString tileName(DockWidget widget);
// The fixed accent of a widget.
QColor accentColor(DockWidget widget);

// What a screen reader says for a tile, from the values the tile draws.
namespace spoken {
// A shown text read aloud: the tiles' " \u00B7 " separators become commas.
QString plain(const QString& shown);
// "Files", "Files, running, 2 windows".
QString application(const QString& name, bool running, int windows);
// An application's badge: "3 new, 40 % done, needs attention"; empty for none.
QString badge(const QString& count, std::optional<double> progress, bool urgent);
// "Weather: -4\u00B0, Snow"; without a reading "Weather: Offline".
QString weather(bool hasReading, const QString& value, const QString& detail);
// "Next event: Standup, 14:30" while there is one, else "Calendar: No upcoming events".
QString agenda(DockWidget widget, bool hasNext, const QString& summary);
// "Spotify: Polar Night by Ice Choir, playing"; a status alone: "Spotify: Not playing".
QString music(const QString& player, const QString& title, const std::optional<QString>& artist,
              bool playing);
// "Focus timer 25:00, stopped" (running, paused).
QString timer(const QString& phase, int seconds, bool running, bool paused);
// "CPU 12 %, memory 48 %".
QString activity(double cpu, double memory, const QLocale& locale = QLocale());
} // namespace spoken
} // namespace tiletext

} // namespace ovelin
