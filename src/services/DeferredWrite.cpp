/*
 * Merges bursts of requests into one call of the stored write through a single-shot timer. A delay
 * of zero or less bypasses the timer, and switching to such a delay first runs a pending write.
 */
#include "services/DeferredWrite.h"

namespace ovelin {

DeferredWrite::DeferredWrite(std::function<void()> write, QObject* parent)
    : QObject(parent), write_(std::move(write)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { write_(); });
}

DeferredWrite::~DeferredWrite() = default;

void DeferredWrite::setDelay(int ms) {
    delayMs_ = ms;
    timer_.setInterval(ms);
    if (ms <= 0)
        flush();
}

void DeferredWrite::request() {
    if (delayMs_ <= 0) {
        write_();
        return;
    }
    timer_.start();
}

void DeferredWrite::flush() {
    if (!timer_.isActive())
        return;
    timer_.stop();
    write_();
}

} // namespace ovelin
