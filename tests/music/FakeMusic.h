#pragma once

// In-memory players and cover source for the music service tests. Answers come from the event
// loop, as the real ones do, unless a test holds them back.

#include "platform/api/MusicPlayers.h"
#include "services/ArtworkLoader.h"

#include <QHash>
#include <QList>
#include <QTimer>
#include <QUrl>
#include <array>
#include <utility>

namespace ovelin {

class FakeMusicPlayers : public MusicPlayers {
public:
    std::array<PlayerReport, 2> reports; // what each player answers, indexed by MusicPlayer
    CommandOutcome commandOutcome = CommandOutcome::sent;
    bool holdReads = false; // keep read answers until answerHeld()
    std::array<int, 2> readCount{};
    QList<MusicCommand> commands;
    bool watching = true; // as the real players are from construction on

    static int at(MusicPlayer p) { return p == MusicPlayer::spotify ? 0 : 1; }
    PlayerReport& report(MusicPlayer p) { return reports[at(p)]; }

    void read(MusicPlayer player, std::function<void(const PlayerReport&)> done) override {
        ++readCount[at(player)];
        held_.append([this, player, done] { done(reports[at(player)]); });
        if (!holdReads)
            QTimer::singleShot(0, this, [this] { answerHeld(); });
    }
    void send(MusicPlayer, MusicCommand command,
              std::function<void(CommandOutcome)> done) override {
        commands.append(command);
        QTimer::singleShot(0, this, [this, done] { done(commandOutcome); });
    }
    void setWatching(bool on) override { watching = on; }
    void answerHeld() {
        const auto answers = std::exchange(held_, {});
        for (const auto& answer : answers)
            answer();
    }
    void announce(MusicPlayer player) { Q_EMIT playerChanged(player); }

private:
    QList<std::function<void()>> held_;
};

class FakeArtwork : public QObject, public ArtworkSource {
public:
    QHash<QUrl, QByteArray> files; // absent: the load fails
    QList<QUrl> requested;
    int answered = 0; // loads whose answer has been handed back

    // Hands over whatever it holds, whatever the size: the service must check.
    void load(const QUrl& url, qint64,
              std::function<void(std::optional<QByteArray>)> done) override {
        requested.append(url);
        std::optional<QByteArray> bytes;
        if (files.contains(url))
            bytes = files.value(url);
        QTimer::singleShot(0, this, [this, done, bytes] {
            done(bytes);
            ++answered;
        });
    }
};

} // namespace ovelin
