/*
 * Operates the settings window as a user would and checks what reaches the stored preferences and
 * what the window then shows. The window tests seed preferences first, then call show(), find
 * controls by object name, click or type, and read the store back. Changes made through the model
 * or the fakes are used the other way round, to see the controls follow. Where a click changes the
 * rows of a list, flush() is called and the rows are looked up again.
 */
#include "SettingsFixture.h"

#include "model/Theme.h"
#include "settings/AppearanceControls.h"
#include "settings/ApplicationChooser.h"
#include "settings/ApplicationPicker.h"
#include "settings/SettingsLabels.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace ovelin;

namespace {

using SettingsControlsTest = SettingsFixture;

// Gives the paths in the order findChildren meets the rows, which the tests take as the order
// shown. Each row carries its path in a dynamic property.
QStringList pinnedPaths(const QWidget& root) {
    QStringList paths;
    for (const QWidget* row : root.findChildren<QWidget*>(QStringLiteral("pinnedRow")))
        paths << row->property("path").toString();
    return paths;
}

// Gives null for a path that is not pinned. The callers use the result at once, so they ask only
// for paths they know to be there.
QWidget* pinnedRow(const QWidget& root, const QString& path) {
    for (QWidget* row : root.findChildren<QWidget*>(QStringLiteral("pinnedRow")))
        if (row->property("path").toString() == path)
            return row;
    return nullptr;
}

// Dock pane.

// The window filters are the selected display's. Where windows do not say their workspace
// (Wayland), that switch is off limits and says why; where window frames are unknown
// (wlroots), the overlap mode says which windows count.
TEST_F(SettingsControlsTest, WindowFiltersAreTheSelectedDisplaysAndSayWhatWaylandLacks) {
    seedComplete(DockDisplayPreferences());
    show();
    auto* thisWorkspace = find<QCheckBox>("onlyThisWorkspace");
    auto* thisDisplay = find<QCheckBox>("onlyThisDisplay");
    EXPECT_FALSE(thisWorkspace->isChecked() || thisDisplay->isChecked());
    EXPECT_TRUE(thisWorkspace->isEnabled());
    // Looked up with findChild because absence is expected: where the desktop knows workspaces and
    // window frames, the two notes are not made at all.
    EXPECT_EQ(view->findChild<QLabel*>("noWorkspaces"), nullptr);
    EXPECT_EQ(view->findChild<QLabel*>("onlyCoveringWindows"), nullptr);
    // DP-1 is the selected display at first, so the click must be stored there and leave HDMI-1 as
    // it was.
    thisWorkspace->click();
    EXPECT_TRUE(storedDisplay("DP-1").onlyThisWorkspace);
    EXPECT_FALSE(storedDisplay("HDMI-1").onlyThisWorkspace);
    // The same check boxes now show the other display's values; they are refilled, not replaced,
    // so the pointers above stay in use.
    model->setSelectedDisplayID("HDMI-1");
    EXPECT_FALSE(thisWorkspace->isChecked());
    thisDisplay->click();
    EXPECT_TRUE(storedDisplay("HDMI-1").onlyThisDisplay);
    EXPECT_FALSE(storedDisplay("DP-1").onlyThisDisplay);
    // Going back shows that each display kept its own choice: workspace on DP-1, display on
    // HDMI-1.
    model->setSelectedDisplayID("DP-1");
    EXPECT_TRUE(thisWorkspace->isChecked());
    EXPECT_FALSE(thisDisplay->isChecked());

    // The desktop's abilities are changed before a second show(), and the controls are then found
    // anew instead of through the earlier pointers.
    workspace.workspacesKnown = false;
    workspace.geometryKnown = false;
    show();
    EXPECT_FALSE(find<QCheckBox>("onlyThisWorkspace")->isEnabled());
    EXPECT_TRUE(find<QCheckBox>("onlyThisDisplay")->isEnabled());
    EXPECT_TRUE(find<QLabel>("noWorkspaces")->isVisible());
    auto* covering = find<QLabel>("onlyCoveringWindows");
    // The note is made but stays hidden until an overlap mode, entry 2, is chosen, because only
    // there does it matter which windows count.
    EXPECT_FALSE(covering->isVisible());
    choose(find<QComboBox>("visibility"), 2);
    EXPECT_TRUE(covering->isVisible());
}

TEST_F(SettingsControlsTest, DockPaneControlsCallTheModel) {
    seedComplete(DockDisplayPreferences());
    show();
    choose(find<QComboBox>("position"), 1);
    EXPECT_EQ(storedDisplay("DP-1").position, DockPosition::left);

    // The three visibility modes; the box for the active application's windows belongs to the
    // last. Bars take the new behaviour at once.
    auto* visibility = find<QComboBox>("visibility");
    auto* activeOnly = find<QCheckBox>("activeWindowsOnly");
    EXPECT_EQ(visibility->currentText(), "Auto-hide at screen edge");
    EXPECT_FALSE(activeOnly->isVisible());
    // The rows are in a fixed order because each starts from the state the last one left. The
    // third clicks the box that is still ticked from the second, which turns activeApplication
    // into anyWindow; run by itself, the row would rely on how the box starts.
    const struct {
        int mode;
        bool untick;
        bool autoHide;
        WindowOverlap overlap;
    } modes[] = {
        {0, false, false, WindowOverlap::off},
        {2, false, true, WindowOverlap::activeApplication},
        {2, true, true, WindowOverlap::anyWindow},
        {1, false, true, WindowOverlap::off},
    };
    for (const auto& m : modes) {
        // Gives each row its own number in a failure message: mode 2 with the box unticked is 21.
        SCOPED_TRACE(m.mode * 10 + m.untick);
        const int refreshesBefore = refreshes;
        choose(visibility, m.mode);
        if (m.untick)
            activeOnly->click();
        EXPECT_EQ(stored().autoHide, m.autoHide);
        EXPECT_EQ(stored().hideForWindows, m.overlap);
        EXPECT_EQ(activeOnly->isVisible(), m.mode == 2);
        // Only a rise is asked for, not a number, since one step may refresh the bars more than
        // once.
        EXPECT_GT(refreshes, refreshesBefore);
    }

    auto* openDockSettings = find<QPushButton>("openSystemDockSettings");
    EXPECT_TRUE(openDockSettings->isVisible());
    EXPECT_FALSE(find<QLabel>("noSystemDockSettings")->isVisible());
    openDockSettings->click();
    EXPECT_EQ(workspace.systemDockSettingsCount, 1);

    // The red line follows the model's error text, whatever it holds.
    auto* error = find<QLabel>("launchItemError");
    EXPECT_FALSE(error->isVisible());
    autostart.error = QStringLiteral("permission denied");
    // The fake refuses with the text set above. The same call without an error, further down, must
    // take the red line away again.
    model->registerLaunchAtLogin();
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(error->text(), "Could not enable launch at login: permission denied");
    autostart.error.reset();
    model->registerLaunchAtLogin();
    EXPECT_FALSE(error->isVisible());

    // An opening failure is shown without the launch-at-login heading.
    workspace.openLocationResult = false;
    model->openSystemLocation(SystemLocation::downloads);
    EXPECT_EQ(error->text(), "Could not open Downloads.");
}

// Openbox and Xfce have no dock settings panel: the button would do nothing, so the pane says so.
TEST_F(SettingsControlsTest, NoDockSettingsButtonWhereTheDesktopHasNone) {
    workspace.systemDockSettingsPresent = false;
    seedComplete(DockDisplayPreferences());
    show();
    // The button is still made, only hidden, so find() can be used on it.
    EXPECT_FALSE(find<QPushButton>("openSystemDockSettings")->isVisible());
    EXPECT_TRUE(find<QLabel>("noSystemDockSettings")->isVisible());
}

TEST_F(SettingsControlsTest, OpenAtLoginShowsAndSwitchesTheAutostartEntry) {
    autostart.executable = QStringLiteral("/opt/ovelin/bin/ovelin");
    seedComplete(DockDisplayPreferences());
    show();
    // Which program the entry starts: the installed one or this build.
    EXPECT_EQ(find<QLabel>("loginProgram")->text(), "Starts /opt/ovelin/bin/ovelin");
    auto* toggle = find<QCheckBox>("openAtLogin");
    EXPECT_FALSE(toggle->isChecked());
    model->registerLaunchAtLogin(); // as completing setup does
    // The box follows a change made through the model while the window is open.
    EXPECT_TRUE(toggle->isChecked());
    toggle->click();
    EXPECT_FALSE(autostart.registered);
    EXPECT_FALSE(toggle->isChecked());
    toggle->click();
    EXPECT_TRUE(autostart.registered);

    // A refused change leaves the box showing what is on disk, with the reason.
    autostart.error = QStringLiteral("read-only folder");
    toggle->click();
    // The click unticks the box before the change is tried, so after the refusal it has to be
    // ticked again.
    EXPECT_TRUE(toggle->isChecked());
    // The message says "disable" because the entry was on and the click tried to turn it off.
    EXPECT_EQ(find<QLabel>("launchItemError")->text(),
              "Could not disable launch at login: read-only folder");
}

TEST_F(SettingsControlsTest, PinnedRowsMoveAndRemoveThroughTheModel) {
    DockDisplayPreferences dp1;
    dp1.appPaths = {"/a/one.desktop", "/a/two.desktop", "/a/three.desktop"};
    seedComplete(dp1);
    // Only this application gets a name, to see that the row shows the name and not the path.
    workspace.names.insert("/a/two.desktop", "Second App");
    show();
    EXPECT_EQ(pinnedPaths(*view), dp1.appPaths);
    EXPECT_EQ(pinnedRow(*view, "/a/two.desktop")->findChild<QLabel*>("pinnedName")->text(),
              "Second App");

    // Only the arrows that move something are enabled: not the first's up, not the last's down.
    const auto arrows = [&] {
        // Two characters a row, up then down, with "-" for a disabled arrow. Three rows give "-D
        // UD U-": the first can only go down, the last only up.
        QString out;
        for (const QString& path : pinnedPaths(*view)) {
            QWidget* row = pinnedRow(*view, path);
            out += row->findChild<QToolButton*>("pinnedUp")->isEnabled() ? u'U' : u'-';
            out += row->findChild<QToolButton*>("pinnedDown")->isEnabled() ? u'D' : u'-';
            out += u' ';
        }
        return out.trimmed();
    };
    EXPECT_EQ(arrows(), "-D UD U-");

    // Moving the first row down swaps it with the second. The arrows then read the same as before,
    // since they depend on the place and not on the application.
    pinnedRow(*view, "/a/one.desktop")->findChild<QToolButton*>("pinnedDown")->click();
    flush();
    const QStringList moved{"/a/two.desktop", "/a/one.desktop", "/a/three.desktop"};
    EXPECT_EQ(storedDisplay("DP-1").appPaths, moved);
    EXPECT_EQ(pinnedPaths(*view), moved);
    EXPECT_EQ(arrows(), "-D UD U-");

    // Walks a copy of the order, because the stored list gets shorter with each click. The row is
    // looked up each time, after flush().
    for (const QString& path : moved) {
        pinnedRow(*view, path)->findChild<QPushButton*>("pinnedRemove")->click();
        flush();
    }
    EXPECT_TRUE(storedDisplay("DP-1").appPaths.isEmpty());
    EXPECT_TRUE(pinnedPaths(*view).isEmpty());
    EXPECT_TRUE(find<QPushButton>("addApplication")->isVisible());
}

TEST_F(SettingsControlsTest, ChooserPinsOnlyADesktopEntry) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir d(dir.path());
    // The files are left empty, so whether one counts as an entry cannot depend on its contents
    // here.
    for (const char* name : {"notes.desktop", "readme.txt", "Shout.DESKTOP"}) {
        QFile f(d.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder with the right ending, which must still be refused: an entry has to be a file.
    ASSERT_TRUE(d.mkpath("folder.desktop"));

    struct Case {
        const char* name;
        bool entry;
    };
    // The ending is compared with its case, so .DESKTOP is refused, and a name with nothing on
    // disk is refused too.
    for (const Case& c :
         {Case{"notes.desktop", true}, Case{"readme.txt", false}, Case{"Shout.DESKTOP", false},
          Case{"folder.desktop", false}, Case{"missing.desktop", false}})
        EXPECT_EQ(ApplicationChooser::isApplicationEntry(d.filePath(c.name)), c.entry) << c.name;

    seedComplete(DockDisplayPreferences());
    show();
    // "Add application…", then "Other…" in the picker.
    auto openChooser = [&] {
        // The picker does not block the click, so the test goes on and can look for it once events
        // have been handled.
        find<QPushButton>("addApplication")->click();
        QCoreApplication::processEvents();
        auto* picker = view->findChild<ApplicationPicker*>();
        auto* other = picker ? picker->findChild<QPushButton*>(QStringLiteral("other")) : nullptr;
        // The cast gives both returns the same type, as a lambda without a declared return type
        // needs; a bare nullptr would not compile.
        if (!other)
            return static_cast<ApplicationChooser*>(nullptr);
        other->click();
        flush();
        return view->findChild<ApplicationChooser*>();
    };

    ApplicationChooser* chooser = openChooser();
    ASSERT_TRUE(chooser);
    chooser->reject(); // cancelled: nothing happens
    flush();
    EXPECT_TRUE(storedDisplay("DP-1").appPaths.isEmpty());

    // What the user types into the dialog's name field, then Open. True when it was accepted.
    auto typeAndOpen = [&](const char* file) {
        // Opens a new dialog for each try. An accept that is refused leaves it open, so it is then
        // rejected by hand to leave no dialog behind for the next one.
        ApplicationChooser* dialog = openChooser();
        auto* name =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name) {
            // ASSERT cannot be used in a lambda that returns a value, so the failure is recorded
            // and false returned.
            ADD_FAILURE() << "no chooser";
            return false;
        }
        name->setText(d.filePath(file));
        dialog->accept();
        // Read before reject() and flush(): rejecting would hide a refused dialog as well, and it
        // would then look accepted.
        const bool accepted = !dialog->isVisible();
        if (!accepted)
            dialog->reject();
        flush();
        return accepted;
    };
    for (const char* refused : {"readme.txt", "Shout.DESKTOP", "missing.desktop"}) {
        EXPECT_FALSE(typeAndOpen(refused)) << refused; // the dialog stays open
        EXPECT_TRUE(storedDisplay("DP-1").appPaths.isEmpty()) << refused;
        // A refusal is settled within the dialog and leaves no error in the model.
        EXPECT_EQ(model->actionError(), std::nullopt);
    }
    EXPECT_TRUE(typeAndOpen("notes.desktop"));
    flush();
    EXPECT_EQ(storedDisplay("DP-1").appPaths, QStringList({d.filePath("notes.desktop")}));
    EXPECT_EQ(model->actionError(), std::nullopt);
}

TEST_F(SettingsControlsTest, PickerShowsInstalledApplicationsByNameAndSearches) {
    const QString mousepad = QStringLiteral("/usr/share/applications/org.xfce.mousepad.desktop");
    const QString zed = QStringLiteral("/opt/zed/dev.zed.Zed.desktop");
    // Listed by name whatever the case, and by number in a name.
    workspace.installed = {{QStringLiteral("/usr/share/applications/xterm.desktop"), "XTerm"},
                           {QStringLiteral("/usr/share/applications/alpha.desktop"), "Alpha"},
                           {QStringLiteral("/usr/share/applications/mpv.desktop"), "mpv"},
                           {mousepad, QStringLiteral("Mousepad")},
                           {zed, QStringLiteral("Zed")}};
    // Only Mousepad has an icon, which makes its item the one to watch for icons loaded later.
    QPixmap red(16, 16);
    red.fill(Qt::red);
    workspace.icons[mousepad] = QIcon(red);
    seedComplete(DockDisplayPreferences());
    show();
    auto openPicker = [&] {
        find<QPushButton>("addApplication")->click();
        QCoreApplication::processEvents();
        return view->findChild<ApplicationPicker*>();
    };
    // Searching hides items and does not remove them, so the hidden ones are skipped here.
    auto shown = [](ApplicationPicker* picker) {
        QStringList names;
        auto* list = picker->findChild<QListWidget*>(QStringLiteral("applications"));
        for (int i = 0; i < list->count(); ++i) {
            if (!list->item(i)->isHidden())
                names << list->item(i)->text();
        }
        return names;
    };

    ApplicationPicker* picker = openPicker();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->windowTitle(), "Choose an application");
    // Mousepad comes before mpv because o sorts before p whatever the case. A comparison by
    // character code would put mpv last, after Zed.
    EXPECT_EQ(shown(picker), (QStringList{"Alpha", "Mousepad", "mpv", "XTerm", "Zed"}));
    // Icons arrive a few at a time once the dialog is up.
    auto* list = picker->findChild<QListWidget*>(QStringLiteral("applications"));
    // Item 1 is Mousepad in the sorted list. Waiting runs the event loop, which lets the icons
    // come in.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->item(1)->icon().isNull(); }, 5000));
    // Nothing chosen yet: Add does nothing and the picker stays.
    picker->accept();
    EXPECT_TRUE(picker->isVisible());

