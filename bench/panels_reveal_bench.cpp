// Time from the pointer reaching the bottom row to the bar fully shown, with a 30-pixel bottom
// panel (tint2) below the bar: the whole program, auto-hide on, read from the X server.

#include "app/CompositionRoot.h"
#include "app/DockRuntime.h"
#include "model/PreferencesJson.h"
#include "panels/DockPanelController.h"
#include "x11support/X11Probe.h"
#include "services/DockAppModel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using namespace ovelin;
using ovelin::testing::X11Probe;

namespace {

// Holds the whole measured setup: a temporary home, a connection to the X server, the panel
// process and the program itself. The bar pointer is borrowed from the program and stays null
// unless start succeeds.
struct Desktop {
    QTemporaryDir home;
    X11Probe x;
    QProcess panel;
    std::unique_ptr<CompositionRoot> root;
    DockPanel* bar = nullptr;

    bool start() {
        if (!home.isValid() || !x.ok() || !x.waitForWindowManager())
            return false;
        // Set before the program is created, so it reads the preferences written below and leaves
        // the user's own files alone.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        panel.start(QStringLiteral("tint2"),
                    {QStringLiteral("-c"), QStringLiteral("/etc/xdg/tint2/tint2rc")});
        if (!panel.waitForStarted())
            return false;
        DockPreferences p;
        p.setupComplete = true;
        p.autoHide = true;
        p.launchAtLogin = false;
        QDir().mkpath(home.filePath("config/ovelin"));
        QFile f(home.filePath("config/ovelin/ovelin.preferences.v1.json"));
        if (!f.open(QIODevice::WriteOnly) || f.write(*PreferencesJson::encode(p)) < 0)
            return false;
        // Closing flushes the buffered text, so the program finds the complete file.
        f.close();
        // The panel's strut must be in place before the bar is placed above it.
        if (!QTest::qWaitFor([&] { return panelReady(); }, 10000))
            return false;
        // Parks the pointer well above the bottom edge, so the bar is not called up as the program
        // starts.
        x.movePointer(900, 300);
        root = std::make_unique<CompositionRoot>();
        root->launch();
        const QList<DockPanel*> panels = root->runtime().controller().panels();
        // Exactly one bar is expected. With none or several there is no clear one to measure, and
        // start fails.
        bar = panels.size() == 1 ? panels.first() : nullptr;
        return bar != nullptr;
    }

    bool panelReady() {
        for (const xcb_window_t w : x.clientList()) {
            // The strut property has twelve values, the fourth being the space reserved at the
            // bottom, so a 30-pixel panel gives s[3] = 30. The size test comes first because
            // windows without the property give no such list.
            const QList<std::uint32_t> s = x.cardinals(w, "_NET_WM_STRUT_PARTIAL");
            if (s.size() == 12 && s[3] > 0)
                return true;
        }
        return false;
    }

    ~Desktop() {
        // The program goes first, while its panel and home directory still exist. The panel is
        // then waited for, so its QProcess is not destroyed while running.
        root.reset();
        panel.terminate();
        panel.waitForFinished();
    }
};

Desktop* desktop = nullptr;

void BM_RevealAboveBottomPanel(benchmark::State& state) {
    // A failed start shows up here as a skipped benchmark with an error.
    if (!desktop->bar) {
        state.SkipWithError("no desktop");
        return;
    }
    DockPanel& bar = *desktop->bar;
    X11Probe& x = desktop->x;
    const auto w = xcb_window_t(bar.winId());
    // Taken once as whole pixels, because the loop compares it for equality with the geometry the
    // server reports.
    const QRect rest = bar.restingFrame().toRect();
    for (auto _ : state) {
        // Hidden first: away from the bar and off the screen.
        x.movePointer(rest.center().x(), 300);
        // Asks both the bar's intent and the server, since the intent can change while the window
        // is still on screen, and the timing must start from a hidden bar.
        if (!QTest::qWaitFor([&] { return !bar.wantsVisible() && !x.isViewable(w); }, 5000)) {
            state.SkipWithError("the bar did not hide");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        // Row 1079 is the last one of a display 1080 pixels high. The clock is already running, so
        // sending the pointer there is included in the time.
        x.movePointer(rest.center().x(), 1079);
        // Fully shown: at rest on the server and the slide finished.
        if (!QTest::qWaitFor(
                [&] {
                    return bar.animation() == nullptr && x.isViewable(w) && x.geometry(w) == rest;
                },
                5000)) {
            state.SkipWithError("the bar did not show");
            return;
        }
        // Only the reveal is reported, not the hiding before it: 250,000,000 ns becomes 0.25 s.
        state.SetIterationTime(std::chrono::duration<double>(clock.nsecsElapsed() / 1e9).count());
    }
}
BENCHMARK(BM_RevealAboveBottomPanel)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Declared after the application object, so the program inside it is torn down while that
    // object still exists.
    Desktop d;
    d.start();
    desktop = &d;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    desktop = nullptr;
    return 0;
}
