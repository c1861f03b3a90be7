// Paint cost of a full bottom bar (20 application tiles, all seven widgets, default sizes) with
// and without magnification, and the cost of one pointer move over the strip.
#include "BarBenchSupport.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace ovelin;

namespace {

struct Bench : BarBench {
    QImage target;

    Bench() : BarBench(20, QList<DockWidget>(allDockWidgets.begin(), allDockWidgets.end())) {
        bar->show(); // so update() really schedules a repaint
        target = QImage(bar->size(), QImage::Format_ARGB32_Premultiplied);
        paint(); // loads artwork and symbols once
    }
    void paint() {
        target.fill(Qt::transparent);
        bar->render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    // Puts the pointer at along and lets the spring settle.
    void settle(std::optional<double> along) {
        bar->setPointer(along ? std::optional<QPointF>(stripPoint(*along)) : std::nullopt);
        for (int i = 0; i < 600 && frames->running; ++i)
            frames->onFrame(1.0 / 60);
    }
};

void paintBar(benchmark::State& state, Bench& b) {
    b.settle(std::nullopt);
    for (auto _ : state) {
        b.paint();
        benchmark::DoNotOptimize(b.target.constBits());
    }
}

void paintBarMagnified(benchmark::State& state, Bench& b) {
    b.settle(10 * 62 + 28); // over the eleventh tile
    for (auto _ : state) {
        b.paint();
        benchmark::DoNotOptimize(b.target.constBits());
    }
    b.settle(std::nullopt);
}

// Recomputes every tile's target and schedules the repaint of the strip.
void pointerMove(benchmark::State& state, Bench& b) {
    double along = 100;
    for (auto _ : state) {
        along = along > 1000 ? 100 : along + 3;
        b.bar->setPointer(b.stripPoint(along));
    }
    b.settle(std::nullopt);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    Bench b;
    benchmark::RegisterBenchmark("BM_PaintBar", paintBar, std::ref(b))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PaintBarMagnified", paintBarMagnified, std::ref(b))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PointerMove", pointerMove, std::ref(b))
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
