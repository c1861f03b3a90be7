#include "model/WeatherAppearance.h"

namespace ovelin {

WeatherAppearance weatherAppearance(std::int64_t code) {
    auto in = [code](std::int64_t lo, std::int64_t hi) { return code >= lo && code <= hi; };
    if (code == 0)
        return {QStringLiteral("Clear"), Symbol::clear};
    if (in(1, 2))
        return {QStringLiteral("Partly cloudy"), Symbol::partlyCloudy};
    if (code == 3)
        return {QStringLiteral("Overcast"), Symbol::overcast};
    if (code == 45 || code == 48)
        return {QStringLiteral("Fog"), Symbol::fog};
    if (in(51, 57))
        return {QStringLiteral("Drizzle"), Symbol::drizzle};
    if (in(61, 67) || in(80, 82))
        return {QStringLiteral("Rain"), Symbol::rain};
    if (in(71, 77) || code == 85 || code == 86)
        return {QStringLiteral("Snow"), Symbol::snow};
    if (in(95, 99))
        return {QStringLiteral("Storm"), Symbol::storm};
    return {QStringLiteral("Weather"), Symbol::partlyCloudy};
}

} // namespace ovelin
