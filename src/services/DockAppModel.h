#pragma once

#include "model/DockPreferences.h"
#include "model/Music.h"
#include "model/Time.h"
#include "model/Weather.h"
#include "platform/api/ClockJumps.h"
#include "platform/api/EventStore.h"
#include "platform/api/ScreenWatch.h"
#include "platform/api/Screens.h"
#include "platform/api/SystemServices.h"
#include "platform/api/Workspace.h"
#include "services/Applications.h"
#include "services/CalendarService.h"

#include <QDate>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

namespace ovelin {

class ActivityMeters;
class Applications;
class FocusShortcut;
class PomodoroTimer;
class PreferencesDocument;
struct PreferencesNotice;
class WeatherService;
class MusicService;
struct WidgetRefreshNeeds;

// A dock action that failed: which one, and why (a text for the user, in their language).
struct ActionError {
    enum class Action {
        enableLaunchAtLogin,
        disableLaunchAtLogin,
        open, // an application, a file or a location from the bar
        pin   // not an application, or the dock is full
    };
    Action action;
    QString reason;
    bool operator==(const ActionError&) const = default;
};

// Data sources the later service layers fill in; each may be absent, and then the model keeps
// its initial values. All are called and answer on the main thread.
struct DockAppModelServices {
    PreferencesStore* store = nullptr; // required
    const Clock* clock = nullptr;      // required
    Screens* screens = nullptr;        // required
    Workspace* workspace = nullptr;    // required
    Autostart* autostart = nullptr;
    SystemSamplers* samplers = nullptr;
    Sounds* sounds = nullptr;
    WeatherService* weather = nullptr;
    CalendarService* calendar = nullptr;
    MusicService* music = nullptr;
    ScreenWatch* screenWatch = nullptr;     // absent: the screens always count as seen
    ClockJumps* clockJumps = nullptr;       // absent: waits for the wall clock stay short
    FocusShortcut* focusShortcut = nullptr; // absent: the stored key is kept, not held
};

// Whether the stored focus key works: held, taken by another program (or not on the keyboard),
// none chosen, or not possible on this display server.
enum class FocusShortcutState { held, taken, none, unavailable };

// The single observable model. Every observable value has a getter and a change signal
// emitted on the main thread. Every user action ends in one of its operations, which delegate to
// the model's parts: the settings document (saves, the display update sequence), the
// applications (running set, launching, windows), the activity meters, the pomodoro and the
// weather, calendar and music services. Lives on the main thread; owned by the composition root.
class DockAppModel : public QObject {
    Q_OBJECT
public:
    // Loads the stored document, sets the countdown, starts the timers and first fetches.
    explicit DockAppModel(const DockAppModelServices& services, QObject* parent = nullptr);
    ~DockAppModel() override;

    // Stands for the panel controller's refresh; set by the composition root.
    void setPanelRefresh(std::function<void()> refresh) { panelRefresh_ = std::move(refresh); }
    void refreshPanels();

