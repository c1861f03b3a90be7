/*
 * Turns what music players report into the playback a tile shows, and passes commands the other
 * way. A read is started by a caller, by a change in a followed player or by a command that was
 * sent; its report becomes a MusicPlayback, which publish stores per player and emits. Covers load
 * separately: the playback goes out without one first, and artworkLoaded emits it again once the
 * bytes arrive. Replies may come after the service is destroyed, so each callback holds a QPointer
 * and tests it before touching anything.
 */
#include "services/MusicService.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace ovelin {

namespace {

// Counts failed loads too, as they take a place in the same list.
constexpr qsizetype kCoverCacheSize = 8;
constexpr double kMicroseconds = 1'000'000.0;

// The title of the track the report describes; nothing when stopped or without a title.
std::optional<QString> trackTitle(const PlayerReport& report) {
    if (report.outcome != PlayerReport::Outcome::ok ||
        report.playbackStatus == QLatin1String("Stopped"))
        return std::nullopt;
    const QVariant title = report.metadata.value(QStringLiteral("xesam:title"));
    // A missing key gives an invalid QVariant, which fails the type test as well.
    if (title.metaType() != QMetaType::fromType<QString>() || title.toString().isEmpty())
        return std::nullopt;
    return title.toString();
}

// Accepts a list or a plain string: "A" and "B" in a list become "A, B". Empty text counts as no
// artist.
std::optional<QString> artistOf(const QVariant& value) {
    QString artist;
    if (value.metaType() == QMetaType::fromType<QStringList>())
        artist = value.toStringList().join(QStringLiteral(", "));
    else if (value.metaType() == QMetaType::fromType<QString>())
        artist = value.toString();
    if (artist.isEmpty())
        return std::nullopt;
    return artist;
}

} // namespace

MusicService::MusicService(MusicPlayers& players, ArtworkSource* artwork, const Clock& clock,
                           Options options, QObject* parent)
    : QObject(parent), players_(players), artwork_(artwork), clock_(clock),
      options_(std::move(options)) {
    // Changes in players outside the followed set are ignored here; read itself does not check the
    // set, so a direct call works for either kind.
    connect(&players_, &MusicPlayers::playerChanged, this, [this](MusicPlayer player) {
        if (followed_.contains(player))
            read(player);
    });
}

MusicService::~MusicService() = default;

// Any player but spotify lands in slot 1, so a further player would share that state unless this
// mapping and its const twin below both grew.
MusicService::PlayerState& MusicService::state(MusicPlayer player) {
    return states_[player == MusicPlayer::spotify ? 0 : 1];
}

const MusicService::PlayerState& MusicService::state(MusicPlayer player) const {
    return states_[player == MusicPlayer::spotify ? 0 : 1];
}

bool MusicService::isRunning(MusicPlayer player) const {
    return state(player).running;
}

// Replaces the whole set. A read already under way for a player no longer in it still publishes
// its result.
void MusicService::setFollowed(const QSet<MusicPlayer>& players) {
    followed_ = players;
    players_.setWatching(!players.isEmpty());
}

// Requests made during a read are folded into one follow-up: three changes while it runs set the
// same flag and cause a single further read. Without it, a change after the player was sampled
// would be missed.
void MusicService::read(MusicPlayer player) {
    PlayerState& s = state(player);
    if (s.reading) {
        s.readAgain = true;
        return;
    }
    startRead(player);
}

void MusicService::startRead(MusicPlayer player) {
    // Set before the call, since a callback run at once would otherwise have its reset overwritten
    // and later reads would wait for nothing.
    state(player).reading = true;
    QPointer<MusicService> self(this);
    players_.read(player, [self, player](const PlayerReport& report) {
        if (!self)
            return;
        PlayerState& s = self->state(player);
        s.reading = false;
        // A failed read or a refused one still counts as running; only notRunning clears the flag.
        const bool running = report.outcome != PlayerReport::Outcome::notRunning;
        const bool runningChanged = running != s.running;
        s.running = running;
        self->publish(player, self->playbackFrom(player, report, self->clock_.now()),
                      self->artworkSource(player, report));
        if (runningChanged)
            Q_EMIT self->runningChanged();
        // A slot connected to runningChanged may have deleted the service, and s lives inside it,
        // so the pointer is tested again before s is used.
        if (!self)
            return;
        if (s.readAgain) {
            // Cleared before the new read starts, so that a request arriving during that read can
            // set it again.
            s.readAgain = false;
            self->startRead(player);
        }
    });
}

