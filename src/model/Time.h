#pragma once

#include <chrono>

namespace ovelin {

// Wall-clock instants with sub-second precision; arithmetic yields seconds as double.
using Seconds = std::chrono::duration<double>;
using Instant = std::chrono::time_point<std::chrono::system_clock, Seconds>;

// Seconds between the Unix epoch and 2001-01-01 00:00:00 UTC, the stored form's origin.
inline constexpr double kReferenceDateOffset = 978307200.0;

inline double toReferenceSeconds(Instant t) {
    return t.time_since_epoch().count() - kReferenceDateOffset;
}
inline Instant fromReferenceSeconds(double s) {
    return Instant(Seconds(s + kReferenceDateOffset));
}
inline Instant fromUnixSeconds(double s) {
    return Instant(Seconds(s));
}

// Everything that reads the clock takes it from here, so tests can drive time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Instant now() const = 0;
};

} // namespace ovelin
