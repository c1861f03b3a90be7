/*
 * Checks the command line parser and the doctor report by calling them directly, with no second
 * process started. Parser cases go through CommandLine::parse as argument lists and are compared
 * by mode and command. Doctor tests begin with the facts of a complete desktop from fullDesktop(),
 * change a few of them, pair them with settings from settingsWith() or SettingsFileCheck::read(),
 * and pass both to DoctorReport::diagnose. They then check the overall healthy flag and pick
 * single report lines with lineFor(), so the wording and the six-character status column of the
 * report are part of what is tested.
 */
#include "app/CommandLine.h"
#include "app/Doctor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

using Mode = CommandLine::Mode;

// An option that asks for an action does not get a mode of its own: it parses as Mode::run plus a
// command. Two such options together are an error, and so is one combined with --doctor.
TEST(CommandLine, ParsesEachFormAndRejectsTheRest) {
    struct Case {
        QStringList arguments;
        Mode mode;
        // Empty for the modes other than run, and also for a plain start: no arguments give
        // Mode::run with no command, while --settings gives Mode::run with ShellCommand::settings.
        std::optional<ShellCommand> command;
    };
    const Case cases[] = {
        {{}, Mode::run, std::nullopt},
        {{"--help"}, Mode::help, std::nullopt},
        {{"-h"}, Mode::help, std::nullopt},
        {{"--version"}, Mode::version, std::nullopt},
        {{"--doctor"}, Mode::doctor, std::nullopt},
        {{"--settings"}, Mode::run, ShellCommand::settings},
        {{"--show-dock"}, Mode::run, ShellCommand::showDock},
        {{"--hide-dock"}, Mode::run, ShellCommand::hideDock},
        {{"--hide-system-dock"}, Mode::run, ShellCommand::hideSystemDock},
        {{"--restore-system-dock"}, Mode::run, ShellCommand::restoreSystemDock},
        {{"--focus-dock"}, Mode::run, ShellCommand::focusDock},
        {{"--quit"}, Mode::run, ShellCommand::quit},
        // Help wins over everything else, as users expect.
        {{"--quit", "--help"}, Mode::help, std::nullopt},
        {{"--bogus"}, Mode::error, std::nullopt},
        {{"stray"}, Mode::error, std::nullopt},
        {{"--show-dock", "--hide-dock"}, Mode::error, std::nullopt},
        {{"--doctor", "--quit"}, Mode::error, std::nullopt},
    };
    for (const Case& c : cases) {
        // The first element stands for the program name and is not parsed as an argument. Without
        // it the first real argument would be skipped, and the empty case would pass an empty
        // list.
        const CommandLine parsed = CommandLine::parse(QStringList{"ovelin"} + c.arguments);
        const QString label = c.arguments.join(u' ');
        EXPECT_EQ(parsed.mode, c.mode) << label.toStdString();
        EXPECT_EQ(parsed.command, c.command) << label.toStdString();
        // An error has to fit on one line and carry the program's name, so the text is checked for
        // the prefix and for the absence of a newline, whatever its exact wording.
        if (c.mode == Mode::error) {
            EXPECT_TRUE(parsed.error.startsWith("ovelin: ")) << parsed.error.toStdString();
            EXPECT_FALSE(parsed.error.contains(u'\n')) << parsed.error.toStdString();
        }
    }
    // The message must also name the option that was not understood; the loop above checks only
    // its form.
    EXPECT_TRUE(CommandLine::parse({"ovelin", "--bogus"}).error.contains("bogus"));
}

// Pins that commandFromName undoes commandName for the listed commands, not what the names are.
// Renaming a command in both directions still passes; changing one side alone fails.
TEST(CommandLine, CommandNamesTravelBothWays) {
    for (ShellCommand command :
         {ShellCommand::settings, ShellCommand::showDock, ShellCommand::hideDock,
          ShellCommand::hideSystemDock, ShellCommand::restoreSystemDock, ShellCommand::quit})
        EXPECT_EQ(commandFromName(commandName(command)), command);
    // Text that names no command gives an empty optional, not some default command.
    EXPECT_EQ(commandFromName("rm -rf"), std::nullopt);
}

// A desktop with everything Ovelin can use.
DesktopFacts fullDesktop() {
    // Fields not set here keep their defaults. No Wayland display is named and no number key is
    // listed as taken, so the tests for those set them on their own copy.
    DesktopFacts f;
    f.display = ":1";
    f.windowManager = "Openbox";
    f.compositor = true;
    f.xinput2 = true;
    f.trayHost = DesktopFacts::TrayHost::xembed;
    f.sessionBus = true;
    f.evolutionDataServer = true;
    f.systemBus = true;
    f.geoclue = true;
    f.dockName = "Xfce panel 2";
    f.dockDomain = "xfce4-panel/panels/panel-2";
    f.iconTheme = "Adwaita";
    f.iconThemeInstalled = true;
    f.adwaitaInstalled = true;
    f.soundTheme = "freedesktop";
    f.soundThemeInstalled = true;
    return f;
}

