#pragma once

#include "model/Symbol.h"

#include <QString>
#include <cstdint>

namespace ovelin {

// What a weather code looks like: a short label and a symbol.
struct WeatherAppearance {
    QString label;
    Symbol symbol;
    bool operator==(const WeatherAppearance&) const = default;
};

// WMO weather interpretation code to label and symbol; unknown codes give "Weather".
WeatherAppearance weatherAppearance(std::int64_t code);

} // namespace ovelin