    // By name in any case, or by the entry's file name.
    auto* search = picker->findChild<QLineEdit*>(QStringLiteral("search"));
    // No name contains this; it matches xfce in the file name org.xfce.mousepad.desktop, in
    // another case.
    search->setText(QStringLiteral("XFCE"));
    EXPECT_EQ(shown(picker), QStringList{"Mousepad"});
    search->setText(QStringLiteral("nothing like it"));
    EXPECT_TRUE(shown(picker).isEmpty());
    // With no match there must be no selection left over, or Enter would pin an application that
    // is not on show.
    EXPECT_TRUE(picker->selectedPath().isEmpty());
    search->setText(QStringLiteral("ze"));
    EXPECT_EQ(picker->selectedPath(), zed); // the first match is ready for Enter
    // Return in the search field accepts the dialog with the selected match; no click in the list
    // is needed.
    QTest::keyClick(search, Qt::Key_Return);
    flush();
    EXPECT_EQ(storedDisplay("DP-1").appPaths, QStringList{zed});

    picker = openPicker();
    ASSERT_TRUE(picker);
    // Cancelling must leave an existing list as it is, not only an empty one.
    picker->reject();
    flush();
    EXPECT_EQ(storedDisplay("DP-1").appPaths, QStringList{zed});
}

// Widgets pane.

