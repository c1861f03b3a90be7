/*
 * Drives the settings view and its window controller through real Qt widgets, found by object
 * name, over the fixture's fakes. Each test prepares the fake store first and then calls show() or
 * make(), because those build the model the widgets work on. Results are read back in two places:
 * the widgets themselves, and the preferences decoded from the fake store's bytes, which shows
 * that a change was saved and not just displayed. Calling show() again destroys the previous view,
 * so widget pointers must be looked up anew after it.
 */
#include "SettingsFixture.h"

#include "settings/AppearanceControls.h"
#include "settings/SettingsWindowController.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace ovelin;

namespace {

using SettingsViewTest = SettingsFixture;

// Rows replaced by a change stay children until their deferred deletion runs, so call flush()
// first or old names are listed too. Every pinnedRow must contain a pinnedName label, since the
// lookup is dereferenced unchecked.
QStringList pinnedNames(const QWidget& root) {
    QStringList names;
    for (const QWidget* row : root.findChildren<QWidget*>(QStringLiteral("pinnedRow")))
        names << row->findChild<QLabel*>(QStringLiteral("pinnedName"))->text();
    return names;
}

TEST_F(SettingsViewTest, FirstRunShowsTheWizardUnderItsOwnHeader) {
    show();
    EXPECT_EQ(find<QLabel>("settingsTitle")->text(), "Set up your Dock");
    EXPECT_EQ(find<QLabel>("settingsSubtitle")->text(),
              "Choose the essentials before the Dock starts.");
    // Two screens are connected, yet the picker stays hidden until setup is complete.
    EXPECT_FALSE(find<QComboBox>("displayPicker")->isVisible());
    EXPECT_TRUE(find<QWidget>("setupWizard")->isVisible());
    EXPECT_FALSE(find<QTabWidget>("settingsTabs")->isVisible());
    // Coming on screen gave every connected display a stored configuration.
    EXPECT_EQ(stored().displays.keys(), QStringList({"DP-1", "HDMI-1"}));
}

TEST_F(SettingsViewTest, AfterSetupShowsTabsAndEveryScreenInThePicker) {
    seedComplete(DockDisplayPreferences());
    show();
    EXPECT_EQ(find<QLabel>("settingsTitle")->text(), "Dock Settings");
    EXPECT_EQ(find<QLabel>("settingsSubtitle")->text(),
              "A personal Dock, configured for your desktop.");
    EXPECT_FALSE(find<QWidget>("setupWizard")->isVisible());
    auto* tabs = find<QTabWidget>("settingsTabs");
    ASSERT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->tabText(0), "Dock");
    EXPECT_EQ(tabs->tabText(1), "Widgets");
    EXPECT_EQ(tabs->tabText(2), "Appearance");
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(tabs->tabIcon(i).isNull());

    auto* picker = find<QComboBox>("displayPicker");
    ASSERT_TRUE(picker->isVisible());
    ASSERT_EQ(picker->count(), 2);
    EXPECT_EQ(picker->itemText(0), "Dell U2720Q (DP-1)");
    EXPECT_EQ(picker->itemText(1), "LG 27GL850 (HDMI-1)");
    EXPECT_EQ(picker->currentIndex(), 0);

    // A screen plugged in later shows up in the picker.
    QList<ScreenInfo> three = screens.list;
    three << FakeScreens::screen("DP-2");
    // The picker found earlier is read again with no flush in between, so the new entry has to
    // reach the same combo box synchronously.
    screens.setScreens(three);
    EXPECT_EQ(picker->count(), 3);
}

