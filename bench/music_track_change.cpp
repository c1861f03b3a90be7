// Time from a track change announced on the bus to the new title painted: a player (in this
// process, on its own bus connection) changes its title and sends PropertiesChanged; the
// MPRIS players, the music service and the model carry it to a bar whose only widget is the
// Spotify tile. Runs on a private session bus (the benchmark runner starts one).

#include "bar/DockBarView.h"
#include "fakes/FakePlatform.h"
#include "music/FakeMprisPlayer.h"
#include "platform/linux/MprisPlayers.h"
#include "services/ArtworkLoader.h"
#include "services/MusicService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace ovelin;

namespace {

// Notes when a widget showing the awaited title paints (the music tile's tooltip names it).
class PaintWatch : public QObject {
public:
    QString title;
    bool painted = false;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && !title.isEmpty()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget && widget->toolTip().contains(title))
                painted = true;
        }
        return false;
    }
};

struct Bench : FakePlatform {
    FakeMprisPlayer player{QStringLiteral("org.mpris.MediaPlayer2.spotify")};
    MprisPlayers players;
    ArtworkLoader artwork;
    MusicService music{players, &artwork, clock};
    std::unique_ptr<DockBarView> bar;
    PaintWatch watch;
    int changes = 0;

    bool start() {
        if (!player.isRegistered())
            return false;
        player.metadata = {{"xesam:title", "Track 0"}, {"xesam:artist", QStringList{"Bench"}}};
        screens.setScreens({FakeScreens::screen(QStringLiteral("DP-1"))});
        DockPreferences p;
        p.setupComplete = true;
        p.displays[QStringLiteral("DP-1")].widgets = {DockWidget::music};
        seed(p);
        DockAppModelServices s = services();
        s.music = &music;
        model = std::make_unique<DockAppModel>(s);
        bar = std::make_unique<DockBarView>(*model, QStringLiteral("DP-1"));
        bar->resize(bar->sizeHint());
        bar->show();
        qApp->installEventFilter(&watch);
        return QTest::qWaitFor([&] { return !players.busName(MusicPlayer::spotify).isEmpty(); },
                               10000) &&
               change();
    }
    // One track change, announced and waited for until painted; false when it never shows.
    bool change() {
        watch.title = QStringLiteral("Track %1").arg(++changes);
        watch.painted = false;
        player.metadata[QStringLiteral("xesam:title")] = watch.title;
        player.announce();
        QElapsedTimer waited;
        waited.start();
        while (!watch.painted && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return watch.painted;
    }
    ~Bench() {
        qApp->removeEventFilter(&watch);
        bar.reset();
        model.reset();
    }
};

void trackChangeToPaint(benchmark::State& state, Bench& b) {
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!b.change()) {
            state.SkipWithError("the new title was never painted");
            break;
        }
        state.SetIterationTime(static_cast<double>(t.nsecsElapsed()) / 1e9);
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    Bench b;
    if (!b.start()) {
        std::fprintf(stderr, "no session bus or player: run under dbus-run-session\n");
        return 1;
    }
    benchmark::RegisterBenchmark("BM_TrackChangeToPaint", trackChangeToPaint, std::ref(b))
        ->UseManualTime()
        ->Iterations(100)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
