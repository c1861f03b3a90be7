/*
 * Checks how player reports turn into the playback records a dock shows, and when the players are
 * asked for them. Fake players and a fake cover loader feed a real MusicService; the first tests
 * call its conversion functions directly, later ones trigger reads, commands or bus announcements
 * and collect what playbackRead publishes. The last tests put a DockAppModel on top and check
 * which players it reads, watches and polls as tiles, displays and setup change. Most answers
 * arrive through the event loop, so a test sets up the fake's report first, then triggers the
 * read, then waits on a spy or a counter before it checks.
 */
#include "services/MusicService.h"
#include "fakes/FakePlatform.h"
#include "music/FakeMusic.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

constexpr MusicPlayer spotify = MusicPlayer::spotify;
constexpr MusicPlayer appleMusic = MusicPlayer::appleMusic;

// Builds a report of a player that answered. Position is in microseconds, like mpris:length, so
// 30.5e6 stands for 30.5 seconds; leaving it out gives a report without a position.
PlayerReport playing(QVariantMap metadata, std::optional<double> position = std::nullopt,
                     const QString& status = QStringLiteral("Playing")) {
    PlayerReport r;
    r.outcome = PlayerReport::Outcome::ok;
    r.playbackStatus = status;
    r.metadata = std::move(metadata);
    r.position = position;
    return r;
}

// Sets nothing but the outcome, for the cases where a player gave no usable answer and there is no
// metadata to look at.
PlayerReport outcome(PlayerReport::Outcome o) {
    PlayerReport r;
    r.outcome = o;
    return r;
}

// An argument left as an invalid QVariant (written {} by callers) leaves its key out of the map
// altogether. That differs from a present but empty value: track("Song", QStringList()) does
// insert an artist key, holding an empty list.
QVariantMap track(const QString& title, const QVariant& artist = QVariant(),
                  const QVariant& length = QVariant(), const QVariant& artUrl = QVariant()) {
    QVariantMap m{{"xesam:title", title}};
    if (artist.isValid())
        m.insert("xesam:artist", artist);
    if (length.isValid())
        m.insert("mpris:length", length);
    if (artUrl.isValid())
        m.insert("mpris:artUrl", artUrl);
    return m;
}

