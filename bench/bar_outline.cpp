// Cost of the bar's outline, which a desktop without a compositing manager asks for on every
// layout pass and animation step (the window is cut to it): a full bottom bar (20 application
// tiles with rounded icons, all seven widgets) on a plate and floating, at rest and magnified.
#include "BarBenchSupport.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace ovelin;

namespace {

struct Bench : BarBench {
    Bench() : BarBench(20, QList<DockWidget>(allDockWidgets.begin(), allDockWidgets.end())) {
        bar->show();
    }
    void setTheme(DockTheme theme) {
        model->updateActiveDisplay([&](DockDisplayPreferences& c) { c.theme = theme; });
    }
    // Puts the pointer over the eleventh tile (or away) and lets the spring settle.
    void settle(bool magnified) {
        const QRectF strip = bar->barLayout().strip.translated(bar->contentShift());
        bar->setPointer(magnified ? std::optional<QPointF>(
                                        QPointF(strip.left() + 10 * 62 + 28, strip.center().y()))
                                  : std::nullopt);
        for (int i = 0; i < 600 && frames->running; ++i)
            frames->onFrame(1.0 / 60);
    }
};

void outline(benchmark::State& state, Bench& b, DockTheme theme, bool magnified) {
    b.setTheme(theme);
    b.settle(magnified);
    for (auto _ : state)
        benchmark::DoNotOptimize(b.bar->visibleOutline());
    b.settle(false);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    Bench b;
    for (const auto& [name, theme, magnified] :
         {std::tuple{"BM_OutlinePlate", DockTheme::graphite, false},
          std::tuple{"BM_OutlinePlateMagnified", DockTheme::graphite, true},
          std::tuple{"BM_OutlineFloating", DockTheme::orbit, false},
          std::tuple{"BM_OutlineFloatingMagnified", DockTheme::orbit, true}}) {
        benchmark::RegisterBenchmark(name, outline, std::ref(b), theme, magnified)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
