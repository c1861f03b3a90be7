// Opening the settings window: from the menu action (SettingsWindowController::show()) to the
// window's first paint. The first open in the process pays for style, fonts and icon lookups;
// it is measured once, before the repeated opens of fresh windows and of the kept window.
// Run offscreen (QT_QPA_PLATFORM=offscreen) or inside tests/x11-session.sh for a real X server.

#include "fakes/FakePlatform.h"
#include "settings/SettingsWindowController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

using namespace ovelin;

namespace {

// Everything the model needs, with setup complete so the window opens on its tabs.
struct Fixture : FakePlatform {
    Fixture() {
        screens.list = {FakeScreens::screen("DP-1"),
                        FakeScreens::screen("HDMI-1", QRectF(1920, 0, 1280, 1024))};
        screens.main = screens.list.first();
        DockPreferences p;
        p.setupComplete = true;
        DockDisplayPreferences d;
        d.appPaths = {"/usr/share/applications/a.desktop", "/usr/share/applications/b.desktop",
                      "/usr/share/applications/c.desktop"};
        p.displays.insert("DP-1", d);
        p.displays.insert("HDMI-1", d);
        seed(p);
        buildModel();
    }
};

// Watches the whole application: the window only exists once show() runs, and a platform may
// paint it before show() returns.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const SettingsWindowController& controller) : controller_(controller) {}
    bool painted = false;
    bool eventFilter(QObject* object, QEvent* event) override {
        // The window itself is covered by its opaque content, so any widget in it counts.
        if (event->type() == QEvent::Paint && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == controller_.window())
            painted = true;
        return false;
    }

private:
    const SettingsWindowController& controller_;
};

// Seconds from show() to the first paint of the controller's window.
double openOnce(SettingsWindowController& controller) {
    FirstPaint watcher(controller);
    qApp->installEventFilter(&watcher);
    QElapsedTimer timer;
    timer.start();
    controller.show();
    while (!watcher.painted && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = timer.nsecsElapsed() / 1e9;
    qApp->removeEventFilter(&watcher);
    return watcher.painted ? seconds : -1;
}

// A new controller (and window) every iteration: the first one in the process pays for style,
// fonts and icon lookups, the later ones show the cost of building the window alone.
void openNewWindows(benchmark::State& state, DockAppModel& model) {
    for (auto _ : state) {
        SettingsWindowController controller(model);
        const double s = openOnce(controller);
        if (s < 0)
            state.SkipWithError("no paint within 5 s");
        state.SetIterationTime(s);
        controller.window()->close();
    }
}

// The kept window shown again after it was closed.
void reopenKeptWindow(benchmark::State& state, DockAppModel& model) {
    SettingsWindowController controller(model);
    openOnce(controller);
    controller.window()->close();
    for (auto _ : state) {
        const double s = openOnce(controller);
        if (s < 0)
            state.SkipWithError("no paint within 5 s");
        state.SetIterationTime(s);
        controller.window()->close();
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Fixture fixture;
    DockAppModel& model = *fixture.model;
    // Registered in this order so that the first open in the process is measured first.
    benchmark::RegisterBenchmark("BM_SettingsFirstOpenInProcess", openNewWindows, std::ref(model))
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SettingsOpenNewWindow", openNewWindows, std::ref(model))
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_SettingsReopenKeptWindow", reopenKeptWindow, std::ref(model))
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