// Gives the same bytes at each call with the same side, which lets tests compare a loaded cover
// with a fresh png().
QByteArray png(int side = 4) {
    QImage image(side, side, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels; without the fill, two calls could encode different
    // bytes.
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// FakePlatform supplies the clock, screens, preferences and model; this fixture adds the music
// side. Base classes are built before members and destroyed after them, so the clock is ready for
// the service, while the model would outlive the service if the destructor did not reset it first.
class MusicServiceTest : public testing::Test, protected FakePlatform {
protected:
    FakeMusicPlayers players;
    FakeArtwork artwork;
    // Must stay below players and artwork: members are built in declaration order, and the service
    // is handed both.
    MusicService service{players, &artwork, clock};

    MusicServiceTest() {
        // These two displays are connected. VGA-9, which makeModel also configures, is
        // deliberately not among them.
        screens.setScreens({FakeScreens::screen("DP-1"), FakeScreens::screen("HDMI-1")});
    }
    ~MusicServiceTest() override { model.reset(); } // before the service it points to

    // A model with setup complete and the given widgets on DP-1 (and, optionally, on a display
    // that is not connected).
    DockAppModel& makeModel(QList<DockWidget> onDP1, QList<DockWidget> onGone = {}) {
        // HDMI-1 gets an explicit empty widget list, so that no default widget there adds a reason
        // to read a player or run the timer; the lists passed in decide alone. Preferences are
        // seeded before the model is constructed, because the model starts from them.
        DockPreferences p;
        p.setupComplete = true;
        p.displays["DP-1"].widgets = onDP1;
        p.displays["HDMI-1"].widgets = {};
        p.displays["VGA-9"].widgets = onGone;
        seed(p);
        DockAppModelServices s = services();
        s.music = &service;
        model = std::make_unique<DockAppModel>(s);
        return *model;
    }

    // The record of the n-th publication (from 0) the spy saw, once it came.
    static MusicPlayback published(QSignalSpy& spy, qsizetype n) {
        // Waiting spins the event loop until the spy holds more than n entries, for at most five
        // seconds. A fatal ASSERT cannot be used in a function that returns a value, hence
        // ADD_FAILURE and an empty record, which keeps the caller from indexing past the end of
        // the spy.
        if (!QTest::qWaitFor([&] { return spy.size() > n; }, 5000)) {
            ADD_FAILURE() << "publication " << n << " never came";
            return {};
        }
        // The record is the second argument of playbackRead, so it sits at index 1 of the entry.
        return spy.at(n).at(1).value<MusicPlayback>();
    }
};

TEST_F(MusicServiceTest, ReportsBecomeRecordsWithTheStatusTexts) {
    // Handed to playbackFrom as the sample time and expected back inside Progress, so both sides
    // of the comparison must use this one value.
    const Instant t = clock.now();
    const auto status = [](const QString& text) { return MusicPlayback::status(text); };
    const auto record = [&](QString title, std::optional<QString> artist, bool isPlaying,
                            std::optional<MusicPlayback::Progress> progress) {
        MusicPlayback p;
        p.title = std::move(title);
        p.artist = std::move(artist);
        p.isPlaying = isPlaying;
        p.progress = progress;
        return p;
    };
    using O = PlayerReport::Outcome;
    const QStringList artists{"Ann", "Bo"};
    // Progress needs both a usable length and a position, turned from microseconds into seconds:
    // 215'000'000 and 30.5e6 become 30.5 of 215. The position is clamped to the track, so 300e6
    // gives 215 and -5e6 gives 0. A length that is zero, negative, vanishingly small or text drops
    // the progress but keeps the title.
    struct Case {
        const char* what;
        MusicPlayer player;
        PlayerReport report;
        MusicPlayback expected;
    } cases[] = {
        {"gone", spotify, outcome(O::notRunning), status("Spotify not running")},
        {"gone", appleMusic, outcome(O::notRunning), status("Apple Music not running")},
        {"access denied", spotify, outcome(O::accessDenied), status("Automation access needed")},
        {"error or timeout", appleMusic, outcome(O::failed), status("Playback unavailable")},
        {"stopped", spotify, playing(track("Song"), 1e6, "Stopped"), status("Not playing")},
        {"no title", spotify, playing({{"xesam:artist", artists}}), status("Not playing")},
        {"empty title", spotify, playing(track("")), status("Not playing")},
        {"title not text", spotify, playing({{"xesam:title", 42}}), status("Not playing")},
        {"artists joined", spotify, playing(track("Song", artists)),
         record("Song", "Ann, Bo", true, std::nullopt)},
        {"artist as text, paused", appleMusic, playing(track("Song", "Cy"), {}, "Paused"),
         record("Song", "Cy", false, std::nullopt)},
        {"empty artist list", appleMusic, playing(track("Song", QStringList())),
         record("Song", std::nullopt, true, std::nullopt)},
        {"uint64 length", spotify, playing(track("Song", {}, quint64(215'000'000)), 30.5e6),
         record("Song", std::nullopt, true, MusicPlayback::Progress{30.5, 215, t})},
        {"int32 length", appleMusic, playing(track("Song", {}, qint32(215'000'000)), 1e6),
         record("Song", std::nullopt, true, MusicPlayback::Progress{1, 215, t})},
        {"position beyond length", appleMusic, playing(track("Song", {}, qint64(215e6)), 300e6),
         record("Song", std::nullopt, true, MusicPlayback::Progress{215, 215, t})},
        {"negative position", spotify, playing(track("Song", {}, qint64(215e6)), -5e6),
         record("Song", std::nullopt, true, MusicPlayback::Progress{0, 215, t})},
        {"length 0", spotify, playing(track("Song", {}, qint64(0)), 1e6),
         record("Song", std::nullopt, true, std::nullopt)},
        {"denormal length (found by fuzzing)", spotify, playing(track("Song", {}, 4.9e-324), 1e6),
         record("Song", std::nullopt, true, std::nullopt)},
        {"negative length", spotify, playing(track("Song", {}, qint64(-1)), 1e6),
         record("Song", std::nullopt, true, std::nullopt)},
        {"length as text", spotify, playing(track("Song", {}, "215000000"), 1e6),
         record("Song", std::nullopt, true, std::nullopt)},
        {"no position", spotify, playing(track("Song", {}, qint64(215e6))),
         record("Song", std::nullopt, true, std::nullopt)},
    };
    // The conversion is a plain call with no event loop involved. EXPECT lets the remaining rows
    // run after a mismatch, and the row's text tells which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(service.playbackFrom(c.player, c.report, t), c.expected) << c.what;
}

// For Spotify, https addresses on the image host pass, and the open.spotify.com form is rewritten
// to that host; a look-alike such as i.scdn.co.example.com is refused, so the host must match as a
// whole. For Apple Music, local files and the https address pass, while plain http, a file on
// another host and a data URL do not.
TEST_F(MusicServiceTest, CoverAddressRules) {
    struct Case {
        MusicPlayer player;
        const char* artUrl;
        const char* expected; // "" for none
    } cases[] = {
        {spotify, "https://i.scdn.co/image/ab67", "https://i.scdn.co/image/ab67"},
        {spotify, "https://open.spotify.com/image/ab67", "https://i.scdn.co/image/ab67"},
        {spotify, "http://i.scdn.co/image/ab67", ""},
        {spotify, "http://open.spotify.com/image/ab67", ""},
        {spotify, "https://example.com/image/ab67", ""},
        {spotify, "https://i.scdn.co.example.com/image/ab67", ""},
        {spotify, "file:///tmp/cover.png", ""},
        {spotify, "not a url at all ::", ""},
        {appleMusic, "file:///tmp/cover.png", "file:///tmp/cover.png"},
        {appleMusic, "https://is1-ssl.mzstatic.com/a.jpg", "https://is1-ssl.mzstatic.com/a.jpg"},
        {appleMusic, "http://is1-ssl.mzstatic.com/a.jpg", ""},
        {appleMusic, "file://otherhost/tmp/cover.png", ""},
        {appleMusic, "data:image/png;base64,AAAA", ""},
    };
    for (const Case& c : cases) {
        const PlayerReport r = playing(track("Song", {}, {}, QString::fromUtf8(c.artUrl)));
        const std::optional<QUrl> source = service.artworkSource(c.player, r);
        // A missing source becomes an empty QUrl, whose text is empty, so the "" rows compare
        // equal without a branch of their own.
        EXPECT_EQ(source.value_or(QUrl()).toString(), QString::fromUtf8(c.expected)) << c.artUrl;
        // Only Spotify records carry the address; Cider's cover arrives as bytes.
        const MusicPlayback p = service.playbackFrom(c.player, r, clock.now());
        EXPECT_EQ(p.artworkURL.has_value(), c.player == spotify && source.has_value()) << c.artUrl;
    }
    // No cover for a status record, and the host is a setting.
    EXPECT_FALSE(service.artworkSource(
        spotify, playing(track("Song", {}, {}, "https://i.scdn.co/x"), {}, "Stopped")));
    // The host given in the options replaces the default instead of adding to it: this service
    // accepts img.example.org and refuses i.scdn.co.
    MusicService other(players, &artwork, clock, MusicService::Options{"img.example.org"});
    EXPECT_TRUE(
        other.artworkSource(spotify, playing(track("S", {}, {}, "https://img.example.org/x"))));
    EXPECT_FALSE(other.artworkSource(spotify, playing(track("S", {}, {}, "https://i.scdn.co/x"))));
}

TEST_F(MusicServiceTest, ReadsOfOnePlayerNeverOverlap) {
    players.report(spotify) = playing(track("One"));
    // Held reads stay unanswered until answerHeld(), which keeps the first read in flight while
    // further asks arrive.
    players.holdReads = true;
    QSignalSpy published(&service, &MusicService::playbackRead);
    service.read(spotify);
    service.read(spotify);
    service.read(spotify);
    service.read(appleMusic);
    // Index 0 counts Spotify's reads and index 1 Apple Music's. Three asks for Spotify started one
    // read, and its pending read did not hold back the other player.
    EXPECT_EQ(players.readCount, (std::array<int, 2>{1, 1}));
    // The answer starts one more read for the asks that came meanwhile, not one per ask.
    players.report(spotify) = playing(track("Two"));
    // Answers both held reads. Spotify had two asks waiting, which together start one new read
    // that is held in turn; Apple Music had none, so its count stays at 1.
    players.answerHeld();
    EXPECT_EQ(players.readCount, (std::array<int, 2>{2, 1}));
    players.answerHeld();
    EXPECT_EQ(players.readCount, (std::array<int, 2>{2, 1}));
    // Two answers for Spotify and one for Apple Music. The last must carry "Two", or a change made
    // while the first read was pending would be lost. The spy's name hides the fixture's
    // published() in this test.
    ASSERT_EQ(published.size(), 3);
    EXPECT_EQ(published.last().at(1).value<MusicPlayback>().title, "Two");
}

TEST_F(MusicServiceTest, ChangesAreFollowedOnlyForShownPlayers) {
    players.report(appleMusic) = playing(track("Cider song"));
    QSignalSpy spy(&service, &MusicService::playbackRead);
    players.announce(appleMusic); // not followed yet
    service.setFollowed({appleMusic});
    players.announce(spotify);
    players.announce(appleMusic);
    // One read, of the followed player's second change: a read for the first would have
    // answered first and been followed by another.
    EXPECT_EQ(published(spy, 0).title, "Cider song");
    // Spotify was announced but is not in the followed set, so it must not have been read.
    EXPECT_EQ(players.readCount, (std::array<int, 2>{0, 1}));
}

TEST_F(MusicServiceTest, CommandsReadAfterwardsOrReportTheirFailure) {
    players.report(spotify) = playing(track("Song"), {}, "Paused");
    struct Case {
        CommandOutcome outcome;
        const char* title;
    } cases[] = {
        {CommandOutcome::sent, "Song"},
        {CommandOutcome::notInstalled, "Spotify not installed"},
        {CommandOutcome::notRunning, "Spotify not running"},
        {CommandOutcome::accessDenied, "Automation access needed"},
        {CommandOutcome::failed, "Controls unavailable"},
    };
    for (const Case& c : cases) {
        players.commandOutcome = c.outcome;
        // The fake's counter runs on across the rows, so each row compares with the count taken
        // just before its command.
        const int reads = players.readCount[0];
        // A new spy for each row makes publication 0 the one caused by this row's command.
        QSignalSpy spy(&service, &MusicService::playbackRead);
        service.control(spotify, MusicCommand::playPause);
        EXPECT_EQ(published(spy, 0).title, c.title);
        // A command that was sent is followed by a read, which yields the real title. The other
        // outcomes publish their status text directly and cost no read.
        EXPECT_EQ(players.readCount[0], reads + (c.outcome == CommandOutcome::sent ? 1 : 0));
    }
    // The failing commands count too: each of the five rows reached the player once.
    EXPECT_EQ(players.commands.size(), 5);
}

TEST_F(MusicServiceTest, CoverIsLoadedOncePerAddressAndAttachedToEveryRead) {
    const QUrl url("https://i.scdn.co/image/a");
    artwork.files[url] = png();
    players.report(spotify) = playing(track("Song", {}, {}, url.toString()));

    QSignalSpy spy(&service, &MusicService::playbackRead);
    service.read(spotify);
    // One read with a new address publishes twice: at once without the cover, then again when the
    // bytes have arrived. A record is therefore not held back by a slow download.
    EXPECT_FALSE(published(spy, 0).artworkData); // not loaded yet
    const MusicPlayback withCover = published(spy, 1);
    EXPECT_EQ(withCover.artworkData, png());
    EXPECT_EQ(withCover.artworkURL, url);

    service.read(spotify);
    // The third publication already has the bytes, and the single entry in requested shows they
    // came from memory, not from a second load.
    EXPECT_EQ(published(spy, 2).artworkData, png());
    EXPECT_EQ(artwork.requested, QList<QUrl>{url});

    // A cover that does not load is not asked for again at every read.
    players.report(spotify) = playing(track("Other", {}, {}, "https://i.scdn.co/image/missing"));
    service.read(spotify);
    published(spy, 3);
    // The fake counts failed loads as answered too. Waiting for the second one makes sure the
    // failure is known before the next read, which must then not ask again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return artwork.answered == 2; }, 5000));
    service.read(spotify);
    EXPECT_FALSE(published(spy, 4).artworkData);
    EXPECT_EQ(artwork.requested.size(), 2);
}

TEST_F(MusicServiceTest, CoverBytesMustBeASmallEnoughImage) {
    QByteArray exact = png();
    // Pads to exactly 5,000,000 bytes, the largest size kept. The image data at the front still
    // decodes, so this row and the next differ in size alone.
    exact.append(QByteArray(5'000'000 - exact.size(), '\0')); // trailing bytes after the image
    QByteArray tooLarge = exact + QByteArray(1, '\0');
    struct Case {
        const char* what;
        QByteArray bytes;
        bool kept;
    } cases[] = {
        {"5,000,000 bytes of image", exact, true},
        {"5,000,001 bytes", tooLarge, false},
        {"not an image", QByteArray("<html>nope</html>"), false},
    };
    // Gives each row its own address, so a cover remembered from an earlier row cannot answer for
    // it. As each row loads one file, n is also the number of answers to wait for.
    int n = 0;
    for (const Case& c : cases) {
        const QString file = QStringLiteral("file:///covers/%1.png").arg(++n);
        artwork.files[QUrl(file)] = c.bytes;
        players.report(appleMusic) = playing(track("Song", {}, {}, file));
        QSignalSpy spy(&service, &MusicService::playbackRead);
        service.read(appleMusic);
        ASSERT_TRUE(QTest::qWaitFor([&] { return artwork.answered == n; }, 5000));
        // The last publication is the one to judge, since a cover that is kept arrives after a
        // first record without it.
        const MusicPlayback last = spy.last().at(1).value<MusicPlayback>();
        EXPECT_EQ(last.artworkData.has_value(), c.kept) << c.what;
        // Holds for the kept cover as well: an Apple Music record never carries the address, even
        // when it carries the bytes.
        EXPECT_FALSE(last.artworkURL) << c.what;
    }
}

TEST_F(MusicServiceTest, ModelReadsShownPlayersAndPublishesOnlyChanges) {
    DockAppModel& m = makeModel({DockWidget::music}, {DockWidget::appleMusic});
    QSignalSpy changes(&m, &DockAppModel::musicPlaybackChanged);
    players.report(spotify) = playing(track("Song", {}, qint64(200e6)), 20e6, "Paused");
    players.report(appleMusic) = playing(track("Hidden"));

    // Counts change signals from the start of the test, so each later call names the running
    // total, not the number of new ones.
    const auto changesReach = [&](qsizetype n) {
        return QTest::qWaitFor([&] { return changes.size() >= n; }, 5000);
    };
    m.fetchMusicPlayback();
    ASSERT_TRUE(changesReach(1));
    EXPECT_EQ(m.musicPlayback().value(spotify).progress->elapsed, 20);

    // The same paused track read again, later: nothing new to show.
    QSignalSpy reads(&service, &MusicService::playbackRead);
    clock.advance(5);
    m.fetchMusicPlayback();
    // Waits on the service's signal, because the model is expected to stay silent. Without this
    // wait, the unchanged count below could merely mean that the read had not finished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reads.size() == 1; }, 5000));
    EXPECT_EQ(changes.size(), 1);
    // Apple Music is shown only on a display that is not connected: never read.
    EXPECT_EQ(players.readCount[1], 0);

    // A playing track carries a new sample time at every read.
    players.report(spotify).playbackStatus = "Playing";
    m.fetchMusicPlayback();
    ASSERT_TRUE(changesReach(2));
    // Moves the sample time on, so the next record of the playing track differs from the last
    // although the title is the same.
    clock.advance(5);
    m.fetchMusicPlayback();
    ASSERT_TRUE(changesReach(3));

    // Buttons go through the service; enabling a music widget reads it at once.
    m.controlMusic(spotify, MusicCommand::next);
    EXPECT_TRUE(QTest::qWaitFor([&] { return players.commands.size() == 1; }, 5000));
    m.setWidget(DockWidget::appleMusic, true);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return m.musicPlayback().value(appleMusic).title == QString("Hidden"); }, 5000));
}

