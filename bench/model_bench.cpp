// Costs of the dock model's periodic and per-edit work on this machine.

#include "platform/api/Screens.h"
#include "platform/api/Workspace.h"
#include "platform/linux/FilePreferencesStore.h"
#include "platform/linux/ProcSystemSamplers.h"
#include "platform/linux/SystemClock.h"
#include "services/ActivityMeters.h"
#include "services/DockAppModel.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace ovelin;

namespace {

// Displays of 1920 by 1080 in a row from left to right: the second is DP-2 with its left edge at x
// = 1920. The count must be at least 1, because mainScreen() takes the first entry of the list.
class FixedScreens final : public Screens {
public:
    explicit FixedScreens(int count) {
        for (int i = 0; i < count; ++i) {
            const QRectF frame(i * 1920, 0, 1920, 1080);
            list_.append(ScreenInfo{QStringLiteral("DP-%1").arg(i + 1), QString(), frame, frame});
        }
    }
    QList<ScreenInfo> screens() const override { return list_; }
    std::optional<ScreenInfo> mainScreen() const override { return list_.first(); }

private:
    QList<ScreenInfo> list_;
};

// Answers with constants and touches neither the desktop nor the disk, so the timings hold the
// model's own work rather than that of a real workspace.
class QuietWorkspace final : public Workspace {
public:
    QSet<QString> runningApplicationPaths() const override {
        return {QStringLiteral("/usr/share/applications/firefox-esr.desktop"),
                QStringLiteral("/usr/share/applications/org.gnome.Terminal.desktop")};
    }
    bool activate(const QString&) override { return false; }
    bool launch(const QString&) override { return true; }
    bool openLocation(SystemLocation) override { return true; }
    bool hasApplicationFor(SystemLocation) const override { return true; }
    bool openSystemDockSettings() override { return false; }
    bool hasSystemDockSettings() const override { return false; }
    QString applicationName(const QString& path) const override { return path; }
    // Every path counts as installed, so the benchmark can pin applications that do not exist on
    // this machine.
    bool isInstalled(const QString&) const override { return true; }
    QIcon applicationIcon(const QString&) const override { return {}; }
    bool reduceMotion() const override { return false; }
    QList<AppWindow> windows(const QString&) const override { return {}; }
    bool activateWindow(quint32) override { return false; }
    bool closeWindow(quint32) override { return false; }
    QList<DesktopAction> desktopActions(const QString&) const override { return {}; }
    bool launchAction(const QString&, const QString&) override { return false; }
    bool emptyTrash() override { return true; }
    bool acceptsFiles(const QString&, const QList<QUrl>&) const override { return false; }
    bool openFiles(const QString&, const QList<QUrl>&) override { return false; }
    void transferFiles(const QList<QUrl>&, SystemLocation) override {}
    QList<InstalledApplication> installedApplications() const override { return {}; }
    QList<WindowGroup> windowGroups() const override { return {}; }
    QSet<QString> urgentApplicationPaths() const override { return {}; }
    QSet<QString> urgentWindowGroups() const override { return {}; }
    QList<AppWindow> groupWindows(const QString&) const override { return {}; }
    QIcon groupIcon(const QString&) const override { return {}; }
};

// A model on the real file store, clock and /proc samplers, with only the screens and the
// workspace replaced. The preferences go to a temporary directory that is removed with the rig, so
// the user's own are not touched.
struct Rig {
    explicit Rig(int displays)
        : store(dir.filePath(QStringLiteral("ovelin.preferences.v1.json"))), screens(displays) {
        // The services hold plain pointers to members of this rig, which must therefore outlive
        // the model.
        DockAppModelServices services;
        services.store = &store;
        services.clock = &clock;
        services.screens = &screens;
        services.workspace = &workspace;
        services.samplers = &samplers;
        model = std::make_unique<DockAppModel>(services);
    }
    // The order of these members matters. The directory comes before the store, whose constructor
    // needs its path, and the model comes last, so it is destroyed first, while everything it
    // points to still exists.
    QTemporaryDir dir;
    FilePreferencesStore store;
    SystemClock clock;
    FixedScreens screens;
    QuietWorkspace workspace;
    ProcSystemSamplers samplers;
    std::unique_ptr<DockAppModel> model;
};

// The rig is built outside the loop, so only the refresh itself is timed, including the real
// samplers.
void BM_RefreshSystemMetrics(benchmark::State& state) {
    Rig rig(1);
    for (auto _ : state)
        rig.model->refreshSystemMetrics();
    benchmark::DoNotOptimize(rig.model->meters().cpuLoad());
}
BENCHMARK(BM_RefreshSystemMetrics)->Unit(benchmark::kMicrosecond);

// One settings edit with 8 configured displays: copy, change, normalise, store, encode the
// whole document and replace the file atomically.
void BM_DisplayUpdateSequence8Displays(benchmark::State& state) {
    // The six applications are pinned before the setup completes, so the copied bars carry them
    // too and the document has a realistic size.
    Rig rig(8);
    for (int i = 0; i < 6; ++i)
        rig.model->pinApplication(
            QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/app%1.desktop").arg(i)));
    rig.model->completeSetup(true); // copies the main display's bar to the other seven
    double size = 40;
    for (auto _ : state) {
        // Alternates between 41 and 40, starting with 41, so that each iteration changes the
        // value; setting the same size again might not exercise the whole path.
        size = size == 40 ? 41 : 40;
        rig.model->setIconSize(size);
    }
    // Reads the stored document back after the timed loop and reports its size beside the time, as
    // encoding and writing depend on it. An empty store counts as 0.
    state.counters["document_bytes"] = static_cast<double>(rig.store.load().value_or("").size());
}
BENCHMARK(BM_DisplayUpdateSequence8Displays)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the model's timers need an event dispatcher
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from the arguments. Anything left over, such as a
    // mistyped flag, is reported and stops the run before it measures.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
