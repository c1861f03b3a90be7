/*
 * Checks what the desktop offers against what the user's settings need, and prints the result as
 * marked lines. The entry point at the end probes the desktop, reads the settings file, looks up
 * the desktop's dock and passes all of it to the diagnosis, which sorts each finding into ok,
 * note, FAIL or plain information. A missing piece is a FAIL only when something in use depends on
 * it. The number of FAIL lines decides the closing sentence and the exit status. Two smaller entry
 * points reuse the same line format for calendar and weather trouble alone.
 */
#include "app/Doctor.h"

#include "app/CommandLine.h"
#include "model/PreferencesJson.h"
#include "platform/linux/DesktopProbe.h"
#include "platform/linux/FilePreferencesStore.h"
#include "platform/linux/LinuxDesktopDocks.h"
#include "systemdock/DesktopSystemDock.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTemporaryFile>
#include <cstdio>

namespace ovelin {

namespace {

bool canMakeFileBeside(const QString& path) {
    QFileInfo folder(QFileInfo(path).absolutePath());
    while (!folder.exists()) {
        const QFileInfo up(folder.absolutePath());
        // The root is its own parent, so equal paths mean there is nothing left to climb to.
        // Without this test the loop would not end when no ancestor exists.
        if (up.absoluteFilePath() == folder.absoluteFilePath())
            return false;
        folder = up;
    }
    if (!folder.isDir())
        return false; // a file where the folder should be
    // Opening the file is the test, so permissions, read-only mounts and the like are covered
    // without being looked at one by one. The temporary file is removed when the probe goes out of
    // scope.
    QTemporaryFile probe(folder.absoluteFilePath() + QStringLiteral("/.ovelin-doctor-XXXXXX"));
    return probe.open();
}

} // namespace

// Reads the settings file without changing it and records how far that got. The steps run from
// folder to file to content, and each early return leaves the later fields at their initial
// values, so preferences are present only when the whole document could be used.
SettingsFileCheck SettingsFileCheck::read(const QString& path) {
    SettingsFileCheck check;
    check.path = path;
    // Done before the early returns, because the report has a line on the folder whatever state
    // the file is in.
    check.folderWritable = canMakeFileBeside(path);
    QFile file(path);
    if (!file.exists())
        return check;
    // The file exists but cannot be opened. This is kept apart from a missing file, which the
    // report treats as a normal first start.
    if (!file.open(QIODevice::ReadOnly)) {
        check.state = State::unreadable;
        return check;
    }
    // Reading stops one byte past the limit: a file that is too large arrives longer than the
    // limit, while the rest of it is never loaded into memory.
    PreferencesJson::Reading reading =
        PreferencesJson::read(file.read(PreferencesJson::maxReadBytes + 1));
    check.preferences = std::move(reading.preferences);
    check.state = check.preferences ? State::valid : State::invalid;
    check.error = reading.line > 0 ? QCoreApplication::translate("Doctor", "line %1, column %2: %3")
                                         .arg(reading.line)
                                         .arg(reading.column)
                                         .arg(reading.error)
                                   : reading.error;
    // Single values that could not be used are kept beside the preferences. They do not make the
    // document invalid; the report shows them as a note.
    check.problems = std::move(reading.problems);
    return check;
}

namespace {

// The order matters: each value is the index of its text in the marks table of Lines::add, so a
// new mark has to be added at the same place in both.
enum class Mark { ok, note, fail, info };

// Collects the report's lines and counts the failures among them as they are added, so the count
// cannot drift from the FAIL marks that are shown.
class Lines {
public:
    // Formats one line; a note on "Tray host" starts with "note  Tray host: ". The texts are all
    // four characters wide, which keeps the subjects in one column.
    void add(Mark mark, const QString& subject, const QString& text) {
        static const char* const marks[] = {"ok  ", "note", "FAIL", "    "};
        // All three values go in with one call, so text such as "%1" inside a path or an error
        // message is not replaced by a later value.
        lines << QStringLiteral("%1  %2: %3").arg(QLatin1String(marks[int(mark)]), subject, text);
        if (mark == Mark::fail)
            ++failures;
    }
    // A piece that is there, or missing: a failure when something in use needs it.
    void check(bool present, bool needed, const QString& subject, const QString& found,
               const QString& missing) {
        // Present gives ok whatever the need. Missing gives FAIL when needed and a note otherwise,
        // and a note leaves the failure count alone.
        add(present ? Mark::ok : (needed ? Mark::fail : Mark::note), subject,
            present ? found : missing);
    }

