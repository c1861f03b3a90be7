// One frame of a pointer sweep over a magnified bar, painted into a real X11 window: the pointer
// moves 3 pixels along an 8-application strip, the springs step one 60 Hz frame, and the posted
// repaint runs and is flushed to the server (the backing store's put to the window). Run inside
// tests/x11-session.sh; offscreen it measures the same paint without the server.
#include "BarBenchSupport.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace ovelin;

namespace {

struct Bench : BarBench {
    Bench() : BarBench(8, {}) {
        bar->setWindowFlags(Qt::FramelessWindowHint);
        bar->resize(bar->sizeHint());
        bar->move(200, 800);
        bar->show();
        for (int i = 0; i < 100 && !bar->isVisible(); ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

void magnifiedFrame(benchmark::State& state, Bench& b) {
    const double length = b.bar->barLayout().strip.width();
    double along = 10;
    double step = 3;
    for (auto _ : state) {
        along += step;
        if (along > length - 10 || along < 10)
            step = -step;
        b.bar->setPointer(b.stripPoint(along));
        if (b.frames->running)
            b.frames->onFrame(1.0 / 60);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    // Images go to the server as the program sends them (see src/app/main.cpp): without MIT-SHM.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    Bench b;
    benchmark::RegisterBenchmark("BM_MagnifiedFrameInAWindow", magnifiedFrame, std::ref(b))
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
