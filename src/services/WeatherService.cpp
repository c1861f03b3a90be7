#include "services/WeatherService.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <utility>

namespace ovelin {

namespace {

// A forecast younger than this is reused by the periodic refresh.
constexpr double kFreshSeconds = 3600;

// A failure below HTTP: no connection, a reset, a proxy or TLS failure, a broken reply. Any
// answer the server did give (whatever its status) is read as a body instead.
bool isTransportFailure(const QNetworkReply& reply) {
    // Qt numbers connection and proxy errors below ContentAccessDenied. A 404 has a status and a
    // higher error code, so it counts as answered and its body goes to the decoder; an unknown
    // host has no status and counts as a transport failure.
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return false;
    const bool answered = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    return !answered || error < QNetworkReply::ContentAccessDenied ||
           error == QNetworkReply::ProtocolFailure;
}

} // namespace

WeatherService::Options weatherOptions(const QLocale& locale, const QProcessEnvironment& env) {
    WeatherService::Options options;
    options.locale = openmeteo::localeInfo(locale);
    if (auto base = openmeteo::parseBase(env.value(QStringLiteral("OVELIN_WEATHER_FORECAST_URL"))))
        options.forecastBase = *base;
    if (auto base = openmeteo::parseBase(env.value(QStringLiteral("OVELIN_WEATHER_GEOCODING_URL"))))
        options.geocodingBase = *base;
    return options;
}

WeatherService::WeatherService(QNetworkAccessManager& network, const Clock& clock,
                               LocationService* location, Options options, QObject* parent)
    : QObject(parent), network_(network), clock_(clock), location_(location),
      options_(std::move(options)) {
    deadline_.setSingleShot(true);
    deadline_.setInterval(options_.transferTimeout);
    connect(&deadline_, &QTimer::timeout, this, [this] { fail(WeatherStatus::offline); });
    if (location_) {
        connect(location_, &LocationService::authorizationChanged, this,
                &WeatherService::onAuthorizationChanged);
        connect(location_, &LocationService::locationsUpdated, this,
                &WeatherService::onLocationsUpdated);
        connect(location_, &LocationService::locationFailed, this,
                &WeatherService::onLocationFailed);
    }
}

// Uses release() rather than cancel(), so no status is emitted from a service being destroyed.
WeatherService::~WeatherService() {
    release();
}

void WeatherService::fetchWeather(bool force) {
    // The location service is first asked when the weather is; its fix loads the forecast for
    // the place it finds, meanwhile the fallback city serves. A fix given up by stopLocating()
    // is asked for again.
    const bool resumed = !std::exchange(locating_, true);
    if (location_ && !lastKnownLocation_) {
        const LocationAuthorization status = location_->authorizationStatus();
        if (status == LocationAuthorization::notDetermined)
            location_->requestAuthorization();
        else if (resumed && status == LocationAuthorization::authorized)
            location_->requestLocation();
    }
    if (!force && lastWeatherRefresh_) {
        // A clock that moved back makes the last success's age meaningless; load rather than
        // keep an old reading until the clock catches up.
        const double age = (clock_.now() - *lastWeatherRefresh_).count();
        if (age >= 0 && age < kFreshSeconds)
            return;
    }
    if (lastKnownLocation_) {
        loadWeather(lastKnownLocation_->latitude, lastKnownLocation_->longitude);
        return;
    }
    const QString trimmed = city().trimmed();
    if (!trimmed.isEmpty()) {
        geocodeAndLoadWeather(trimmed);
        return;
    }
    Q_EMIT statusReported(WeatherStatus::needCity);
}

// The old load has to go first, because start() overwrites reply_ and would otherwise leave the
// earlier reply running and connected.
void WeatherService::loadWeather(double latitude, double longitude) {
    cancel();
    start(Kind::forecast,
          openmeteo::forecastUrl(options_.forecastBase, latitude, longitude, options_.locale));
}

void WeatherService::geocodeAndLoadWeather(const QString& city) {
    cancel();
    start(Kind::geocoding, openmeteo::geocodingUrl(options_.geocodingBase, city, options_.locale));
}

void WeatherService::requestInitialLocation() {
    if (!location_)
        return;
    locating_ = true;
    if (location_->authorizationStatus() == LocationAuthorization::notDetermined)
        location_->requestAuthorization();
    else
        location_->requestLocation();
}

bool WeatherService::locationRefused() const {
    return location_ && location_->authorizationStatus() == LocationAuthorization::denied;
}

void WeatherService::stopLocating() {
    locating_ = false;
    if (location_)
        location_->cancelFix();
}

bool WeatherService::openLocationSettings() {
    return location_ && location_->openPrivacySettings();
}

void WeatherService::start(Kind kind, const std::optional<QUrl>& url) {
    if (!url) {
        Q_EMIT loadEnded();
        return;
    }
    kind_ = kind;
    body_.clear();
    reply_ = network_.get(QNetworkRequest(*url));
    QNetworkReply* reply = reply_;
    // A declared or delivered body over the limit ends the load before it fills memory.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > options_.maxBodyBytes)
            fail(WeatherStatus::serviceError);
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        body_ += reply->readAll();
        if (body_.size() > options_.maxBodyBytes)
            fail(WeatherStatus::serviceError);
    });
    connect(reply, &QNetworkReply::finished, this, &WeatherService::finish);
    deadline_.start();
}

