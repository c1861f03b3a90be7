#pragma once

#include <QString>
#include <cstdint>

namespace ovelin {

struct WeatherReading {
    double temperature = 0; // degrees of the requested unit
    std::int64_t code = 0;  // WMO weather interpretation code
    bool operator==(const WeatherReading&) const = default;
};

} // namespace ovelin