struct WidgetRow {
    QString name;
    // Tells whether the row has arrows at all. Without them both flags below are false, so a row
    // that is switched off compares as three times false.
    bool hasArrows;
    bool upEnabled;
    bool downEnabled;
    bool operator==(const WidgetRow&) const = default;
};

// Lets gtest print a row when a comparison fails: Pomodoro in first place reads "Pomodoro arrows
// 01", with up disabled and down enabled.
std::ostream& operator<<(std::ostream& os, const WidgetRow& r) {
    return os << r.name.toStdString() << (r.hasArrows ? " arrows " : " - ") << r.upEnabled
              << r.downEnabled;
}

// Finds the rows by the start of their object names. A missing arrow is told apart from a disabled
// one through the null check.
std::vector<WidgetRow> widgetRows(const QWidget& root) {
    std::vector<WidgetRow> rows;
    for (const QWidget* row :
         root.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^widgetRow_")))) {
        const auto* up = row->findChild<QToolButton*>("up");
        const auto* down = row->findChild<QToolButton*>("down");
        rows.push_back({row->findChild<QCheckBox*>("toggle")->text(), up != nullptr,
                        up && up->isEnabled(), down && down->isEnabled()});
    }
    return rows;
}

TEST_F(SettingsControlsTest, WidgetRowsFollowTheDisplaysOrderWithArrowsOnlyWhereTheyMove) {
    struct Case {
        QList<DockWidget> widgets;
        std::vector<WidgetRow> rows;
    };
    // Widgets that are on come first, in the display's own order, and the others follow in a fixed
    // order without arrows. A widget that is alone has both arrows, but disabled, as it has
    // nowhere to go.
    const Case cases[] = {
        {{DockWidget::timer, DockWidget::calendar},
         {{"Pomodoro", true, false, true},
          {"Calendar", true, true, false},
          {"Spotify", false, false, false},
          {"Apple Music", false, false, false},
          {"Weather", false, false, false},
          {"Reminders", false, false, false},
          {"Activity", false, false, false}}},
        {{DockWidget::weather},
         {{"Weather", true, false, false},
          {"Calendar", false, false, false},
          {"Spotify", false, false, false},
          {"Apple Music", false, false, false},
          {"Reminders", false, false, false},
          {"Pomodoro", false, false, false},
          {"Activity", false, false, false}}},
    };
    // Seeds and shows the window again for each case; the lines after the loop work on the window
    // of the last one.
    for (const Case& c : cases) {
        DockDisplayPreferences dp1;
        dp1.widgets = c.widgets;
        seedComplete(dp1);
        show();
        EXPECT_EQ(widgetRows(*view), c.rows);
    }
    auto* up = view->findChild<QWidget*>("widgetRow_weather")->findChild<QToolButton*>("up");
    EXPECT_EQ(up->accessibleName(), "Move Weather up");
    // Neither access is granted over the fakes: both requests are offered.
    view->setSelectedTab(1);
    // isVisible() also depends on the tab around the button, so the widgets tab has to be selected
    // first.
    EXPECT_TRUE(find<QPushButton>("allowCalendar")->isVisible());
    EXPECT_TRUE(find<QPushButton>("allowReminders")->isVisible());
}

