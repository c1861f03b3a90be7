#pragma once

#include "model/OpenMeteo.h"
#include "model/Time.h"
#include "model/Weather.h"
#include "platform/api/Location.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QProcessEnvironment;
class QNetworkReply;

namespace ovelin {

// Current weather where the user is: a location fix, or else the fallback city resolved with the
// geocoding service, then the forecast service's current temperature and weather code. Results
// and failures leave through signals; the dock model keeps them as its observable values.
// At most one load (geocoding or forecast) is in flight; a new one cancels the old.
// Main thread only; the network manager, clock and location service outlive it.
class WeatherService : public QObject {
    Q_OBJECT
public:
    struct Options {
        QUrl forecastBase = openmeteo::defaultForecastBase();
        QUrl geocodingBase = openmeteo::defaultGeocodingBase();
        openmeteo::LocaleInfo locale;
        // A load that has not finished by then is a transport failure, however slowly the bytes
        // trickle in.
        std::chrono::milliseconds transferTimeout{30000};
        // A longer body is a transport failure: a broken or hostile server must not fill memory.
        qint64 maxBodyBytes = 1 << 20;
    };

    // location may be null (no location service): only the fallback city is used.
    WeatherService(QNetworkAccessManager& network, const Clock& clock, LocationService* location,
                   Options options, QObject* parent = nullptr);
    ~WeatherService() override;

    // The stored fallback city, read each time it is needed (untrimmed).
    void setCitySource(std::function<QString()> city) { city_ = std::move(city); }

    // Loads unless a forecast succeeded less than an hour ago (force skips that check).
    void fetchWeather(bool force);
    void loadWeather(double latitude, double longitude);
    void geocodeAndLoadWeather(const QString& city);
    // The first-run request: asks for authorization while it is not determined, else for a fix.
    void requestInitialLocation();
    bool openLocationSettings();
    // Whether the location service refused (not: is missing).
    bool locationRefused() const;
    // No tile shows the weather any more: a fix on its way is given up, so the location service
    // holds no client for Ovelin, and an answer on authorization asks for none. The next
    // fetchWeather() or requestInitialLocation() locates again.
    void stopLocating();

    // A city or a location fix to load for; without either only a new city or a fix helps.
    bool hasPlace() const { return lastKnownLocation_ || !city().trimmed().isEmpty(); }
    std::optional<Coordinate> lastKnownLocation() const { return lastKnownLocation_; }
    std::optional<Instant> lastWeatherRefresh() const { return lastWeatherRefresh_; }
    bool isLoading() const { return !reply_.isNull(); }

Q_SIGNALS:
    void readingLoaded(const WeatherReading& reading);
    // Why a load failed or could not start (never WeatherStatus::current).
    void statusReported(WeatherStatus status);
    // The last load ended (success, failure or a request that could not be built) and no other
    // took its place.
    void loadEnded();

private:
    enum class Kind { geocoding, forecast };

    QString city() const { return city_ ? city_() : QString(); }
    void start(Kind kind, const std::optional<QUrl>& url);
    void cancel();
    void fail(WeatherStatus status);
    void finish();
    void release();
    void onAuthorizationChanged();
    void onLocationsUpdated(const QList<Coordinate>& locations);
    void onLocationFailed();

    QNetworkAccessManager& network_;
    const Clock& clock_;
    LocationService* location_;
    Options options_;
    std::function<QString()> city_;

    std::optional<Coordinate> lastKnownLocation_;
    std::optional<Instant> lastWeatherRefresh_;
    bool locating_ = true; // off after stopLocating()

    // The load in flight.
    QPointer<QNetworkReply> reply_;
    Kind kind_ = Kind::forecast;
    QByteArray body_;
    QTimer deadline_;
};

// The options for this locale, with the base addresses named by OVELIN_WEATHER_FORECAST_URL and
// OVELIN_WEATHER_GEOCODING_URL when they are http(s) addresses (the public services otherwise).
WeatherService::Options weatherOptions(const QLocale& locale, const QProcessEnvironment& env);

} // namespace ovelin