    // Observable values.
    const DockPreferences& preferences() const;
    // The displays whose bars can be seen now (not hidden by auto-hide or from the tray), from
    // the panels. Timers that only change what is drawn run for these alone, and none while
    // the screens are blanked or the session is locked.
    void setVisibleDisplays(const QSet<QString>& displayIDs);
    // The display the settings edit; follows to the main display when it is unplugged.
    QString selectedDisplayID() const { return selectedDisplayID_; }
    const QMap<MusicPlayer, MusicPlayback>& musicPlayback() const { return musicPlayback_; }
    // Why the last weather load failed; current once a reading arrives, until a later load
    // fails.
    WeatherStatus weatherStatus() const { return weatherStatus_; }
    std::optional<WeatherReading> weatherReading() const { return weatherReading_; }
    // When the reading arrived, by the model's clock.
    std::optional<Instant> weatherReadingTime() const { return weatherReadingTime_; }
    const QSet<QString>& runningApplicationPaths() const;
    // Running applications without a desktop entry, by WM_CLASS (no paths: they cannot be
    // pinned), sorted by name.
    const QList<WindowGroup>& runningWindowGroups() const;
    // The same as one display's bar counts them: with its "only this workspace" or "only this
    // display" switch on, the applications with a window it shows.
    QSet<QString> runningApplicationPathsOn(const QString& displayID) const;
    QList<WindowGroup> runningWindowGroupsOn(const QString& displayID) const;
    // Which windows that bar counts.
    WindowFilter windowFilter(const QString& displayID) const;
    // Whether windows say their workspace, so that "only this workspace" can work.
    bool knowsWorkspaces() const;
    // Whether bars that make way for windows know every window's frame, or only which are
    // maximised or fullscreen.
    bool knowsWindowGeometry() const;
    // Entry paths and group keys whose windows ask for attention.
    const QSet<QString>& urgentApplicationPaths() const;
    const QSet<QString>& urgentWindowGroups() const;
    bool hasCalendarAccess() const { return calendarSummary().hasAccess; }
    bool hasRemindersAccess() const { return remindersSummary().hasAccess; }
    // Where the calendar and reminders tiles stand, and their next items.
    // As the calendar service holds them; without one, access is still needed.
    const EventSummary& calendarSummary() const;
    const EventSummary& remindersSummary() const;
    // The last dock action that failed, until one of its kind succeeds.
    std::optional<ActionError> actionError() const { return actionError_; }
    // Whether the autostart entry exists now.
    // The program the login entry starts; empty without autostart.
    QString loginProgram() const;
    bool launchesAtLogin() const;
    // Set while the last save of the settings failed (the file on disk is the one before).
    std::optional<QString> saveError() const;
    // About the stored settings document when it could not be read, or not whole; shown in the
    // settings window and told once at start.
    std::optional<PreferencesNotice> preferencesNotice() const;
    // Why the last refused settings change was not made (it would have made the document
    // unsavable); cleared by the next change that is made.
    std::optional<QString> refusedChange() const;

    // What views may read of the platform: names and icons of applications, the displays, the
    // time, and whether the desktop asks for reduced motion (a cached flag, cheap to read).
    const ApplicationDirectory& directory() const { return *services_.workspace; }
    // A pinned application's name: its entry's Name, or the last one it had once it is
    // uninstalled (else its file's name).
    QString applicationName(const QString& path) const;
    bool isApplicationInstalled(const QString& path) const;
    const Screens& screens() const { return *services_.screens; }
    const Clock& clock() const { return *services_.clock; }
    bool reduceMotion() const { return services_.workspace->reduceMotion(); }
    bool highContrast() const { return services_.workspace->highContrast(); }

    // Persistence and display configurations. The in-memory document is authoritative; every
    // change is written once changes have settled for the save delay (0, the default: at once).
    void setSaveDelay(int ms);
    // Writes a save that is still waiting, now (quit, signals, before reading the file back).
    void flushSave();
    DockDisplayPreferences activeDisplayPreferences() const;
    DockDisplayPreferences preferencesFor(const QString& displayID) const;
    // Gives every connected display a configuration and notes it as seen now; forgets the
    // configurations of displays seen longest ago past the remembered number.
    void ensureDisplayConfigurations();
    // openAtLogin: the wizard's choice, registered or removed like setLaunchAtLogin.
    void completeSetup(bool openAtLogin);
    void setSelectedDisplayID(const QString& id);
    void setPosition(DockPosition position);
    void setBarSize(double value);
    void setIconSize(double value);
    void setBackgroundOpacity(double value);
    void setAutoHide(bool on);
    // Which windows hide a bar that hides (with auto-hide on).
    void setHideForWindows(WindowOverlap overlap);
    // The key that takes the keyboard to a bar (portable key-sequence text, empty for none).
    void setFocusShortcut(const QString& sequence);
    FocusShortcutState focusShortcutState() const { return focusShortcutState_; }
    // Both at once: one save, one refresh.
    void setVisibility(bool autoHide, WindowOverlap overlap);
    // Runs the display update sequence with an arbitrary change of the selected display.
    void updateActiveDisplay(const std::function<void(DockDisplayPreferences&)>& change);
    // The same sequence for any display's configuration.
    void updateDisplay(const QString& displayID,
                       const std::function<void(DockDisplayPreferences&)>& change);
    void registerLaunchAtLogin();
    // Adds or removes the autostart entry; a failure lands in actionError.
    void setLaunchAtLogin(bool on);
    void openSystemDockSettings();
    // Whether the desktop has dock settings to open (GNOME's, Ubuntu Dock's).
    bool hasSystemDockSettings() const;

