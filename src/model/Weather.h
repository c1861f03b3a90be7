#pragma once

#include <QString>
#include <cstdint>

namespace ovelin {

// Why there is no weather to show, for the help a click on the tile opens.
enum class WeatherProblem {
    none,         // a reading, or a load that gave way to another
    noPlace,      // no city set and no location (refused, or no location service)
    cityNotFound, // the city set is not known to the service
    offline,      // no answer: no connection, or none in time
    serviceError, // an answer that is not weather
};

struct WeatherReading {
    double temperature = 0; // degrees of the requested unit
    std::int64_t code = 0;  // WMO weather interpretation code
    bool operator==(const WeatherReading&) const = default;
};

} // namespace ovelin