    QStringList lines;
    int failures = 0;
};

// Walks the fixed list of widgets instead of the set, because a QSet has no defined order and the
// line would otherwise change from run to run. An empty set gives an empty text.
QString widgetList(const QSet<DockWidget>& widgets) {
    QStringList names;
    for (DockWidget widget : allDockWidgets) {
        if (widgets.contains(widget))
            names << toString(widget);
    }
    return names.join(QStringLiteral(", "));
}

// The session bus and Evolution Data Server, which the calendar and reminders need.
void checkEventStore(Lines& out, const DesktopFacts& facts, bool events, bool music) {
    // Music players are reached over the session bus as well, so either feed makes a missing bus a
    // failure. The event server below matters to the agenda alone: with only the music widget in
    // use, a missing server is a note.
    out.check(facts.sessionBus, events || music,
              QCoreApplication::translate("Doctor", "Session bus"),
              QCoreApplication::translate("Doctor", "connected"),
              QCoreApplication::translate(
                  "Doctor", "none (DBUS_SESSION_BUS_ADDRESS unset); calendar, reminders and "
                            "music cannot work and a second start cannot reach this one; "
                            "install dbus-user-session"));
    // Without a bus the server cannot be found either. Leaving its line out reports one cause once
    // instead of as two failures.
    if (facts.sessionBus)
        out.check(
            facts.evolutionDataServer, events,
            QCoreApplication::translate("Doctor", "Evolution Data Server"),
            QCoreApplication::translate("Doctor", "available; calendar and reminders can be read"),
            QCoreApplication::translate("Doctor",
                                        "not on the session bus; calendar and reminders show no "
                                        "access; install evolution-data-server"));
}

} // namespace

// The calendar part of the report on its own, with events taken as needed. Only the bus is filled
// in; the other facts keep their defaults. Without a bus the result is a single FAIL line, with
// one it is the bus line followed by the server line.
QStringList DoctorReport::eventStoreLines(bool sessionBus) {
    DesktopFacts facts;
    facts.sessionBus = sessionBus;
    Lines out;
    checkEventStore(out, facts, true, false);
    return out.lines;
}

// Explains why the weather tile has no fresh reading. The result is empty when there is nothing to
// explain, otherwise it starts with one FAIL line, and a missing place adds a second line about
// GeoClue.
QStringList DoctorReport::weatherLines(WeatherStatus status, bool systemBus) {
    QString what;
    // There is no default branch, so a compiler that checks enum switches can point out a new
    // status that has no text here.
    switch (status) {
    case WeatherStatus::current:
    case WeatherStatus::unavailable:
        return {};
    case WeatherStatus::needCity:
    case WeatherStatus::locationUnavailable:
        what = QCoreApplication::translate(
            "Doctor", "no place to show the weather for; type a city in Ovelin's settings "
                      "(Appearance), or allow location in the desktop's privacy settings");
        break;
    case WeatherStatus::cityNotFound:
        what = QCoreApplication::translate(
            "Doctor", "Open-Meteo knows no place by the city set in Ovelin's settings "
                      "(Appearance); check its spelling, or try a larger town nearby");
        break;
    case WeatherStatus::offline:
        what = QCoreApplication::translate(
            "Doctor", "no answer from Open-Meteo (api.open-meteo.com); check the network "
                      "connection; the tile keeps the last reading with its age and tries "
                      "again by itself");
        break;
    case WeatherStatus::serviceError:
        what = QCoreApplication::translate(
            "Doctor", "Open-Meteo answered with something other than weather (the service may "
                      "be down, or a proxy or captive portal answered instead); the tile tries "
                      "again by itself");
        break;
    }
    Lines out;
    out.add(Mark::fail, QCoreApplication::translate("Doctor", "Weather"), what);
    // Both statuses mean that no place is known, so the way to get one automatically is worth a
    // line. Only the presence of the system bus is known here, not whether GeoClue is on it, hence
    // plain information instead of ok.
    if (status == WeatherStatus::needCity || status == WeatherStatus::locationUnavailable) {
        out.add(systemBus ? Mark::info : Mark::note, QStringLiteral("GeoClue"),
                systemBus ? QCoreApplication::translate(
                                "Doctor", "finds your location when geoclue-2.0 is installed "
                                          "and allows it")
                          : QCoreApplication::translate(
                                "Doctor", "no system bus; install dbus and geoclue-2.0, or set "
                                          "a city"));
    }
    return out.lines;
}

// Turns the collected facts and the settings check into the full report. It first works out which
// feeds the widgets need, then goes through display, desktop services, themes and settings in the
// order they are printed, and finally draws the verdict from the failure count. Besides its
// arguments it reads the DISPLAY variable and the path of the running program, both for message
// texts only.
DoctorReport DoctorReport::diagnose(const DesktopFacts& facts, const SettingsFileCheck& settings) {
    // What is in use: every display's widgets; the defaults until a valid document exists.
    DockPreferences preferences = settings.preferences.value_or(DockPreferences{});
    // A set, since the same widget may be on several displays and its needs count once.
    QSet<DockWidget> widgets;
    for (const DockDisplayPreferences& display : std::as_const(preferences.displays)) {
        for (DockWidget widget : display.widgets)
            widgets.insert(widget);
    }
    // The defaults stand in only when no display is listed at all. A listed display with an empty
    // widget list adds nothing, so its user is not told of pieces needed by widgets that were
    // removed.
    if (preferences.displays.isEmpty()) {
        for (DockWidget widget : DockDisplayPreferences::defaultWidgets())
            widgets.insert(widget);
    }
    // These four flags are what turns a missing service from a note into a failure further down.
    const bool events = needsFeed(widgets, WidgetFeed::agenda);
    const bool music = needsFeed(widgets, WidgetFeed::music);
    // A city typed by hand makes the location unnecessary. A city of blanks only is trimmed to
    // nothing and counts as not set, so GeoClue is still needed then.
    const bool location = needsFeed(widgets, WidgetFeed::weather) &&
                          preferences.manualWeatherCity.trimmed().isEmpty();
    const bool timer = needsFeed(widgets, WidgetFeed::pomodoro);

    Lines out;
    // This is the backend chosen for the bars, not the mere presence of a Wayland display: under
    // XWayland a Wayland display exists and this is still false. The sections below depend on the
    // difference.
    const bool onWayland = facts.backend.backend == DisplayBackend::wayland;
    if (facts.waylandDisplay) {
        if (onWayland) {
            out.add(Mark::ok, QCoreApplication::translate("Doctor", "Wayland display"),
                    QCoreApplication::translate(
                        "Doctor", "%1; its compositor offers the layer shell: each bar sits at "
                                  "its edge and, with auto-hide off, keeps it free of windows")
                        .arg(*facts.waylandDisplay));
        } else {
            // With a layer shell on offer, the choice of X11 had another cause, and the backend's
            // own reason is shown. Without one, the missing layer shell is the explanation.
            out.add(
                Mark::note, QCoreApplication::translate("Doctor", "Wayland display"),
                QCoreApplication::translate("Doctor", "%1, but Ovelin runs through XWayland: %2")
                    .arg(*facts.waylandDisplay,
                         facts.wayland.layerShell
                             ? facts.backend.reason
                             : QCoreApplication::translate(
                                   "Doctor",
                                   "its compositor has no layer shell (GNOME has none), so "
                                   "it places the bars itself, keeps no room free for them, "
                                   "and windows of Wayland-only applications show no "
                                   "running indicators")));
        }
    }
    if (onWayland) {
        out.add(Mark::info, QCoreApplication::translate("Doctor", "X11 display"),
                QCoreApplication::translate("Doctor", "not needed on this compositor"));
        const QString running = QCoreApplication::translate("Doctor", "Running applications");
        // The sources are tried in a fixed order, and the first one present gives the line. The
        // KWin branch is reached only when neither list is offered, so its advice about the
        // desktop entry appears just where it can help. The path in it is the link /proc/self/exe
        // resolved to the real program file.
        if (facts.wayland.plasmaWindows)
            out.add(Mark::ok, running,
                    QCoreApplication::translate(
                        "Doctor", "KWin lists its windows to Ovelin (KDE Plasma window "
                                  "management); running and urgent applications show on the bars"));
        else if (facts.wayland.foreignToplevels)
            out.add(Mark::ok, running,
                    QCoreApplication::translate(
                        "Doctor", "the compositor lists its windows (wlr foreign toplevel "
                                  "management); running applications show on the bars"));
        else if (facts.wayland.kwin)
            out.add(Mark::note, running,
                    QCoreApplication::translate(
                        "Doctor",
                        "KWin keeps its window list from Ovelin: it gives it only to a program "
                        "whose desktop entry has X-KDE-Wayland-Interfaces="
                        "org_kde_plasma_window_management and Exec=%1 (this program); the bars "
                        "show pinned applications only")
                        .arg(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()));
        else
            out.add(Mark::note, running,
                    QCoreApplication::translate("Doctor",
                                                "the compositor lists no windows to other "
                                                "programs; the bars show pinned applications "
                                                "only"));
        // A limit of the platform and not a missing piece, so it is a note and does not affect the
        // verdict.
        out.add(Mark::note, QStringLiteral("Super+1…9"),
                QCoreApplication::translate(
                    "Doctor", "cannot be taken on Wayland, where only the compositor binds "
                              "keys for the whole desktop"));
    } else {
        // Off Wayland the bars cannot exist without an X11 display, so it is needed whatever the
        // widgets are. Both texts are built before one is picked, which is why the display's name
        // needs a fallback here.
        out.check(facts.display.has_value(), true,
                  QCoreApplication::translate("Doctor", "X11 display"),
                  facts.display.value_or(QString()),
                  QCoreApplication::translate(
                      "Doctor", "none reachable (DISPLAY=\"%1\"); Ovelin runs inside an X11 "
                                "desktop session or on a Wayland compositor with the layer "
                                "shell")
                      .arg(qEnvironmentVariable("DISPLAY")));
    }
    if (onWayland) {
        // Only a StatusNotifier host counts on Wayland; any other value is reported as none. The
        // commands do the same work as the tray menu, so this stays a note.
        out.check(
            facts.trayHost == DesktopFacts::TrayHost::statusNotifier, false,
            QCoreApplication::translate("Doctor", "Tray host"),
            QCoreApplication::translate("Doctor", "StatusNotifier host; the tray menu is there"),
            QCoreApplication::translate(
                "Doctor", "none; the tray icon cannot show, use \"ovelin --settings\" and "
                          "the other commands instead; Plasma's panel and waybar's tray "
                          "module host it"));
    }
    // Skipped when no display could be reached: the checks inside ask about things on that
    // display, and would only repeat the failure already reported above.
    if (facts.display && !onWayland) {
        // Of the checks in this block, this is the one that can fail. The others have a fallback
        // that their texts describe, so they give notes at worst.
        out.check(!facts.windowManager.isEmpty(), true,
                  QCoreApplication::translate("Doctor", "Window manager"), facts.windowManager,
                  QCoreApplication::translate(
                      "Doctor", "none announces itself (_NET_SUPPORTING_WM_CHECK); running "
                                "applications cannot be listed or activated; install a window "
                                "manager, e.g. openbox"));
        out.check(facts.compositor, false, QCoreApplication::translate("Doctor", "Compositor"),
                  QCoreApplication::translate("Doctor", "running; bars are translucent"),
                  QCoreApplication::translate(
                      "Doctor", "none; bars are cut to their rounded outline, without "
                                "translucency; install picom or xcompmgr, or turn on your "
                                "desktop's compositor"));
        out.check(facts.xinput2, false, QCoreApplication::translate("Doctor", "XInput2"),
                  QCoreApplication::translate(
                      "Doctor", "present; auto-hide follows the pointer without polling"),
                  QCoreApplication::translate(
                      "Doctor", "missing from the X server; auto-hide asks for the pointer "
                                "position many times a second"));
        // With no host at all this picks the XEmbed name too, but the check below then prints its
        // other text and the name is not shown.
        const QString tray = facts.trayHost == DesktopFacts::TrayHost::statusNotifier
                                 ? QCoreApplication::translate("Doctor", "StatusNotifier host")
                                 : QCoreApplication::translate("Doctor", "XEmbed system tray");
        out.check(facts.trayHost != DesktopFacts::TrayHost::none, false,
                  QCoreApplication::translate("Doctor", "Tray host"),
                  QCoreApplication::translate("Doctor", "%1; the tray menu is there").arg(tray),
                  QCoreApplication::translate(
                      "Doctor", "none; the tray icon cannot show, use \"ovelin --settings\" "
                                "and the other commands instead; install a panel with a tray, "
                                "e.g. tint2, or gnome-shell-extension-appindicator on GNOME"));
        const QString keys = QStringLiteral("Super+1…9");
        // No taken keys is the good case and is tested first. If some are taken, a running Ovelin
        // may be the holder, so the keys are blamed on another program only when it is not
        // running.
        if (facts.numberKeysTaken.isEmpty()) {
            out.add(Mark::ok, keys,
                    QCoreApplication::translate(
                        "Doctor", "available; they open the applications of the bar under "
                                  "the pointer"));
        } else if (facts.ovelinRunning) {
            out.add(Mark::info, keys,
                    QCoreApplication::translate(
                        "Doctor", "held while Ovelin runs (it takes those no other program "
                                  "holds); quit it to see whether another program holds any"));
        } else {
            // Digits 1 and 4 become "Super+1, Super+4" in the message.
            QStringList taken;
            for (int digit : facts.numberKeysTaken)
                taken << QStringLiteral("Super+%1").arg(digit);
            out.add(Mark::note, keys,
                    QCoreApplication::translate(
                        "Doctor", "taken by another program (%1); Ovelin leaves those keys "
                                  "to it")
                        .arg(taken.join(QStringLiteral(", "))));
        }
    }

    // From here on the checks apply to both backends.
    checkEventStore(out, facts, events, music);
    if (facts.sessionBus) {
        // Players come and go, so an empty list is information, not a missing piece. The line is
        // left out without a session bus, over which the players would be found.
        out.add(Mark::info, QCoreApplication::translate("Doctor", "Music players"),
                facts.mprisPlayers.isEmpty()
                    ? QCoreApplication::translate(
                          "Doctor", "none running (Spotify and Cider appear once started)")
                    : facts.mprisPlayers.join(QStringLiteral(", ")));
    }
    // Needed only for a weather widget without a city. The text for the missing case depends on
    // the system bus, since without one dbus has to be installed as well.
    out.check(facts.geoclue, location, QCoreApplication::translate("Doctor", "GeoClue"),
              QCoreApplication::translate("Doctor", "available; the weather follows your location"),
              facts.systemBus
                  ? QCoreApplication::translate(
                        "Doctor", "not on the system bus; the weather needs a city set in "
                                  "the settings; install geoclue-2.0")
                  : QCoreApplication::translate(
                        "Doctor", "no system bus; the weather needs a city set in the "
                                  "settings; install dbus and geoclue-2.0"));
    // An empty domain means that the caller found no dock, so the dock fields have to be filled in
    // before the diagnosis runs. Having no dock to hide is a note.
    out.check(!facts.dockDomain.isEmpty(), false,
              QCoreApplication::translate("Doctor", "Desktop dock"),
              QCoreApplication::translate(
                  "Doctor", "%1 at the bar's edge (settings %2); Hide System Dock hides it")
                  .arg(facts.dockName, facts.dockDomain),
              QCoreApplication::translate(
                  "Doctor", "no dock or panel Ovelin knows at the bar's edge; Hide System Dock "
                            "has nothing to hide (GNOME: gnome-shell-extension-dashtodock; "
                            "Plank and the Xfce, Cinnamon, MATE and Plasma panels are found by "
                            "their settings)"));
    // The mark depends on Adwaita alone, because the symbols come from it. With Adwaita present, a
    // chosen theme "Foo" that is not installed still gives an ok line, whose text says that the
    // icons come from Adwaita instead.
    out.check(facts.adwaitaInstalled, true, QCoreApplication::translate("Doctor", "Icon theme"),
              facts.iconTheme == QLatin1String("Adwaita")
                  ? facts.iconTheme
                  : (facts.iconThemeInstalled
                         ? QCoreApplication::translate("Doctor", "%1; symbols from Adwaita")
                         : QCoreApplication::translate(
                               "Doctor", "%1 is not installed; icons come from Adwaita"))
                        .arg(facts.iconTheme),
              QCoreApplication::translate(
                  "Doctor", "Adwaita is missing; symbols are drawn plainly and applications "
                            "without their own icon look generic; install adwaita-icon-theme"));
    // A failure only when a widget in use needs the timer; otherwise a missing sound theme is a
    // note.
    out.check(facts.soundThemeInstalled, timer,
              QCoreApplication::translate("Doctor", "Sound theme"), facts.soundTheme,
              QCoreApplication::translate("Doctor",
                                          "none installed; the timer ends silently; install "
                                          "sound-theme-freedesktop"));
    // An error that is present means sounds cannot be played, hence the negation. The outcome is
    // at worst a note, even with a timer in use. The fallback text is needed because the message
    // is built in the good case too.
    out.check(!facts.soundError, false, QStringLiteral("libcanberra"),
              QCoreApplication::translate("Doctor", "can play sounds"),
              QCoreApplication::translate(
                  "Doctor", "cannot play (%1); the timer ends silently; a sound server "
                            "(pipewire-pulse or pulseaudio) with libcanberra-pulse plays them")
                  .arg(facts.soundError.value_or(QString())));

    // Each state gives one line on the file itself, and only the valid state can add a second.
    switch (settings.state) {
    // No file is the normal state before the first start, so it is ok and not a failure.
    case SettingsFileCheck::State::missing:
        out.add(Mark::ok, QCoreApplication::translate("Doctor", "Settings"),
                QCoreApplication::translate("Doctor",
                                            "%1 not written yet; the first start shows the "
                                            "setup wizard")
                    .arg(settings.path));
        break;
    case SettingsFileCheck::State::unreadable:
        out.add(Mark::fail, QCoreApplication::translate("Doctor", "Settings"),
                QCoreApplication::translate("Doctor",
                                            "%1 cannot be read; Ovelin starts with defaults; "
                                            "check the file's owner and permissions")
                    .arg(settings.path));
        break;
    // The error already carries the line and column when they are known, as put together while the
    // file was read.
    case SettingsFileCheck::State::invalid:
        out.add(Mark::fail, QCoreApplication::translate("Doctor", "Settings"),
                QCoreApplication::translate("Doctor",
                                            "%1 is not valid (%2); Ovelin runs with defaults, "
                                            "leaves the file as it is and keeps it aside as "
                                            ".corrupt when a setting is changed")
                    .arg(settings.path, settings.error));
        break;
    case SettingsFileCheck::State::valid:
        out.add(Mark::ok, QCoreApplication::translate("Doctor", "Settings"),
                QCoreApplication::translate("Doctor", "%1 is valid; widgets in use: %2")
                    .arg(settings.path, widgetList(widgets)));
        // The rest of the document is still used, so this is a note and the verdict stays as it
        // was. The count goes to %n, which picks the plural form, and %1 takes the joined list.
        if (!settings.problems.isEmpty())
            out.add(Mark::note, QCoreApplication::translate("Doctor", "Settings"),
                    QCoreApplication::translate(
                        "Doctor", "%n value(s) could not be used and take their defaults: %1",
                        nullptr, int(settings.problems.size()))
                        .arg(settings.problems.join(QStringLiteral("; "))));
        break;
    }

    // Judged apart from the file: a valid file in a folder that cannot be written is still a
    // failure, since later changes could not be saved.
    const QString folder = QFileInfo(settings.path).absolutePath();
    out.add(settings.folderWritable ? Mark::ok : Mark::fail,
            QCoreApplication::translate("Doctor", "Settings folder"),
            settings.folderWritable
                ? QCoreApplication::translate("Doctor", "%1 can be written").arg(folder)
                : QCoreApplication::translate(
                      "Doctor", "%1 cannot be written; changes made in Ovelin are lost "
                                "when it quits; check the folder's owner, "
                                "permissions and free space")
                      .arg(folder));

    DoctorReport report;
    // The verdict is fixed here, so a new check has to be added above this point to count. Notes
    // and information do not matter to it.
    report.healthy = out.failures == 0;
    report.lines = out.lines;
    // The closing sentence has no mark of its own and is added to the report's copy of the lines,
    // after everything that was counted.
    report.lines << (report.healthy
                         ? QCoreApplication::translate("Doctor",
                                                       "Everything Ovelin uses here is in place.")
                         //: FAIL is the mark at the start of those lines; it stays
                         : QCoreApplication::translate("Doctor",
                                                       "%n missing piece(s) marked FAIL affect "
                                                       "what you use.",
                                                       nullptr, out.failures));
    return report;
}

// Runs the whole check and prints it to standard output. Returns the process's exit status: 0 when
// nothing failed, 1 otherwise, so scripts can use it. The argument lists the translation
// catalogues and is used for the language line only.
int runDoctor(const QStringList& catalogues) {
    // Not const, because the two dock fields are filled in below, once the settings are known.
    DesktopFacts facts = probeDesktop();
    const SettingsFileCheck settings = SettingsFileCheck::read(FilePreferencesStore::defaultPath());
    // The dock the tray's Hide System Dock would change now.
    const LinuxDesktopDocks docks(qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                                  facts.sessionBus ? QDBusConnection::sessionBus()
                                                   : QDBusConnection(QString()));
    // The bar's edge comes from the settings, or from the default preferences when the file gave
    // none, which is why the settings are read first. If nothing is found, the dock fields stay as
    // the probe left them.
    if (const std::optional<FoundDock> dock = docks.find(
            DesktopSystemDock::barEdge(settings.preferences.value_or(DockPreferences{})))) {
        facts.dockName = dock->name;
        facts.dockDomain = dock->domain->path();
    }
    const DoctorReport report = DoctorReport::diagnose(facts, settings);
    // The text is written as UTF-8 whatever the locale, here and for the lines below.
    std::fputs((CommandLine::versionText() + u'\n').toUtf8().constData(), stdout);
    // The language line is printed between the version and the report and is not part of the
    // diagnosis, so it cannot affect the verdict. "C" stands in when the system names no language.
    const QString language =
        QStringLiteral("    ") +
        QCoreApplication::translate("Doctor", "Language: %1; %2")
            .arg(QLocale::system().uiLanguages().value(0, QStringLiteral("C")),
                 catalogues.isEmpty()
                     ? QCoreApplication::translate("Doctor", "no catalogue; the texts are English")
                     : QCoreApplication::translate("Doctor", "catalogues %1")
                           .arg(catalogues.join(QStringLiteral(", "))));
    std::fputs((language + u'\n').toUtf8().constData(), stdout);
    for (const QString& line : report.lines)
        std::fputs((line + u'\n').toUtf8().constData(), stdout);
    return report.healthy ? 0 : 1;
}

} // namespace ovelin
