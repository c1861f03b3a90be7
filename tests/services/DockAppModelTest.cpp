/*
 * Exercises DockAppModel against an in-memory platform: a fake store, screens, workspace, clock,
 * sounds, samplers and autostart. A test prepares the fakes, builds the model through the fixture,
 * calls it, and then compares the model's own getters with the document decoded back from the
 * store. Save counts, panel refreshes and signal spies show how often a change was passed on. The
 * fakes have to be set before the model is built wherever construction reads them, and the save
 * count starts from zero after building. The checks run from persistence through display settings,
 * pins, launching and refresh timers to the pomodoro, the weather city and window filters.
 */
#include "services/DockAppModel.h"
#include "fakes/FakePlatform.h"
#include "model/PreferencesJson.h"
#include "services/ActivityMeters.h"
#include "services/PinnablePath.h"
#include "services/PomodoroTimer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace ovelin;
using Phase = PomodoroSession::Phase;
using Alert = PomodoroSettings::Alert;

namespace {

// Deriving from FakePlatform makes its fakes (store, screens, workspace, clock and so on) plain
// members here, so a test body can change them directly. They outlive a single model: a test may
// call make() several times over the same store, and must then clear whatever a previous round
// left in the fakes.
class DockAppModelTest : public testing::Test, protected FakePlatform {
protected:
    // Counts calls of the panel refresh callback that make() installs. make() does not reset it,
    // so a test that builds several models and checks this number sets it to zero itself.
    int refreshes = 0;

    // DP-1 is the main screen, so a freshly built model selects it. HDMI-1 begins at x = 1920,
    // which the window filter test relies on to have a window that is not on that display.
    DockAppModelTest() {
        screens.list = {FakeScreens::screen("DP-1"),
                        FakeScreens::screen("HDMI-1", QRectF(1920, 0, 1280, 1024))};
        screens.main = screens.list.first();
    }

    // Hides the base version to add a check that the document really reached the store.
    // ASSERT_TRUE leaves only this helper when it fails, so the calling test records the failure
    // and carries on.
    void seed(const DockPreferences& preferences) {
        FakePlatform::seed(preferences);
        ASSERT_TRUE(store.data);
    }

    // Call this after seeding, since the model reads the store while it is built. The reference
    // points into the fixture's model, so it must not be used once that model is reset or
    // replaced.
    DockAppModel& make() {
        buildModel();
        model->setPanelRefresh([this] { ++refreshes; });
        // Drops writes made during construction, so that the counts in a test belong to the calls
        // the test makes. Code that wants to prove construction wrote nothing has to compare
        // store.data instead.
        store.saveCount = 0;
        return *model;
    }

    // A set-up bar with the default tiles, the activity meters among them: the model samples.
    DockAppModel& makeShowingActivity() {
        DockPreferences p;
        // Needed for sampling: before setup is complete no tile counts as shown, and the refresh
        // timer stays off even with the activity tile in the list.
        p.setupComplete = true;
        p.displays.insert(QStringLiteral("DP-1"), DockDisplayPreferences());
        seed(p);
        return make();
    }

    // The document as it was last written.
    DockPreferences stored() const {
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. With no
        // data or undecodable data the test is marked failed and goes on with default preferences,
        // so later failures in the same test may only follow from this one.
        EXPECT_TRUE(store.data);
        std::optional<DockPreferences> decoded = PreferencesJson::decode(store.data.value_or(""));
        EXPECT_TRUE(decoded);
        return decoded.value_or(DockPreferences());
    }

    // Looks up the display the model has selected now, so it needs a living model. A display
    // without an entry yields default preferences, so a check against a default value does not
    // prove that an entry was written; use displays.contains() for that.
    DockDisplayPreferences storedSelected() const {
        return stored().displays.value(model->selectedDisplayID());
    }

    // Seeds the selected display ("DP-1") with a configuration and builds the model.
    DockAppModel& makeWithDisplay(const DockDisplayPreferences& display) {
        // Only DP-1 gets an entry and setupComplete keeps its default, so HDMI-1 stays
        // unconfigured and tests of shown tiles must complete the setup themselves.
        DockPreferences p;
        p.displays.insert(QStringLiteral("DP-1"), display);
        seed(p);
        return make();
    }
};

// creation and persistence.

TEST_F(DockAppModelTest, StartsFromDefaultsWhenNothingOrNothingValidIsStored) {
    // Covers an absent document, a partial one and an unreadable one. The partial document has no
    // setupComplete and so reads as false, while the unreadable one counts as set up, with the
    // remaining values at their defaults.
    const struct {
        std::optional<QByteArray> data;
        bool setupComplete;
        bool autoHide;
    } cases[] = {
        {std::nullopt, false, true},
        {QByteArray("{\"autoHide\":false}"), false, false}, // what is there is used
        {QByteArray("not json"), true, true},               // a broken file is not a new user
    };
    for (const auto& [data, setupComplete, autoHide] : cases) {
        // Set directly rather than through seed(), because two of the three cases are bytes or an
        // absence that no encoded DockPreferences would produce.
        store.data = data;
        DockAppModel& m = make();
        EXPECT_EQ(m.preferences().setupComplete, setupComplete);
        EXPECT_EQ(m.preferences().autoHide, autoHide);
        EXPECT_TRUE(m.preferences().displays.isEmpty());
        EXPECT_EQ(m.selectedDisplayID(), "DP-1");
        EXPECT_EQ(m.weatherStatus(), WeatherStatus::unavailable);
        EXPECT_EQ(m.calendarSummary().state, AgendaState::permissionNeeded);
        EXPECT_EQ(m.remindersSummary().state, AgendaState::permissionNeeded);
        // The default focus phase of 25 minutes: 25 * 60 = 1500 seconds.
        EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 1500);
        EXPECT_FALSE(m.pomodoro().isTickerRunning());
        // Nothing is written back until the first change.
        EXPECT_EQ(store.data, data);
        // make() has already zeroed this count, so it covers the getters called above; the
        // comparison of the bytes is what covers construction.
        EXPECT_EQ(store.saveCount, 0);
    }
}

TEST_F(DockAppModelTest, MainFallbackWithoutAMainScreen) {
    // Done before make(), because the model picks its initial selection while it is built. Without
    // a main screen it falls back to the literal ID "main".
    screens.main.reset();
    DockAppModel& m = make();
    EXPECT_EQ(m.selectedDisplayID(), "main");

    m.ensureDisplayConfigurations(); // no main screen: nothing to copy from
    EXPECT_TRUE(m.preferences().displays.isEmpty());
    EXPECT_EQ(store.saveCount, 0);

    // Unlike ensureDisplayConfigurations(), completing the setup does write an entry here, under
    // the fallback ID, so the choices are kept even though no screen carries that name.
    m.completeSetup(true);
    EXPECT_TRUE(stored().displays.contains("main"));
    EXPECT_TRUE(stored().setupComplete);
}

