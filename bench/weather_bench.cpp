// How long a weather load takes once the city or the location is known, against a local HTTP
// server in another process (python3's http.server serving the recorded Open-Meteo bodies).

#include "platform/linux/SystemClock.h"
#include "services/WeatherService.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace ovelin;

namespace {

// python3 -m http.server on 127.0.0.1, answering /v1/search and /v1/forecast (whatever the
// query) with the recorded bodies.
class FixtureServer {
public:
    FixtureServer() {
        QDir(dir_.path()).mkpath(QStringLiteral("v1"));
        QFile::copy(
            QStringLiteral(OVELIN_OPEN_METEO_FIXTURES "/open-meteo-geocoding-cordoba-count1.json"),
            dir_.filePath(QStringLiteral("v1/search")));
        QFile::copy(QStringLiteral(OVELIN_OPEN_METEO_FIXTURES
                                   "/open-meteo-forecast-current-fahrenheit.json"),
                    dir_.filePath(QStringLiteral("v1/forecast")));
        // It logs each request on stderr; nobody reads that.
        server_.setStandardErrorFile(QProcess::nullDevice());
        server_.start(QStringLiteral("python3"),
                      {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                       QStringLiteral("--bind"), QStringLiteral("127.0.0.1"),
                       QStringLiteral("--directory"), dir_.path(), QStringLiteral("0")});
        const QRegularExpression portPattern(QStringLiteral("port (\\d+)"));
        QByteArray seen;
        while (port_ == 0 && server_.waitForReadyRead(30000)) {
            seen += server_.readAll();
            const auto match = portPattern.match(QString::fromUtf8(seen));
            if (match.hasMatch())
                port_ = match.captured(1).toInt();
        }
    }
    ~FixtureServer() {
        server_.kill();
        server_.waitForFinished();
    }
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_)); }
    bool ok() const { return port_ != 0; }

private:
    QTemporaryDir dir_;
    QProcess server_;
    int port_ = 0;
};

FixtureServer* server = nullptr;

void run(benchmark::State& state, const std::function<void(WeatherService&)>& trigger) {
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    SystemClock clock;
    WeatherService::Options options;
    options.forecastBase = server->base();
    options.geocodingBase = server->base();
    WeatherService service(network, clock, nullptr, options);
    service.setCitySource([] { return QStringLiteral("Cordoba"); });
    int failures = 0;
    QObject::connect(&service, &WeatherService::statusReported, [&] { ++failures; });
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&service, &WeatherService::loadEnded, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        trigger(service);
        loop.exec();
    }
    if (failures > 0)
        state.SkipWithError("a load failed");
}

// The fallback city is known: geocoding, then the forecast, to the reading.
void BM_CityToReading(benchmark::State& state) {
    run(state, [](WeatherService& s) { s.fetchWeather(true); });
}
BENCHMARK(BM_CityToReading)->UseRealTime()->Unit(benchmark::kMillisecond);

// The location is known: the forecast alone.
void BM_LocationToReading(benchmark::State& state) {
    run(state, [](WeatherService& s) { s.loadWeather(-31.4135, -64.18105); });
}
BENCHMARK(BM_LocationToReading)->UseRealTime()->Unit(benchmark::kMillisecond);

// What an idle service costs: events delivered to any object in 20 s after a load has ended
// (timers, socket notifiers). Nothing of the service's own should wake up while idle.
class EventCounter : public QObject {
public:
    int timers = 0;
    int others = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            ++timers;
        else
            ++others;
        return false;
    }
};

void BM_IdleWakeups(benchmark::State& state) {
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    SystemClock clock;
    WeatherService::Options options;
    options.forecastBase = server->base();
    WeatherService service(network, clock, nullptr, options);
    {
        QEventLoop loop;
        QObject::connect(&service, &WeatherService::loadEnded, &loop, &QEventLoop::quit);
        service.loadWeather(1, 2);
        loop.exec();
    }
    EventCounter counter;
    QCoreApplication::instance()->installEventFilter(&counter);
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QCoreApplication::instance()->removeEventFilter(&counter);
    state.counters["timer_events"] = counter.timers;
    state.counters["other_events"] = counter.others;
}
BENCHMARK(BM_IdleWakeups)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    FixtureServer fixtures;
    if (!fixtures.ok())
        return 1;
    server = &fixtures;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