void MusicService::control(MusicPlayer player, MusicCommand command) {
    QPointer<MusicService> self(this);
    players_.send(player, command, [self, player](CommandOutcome outcome) {
        if (!self)
            return;
        QString text;
        switch (outcome) {
        case CommandOutcome::sent:
            // The outcome says only that the command went out, so the player is read to show its
            // effect.
            self->read(player);
            return;
        case CommandOutcome::notInstalled:
            //: A music tile's status, %1 the player ("Spotify"); at most about 20 characters
            text = tr("%1 not installed").arg(displayName(player));
            break;
        case CommandOutcome::notRunning:
            //: A music tile's status, %1 the player ("Spotify"); at most about 20 characters
            text = tr("%1 not running").arg(displayName(player));
            break;
        case CommandOutcome::accessDenied:
            //: A music tile's status: the player refuses to be controlled
            text = tr("Automation access needed");
            break;
        case CommandOutcome::failed:
            //: A music tile's status, at most about 20 characters
            text = tr("Controls unavailable");
            break;
        }
        // Passing no artwork also clears the cover being waited for, so one that arrives late is
        // not added to this status text.
        self->publish(player, MusicPlayback::status(text), std::nullopt);
    });
}

MusicPlayback MusicService::playbackFrom(MusicPlayer player, const PlayerReport& report,
                                         Instant sampledAt) const {
    switch (report.outcome) {
    case PlayerReport::Outcome::notRunning:
        return MusicPlayback::status(tr("%1 not running").arg(displayName(player)));
    case PlayerReport::Outcome::accessDenied:
        return MusicPlayback::status(tr("Automation access needed"));
    case PlayerReport::Outcome::failed:
        //: A music tile's status, at most about 20 characters
        return MusicPlayback::status(tr("Playback unavailable"));
    case PlayerReport::Outcome::ok:
        break;
    }
    // A paused track with a title passes this test and keeps its title and progress, with
    // isPlaying false.
    const std::optional<QString> title = trackTitle(report);
    if (!title)
        //: A music tile's status, at most about 14 characters
        return MusicPlayback::status(tr("Not playing"));

    MusicPlayback playback;
    playback.title = *title;
    playback.artist = artistOf(report.metadata.value(QStringLiteral("xesam:artist")));
    playback.isPlaying = report.playbackStatus == QLatin1String("Playing");
    const std::optional<double> length =
        playerNumber(report.metadata.value(QStringLiteral("mpris:length")));
    if (length && report.position && std::isfinite(*length) && *length > 0 &&
        std::isfinite(*report.position)) {
        // A length of a few denormal microseconds is 0 s once divided: no progress to draw.
        const double duration = *length / kMicroseconds;
        if (duration > 0) {
            // Position is held within the track: with a length of 200,000,000 and a position of
            // 50,000,000 this gives 50 of 200 seconds, and a position of 210,000,000 gives 200.
            const double elapsed = std::clamp(*report.position / kMicroseconds, 0.0, duration);
            playback.progress = MusicPlayback::Progress{elapsed, duration, sampledAt};
        }
    }
    // Only spotify's cover address goes into the playback itself; for another player the cover
    // reaches the tile as the bytes publish adds.
    if (player == MusicPlayer::spotify)
        playback.artworkURL = artworkSource(player, report);
    return playback;
}