TEST_F(DockAppModelTest, FailedSaveKeepsTheChangeInMemoryAndIsReportedUntilASaveWorks) {
    DockAppModel& m = make();
    // The signal marks a change of state, not each failed write: over the whole test it fires once
    // when the error appears and once when it clears.
    QSignalSpy reported(&m, &DockAppModel::saveErrorChanged);
    EXPECT_FALSE(m.saveError());
    store.failSaves = true;
    m.setIconSize(60);
    // The count includes attempts that fail, which is why it is 1 while the store still holds
    // nothing.
    EXPECT_EQ(store.saveCount, 1);
    EXPECT_FALSE(store.data);
    EXPECT_DOUBLE_EQ(m.activeDisplayPreferences().iconSize, 60);
    ASSERT_TRUE(m.saveError());
    EXPECT_TRUE(m.saveError()->contains("could not be saved"));
    m.setIconSize(62); // still failing: no repeated signal
    EXPECT_EQ(reported.size(), 1);
    // The next save writes the whole document from memory. The icon size of 62 whose own save
    // failed therefore reaches the store together with the new bar size, and the error clears.
    store.failSaves = false;
    m.setBarSize(100);
    EXPECT_DOUBLE_EQ(storedSelected().iconSize, 62);
    EXPECT_DOUBLE_EQ(storedSelected().barSize, 100);
    EXPECT_FALSE(m.saveError());
    EXPECT_EQ(reported.size(), 2);
}

TEST_F(DockAppModelTest, DelayedSavesWriteOnceAfterABurstAndOnFlushOrDestruction) {
    DockAppModel& m = make();
    // Without this call a change is written before the setter returns, as other tests expect. With
    // a delay, a setter only changes the memory and leaves a write pending.
    m.setSaveDelay(300);
    QSignalSpy reported(&m, &DockAppModel::saveErrorChanged);
    // A slider dragged over 100 steps: the model follows every step, the file only the last.
    for (int step = 0; step < 100; ++step)
        m.setBarSize(60 + step * 0.4);
    // The loop above never returns to the event loop, so the delay timer has had no chance to fire
    // yet.
    EXPECT_EQ(store.saveCount, 0);
    // The last step is 60 + 99 * 0.4 = 99.6. The first ten steps, 60 to 63.6, lie below the
    // minimum bar size of 64 and do not affect the result.
    EXPECT_DOUBLE_EQ(m.activeDisplayPreferences().barSize, 99.6);
    // Runs the event loop so the timer can fire. The limit is far above the delay, so a slow
    // machine does not fail the test, and the wait ends at the first save.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.saveCount > 0; }, 10000));
    EXPECT_EQ(store.saveCount, 1);
    m.flushSave(); // nothing is left pending after that one write
    EXPECT_EQ(store.saveCount, 1);
    EXPECT_DOUBLE_EQ(storedSelected().barSize, 99.6);

    // A pending save is written at once when asked, and never twice.
    m.setIconSize(50);
    m.flushSave();
    EXPECT_EQ(store.saveCount, 2);
    EXPECT_DOUBLE_EQ(storedSelected().iconSize, 50);
    m.flushSave();
    EXPECT_EQ(store.saveCount, 2);

    // A failed write is still told, when it happens.
    store.failSaves = true;
    m.setIconSize(52);
    // The failure is not known yet: with a delay, the error state follows the attempt to write and
    // not the setter.
    EXPECT_FALSE(m.saveError());
    m.flushSave();
    ASSERT_TRUE(m.saveError());
    EXPECT_EQ(reported.size(), 1);

    // The model going away writes what is still waiting.
    store.failSaves = false;
    m.setIconSize(54);
    // Three attempts so far: the burst, the flush of 50 and the failed write of 52. The change to
    // 54 is still pending and becomes the fourth when the model is destroyed.
    EXPECT_EQ(store.saveCount, 3);
    model.reset();
    EXPECT_EQ(store.saveCount, 4);
    // The model is gone, so m dangles and storedSelected(), which asks the model for its
    // selection, cannot be used. The display is named directly instead.
    EXPECT_DOUBLE_EQ(stored().displays.value("DP-1").iconSize, 54);
}

// display configurations.

