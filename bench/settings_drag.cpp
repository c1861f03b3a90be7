// Dragging the bar-size slider over 100 steps (60 up, 40 back) in the running program: how often
// the settings file is written and how often the bars are refreshed. The whole program (composition
// root, real settings file in a temporary XDG_CONFIG_HOME, real bars) runs in the X session this is
// started in (tests/x11-session.sh build/bench/bench_settings_drag); the slider moves one step
// every 16 ms, as a hand dragging it does; writes are counted with inotify (every save renames a
// new file over the old one), refreshes with the runtime's signal.
#include "app/CompositionRoot.h"
#include "app/DockRuntime.h"
#include "app/ShellCommands.h"
#include "settings/AppearanceControls.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <sys/inotify.h>
#include <unistd.h>

using namespace ovelin;

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    const QString folder = home.filePath("config/ovelin");
    QDir().mkpath(folder);
    QFile seed(folder + "/ovelin.preferences.v1.json");
    if (!seed.open(QIODevice::WriteOnly))
        return 1;
    seed.write(R"({"setupComplete":true,"autoHide":false,"launchAtLogin":false,)"
               R"("manualWeatherCity":"","displays":{}})");
    seed.close();

    QApplication app(argc, argv);
    CompositionRoot root;
    root.launch();
    int refreshes = 0;
    QObject::connect(&root.runtime(), &DockRuntime::refreshed, [&] { ++refreshes; });

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    int writes = 0;
    QSocketNotifier notifier(watch, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = read(watch, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                if ((e->mask & IN_MOVED_TO) && e->len &&
                    QByteArray(e->name) == "ovelin.preferences.v1.json")
                    ++writes;
                p += sizeof(inotify_event) + e->len;
            }
        }
    });

    QMetaObject::invokeMethod(
        &root, [&] {}, Qt::QueuedConnection);
    QTest::qWait(500);
    QWidget* window = root.settingsWindow();
    if (!window) {
        // The tray's "Settings…" opens it; a command does the same.
        root.commands().run(QStringLiteral("settings"));
        window = root.settingsWindow();
    }
    auto* slider =
        window ? window->findChild<ContinuousSlider*>(QStringLiteral("barSize")) : nullptr;
    if (!slider) {
        std::fputs("no bar-size slider\n", stderr);
        return 1;
    }
    QTest::qWait(300);
    writes = 0;
    refreshes = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    slider->setSliderDown(true);
    // 96 positions: up 60 steps and back 40.
    int position = slider->minimum();
    for (int step = 1; step <= 100; ++step) {
        position += step <= 60 ? 1 : -1;
        slider->setSliderPosition(position);
        QTest::qWait(16);
    }
    slider->setSliderDown(false);
    const qint64 dragMs = elapsed.elapsed();
    QTest::qWait(1500);
    std::printf("100-step drag over %lld ms: %d settings file writes, %d bar refreshes\n",
                static_cast<long long>(dragMs), writes, refreshes);
    close(watch);
    return 0;
}
