// The MPRIS players and the music service against real peers on this test's private session
// bus: mpv with mpv-mpris playing two sox tones stands for Spotify (the Spotify bus name is
// a setting of MprisPlayers, given mpv's name here), and an in-process fake player sends what
// mpv cannot: uint64 lengths, foreign cover hosts, refusals, silence, a Cider-like identity.

#include "music/FakeMprisPlayer.h"
#include "platform/linux/MprisPlayers.h"
#include "platform/linux/SystemClock.h"
#include "services/ArtworkLoader.h"
#include "services/MusicService.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

using namespace ovelin;

namespace {

// An upper bound, not a delay: a wait ends as soon as its condition holds, so only a failing
// expectation takes the full 15 seconds.
constexpr int kWaitMs = 15000; // generous: the machine may be loaded
const QString kMpvName = QStringLiteral("org.mpris.MediaPlayer2.mpv");
const QString kSpotifyName = QStringLiteral("org.mpris.MediaPlayer2.spotify");

// Turns this thread's event loop between checks, which the in-process fake needs in order to
// answer. Returns false when the time runs out first.
bool waitUntil(const std::function<bool()>& condition, int ms = kWaitMs) {
    return QTest::qWaitFor(condition, ms);
}

// A call from outside Ovelin, as another program (or the user's media keys) would make.
QDBusMessage callPlayer(const QString& busName, const QString& interface, const QString& member,
                        const QVariantList& arguments = {}) {
    // QDBus::Block holds this thread without turning its event loop. That suits mpv, a process of
    // its own; a FakeMprisPlayer answers from this very loop and could not reply until the 5000 ms
    // had passed.
    QDBusMessage call = QDBusMessage::createMethodCall(
        busName, QStringLiteral("/org/mpris/MediaPlayer2"), interface, member);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
}

// Asks the player itself over D-Bus, past the service, so a test can tell a real change from one
// that only the record shows. An error reply holds no QDBusVariant and comes out as an empty
// string.
QString playerStatus(const QString& busName) {
    const QDBusMessage reply =
        callPlayer(busName, QStringLiteral("org.freedesktop.DBus.Properties"), "Get",
                   {QStringLiteral("org.mpris.MediaPlayer2.Player"), "PlaybackStatus"});
    // Properties.Get wraps its value in a variant, hence the two steps: first the QDBusVariant,
    // then the string inside it.
    return reply.arguments().value(0).value<QDBusVariant>().variant().toString();
}

// Encodes the same small image at each call, so the cover test can write the bytes to disk and
// later compare a loaded cover with a fresh result.
QByteArray png() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Joins the real D-Bus players, the cover loader and the service, and keeps the service's
// published records in a spy. A test notes records->size(), causes something (a read, a command,
// an announcement), then waits for a matching record from that index on. Members are destroyed in
// reverse order, so the spy goes before the service, and the service before the players, loader
// and clock it was built with. Keep that order when adding members.
class MprisTest : public testing::Test {
protected:
    SystemClock clock;
    ArtworkLoader loader;
    std::unique_ptr<MprisPlayers> players;
    std::unique_ptr<MusicService> service;
    std::unique_ptr<QSignalSpy> records;

    // Each test calls this first, with the bus name that is to count as Spotify: mpv's in the mpv
    // test, the usual one elsewhere.
    void start(const QString& spotifyName) {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no private session bus";
        players = std::make_unique<MprisPlayers>(QDBusConnection::sessionBus(),
                                                 MprisPlayers::Options{spotifyName, 500});
        service = std::make_unique<MusicService>(*players, &loader, clock);
        // The spy is attached before setFollowed(), so records caused by following the players are
        // kept too.
        records = std::make_unique<QSignalSpy>(service.get(), &MusicService::playbackRead);
        service->setFollowed({MusicPlayer::spotify, MusicPlayer::appleMusic});
    }