TEST_F(DockAppModelTest, SettersClampNormaliseSaveAndRefresh) {
    // The repeated timer tile is there on purpose: whichever setter runs, the document it writes
    // must hold the widget list without duplicates, so normalising is checked along with the
    // changed value.
    DockDisplayPreferences seeded;
    seeded.widgets = {DockWidget::timer, DockWidget::timer, DockWidget::weather};
    struct Case {
        const char* name;
        std::function<void(DockAppModel&)> call;
        std::function<bool(const DockDisplayPreferences&)> check;
    };
    // Values outside the range go to the nearest limit: icon size 100 becomes 80, bar size 20
    // becomes 64 and opacity 0 becomes 0.2. A value inside the range is kept exactly, so 41.37 is
    // not rounded.
    const Case cases[] = {
        {"icon size", [](DockAppModel& m) { m.setIconSize(100); },
         [](const DockDisplayPreferences& d) { return d.iconSize == 80; }},
        {"bar size", [](DockAppModel& m) { m.setBarSize(20); },
         [](const DockDisplayPreferences& d) { return d.barSize == 64; }},
        {"opacity", [](DockAppModel& m) { m.setBackgroundOpacity(0); },
         [](const DockDisplayPreferences& d) { return d.backgroundOpacity == 0.2; }},
        {"position", [](DockAppModel& m) { m.setPosition(DockPosition::left); },
         [](const DockDisplayPreferences& d) { return d.position == DockPosition::left; }},
        {"unrounded", [](DockAppModel& m) { m.setIconSize(41.37); },
         [](const DockDisplayPreferences& d) { return d.iconSize == 41.37; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter belongs to the fixture and survives from one case to the next, while make()
        // resets only the save count.
        refreshes = 0;
        DockAppModel& m = makeWithDisplay(seeded);
        QSignalSpy changed(&m, &DockAppModel::preferencesChanged);
        c.call(m);
        EXPECT_TRUE(c.check(m.activeDisplayPreferences()));
        // Checked in memory and in the store, so a setter that clamps one of them but not the
        // other would fail.
        EXPECT_TRUE(c.check(storedSelected()));
        const QList<DockWidget> unique{DockWidget::timer, DockWidget::weather};
        EXPECT_EQ(storedSelected().widgets, unique);
        // One call gives exactly one write, one signal and one panel refresh, although both the
        // value and the widget list may have changed.
        EXPECT_EQ(store.saveCount, 1);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(refreshes, 1);
    }
}

TEST_F(DockAppModelTest, NonFiniteValuesAreDroppedSoTheDocumentStaysSaveable) {
    DockAppModel& m = make();
    m.setIconSize(50);
    // NaN compares false with every number, so clamping alone does not reliably stop it, and JSON
    // has no way to write it. The value is dropped and the bar size keeps its default of 86.
    m.setBarSize(std::numeric_limits<double>::quiet_NaN());
    m.setIconSize(std::numeric_limits<double>::quiet_NaN());
    // Infinity is ordered above every finite number, so the upper limit catches it and the opacity
    // becomes 1.
    m.setBackgroundOpacity(std::numeric_limits<double>::infinity()); // clamped, not dropped
    EXPECT_DOUBLE_EQ(m.activeDisplayPreferences().iconSize, 50);
    EXPECT_DOUBLE_EQ(m.activeDisplayPreferences().barSize, 86);
    EXPECT_DOUBLE_EQ(m.activeDisplayPreferences().backgroundOpacity, 1);
    // An ordinary change afterwards proves that the document can still be encoded, decoded and
    // stored.
    m.setPosition(DockPosition::right);
    EXPECT_EQ(storedSelected().position, DockPosition::right);
}

TEST_F(DockAppModelTest, UnconfiguredSelectionReadsDefaultsUntilTheFirstChange) {
    DockAppModel& m = make();
    QSignalSpy selected(&m, &DockAppModel::selectedDisplayIDChanged);
    m.setSelectedDisplayID("HDMI-1");
    // Selecting the same display again is no change and must not emit a second signal.
    m.setSelectedDisplayID("HDMI-1");
    EXPECT_EQ(selected.count(), 1);
    // Reading an unconfigured display hands out defaults without adding an entry, which the next
    // check confirms.
    EXPECT_EQ(m.activeDisplayPreferences(), DockDisplayPreferences());
    EXPECT_FALSE(m.preferences().displays.contains("HDMI-1"));

    // The first change creates the entry, and only for the selected display: DP-1 is still absent
    // from the document and keeps reading as defaults.
    m.setIconSize(50);
    EXPECT_DOUBLE_EQ(stored().displays.value("HDMI-1").iconSize, 50);
    EXPECT_FALSE(stored().displays.contains("DP-1"));
    EXPECT_DOUBLE_EQ(m.preferencesFor("HDMI-1").iconSize, 50);
    EXPECT_EQ(m.preferencesFor("DP-1"), DockDisplayPreferences());
}

TEST_F(DockAppModelTest, NewDisplaysCopyTheMainDisplayAndSaveOnce) {
    // Several fields differ from their defaults, so a display that received plain defaults instead
    // of the copy would not compare equal below.
    DockDisplayPreferences main;
    main.position = DockPosition::right;
    main.appPaths = {"/usr/share/applications/firefox-esr.desktop"};
    main.theme = DockTheme::lagoon;
    main.iconSize = 40;
    DockAppModel& m = makeWithDisplay(main);
    QSignalSpy changed(&m, &DockAppModel::preferencesChanged);

    // DP-1 is configured and HDMI-1 is not, so HDMI-1 gets a copy of the main display's settings
    // in a single write, and the selection does not move.
    m.ensureDisplayConfigurations();
    EXPECT_EQ(store.saveCount, 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stored().displays.value("HDMI-1"), main);
    EXPECT_EQ(m.selectedDisplayID(), "DP-1");

    // Both displays have entries now, so a repeated call finds nothing to add and must not write.
    // That makes it fit to be called again whenever the screens change.
    m.ensureDisplayConfigurations();
    EXPECT_EQ(store.saveCount, 1);

    // A display that went away keeps its configuration.
    screens.setScreens({FakeScreens::screen("DP-1")});
    m.ensureDisplayConfigurations();
    EXPECT_TRUE(m.preferences().displays.contains("HDMI-1"));
    EXPECT_EQ(store.saveCount, 1);
}

TEST_F(DockAppModelTest, UnconfiguredMainDisplayGivesDefaultsToEveryDisplay) {
    DockAppModel& m = make();
    // The main display has no entry of its own to copy, so defaults are used, and both displays,
    // the main one included, end up with an explicit entry.
    m.ensureDisplayConfigurations();
    EXPECT_EQ(stored().displays.keys(), QStringList({"DP-1", "HDMI-1"}));
    EXPECT_EQ(stored().displays.value("HDMI-1"), DockDisplayPreferences());
}

TEST_F(DockAppModelTest, CompleteSetupKeepsTheWizardsChoicesAndRegistersLogin) {
    DockDisplayPreferences wizard;
    wizard.position = DockPosition::left;
    wizard.widgets = {DockWidget::timer};
    DockAppModel& m = makeWithDisplay(wizard);
    // Moves the selection away from the main display, so that the check below can tell that
    // completeSetup() brings it back to DP-1.
    m.setSelectedDisplayID("HDMI-1");

    m.completeSetup(true);
    EXPECT_TRUE(stored().setupComplete);
    EXPECT_EQ(m.selectedDisplayID(), "DP-1");
    EXPECT_EQ(stored().displays.value("DP-1"), wizard);
    // HDMI-1 had no configuration of its own, so it takes over the choices made on the main
    // display.
    EXPECT_EQ(stored().displays.value("HDMI-1"), wizard);
    EXPECT_EQ(autostart.count, 1);
    EXPECT_FALSE(m.actionError());
    EXPECT_EQ(refreshes, 0); // the caller refreshes
}

TEST_F(DockAppModelTest, LoginRegistrationErrorShowsUntilALaterSuccess) {
    DockAppModel& m = make();
    QSignalSpy errors(&m, &DockAppModel::actionErrorChanged);
    // Set before completeSetup(), which registers the launch at login as part of its work.
    autostart.error = "Permission denied";
    m.completeSetup(true);
    EXPECT_TRUE(m.preferences().setupComplete); // setup completes anyway
    EXPECT_EQ(m.actionError(),
              (ActionError{ActionError::Action::enableLaunchAtLogin, "Permission denied"}));
    autostart.error.reset();
    // A retry that succeeds removes the message. The signal count of two is the error appearing
    // and then clearing.
    m.registerLaunchAtLogin();
    EXPECT_FALSE(m.actionError());
    EXPECT_EQ(errors.count(), 2);
}

TEST_F(DockAppModelTest, AutoHideSavesAndRefreshes) {
    DockAppModel& m = make();
    // Auto-hide is on by default, so turning it off is a real change. It applies to the whole
    // document and not to one display.
    m.setAutoHide(false);
    EXPECT_FALSE(stored().autoHide);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(DockAppModelTest, SystemDockSettingsGoThroughTheWorkspace) {
    DockAppModel& m = make();
    // Even a refusal by the workspace leaves actionError() empty here, unlike a failed
    // openSystemLocation(), which is reported.
    workspace.systemDockSettingsResult = false;
    m.openSystemDockSettings();
    EXPECT_EQ(workspace.systemDockSettingsCount, 1);
    EXPECT_FALSE(m.actionError());
}

// pinned applications and widgets.

// Locations from a drop are outside input: each refused one is told and never stored.
TEST(PinnablePath, AcceptsOnlyLocalDesktopEntries) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.desktop"));
    const QString loop = dir.filePath("loop.desktop");
    // loop.desktop points to other.desktop, which does not exist yet, and the next line points
    // that one back. The name ends correctly, but following the links never arrives at a file.
    ASSERT_TRUE(QFile::link(dir.filePath("other.desktop"), loop));
    ASSERT_TRUE(QFile::link(loop, dir.filePath("other.desktop")));
    const QString entry = dir.filePath("ok.desktop");
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement. The entry stays empty and is still accepted, so the contents play no part in the
    // decision.
    QFile(entry).open(QIODevice::WriteOnly);
    // A link to a regular file is accepted under its own path and not replaced by its target.
    ASSERT_TRUE(QFile::link(entry, dir.filePath("link.desktop")));
    // 65536 letters plus the ending, far longer than a file name may be. The last case in the
    // table instead makes the whole path too long, with a directory name of 5000 letters.
    const QString longName = QString(64 * 1024, QLatin1Char('a')) + ".desktop";
    const QString none;
    // Accepted locations come back cleaned, so "../applications/./x.desktop" loses its detours.
    // Refusals cover the wrong ending or letter case, a name that is nothing but the ending, other
    // schemes and hosts, relative paths, directories, and percent codes that decode to control
    // characters such as a null byte or a line break. The host "localhost" counts as local.
    const struct {
        QUrl url;
        QString accepted; // empty: refused
    } cases[] = {
        {QUrl::fromLocalFile("/usr/share/applications/firefox.desktop"),
         "/usr/share/applications/firefox.desktop"},
        {QUrl::fromLocalFile("/usr/share/applications/../applications/./x.desktop"),
         "/usr/share/applications/x.desktop"},
        {QUrl("file://localhost/usr/share/applications/vim.desktop"),
         "/usr/share/applications/vim.desktop"},
        {QUrl::fromLocalFile(entry), entry},
        {QUrl::fromLocalFile(dir.filePath("link.desktop")), dir.filePath("link.desktop")},
        {QUrl::fromLocalFile("/usr/share/applications/firefox.DESKTOP"), none},
        {QUrl::fromLocalFile("/Applications/Safari.app"), none},
        {QUrl::fromLocalFile("/usr/share/applications/firefox.desktop.bak"), none},
        {QUrl::fromLocalFile("/usr/share/applications/.desktop"), none},
        {QUrl("https://example.org/evil.desktop"), none},
        {QUrl(), none},
        {QUrl("file:%00/usr/share/applications/vim.desktop"), none},
        {QUrl("file:///usr/share/applications/xterm.desktop%00/x.desktop"), none},
        {QUrl("file:///usr/share/applications/x%0Aterm.desktop"), none},
        {QUrl("file:///usr/share/applications/x%1Bterm.desktop"), none},
        {QUrl("file:///usr/share/applications/x%7Fterm.desktop"), none},
        {QUrl("file:apps/vim.desktop"), none},
        {QUrl("sftp://host/usr/share/applications/vim.desktop"), none},
        {QUrl("file://otherhost/usr/share/applications/vim.desktop"), none},
        {QUrl::fromLocalFile(dir.filePath("folder.desktop")), none},
        {QUrl::fromLocalFile(loop), none},
        {QUrl::fromLocalFile("/usr/share/applications/" + longName), none},
        {QUrl::fromLocalFile("/" + QString(5000, QLatin1Char('d')) + "/x.desktop"), none},
    };
    for (const auto& c : cases) {
        // The overlong cases would flood the failure output, so the trace shows at most 120
        // characters of the location.
        SCOPED_TRACE(c.url.toString().left(120).toStdString());
        // A refusal is an empty optional. It is turned into an empty string here to compare with
        // the table's mark for refused.
        EXPECT_EQ(pinnablePath(c.url).value_or(QString()), c.accepted);
    }
}

TEST_F(DockAppModelTest, PinTellsARefusedLocationAndStoresNothing) {
    DockAppModel& m = make();
    // A refused location stops before the document is touched: there is no write and no panel
    // refresh, just the message.
    m.pinApplication(QUrl("https://example.org/evil.desktop"));
    EXPECT_EQ(m.actionError(), (ActionError{ActionError::Action::pin, "Choose an application."}));
    EXPECT_EQ(store.saveCount, 0);
    EXPECT_EQ(refreshes, 0);
    // A pin that works also clears the message left by the refused one.
    m.pinApplication(QUrl::fromLocalFile("/usr/share/applications/firefox.desktop"));
    EXPECT_FALSE(m.actionError());
    EXPECT_EQ(storedSelected().appPaths, QStringList{"/usr/share/applications/firefox.desktop"});
}

TEST_F(DockAppModelTest, PinStandardisesPathsAndNeverDuplicates) {
    DockDisplayPreferences d;
    d.appPaths = {"/a/one.desktop"};
    DockAppModel& m = makeWithDisplay(d);
    // Cleaned, this is the same path as in the next call, and the third call repeats the seeded
    // pin. Three calls therefore leave two entries, with new pins appended after existing ones.
    m.pinApplication(QUrl::fromLocalFile("/usr/share/applications/../applications/./x.desktop"));
    m.pinApplication(QUrl::fromLocalFile("/usr/share/applications/x.desktop"));
    m.pinApplication(QUrl::fromLocalFile("/a/one.desktop"));
    EXPECT_EQ(storedSelected().appPaths,
              QStringList({"/a/one.desktop", "/usr/share/applications/x.desktop"}));
    EXPECT_EQ(store.saveCount, 3); // written even when unchanged
    EXPECT_EQ(refreshes, 3);
}

// Every pinned tile is a widget with its artwork: pins stop at a cap where they enter, with the
// reason, and a hand-made document holding more reads as its first ones.
TEST_F(DockAppModelTest, PinsStopAtTheCapWithTheReason) {
    const int cap = DockDisplayPreferences::maxPinnedApplications;
    const auto path = [](int i) { return QStringLiteral("/a/%1.desktop").arg(i); };
    DockDisplayPreferences d;
    // Stores 100 entries more than allowed. The model shows the first cap entries, so the last one
    // left is number cap - 1.
    for (int i = 0; i < cap + 100; ++i)
        d.appPaths << path(i);
    DockAppModel& m = makeWithDisplay(d);
    // Reads the list afresh at each use, since a copy taken once would not follow the edits below.
    const auto pins = [&] { return m.activeDisplayPreferences().appPaths; };
    ASSERT_EQ(pins().size(), cap);
    EXPECT_EQ(pins().last(), path(cap - 1));

    m.pinApplication(QUrl::fromLocalFile("/b/new.desktop"));
    ASSERT_TRUE(m.actionError());
    EXPECT_EQ(m.actionError()->action, ActionError::Action::pin);
    EXPECT_TRUE(m.actionError()->reason.contains(QStringLiteral("at most %1").arg(cap)));
    // The second way to add a pin has to respect the same cap, or it would let in what
    // pinApplication() has just refused.
    m.setPinned("DP-1", "/b/new.desktop", true);
    EXPECT_FALSE(pins().contains("/b/new.desktop"));
    // Moving a pin adds none.
    m.pinApplicationAt("DP-1", path(3), 0);
    EXPECT_EQ(pins().first(), path(3));
    EXPECT_EQ(pins().size(), cap);

    // Taking one pin out frees exactly one place. The application refused earlier now goes to the
    // end, the list is full again, and the message is cleared.
    m.removePinnedApplication(path(0));
    m.pinApplication(QUrl::fromLocalFile("/b/new.desktop"));
    EXPECT_EQ(pins().last(), QStringLiteral("/b/new.desktop"));
    EXPECT_EQ(pins().size(), cap);
    EXPECT_FALSE(m.actionError());
}

TEST_F(DockAppModelTest, PinGoesToTheSelectedDisplay) {
    DockAppModel& m = make();
    // With HDMI-1 selected the pin creates an entry for that display alone; DP-1 stays
    // unconfigured.
    m.setSelectedDisplayID("HDMI-1");
    m.pinApplication(QUrl::fromLocalFile("/x.desktop"));
    EXPECT_EQ(stored().displays.value("HDMI-1").appPaths, QStringList{"/x.desktop"});
    EXPECT_FALSE(stored().displays.contains("DP-1"));
}

TEST_F(DockAppModelTest, RemoveDropsEveryCopyAndStillWritesWhenAbsent) {
    DockDisplayPreferences d;
    // The path occurs twice with another in between, so removing only the first match would leave
    // a copy behind.
    d.appPaths = {"/a.desktop", "/b.desktop", "/a.desktop"};
    DockAppModel& m = makeWithDisplay(d);
    m.removePinnedApplication("/a.desktop");
    EXPECT_EQ(storedSelected().appPaths, QStringList{"/b.desktop"});
    m.removePinnedApplication("/missing.desktop");
    EXPECT_EQ(storedSelected().appPaths, QStringList{"/b.desktop"});
    // Removing a path that is not pinned leaves the list as it was but still counts as a change:
    // one write and one refresh for each of the two calls.
    EXPECT_EQ(store.saveCount, 2);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(DockAppModelTest, MovePinnedSwapsWithinBounds) {
    struct Case {
        const char* path;
        int offset;
        QStringList expected;
    };
    // A move exchanges two places and does not shift those between: /a by 2 gives c, b, a, d,
    // where a shift would give b, c, a, d. A target outside the list, such as index 0 + 4 in a
    // list of four, or a path that is not pinned changes nothing.
    const Case cases[] = {
        {"/a", 1, {"/b", "/a", "/c", "/d"}},  {"/b", -1, {"/b", "/a", "/c", "/d"}},
        {"/a", -1, {"/a", "/b", "/c", "/d"}}, {"/d", 1, {"/a", "/b", "/c", "/d"}},
        {"/a", 2, {"/c", "/b", "/a", "/d"}},  {"/a", 4, {"/a", "/b", "/c", "/d"}},
        {"/x", 1, {"/a", "/b", "/c", "/d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " by " << c.offset);
        DockDisplayPreferences d;
        d.appPaths = {"/a", "/b", "/c", "/d"};
        DockAppModel& m = makeWithDisplay(d);
        m.movePinnedApplication(c.path, c.offset);
        EXPECT_EQ(storedSelected().appPaths, c.expected);
        // A move that has no effect is still written once.
        EXPECT_EQ(store.saveCount, 1);
    }
}

TEST_F(DockAppModelTest, WidgetListEdits) {
    using W = DockWidget;
    struct Case {
        const char* name;
        QList<W> start;
        std::function<void(DockAppModel&)> edit;
        QList<W> expected;
    };
    // The widget list follows the same rules as the pins: adding appends and never repeats,
    // removing takes out every copy, and a move swaps two places or does nothing when the target
    // or the widget is missing.
    const Case cases[] = {
        {"enable appends",
         {W::timer},
         [](DockAppModel& m) { m.setWidget(W::music, true); },
         {W::timer, W::music}},
        {"enable present",
         {W::timer, W::music},
         [](DockAppModel& m) { m.setWidget(W::timer, true); },
         {W::timer, W::music}},
        {"disable every copy",
         {W::timer, W::music, W::timer},
         [](DockAppModel& m) { m.setWidget(W::timer, false); },
         {W::music}},
        {"move by two swaps",
         {W::calendar, W::music, W::weather},
         [](DockAppModel& m) { m.moveWidget(W::calendar, 2); },
         {W::weather, W::music, W::calendar}},
        {"move past the end",
         {W::calendar, W::music},
         [](DockAppModel& m) { m.moveWidget(W::music, 1); },
         {W::calendar, W::music}},
        {"move absent",
         {W::calendar, W::music},
         [](DockAppModel& m) { m.moveWidget(W::timer, -1); },
         {W::calendar, W::music}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockDisplayPreferences d;
        d.widgets = c.start;
        // Stored as written (a hand-edited document may repeat widgets).
        DockAppModel& m = makeWithDisplay(d);
        c.edit(m);
        EXPECT_EQ(storedSelected().widgets, c.expected);
        EXPECT_EQ(store.saveCount, 1);
    }
}

// launching and locations.

TEST_F(DockAppModelTest, LaunchActivatesARunningApplicationFirst) {
    DockAppModel& m = make();
    // The fake reports that a running application was brought forward, so no launch may follow.
    // The path is cleaned before the workspace sees it, so that one application is not known under
    // two spellings.
    workspace.activateResult = true;
    m.launchOrActivate("/usr/share/applications/../applications/org.gnome.Nautilus.desktop");
    EXPECT_EQ(workspace.activated,
              QStringList{"/usr/share/applications/org.gnome.Nautilus.desktop"});
    EXPECT_TRUE(workspace.launched.isEmpty());

    // Nothing is running and the start fails as well. No display name is known to the fake here,
    // so the message uses the file name without its ending.
    workspace.activateResult = false;
    workspace.launchResult = false;
    m.launchOrActivate("/usr/share/applications/org.gnome.Nautilus.desktop");
    EXPECT_EQ(m.actionError(),
              (ActionError{ActionError::Action::open, "Could not open org.gnome.Nautilus."}));

    // Success leaves an earlier message alone.
    workspace.launchResult = true;
    m.launchOrActivate("/usr/share/applications/firefox.desktop");
    // The fake records failed starts too: the first entry is the attempt that failed, the second
    // is firefox.
    EXPECT_EQ(workspace.launched.size(), 2);
    EXPECT_EQ(m.actionError(),
              (ActionError{ActionError::Action::open, "Could not open org.gnome.Nautilus."}));
}

// An uninstalled pinned application keeps the name it had; starting it says it is gone and
// launches nothing. Names are kept for pinned applications only.
TEST_F(DockAppModelTest, AnUninstalledPinKeepsItsLastNameAndSaysItIsGone) {
    const QString clock = "/usr/share/applications/myclock.desktop";
    const QString editor = "/usr/share/applications/editor.desktop";
    DockDisplayPreferences display;
    display.appPaths = {clock};
    workspace.names.insert(clock, "My Clock");
    workspace.names.insert(editor, "Editor");
    DockPreferences p;
    p.setupComplete = true;
    p.displays.insert("DP-1", display);
    // This application is not pinned on any display, so its remembered name has to vanish from the
    // document at the next save.
    p.applicationNames.insert("/usr/share/applications/gone-long-ago.desktop", "Old");
    seed(p);
    {
        // The scope keeps this reference away from the second make() below, which builds a new
        // model from the document this one has stored.
        DockAppModel& m = make();
        // Writes out whatever is still waiting, so the check does not depend on when the model
        // chooses to save the names. The pinned clock has gained its name and the unpinned entry
        // has lost its own.
        m.flushSave();
        EXPECT_EQ(stored().applicationNames, (QMap<QString, QString>{{clock, "My Clock"}}));
        // Pinning through setPinned() must also record the name, while the workspace can still
        // supply it.
        m.setPinned("DP-1", editor, true);
        m.flushSave();
        EXPECT_EQ(stored().applicationNames,
                  (QMap<QString, QString>{{clock, "My Clock"}, {editor, "Editor"}}));
    }

    workspace.uninstalled.insert(clock);
    workspace.names.remove(clock); // the entry is gone: only its file name is left
    // Built after the application is gone, so the name it shows can only come from the stored
    // document.
    DockAppModel& m = make();
    EXPECT_FALSE(m.isApplicationInstalled(clock));
    EXPECT_EQ(m.applicationName(clock), "My Clock");
    m.launchOrActivate(clock);
    EXPECT_TRUE(workspace.launched.isEmpty());
    EXPECT_EQ(m.actionError(), (ActionError{ActionError::Action::open,
                                            "My Clock is no longer installed. To take it off the "
                                            "Dock, choose \"Remove from Dock\" in its menu."}));
    // Unpinning takes the remembered name along. The editor is still pinned and keeps its own.
    m.setPinned("DP-1", clock, false);
    m.flushSave();
    EXPECT_EQ(stored().applicationNames, (QMap<QString, QString>{{editor, "Editor"}}));
}

TEST_F(DockAppModelTest, SystemLocationsOpenThroughTheWorkspace) {
    DockAppModel& m = make();
    for (SystemLocation location :
         {SystemLocation::home, SystemLocation::downloads, SystemLocation::trash,
          SystemLocation::calendar, SystemLocation::reminders}) {
        // Cleared for each location, so the comparison with a one-element list also shows that a
        // single request was made.
        workspace.openedLocations.clear();
        m.openSystemLocation(location);
        EXPECT_EQ(workspace.openedLocations, QList<SystemLocation>{location});
    }

    // A failure is also told to whoever shows it where the user clicked; it is not a
    // launch-at-login failure.
    QSignalSpy told(&m, &DockAppModel::openFailed);
    workspace.openLocationResult = false;
    m.openSystemLocation(SystemLocation::downloads);
    EXPECT_EQ(m.actionError(),
              (ActionError{ActionError::Action::open, "Could not open Downloads."}));
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.first().first().toString(), "Could not open Downloads.");
    // Opening a location successfully clears an earlier message, whereas a successful
    // launchOrActivate() leaves it standing.
    workspace.openLocationResult = true;
    m.openSystemLocation(SystemLocation::home);
    EXPECT_FALSE(m.actionError());
    EXPECT_EQ(store.saveCount, 0);
}

// activity meters.

TEST_F(DockAppModelTest, RefreshTimersRunOnlyWhileAShownTileNeedsThem) {
    using W = DockWidget;
    // The flag named sampling stands for isRefreshTimerRunning(), which drives the meters. The one
    // named agenda stands for isWidgetRefreshTimerRunning(), which serves the weather tile as well
    // as calendar and reminders.
    struct Case {
        const char* name;
        bool setupComplete;
        QList<W> onMain, onSecond;
        bool sampling, agenda;
    };
    const Case cases[] = {
        {"before setup nothing is shown", false, {W::activity, W::weather}, {}, false, false},
        {"no tiles", true, {}, {}, false, false},
        {"timer only", true, {W::timer}, {}, false, false},
        {"activity", true, {W::activity}, {}, true, false},
        // Music tiles keep it running only while their player is on the bus (music tests).
        {"music, no player service", true, {W::appleMusic}, {}, false, false},
        {"weather on the second display", true, {W::timer}, {W::weather}, false, true},
        {"calendar and reminders", true, {W::calendar, W::reminders}, {}, false, true},
        {"everything", true, DockDisplayPreferences::defaultWidgets(), {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DockPreferences p;
        p.setupComplete = c.setupComplete;
        DockDisplayPreferences main, second;
        main.widgets = c.onMain;
        second.widgets = c.onSecond;
        p.displays.insert(QStringLiteral("DP-1"), main);
        p.displays.insert(QStringLiteral("HDMI-1"), second);
        seed(p);
        // Set before make(), because a model that shows the activity tile takes its first reading
        // during construction.
        samplers.memory = 42;
        DockAppModel& m = make();
        EXPECT_EQ(m.isRefreshTimerRunning(), c.sampling);
        EXPECT_EQ(m.isWidgetRefreshTimerRunning(), c.agenda);
        // A reading of 42 proves that the sampler was asked, and 0 that it was not. Looking at the
        // main display alone is enough, since none of the cases puts the activity tile on the
        // second one.
        EXPECT_DOUBLE_EQ(m.meters().memoryUsage(),
                         c.onMain.contains(W::activity) && c.setupComplete ? 42 : 0)
            << "the meters are read only when shown";
    }

    // Tiles and displays coming and going start and stop them.
    DockDisplayPreferences bare;
    bare.widgets = {};
    DockAppModel& m = makeWithDisplay(bare);
    // Besides making the tiles count as shown, this copies the empty tile list to HDMI-1, which
    // had no configuration.
    m.completeSetup(true);
    EXPECT_FALSE(m.isRefreshTimerRunning());
    m.setWidget(DockWidget::activity, true);
    EXPECT_TRUE(m.isRefreshTimerRunning());
    m.setWidget(DockWidget::activity, false);
    EXPECT_FALSE(m.isRefreshTimerRunning());
    DockDisplayPreferences weatherOnly;
    weatherOnly.widgets = {DockWidget::weather};
    m.updateActiveDisplay([&](DockDisplayPreferences& d) { d = weatherOnly; });
    EXPECT_TRUE(m.isWidgetRefreshTimerRunning());
    // HDMI-1 received its copy while the list was still empty, so once DP-1 is gone no connected
    // display has a weather tile, and the timer must stop although DP-1's settings are kept.
    screens.setScreens({FakeScreens::screen("HDMI-1")});
    EXPECT_FALSE(m.isWidgetRefreshTimerRunning()) << "the only weather tile's display is gone";
}

// The meters rest while no bar showing them can be seen (auto-hide, the tray's Hide, a blank
// or locked screen), and read at once when one comes into view; a hidden display without them
// changes nothing.
TEST_F(DockAppModelTest, MetersRunOnlyWhileABarShowingThemIsVisible) {
    DockPreferences p;
    p.setupComplete = true;
    DockDisplayPreferences meters, none;
    meters.widgets = {DockWidget::activity};
    none.widgets = {DockWidget::timer};
    p.displays.insert(QStringLiteral("DP-1"), meters);
    p.displays.insert(QStringLiteral("HDMI-1"), none);
    seed(p);
    // The sampler's value changes at each stage (10, 30, 50), so the value the model holds tells
    // when it last took a reading.
    samplers.memory = 10;
    DockAppModel& m = make();
    // Until setVisibleDisplays() is called for the first time, every display counts as visible. An
    // empty set passed later means that none is.
    ASSERT_TRUE(m.isRefreshTimerRunning()) << "every bar counts until the panels say";

    // HDMI-1 is visible but has just a timer tile, so it gives no reason to sample.
    m.setVisibleDisplays({QStringLiteral("HDMI-1")});
    EXPECT_FALSE(m.isRefreshTimerRunning());
    samplers.memory = 30;
    m.setVisibleDisplays({});
    EXPECT_FALSE(m.isRefreshTimerRunning());
    EXPECT_DOUBLE_EQ(m.meters().memoryUsage(), 10) << "nothing read while hidden";

    m.setVisibleDisplays({QStringLiteral("DP-1")});
    EXPECT_TRUE(m.isRefreshTimerRunning());
    EXPECT_DOUBLE_EQ(m.meters().memoryUsage(), 30) << "read at once when it comes into view";

    // A blanked or locked screen hides every bar alike.
    screenWatch.setSeen(false);
    EXPECT_FALSE(m.isRefreshTimerRunning());
    samplers.memory = 50;
    // Visible bars and a seen screen are both required. DP-1 coming into view while the screen is
    // off may neither start the timer nor take a reading.
    m.setVisibleDisplays({QStringLiteral("DP-1"), QStringLiteral("HDMI-1")});
    EXPECT_FALSE(m.isRefreshTimerRunning()) << "a bar shown on a blank screen is not seen";
    // The set of visible displays was remembered while the screen was off, so sampling resumes
    // without the panels reporting again.
    screenWatch.setSeen(true);
    EXPECT_TRUE(m.isRefreshTimerRunning());
    EXPECT_DOUBLE_EQ(m.meters().memoryUsage(), 50) << "read at once when the screen is seen again";
}

TEST_F(DockAppModelTest, MetersAndRunningSetFollowEachRefresh) {
    samplers.memory = 42;
    // The "./" has to be cleaned away, so that running applications can be matched with pinned
    // paths, which are stored in cleaned form.
    workspace.running = {"/usr/share/applications/./a.desktop"};
    DockAppModel& m = makeShowingActivity();
    EXPECT_DOUBLE_EQ(m.meters().memoryUsage(), 42);
    EXPECT_EQ(m.runningApplicationPaths(), QSet<QString>{"/usr/share/applications/a.desktop"});
    // The spies are attached after construction, so the first reading of 42 and the first running
    // set are not counted.
    QSignalSpy memory(&m.meters(), &ActivityMeters::memoryUsageChanged);
    QSignalSpy running(&m, &DockAppModel::runningApplicationPathsChanged);
    samplers.memory = 50;
    // Called directly instead of waiting for the timer. It takes the new memory value and gives
    // one change signal.
    m.refreshSystemMetrics();
    workspace.setRunning({"/b.desktop"}); // followed at once, not at the next refresh
    EXPECT_DOUBLE_EQ(m.meters().memoryUsage(), 50);
    EXPECT_EQ(m.runningApplicationPaths(), QSet<QString>{"/b.desktop"});
    EXPECT_EQ(memory.count(), 1);
    EXPECT_EQ(running.count(), 1);
}

// pomodoro.

TEST_F(DockAppModelTest, StartPauseResumeStoresEveryStep) {
    DockPreferences p;
    PomodoroSession paused;
    // A paused session stores the seconds left and has no deadline; starting it turns these into a
    // deadline counted from the current time.
    paused.pausedRemaining = 42.5;
    p.pomodoroSession = paused;
    seed(p);
    DockAppModel& m = make();
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 42.5);

    m.pomodoro().start();
    EXPECT_TRUE(m.pomodoro().isTickerRunning());
    // The remaining time is not stored while the session runs. It follows from the deadline and
    // the clock, which is why ticks do not need to save.
    EXPECT_EQ(stored().pomodoroSession->deadline, clock.now() + Seconds(42.5));
    m.pomodoro().start(); // running: nothing
    EXPECT_EQ(store.saveCount, 1);

    // 42.5 - 10 = 32.5 seconds are left, and the pause below stores that figure in place of the
    // deadline.
    clock.advance(10);
    m.pomodoro().tick();
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 32.5);
    EXPECT_EQ(store.saveCount, 1); // ticks do not save

    m.pomodoro().pause();
    EXPECT_FALSE(m.pomodoro().isTickerRunning());
    EXPECT_TRUE(stored().pomodoroSession->isPaused());
    EXPECT_DOUBLE_EQ(*stored().pomodoroSession->pausedRemaining, 32.5);
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 32.5);
}

TEST_F(DockAppModelTest, PhaseEndAlerts) {
    struct Case {
        Alert alert;
        bool sound;
        bool toast;
    };
    const Case cases[] = {{Alert::none, false, false},
                          {Alert::sound, true, false},
                          {Alert::toast, false, true},
                          {Alert::both, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(toString(c.alert).toStdString());
        // The fake sounds are shared by the four rounds, so the record of the previous one has to
        // go.
        sounds.played.clear();
        DockPreferences p;
        p.pomodoroSettings = PomodoroSettings{25, 5, c.alert};
        seed(p);
        DockAppModel& m = make();
        QSignalSpy toast(&m, &DockAppModel::pomodoroToastRequested);
        m.pomodoro().start();
        // The phase lasts 25 * 60 = 1500 seconds. Half a second before the end nothing may happen;
        // the step after it lands exactly on the deadline, which already counts as over.
        clock.advance(1499.5);
        m.pomodoro().tick();
        EXPECT_TRUE(m.pomodoro().isTickerRunning());
        clock.advance(0.5); // exactly at the deadline
        m.pomodoro().tick();
        EXPECT_FALSE(m.pomodoro().isTickerRunning());
        EXPECT_EQ(sounds.played, c.sound ? QStringList{"complete"} : QStringList{});
        // ASSERT, because the lines below read the first recorded signal and must not run when
        // there is none.
        ASSERT_EQ(toast.count(), c.toast ? 1 : 0);
        if (c.toast) {
            // The toast names the phase that has just ended, focus, while the stored session has
            // already moved on to the break.
            EXPECT_EQ(toast.first().first().value<Phase>(), Phase::focus);
        }
        const PomodoroSession next = *stored().pomodoroSession;
        // The next phase is prepared but not started: it waits at its full length of 5 * 60 = 300
        // seconds until someone calls start().
        EXPECT_TRUE(next.isReady());
        EXPECT_EQ(next.phase, Phase::rest);
        EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 300);
    }
}

// The second hand ticks only while a timer tile can be seen and reads the time at once when
// one comes into view; the phase's end comes on its own timer whatever is shown.
TEST_F(DockAppModelTest, ThePomodoroTicksOnlyWhileSeenAndEndsOnTimeUnseen) {
    DockPreferences p;
    p.setupComplete = true;
    DockDisplayPreferences timer;
    timer.widgets = {DockWidget::timer};
    p.displays.insert(QStringLiteral("DP-1"), timer);
    p.pomodoroSettings = PomodoroSettings{25, 5, Alert::both};
    seed(p);
    DockAppModel& m = make();
    m.pomodoro().start();
    EXPECT_TRUE(m.pomodoro().isSecondHandRunning());
    m.setVisibleDisplays({});
    // Hiding the bar stops only the display updates. The ticker state stays on, because the phase
    // is still running.
    EXPECT_FALSE(m.pomodoro().isSecondHandRunning());
    EXPECT_TRUE(m.pomodoro().isTickerRunning());
    clock.advance(100);
    m.setVisibleDisplays({QStringLiteral("DP-1")});
    EXPECT_TRUE(m.pomodoro().isSecondHandRunning());
    // 1500 - 100 = 1400. No tick() is called here, so the fresh value shows that the model reads
    // the clock itself when the bar comes into view.
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 1400) << "read when it comes into view";
    screenWatch.setSeen(false);
    EXPECT_FALSE(m.pomodoro().isSecondHandRunning());

    // The phase ends 50 ms (of real time) from here, with nothing shown.
    PomodoroSession nearlyOver = *stored().pomodoroSession;
    nearlyOver.deadline = clock.now() + Seconds(0.05);
    // Replaces the session with one that is almost over. startTicker() then sets the timer from
    // the new deadline, so the session must be stored first.
    m.pomodoro().store(nearlyOver, clock.now());
    m.pomodoro().startTicker();
    // The timer waits in real time, but whether the phase is over is judged by the fake clock. The
    // clock is moved after the timer is started, so that it still has 50 ms to wait and finds the
    // deadline reached when it fires.
    clock.advance(0.05);
    QSignalSpy toast(&m, &DockAppModel::pomodoroToastRequested);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !toast.isEmpty(); }, 5000));
    EXPECT_EQ(sounds.played, QStringList{"complete"});
    EXPECT_FALSE(m.pomodoro().isTickerRunning());
}