TEST_F(SettingsControlsTest, WidgetTogglesAndArrowsReorderThroughTheModel) {
    DockDisplayPreferences dp1;
    dp1.widgets = {DockWidget::timer, DockWidget::calendar};
    seedComplete(dp1);
    show();
    // Finds the row by the widget's raw name at each call, so no pointer is kept from before a
    // change.
    auto row = [&](const char* raw) {
        return view->findChild<QWidget*>(QStringLiteral("widgetRow_") + raw);
    };

    row("weather")->findChild<QCheckBox*>("toggle")->click();
    flush();
    const QList<DockWidget> added{DockWidget::timer, DockWidget::calendar, DockWidget::weather};
    EXPECT_EQ(storedDisplay("DP-1").widgets, added);
    // A widget switched on goes to the end of the list. As the third of three it can move up but
    // not down.
    EXPECT_EQ(widgetRows(*view)[2], (WidgetRow{"Weather", true, true, false}));

    // Down on the first row swaps timer and calendar; weather stays last.
    row("timer")->findChild<QToolButton*>("down")->click();
    flush();
    const QList<DockWidget> moved{DockWidget::calendar, DockWidget::timer, DockWidget::weather};
    EXPECT_EQ(storedDisplay("DP-1").widgets, moved);
    EXPECT_EQ(widgetRows(*view)[0].name, "Calendar");

    row("calendar")->findChild<QCheckBox*>("toggle")->click();
    flush();
    EXPECT_EQ(storedDisplay("DP-1").widgets,
              QList<DockWidget>({DockWidget::timer, DockWidget::weather}));
    // Switched off, the calendar leaves the stored list and its arrows, and stands first among the
    // rows that are off, after the two that are on.
    EXPECT_EQ(widgetRows(*view)[2], (WidgetRow{"Calendar", false, false, false}));
}