    // The first record for the player, published from index `from` on, that satisfies test.
    std::optional<MusicPlayback>
    waitForRecord(MusicPlayer player, qsizetype from,
                  const std::function<bool(const MusicPlayback&)>& test, int ms = kWaitMs) {
        // Checks stored records as well as new ones: with three records before the action and
        // `from` at 3, indexes 0 to 2 are skipped and a record already at 3 matches at once. Gives
        // nullopt when the time runs out.
        std::optional<MusicPlayback> found;
        waitUntil(
            [&] {
                // The scan restarts at `from` on each check and stops at the first match, so a
                // later record cannot replace the one found.
                for (qsizetype i = from; i < records->size() && !found; ++i) {
                    const QList<QVariant>& args = records->at(i);
                    const auto record = args.at(1).value<MusicPlayback>();
                    if (args.at(0).value<MusicPlayer>() == player && test(record))
                        found = record;
                }
                return found.has_value();
            },
            ms);
        return found;
    }
    // Also serves for states without a track: the service puts texts such as "Not playing" or
    // "Spotify not running" in the title.
    std::optional<MusicPlayback> waitForTitle(MusicPlayer player, qsizetype from,
                                              const QString& title) {
        return waitForRecord(player, from,
                             [&](const MusicPlayback& p) { return p.title == title; });
    }
};

// The blocks share one mpv and build on each other: Tone A plays, is paused and resumed, next
// gives Tone B, previous gives Tone A, an outside Next gives Tone B again, then come the stop and
// the kill. Moving a block changes what the following ones start from.
TEST_F(MprisTest, MpvStandsForSpotify) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto tone = [&](const QString& file, const QString& title, const QString& artist,
                          const QString& hz) {
        // Makes a mono tone of 20 seconds, the duration expected below. --add-comment keeps the
        // TITLE set before it. The result is sox's exit code, or a negative number if sox could
        // not be run, so a missing sox fails the assertion as well.
        return QProcess::execute("sox", {"-n", "--comment", "TITLE=" + title, "--add-comment",
                                         "ARTIST=" + artist, "-r", "8000", "-c", "1",
                                         dir.filePath(file), "synth", "20", "sine", hz});
    };
    ASSERT_EQ(tone("a.ogg", "Tone A", "Ovelin Tests", "440"), 0);
    ASSERT_EQ(tone("b.ogg", "Tone B", "Second", "660"), 0);

    start(kMpvName);
    QProcess mpv;
    mpv.setStandardOutputFile(QProcess::nullDevice());
    mpv.setStandardErrorFile(QProcess::nullDevice());
    // --no-config keeps the user's settings out, and the null outputs need no sound device or
    // display. --idle=yes keeps mpv running, and so on the bus, after Stop. The two files form the
    // playlist that next and previous move through.
    mpv.start("mpv", {"--no-config", "--script=/usr/lib/mpv-mpris/mpris.so", "--ao=null",
                      "--vo=null", "--idle=yes", dir.filePath("a.ogg"), dir.filePath("b.ogg")});
    ASSERT_TRUE(mpv.waitForStarted());
    // Runs on an early return from a failed assertion too, so no mpv is left behind. After the
    // kill in the last block it has nothing more to do.
    const auto stopMpv = qScopeGuard([&] {
        mpv.kill();
        mpv.waitForFinished();
    });
    // A started process is not yet a player: the name appears on the bus only once mpv has loaded
    // the plugin.
    ASSERT_TRUE(waitUntil([&] { return players->busName(MusicPlayer::spotify) == kMpvName; }));