TEST_F(DockAppModelTest, PausingAtTheDeadlineCompletesThePhase) {
    DockAppModel& m = make();
    m.pomodoro().start();
    // 2000 seconds is past the 1500 of the focus phase. Pausing then must complete the phase, with
    // its sound and the change to the break, instead of storing a pause with no time left.
    clock.advance(2000);
    m.pomodoro().pause();
    EXPECT_EQ(sounds.played, QStringList{"complete"});
    EXPECT_TRUE(stored().pomodoroSession->isReady());
    EXPECT_EQ(stored().pomodoroSession->phase, Phase::rest);
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 300);
}

TEST_F(DockAppModelTest, PhaseThatEndedWhileClosedCompletesOnTheFirstTick) {
    DockPreferences p; // an older document: running flag and end instant only
    p.timerIsRunning = true;
    // The end lies a minute in the past, so plain subtraction would give -60; the remaining time
    // is held at 0.
    p.activeTimerEndsAt = clock.now() - Seconds(60);
    p.activeTimerDuration = 1500;
    seed(p);
    DockAppModel& m = make();
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 0);
    EXPECT_TRUE(m.pomodoro().isTickerRunning());
    // Building the model does not complete the phase. The ticker is left running so that the first
    // tick does it, with the alert.
    EXPECT_TRUE(sounds.played.isEmpty());

    m.pomodoro().tick();
    EXPECT_EQ(sounds.played, QStringList{"complete"});
    const DockPreferences after = stored();
    EXPECT_EQ(after.pomodoroSession->phase, Phase::rest);
    // Once the phase is over, the state lives in pomodoroSession alone. Left in place, the old
    // fields would describe a timer that has already ended.
    EXPECT_FALSE(after.timerIsRunning);
    EXPECT_FALSE(after.activeTimerEndsAt);
    EXPECT_FALSE(after.activeTimerDuration);
}