// Builds the result of a successful read in memory, without writing a file. Fields left alone,
// folderWritable among them, keep their defaults, and the tests that expect a healthy report rely
// on those being harmless.
SettingsFileCheck settingsWith(QList<DockWidget> widgets, QString city = {}) {
    SettingsFileCheck check;
    check.path = "/home/u/.config/ovelin/ovelin.preferences.v1.json";
    check.state = SettingsFileCheck::State::valid;
    DockPreferences p;
    p.setupComplete = true;
    p.manualWeatherCity = city;
    DockDisplayPreferences d;
    d.widgets = widgets;
    // Widgets belong to a display, so they count for the report through this one entry. Its name
    // is only a key here.
    p.displays.insert("DP-1", d);
    check.preferences = p;
    return check;
}

// The line about one subject.
QString lineFor(const DoctorReport& report, const QString& subject) {
    for (const QString& line : report.lines) {
        // A report line starts with a status padded to six characters, as in "ok    " or "FAIL  ",
        // and the subject follows. The colon keeps "Settings" from also matching the "Settings
        // folder" line.
        if (line.mid(6).startsWith(subject + ":"))
            return line;
    }
    // A subject without a line gives an empty string. Checks with startsWith or contains then
    // fail, but a check that something is absent would pass, so test for empty first where that
    // matters.
    return {};
}

// The same missing piece is judged by who needs it. Without Evolution Data Server the report fails
// if the calendar or reminders are on, yet with only the activity widget it stays healthy and the
// line is a note.
TEST(Doctor, MissingPiecesFailOnlyWhenAnEnabledWidgetNeedsThem) {
    struct Case {
        const char* name;
        // Takes one piece away from a complete desktop, so the case differs from the healthy
        // baseline in that alone.
        std::function<void(DesktopFacts&)> remove;
        QList<DockWidget> widgets;
        QString city;
        // Sets two expectations at once: the healthy flag of the whole report, and whether the
        // subject's line starts with "note" (true) or "FAIL" (false).
        bool healthy;
        QString subject;
        QString package;
    };
    const Case cases[] = {
        {"no EDS, calendar on",
         [](DesktopFacts& f) { f.evolutionDataServer = false; },
         {DockWidget::calendar},
         {},
         false,
         "Evolution Data Server",
         "evolution-data-server"},
        {"no EDS, reminders on",
         [](DesktopFacts& f) { f.evolutionDataServer = false; },
         {DockWidget::reminders},
         {},
         false,
         "Evolution Data Server",
         "evolution-data-server"},
        {"no EDS, only meters",
         [](DesktopFacts& f) { f.evolutionDataServer = false; },
         {DockWidget::activity},
         {},
         true,
         "Evolution Data Server",
         "evolution-data-server"},
        {"no bus, music on",
         [](DesktopFacts& f) { f.sessionBus = false; },
         {DockWidget::music},
         {},
         false,
         "Session bus",
         "dbus-user-session"},
        {"no bus, timer only",
         [](DesktopFacts& f) { f.sessionBus = false; },
         {DockWidget::timer},
         {},
         true,
         "Session bus",
         "dbus-user-session"},
        {"no GeoClue, weather by location",
         [](DesktopFacts& f) { f.geoclue = false; },
         {DockWidget::weather},
         {},
         false,
         "GeoClue",
         "geoclue-2.0"},
        {"no GeoClue, weather for a set city",
         [](DesktopFacts& f) { f.geoclue = false; },
         {DockWidget::weather},
         "Oslo",
         true,
         "GeoClue",
         "geoclue-2.0"},
        {"no sound theme, timer on",
         [](DesktopFacts& f) { f.soundThemeInstalled = false; },
         {DockWidget::timer},
         {},
         false,
         "Sound theme",
         "sound-theme-freedesktop"},
        {"no tray host",
         [](DesktopFacts& f) { f.trayHost = DesktopFacts::TrayHost::none; },
         {DockWidget::activity},
         {},
         true,
         "Tray host",
         "tint2"},
        {"no compositor",
         [](DesktopFacts& f) { f.compositor = false; },
         {DockWidget::activity},
         {},
         true,
         "Compositor",
         "picom"},
        {"no dock schema",
         [](DesktopFacts& f) {
             // Name and domain describe the same dock, so they are cleared together; an empty
             // string is how these facts say there is none.
             f.dockName.clear();
             f.dockDomain.clear();
         },
         {DockWidget::activity},
         {},
         true,
         "Desktop dock",
         "gnome-shell-extension-dashtodock"},
        {"no Adwaita",
         [](DesktopFacts& f) { f.adwaitaInstalled = false; },
         {DockWidget::activity},
         {},
         false,
         "Icon theme",
         "adwaita-icon-theme"},
        {"no window manager",
         [](DesktopFacts& f) { f.windowManager.clear(); },
         {DockWidget::activity},
         {},
         false,
         "Window manager",
         "openbox"},
        {"no display",
         [](DesktopFacts& f) { f.display.reset(); },
         {DockWidget::activity},
         {},
         false,
         "X11 display",
         ""},
    };
    // The dock Hide System Dock would change is named, with its settings.
    const QString dock =
        lineFor(DoctorReport::diagnose(fullDesktop(), settingsWith({}, {})), "Desktop dock");
    EXPECT_TRUE(dock.startsWith("ok  ") && dock.contains("Xfce panel 2") &&
                dock.contains("xfce4-panel/panels/panel-2"))
        << dock.toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that removals do not add up from one to the next.
        DesktopFacts facts = fullDesktop();
        // The baseline must be healthy with these same widgets and city; otherwise a later failure
        // could not be blamed on the removed piece. Being an ASSERT, it ends the whole test, not
        // just this case.
        ASSERT_TRUE(DoctorReport::diagnose(facts, settingsWith(c.widgets, c.city)).healthy);
        c.remove(facts);
        const DoctorReport report = DoctorReport::diagnose(facts, settingsWith(c.widgets, c.city));
        EXPECT_EQ(report.healthy, c.healthy);
        const QString line = lineFor(report, c.subject);
        // Prints the whole report when the subject has no line, which tells a renamed subject
        // apart from a wrong status.
        ASSERT_FALSE(line.isEmpty()) << report.lines.join('\n').toStdString();
        EXPECT_TRUE(line.startsWith(c.healthy ? "note" : "FAIL")) << line.toStdString();
        EXPECT_TRUE(line.contains(c.package)) << line.toStdString();
    }
}

