#pragma once

#include "model/Weather.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QUrl>
#include <optional>

namespace ovelin {

// The two Open-Meteo requests Ovelin makes and the replies it reads. Pure functions: the
// service that sends them owns the network.
namespace openmeteo {

// Public endpoints; a user or a test points elsewhere with the settings the service reads.
QUrl defaultForecastBase();
QUrl defaultGeocodingBase();

// A base address that can stand in for an endpoint: http or https with a host, no query or
// fragment. Nothing for anything else, so a mistyped setting falls back to the default.
std::optional<QUrl> parseBase(const QString& text);

// What of the locale goes into the requests.
struct LocaleInfo {
    QString language = QStringLiteral("en"); // ISO 639 code
    bool fahrenheit = false;                 // the US measurement system
};
// The locale's language ("en" for the C locale) and whether it measures in US units.
LocaleInfo localeInfo(const QLocale& locale);

// Shortest decimal text that reads back to the same double, in plain (not exponent) form, with
// ".0" on whole numbers: 52.52, -0.1276, 0.0. Nothing for a value that is not finite.
std::optional<QString> coordinateText(double degrees);

// base + "/v1/forecast?latitude=…&longitude=…&current=temperature_2m,weather_code&
// temperature_unit=…". Nothing when no URL can be built (a coordinate that is not finite).
std::optional<QUrl> forecastUrl(const QUrl& base, double latitude, double longitude,
                                const LocaleInfo& locale);
// base + "/v1/search?name=…&count=1&language=…&format=json", the city percent-encoded whole.
std::optional<QUrl> geocodingUrl(const QUrl& base, const QString& city, const LocaleInfo& locale);

// The "current" reading of a forecast body; nothing when a required key is missing or has the
// wrong type.
std::optional<WeatherReading> decodeForecast(const QByteArray& body);

struct Place {
    double latitude = 0;
    double longitude = 0;
};
struct GeocodingResult {
    std::optional<Place> first; // nothing: no place has that name
};
// Nothing when the body is not a geocoding reply.
std::optional<GeocodingResult> decodeGeocoding(const QByteArray& body);

} // namespace openmeteo
} // namespace ovelin
