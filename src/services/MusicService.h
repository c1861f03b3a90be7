#pragma once

#include "model/Music.h"
#include "model/Time.h"
#include "platform/api/MusicPlayers.h"
#include "services/ArtworkLoader.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <array>
#include <optional>

namespace ovelin {

// Turns what the music players report into MusicPlayback records, sends the transport
// commands and loads cover images, so the tiles only draw. Reads of one player never overlap:
// a read asked for while one is under way runs once after it, so a hung player holds at most
// one call. Main thread; owned by the composition root.
class MusicService : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Spotify covers are kept only from this host, over https.
        QString spotifyImageHost = QStringLiteral("i.scdn.co");
        qint64 maxArtworkBytes = 5'000'000;
    };

    MusicService(MusicPlayers& players, ArtworkSource* artwork, const Clock& clock, Options options,
                 QObject* parent = nullptr);
    MusicService(MusicPlayers& players, ArtworkSource* artwork, const Clock& clock,
                 QObject* parent = nullptr)
        : MusicService(players, artwork, clock, Options(), parent) {}
    ~MusicService() override;

    // The players whose changes are followed as they happen (those with a tile on a connected
    // display); the others are only read when asked.
    void setFollowed(const QSet<MusicPlayer>& players);
    const QSet<MusicPlayer>& followed() const { return followed_; }
    // Reads the player; the record arrives through playbackRead.
    void read(MusicPlayer player);
    // Sends the command, then reads the player; a failure arrives as a status record.
    void control(MusicPlayer player, MusicCommand command);
    // False once a read found the player off the bus, until a later read finds it there (the
    // bus announces its arrival: playerChanged). Nothing a timer could read changes meanwhile.
    bool isRunning(MusicPlayer player) const;

    // The record for one report, without artwork bytes. Exposed for tests.
    MusicPlayback playbackFrom(MusicPlayer player, const PlayerReport& report,
                               Instant sampledAt) const;
    // Where the player's cover is loaded from: Spotify's checked address, Cider's file or https
    // address; nothing otherwise.
    std::optional<QUrl> artworkSource(MusicPlayer player, const PlayerReport& report) const;

Q_SIGNALS:
    void playbackRead(MusicPlayer player, const MusicPlayback& playback);
    void runningChanged();

private:
    struct PlayerState {
        bool running = true; // until a read says otherwise
        bool reading = false;
        bool readAgain = false;
        std::optional<MusicPlayback> last; // last record published
        std::optional<QUrl> artwork;       // where last's cover comes from
    };

    void startRead(MusicPlayer player);
    void publish(MusicPlayer player, MusicPlayback playback, std::optional<QUrl> artwork);
    void loadArtwork(const QUrl& url);
    void artworkLoaded(const QUrl& url, std::optional<QByteArray> bytes);
    PlayerState& state(MusicPlayer player);
    const PlayerState& state(MusicPlayer player) const;

    MusicPlayers& players_;
    ArtworkSource* artwork_;
    const Clock& clock_;
    Options options_;
    QSet<MusicPlayer> followed_;
    std::array<PlayerState, 2> states_;
    // Loaded covers by address, the newest last; an empty entry marks one that did not load,
    // so it is not tried again at every read.
    QList<QPair<QUrl, QByteArray>> covers_;
    QSet<QUrl> loading_;
};

} // namespace ovelin
