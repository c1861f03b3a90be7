/*
 * Counts down a phase whose state is a session in the stored document. Each change works on a copy
 * of that session and puts it back through store, which also refreshes the shown seconds and calls
 * the owner's callback. One timer waits for the end of the phase and another fires each second
 * while a tile is shown; both lead to tick, which either ends the phase or updates the figure.
 */
#include "services/PomodoroTimer.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ovelin {

namespace {
constexpr int kTickerIntervalMs = 1000;
// A suspended machine's timers stop: the end is looked at again at least this often.
constexpr double kLongestWaitSeconds = 600;
} // namespace

PomodoroTimer::PomodoroTimer(DockPreferences& document, const Clock& clock, Sounds* sounds,
                             std::function<void()> stored, QObject* parent)
    : QObject(parent), document_(document), clock_(clock), sounds_(sounds),
      stored_(std::move(stored)) {
    // Each firing hands its work to a queued call, which may stop the timers.
    end_.setSingleShot(true);
    end_.setTimerType(Qt::PreciseTimer);
    connect(&end_, &QTimer::timeout, this, [this] {
        QMetaObject::invokeMethod(this, &PomodoroTimer::tick, Qt::QueuedConnection);
    });
    secondHand_.setTimerType(Qt::PreciseTimer);
    secondHand_.setInterval(kTickerIntervalMs);
    connect(&secondHand_, &QTimer::timeout, this, [this] {
        QMetaObject::invokeMethod(this, &PomodoroTimer::tick, Qt::QueuedConnection);
    });
    const PomodoroSession session = document_.resolvedPomodoroSession();
    // A phase may have run out while the program was not running. The figure then starts at zero
    // and the wait is 0 ms, so the phase ends from the event loop, once the owner has had the
    // chance to connect its signals.
    remaining_ = std::max(0.0, session.remainingTime(clock_.now()));
    if (session.isRunning())
        startTicker();
}

void PomodoroTimer::start() {
    PomodoroSession session = document_.resolvedPomodoroSession();
    if (session.isRunning())
        return;
    const Instant now = clock_.now();
    session.start(now);
    store(session, now);
    startTicker();
}

void PomodoroTimer::pause() {
    const Instant now = clock_.now();
    // A phase already past its deadline is finished, with its sound and toast, rather than paused
    // at zero.
    if (finishIfDue(now))
        return;
    PomodoroSession session = document_.resolvedPomodoroSession();
    session.pause(now);
    stopTicker();
    store(session, now);
}

void PomodoroTimer::reset() {
    stopTicker();
    // Keeps the current phase but builds it from the current settings, so durations edited during
    // a phase take effect here.
    const PomodoroSession session(document_.resolvedPomodoroSession().phase,
                                  document_.effectivePomodoroSettings());
    store(session, clock_.now());
}

bool PomodoroTimer::finishIfDue(Instant t) {
    const PomodoroSettings settings = document_.effectivePomodoroSettings();
    PomodoroSession session = document_.resolvedPomodoroSession();
    const std::optional<PomodoroSession::Phase> finished = session.completeIfDue(t, settings);
    if (!finished)
        return false;
    // Stopped before the store, so whatever the stored callback runs already finds
    // isTickerRunning() false.
    stopTicker();
    store(session, t);
    if (playsSound(settings.alert) && sounds_)
        sounds_->play(QStringLiteral("complete"));
    if (showsToast(settings.alert))
        Q_EMIT toastRequested(*finished);
    return true;
}

void PomodoroTimer::store(const PomodoroSession& session, Instant t) {
    document_.pomodoroSession = session;
    // The older single-timer fields are superseded by the session once it is stored.
    document_.activeTimerEndsAt.reset();
    document_.activeTimerDuration.reset();
    document_.timerIsRunning.reset();
    setRemaining(std::max(0.0, session.remainingTime(t)));
    stored_();
}

void PomodoroTimer::updateSettings(const std::function<void(PomodoroSettings&)>& edit) {
    PomodoroSession session = document_.resolvedPomodoroSession();
    PomodoroSettings settings = document_.effectivePomodoroSettings();
    edit(settings);
    document_.pomodoroSettings = settings;
    // Only a session still ready takes the new settings; one under way keeps its own until a
    // reset.
    if (session.isReady())
        session = PomodoroSession(session.phase, settings);
    store(session, clock_.now());
}

void PomodoroTimer::startTicker() {
    timing_ = true;
    awaitEnd();
    if (shown_)
        secondHand_.start();
}

void PomodoroTimer::awaitEnd() {
    const double left = document_.resolvedPomodoroSession().remainingTime(clock_.now());
    const double wait = std::clamp(left, 0.0, kLongestWaitSeconds);
    // With 1500 s left this waits 600 s, then tick arms it again for 600 and for 300. Rounding up
    // keeps it from firing a fraction of a millisecond early.
    end_.start(static_cast<int>(std::ceil(wait * 1000)));
}

void PomodoroTimer::setShown(bool shown) {
    if (shown_ == shown)
        return;
    shown_ = shown;
    if (!shown) {
        secondHand_.stop();
        return;
    }
    if (!timing_)
        return;
    tick(); // the figure as of now, not as of when it was last seen
    // The tick above may have ended the phase, hence the second look at timing_.
    if (timing_)
        secondHand_.start();
}

void PomodoroTimer::clockJumped() {
    if (!timing_)
        return;
    // tick measures the wait again only when end_ is inactive.
    end_.stop();
    tick();
}

void PomodoroTimer::tick() {
    // Ticks are queued, so one can still arrive after pause or reset has stopped the timers; it is
    // dropped here.
    if (!document_.resolvedPomodoroSession().isRunning())
        return;
    const Instant now = clock_.now();
    if (finishIfDue(now))
        return;
    setRemaining(std::max(0.0, document_.resolvedPomodoroSession().remainingTime(now)));
    if (!end_.isActive())
        awaitEnd();
}

void PomodoroTimer::stopTicker() {
    timing_ = false;
    end_.stop();
    secondHand_.stop();
}

void PomodoroTimer::setRemaining(double value) {
    if (remaining_ == value)
        return;
    remaining_ = value;
    Q_EMIT remainingChanged();
}

} // namespace ovelin
