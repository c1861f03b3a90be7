#pragma once

#include "model/DockPreferences.h"
#include "model/Time.h"
#include "platform/api/SystemServices.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace ovelin {

// The pomodoro behind the timer tile. Its session lives in the stored document, so a running
// phase keeps its wall-clock deadline across restarts; every transition is written into the
// document and handed to `stored` at once (the owner saves and announces it). While a phase
// runs one timer waits for its end, whatever is shown, and the second hand ticks once a second
// only while a timer tile can be seen. Main thread; owned by the model, which owns the document.
class PomodoroTimer : public QObject {
    Q_OBJECT
public:
    PomodoroTimer(DockPreferences& document, const Clock& clock, Sounds* sounds,
                  std::function<void()> stored, QObject* parent = nullptr);

    // Seconds left in the current phase.
    double remaining() const { return remaining_; }
    // The current phase and its durations, from the stored document.
    PomodoroSession session() const { return document_.resolvedPomodoroSession(); }

    void start();
    void pause();
    void reset();
    // Ends the phase when its deadline has passed; true when it did.
    bool finishIfDue(Instant t);
    void store(const PomodoroSession& session, Instant t);
    void updateSettings(const std::function<void(PomodoroSettings&)>& edit);
    void startTicker();
    void tick();
    // Whether a running phase is timed (its end is awaited).
    bool isTickerRunning() const { return timing_; }
    // Whether a timer tile can be seen: the second hand runs only then, and is read at once
    // when one comes into view.
    void setShown(bool shown);
    bool isSecondHandRunning() const { return secondHand_.isActive(); }
    // The wall clock jumped (a resume): a phase that ended meanwhile ends now, and the wait for
    // the end is measured again.
    void clockJumped();

Q_SIGNALS:
    void remainingChanged();
    // The stored document changed (the owner says so): the session or its settings may have.
    void sessionChanged();
    // A phase ended and the settings ask for a toast.
    void toastRequested(PomodoroSession::Phase finished);

private:
    void stopTicker();
    void awaitEnd();
    void setRemaining(double value);

    DockPreferences& document_;
    const Clock& clock_;
    Sounds* sounds_;
    std::function<void()> stored_;
    double remaining_ = 0;
    bool timing_ = false; // a phase runs
    bool shown_ = false;
    QTimer end_;        // single-shot, at the phase's end (or the longest wait before it)
    QTimer secondHand_; // while timing and shown
};

} // namespace ovelin
