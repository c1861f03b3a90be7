/*
 * Runs the weather service against a local HTTP server, a fake clock and a fake location source,
 * so that its requests and outcomes can be compared exactly. The fixture connects the service's
 * signals to its own records; a test picks the server's answers, the city or the position, starts
 * a load, waits for it to end and reads the records and the server's request list. Rebuilding the
 * service empties the records, but not the request list or the routes. The later tests put a dock
 * model over the same service and check what it keeps, reports and opens.
 */
#include "services/WeatherService.h"
#include "LocalHttpServer.h"
#include "fakes/FakeLocation.h"
#include "fakes/FakePlatform.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Readable failure messages for the texts and request targets compared below.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace ovelin;
using Auth = LocationAuthorization;
// A std::vector: comparing an empty QList of a plain enum hands memcmp a null pointer.
using Statuses = std::vector<WeatherStatus>;

namespace {

// Only a failing wait lasts this long, since qWaitFor returns as soon as its condition holds.
constexpr int kWaitMs = 20000; // generous: the machine may be busy

// A file that cannot be opened fails the test here but lets it run on with an empty body: gtest's
// ASSERT macros need a function returning void, so EXPECT is used.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(OVELIN_OPEN_METEO_FIXTURES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Routes are set by path alone, while server.requests holds path and query; that is why the full
// targets below are separate constants.
const QString kForecast = QStringLiteral("/v1/forecast");
const QString kSearch = QStringLiteral("/v1/search");
const QString kCordobaSearch =
    QStringLiteral("/v1/search?name=Cordoba&count=1&language=en&format=json");
// The coordinates are the ones the geocoding fixture gives for Cordoba, and fahrenheit follows
// from the US locale in options(). A new fixture file or another locale there means changing this
// text too.
const QString kCordobaForecast =
    QStringLiteral("/v1/forecast?latitude=-31.4135&longitude=-64.18105"
                   "&current=temperature_2m,weather_code&temperature_unit=fahrenheit");
// What the forecast fixture must parse to: temperature 71.7 and weather code 1.
const WeatherReading kFixtureReading{71.7, 1};

// The service is declared last and so destroyed first, while the network manager and the location
// it was handed, and the lists its signals write to, still exist. Keep new members that it uses
// above it.
class WeatherServiceTest : public testing::Test {
protected:
    LocalHttpServer server;
    FakeClock clock;
    FakeLocation location;
    QNetworkAccessManager network;
    // The city source reads this member when it is called, so a test can change the city without
    // rebuilding the service.
    QString city;
    QList<WeatherReading> readings;
    Statuses statuses;
    // Counts up from the last make(), so a test's second load is awaited with waitForLoads(2), not
    // with 1 again.
    int loadsEnded = 0;
    std::unique_ptr<WeatherService> service;

    // NoProxy keeps a proxy set up on the machine from taking the requests meant for the local
    // server. Both routes start with good replies; a test replaces one by calling route() again
    // with the same path.
    WeatherServiceTest() {
        network.setProxy(QNetworkProxy::NoProxy);
        server.route(kForecast, {fixture("open-meteo-forecast-current-fahrenheit.json")});
        server.route(kSearch, {fixture("open-meteo-geocoding-cordoba-count1.json")});
        make();
    }

    // Both base addresses point at the one local server, which tells the two services apart by
    // path.
    WeatherService::Options options() const {
        WeatherService::Options o;
        o.forecastBase = server.base();
        o.geocodingBase = server.base();
        o.locale = openmeteo::localeInfo(QLocale(QLocale::English, QLocale::UnitedStates));
        return o;
    }