    {
        SCOPED_TRACE("playing");
        service->read(MusicPlayer::spotify);
        // Early records may come before the file is loaded, so the wait asks for title, playing
        // state and progress together instead of taking the first record.
        const auto p = waitForRecord(MusicPlayer::spotify, 0, [](const MusicPlayback& p) {
            return p.title == "Tone A" && p.isPlaying && p.progress;
        });
        ASSERT_TRUE(p);
        EXPECT_EQ(p->artist, "Ovelin Tests");
        EXPECT_NEAR(p->progress->duration, 20, 0.1);
        EXPECT_GE(p->progress->elapsed, 0);
        EXPECT_LE(p->progress->elapsed, p->progress->duration);
    }
    {
        SCOPED_TRACE("each button acts on the player, and the record follows");
        // Taken anew before each command. Otherwise the wait for playing after the resume would be
        // met by a record from before the pause.
        qsizetype from = records->size();
        service->control(MusicPlayer::spotify, MusicCommand::playPause);
        ASSERT_TRUE(waitForRecord(MusicPlayer::spotify, from,
                                  [](const MusicPlayback& p) { return !p.isPlaying; }));
        // The record alone could show a change that mpv did not make, so mpv is asked as well.
        EXPECT_EQ(playerStatus(kMpvName), "Paused");

        from = records->size();
        service->control(MusicPlayer::spotify, MusicCommand::playPause);
        ASSERT_TRUE(waitForRecord(MusicPlayer::spotify, from,
                                  [](const MusicPlayback& p) { return p.isPlaying; }));
        EXPECT_EQ(playerStatus(kMpvName), "Playing");

        from = records->size();
        service->control(MusicPlayer::spotify, MusicCommand::next);
        const auto b = waitForTitle(MusicPlayer::spotify, from, "Tone B");
        ASSERT_TRUE(b);
        EXPECT_EQ(b->artist, "Second");

        from = records->size();
        service->control(MusicPlayer::spotify, MusicCommand::previous);
        ASSERT_TRUE(waitForTitle(MusicPlayer::spotify, from, "Tone A"));
    }
    {
        SCOPED_TRACE("a change made elsewhere shows without any read being asked for");
        const qsizetype from = records->size();
        // Sent past the service, so the new record has to come from the player's own change
        // signal.
        callPlayer(kMpvName, "org.mpris.MediaPlayer2.Player", "Next");
        ASSERT_TRUE(waitForTitle(MusicPlayer::spotify, from, "Tone B"));
    }
    {
        SCOPED_TRACE("stopped");
        const qsizetype from = records->size();
        callPlayer(kMpvName, "org.mpris.MediaPlayer2.Player", "Stop");
        ASSERT_TRUE(waitForTitle(MusicPlayer::spotify, from, "Not playing"));
    }
    {
        SCOPED_TRACE("the player dies while a read waits for it");
        ::kill(static_cast<pid_t>(mpv.processId()), SIGSTOP);
        // Stopped by SIGSTOP, mpv keeps its bus name but cannot answer, so the read below stays
        // open.
        const qsizetype from = records->size();
        service->read(MusicPlayer::spotify);
        // Turns the loop so that the call goes out before mpv is killed. The open read must then
        // end as "not running", not as a player that merely fails to answer.
        QTest::qWait(100);
        mpv.kill();
        mpv.waitForFinished();
        ASSERT_TRUE(waitForTitle(MusicPlayer::spotify, from, "Spotify not running"));
        EXPECT_TRUE(players->busName(MusicPlayer::spotify).isEmpty());
    }
}