std::optional<QUrl> MusicService::artworkSource(MusicPlayer player,
                                                const PlayerReport& report) const {
    // Without a title the playback is a status text, which gets no cover.
    if (!trackTitle(report))
        return std::nullopt;
    const QVariant value = report.metadata.value(QStringLiteral("mpris:artUrl"));
    if (value.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    // Strict mode makes a malformed address invalid instead of repairing it.
    QUrl url(value.toString(), QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    if (player == MusicPlayer::spotify) {
        // Older clients name covers on open.spotify.com/image/ID, which no longer serves them;
        // the same ID loads from the image host.
        if (url.host() == QLatin1String("open.spotify.com") &&
            url.path().startsWith(QLatin1String("/image/")))
            url.setHost(options_.spotifyImageHost);
        // Tested after the host swap, so a rewritten address passes too, while plain http, local
        // files and other hosts give no cover.
        if (url.scheme() == QLatin1String("https") && url.host() == options_.spotifyImageHost)
            return url;
        return std::nullopt;
    }
    // Other players may name a local file, but a file address with a host in it, such as a network
    // share, is refused.
    if ((url.scheme() == QLatin1String("https") && !url.host().isEmpty()) ||
        (url.isLocalFile() && url.host().isEmpty()))
        return url;
    return std::nullopt;
}

void MusicService::publish(MusicPlayer player, MusicPlayback playback,
                           std::optional<QUrl> artwork) {
    PlayerState& s = state(player);
    if (artwork) {
        const auto cover = std::find_if(covers_.cbegin(), covers_.cend(),
                                        [&](const auto& entry) { return entry.first == *artwork; });
        // Three cases: an unknown cover starts a load, a loaded one is attached, and an empty
        // entry marks an earlier failure, which is not tried again while it stays in the cache.
        if (cover == covers_.cend())
            loadArtwork(*artwork);
        else if (!cover->second.isEmpty())
            playback.artworkData = cover->second;
    }
    // A paused track read again keeps its earlier sample time: the picture is the same, so
    // nothing new is published and the tile is not redrawn every five seconds.
    if (s.last && playback.progress && s.last->progress && !playback.isPlaying) {
        // Compared on a copy carrying the old sample time. Paused at 50 s and read at times 100
        // and 105, the playback keeps 100; if the position or anything else differs, the new time
        // stands.
        MusicPlayback same = playback;
        same.progress->sampledAt = s.last->progress->sampledAt;
        if (same == *s.last)
            playback = same;
    }
    // Both are stored before the signal; artworkLoaded later uses them to tell whether a cover
    // still belongs to the current track.
    s.last = playback;
    s.artwork = artwork;
    Q_EMIT playbackRead(player, playback);
}

void MusicService::loadArtwork(const QUrl& url) {
    // With no artwork source, covers are simply never loaded. The loading set lets repeated reads,
    // or two players naming one cover, share a single load.
    if (!artwork_ || loading_.contains(url))
        return;
    loading_.insert(url);
    QPointer<MusicService> self(this);
    artwork_->load(url, options_.maxArtworkBytes, [self, url](std::optional<QByteArray> bytes) {
        if (self)
            self->artworkLoaded(url, std::move(bytes));
    });
}

void MusicService::artworkLoaded(const QUrl& url, std::optional<QByteArray> bytes) {
    loading_.remove(url);
    // Kept only when small enough and an image; a failure is remembered as an empty entry.
    if (!bytes || bytes->size() > options_.maxArtworkBytes || QImage::fromData(*bytes).isNull())
        bytes = QByteArray();
    // The entry added longest ago goes first, however recently it was used. A cover pushed out, or
    // a failure, is loaded anew when next published.
    if (covers_.size() >= kCoverCacheSize)
        covers_.removeFirst();
    covers_.append({url, *bytes});
    if (bytes->isEmpty())
        return;
    for (MusicPlayer player : allMusicPlayers) {
        PlayerState& s = state(player);
        // If the track changed during the load, the cover is only cached. Bytes already shown are
        // not emitted twice.
        if (s.last && s.artwork == url && s.last->artworkData != *bytes) {
            s.last->artworkData = *bytes;
            Q_EMIT playbackRead(player, *s.last);
        }
    }
}

} // namespace ovelin