TEST_F(DockAppModelTest, ResetKeepsThePhaseWithItsFullLength) {
    DockPreferences p;
    p.pomodoroSettings = PomodoroSettings{25, 10, Alert::sound};
    PomodoroSession rest(Phase::rest, *p.pomodoroSettings);
    // The break of 10 * 60 = 600 seconds began 100 seconds ago and so has 500 left. After the
    // reset it must show 600 again, still as a break, and without an alert, since it did not run
    // out.
    rest.start(clock.now() - Seconds(100));
    p.pomodoroSession = rest;
    seed(p);
    DockAppModel& m = make();
    ASSERT_TRUE(m.pomodoro().isTickerRunning());
    m.pomodoro().reset();
    EXPECT_FALSE(m.pomodoro().isTickerRunning());
    EXPECT_TRUE(stored().pomodoroSession->isReady());
    EXPECT_EQ(stored().pomodoroSession->phase, Phase::rest);
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 600);
    EXPECT_TRUE(sounds.played.isEmpty());
}

TEST_F(DockAppModelTest, SettingsEditsRescaleOnlyAReadySession) {
    // Builds the edit that updatePomodoroSettings() applies to the settings. The minutes are
    // captured by value because the inner function outlives the call that made it.
    auto setBreak = [](std::int64_t minutes) {
        return [minutes](PomodoroSettings& s) { s.breakMinutes = minutes; };
    };
    auto setFocus = [](std::int64_t minutes) {
        return [minutes](PomodoroSettings& s) { s.focusMinutes = minutes; };
    };
    DockAppModel& m = make();
    m.updatePomodoroSettings(setBreak(15)); // ready focus: the focus length stays
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 1500);
    EXPECT_EQ(stored().pomodoroSettings->breakMinutes, 15);

    // The session has not begun, so it takes the new length at once: 50 * 60 = 3000 seconds.
    m.updatePomodoroSettings(setFocus(50)); // ready focus: rescaled
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 3000);
    EXPECT_DOUBLE_EQ(stored().pomodoroSession->duration, 3000);

    m.pomodoro().start();
    clock.advance(60);
    // The new length is stored in the settings, but the running session keeps the 3000 seconds it
    // started with: 3000 - 60 = 2940 are left.
    m.updatePomodoroSettings(setFocus(10)); // running: untouched
    EXPECT_DOUBLE_EQ(stored().pomodoroSession->duration, 3000);
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 2940);
    EXPECT_TRUE(m.pomodoro().isTickerRunning());
    EXPECT_EQ(stored().pomodoroSettings->focusMinutes, 10);
}