TEST_F(MprisTest, CiderIsFoundByIdentityUnderAnyName) {
    start(kSpotifyName);
    // Two names start with chromium.instance and differ only in Identity, so the bus name cannot
    // decide. The cider2 case has a meaningless Identity and is to be accepted all the same, with
    // a DesktopEntry of cider.
    struct Case {
        const char* name;
        QVariantMap root;
        bool cider;
    } cases[] = {
        {"org.mpris.MediaPlayer2.chromium.instance4242", {{"Identity", "Chromium"}}, false},
        {"org.mpris.MediaPlayer2.chromium.instance5151", {{"Identity", "Cider"}}, true},
        {"org.mpris.MediaPlayer2.cider2", {{"Identity", "x"}, {"DesktopEntry", "cider"}}, true},
        {"org.mpris.MediaPlayer2.am", {{"Identity", "Apple Music"}}, true},
        {"org.mpris.MediaPlayer2.vlc", {{"Identity", "VLC media player"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMprisPlayer fake(QString::fromLatin1(c.name));
        // Set after the name is on the bus but before the loop turns again. The fake answers from
        // that loop, so the first question about its identity already gets these values.
        fake.root = c.root;
        fake.metadata = {{"xesam:title", "Song"}};
        ASSERT_TRUE(fake.isRegistered());
        // Empty for a player that is not to be taken for Apple Music, which is also what busName()
        // gives before a player has been looked at.
        const QString expected = c.cider ? QString::fromLatin1(c.name) : QString();
        // Wait until the player was asked who it is, so a miss is a real miss.
        ASSERT_TRUE(waitUntil([&] { return fake.calls.contains("GetAll"); }));
        ASSERT_TRUE(
            waitUntil([&] { return players->busName(MusicPlayer::appleMusic) == expected; }));
        const qsizetype from = records->size();
        service->read(MusicPlayer::appleMusic);
        ASSERT_TRUE(waitForTitle(MusicPlayer::appleMusic, from,
                                 c.cider ? "Song" : "Apple Music not running"));
        // The wait after this lets the name disappear before the next case, so that a player found
        // there cannot be the one from this case.
        fake.quit();
        ASSERT_TRUE(waitUntil([&] { return players->busName(MusicPlayer::appleMusic).isEmpty(); }));
    }
}

// The test's desktop entries (set up by CMake) hold a Cider entry and no Spotify entry.
TEST_F(MprisTest, CommandsToPlayersNotOnTheBus) {
    start(kSpotifyName);
    // A command to an absent player also ends in a record, whose title gives the reason, so the
    // test waits for titles here as it does for reads.
    service->control(MusicPlayer::spotify, MusicCommand::playPause);
    EXPECT_TRUE(waitForTitle(MusicPlayer::spotify, 0, "Spotify not installed"));
    service->control(MusicPlayer::appleMusic, MusicCommand::playPause);
    EXPECT_TRUE(waitForTitle(MusicPlayer::appleMusic, 0, "Apple Music not running"));
}

TEST_F(MprisTest, SpotifyNumbersCoversAndChanges) {
    start(kSpotifyName);
    FakeMprisPlayer fake(kSpotifyName);
    ASSERT_TRUE(fake.isRegistered());
    fake.metadata = {{"xesam:title", "First"},
                     {"xesam:artist", QStringList{"Ann", "Bo"}},
                     {"mpris:length", QVariant::fromValue<quint64>(215'000'000)},
                     {"mpris:artUrl", "http://i.scdn.co/image/ab67"}};
    fake.position = QVariant::fromValue<qint64>(300'000'000); // beyond the length
    ASSERT_TRUE(waitUntil([&] { return !players->busName(MusicPlayer::spotify).isEmpty(); }));

    service->read(MusicPlayer::spotify);
    auto p = waitForTitle(MusicPlayer::spotify, 0, "First");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->artist, "Ann, Bo");
    ASSERT_TRUE(p->progress);
    // MPRIS counts in microseconds and the record in seconds: 215,000,000 becomes 215. The
    // position of 300,000,000 would be 300 and is held to the duration, so elapsed is 215 as well.
    EXPECT_EQ(p->progress->duration, 215);
    EXPECT_EQ(p->progress->elapsed, 215);
    EXPECT_FALSE(p->artworkURL); // http is refused

    // A track change is announced and read at once; a foreign host is refused, length 0 gives
    // no progress.
    fake.metadata = {{"xesam:title", "Second"},
                     {"mpris:length", QVariant::fromValue<quint64>(0)},
                     {"mpris:artUrl", "https://example.com/image/ab67"}};
    QElapsedTimer shown;
    shown.start();
    // Noted before announce(), and no read is requested after it: the record for "Second" can only
    // follow from the signal.
    const qsizetype from = records->size();
    fake.announce();
    p = waitForTitle(MusicPlayer::spotify, from, "Second");
    ASSERT_TRUE(p);
    // Written to the test report without a limit, so a slow machine cannot fail the test here.
    RecordProperty("announce_to_record_ms", QString::number(shown.elapsed()).toStdString());
    EXPECT_FALSE(p->progress);
    EXPECT_FALSE(p->artworkURL);
}

// While no tile shows a player, nothing of theirs reaches the dock; followed again, the player
// on the bus is found again and its announcements heard.
TEST_F(MprisTest, PlayersNoTileShowsAreNotWatched) {
    start(kSpotifyName);
    FakeMprisPlayer fake(kSpotifyName);
    ASSERT_TRUE(fake.isRegistered());
    ASSERT_TRUE(waitUntil([&] { return !players->busName(MusicPlayer::spotify).isEmpty(); }));
    // Listens to the players directly, below the service, so a signal that the service would
    // ignore still counts.
    QSignalSpy changed(players.get(), &MusicPlayers::playerChanged);

    service->setFollowed({});
    // Checked without a wait: unfollowing must drop the name before setFollowed() returns.
    EXPECT_TRUE(players->busName(MusicPlayer::spotify).isEmpty());
    changed.clear();
    fake.announce();
    // A call answered after the announcement: the bus has delivered it (or not) by then.
    const QDBusPendingCall ping =
        QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
            kSpotifyName, QStringLiteral("/org/mpris/MediaPlayer2"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")));
    ASSERT_TRUE(waitUntil([&] { return ping.isFinished(); }));
    // Handles events still queued in this thread, so a signal that had arrived but was not yet
    // delivered would be in the spy before it is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(changed.isEmpty()) << "an unwatched player woke the dock";

    service->setFollowed({MusicPlayer::spotify});
    ASSERT_TRUE(waitUntil([&] { return !players->busName(MusicPlayer::spotify).isEmpty(); }));
    // Finding the player again may itself emit playerChanged; clearing leaves only the
    // announcement to satisfy the last wait.
    changed.clear();
    fake.announce();
    EXPECT_TRUE(waitUntil([&] { return !changed.isEmpty(); }));
}

TEST_F(MprisTest, RefusalsAndSilenceNeverStallTheLoop) {
    start(kSpotifyName);
    FakeMprisPlayer fake(kSpotifyName);
    ASSERT_TRUE(fake.isRegistered());
    ASSERT_TRUE(waitUntil([&] { return !players->busName(MusicPlayer::spotify).isEmpty(); }));

    // Set only once the player has been found, as from here on each call gets this error. Access
    // denied must give the same title for a read and for a command, while an unknown method on a
    // command gives "Controls unavailable".
    fake.errorName = "org.freedesktop.DBus.Error.AccessDenied";
    qsizetype from = records->size();
    service->read(MusicPlayer::spotify);
    EXPECT_TRUE(waitForTitle(MusicPlayer::spotify, from, "Automation access needed"));
    from = records->size();
    service->control(MusicPlayer::spotify, MusicCommand::next);
    EXPECT_TRUE(waitForTitle(MusicPlayer::spotify, from, "Automation access needed"));

    fake.errorName = "org.freedesktop.DBus.Error.UnknownMethod";
    from = records->size();
    service->control(MusicPlayer::spotify, MusicCommand::next);
    EXPECT_TRUE(waitForTitle(MusicPlayer::spotify, from, "Controls unavailable"));

    // A player that never answers: the loop keeps turning while the read waits, and the read
    // gives up on its own.
    fake.errorName.clear();
    fake.silent = true;
    int ticks = 0;
    // The ticker fires about every 10 ms while the loop is free. A call that blocked this thread
    // would show up as one long gap, even if the ticks went on afterwards.
    qint64 longestGapMs = 0;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGapMs = std::max(longestGapMs, sinceTick.restart());
        ++ticks;
    });
    // Must come before the ticker starts: restart() in the first tick needs a running timer to
    // give a meaningful time.
    sinceTick.start();
    ticker.start();
    from = records->size();
    // The fake has noted GetAll calls from earlier steps, so only the increase counts: with 3
    // before, the two reads must bring it to 5.
    const qsizetype readsBefore = fake.calls.count("GetAll");
    QElapsedTimer waited;
    waited.start();
    service->read(MusicPlayer::spotify);
    service->read(MusicPlayer::spotify); // waits behind the first, does not pile up
    ASSERT_TRUE(waitForTitle(MusicPlayer::spotify, from, "Playback unavailable"));
    // Taken before the wait for the second record, so it measures the first read alone.
    const qint64 unavailableAfterMs = waited.elapsed();
    EXPECT_GT(ticks, 0);
    // Each of the two reads publishes its own record. The GetAll count is final only when both
    // have ended.
    ASSERT_TRUE(waitUntil([&] { return records->size() >= from + 2; }));
    EXPECT_EQ(fake.calls.count("GetAll"), readsBefore + 2); // one after the other
    RecordProperty("silent_player_unavailable_after_ms",
                   QString::number(unavailableAfterMs).toStdString());
    RecordProperty("longest_event_loop_gap_ms", QString::number(longestGapMs).toStdString());
    std::printf("silent player: unavailable after %lld ms, longest loop gap %lld ms\n",
                static_cast<long long>(unavailableAfterMs), static_cast<long long>(longestGapMs));
}

// A player chooses its wire types: answers of any other shape than GetAll's a{sv} read as an
// unavailable player, never as a crash, and the next proper answer reads again.
TEST_F(MprisTest, WronglyTypedAnswersReadAsUnavailable) {
    // Qt D-Bus can put these map types into a message only once they are registered, so this comes
    // before the fake sends them.
    qDBusRegisterMetaType<QMap<QString, QString>>();
    qDBusRegisterMetaType<QMap<int, QString>>();
    start(kSpotifyName);
    FakeMprisPlayer fake(kSpotifyName);
    ASSERT_TRUE(fake.isRegistered());
    fake.metadata = {{"xesam:title", "Proper"}};
    ASSERT_TRUE(waitUntil([&] { return !players->busName(MusicPlayer::spotify).isEmpty(); }));
    // A well-formed answer by itself. It is sent twice in one reply below, so there only the
    // number of arguments is wrong.
    const QVariantMap proper{{"PlaybackStatus", "Playing"}};
    const QList<QVariantList> answers = {
        {QVariant::fromValue(QMap<QString, QString>{{"PlaybackStatus", "Playing"}})}, // a{ss}
        {QVariant::fromValue(QMap<int, QString>{{1, "Playing"}})},                    // a{is}
        {QStringList{"Playing"}},                                                     // as
        {42},                                                                         // i
        {QVariant::fromValue(proper), QVariant::fromValue(proper)},                   // two
        {},                                                                           // none
    };
    for (const QVariantList& answer : answers) {
        fake.getAllAnswer = answer;
        // Each shape must give the same title, so without a fresh index the record of the previous
        // shape would satisfy the wait.
        const qsizetype from = records->size();
        service->read(MusicPlayer::spotify);
        // EXPECT instead of ASSERT lets the remaining shapes run after a failure. The message
        // gives the number of arguments sent.
        EXPECT_TRUE(waitForTitle(MusicPlayer::spotify, from, "Playback unavailable"))
            << answer.size();
    }
    // The fake goes back to building GetAll from its own fields, which shows that the bad answers
    // left no lasting state behind.
    fake.getAllAnswer.reset();
    const qsizetype from = records->size();
    service->read(MusicPlayer::spotify);
    EXPECT_TRUE(waitForTitle(MusicPlayer::spotify, from, "Proper"));
}

TEST_F(MprisTest, CiderCoversAreReadFromDiskWithinTheLimit) {
    start(kSpotifyName);
    QTemporaryDir dir;
    const QString small = dir.filePath("small.png");
    const QString large = dir.filePath("large.png");
    const QString fifo = dir.filePath("fifo.png");
    {
        // The inner scope closes both files, which writes out buffered data before a cover is
        // loaded from them.
        QFile f(small);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png());
        QFile g(large);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // Pads a valid PNG to exactly 5,000,001 bytes whatever its own length: one of 100 bytes
        // would get 4,999,901 zeros. The file still starts as a proper image, so it has to be
        // refused for its size.
        g.write(png() + QByteArray(5'000'001 - png().size(), '\0'));
    }
    // Opening a FIFO for reading normally blocks until a writer appears, and none does here. A
    // loader that simply opened the path would hang the event loop and the test with it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    FakeMprisPlayer fake("org.mpris.MediaPlayer2.chromium.instance77");
    fake.root = {{"Identity", "Cider"}};
    ASSERT_TRUE(fake.isRegistered());
    ASSERT_TRUE(waitUntil([&] { return !players->busName(MusicPlayer::appleMusic).isEmpty(); }));

    // The accepted file comes last, so it also shows that covers still load after two refusals.
    struct Case {
        QString file;
        bool kept;
    } cases[] = {{large, false}, {fifo, false}, {small, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // A title of its own per case (Track 1, 2, 3) keeps a late record of one case from
        // matching in the next.
        const QString title = QStringLiteral("Track %1").arg(++n);
        fake.metadata = {{"xesam:title", title},
                         {"mpris:artUrl", QUrl::fromLocalFile(c.file).toString()}};
        const qsizetype from = records->size();
        service->read(MusicPlayer::appleMusic);
        ASSERT_TRUE(waitForTitle(MusicPlayer::appleMusic, from, title));
        // Searches from the same index again, because the cover may be in the record just found or
        // in a later one. A refusal shows only as no cover within the time, so those cases wait
        // 1500 ms instead of the full limit.
        const auto withCover = waitForRecord(
            MusicPlayer::appleMusic, from,
            [&](const MusicPlayback& p) { return p.title == title && p.artworkData; },
            c.kept ? kWaitMs : 1500);
        EXPECT_EQ(withCover.has_value(), c.kept);
        if (withCover) {
            // The cover must arrive as the file's exact bytes, not decoded and encoded again.
            EXPECT_EQ(*withCover->artworkData, png());
        }
    }
}

} // namespace
