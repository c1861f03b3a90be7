/*
 * Turns a numeric weather code into a label and a symbol name by testing it against fixed values
 * and ranges; the first match returns, and since no two tests overlap their order does not affect
 * the result.
 */
#include "model/WeatherAppearance.h"

namespace ovelin {

WeatherAppearance weatherAppearance(std::int64_t code) {
    // Both bounds are inclusive.
    auto in = [code](std::int64_t lo, std::int64_t hi) { return code >= lo && code <= hi; };
    if (code == 0)
        return {QStringLiteral("Clear"), QStringLiteral("sun.max.fill")};
    if (in(1, 2))
        return {QStringLiteral("Partly cloudy"), QStringLiteral("cloud.sun.fill")};
    if (code == 3)
        return {QStringLiteral("Overcast"), QStringLiteral("cloud.fill")};
    if (code == 45 || code == 48)
        return {QStringLiteral("Fog"), QStringLiteral("cloud.fog.fill")};
    if (in(51, 57))
        return {QStringLiteral("Drizzle"), QStringLiteral("cloud.drizzle.fill")};
    if (in(61, 67) || in(80, 82))
        return {QStringLiteral("Rain"), QStringLiteral("cloud.rain.fill")};
    if (in(71, 77) || code == 85 || code == 86)
        return {QStringLiteral("Snow"), QStringLiteral("cloud.snow.fill")};
    if (in(95, 99))
        return {QStringLiteral("Storm"), QStringLiteral("cloud.bolt.rain.fill")};
    // Catches the gaps between the ranges as well, such as 60 or 83, and negative codes.
    return {QStringLiteral("Weather"), QStringLiteral("cloud.sun.fill")};
}

} // namespace ovelin
