#pragma once

#include "model/Pomodoro.h"
#include "platform/api/PointerMonitor.h"
#include "platform/api/Screens.h"
#include "platform/api/WindowHints.h"

#include <QObject>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace ovelin {

// The card that tells the user a pomodoro phase ended: top right of the screen under the
// pointer, for five seconds, never focused, letting clicks through. At most one is on screen;
// a newer one replaces it. Main thread only; owned by the composition root.
class PomodoroToast : public QObject {
    Q_OBJECT
public:
    static constexpr int displayMs = 5000;

    PomodoroToast(Screens& screens, PointerMonitor& pointer, WindowHints& hints,
                  QObject* parent = nullptr);
    ~PomodoroToast() override;

    // Shows the toast for the phase that has just ended; nothing when there is no screen.
    void show(PomodoroSession::Phase finished);

    // The toast on screen, if any.
    QWidget* panel() const { return panel_.get(); }
    // The pending dismissal (tests fire it instead of waiting).
    QTimer& dismissal() { return dismissal_; }

private:
    void dismiss();

    Screens& screens_;
    PointerMonitor& pointer_;
    WindowHints& hints_;
    std::unique_ptr<QWidget> panel_;
    QTimer dismissal_;
};

} // namespace ovelin
