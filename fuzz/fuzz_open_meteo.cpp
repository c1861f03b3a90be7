// Replies from the weather server (or whatever answers at a user-set address): forecast and
// geocoding bodies. A decoded reading or place must hold finite numbers the views can print.

#include "model/OpenMeteo.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace ovelin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto reading = openmeteo::decodeForecast(body)) {
        if (!std::isfinite(reading->temperature))
            std::abort();
    }
    if (const auto result = openmeteo::decodeGeocoding(body); result && result->first) {
        const openmeteo::Place& place = *result->first;
        if (!std::isfinite(place.latitude) || !std::isfinite(place.longitude))
            std::abort();
        // The place goes straight into the next request.
        if (!openmeteo::forecastUrl(openmeteo::defaultForecastBase(), place.latitude,
                                    place.longitude, openmeteo::LocaleInfo()))
            std::abort();
    }
    return 0;
}
