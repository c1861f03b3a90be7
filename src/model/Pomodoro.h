#pragma once

#include "model/Time.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace ovelin {

struct PomodoroSettings {
    enum class Alert { none, sound, toast, both };
    static constexpr std::array<Alert, 4> allAlerts{Alert::none, Alert::sound, Alert::toast,
                                                    Alert::both};

    std::int64_t focusMinutes = 25;
    std::int64_t breakMinutes = 5;
    Alert alert = Alert::sound;

    bool operator==(const PomodoroSettings&) const = default;
};

QString toString(PomodoroSettings::Alert alert);
std::optional<PomodoroSettings::Alert> parsePomodoroAlert(const QString& raw);
bool playsSound(PomodoroSettings::Alert alert);
bool showsToast(PomodoroSettings::Alert alert);

struct PomodoroSession {
    enum class Phase { focus, rest };

    Phase phase = Phase::focus;
    double duration = 1500;                // seconds
    std::optional<double> pausedRemaining; // seconds; present only while paused
    std::optional<Instant> deadline;       // present only while running

    PomodoroSession() = default;
    PomodoroSession(Phase phase, const PomodoroSettings& settings);

    bool isRunning() const { return deadline.has_value(); }
    bool isPaused() const { return !deadline && pausedRemaining.has_value(); }
    bool isReady() const { return !deadline && !pausedRemaining; }

    // Negative once a running deadline has passed; callers clamp.
    double remainingTime(Instant t) const;
    void start(Instant t);
    void pause(Instant t);
    // Replaces a due running session by a ready session of the other phase and
    // returns the phase that ended.
    std::optional<Phase> completeIfDue(Instant t, const PomodoroSettings& settings);

    bool operator==(const PomodoroSession&) const = default;
};

QString toString(PomodoroSession::Phase phase);
std::optional<PomodoroSession::Phase> parsePomodoroPhase(const QString& raw);
PomodoroSession::Phase otherPhase(PomodoroSession::Phase phase);
// Minutes clamped to 1...1440, in seconds.
double phaseLength(PomodoroSession::Phase phase, const PomodoroSettings& settings);

} // namespace ovelin