TEST_F(SettingsControlsTest, PomodoroMinutesAreClampedAndBadTextChangesNothing) {
    // A locale that groups thousands, to see that the fields never do.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    seedComplete(DockDisplayPreferences());
    show();
    auto* focus = find<QLineEdit>("focusMinutes");
    auto* rest = find<QLineEdit>("breakMinutes");
    auto* alert = find<QComboBox>("alert");
    EXPECT_EQ(focus->text(), "25");
    EXPECT_EQ(rest->text(), "5");
    EXPECT_EQ(alert->currentText(), "Sound");

    // What is typed into one field, then the state of both settings afterwards and the text the
    // field must show.
    struct Case {
        QLineEdit* field;
        const char* typed;
        std::int64_t focus;
        std::int64_t rest;
        const char* shown;
    };
    // Minutes are held between 1 and 1440, a whole day: 0 and -3 become 1, and 5000 becomes 1440.
    // The cases run on from each other, so focus stays 1440 once set. Text that is no number keeps
    // the old value, and so does "1,000", even in a locale that writes it so. The twenty nines do
    // not fit into 64 bits and count as bad text instead of being cut to 1440.
    const Case cases[] = {
        {focus, "0", 1, 5, "1"},         {focus, "5000", 1440, 5, "1440"},
        {focus, "abc", 1440, 5, "1440"}, {rest, "-3", 1440, 1, "1"},
        {rest, "45", 1440, 45, "45"},    {rest, "1,000", 1440, 45, "45"},
        {rest, "", 1440, 45, "45"},      {rest, "99999999999999999999", 1440, 45, "45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        c.field->setFocus();
        // Selecting the old text first makes the typing replace it; for the empty case nothing is
        // typed and the old text stays.
        c.field->selectAll();
        QTest::keyClicks(c.field, c.typed);
        // Return ends the edit, which stores the value or puts the last good one back.
        QTest::keyClick(c.field, Qt::Key_Return);
        const PomodoroSettings s = stored().effectivePomodoroSettings();
        EXPECT_EQ(s.focusMinutes, c.focus);
        EXPECT_EQ(s.breakMinutes, c.rest);
        EXPECT_EQ(c.field->text(), c.shown);
    }

    choose(alert, 3);
    EXPECT_EQ(stored().effectivePomodoroSettings().alert, PomodoroSettings::Alert::both);
    // Choosing an alert must not reset the minutes set before.
    EXPECT_EQ(stored().effectivePomodoroSettings().focusMinutes, 1440);
    // The default locale belongs to the whole process, so tests that run later get the C locale
    // and not the US one.
    QLocale::setDefault(QLocale::c());
}

TEST_F(SettingsControlsTest, AFailedSaveIsToldInTheWindowUntilASaveWorks) {
    seedComplete(DockDisplayPreferences());
    show();
    auto* message = find<QLabel>("saveError");
    // isHidden() asks only about the label itself; isVisible() would also depend on the window
    // around it.
    EXPECT_TRUE(message->isHidden());
    store.failSaves = true;
    // Any change of the preferences leads to a save; this one fails, and the change back further
    // down is the save that works.
    model->setAutoHide(true);
    EXPECT_FALSE(message->isHidden());
    EXPECT_TRUE(message->text().contains("could not be saved"));
    store.failSaves = false;
    model->setAutoHide(false);
    EXPECT_TRUE(message->isHidden());
}

TEST_F(SettingsControlsTest, ClosingTheWindowWithAMinutesFieldInFocusStoresNothing) {
    seedComplete(DockDisplayPreferences());
    show();
    // A widget has the keyboard focus only in the active window, so the window is made active
    // before hasFocus() is relied on.
    QApplication::setActiveWindow(view.get());
    auto* focus = find<QLineEdit>("focusMinutes");
    focus->setFocus();
    ASSERT_TRUE(focus->hasFocus());
    focus->selectAll();
    QTest::keyClicks(focus, "40");
    // Counted after typing and before closing, so that just the closing is measured.
    const int saves = store.saveCount;

    // Destroying the view takes the focus away from the field; the pane is half gone by then.
    view.reset();
    EXPECT_EQ(store.saveCount, saves);
    // The typed 40 was not confirmed with Return. A QLineEdit also ends its edit when it loses the
    // focus, and on closing that must not store it.
    EXPECT_EQ(stored().effectivePomodoroSettings().focusMinutes, 25);
}

// Appearance pane.

TEST_F(SettingsControlsTest, ThemeChoiceRewritesTheThreeColoursAndKeepsTheRest) {
    // Sets fields that a theme must leave alone, such as position and sizes, next to the colours
    // and opacity it replaces, so that comparing whole structures shows both.
    DockDisplayPreferences custom;
    custom.position = DockPosition::left;
    custom.widgets = {DockWidget::music};
    custom.appPaths = {"/a/x.desktop"};
    custom.tintHex = "FF0000";
    custom.backgroundHex = "00FF00";
    custom.backgroundOpacity = 0.4;
    custom.iconSize = 40;
    custom.barSize = 120;
    seedComplete(custom);
    show();
    EXPECT_TRUE(find<ThemeButton>("theme_graphite")->isSelected()); // no theme reads as graphite

    for (DockTheme theme : allDockThemes) {
        SCOPED_TRACE(toString(theme).toStdString());
        // Fine-tuning first, so that choosing the current theme is seen to undo it.
        model->updateActiveDisplay([](DockDisplayPreferences& d) { d.tintHex = "123456"; });
        find<ThemeButton>(QStringLiteral("theme_") + toString(theme))->click();
        const Palette& pal = palette(theme);
        // Starts from the seeded values each time: only the theme, its two colours and its opacity
        // may differ, whichever theme was chosen before.
        DockDisplayPreferences expected = custom;
        expected.theme = theme;
        expected.tintHex = QString::fromLatin1(pal.tint);
        expected.backgroundHex = QString::fromLatin1(pal.background);
        expected.backgroundOpacity = pal.opacity;
        EXPECT_EQ(storedDisplay("DP-1"), expected);
        for (DockTheme other : allDockThemes)
            EXPECT_EQ(find<ThemeButton>(QStringLiteral("theme_") + toString(other))->isSelected(),
                      other == theme);
        // With orbit the background's colour and opacity cannot be set, while the tint and both
        // sizes still can.
        const bool orbit = theme == DockTheme::orbit;
        EXPECT_EQ(find<QWidget>("backgroundOpacity")->isEnabled(), !orbit);
        EXPECT_EQ(find<QWidget>("backgroundWell")->isEnabled(), !orbit);
        EXPECT_TRUE(find<QWidget>("tintWell")->isEnabled());
        EXPECT_TRUE(find<QWidget>("iconSize")->isEnabled());
        EXPECT_TRUE(find<QWidget>("barSize")->isEnabled());
    }
}

TEST_F(SettingsControlsTest, DraggingASliderStoresEveryValueWithinItsRange) {
    seedComplete(DockDisplayPreferences());
    show();
    // The slider needs its place on the visible tab, since the mouse positions below are worked
    // out from its real size.
    view->setSelectedTab(2);
    flush();
    auto* slider = find<ContinuousSlider>("iconSize");
    ASSERT_TRUE(slider->isVisible());
    // Filled in by hand because QSlider's own initStyleOption is protected. The style needs range,
    // value and orientation to say where the handle is drawn.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_All;
    const QPoint handle =
        slider->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
            .center();
    // The press has to land on the handle: a press beside it would not begin a drag.
    QTest::mousePress(slider, Qt::LeftButton, {}, handle);

    // Left past the start, then right past the end: every step is stored at once.
    std::vector<double> storedSizes;
    // Distances from the handle in steps of 20 pixels: first to the left by a whole width, then
    // back to the right by two, so both ends are overshot wherever the handle starts.
    QList<int> offsets;
    for (int dx = 0; dx >= -slider->width(); dx -= 20)
        offsets << dx;
    for (int dx = -slider->width(); dx <= 2 * slider->width(); dx += 20)
        offsets << dx;
    for (int dx : offsets) {
        const QPointF pos = handle + QPoint(dx, 0);
        // A move has no button of its own, but says that the left one is held down, which makes it
        // part of the drag. sendEvent delivers it before returning, so the store can be read at
        // once.
        QMouseEvent move(QEvent::MouseMove, pos, slider->mapToGlobal(pos), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        const double size = storedDisplay("DP-1").iconSize;
        EXPECT_GE(size, 28);
        EXPECT_LE(size, 80);
        // Holds after each move, so the store follows during the drag and not only on release.
        EXPECT_NEAR(size, slider->realValue(), 1e-9);
        // Repeats are left out, such as those past an end, so the size of the list tells how many
        // different steps were stored.
        if (storedSizes.empty() || storedSizes.back() != size)
            storedSizes.push_back(size);
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, handle + QPoint(2 * slider->width(), 0));
    EXPECT_DOUBLE_EQ(storedDisplay("DP-1").iconSize, 80);
    ASSERT_FALSE(storedSizes.empty());
    // Shows that the left end was really reached; the value after release shows the same for the
    // right end.
    EXPECT_DOUBLE_EQ(*std::min_element(storedSizes.begin(), storedSizes.end()), 28);
    // Many intermediate values, not just the two ends.
    EXPECT_GT(storedSizes.size(), 6u);
}

TEST_F(SettingsControlsTest, EachSliderDrivesItsOwnValueAcrossItsRange) {
    seedComplete(DockDisplayPreferences());
    show();
    view->setSelectedTab(2);
    struct Case {
        const char* slider;
        // A pointer to member, so that one loop can read and restore whichever field the slider
        // drives.
        double DockDisplayPreferences::*field;
        double minimum;
        double maximum;
    };
    const Case cases[] = {
        {"barSize", &DockDisplayPreferences::barSize, 64, 160},
        {"iconSize", &DockDisplayPreferences::iconSize, 28, 80},
        {"backgroundOpacity", &DockDisplayPreferences::backgroundOpacity, 0.2, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        auto* slider = find<ContinuousSlider>(c.slider);
        const DockDisplayPreferences before = storedDisplay("DP-1");
        // End and Home jump to the two ends, which must be the field's own limits.
        QTest::keyClick(slider, Qt::Key_End);
        EXPECT_DOUBLE_EQ(storedDisplay("DP-1").*c.field, c.maximum);
        QTest::keyClick(slider, Qt::Key_Home);
        EXPECT_DOUBLE_EQ(storedDisplay("DP-1").*c.field, c.minimum);
        // Nothing else of the display changed.
        DockDisplayPreferences others = storedDisplay("DP-1");
        // Puts back the one field the slider may change; whatever still differs was changed by
        // mistake.
        others.*c.field = before.*c.field;
        EXPECT_EQ(others, before);
    }
}

TEST_F(SettingsControlsTest, SizeSlidersMoveInWholePixelsAndShowTheValue) {
    seedComplete(DockDisplayPreferences());
    show();
    view->setSelectedTab(2);
    auto* slider = find<ContinuousSlider>("iconSize");
    auto* value = find<QLabel>("iconSizeValue");
    EXPECT_EQ(value->text(), "48 px");
    // One step each way comes back to exactly 48.
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(storedDisplay("DP-1").iconSize, 49);
    EXPECT_EQ(value->text(), "49 px");
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_DOUBLE_EQ(storedDisplay("DP-1").iconSize, 48);
    // A page step on the bar size must land on a whole pixel as well; its length does not matter
    // here.
    QTest::keyClick(find<ContinuousSlider>("barSize"), Qt::Key_PageUp);
    const double bar = storedDisplay("DP-1").barSize;
    EXPECT_DOUBLE_EQ(bar, std::round(bar));

    // Opacity is a fraction, shown as a percentage.
    auto* opacity = find<ContinuousSlider>("backgroundOpacity");
    auto* percent = find<QLabel>("backgroundOpacityValue");
    // Rounded and not cut off, because fractions are not exact: 0.29 * 100 comes out just under 29
    // and would be shown as 28.
    EXPECT_EQ(percent->text(), QStringLiteral("%1 %").arg(
                                   std::lround(storedDisplay("DP-1").backgroundOpacity * 100)));
    opacity->showValue(0.2);
    EXPECT_EQ(percent->text(), "20 %");
    opacity->showValue(0.9);
    EXPECT_EQ(percent->text(), "90 %");
}

TEST_F(SettingsControlsTest, ColourWellsStoreOpaqueUpperCaseHexAndKeepTheTheme) {
    DockDisplayPreferences dp1;
    dp1.theme = DockTheme::lagoon;
    dp1.tintHex = "not a colour";
    seedComplete(dp1);
    show();
    auto* tint = find<ColorWell>("tintWell");
    EXPECT_EQ(tint->color(), QColor(Qt::white));              // unparsable text reads as white...
    EXPECT_EQ(storedDisplay("DP-1").tintHex, "not a colour"); // ...and is left alone

    struct Case {
        const char* well;
        QColor picked;
        QString tint;
        QString background;
    };
    // The second row builds on the first: the tint just picked must still be there when the
    // background changes. The picked alphas, 77 and 128, are to be dropped, not stored.
    const Case cases[] = {
        {"tintWell", QColor(255, 127, 0, 77), "FF7F00", "252936"},
        {"backgroundWell", QColor(0, 0, 255, 128), "FF7F00", "0000FF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.well);
        find<ColorWell>(c.well)->click();
        // Lets the dialog open; it does not block the click, so the test can find it and set the
        // colour itself.
        QCoreApplication::processEvents();
        auto* dialog = view->findChild<QColorDialog*>();
        ASSERT_TRUE(dialog);
        dialog->setCurrentColor(c.picked);
        dialog->accept();
        flush();
        const DockDisplayPreferences d = storedDisplay("DP-1");
        EXPECT_EQ(d.tintHex, c.tint);
        EXPECT_EQ(d.backgroundHex, c.background);
        // A colour of the user's own does not take the theme away from the display.
        EXPECT_EQ(d.theme, DockTheme::lagoon);
        EXPECT_EQ(find<ColorWell>(c.well)->color().alpha(), 255);
    }
}

TEST_F(SettingsControlsTest, ColourHexTruncatesComponentsAndDropsOpacity) {
    struct Case {
        QColor color;
        QString hex;
    };
    // 0.5 * 255 = 127.5 is cut to 127, which is 7F; rounding up would give 80. HSV and CMYK
    // colours are turned into RGB first, and an invalid colour gives an empty text.
    const Case cases[] = {
        {QColor::fromRgbF(1, 0.5f, 0), "FF7F00"}, {QColor::fromRgbF(1, 0.5f, 0, 0.3f), "FF7F00"},
        {QColor(18, 52, 86), "123456"},           {QColor::fromHsv(0, 255, 255), "FF0000"},
        {QColor::fromCmyk(0, 0, 0, 0), "FFFFFF"}, {QColor(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colorHex(c.color), c.hex) << c.color.name(QColor::HexArgb).toStdString();
}

TEST_F(SettingsControlsTest, CityIsStoredByReturnOrSaveNotByTyping) {
    seedComplete(DockDisplayPreferences());
    show();
    auto* city = find<QLineEdit>("city");
    QTest::keyClicks(city, "Oslo");
    // Typing alone stores nothing; Return does, and so does the button below.
    EXPECT_EQ(stored().manualWeatherCity, "");
    QTest::keyClick(city, Qt::Key_Return);
    EXPECT_EQ(stored().manualWeatherCity, "Oslo");
    // Typed after what is already in the field, so the whole text "Oslo Centre" is what the button
    // must store.
    QTest::keyClicks(city, " Centre");
    find<QPushButton>("saveCity")->click();
    EXPECT_EQ(stored().manualWeatherCity, "Oslo Centre");
}

} // namespace
