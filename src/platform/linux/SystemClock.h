#pragma once

#include "model/Time.h"

namespace ovelin {

// The wall clock; pomodoro deadlines are wall-clock instants on purpose.
class SystemClock final : public Clock {
public:
    Instant now() const override;
};

} // namespace ovelin
