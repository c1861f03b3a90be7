// Running-application scan with 100 client windows, and the idle CPU of the pointer monitor.

#include "X11TestSupport.h"
#include "platform/linux/AppCatalog.h"
#include "platform/linux/LinuxPointerMonitor.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/X11WindowTracker.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <unistd.h>

using namespace ovelin;
using ovelin::testing::XClient;

namespace {

constexpr int windowCount = 100;

// Classes of real applications (matched by different layers) and some that match nothing.
const char* const classes[][2] = {
    {"xterm", "XTerm"},      {"nautilus", "Org.gnome.Nautilus"},
    {"mpv", "mpv"},          {"Navigator", "firefox-esr"},
    {"code", "Code"},        {"unknown-tool", "Unknown-tool"},
    {"crx_abc", "Chromium"}, {"spotify", "Spotify"},
};

struct Session {
    XClient x;
    std::optional<x11::Connection> qt = x11::Connection::fromQt();
    bool ready = false;

    Session() {
        if (!x.ok() || !qt || !x.waitForWindowManager())
            return;
        for (int i = 0; i < windowCount; ++i) {
            const auto& c = classes[i % std::size(classes)];
            x.createWindow(QString::fromLatin1(c[0]), QString::fromLatin1(c[1]));
        }
        ready = QTest::qWaitFor([&] { return x.clientList().size() >= windowCount; }, 30000);
    }
};

Session* session = nullptr;

// A window tracker over the session's windows, matching against the installed entries.
struct Tracking {
    AppCatalog catalog;
    X11WindowTracker tracker{*session->qt};
    Tracking() { tracker.setMatcher(catalog.matcher()); }
};

// Whether the session has its windows; skips the benchmark otherwise.
bool sessionReady(benchmark::State& state) {
    if (!session->ready)
        state.SkipWithError("no X session with a window manager");
    return session->ready;
}

// The full scan: read _NET_CLIENT_LIST, fetch every window's properties, match each.
void BM_ScanHundredWindows(benchmark::State& state) {
    if (!sessionReady(state))
        return;
    Tracking t;
    for (auto _ : state) {
        t.tracker.rescan();
        benchmark::DoNotOptimize(t.tracker.paths());
    }
    state.counters["windows"] = t.tracker.windowCount();
    state.counters["entries"] = t.catalog.matcher().size();
}
BENCHMARK(BM_ScanHundredWindows)->Unit(benchmark::kMicrosecond);

// The common case: one window opens and closes among a hundred (incremental updates through
// root PropertyNotify). Wall time includes the window manager; CPU time is ours.
void BM_WindowOpensAmongHundred(benchmark::State& state) {
    if (!sessionReady(state))
        return;
    Tracking t;
    const int before = t.tracker.windowCount();
    for (auto _ : state) {
        const xcb_window_t w =
            session->x.createWindow(QStringLiteral("xterm"), QStringLiteral("XTerm"));
        if (!QTest::qWaitFor([&] { return t.tracker.windowCount() == before + 1; }, 10000))
            state.SkipWithError("window never listed");
        session->x.destroy(w);
        if (!QTest::qWaitFor([&] { return t.tracker.windowCount() == before; }, 10000))
            state.SkipWithError("window never removed");
    }
}
BENCHMARK(BM_WindowOpensAmongHundred)->Unit(benchmark::kMillisecond);

// Matching alone, against the installed entries.
void BM_MatchHundredWindows(benchmark::State& state) {
    AppCatalog catalog;
    const AppMatcher& matcher = catalog.matcher();
    QList<WindowIdentity> windows;
    for (int i = 0; i < windowCount; ++i) {
        const auto& c = classes[i % std::size(classes)];
        windows.append({QString(), QString::fromLatin1(c[0]), QString::fromLatin1(c[1])});
    }
    for (auto _ : state) {
        for (const WindowIdentity& w : windows)
            benchmark::DoNotOptimize(matcher.match(w));
    }
}
BENCHMARK(BM_MatchHundredWindows)->Unit(benchmark::kMicrosecond);

// Building the index from GIO (start-up and every change of the installed applications).
void BM_LoadCatalog(benchmark::State& state) {
    AppCatalog catalog;
    for (auto _ : state)
        catalog.reload();
    state.counters["entries"] = catalog.matcher().size();
}
BENCHMARK(BM_LoadCatalog)->Unit(benchmark::kMillisecond);

// A bar's first paint with a thousand pinned entries outside the application dirs: every tile
// asks for its name, and the matcher learns each entry (indexed once for the whole burst).
void BM_NamesOfThousandOutsidePins(benchmark::State& state) {
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 1000; ++i) {
        const QString path = dir.filePath(QStringLiteral("pinned-%1.desktop").arg(i));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write("[Desktop Entry]\nType=Application\nName=Pinned " + QByteArray::number(i) +
                "\nExec=pinned-tool-" + QByteArray::number(i) + "\n");
        paths.append(path);
    }
    for (auto _ : state) {
        LinuxWorkspace workspace;
        for (const QString& path : std::as_const(paths))
            benchmark::DoNotOptimize(workspace.applicationName(path));
        QCoreApplication::processEvents(); // the deferred index rebuild
    }
}
BENCHMARK(BM_NamesOfThousandOutsidePins)->Iterations(3)->Unit(benchmark::kMillisecond);

