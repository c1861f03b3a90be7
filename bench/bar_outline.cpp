// Cost of the bar's outline, which a desktop without a compositing manager asks for on every
// layout pass and animation step (the window is cut to it): a full bottom bar (20 application
// tiles with rounded icons, all seven widgets) on a plate and floating, at rest and magnified.
#include "bar/DockBarView.h"
#include "fakes/FakePlatform.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace ovelin;

namespace {

class IdleClock : public FrameClock {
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
    IdleClock* frames = nullptr;
    std::unique_ptr<DockBarView> bar;

    Bench() {
        screens.setScreens({FakeScreens::screen(QStringLiteral("DP-1"))});
        buildModel();
        model->setSelectedDisplayID(QStringLiteral("DP-1"));
        QStringList paths;
        for (int i = 0; i < 20; ++i) {
            const QString path = QStringLiteral("/apps/app%1.desktop").arg(i, 2, 10, QChar('0'));
            workspace.icons.insert(path, sampleIcon(i));
            paths << path;
        }
        model->updateActiveDisplay([&](DockDisplayPreferences& c) {
            c.appPaths = paths;
            c.widgets = QList<DockWidget>(allDockWidgets.begin(), allDockWidgets.end());
        });
        auto fc = std::make_unique<IdleClock>();
        frames = fc.get();
        bar = std::make_unique<DockBarView>(*model, QStringLiteral("DP-1"), std::move(fc));
        bar->resize(bar->sizeHint());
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