// A music tile whose player is off the bus needs no five-second reads: the bus announces the
// player's arrival, and only then do the reads (and the timer) resume.
TEST_F(MusicServiceTest, TimerRunsForAMusicTileOnlyWhileItsPlayerIsRunning) {
    players.report(spotify) = outcome(PlayerReport::Outcome::notRunning);
    DockAppModel& m = makeModel({DockWidget::music});
    m.startRefreshTimer();
    EXPECT_TRUE(m.isRefreshTimerRunning()) << "not known yet: the first read tells";
    // The answer "not running" stops the timer, which can happen only after the event loop has
    // delivered that first read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m.isRefreshTimerRunning(); }, 5000));
    EXPECT_EQ(m.musicPlayback().value(spotify).title, "Spotify not running");

    players.report(spotify) = playing(track("Song"));
    // Stands for the player's arrival on the bus. The model still follows it with the timer
    // stopped, so this alone brings the read that restarts the timer.
    players.announce(spotify);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.isRefreshTimerRunning(); }, 5000));
    EXPECT_EQ(m.musicPlayback().value(spotify).title, "Song");

    // With an activity tile the timer runs on, but asks only players that are there.
    players.report(spotify) = outcome(PlayerReport::Outcome::notRunning);
    m.setWidget(DockWidget::activity, true);
    // The announcement makes the service read the new report; until then the model still counts
    // Spotify as running and polls it.
    players.announce(spotify);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.polledPlayers().isEmpty(); }, 5000));
    EXPECT_TRUE(m.isRefreshTimerRunning());
}

