#pragma once

#include "model/Pomodoro.h"
#include "model/Time.h"
#include "model/WidgetKind.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace ovelin {

enum class DockPosition { bottom, left, right };
inline constexpr std::array<DockPosition, 3> allDockPositions{
    DockPosition::bottom, DockPosition::left, DockPosition::right};
QString toString(DockPosition position);
std::optional<DockPosition> parseDockPosition(const QString& raw);

enum class DockTheme { graphite, nocturne, lagoon, porcelain, orbit };
inline constexpr std::array<DockTheme, 5> allDockThemes{DockTheme::graphite, DockTheme::nocturne,
                                                        DockTheme::lagoon, DockTheme::porcelain,
                                                        DockTheme::orbit};
QString toString(DockTheme theme);
std::optional<DockTheme> parseDockTheme(const QString& raw);

// One display's bar.
struct DockDisplayPreferences {
    // More than the applications a desktop has installed; every pinned tile is a widget with its
    // artwork, so a hand-made list of thousands would stall the bar.
    static constexpr int maxPinnedApplications = 500;

    DockPosition position = DockPosition::bottom;
    QList<DockWidget> widgets = defaultWidgets();
    QStringList appPaths;
    std::optional<DockTheme> theme;
    QString tintHex = QStringLiteral("E8ECF4");
    QString backgroundHex = QStringLiteral("252936");
    double backgroundOpacity = 0.88;
    double iconSize = 48;
    double barSize = 86;
    // Whether the bar's running indicators, window counts, window lists and cycling count only
    // the windows on the current workspace, and only those mostly on this display. Stored as
    // new keys, which older versions keep as unknown ones.
    bool onlyThisWorkspace = false;
    bool onlyThisDisplay = false;
    // What a newer version stored here that this one does not know (widget names, keys): kept
    // so that saving from this version loses none of it, and never shown.
    QStringList unknownWidgets;
    QJsonObject unknownKeys;

    // The widgets on by default, in declaration order.
    static QList<DockWidget> defaultWidgets();

    // Drops repeated widgets, keeps the first maxPinnedApplications pins and clamps opacity,
    // icon size and bar size.
    void normalize();

    bool operator==(const DockDisplayPreferences&) const = default;
};

// What else hides a bar that hides (autoHide): nothing (the bar hides whenever the pointer
// leaves it), or a window overlapping it: one of the active window's application, or any.
enum class WindowOverlap { off, activeApplication, anyWindow };
QString toString(WindowOverlap overlap);
std::optional<WindowOverlap> parseWindowOverlap(const QString& text);

// The whole settings document. No equality, as stored.
struct DockPreferences {
    bool setupComplete = false;
    bool autoHide = true;
    // With autoHide, a bar that stays while no such window overlaps it. Stored beside
    // autoHide, which an older version reads alone (it then auto-hides).
    WindowOverlap hideForWindows = WindowOverlap::off;
    bool launchAtLogin = true;
    QString manualWeatherCity;
    // The key that takes the keyboard to a bar, as Qt's portable key-sequence text
    // ("Meta+Alt+D"); empty for none. Older versions keep it as an unknown key.
    QString focusShortcut = defaultFocusShortcut();
    static QString defaultFocusShortcut() { return QStringLiteral("Meta+Alt+D"); }
    QMap<QString, DockDisplayPreferences> displays;
    // When each display was last connected. Stored inside its record, where older versions
    // ignore it; a display without a time counts as seen longest ago.
    QMap<QString, Instant> displaysSeen;
    // The last Name each pinned application's entry had, by entry path: a pin whose
    // application was uninstalled is still named as the user knew it. Older versions keep it
    // as an unknown key.
    QMap<QString, QString> applicationNames;
    // Older timer fields, read only to migrate them.
    std::optional<Instant> activeTimerEndsAt;
    std::optional<double> activeTimerDuration;
    std::optional<bool> timerIsRunning;
    std::optional<PomodoroSettings> pomodoroSettings;
    std::optional<PomodoroSession> pomodoroSession;
    // Top-level keys a newer version stored, written back as read.
    QJsonObject unknownKeys;

    PomodoroSettings effectivePomodoroSettings() const {
        return pomodoroSettings.value_or(PomodoroSettings{});
    }
    PomodoroSession resolvedPomodoroSession() const;
};

// How many display configurations a document remembers. Every display ever connected gets
// one, so without a bound the document grows past what is read back.
inline constexpr int maxRememberedDisplays = 32;

// Keeps at most `limit` display configurations: every connected one, then the most recently
// seen. Returns the forgotten display IDs.
QStringList forgetDisplays(DockPreferences& preferences, const QSet<QString>& connected,
                           int limit = maxRememberedDisplays);

} // namespace ovelin
