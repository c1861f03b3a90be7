/*
 * Reads the system's wall clock and cuts it to whole seconds.
 */
#include "platform/linux/SystemClock.h"

namespace ovelin {

Instant SystemClock::now() const {
    return std::chrono::time_point_cast<Seconds>(std::chrono::system_clock::now());
}

} // namespace ovelin
