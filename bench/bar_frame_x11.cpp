// One frame of a pointer sweep over a magnified bar, painted into a real X11 window: the pointer
// moves 3 pixels along an 8-application strip, the springs step one 60 Hz frame, and the posted
// repaint runs and is flushed to the server (the backing store's put to the window). Run inside
// tests/x11-session.sh; offscreen it measures the same paint without the server.
#include "bar/DockBarView.h"
#include "fakes/FakePlatform.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace ovelin;

namespace {

class SteppedClock : public FrameClock {
public:
    bool running = false;
    void start() override { running = true; }
    void stop() override { running = false; }
    bool isRunning() const override { return running; }
};

QIcon sampleIcon(int i) {
    QPixmap pm(256, 256);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromHsv((i * 37) % 360, 160, 220));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(16, 16, 224, 224), 48, 48);
    return QIcon(pm);
}

struct Bench : FakePlatform {
    SteppedClock* frames = nullptr;
    std::unique_ptr<DockBarView> bar;

    Bench() {
        screens.setScreens({FakeScreens::screen(QStringLiteral("DP-1"))});
        buildModel();
        model->setSelectedDisplayID(QStringLiteral("DP-1"));
        QStringList paths;
        for (int i = 0; i < 8; ++i) {
            const QString path = QStringLiteral("/apps/app%1.desktop").arg(i);
            workspace.icons.insert(path, sampleIcon(i));
            paths << path;
        }
        model->updateActiveDisplay([&](DockDisplayPreferences& c) {
            c.appPaths = paths;
            c.widgets = {};
        });
        auto clock = std::make_unique<SteppedClock>();
        frames = clock.get();
        bar = std::make_unique<DockBarView>(*model, QStringLiteral("DP-1"), std::move(clock));
        bar->setWindowFlags(Qt::FramelessWindowHint);
        bar->resize(bar->sizeHint());
        bar->move(200, 800);
        bar->show();
        for (int i = 0; i < 100 && !bar->isVisible(); ++i)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QPointF stripPoint(double along) const {
        const QRectF strip = bar->barLayout().strip.translated(bar->contentShift());
        return QPointF(strip.left() + along, strip.center().y());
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
