#include "model/WeatherAppearance.h"

#include <QCoreApplication>

namespace ovelin {

namespace {
// Shown beside the temperature: every condition has room for about 12 characters.
QString label(const char* condition) {
    return QCoreApplication::translate("WeatherCondition", condition);
}
} // namespace

WeatherAppearance weatherAppearance(std::int64_t code) {
    auto in = [code](std::int64_t lo, std::int64_t hi) { return code >= lo && code <= hi; };
    if (code == 0)
        //: Weather condition on a small tile, at most about 12 characters
        return {label(QT_TRANSLATE_NOOP("WeatherCondition", "Clear")), Symbol::clear};
    if (in(1, 2))
        //: Weather condition on a small tile, at most about 12 characters
        return {label(QT_TRANSLATE_NOOP("WeatherCondition", "Partly cloudy")),
                Symbol::partlyCloudy};
    if (code == 3)
        //: Weather condition on a small tile, at most about 12 characters
        return {label(QT_TRANSLATE_NOOP("WeatherCondition", "Overcast")), Symbol::overcast};
    if (code == 45 || code == 48)
        //: Weather condition on a small tile, at most about 12 characters
        return {label(QT_TRANSLATE_NOOP("WeatherCondition", "Fog")), Symbol::fog};
    if (in(51, 57))
        //: Weather condition on a small tile, at most about 12 characters
        return {label(QT_TRANSLATE_NOOP("WeatherCondition", "Drizzle")), Symbol::drizzle};
    if (in(61, 67) || in(80, 82))
        //: Weather condition on a small tile, at most about 12 characters
        return {label(QT_TRANSLATE_NOOP("WeatherCondition", "Rain")), Symbol::rain};
    if (in(71, 77) || code == 85 || code == 86)
        //: Weather condition on a small tile, at most about 12 characters
        return {label(QT_TRANSLATE_NOOP("WeatherCondition", "Snow")), Symbol::snow};
    if (in(95, 99))
        //: Weather condition on a small tile, at most about 12 characters
        return {label(QT_TRANSLATE_NOOP("WeatherCondition", "Storm")), Symbol::storm};
    //: Weather condition on a small tile, at most about 12 characters
    return {label(QT_TRANSLATE_NOOP("WeatherCondition", "Weather")), Symbol::partlyCloudy};
}

} // namespace ovelin