    // Replaces the service and starts the records afresh. The old service is destroyed by the
    // assignment, with its connections still in place, so the records are cleared after that:
    // anything it reports on its way out is not taken for the new one's.
    WeatherService& make(const WeatherService::Options& o) {
        service = std::make_unique<WeatherService>(network, clock, &location, o);
        service->setCitySource([this] { return city; });
        QObject::connect(service.get(), &WeatherService::readingLoaded,
                         [this](const WeatherReading& r) { readings << r; });
        QObject::connect(service.get(), &WeatherService::statusReported,
                         [this](WeatherStatus s) { statuses.push_back(s); });
        QObject::connect(service.get(), &WeatherService::loadEnded, [this] { ++loadsEnded; });
        readings.clear();
        statuses.clear();
        loadsEnded = 0;
        return *service;
    }
    WeatherService& make() { return make(options()); }

    // Waits until the n-th load since make() has ended.
    bool waitForLoads(int n = 1) {
        // qWaitFor runs the event loop, which is what lets the replies arrive. The condition also
        // holds when more than n loads have ended, so tests that need an exact number compare a
        // count as well.
        return QTest::qWaitFor([&] { return loadsEnded >= n; }, kWaitMs);
    }
};

// the two requests.

TEST_F(WeatherServiceTest, CityIsResolvedThenItsForecastLoads) {
    // The blanks around the name must be gone from the request: the expected search has
    // name=Cordoba.
    city = QStringLiteral(" Cordoba\n");
    service->fetchWeather(false);
    ASSERT_TRUE(waitForLoads());
    // The order matters: the forecast needs the coordinates that the search returns.
    EXPECT_EQ(server.requests, QStringList({kCordobaSearch, kCordobaForecast}));
    EXPECT_EQ(readings, QList<WeatherReading>{kFixtureReading});
    EXPECT_TRUE(statuses.empty());
    // Nothing advances the fake clock during the load, so the two times can be compared for
    // equality.
    EXPECT_EQ(service->lastWeatherRefresh(), clock.now());
}

TEST_F(WeatherServiceTest, KnownLocationWinsOverTheCity) {
    city = QStringLiteral("Berlin");
    // The fix starts the load by itself; there is no fetchWeather call here. A search for Berlin
    // would show up as an extra request below.
    location.fix(48.8566, 2.3522);
    ASSERT_TRUE(waitForLoads());
    const QString expected =
        QStringLiteral("/v1/forecast?latitude=48.8566&longitude=2.3522"
                       "&current=temperature_2m,weather_code&temperature_unit=fahrenheit");
    EXPECT_EQ(server.requests, QStringList{expected});

    // The location stays for the rest of the run, whatever the city becomes.
    city = QStringLiteral("Oslo");
    // Forced, because the first load is still fresh on a clock that has not moved.
    service->fetchWeather(true);
    ASSERT_TRUE(waitForLoads(2));
    EXPECT_EQ(server.requests, QStringList({expected, expected}));
}

TEST(OpenMeteoRequestTest, QueryItemsInOrderAndEncoded) {
    const QUrl base(QStringLiteral("http://127.0.0.1:1"));
    // Drops scheme and host, leaving the text as it stands in a request line, still
    // percent-encoded. An absent URL becomes "(none)", so that it can be compared like the others.
    const auto target = [](const std::optional<QUrl>& url) {
        return url ? QString::fromLatin1(url->toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority))
                   : QStringLiteral("(none)");
    };
    const openmeteo::LocaleInfo german = openmeteo::localeInfo(QLocale(QLocale::German));
    // British English shares its language with the US locale but gets celsius, so the unit cannot
    // come from the language alone. The C locale below falls back to "en" and celsius.
    const openmeteo::LocaleInfo british =
        openmeteo::localeInfo(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const openmeteo::LocaleInfo none = openmeteo::localeInfo(QLocale::c());

    // Left as they are, & and # would end the name early and + could be read as a space, so they
    // must become %26, %23 and %2B. The ã is sent as its two UTF-8 bytes, C3 A3.
    EXPECT_EQ(target(openmeteo::geocodingUrl(base, QStringLiteral("São Paulo & A+B=#?"), german)),
              "/v1/search?name=S%C3%A3o%20Paulo%20%26%20A%2BB%3D%23%3F&count=1&language=de"
              "&format=json");
    EXPECT_EQ(target(openmeteo::geocodingUrl(base, QStringLiteral("Oslo"), none)),
              "/v1/search?name=Oslo&count=1&language=en&format=json");
    // A whole coordinate keeps one decimal: 0 is written 0.0, and 90 below is written 90.0.
    EXPECT_EQ(target(openmeteo::forecastUrl(base, 0.0, -0.1276, british)),
              "/v1/forecast?latitude=0.0&longitude=-0.1276"
              "&current=temperature_2m,weather_code&temperature_unit=celsius");
    // The base's own path is kept and its closing slash is not doubled. 1e-05 has to be written
    // out as 0.00001, without an exponent.
    EXPECT_EQ(
        target(openmeteo::forecastUrl(QUrl(QStringLiteral("http://h/mirror/")), 90, 1e-05, none)),
        "/mirror/v1/forecast?latitude=90.0&longitude=0.00001"
        "&current=temperature_2m,weather_code&temperature_unit=celsius");
    // NaN is not a coordinate, so there is no URL rather than one with "nan" in it.
    EXPECT_EQ(target(openmeteo::forecastUrl(base, std::nan(""), 0, none)), "(none)");
    // 0.1 + 0.2 needs all its digits to read back the same.
    EXPECT_EQ(openmeteo::coordinateText(0.1 + 0.2), "0.30000000000000004");
}

TEST(OpenMeteoRequestTest, BaseAddressSettings) {
    // Blanks around the address are dropped, and a path after the host is allowed. The refused
    // ones below have no text, a scheme other than http or https, no host, a query, or no scheme.
    EXPECT_EQ(openmeteo::parseBase(QStringLiteral(" http://127.0.0.1:8080/mirror ")),
              QUrl(QStringLiteral("http://127.0.0.1:8080/mirror")));
    for (const char* bad :
         {"", "file:///etc/passwd", "ftp://h", "http://", "https://h/?q=1", "api.open-meteo.com"})
        EXPECT_FALSE(openmeteo::parseBase(QString::fromLatin1(bad))) << bad;

    // One good and one bad address: the bad one falls back to its default without spoiling the
    // good one.
    QProcessEnvironment env;
    env.insert(QStringLiteral("OVELIN_WEATHER_FORECAST_URL"), QStringLiteral("http://127.0.0.1:9"));
    env.insert(QStringLiteral("OVELIN_WEATHER_GEOCODING_URL"), QStringLiteral("not a url"));
    const WeatherService::Options o =
        weatherOptions(QLocale(QLocale::English, QLocale::UnitedStates), env);
    EXPECT_EQ(o.forecastBase, QUrl(QStringLiteral("http://127.0.0.1:9")));
    EXPECT_EQ(o.geocodingBase, openmeteo::defaultGeocodingBase());
    EXPECT_TRUE(o.locale.fahrenheit);
    EXPECT_EQ(o.locale.language, "en");
}

// freshness.

TEST_F(WeatherServiceTest, ASuccessIsReusedForAnHour) {
    location.fix(1, 2);
    ASSERT_TRUE(waitForLoads());

    // One second short of the hour. isLoading() is read straight after the call, before the event
    // loop runs, so false means that no load was started.
    clock.advance(3599);
    service->fetchWeather(false);
    EXPECT_FALSE(service->isLoading());
    service->fetchWeather(true); // force skips the check
    ASSERT_TRUE(waitForLoads(2));

    // Again 3599 s, now counted from the forced load. Measured from the first load the age would
    // be 7198 s and a fetch would start, so this shows that a forced load renews the hour.
    clock.advance(3599);
    service->fetchWeather(false);
    EXPECT_FALSE(service->isLoading());
    clock.advance(1); // 3600 s
    service->fetchWeather(false);
    EXPECT_TRUE(service->isLoading());
    ASSERT_TRUE(waitForLoads(3));

    // A failure does not count as a refresh: the next timed fetch tries again.
    server.route(kForecast, {"{}"});
    // Load 3 is now an hour old, so load 4 starts, and fails on a reply without "current". Load 5
    // then starts with the clock unmoved, which it would not do had load 4 set the refresh time.
    clock.advance(3600);
    service->fetchWeather(false);
    ASSERT_TRUE(waitForLoads(4));
    service->fetchWeather(false);
    EXPECT_TRUE(service->isLoading());
    ASSERT_TRUE(waitForLoads(5));
    EXPECT_EQ(server.requests.size(), 5);
}

TEST_F(WeatherServiceTest, AClockThatMovedBackLoadsAgain) {
    location.fix(1, 2);
    ASSERT_TRUE(waitForLoads());
    // The last refresh now lies a day ahead. Its age of -86400 s is less than an hour, but taking
    // that for fresh would hold back timed loads until the clock had caught up.
    clock.advance(-86400);
    service->fetchWeather(false);
    EXPECT_TRUE(service->isLoading());
    ASSERT_TRUE(waitForLoads(2));
    EXPECT_EQ(service->lastWeatherRefresh(), clock.now());
}

TEST_F(WeatherServiceTest, BlankCityWithoutLocationAsksForOne) {
    // The status comes during the call itself: it is checked without waiting, and no request is
    // sent.
    city = QStringLiteral(" \n\t ");
    service->fetchWeather(false);
    EXPECT_EQ(statuses, Statuses{WeatherStatus::needCity});
    EXPECT_FALSE(service->isLoading());
    EXPECT_TRUE(server.requests.isEmpty());
}

// broken servers and replies.

TEST_F(WeatherServiceTest, BrokenForecastsReportAServiceErrorAndLoadNothing) {
    // Valid JSON with a usable "current" and 2 << 20 = 2097152 bytes of padding, so only its size
    // can make the load fail.
    const QByteArray huge = "{\"current\":{\"temperature_2m\":1,\"weather_code\":0},\"pad\":\"" +
                            QByteArray(2 << 20, 'x') + "\"}";
    struct Case {
        const char* name;
        LocalHttpServer::Response response;
    };
    // Each reply breaks one thing. The third value of a response says whether the length is sent:
    // in the last case it is not, so the size shows only as the bytes come in.
    const Case cases[] = {
        {"no weather_code", {R"({"current":{"temperature_2m":20.5}})"}},
        {"code not whole", {R"({"current":{"temperature_2m":20.5,"weather_code":1.5}})"}},
        {"temperature as text", {R"({"current":{"temperature_2m":"20","weather_code":1}})"}},
        {"no current", {R"({"temperature_2m":20.5,"weather_code":1})"}},
        {"not JSON", {"<html>Bad gateway</html>", 502}},
        {"2 MiB with its length", {huge}},
        {"2 MiB until close", {huge, 200, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.route(kForecast, c.response);
        // A new service for each case, so the empty refresh time checked below cannot be left over
        // from another. loadWeather takes coordinates and goes straight to the forecast.
        make().loadWeather(1, 2);
        ASSERT_TRUE(waitForLoads());
        EXPECT_TRUE(readings.isEmpty());
        EXPECT_EQ(statuses, Statuses{WeatherStatus::serviceError});
        EXPECT_FALSE(service->lastWeatherRefresh());
    }
}

TEST_F(WeatherServiceTest, StatusIsNotExamined) {
    // A good body under an error status still loads. The 502 page in the test above fails because
    // it is not JSON, not because of its number.
    server.route(kForecast, {fixture("open-meteo-forecast-current-fahrenheit.json"), 500});
    service->loadWeather(1, 2);
    ASSERT_TRUE(waitForLoads());
    EXPECT_EQ(readings, QList<WeatherReading>{kFixtureReading});
}

TEST_F(WeatherServiceTest, RefusedConnectionIsOffline) {
    QTcpServer closed;
    // Port 0 lets the system pick a free port. Closing the server again leaves a port with nobody
    // listening, so the connection is refused at once instead of timing out.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    WeatherService::Options o = options();
    o.forecastBase = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    make(o).loadWeather(1, 2);
    ASSERT_TRUE(waitForLoads());
    EXPECT_EQ(statuses, Statuses{WeatherStatus::offline});
}

TEST_F(WeatherServiceTest, ASilentServerTimesOutWithoutBlocking) {
    // The last flag makes the server take the request and leave it unanswered, so only the
    // transfer timeout can end the load.
    server.route(kForecast, {{}, 200, true, true});
    WeatherService::Options o = options();
    // Far below kWaitMs, so the service gives up long before the test does.
    o.transferTimeout = std::chrono::milliseconds(300);
    make(o);
    bool loopRan = false;
    bool loopRanBeforeTheEnd = false;
    // Notes whether the event loop had turned by the time the load ended.
    QObject::connect(service.get(), &WeatherService::loadEnded,
                     [&] { loopRanBeforeTheEnd = loopRan; });
    service->loadWeather(1, 2);
    EXPECT_TRUE(service->isLoading());
    // Runs at the loop's next turn. Had loadWeather blocked until its timeout, the end would have
    // come before this timer was even set, and loopRanBeforeTheEnd would stay false.
    QTimer::singleShot(0, [&] { loopRan = true; });
    ASSERT_TRUE(waitForLoads());
    EXPECT_TRUE(loopRanBeforeTheEnd);
    // One request: a timeout is not followed by another try.
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(statuses, Statuses{WeatherStatus::offline});
    EXPECT_FALSE(service->isLoading());
}

TEST_F(WeatherServiceTest, GeocodingOutcomes) {
    struct Case {
        const char* name;
        QByteArray body;
        std::optional<WeatherStatus> status; // none: the forecast loads
        QString forecast = {};
    };
    const Case cases[] = {
        {"empty results", R"({"results":[]})", WeatherStatus::cityNotFound},
        // The service leaves "results" out when nothing matches.
        {"no results key", R"({"generationtime_ms":0.48})", WeatherStatus::cityNotFound},
        {"error reply", R"({"error":true,"reason":"Bad"})", WeatherStatus::serviceError},
        {"results not a list", R"({"results":{}})", WeatherStatus::serviceError},
        {"place without longitude", R"({"results":[{"latitude":1}]})", WeatherStatus::serviceError},
        {"two places",
         R"({"results":[{"latitude":52.52,"longitude":13.405},{"latitude":1,"longitude":2}]})",
         std::nullopt, QStringLiteral("latitude=52.52&longitude=13.405&")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server outlives the services made in this loop, and make() does not touch its list,
        // so it is emptied by hand.
        server.requests.clear();
        server.route(kSearch, {c.body});
        make().geocodeAndLoadWeather(QStringLiteral("Cordoba"));
        ASSERT_TRUE(waitForLoads());
        if (!c.status) {
            // Fatal, because requests[1] is read next.
            ASSERT_EQ(server.requests.size(), 2);
            // The first of the two places must be used. The expected text ends in "&", so a
            // longitude with more digits, such as 13.4051, would not match.
            EXPECT_TRUE(server.requests[1].contains(c.forecast))
                << server.requests[1].toStdString();
            EXPECT_EQ(readings.size(), 1);
            EXPECT_TRUE(statuses.empty());
        } else {
            // A search that fails must not be followed by a forecast request.
            EXPECT_EQ(server.requests.size(), 1);
            EXPECT_EQ(statuses, Statuses{*c.status});
            EXPECT_TRUE(readings.isEmpty());
        }
    }
}

TEST_F(WeatherServiceTest, ANewLoadCancelsTheOneInFlight) {
    server.route(kSearch, {{}, 200, true, true});
    service->geocodeAndLoadWeather(QStringLiteral("Cordoba"));
    // Makes sure that the search has reached the server and is really in flight. waitForLoads
    // cannot tell this, as no load has ended yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.size() == 1; }, kWaitMs));

    location.fix(1, 2);
    // The cancelled load reports at once; the one that replaced it writes its own outcome.
    EXPECT_EQ(statuses, Statuses{WeatherStatus::unavailable});
    ASSERT_TRUE(waitForLoads());
    // The cancelled load must not send loadEnded. If it did, the wait above would return before
    // the new load's reading had come, and the count would reach 2.
    EXPECT_EQ(loadsEnded, 1);
    EXPECT_EQ(readings, QList<WeatherReading>{kFixtureReading});
    EXPECT_EQ(statuses, Statuses{WeatherStatus::unavailable});
}

// location callbacks.

TEST_F(WeatherServiceTest, AuthorizationOutcomes) {
    // What one report of the authorization must lead to. The 2 requests are the search and the
    // forecast for the city; locationRequests counts how often a fix was asked for.
    struct Case {
        Auth status;
        QString city;
        Statuses statuses;
        int requests;
        int locationRequests;
    };
    const WeatherStatus need = WeatherStatus::needCity;
    const Case cases[] = {
        {Auth::restricted, "", {need}, 0, 0},
        {Auth::denied, "", {need}, 0, 0},
        {Auth::restricted, "Cordoba", {}, 2, 0},
        // Only emptiness counts here; the fetch then finds the city blank.
        {Auth::denied, "   ", {need}, 0, 0},
        {Auth::authorized, "Cordoba", {}, 0, 1},
        {Auth::notDetermined, "", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.status));
        SCOPED_TRACE(c.city.toStdString());
        server.requests.clear();
        // The fake location is shared by the cases, so its counter starts again for each.
        location.locationRequests = 0;
        city = c.city;
        make();
        location.report(c.status);
        // Only a case with requests has a load to wait for; in the others the outcome is there
        // when report() returns.
        if (c.requests > 0) {
            ASSERT_TRUE(waitForLoads());
        }
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(server.requests.size(), c.requests);
        EXPECT_EQ(location.locationRequests, c.locationRequests);
    }
}

TEST_F(WeatherServiceTest, FailedFixSaysLocationUnavailableOnlyWithoutAlternatives) {
    // Neither a city nor an earlier fix exists here, so the failure is the user's only answer and
    // has to be told.
    location.fail();
    EXPECT_EQ(statuses, Statuses{WeatherStatus::locationUnavailable});

    city = QStringLiteral("Cordoba");
    make();
    location.fail();
    EXPECT_TRUE(statuses.empty());

    city.clear();
    make();
    location.fix(1, 2);
    ASSERT_TRUE(waitForLoads());
    // There is still no city, but the position from the fix before is enough to keep quiet.
    location.fail();
    EXPECT_TRUE(statuses.empty());
    location.fix(3, 4); // an empty list changes nothing, a new fix loads at once
    Q_EMIT location.locationsUpdated({});
    ASSERT_TRUE(waitForLoads(2));
    // The empty list came last and must not have wiped the position.
    EXPECT_EQ(service->lastKnownLocation(), (Coordinate{3, 4}));
}

// the dock model delegates.

class WeatherModelTest : public WeatherServiceTest, protected FakePlatform {
protected:
    // Builds the model over the fake platform's services, with the weather service swapped for the
    // fixture's real one. It takes the service as it is now, so a test that calls make() has to
    // build the model again afterwards.
    DockAppModel& build() {
        DockAppModelServices s = services();
        s.weather = service.get();
        model.reset(); // one model per service at a time
        model = std::make_unique<DockAppModel>(s);
        return *model;
    }
};

TEST_F(WeatherModelTest, CityIsStoredAndFetchedAndAFailureKeepsTheReading) {
    DockAppModel& m = build();
    int readingChanges = 0;
    QObject::connect(&m, &DockAppModel::weatherReadingChanged, [&] { ++readingChanges; });

    // A blank city is stored as typed but starts no load; only the fetch asked for next reports
    // that a city is needed.
    m.setManualWeatherCity(QStringLiteral("   "));
    EXPECT_EQ(m.preferences().manualWeatherCity, "   ");
    EXPECT_FALSE(service->isLoading());
    m.fetchWeather(false);
    EXPECT_EQ(m.weatherStatus(), WeatherStatus::needCity);

    // Storing a real city starts the load without a fetchWeather call.
    m.setManualWeatherCity(QStringLiteral("Cordoba"));
    ASSERT_TRUE(waitForLoads());
    EXPECT_EQ(m.weatherReading(), kFixtureReading);
    EXPECT_EQ(readingChanges, 1);
    // A reading clears the failure before it and is dated for the tile.
    EXPECT_EQ(m.weatherStatus(), WeatherStatus::current);
    // Both base classes have a member named clock, so the plain name would be ambiguous. The
    // service was made with the fixture's clock; the reading's date is compared with this one.
    const Instant loadedAt = FakePlatform::clock.now();
    EXPECT_EQ(m.weatherReadingTime(), loadedAt);

    // Ten minutes on, a failed load that dated the reading anew would show. The service's own
    // clock has not moved, so its last load is still fresh and the fetch must be forced.
    FakePlatform::clock.advance(600);
    server.route(kForecast, {R"({"current":{"temperature_2m":3}})"});
    m.fetchWeather(true);
    ASSERT_TRUE(waitForLoads(2));
    EXPECT_EQ(m.weatherStatus(), WeatherStatus::serviceError);
    EXPECT_EQ(m.weatherReading(), kFixtureReading);
    EXPECT_EQ(m.weatherReadingTime(), loadedAt);
    EXPECT_EQ(readingChanges, 1);
}

TEST_F(WeatherModelTest, FirstRunAsksForLocationOnceAndTheTileOpensSettings) {
    DockAppModel& m = build();
    m.requestInitialPermissions();
    // The second call must not ask again, and no fix is requested before the answer is known.
    m.requestInitialPermissions();
    EXPECT_EQ(location.authorizationRequests, 1);
    EXPECT_EQ(location.locationRequests, 0);

    // With permission already given, a new model skips the question and asks for a fix directly.
    location.status = Auth::authorized;
    DockAppModel& again = build();
    again.requestInitialPermissions();
    EXPECT_EQ(location.locationRequests, 1);

    EXPECT_TRUE(again.openWeatherLocationSettings());
    location.settingsResult = false;
    EXPECT_FALSE(again.openWeatherLocationSettings());
    // The fake counts attempts, the refused one included. The click test below therefore looks at
    // settingsResult too.
    EXPECT_EQ(location.settingsOpened, 2);
}

// A click on the weather tile while it shows a problem opens that problem's help; for a refused
// location the desktop's location settings, where there are any to open. With a reading it
// opens the location settings, as it always did.
TEST_F(WeatherModelTest, AClickOnAProblemOpensItsHelp) {
    // An address where nothing listens, for the offline case.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl nowhere(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    using Status = WeatherStatus;
    // The location answer, the city and the search reply lead to a status; opensSettings says
    // which of the two reactions the click must have.
    const struct {
        const char* name;
        Auth location;
        bool settingsOpen;
        const char* city;
        QByteArray search; // the geocoding answer; none: the server is not there
        Status status;
        bool opensSettings;
    } cases[] = {
        {"no city, no location service", Auth::restricted, true, "", "{}", Status::needCity, false},
        {"no city, location refused", Auth::denied, true, "", "{}", Status::needCity, true},
        {"refused, no settings to open", Auth::denied, false, "", "{}", Status::needCity, false},
        {"city not found", Auth::restricted, true, "Nowhere", R"({"results":[]})",
         Status::cityNotFound, false},
        {"service error", Auth::restricted, true, "Cordoba", R"({"results":{}})",
         Status::serviceError, false},
        {"offline", Auth::restricted, true, "Cordoba", {}, Status::offline, false},
        {"a reading", Auth::denied, true, "Cordoba",
         fixture("open-meteo-geocoding-cordoba-count1.json"), Status::current, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        location.status = c.location;
        location.settingsResult = c.settingsOpen;
        location.settingsOpened = 0;
        WeatherService::Options o = options();
        // A default QByteArray is null, while "{}" is two bytes of text, so isNull() picks out
        // just the offline case.
        if (c.search.isNull())
            o.geocodingBase = nowhere;
        else
            server.route(kSearch, {c.search});
        model.reset(); // the model goes before the service it was built over
        make(o);
        DockAppModel& m = build();
        QSignalSpy help(&m, &DockAppModel::weatherHelpRequested);
        // True for a city that is not empty. Only then is there a load to wait for; without a city
        // the fetch reports its status during the call.
        if (*c.city) {
            m.setManualWeatherCity(QString::fromUtf8(c.city));
            ASSERT_TRUE(waitForLoads());
        } else {
            m.fetchWeather(true);
        }
        EXPECT_EQ(m.weatherStatus(), c.status);
        m.activateWeather();
        // An attempt that was refused counts as not opened, as in the case with no settings to
        // open.
        EXPECT_EQ(location.settingsOpened > 0 && location.settingsResult, c.opensSettings);
        // A problem leads either to the settings or to its help, not to both, and a reading leads
        // to no help.
        const bool helps = c.status != Status::current && !c.opensSettings;
        ASSERT_EQ(help.size(), helps ? 1 : 0);
        if (helps) {
            // The first argument of the first signal: the status that the help is about.
            EXPECT_EQ(help[0][0].value<Status>(), c.status);
        }
    }
}

} // namespace

// The location service (GeoClue, which the bus starts when asked) is asked only once a weather
// tile is shown, and let go when the last one goes: a fix on its way is given up and the
// answer on authorization asks for none, until a weather tile is back.
TEST_F(WeatherModelTest, TheLocationIsAskedForOnlyWhileAWeatherTileIsShown) {
    DockPreferences p;
    p.setupComplete = true;
    DockDisplayPreferences display;
    // A stored list without weather, so the model starts with no weather tile.
    display.widgets = {DockWidget::timer};
    p.displays.insert(QStringLiteral("DP-1"), display);
    seed(p);
    // The screen's name must be the key the preferences are stored under, or they would not apply
    // to it.
    screens.setScreens({FakeScreens::screen(QStringLiteral("DP-1"))});
    DockAppModel& m = build();
    EXPECT_EQ(location.authorizationRequests, 0);
    m.setWidget(DockWidget::weather, true);
    EXPECT_EQ(location.authorizationRequests, 1);
    EXPECT_EQ(location.cancelledFixes, 0);

    m.setWidget(DockWidget::weather, false);
    EXPECT_EQ(location.cancelledFixes, 1);
    // The answer comes after the tile has gone, and must not start a search for the position.
    location.report(Auth::authorized);
    EXPECT_EQ(location.locationRequests, 0);
    // Removing another widget while weather is already off must not cancel a second time.
    m.setWidget(DockWidget::timer, false);
    EXPECT_EQ(location.cancelledFixes, 1) << "let go once";

    m.setWidget(DockWidget::weather, true);
    // Permission has been given meanwhile, so the returning tile leads straight to a request for a
    // fix.
    EXPECT_EQ(location.locationRequests, 1);
}
