#include "platform/linux/ClockJumpWatch.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace ovelin {

ClockJumpWatch::ClockJumpWatch(QObject* parent) : ClockJumps(parent) {
    fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0)
        return;
    if (!arm()) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ClockJumpWatch::readCancel);
}

ClockJumpWatch::~ClockJumpWatch() {
    delete notifier_;
    if (fd_ >= 0)
        ::close(fd_);
}

bool ClockJumpWatch::arm() {
    // An absolute expiry that never comes (the year 2^31 seconds after 1970 is far enough for
    // a 32-bit time_t too); only the cancel matters.
    itimerspec spec{};
    spec.it_value.tv_sec = 0x7fffffff;
    return ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) == 0;
}

void ClockJumpWatch::readCancel() {
    std::uint64_t expirations = 0;
    const ssize_t n = ::read(fd_, &expirations, sizeof expirations);
    if (n < 0 && errno == EAGAIN)
        return;
    // ECANCELED: the clock jumped. The timer must be set again to hear the next jump.
    arm();
    Q_EMIT jumped();
}

} // namespace ovelin