TEST(Doctor, ReadsTheSettingsFileAndFallsBackToDefaultWidgets) {
    QTemporaryDir dir;
    const QString path = dir.filePath("ovelin.preferences.v1.json");
    EXPECT_EQ(SettingsFileCheck::read(path).state, SettingsFileCheck::State::missing);

    // Before the first save the default widgets count: the calendar needs EDS.
    DesktopFacts facts = fullDesktop();
    // Evolution Data Server is the only thing missing, so the failure below can come only from a
    // widget that needs it, though no settings file names any.
    facts.evolutionDataServer = false;
    EXPECT_FALSE(DoctorReport::diagnose(facts, SettingsFileCheck::read(path)).healthy);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Cut off inside the word true. The value starts at character 19, after the 16 characters of
    // the quoted key with its brace, the colon and a space, and that is the column expected below.
    file.write("{\"setupComplete\": tru");
    // Closing flushes the buffered text to disk; a read before that could find an empty file.
    file.close();
    const SettingsFileCheck broken = SettingsFileCheck::read(path);
    EXPECT_EQ(broken.state, SettingsFileCheck::State::invalid);
    // The desktop is complete here, so the unreadable settings alone make the report unhealthy.
    const DoctorReport report = DoctorReport::diagnose(fullDesktop(), broken);
    EXPECT_FALSE(report.healthy);
    EXPECT_TRUE(lineFor(report, "Settings").contains(path));
    EXPECT_TRUE(lineFor(report, "Settings").contains("line 1, column 19"))
        << lineFor(report, "Settings").toStdString();
}

// A settings folder nothing can be written to fails the check, whoever runs it: a file where
// the folder should be stops root too.
TEST(Doctor, FailsWhenTheSettingsFolderCannotBeWritten) {
    QTemporaryDir dir;
    // Neither config nor ovelin exists yet, so the check has to judge a folder that could still be
    // made.
    const QString fresh = dir.filePath("config/ovelin/ovelin.preferences.v1.json");
    const SettingsFileCheck notYet = SettingsFileCheck::read(fresh);
    EXPECT_TRUE(notYet.folderWritable); // made on the first save
    EXPECT_TRUE(DoctorReport::diagnose(fullDesktop(), notYet).healthy);

    QFile blocker(dir.filePath("config"));
    // Opening also proves that the first read did not create the config folder: a directory of
    // that name could not be opened for writing.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SettingsFileCheck blocked = SettingsFileCheck::read(fresh);
    EXPECT_FALSE(blocked.folderWritable);
    const DoctorReport report = DoctorReport::diagnose(fullDesktop(), blocked);
    EXPECT_FALSE(report.healthy);
    EXPECT_TRUE(lineFor(report, "Settings folder").contains("cannot be written"))
        << report.lines.join('\n').toStdString();
    // Hidden files are listed too, so a leftover probe file with a leading dot would show up
    // beside the blocker.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("config")}); // the probe leaves nothing behind
}