    // Pinned applications, widgets, launching.
    void pinApplication(const QUrl& url);
    void removePinnedApplication(const QString& path);
    void movePinnedApplication(const QString& path, int offset);
    void setWidget(DockWidget widget, bool enabled);
    void moveWidget(DockWidget widget, int offset);
    // From a display's bar (displayID), among the windows it counts.
    void launchOrActivate(const QString& path, const QString& displayID = {});
    void openSystemLocation(SystemLocation location);

    // What a tile's menu, middle click and wheel do with one application (its entry path); with
    // a display, among the windows its bar counts.
    QList<AppWindow> applicationWindows(const QString& path, const QString& displayID = {}) const;
    QList<DesktopAction> applicationActions(const QString& path) const;
    void activateWindow(quint32 window);
    // The entry's "new-window" action when it has one, else the entry launched again.
    void openNewWindow(const QString& path);
    void runApplicationAction(const QString& path, const QString& action);
    // Asks each of the application's windows to close.
    void quitApplication(const QString& path);
    // Activates the next (step > 0) or previous window in a fixed order of the application's
    // windows, starting from the most recent one; nothing with fewer than two windows.
    void cycleWindows(const QString& path, int step, const QString& displayID = {});
    // Pins or unpins on one display (the bar the user acted on), not the selected one.
    void setPinned(const QString& displayID, const QString& path, bool pinned);
    // Pins at a place of one display's pinned list, or moves it there when already pinned.
    void pinApplicationAt(const QString& displayID, const QString& path, int index);
    // The same for an application without an entry (a window group, by key).
    QList<AppWindow> groupWindows(const QString& key, const QString& displayID = {}) const;
    // Activates the group's most recent window.
    void activateGroup(const QString& key, const QString& displayID = {});
    void quitGroup(const QString& key);
    void cycleGroupWindows(const QString& key, int step, const QString& displayID = {});
    // Deletes the trash's content for good; a failure is reported as an opening failure is.
    void emptyTrash();

    // Refresh schedule and activity meters. Each timer runs only while a tile shown on a
    // connected display needs it: the 5 s one for activity tiles and music tiles whose player
    // is running, the other for calendar, reminders and weather tiles.
    void startRefreshTimer();
    bool isRefreshTimerRunning() const;
    // Whether a calendar or reminders tile is on a connected display's bar (set up).
    bool showsAgenda() const;
    bool isWidgetRefreshTimerRunning() const;
    // The wait before the calendar, reminders and weather are asked again; none when not running.
    std::optional<std::chrono::milliseconds> widgetRefreshInterval() const;
    // When they are asked again, by the model's clock; none when the timer is not running.
    std::optional<Instant> nextWidgetRefresh() const;
    void refreshSystemMetrics();

    // The parts views draw from directly, handed out by the composition root: the pomodoro
    // (every transition is saved at once) and the activity meters.
    PomodoroTimer& pomodoro() { return *pomodoro_; }
    ActivityMeters& meters() { return *meters_; }
    // Running applications, launching and files dropped on them.
    Applications& applications() { return *applications_; }
    void updatePomodoroSettings(const std::function<void(PomodoroSettings&)>& edit);

