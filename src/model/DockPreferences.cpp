/*
 * Maps the preference enums to and from their names and brings preference values into a usable
 * state. Parsing compares the text with what toString returns, so the two directions cannot
 * disagree. The rest limits a display's configuration, derives a timer session when none is
 * stored, and drops displays beyond a limit.
 */
#include "model/DockPreferences.h"

#include <algorithm>

namespace ovelin {

namespace {

// The match is exact and case-sensitive: "Left" gives nullopt. A value left out of the array could
// still be written by toString but not read back.
template <typename E, std::size_t N>
std::optional<E> fromName(const std::array<E, N>& all, const QString& raw) {
    for (E e : all) {
        if (toString(e) == raw)
            return e;
    }
    return std::nullopt;
}

} // namespace

QString toString(DockPosition position) {
    switch (position) {
    case DockPosition::bottom:
        return QStringLiteral("bottom");
    case DockPosition::left:
        return QStringLiteral("left");
    case DockPosition::right:
        return QStringLiteral("right");
    }
    return {};
}

std::optional<DockPosition> parseDockPosition(const QString& raw) {
    return fromName(allDockPositions, raw);
}

QString toString(DockTheme theme) {
    switch (theme) {
    case DockTheme::graphite:
        return QStringLiteral("graphite");
    case DockTheme::nocturne:
        return QStringLiteral("nocturne");
    case DockTheme::lagoon:
        return QStringLiteral("lagoon");
    case DockTheme::porcelain:
        return QStringLiteral("porcelain");
    case DockTheme::orbit:
        return QStringLiteral("orbit");
    }
    return {};
}

std::optional<DockTheme> parseDockTheme(const QString& raw) {
    return fromName(allDockThemes, raw);
}

QList<DockWidget> DockDisplayPreferences::defaultWidgets() {
    QList<DockWidget> list;
    for (const WidgetKind& kind : widgetKinds) {
        if (kind.onByDefault)
            list.append(kind.widget);
    }
    return list;
}

void DockDisplayPreferences::normalize() {
    QList<DockWidget> unique;
    // The first occurrence keeps its place: music, timer, music becomes music, timer.
    for (DockWidget w : std::as_const(widgets)) {
        if (!unique.contains(w))
            unique.append(w);
    }
    if (unique.size() != widgets.size())
        widgets = unique;
    // Pins beyond the limit are cut from the end, so the earliest ones stay.
    if (appPaths.size() > maxPinnedApplications)
        appPaths.resize(maxPinnedApplications);

    // "x <= lo" comparisons leave a NaN untouched, as the stored value would be.
    if (backgroundOpacity <= 0.2)
        backgroundOpacity = 0.2;
    if (backgroundOpacity > 1)
        backgroundOpacity = 1;
    // Icon and bar size are limited independently of each other. An icon of 80 on a bar of 64
    // passes here, and DockBarMetrics::effectiveIconSize() then draws it at 64 - 24 = 40.
    if (iconSize <= 28)
        iconSize = 28;
    if (iconSize > 80)
        iconSize = 80;
    if (barSize <= 64)
        barSize = 64;
    if (barSize > 160)
        barSize = 160;
}

// A stored session wins outright; the separate timer fields are read only without one.
PomodoroSession DockPreferences::resolvedPomodoroSession() const {
    if (pomodoroSession)
        return *pomodoroSession;
    PomodoroSession session;
    session.phase = PomodoroSession::Phase::focus;
    session.duration =
        pomodoroSettings ? phaseLength(PomodoroSession::Phase::focus, *pomodoroSettings) : 1500.0;
    if (timerIsRunning.value_or(false)) {
        session.deadline = activeTimerEndsAt;
    } else if (activeTimerDuration && *activeTimerDuration > 0 &&
               *activeTimerDuration < session.duration) {
        // Only a remainder strictly between zero and the full length counts as paused. With a
        // duration of 1500, 600 is carried over, while 0 or 1500 leaves a fresh session.
        session.pausedRemaining = *activeTimerDuration;
    }
    return session;
}

QStringList forgetDisplays(DockPreferences& p, const QSet<QString>& connected, int limit) {
    // Up to the limit nothing is forgotten, however long a display has been away.
    if (p.displays.size() <= limit)
        return {};
    QStringList order = p.displays.keys();
    // A display with no recorded sighting sorts as the oldest of its group, so it is among the
    // first to go.
    const Instant never = Instant::min();
    // Connected first, then by last sighting, newest first; the ID breaks ties so the result
    // does not depend on anything but the document.
    std::stable_sort(order.begin(), order.end(), [&](const QString& a, const QString& b) {
        const bool ca = connected.contains(a);
        const bool cb = connected.contains(b);
        if (ca != cb)
            return ca;
        return p.displaysSeen.value(a, never) > p.displaysSeen.value(b, never);
    });
    // The limit gives way to connected displays: with a limit of 3 and five stored displays
    // connected, all five stay. With two of five connected, those two and the most recently seen
    // other stay, and two are forgotten.
    const qsizetype keep = std::max<qsizetype>(
        limit, std::count_if(order.begin(), order.end(),
                             [&](const QString& id) { return connected.contains(id); }));
    QStringList forgotten = order.mid(keep);
    // Both maps lose the entry, so no sighting outlives its display's configuration.
    for (const QString& id : std::as_const(forgotten)) {
        p.displays.remove(id);
        p.displaysSeen.remove(id);
    }
    return forgotten;
}

QString toString(WindowOverlap overlap) {
    switch (overlap) {
    case WindowOverlap::off:
        return QStringLiteral("off");
    case WindowOverlap::activeApplication:
        return QStringLiteral("activeApplication");
    case WindowOverlap::anyWindow:
        return QStringLiteral("anyWindow");
    }
    return QStringLiteral("off");
}

std::optional<WindowOverlap> parseWindowOverlap(const QString& text) {
    // The values are listed by hand, so a new one has to be added here as well as in toString, or
    // its name parses as nullopt.
    for (const WindowOverlap o :
         {WindowOverlap::off, WindowOverlap::activeApplication, WindowOverlap::anyWindow}) {
        if (text == toString(o))
            return o;
    }
    return std::nullopt;
}

} // namespace ovelin
