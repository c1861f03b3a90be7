// One auto-hide pass over four screens, as every pointer event anywhere runs it: with the pointer
// away from every edge (the common case, nothing changes) and on an edge whose bar is already
// shown (still no transition).
#include "fakes/FakePlatform.h"
#include "panels/DockPanelController.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace ovelin;

namespace {

struct Bench : FakePlatform {
    NoWindowHints hints;
    std::unique_ptr<DockPanelController> controller;

    Bench() {
        QList<ScreenInfo> list;
        for (int i = 0; i < 4; ++i)
            list << FakeScreens::screen(QStringLiteral("DP-%1").arg(i),
                                        QRectF(i * 1920, 0, 1920, 1080));
        screens.setScreens(list);
        DockPreferences p;
        p.setupComplete = true;
        p.autoHide = true;
        seed(p);
        workspace.reduceMotionValue = true;
        buildModel();
        controller = std::make_unique<DockPanelController>(screens, pointer, hints, nullptr);
        pointer.pos = QPointF(100, 100);
        controller->refresh(*model);
    }
};

void BM_VisibilityPassPointerAway(benchmark::State& state) {
    Bench b;
    b.pointer.pos = QPointF(3000, 500);
    for (auto _ : state)
        b.controller->updateVisibility(*b.model);
}
BENCHMARK(BM_VisibilityPassPointerAway);

void BM_VisibilityPassPointerOnShownBar(benchmark::State& state) {
    Bench b;
    b.pointer.pos = QPointF(2900, 1079);
    b.controller->updateVisibility(*b.model);
    for (auto _ : state)
        b.controller->updateVisibility(*b.model);
}
BENCHMARK(BM_VisibilityPassPointerOnShownBar);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
