#pragma once

#include "model/Time.h"
#include "platform/api/SystemServices.h"

#include <QList>
#include <QObject>
#include <cstdint>
#include <optional>

namespace ovelin {

// CPU, memory and network readings behind the activity tile. Each sample() reads the samplers
// once; that reading is both this sample's value and the next sample's baseline. Without
// samplers every reading stays 0. Main thread; owned by the model.
class ActivityMeters : public QObject {
    Q_OBJECT
public:
    ActivityMeters(SystemSamplers* samplers, const Clock& clock, QObject* parent = nullptr);

    void sample();

    // Percent busy since the previous sample, 0...100.
    double cpuLoad() const { return cpuLoad_; }
    // When the sample cpuLoad() measures from was taken; none before the second sample.
    std::optional<Instant> cpuLoadSince() const { return cpuLoadSince_; }
    // Percent of memory in use, 0...100.
    double memoryUsage() const { return memoryUsage_; }
    // Bytes per second received and sent since the previous sample.
    double networkRate() const { return networkRate_; }

Q_SIGNALS:
    void cpuLoadChanged();
    void memoryUsageChanged();
    void networkRateChanged();

private:
    void setValue(double& field, double value, void (ActivityMeters::*changed)());

    SystemSamplers* samplers_;
    const Clock& clock_;
    double cpuLoad_ = 0;
    double memoryUsage_ = 0;
    double networkRate_ = 0;
    std::optional<QList<std::uint64_t>> lastCpuTicks_;
    Instant lastCpuTime_;
    std::optional<Instant> cpuLoadSince_;
    struct NetworkSample {
        std::uint64_t bytes = 0;
        Instant time;
    };
    std::optional<NetworkSample> lastNetworkSample_;
};

} // namespace ovelin
