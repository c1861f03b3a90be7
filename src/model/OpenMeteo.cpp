/*
 * Builds the forecast and place search addresses and decodes the JSON replies, with no network
 * access of its own. Values are turned into text and percent-encoded before they are joined to a
 * base address, and the finished URL is checked once more. Both decoders check types before
 * reading, and a failure comes back as an empty optional, never as a half-filled result.
 */
#include "model/OpenMeteo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <charconv>
#include <cmath>

namespace ovelin::openmeteo {

namespace {

// Query values are encoded whole (a "+" or "&" in a city stays part of the name); the comma of
// the fixed "current" list is left readable as the service documents it.
QString encoded(const QString& value, const QByteArray& keep = {}) {
    // Percent-encoded output is plain ASCII, so the Latin-1 conversion loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(value, keep));
}

std::optional<QUrl> withPath(const QUrl& base, const QString& path, const QString& query) {
    if (!base.isValid() || base.host().isEmpty())
        return std::nullopt;
    QUrl url = base;
    QString basePath = url.path();
    // The paths added here start with a slash, so a base ending in "/api/" must lose its own to
    // give "/api/v1/search" and not "/api//v1/search".
    while (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    url.setPath(basePath + path);
    // The query arrives already encoded. Strict mode takes it without repairs, and a malformed one
    // makes the URL invalid, which the next check catches.
    url.setQuery(query, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// A missing key yields an undefined value, which fails the same test as a number written as a
// string.
std::optional<double> number(const QJsonObject& object, QLatin1StringView key) {
    const QJsonValue v = object.value(key);
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

} // namespace

QUrl defaultForecastBase() {
    return QUrl(QStringLiteral("https://api.open-meteo.com"));
}

QUrl defaultGeocodingBase() {
    return QUrl(QStringLiteral("https://geocoding-api.open-meteo.com"));
}

std::optional<QUrl> parseBase(const QString& text) {
    // Surrounding blanks are trimmed first because strict parsing would refuse them. Text such as
    // "localhost:8080" is also turned down: it parses with "localhost" as the scheme and has no
    // host.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

LocaleInfo localeInfo(const QLocale& locale) {
    LocaleInfo info;
    const QLocale::Language language = locale.language();
    // These two values name no actual language, so the default "en" stays.
    if (language != QLocale::C && language != QLocale::AnyLanguage) {
        const QString code = QLocale::languageToCode(language);
        if (!code.isEmpty())
            info.language = code;
    }
    // Only the US system selects Fahrenheit; the UK imperial system is a separate value and keeps
    // Celsius.
    info.fahrenheit = locale.measurementSystem() == QLocale::ImperialUSSystem;
    return info;
}

std::optional<QString> coordinateText(double degrees) {
    if (!std::isfinite(degrees))
        return std::nullopt;
    // Fixed notation of a very large or very small double runs to more than 300 characters, which
    // this buffer still holds.
    char buffer[512];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed);
    if (error != std::errc())
        return std::nullopt;
    QString text = QString::fromLatin1(buffer, end - buffer);
    // Whole numbers come out without a point, so 52 becomes "52.0".
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return text;
}

std::optional<QUrl> forecastUrl(const QUrl& base, double latitude, double longitude,
                                const LocaleInfo& locale) {
    const std::optional<QString> lat = coordinateText(latitude);
    const std::optional<QString> lon = coordinateText(longitude);
    if (!lat || !lon)
        return std::nullopt;
    const QString query =
        QStringLiteral("latitude=") + encoded(*lat) + QStringLiteral("&longitude=") +
        encoded(*lon) + QStringLiteral("&current=") +
        encoded(QStringLiteral("temperature_2m,weather_code"), ",") +
        QStringLiteral("&temperature_unit=") +
        (locale.fahrenheit ? QStringLiteral("fahrenheit") : QStringLiteral("celsius"));
    return withPath(base, QStringLiteral("/v1/forecast"), query);
}

std::optional<QUrl> geocodingUrl(const QUrl& base, const QString& city, const LocaleInfo& locale) {
    // One match is requested, in line with the decoder keeping only the first place.
    const QString query = QStringLiteral("name=") + encoded(city) +
                          QStringLiteral("&count=1&language=") + encoded(locale.language) +
                          QStringLiteral("&format=json");
    return withPath(base, QStringLiteral("/v1/search"), query);
}

std::optional<WeatherReading> decodeForecast(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // A body that is not valid JSON gives a null document, so it leaves here too.
    if (!document.isObject())
        return std::nullopt;
    const QJsonValue current = document.object().value(QLatin1String("current"));
    if (!current.isObject())
        return std::nullopt;
    const QJsonObject fields = current.toObject();
    const std::optional<double> temperature = number(fields, QLatin1String("temperature_2m"));
    const std::optional<double> code = number(fields, QLatin1String("weather_code"));
    // The code is an integer: 1.0 reads as 1, 1.5 or a value beyond 64 bits does not decode.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    // The upper bound is exclusive because 2^63 itself does not fit the integer, while the lower
    // bound -2^63 does. Converting a double outside this range would be undefined, so the test
    // must come before the cast.
    if (!temperature || !code || std::trunc(*code) != *code || *code < -kLimit || *code >= kLimit)
        return std::nullopt;
    return WeatherReading{*temperature, static_cast<std::int64_t>(*code)};
}

std::optional<GeocodingResult> decodeGeocoding(const QByteArray& body) {
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // Two kinds of nothing are kept apart: an empty optional means the reply was unusable, a
    // result without a place means the search matched nothing. An empty "results" array also ends
    // as the latter.
    if (!object.contains(QLatin1String("results"))) {
        // The service leaves "results" out when no place matches, and answers a bad request
        // with {"error": true, "reason": …}.
        if (object.value(QLatin1String("error")).toBool(false))
            return std::nullopt;
        return GeocodingResult{};
    }
    const QJsonValue results = object.value(QLatin1String("results"));
    if (!results.isArray())
        return std::nullopt;
    GeocodingResult result;
    // The loop goes on after the first place is found, so a malformed later entry still rejects
    // the whole reply.
    for (const QJsonValue& element : results.toArray()) {
        if (!element.isObject())
            return std::nullopt;
        const QJsonObject place = element.toObject();
        const std::optional<double> latitude = number(place, QLatin1String("latitude"));
        const std::optional<double> longitude = number(place, QLatin1String("longitude"));
        if (!latitude || !longitude)
            return std::nullopt;
        if (!result.first)
            result.first = Place{*latitude, *longitude};
    }
    return result;
}

} // namespace ovelin::openmeteo