TEST_F(DockAppModelTest, PausingAReadySessionOnlyStoresItAgain) {
    DockAppModel& m = make();
    // There is no running time to hold on to, so the session stays ready at its full length and
    // does not turn into a paused one.
    m.pomodoro().pause();
    EXPECT_TRUE(stored().pomodoroSession->isReady());
    EXPECT_DOUBLE_EQ(m.pomodoro().remaining(), 1500);
    EXPECT_TRUE(sounds.played.isEmpty());
}

// weather city.

TEST_F(DockAppModelTest, ManualCityIsStoredAsTyped) {
    DockAppModel& m = make();
    // The surrounding spaces and the line break must survive in the document, so any trimming
    // belongs where the city is used and not where it is stored.
    m.setManualWeatherCity("  Oslo \n");
    EXPECT_EQ(stored().manualWeatherCity, "  Oslo \n");
    m.setManualWeatherCity("");
    EXPECT_EQ(stored().manualWeatherCity, "");
    EXPECT_EQ(m.weatherStatus(), WeatherStatus::unavailable);
}

} // namespace

// Each display's bar counts windows by its own switches; the workspace switch does nothing
// where windows do not say their workspace; moving windows is told on.
TEST_F(DockAppModelTest, EachDisplayFiltersWindowsByItsOwnSwitches) {
    DockPreferences p;
    // The two displays get different switches, so one window can be tested against each rule
    // separately.
    p.displays.insert(QStringLiteral("DP-1"), DockDisplayPreferences());
    p.displays["DP-1"].onlyThisWorkspace = true;
    p.displays.insert(QStringLiteral("HDMI-1"), DockDisplayPreferences());
    p.displays["HDMI-1"].onlyThisDisplay = true;
    seed(p);
    AppWindow left{1, QString()};
    // The frame covers x from 100 to 400, left of HDMI-1, which begins at 1920. With the next
    // line, the window fails the workspace rule of DP-1 and the display rule of HDMI-1.
    left.place.frame = QRect(100, 100, 300, 200);
    left.place.onCurrentWorkspace = false;
    workspace.windowLists.insert("/a.desktop", {left});
    workspace.setRunning({"/a.desktop"});
    DockAppModel& m = make();
    QSignalSpy moved(&m, &DockAppModel::windowPlacesChanged);

    EXPECT_TRUE(m.runningApplicationPathsOn("DP-1").isEmpty());   // another workspace
    EXPECT_TRUE(m.runningApplicationPathsOn("HDMI-1").isEmpty()); // another display
    // Without a display ID no filter applies: the application still counts as running and its
    // window is listed.
    EXPECT_EQ(m.runningApplicationPaths().size(), 1);
    EXPECT_EQ(m.applicationWindows("/a.desktop").size(), 1);
    EXPECT_FALSE(m.windowFilter({}).filters());

    // Assigned without any signal, so the model has to ask for this at the time of the call. With
    // workspaces unknown, DP-1's switch has no effect and the window counts again.
    workspace.workspacesKnown = false;
    EXPECT_EQ(m.runningApplicationPathsOn("DP-1").size(), 1);
    EXPECT_EQ(m.applicationWindows("/a.desktop", "DP-1").size(), 1);

    m.setSelectedDisplayID("HDMI-1");
    // Turning off the switch on HDMI-1 brings the window back there, and the edit must leave
    // DP-1's own switch as it was.
    m.updateActiveDisplay([](DockDisplayPreferences& d) { d.onlyThisDisplay = false; });
    EXPECT_EQ(m.runningApplicationPathsOn("HDMI-1").size(), 1);
    EXPECT_TRUE(stored().displays["DP-1"].onlyThisWorkspace);
    EXPECT_FALSE(stored().displays["HDMI-1"].onlyThisDisplay);

    // The model passes the workspace's signal on once, so that whoever shows per-display windows
    // can ask for them again.
    Q_EMIT workspace.windowPlacesChanged();
    EXPECT_EQ(moved.count(), 1);
}
