#pragma once

#include <QString>
#include <cstdint>

namespace ovelin {

struct WeatherReading {
    double temperature = 0; // degrees of the requested unit
    std::int64_t code = 0;  // WMO weather interpretation code
    bool operator==(const WeatherReading&) const = default;
};

// Why there is no current reading; the tile words it in the user's language.
enum class WeatherStatus {
    current,      // the last load gave a reading
    unavailable,  // nothing could be asked yet (or the location service gave up)
    offline,      // no answer: no connection, a refused or reset connection, or no reply in time
    serviceError, // an answer that is not weather: an error page, a broken or oversized body
    cityNotFound,
    needCity,           // neither a location fix nor a fallback city
    locationUnavailable // the location service failed and no city is set
};

} // namespace ovelin
