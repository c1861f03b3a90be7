#pragma once

#include "model/DockPreferences.h"
#include "model/Time.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <array>
#include <optional>

namespace ovelin {

enum class MusicPlayer { spotify, appleMusic };
inline constexpr std::array<MusicPlayer, 2> allMusicPlayers{MusicPlayer::spotify,
                                                            MusicPlayer::appleMusic};
inline size_t qHash(MusicPlayer player, size_t seed = 0) noexcept {
    return static_cast<size_t>(player) ^ seed;
}
QString displayName(MusicPlayer player);
DockWidget widget(MusicPlayer player);
// The player a music widget shows; none for the other widgets.
std::optional<MusicPlayer> playerOf(DockWidget widget);

enum class MusicCommand { previous, playPause, next };

// A number as a player sends it: any integer type (Spotify: uint64) or a double; nothing for
// anything else (text, lists, no value).
std::optional<double> playerNumber(const QVariant& value);

struct MusicPlayback {
    struct Progress {
        double elapsed = 0;  // seconds, 0 <= elapsed <= duration
        double duration = 0; // seconds, > 0
        Instant sampledAt{};
        bool operator==(const Progress&) const = default;
    };

    QString title;
    std::optional<QString> artist;
    std::optional<QUrl> artworkURL;
    std::optional<QByteArray> artworkData;
    bool isPlaying = false;
    std::optional<Progress> progress;

    // A record that carries only a status text.
    static MusicPlayback status(const QString& text) {
        MusicPlayback p;
        p.title = text;
        return p;
    }
    bool operator==(const MusicPlayback&) const = default;
};

} // namespace ovelin
