// A stand-in Spotify for the whole-program measurement: owns org.mpris.MediaPlayer2.spotify on
// the session bus and plays one 200-second track (Position advances with the clock).
// Runs until killed.

#include "music/FakeMprisPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ovelin::FakeMprisPlayer player(QStringLiteral("org.mpris.MediaPlayer2.spotify"));
    if (!player.isRegistered())
        return 1;
    player.metadata = {{"xesam:title", "Benchmark Tone"},
                       {"xesam:artist", QStringList{"Ovelin"}},
                       {"mpris:length", QVariant::fromValue<quint64>(200'000'000)}};
    QElapsedTimer clock;
    clock.start();
    player.positionSource = [&clock] {
        return QVariant::fromValue<qint64>(clock.elapsed() * 1000);
    };
    return app.exec();
}