// A user whose settings file broke sees the settings, not the first-run wizard, with a line
// saying where the file is and where reading stopped; a refused change gets a line too.
TEST_F(SettingsViewTest, AnUnreadableFileIsToldAboveTheTabsInsteadOfTheWizard) {
    store.path = QStringLiteral("/home/ann/.config/ovelin/ovelin.preferences.v1.json");
    // The second comma is the error: the brace is column 1, the quoted key 2 to 16, the colon 17,
    // the value 19 to 22, the first comma 23 and the second 24. The notice must name that column.
    store.data = QByteArray("{\"setupComplete\": true,,}");
    show();
    EXPECT_FALSE(find<QWidget>("setupWizard")->isVisible());
    EXPECT_TRUE(find<QTabWidget>("settingsTabs")->isVisible());
    auto* notice = find<QLabel>("preferencesNotice");
    ASSERT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(store.path + ", line 1, column 24"))
        << notice->text().toStdString();
    // A first run stores display configurations as soon as the view is shown. Here that must not
    // happen, or the user's broken file would be overwritten.
    EXPECT_EQ(store.saveCount, 0);

    auto* refused = find<QLabel>("refusedChange");
    EXPECT_FALSE(refused->isVisible());
    // The city alone takes up the whole size limit, so the document around it is certain to exceed
    // it and the change is refused. The next, short city is accepted and clears the line.
    model->setManualWeatherCity(QString(PreferencesJson::maxDocumentBytes, QLatin1Char('x')));
    EXPECT_TRUE(refused->isVisible());
    model->setManualWeatherCity("Oulu");
    EXPECT_FALSE(refused->isVisible());
}

TEST_F(SettingsViewTest, PickingAnotherDisplaySwitchesEveryPane) {
    DockDisplayPreferences dp1;
    dp1.position = DockPosition::left;
    dp1.appPaths = {"/apps/firefox.desktop"};
    dp1.widgets = {DockWidget::timer, DockWidget::calendar};
    dp1.theme = DockTheme::porcelain;
    dp1.barSize = 150;
    // Only position and apps are set here; the widgets, the graphite theme and the bar size of 86
    // expected below are the defaults.
    DockDisplayPreferences hdmi1;
    hdmi1.position = DockPosition::right;
    hdmi1.appPaths = {"/apps/gimp.desktop", "/apps/vlc.desktop"};
    seedComplete(dp1, hdmi1);
    show();

    // These controls are looked up once and read again after the switch, so they must be refilled
    // in place. Pinned and widget rows are looked up afresh each time because a change rebuilds
    // them.
    auto* position = find<QComboBox>("position");
    auto* barSize = find<ContinuousSlider>("barSize");
    auto* porcelain = find<ThemeButton>("theme_porcelain");
    auto* graphite = find<ThemeButton>("theme_graphite");
    EXPECT_EQ(position->currentText(), "Left");
    EXPECT_EQ(pinnedNames(*view), QStringList({"firefox"}));
    // A widget that is switched off keeps its row but has no arrows; DP-1 has only timer and
    // calendar.
    EXPECT_FALSE(view->findChild<QWidget*>("widgetRow_weather")->findChild<QWidget*>("up"));
    EXPECT_TRUE(porcelain->isSelected());
    EXPECT_NEAR(barSize->realValue(), 150, 0.1); // the nearest of the slider's positions

    choose(find<QComboBox>("displayPicker"), 1);
    flush();
    EXPECT_EQ(model->selectedDisplayID(), "HDMI-1");
    EXPECT_EQ(position->currentText(), "Right");
    EXPECT_EQ(pinnedNames(*view), QStringList({"gimp", "vlc"}));
    // Weather is among HDMI-1's default widgets: its row has arrows there.
    EXPECT_TRUE(view->findChild<QWidget*>("widgetRow_weather")->findChild<QWidget*>("up"));
    EXPECT_NEAR(barSize->realValue(), 86, 0.1);
    EXPECT_TRUE(graphite->isSelected());
    EXPECT_FALSE(porcelain->isSelected());

    // Edits now land on HDMI-1 only.
    choose(position, 0);
    EXPECT_EQ(storedDisplay("HDMI-1").position, DockPosition::bottom);
    EXPECT_EQ(storedDisplay("DP-1").position, DockPosition::left);
}

// setup wizard.

