/*
 * Keeps a focus and rest timer as plain data: a session is ready, running or paused according to
 * which of its two optionals is set, and the caller passes in the current time. start() turns the
 * remaining seconds into a deadline and pause() turns the deadline back into seconds, so nothing
 * has to tick in between. A finished session moves on only when completeIfDue() is called, and the
 * session it leaves is ready, not running, so the next phase needs its own start().
 */
#include "model/Pomodoro.h"

#include <algorithm>

namespace ovelin {

QString toString(PomodoroSettings::Alert alert) {
    switch (alert) {
    case PomodoroSettings::Alert::none:
        return QStringLiteral("none");
    case PomodoroSettings::Alert::sound:
        return QStringLiteral("sound");
    case PomodoroSettings::Alert::toast:
        return QStringLiteral("toast");
    case PomodoroSettings::Alert::both:
        return QStringLiteral("both");
    }
    return {};
}

std::optional<PomodoroSettings::Alert> parsePomodoroAlert(const QString& raw) {
    for (auto a : PomodoroSettings::allAlerts) {
        if (toString(a) == raw)
            return a;
    }
    return std::nullopt;
}

bool playsSound(PomodoroSettings::Alert alert) {
    return alert == PomodoroSettings::Alert::sound || alert == PomodoroSettings::Alert::both;
}

bool showsToast(PomodoroSettings::Alert alert) {
    return alert == PomodoroSettings::Alert::toast || alert == PomodoroSettings::Alert::both;
}

QString toString(PomodoroSession::Phase phase) {
    return phase == PomodoroSession::Phase::focus ? QStringLiteral("focus")
                                                  : QStringLiteral("rest");
}

std::optional<PomodoroSession::Phase> parsePomodoroPhase(const QString& raw) {
    if (raw == QLatin1String("focus"))
        return PomodoroSession::Phase::focus;
    if (raw == QLatin1String("rest"))
        return PomodoroSession::Phase::rest;
    return std::nullopt;
}

PomodoroSession::Phase otherPhase(PomodoroSession::Phase phase) {
    return phase == PomodoroSession::Phase::focus ? PomodoroSession::Phase::rest
                                                  : PomodoroSession::Phase::focus;
}

double phaseLength(PomodoroSession::Phase phase, const PomodoroSettings& settings) {
    std::int64_t minutes =
        phase == PomodoroSession::Phase::focus ? settings.focusMinutes : settings.breakMinutes;
    // Settings can hold any whole number, so 0 or -5 becomes one minute (60 seconds) and 5000
    // becomes a day (86400).
    minutes = std::min<std::int64_t>(minutes, 1440);
    minutes = std::max<std::int64_t>(minutes, 1);
    return static_cast<double>(minutes) * 60.0;
}

PomodoroSession::PomodoroSession(Phase p, const PomodoroSettings& settings)
    : phase(p), duration(phaseLength(p, settings)) {}

double PomodoroSession::remainingTime(Instant t) const {
    // The deadline wins if a session carries both values, as one read from a file can.
    if (deadline)
        return (*deadline - t).count();
    if (pausedRemaining)
        return *pausedRemaining;
    return duration;
}

void PomodoroSession::start(Instant t) {
    if (isRunning())
        return;
    // A stored remainder below zero counts as zero, which makes the session due at once.
    const double remaining = std::max(0.0, remainingTime(t));
    deadline = t + Seconds(remaining);
    pausedRemaining.reset();
}

void PomodoroSession::pause(Instant t) {
    if (!isRunning())
        return;
    pausedRemaining = std::max(0.0, (*deadline - t).count());
    deadline.reset();
}

std::optional<PomodoroSession::Phase>
PomodoroSession::completeIfDue(Instant t, const PomodoroSettings& settings) {
    if (!deadline || t < *deadline)
        return std::nullopt;
    // Saved first because the assignment overwrites it.
    const Phase ended = phase;
    *this = PomodoroSession(otherPhase(ended), settings);
    return ended;
}

} // namespace ovelin