TEST(Doctor, SaysWhetherTheNumberKeysAreFree) {
    struct Case {
        QList<int> taken;
        bool ovelinRunning;
        // Four spaces mean a line with no status word: keys held by a running Ovelin are neither a
        // success nor a problem to note.
        const char* start;
        const char* text;
    };
    const Case cases[] = {
        {{}, false, "ok", "available"},
        {{1, 3}, false, "note", "taken by another program (Super+1, Super+3)"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, true, "    ", "held while Ovelin runs"},
    };
    for (const Case& c : cases) {
        DesktopFacts facts = fullDesktop();
        facts.numberKeysTaken = c.taken;
        facts.ovelinRunning = c.ovelinRunning;
        const DoctorReport report =
            DoctorReport::diagnose(facts, settingsWith({DockWidget::activity}));
        EXPECT_TRUE(report.healthy); // the keys are an extra
        // The subject holds a real ellipsis character, not three dots, and must match the report
        // exactly or no line is found.
        const QString line = lineFor(report, QStringLiteral("Super+1…9"));
        EXPECT_TRUE(line.startsWith(c.start)) << line.toStdString();
        EXPECT_TRUE(line.contains(c.text)) << line.toStdString();
    }
}

TEST(Doctor, SaysWhatWaylandGivesAndTakes) {
    // On a compositor with the layer shell: no X11 display is needed, the keys and the window
    // list are named as what Wayland does not give.
    DesktopFacts sway = fullDesktop();
    // The "no display" case above fails for this same change; here the Wayland connection with the
    // layer shell makes up for it.
    sway.display.reset();
    sway.waylandDisplay = "wayland-1";
    sway.wayland.connected = sway.wayland.layerShell = true;
    sway.backend.backend = DisplayBackend::wayland;
    sway.trayHost = DesktopFacts::TrayHost::statusNotifier;
    DoctorReport report = DoctorReport::diagnose(sway, settingsWith({DockWidget::activity}));
    EXPECT_TRUE(report.healthy) << report.lines.join('\n').toStdString();
    EXPECT_TRUE(lineFor(report, "Wayland display").startsWith("ok"));
    EXPECT_TRUE(lineFor(report, "Super+1…9").contains("cannot be taken on Wayland"));
    EXPECT_TRUE(lineFor(report, "Running applications").startsWith("note"));
    // Only this fact changes, which ties the step from "note" to "ok" to the compositor's window
    // list.
    sway.wayland.foreignToplevels = true;
    EXPECT_TRUE(lineFor(DoctorReport::diagnose(sway, settingsWith({DockWidget::activity})),
                        "Running applications")
                    .startsWith("ok"));
    // KWin: its list when it grants it, else how to declare Ovelin for it.
    DesktopFacts kwin = sway;
    // The copy was taken after the list was switched on for sway, so it has to be switched off
    // again to reach the KWin branch.
    kwin.wayland.foreignToplevels = false;
    kwin.wayland.kwin = true;
    const QString refused = lineFor(
        DoctorReport::diagnose(kwin, settingsWith({DockWidget::activity})), "Running applications");
    EXPECT_TRUE(refused.startsWith("note") &&
                refused.contains("X-KDE-Wayland-Interfaces=org_kde_plasma_window_management"))
        << refused.toStdString();
    kwin.wayland.plasmaWindows = true;
    const QString granted = lineFor(
        DoctorReport::diagnose(kwin, settingsWith({DockWidget::activity})), "Running applications");
    EXPECT_TRUE(granted.startsWith("ok") && granted.contains("KDE Plasma window management"))
        << granted.toStdString();
    // Still the first sway report, since the later ones were not stored in it. The facts name
    // Openbox, yet on Wayland the window manager gets no line at all.
    EXPECT_TRUE(lineFor(report, "Window manager").isEmpty());

    // Without the layer shell (GNOME): XWayland, and what is lost there.
    DesktopFacts gnome = fullDesktop();
    // The X11 display from fullDesktop() stays set, because Ovelin runs through XWayland here and
    // needs it. The report therefore has a line for both displays: a note for Wayland and "ok" for
    // X11.
    gnome.waylandDisplay = "wayland-0";
    gnome.wayland.connected = true;
    gnome.backend.backend = DisplayBackend::x11;
    gnome.backend.throughXWayland = true;
    report = DoctorReport::diagnose(gnome, settingsWith({DockWidget::activity}));
    EXPECT_TRUE(report.healthy);
    const QString line = lineFor(report, "Wayland display");
    EXPECT_TRUE(line.startsWith("note") && line.contains("XWayland") &&
                line.contains("keeps no room free") && line.contains("running indicators"))
        << line.toStdString();
    EXPECT_TRUE(lineFor(report, "X11 display").startsWith("ok"));
}

} // namespace
} // namespace ovelin