TEST_F(SettingsViewTest, WizardEditsOnlyTheSelectedDisplayAtOnce) {
    show();
    for (DockWidget w : allDockWidgets) {
        auto* box = find<QCheckBox>(QStringLiteral("wizardWidget_") + toString(w));
        // Every widget except appleMusic starts ticked, which makes it the one whose click below
        // adds an entry.
        EXPECT_EQ(box->isChecked(), w != DockWidget::appleMusic) << toString(w).toStdString();
    }
    auto* position = find<QComboBox>("wizardPosition");
    EXPECT_EQ(position->currentText(), "Bottom");
    auto* whereItLives = find<QLabel>("wizardWhereItLives");
    EXPECT_EQ(whereItLives->text(), "Move the pointer to the bottom edge to show the Dock.");

    find<QCheckBox>("wizardWidget_appleMusic")->click();
    choose(position, 2);
    // A newly ticked widget goes to the end of the stored order, with no button needed to commit
    // it.
    EXPECT_EQ(storedDisplay("DP-1").widgets.last(), DockWidget::appleMusic);
    EXPECT_EQ(storedDisplay("DP-1").position, DockPosition::right);
    EXPECT_EQ(whereItLives->text(), "Move the pointer to the right edge to show the Dock.");
    // The other display keeps what it was given when the view came on screen.
    EXPECT_EQ(storedDisplay("HDMI-1"), DockDisplayPreferences());

    // The wizard offers the visibility modes too; with the bar always there it needs no
    // finding.
    choose(find<QComboBox>("wizardVisibility"), 2);
    // Visibility is read from the top level of the preferences, not from a display's entry, so it
    // is shared by both screens. Index 2 hides for the active application's windows; index 0 turns
    // hiding off.
    EXPECT_TRUE(stored().autoHide);
    EXPECT_EQ(stored().hideForWindows, WindowOverlap::activeApplication);
    choose(find<QComboBox>("wizardVisibility"), 0);
    EXPECT_FALSE(stored().autoHide);
    EXPECT_FALSE(whereItLives->isVisible());

    // The city waits for the final button.
    QTest::keyClicks(find<QLineEdit>("wizardCity"), "Berlin");
    EXPECT_EQ(stored().manualWeatherCity, "");
}

