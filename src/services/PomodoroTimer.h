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
// document and handed to `stored` at once (the owner saves and announces it). Ticks once a
// second only while a phase runs. Main thread; owned by the model, which owns the document.
class PomodoroTimer : public QObject {
    Q_OBJECT
public:
    PomodoroTimer(DockPreferences& document, const Clock& clock, Sounds* sounds,
                  std::function<void()> stored, QObject* parent = nullptr);

    // Seconds left in the current phase.
    double remaining() const { return remaining_; }

    void start();
    void pause();
    void reset();
    // Ends the phase when its deadline has passed; true when it did.
    bool finishIfDue(Instant t);
    void store(const PomodoroSession& session, Instant t);
    void updateSettings(const std::function<void(PomodoroSettings&)>& edit);
    void startTicker();
    void tick();
    bool isTickerRunning() const { return ticker_ != nullptr; }

Q_SIGNALS:
    void remainingChanged();
    // A phase ended and the settings ask for a toast.
    void toastRequested(PomodoroSession::Phase finished);

private:
    void stopTicker();
    void setRemaining(double value);

    DockPreferences& document_;
    const Clock& clock_;
    Sounds* sounds_;
    std::function<void()> stored_;
    double remaining_ = 0;
    QTimer* ticker_ = nullptr; // present while a phase runs
};

} // namespace ovelin
