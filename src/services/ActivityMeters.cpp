#include "services/ActivityMeters.h"

#include <algorithm>

namespace ovelin {

namespace {

// Share of non-idle time between two cumulative tick samples (user, system, idle, nice), in
// percent. Nothing when the samples cannot be compared: different lengths, or a counter that
// went backwards (a reset or wrap), which would otherwise turn into a huge bogus delta.
std::optional<double> cpuLoadBetween(const QList<std::uint64_t>& previous,
                                     const QList<std::uint64_t>& current) {
    constexpr qsizetype kIdle = 2;
    if (previous.size() != current.size() || current.size() <= kIdle)
        return std::nullopt;
    long double total = 0;
    for (qsizetype i = 0; i < current.size(); ++i) {
        if (current[i] < previous[i])
            return std::nullopt;
        total += static_cast<long double>(current[i] - previous[i]);
    }
    if (total <= 0)
        return 0.0;
    const long double idle = static_cast<long double>(current[kIdle] - previous[kIdle]);
    return std::clamp(static_cast<double>((total - idle) / total * 100), 0.0, 100.0);
}

} // namespace

ActivityMeters::ActivityMeters(SystemSamplers* samplers, const Clock& clock, QObject* parent)
    : QObject(parent), samplers_(samplers), clock_(clock) {}

void ActivityMeters::sample() {
    if (!samplers_)
        return;

    const Instant now = clock_.now();
    std::optional<QList<std::uint64_t>> ticks = samplers_->cpuTicks();
    if (ticks && lastCpuTicks_) {
        if (std::optional<double> load = cpuLoadBetween(*lastCpuTicks_, *ticks)) {
            cpuLoadSince_ = lastCpuTime_;
            setValue(cpuLoad_, *load, &ActivityMeters::cpuLoadChanged);
        }
    }
    lastCpuTicks_ = std::move(ticks);
    lastCpuTime_ = now;

    setValue(memoryUsage_, std::clamp(samplers_->memoryUsage(), 0.0, 100.0),
             &ActivityMeters::memoryUsageChanged);

    const std::uint64_t bytes = samplers_->networkBytes();
    // A previous total of 0 means the counters could not be read (or there was no interface):
    // measuring from it would show every byte since boot as one burst, so it only re-establishes
    // the baseline.
    if (lastNetworkSample_ && lastNetworkSample_->bytes > 0 && now > lastNetworkSample_->time) {
        const std::uint64_t difference =
            bytes >= lastNetworkSample_->bytes ? bytes - lastNetworkSample_->bytes : 0;
        const double seconds = (now - lastNetworkSample_->time).count();
        setValue(networkRate_, static_cast<double>(difference) / seconds,
                 &ActivityMeters::networkRateChanged);
    }
    lastNetworkSample_ = NetworkSample{bytes, now};
}

void ActivityMeters::setValue(double& field, double value, void (ActivityMeters::*changed)()) {
    if (field == value)
        return;
    field = value;
    Q_EMIT(this->*changed)();
}

} // namespace ovelin