TEST_F(SettingsViewTest, StartUsingDockCompletesSetupThenClosesOrStaysOnTheDockPane) {
    struct Case {
        const char* name;
        bool pressReturn;
        std::optional<QString> loginError;
        const char* city;
        // Defaulted so that only the last case has to spell it out.
        bool openAtLogin = true;
    };
    const Case cases[] = {
        {"click, registered", false, std::nullopt, "Berlin"},
        {"Return, registered, empty city", true, std::nullopt, ""},
        {"click, login registration failed", false, QStringLiteral("no autostart folder"), "Oslo"},
        {"Return, login registration failed", true, QStringLiteral("read-only"), ""},
        {"click, not at login", false, std::nullopt, "Rome", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty store makes each case a first run again; without this the second case would
        // open on the tabs left by the first.
        store.data.reset();
        refreshes = closes = 0;
        autostart.error = c.loginError;
        show();
        // Starts away from the Dock pane, so that finding tab 0 after a failed registration proves
        // the view moved there.
        view->setSelectedTab(2);
        // The choice is on the page, on until the user says otherwise.
        auto* atLogin = find<QCheckBox>("wizardOpenAtLogin");
        EXPECT_TRUE(atLogin->isVisible());
        EXPECT_TRUE(atLogin->isChecked());
        if (!c.openAtLogin)
            atLogin->click();
        auto* city = find<QLineEdit>("wizardCity");
        QTest::keyClicks(city, c.city);
        // Taken after show(), which saves on its own during a first run, so only saves caused by
        // finishing setup count.
        const int savesBefore = store.saveCount;
        if (c.pressReturn)
            QTest::keyClick(city, Qt::Key_Return);
        else
            find<QPushButton>("startUsingDock")->click();
        flush();

        EXPECT_GT(store.saveCount, savesBefore);
        EXPECT_TRUE(stored().setupComplete);
        EXPECT_EQ(stored().manualWeatherCity, c.city);
        EXPECT_GE(refreshes, 1);
        // The count covers attempts, so a failed registration still gives 1 while registered stays
        // false. The stored launchAtLogin keeps the user's choice even then.
        EXPECT_EQ(autostart.count, c.openAtLogin ? 1 : 0);
        EXPECT_EQ(autostart.registered, c.openAtLogin && !c.loginError);
        EXPECT_EQ(stored().launchAtLogin, c.openAtLogin);
        // The fake outlives the view and would carry these values into the next case.
        autostart.count = 0;
        autostart.registered = false;
        // The face follows at once, without reopening the window.
        EXPECT_EQ(find<QLabel>("settingsTitle")->text(), "Dock Settings");
        EXPECT_TRUE(find<QTabWidget>("settingsTabs")->isVisible());
        auto* error = find<QLabel>("launchItemError");
        if (c.loginError) {
            EXPECT_EQ(closes, 0);
            EXPECT_EQ(view->selectedTab(), 0);
            EXPECT_TRUE(error->isVisible());
            EXPECT_EQ(error->text(), "Could not enable launch at login: " + *c.loginError);
        } else {
            EXPECT_EQ(closes, 1);
            // The close callback only counts, so the view is still on screen here. isHidden()
            // checks the label's own state, whatever its parents show.
            EXPECT_TRUE(error->isHidden());
        }
    }
}

// window controller.

class SettingsWindowTest : public SettingsFixture {
protected:
    std::unique_ptr<SettingsWindowController> controller;

    // Leaves a completed setup and a model with no view on it, so the window under test is the
    // only one. Call it before touching the model, since it builds a new one.
    SettingsWindowController& make() {
        seedComplete(DockDisplayPreferences());
        show(); // builds the model; the fixture's own view is not used here
        view.reset();
        controller = std::make_unique<SettingsWindowController>(*model);
        return *controller;
    }
    // The controller refers to the model held by the base part, so it has to be gone before the
    // base is destroyed.
    ~SettingsWindowTest() override { controller.reset(); }
};

TEST_F(SettingsWindowTest, CreatesOneWindowAndReusesItWhereTheUserLeftIt) {
    SettingsWindowController& c = make();
    EXPECT_EQ(c.window(), nullptr);
    c.bringToFrontIfVisible(); // nothing to bring
    EXPECT_EQ(c.window(), nullptr);

    c.show();
    QWidget* window = c.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Dock Settings");
    EXPECT_EQ(window->size(), QSize(760, 680));
    // Centred on the main screen at creation (give or take the window frame).
    EXPECT_LE((window->geometry().center() - QPoint(960, 540)).manhattanLength(), 6);

    // A spot well off centre, so that centring again on the second show would be noticed.
    window->move(100, 80);
    window->close();
    EXPECT_FALSE(window->isVisible());
    c.show();
    EXPECT_EQ(c.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), QPoint(100, 80));
}

TEST_F(SettingsWindowTest, EveryShowRefillsTheCityDraftFromTheStoredCity) {
    SettingsWindowController& c = make();
    model->setManualWeatherCity(QStringLiteral("Lisbon"));
    c.show();
    // Searched from the controller's window because make() dropped the fixture's view, which
    // find() would dereference.
    auto* city = c.window()->findChild<QLineEdit*>("city");
    ASSERT_TRUE(city);
    EXPECT_EQ(city->text(), "Lisbon");
    // keyClicks() inserts into the existing text, so the field is emptied first.
    city->clear();
    QTest::keyClicks(city, "Porto"); // typed, never committed
    c.window()->close();
    c.show();
    // The window is reused, so the same field still exists and must have been refilled by show(),
    // dropping the uncommitted draft.
    EXPECT_EQ(city->text(), "Lisbon");
    EXPECT_EQ(stored().manualWeatherCity, "Lisbon");
}

} // namespace