    // Weather, calendar, reminders, music (their services arrive later).
    void fetchWeather(bool force);
    void setManualWeatherCity(const QString& city);
    // False when the desktop has no location settings or they did not open.
    bool openWeatherLocationSettings();
    // A click on the weather tile: with a problem shown, its help (the desktop's location
    // settings for a refused location, where they open; else weatherHelpRequested); without
    // one, the location settings.
    void activateWeather();
    void fetchCalendar();
    void fetchReminders();
    void requestEventAccess(EventEntity entity, bool openSettingsIfDenied,
                            std::function<void()> onGranted = {});
    void requestInitialPermissions(std::function<void()> onEventAccessGranted = {});
    void fetchMusicPlayback();
    // Shown players worth reading on the five-second timer: those on the bus. The others are
    // read when the bus announces them.
    QSet<MusicPlayer> polledPlayers() const;
    void updatePlayback(MusicPlayer player, const MusicPlayback& playback);
    void controlMusic(MusicPlayer player, MusicCommand command);

Q_SIGNALS:
    void preferencesChanged();
    void focusShortcutStateChanged();
    void selectedDisplayIDChanged();
    void musicPlaybackChanged();
    void weatherStatusChanged();
    void weatherReadingChanged();
    void runningApplicationPathsChanged();
    void runningWindowGroupsChanged();
    // The window list changed: an application's windows may be more or fewer.
    void applicationWindowsChanged();
    // Windows moved, changed workspace, or the workspace changed: filtered bars re-read.
    void windowPlacesChanged();
    void highContrastChanged();
    void urgencyChanged();
    void hasCalendarAccessChanged();
    // Asking for access from a tile found the event store unavailable: show what to install.
    void eventStoreHelpRequested(EventEntity entity);
    // The weather tile was clicked while it showed this problem.
    void weatherHelpRequested(WeatherStatus status);
    void hasRemindersAccessChanged();
    void calendarSummaryChanged();
    void remindersSummaryChanged();
    void actionErrorChanged();
    void launchAtLoginChanged();
    // Opening an application or a location from the bar failed; message says what.
    void openFailed(const QString& message);
    void saveErrorChanged();
    // A change could not be written (each time); saveError() holds the same text.
    void saveFailed(const QString& message);
    void preferencesNoticeChanged();
    void refusedChangeChanged();
    // The local day the agenda reads changed (midnight, a resume); the calendar's date follows.
    void agendaDayChanged();
    // A pomodoro phase ended and the settings ask for a toast.
    void pomodoroToastRequested(PomodoroSession::Phase finished);

private:
    // Reads the players polledPlayers() names.
    void pollMusicPlayback();
    void followSelectedDisplay();
    // Keeps the names of installed pinned applications, and only of pinned ones.
    void rememberApplicationNames();
    void setActionError(std::optional<ActionError> error);
    // True, with the reason in actionError, when the display's pins are full and path is not
    // among them.
    bool pinsFull(const QString& displayID, const QString& path);
    void reportOpenFailure(const QString& message);
    void connectWeather();
    bool isVisible(const QString& displayID) const;
    // Of the connected displays; with visibleOnly, of those whose bar can be seen now.
    QSet<MusicPlayer> shownPlayers(bool visibleOnly = false) const;
    QList<DockWidget> shownWidgets(bool visibleOnly = false) const;
    void updateRefreshTimers();
    // shown: tiles on connected displays (the weather); seen: on bars that can be seen (the
    // agenda, whose texts only follow the clock).
    WidgetRefreshNeeds widgetRefreshNeeds(const QList<DockWidget>& shown,
                                          const QList<DockWidget>& seen) const;
    void clockJumped();
    void refreshWidgets();
    void applyCalendar();
    void applyReminders();

    DockAppModelServices services_;
    std::function<void()> panelRefresh_;

    PreferencesDocument* document_; // child
    Applications* applications_;    // child
    ActivityMeters* meters_;        // child
    PomodoroTimer* pomodoro_;       // child; keeps its session in the document
    QString selectedDisplayID_;
    QMap<MusicPlayer, MusicPlayback> musicPlayback_;
    WeatherStatus weatherStatus_ = WeatherStatus::unavailable;
    std::optional<WeatherReading> weatherReading_;
    std::optional<Instant> weatherReadingTime_;
    std::optional<Instant> widgetRefreshDue_;
    // Access as last announced: a change of the services' summaries that flips it is told apart.
    bool calendarAccess_ = false;
    bool remindersAccess_ = false;
    std::optional<ActionError> actionError_;

    QTimer* refreshTimer_ = nullptr;
    QTimer* widgetRefreshTimer_ = nullptr;
    // Whether any display shows the activity tile, as of the last updateRefreshTimers(), which
    // follows every change of preferences and screens.
    bool activityShown_ = false;
    bool agendaSeen_ = false;
    FocusShortcutState focusShortcutState_ = FocusShortcutState::unavailable;
    void applyFocusShortcut();
    bool weatherAsked_ = false; // a weather tile was shown once // the same for a calendar or
                                // reminders tile on a seen bar
    // The displays whose bars are shown now; unknown (every connected one counts) until the
    // panels first say.
    std::optional<QSet<QString>> visibleDisplays_;
    bool screenSeen_ = true; // as the screen watch last said
    QDate agendaDay_;        // the day of the agenda's last read (at start, on a timer or asked)
    bool didRequestInitialPermissions_ = false;
};

} // namespace ovelin
