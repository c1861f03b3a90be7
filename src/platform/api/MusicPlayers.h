#pragma once

#include "model/Music.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace ovelin {

// One read of a player, as plain values: the bus wrappers are already taken off, nothing is
// interpreted yet (that is the music service's job).
struct PlayerReport {
    enum class Outcome {
        ok,
        notRunning,   // the player is not on the bus (or left it during the read)
        accessDenied, // the bus refused the call
        failed,       // any other error, a malformed answer, or no answer in time
    };
    Outcome outcome = Outcome::failed;
    QString playbackStatus; // "Playing", "Paused", "Stopped" as the player sent it
    // Track metadata as sent: xesam:title (string), xesam:artist (string list), mpris:length
    // (any integer type, microseconds), mpris:artUrl (string), ...
    QVariantMap metadata;
    std::optional<double> position; // microseconds, when the player reported an integer
};

enum class CommandOutcome { sent, notInstalled, notRunning, accessDenied, failed };

// The desktop's music players: Spotify, and the Cider client standing for Apple Music.
// Calls return at once; answers arrive on the main thread, never from inside the call.
// A player that never answers is given up on after a short timeout (failed).
class MusicPlayers : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void read(MusicPlayer player, std::function<void(const PlayerReport&)> done) = 0;
    virtual void send(MusicPlayer player, MusicCommand command,
                      std::function<void(CommandOutcome)> done) = 0;
    // Whether the players are followed at all (from construction on): off while no tile shows
    // them, so their signals do not wake the dock. Back on, what is on the bus is found again.
    virtual void setWatching(bool on) { Q_UNUSED(on); }

Q_SIGNALS:
    // The player appeared, vanished, or announced a change (track, state, seek). Listeners
    // read it again.
    void playerChanged(MusicPlayer player);
};

} // namespace ovelin