// Process CPU time in clock ticks (user + system) from /proc/self/stat.
long long cpuTicks() {
    QFile f(QStringLiteral("/proc/self/stat"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = f.readAll();
    // Fields after the command name (which is in parentheses and may hold spaces).
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

// Runs the event loop for a few seconds with the pointer still; reports CPU use in percent.
void idleFor(benchmark::State& state, const std::function<void()>& setUp) {
    const int seconds = 3;
    for (auto _ : state) {
        setUp();
        const long long before = cpuTicks();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const long long used = cpuTicks() - before;
        state.counters["cpu_percent"] =
            100.0 * double(used) / double(sysconf(_SC_CLK_TCK)) / seconds;
    }
}

void BM_PointerMonitorIdle(benchmark::State& state) {
    LinuxPointerMonitor monitor;
    int events = 0;
    QObject::connect(&monitor, &PointerMonitor::pointerEvent, [&] { ++events; });
    idleFor(state, [&] { monitor.start(); });
    state.counters["raw_events"] = monitor.usesRawEvents();
    state.counters["events"] = events;
}
BENCHMARK(BM_PointerMonitorIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

// For comparison: what the fallback (a 60 Hz poll of the cursor) costs while idle.
void BM_PointerPollIdle(benchmark::State& state) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] { benchmark::DoNotOptimize(QCursor::pos()); });
    idleFor(state, [&] { poll.start(16); });
}
BENCHMARK(BM_PointerPollIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// A desktop with a few hundred installed applications, in a private XDG data dir that GIO
// reads on first use.
void installEntries(const QString& dataHome, int count) {
    QDir().mkpath(dataHome + "/applications");
    for (int i = 0; i < count; ++i) {
        QFile f(QStringLiteral("%1/applications/org.example.App%2.desktop").arg(dataHome).arg(i));
        if (!f.open(QIODevice::WriteOnly))
            return;
        QByteArray body = "[Desktop Entry]\nType=Application\nName=App " + QByteArray::number(i) +
                          "\nExec=env A=1 example-app-" + QByteArray::number(i) + " %U\n";
        if (i % 3 == 0)
            body += "StartupWMClass=Example-" + QByteArray::number(i) + "\n";
        f.write(body);
    }
}

int main(int argc, char** argv) {
    QTemporaryDir data;
    installEntries(data.path(), 300);
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QApplication app(argc, argv);
    Session s;
    session = &s;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
