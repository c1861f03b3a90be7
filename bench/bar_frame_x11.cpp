// One frame of a pointer sweep over a magnified bar, painted into a real X11 window: the pointer
// moves 3 pixels along an 8-application strip, the springs step one 60 Hz frame, and the posted
// repaint runs and is flushed to the server (the backing store's put to the window); and a whole
// sweep that counts frames repeating the picture before them. Run inside tests/x11-session.sh;
// offscreen it measures the same paint without the server.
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

// The same sweep, there and back along the strip and then left to settle, counting the frames
// that ran, those that painted, and those whose picture equals the one before (target 0). The
// picture is grabbed after each painted frame, so the time per iteration is not the frame's.
void repeatedPictures(benchmark::State& state, Bench& b) {
    const double length = b.bar->barLayout().strip.width();
    struct Counter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    b.bar->installEventFilter(&counter);
    long frames = 0, painted = 0, same = 0;
    for (auto _ : state) {
        QImage last = b.bar->grab().toImage();
        const auto frame = [&] {
            counter.paints = 0;
            b.frames->onFrame(1.0 / 60);
            ++frames;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            if (counter.paints == 0)
                return;
            ++painted;
            QImage now = b.bar->grab().toImage();
            same += now == last;
            last = std::move(now);
        };
        for (double along = 10; along < length - 10; along += 6) {
            b.bar->setPointer(b.stripPoint(along));
            if (b.frames->running)
                frame();
        }
        for (double along = length - 10; along > 10; along -= 6) {
            b.bar->setPointer(b.stripPoint(along));
            if (b.frames->running)
                frame();
        }
        b.bar->setPointer(std::nullopt);
        while (b.frames->running)
            frame();
    }
    b.bar->removeEventFilter(&counter);
    state.counters["frames"] = double(frames);
    state.counters["painted_frames"] = double(painted);
    state.counters["same_picture_frames"] = double(same);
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
    benchmark::RegisterBenchmark("BM_SweepFramesThatRepeatAPicture", repeatedPictures, std::ref(b))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