// Ends the load without any signal and does nothing harmful when none is running.
void WeatherService::release() {
    deadline_.stop();
    body_.clear();
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        // Disconnected before abort(), which emits finished() at once and would otherwise run
        // finish() for a load being dropped.
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        // Deferred because this can run inside a slot called by the reply itself.
        reply->deleteLater();
    }
}

void WeatherService::cancel() {
    if (!reply_)
        return;
    // The cancelled load reports like any transport failure; its replacement then writes its
    // own outcome.
    release();
    Q_EMIT statusReported(WeatherStatus::unavailable);
}

void WeatherService::fail(WeatherStatus status) {
    release();
    Q_EMIT statusReported(status);
    Q_EMIT loadEnded();
}

void WeatherService::finish() {
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    body_ += reply->readAll();
    if (body_.size() > options_.maxBodyBytes) {
        fail(WeatherStatus::serviceError);
        return;
    }
    if (isTransportFailure(*reply)) {
        fail(WeatherStatus::offline);
        return;
    }
    const QByteArray body = std::move(body_);
    const Kind kind = kind_;
    release();

    if (kind == Kind::forecast) {
        const std::optional<WeatherReading> reading = openmeteo::decodeForecast(body);
        if (!reading) {
            Q_EMIT statusReported(WeatherStatus::serviceError);
        } else {
            lastWeatherRefresh_ = clock_.now();
            Q_EMIT readingLoaded(*reading);
        }
        Q_EMIT loadEnded();
        return;
    }

    const std::optional<openmeteo::GeocodingResult> result = openmeteo::decodeGeocoding(body);
    if (!result) {
        Q_EMIT statusReported(WeatherStatus::serviceError);
    } else if (result->first) {
        // Hands over to the forecast load, which becomes the load in flight.
        loadWeather(result->first->latitude, result->first->longitude);
        return;
    } else {
        Q_EMIT statusReported(WeatherStatus::cityNotFound);
    }
    Q_EMIT loadEnded();
}

void WeatherService::onAuthorizationChanged() {
    switch (location_->authorizationStatus()) {
    case LocationAuthorization::restricted:
    case LocationAuthorization::denied:
        // Untrimmed, as stored: a city of blanks still goes to fetchWeather, which reports it.
        if (!city().isEmpty())
            fetchWeather(true);
        else
            Q_EMIT statusReported(WeatherStatus::needCity);
        break;
    case LocationAuthorization::authorized:
        if (locating_)
            location_->requestLocation();
        break;
    case LocationAuthorization::notDetermined:
        break;
    }
}

void WeatherService::onLocationsUpdated(const QList<Coordinate>& locations) {
    if (locations.isEmpty())
        return;
    // The last entry of the list is used. The load is forced because a fresh forecast may belong
    // to another place.
    lastKnownLocation_ = locations.last();
    fetchWeather(true);
}

void WeatherService::onLocationFailed() {
    if (!lastKnownLocation_ && city().isEmpty())
        Q_EMIT statusReported(WeatherStatus::locationUnavailable);
}

} // namespace ovelin
