#pragma once

#include "platform/api/ClockJumps.h"

class QSocketNotifier;

namespace ovelin {

// A timerfd on the wall clock, set far in the future with TFD_TIMER_CANCEL_ON_SET: the kernel
// cancels it when the clock is set and on every resume from suspend, and the cancel wakes its
// socket notifier. Nothing else ever wakes it. Main thread only.
class ClockJumpWatch final : public ClockJumps {
    Q_OBJECT
public:
    explicit ClockJumpWatch(QObject* parent = nullptr);
    ~ClockJumpWatch() override;

    // Whether the kernel watches (false: no timerfd, and jumps go unreported).
    bool isWatching() const { return fd_ >= 0; }

private:
    bool arm();
    void readCancel();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace ovelin
