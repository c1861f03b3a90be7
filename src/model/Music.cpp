#include "model/Music.h"

namespace ovelin {

QString displayName(MusicPlayer player) {
    return player == MusicPlayer::spotify ? QStringLiteral("Spotify")
                                          : QStringLiteral("Apple Music");
}

DockWidget widget(MusicPlayer player) {
    return player == MusicPlayer::spotify ? DockWidget::music : DockWidget::appleMusic;
}

} // namespace ovelin
