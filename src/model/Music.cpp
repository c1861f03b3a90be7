#include "model/Music.h"

#include <QCoreApplication>

namespace ovelin {

std::optional<double> playerNumber(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

QString displayName(MusicPlayer player) {
    //: A music player's name: a brand, kept as written unless your language writes it otherwise
    return player == MusicPlayer::spotify
               ? QCoreApplication::translate("MusicPlayer", "Spotify")
               //: A music player's name: a brand, as above
               : QCoreApplication::translate("MusicPlayer", "Apple Music");
}

DockWidget widget(MusicPlayer player) {
    return player == MusicPlayer::spotify ? DockWidget::music : DockWidget::appleMusic;
}

std::optional<MusicPlayer> playerOf(DockWidget w) {
    for (MusicPlayer player : allMusicPlayers) {
        if (widget(player) == w)
            return player;
    }
    return std::nullopt;
}

} // namespace ovelin
