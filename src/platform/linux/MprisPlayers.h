#pragma once

#include "platform/api/MusicPlayers.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMap>
#include <QString>
#include <array>

namespace ovelin {

struct MprisOptions {
    QString spotifyBusName = QStringLiteral("org.mpris.MediaPlayer2.spotify");
    int timeoutMs = 500; // for every call: a hung player must never hold the bar
};

// The music players over MPRIS 2 on a session bus. Spotify is the player owning the Spotify
// bus name; Apple Music is the first player whose Identity or DesktopEntry names Cider or
// Apple Music (its bus name changes between versions). Players are followed with the bus's
// NameOwnerChanged and their PropertiesChanged/Seeked signals, so nothing is polled. Every
// call is asynchronous with a short timeout. Main thread only.
class MprisPlayers : public MusicPlayers {
    Q_OBJECT
public:
    using Options = MprisOptions;

    explicit MprisPlayers(QDBusConnection bus = QDBusConnection::sessionBus(), Options options = {},
                          QObject* parent = nullptr);
    ~MprisPlayers() override;

    void read(MusicPlayer player, std::function<void(const PlayerReport&)> done) override;
    void setWatching(bool on) override;
    void send(MusicPlayer player, MusicCommand command,
              std::function<void(CommandOutcome)> done) override;

    // The bus name now standing for the player; empty when none is on the bus.
    QString busName(MusicPlayer player) const;

    // Readers of what peers answer, as Qt hands over their arguments: a GetAll reply's
    // properties (an ok report only for an a{sv}), and ListNames' names. Any other shape reads
    // as nothing.
    static PlayerReport reportFromProperties(const QList<QVariant>& arguments);
    static QStringList namesFrom(const QList<QVariant>& arguments);

private Q_SLOTS:
    void onNameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);
    void onPlayerSignal(const QDBusMessage& message);

private:
    struct Candidate {
        QString owner; // unique name, matches the sender of its signals
        bool identified = false;
        bool isCider = false;
    };

    void watch();
    void unwatch();
    void addName(const QString& name, const QString& owner);
    void identify(const QString& name);
    void choosePlayers(); // recomputes busName() for both players; announces changes
    bool isInstalled(MusicPlayer player) const;
    template <typename Done> void answerLater(Done done);

    QDBusConnection bus_;
    Options options_;
    QMap<QString, Candidate> candidates_; // MPRIS bus name -> what is known about it
    std::array<QString, 2> current_;      // indexed by MusicPlayer
    bool watching_ = false;
    int generation_ = 0; // of watch(): answers to an earlier one are dropped
};

} // namespace ovelin
