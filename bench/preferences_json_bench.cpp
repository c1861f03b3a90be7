/*
 * Times encoding and decoding of one large preferences document separately, both on the same fixed
 * content, so the two results can be compared.
 */
#include "model/PreferencesJson.h"

#include <benchmark/benchmark.h>

using namespace ovelin;

namespace {

// Eight displays with pinned applications and a running pomodoro.
DockPreferences largeDocument() {
    DockPreferences p;
    p.setupComplete = true;
    p.manualWeatherCity = QStringLiteral("Helsinki");
    for (int i = 0; i < 8; ++i) {
        DockDisplayPreferences d;
        // The differing moduli give all eight displays distinct position and theme pairs; display
        // 7 gets position index 1 and theme index 2.
        d.position = allDockPositions[i % 3];
        d.theme = allDockThemes[i % 5];
        for (int a = 0; a < 12; ++a)
            d.appPaths << QStringLiteral("/usr/share/applications/app-%1-%2.desktop").arg(i).arg(a);
        d.widgets = QList<DockWidget>(allDockWidgets.begin(), allDockWidgets.end());
        p.displays.insert(QStringLiteral("DP-%1").arg(i), d);
    }
    p.pomodoroSettings = PomodoroSettings{50, 10, PomodoroSettings::Alert::both};
    // Reads the settings assigned just above, so that assignment must come first.
    PomodoroSession s(PomodoroSession::Phase::focus, *p.pomodoroSettings);
    s.start(fromReferenceSeconds(800000000.5));
    p.pomodoroSession = s;
    p.activeTimerDuration = 300;
    p.timerIsRunning = false;
    return p;
}

} // namespace

static void BM_EncodeDocument(benchmark::State& state) {
    const DockPreferences p = largeDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(PreferencesJson::encode(p));
    // Encodes once more after the timed loop, so measuring the size adds nothing to the result.
    state.counters["bytes"] = double(PreferencesJson::encode(p)->size());
}
BENCHMARK(BM_EncodeDocument);

static void BM_DecodeDocument(benchmark::State& state) {
    // Encoded once before the loop, so only decoding is timed.
    const QByteArray json = *PreferencesJson::encode(largeDocument());
    for (auto _ : state)
        benchmark::DoNotOptimize(PreferencesJson::decode(json));
}
BENCHMARK(BM_DecodeDocument);

BENCHMARK_MAIN();