// The players' bus signals are heard while a connected display shows a music tile: its
// display going (or the tile) ends the watch, its return starts it again and reads the player
// at once.
TEST_F(MusicServiceTest, PlayersAreWatchedOnlyWhileATileShowsThem) {
    DockAppModel& m = makeModel({DockWidget::music});
    m.fetchMusicPlayback();
    EXPECT_TRUE(players.watching);
    // Lets the first read finish, so that the count of 2 further down can come only from the
    // display's return.
    ASSERT_TRUE(QTest::qWaitFor([&] { return players.readCount[0] == 1; }, 5000));

    screens.setScreens({FakeScreens::screen("HDMI-1")});
    // Checked without running the event loop: the watch ends and starts within the screen change
    // itself, while the read that follows is waited for.
    EXPECT_FALSE(players.watching);
    screens.setScreens({FakeScreens::screen("DP-1"), FakeScreens::screen("HDMI-1")});
    EXPECT_TRUE(players.watching);
    EXPECT_TRUE(QTest::qWaitFor([&] { return players.readCount[0] == 2; }, 5000));

    // The tile taken off its display by a change of the whole configuration.
    m.updateDisplay("DP-1", [](DockDisplayPreferences& d) { d.widgets.clear(); });
    EXPECT_FALSE(players.watching);
}

TEST_F(MusicServiceTest, NothingIsReadBeforeSetupCompletes) {
    // Builds the model without makeModel, which would mark setup as complete.
    DockAppModelServices s = services();
    s.music = &service;
    model = std::make_unique<DockAppModel>(s);
    model->fetchMusicPlayback();
    model->setWidget(DockWidget::music, true); // asks for a read through the event loop
    // A call queued behind that request runs after it.
    bool drained = false;
    QMetaObject::invokeMethod(
        model.get(), [&] { drained = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drained; }, 5000));
    EXPECT_EQ(players.readCount, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(model->musicPlayback().isEmpty());
}

} // namespace
