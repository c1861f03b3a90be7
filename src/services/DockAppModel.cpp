/*
 * Joins the bar's services into one model that tiles and settings read, change and listen to.
 * Edits go to the preferences document, whose change signal comes back here to re-plan the timers
 * and the focus shortcut. One repeating timer serves the meters and music progress, a single-shot
 * one the agenda and weather; updateRefreshTimers decides on both from the widgets on connected
 * displays and from those that can be seen. Application and window calls are passed to
 * Applications with a filter built from the display's settings. Store, clock, screens and
 * workspace must be present, while calls for a missing optional service do nothing.
 */
#include "services/DockAppModel.h"
#include "platform/api/FocusShortcut.h"

#include "services/ActivityMeters.h"
#include "services/Applications.h"
#include "services/PomodoroTimer.h"
#include "services/PreferencesDocument.h"

#include "model/DisplayIdentifier.h"
#include "model/LocalTime.h"
#include "services/CalendarService.h"
#include "services/MusicService.h"
#include "services/PinnablePath.h"
#include "services/WeatherService.h"
#include "services/WidgetRefreshSchedule.h"

#include <QMetaObject>
#include <algorithm>
#include <utility>

namespace ovelin {

namespace {
// An action's failure from the platform's reason; none when it succeeded.
std::optional<ActionError> failure(ActionError::Action action,
                                   const std::optional<QString>& reason) {
    // No reason means success, so passing the result to setActionError also clears the error of an
    // earlier attempt.
    if (!reason)
        return std::nullopt;
    return ActionError{action, *reason};
}

constexpr int kRefreshIntervalMs = 5000;

QDate localDate(Instant t) {
    return localDateTime(t).date();
}

} // namespace

// pomodoro_ takes the document's values while it is being built and commits through the same
// document, so document_ has to be initialised before it. The parts are children of the model and
// are deleted with it.
DockAppModel::DockAppModel(const DockAppModelServices& services, QObject* parent)
    : QObject(parent), services_(services),
      document_(new PreferencesDocument(*services.store, this)),
      applications_(new Applications(*services.workspace, this)),
      meters_(new ActivityMeters(services.samplers, *services.clock, this)),
      pomodoro_(new PomodoroTimer(
          document_->values(), *services.clock, services.sounds, [this] { document_->commit(); },
          this)) {
    // These four are used without a null test from here on; the optional services are tested
    // before each use.
    Q_ASSERT(services_.store && services_.clock && services_.screens && services_.workspace);

    // With no main display known yet a fallback id stands in, so that edits have a configuration
    // to go to. followSelectedDisplay moves the selection to a real display once the screens
    // change.
    const std::optional<ScreenInfo> main = services_.screens->mainScreen();
    selectedDisplayID_ = main ? main->id : DisplayIdentifier::mainFallback;

    connect(document_, &PreferencesDocument::changed, this, &DockAppModel::preferencesChanged);
    connect(document_, &PreferencesDocument::saveErrorChanged, this,
            &DockAppModel::saveErrorChanged);
    connect(document_, &PreferencesDocument::saveFailed, this, &DockAppModel::saveFailed);
    connect(document_, &PreferencesDocument::noticeChanged, this,
            &DockAppModel::preferencesNoticeChanged);
    connect(document_, &PreferencesDocument::refusedChangeChanged, this,
            &DockAppModel::refusedChangeChanged);
    // The pomodoro timer works on the document's values, so a change of the document from
    // elsewhere may be a change of its session too.
    connect(document_, &PreferencesDocument::changed, pomodoro_, &PomodoroTimer::sessionChanged);
    connect(pomodoro_, &PomodoroTimer::toastRequested, this, &DockAppModel::pomodoroToastRequested);
    connect(applications_, &Applications::runningPathsChanged, this,
            &DockAppModel::runningApplicationPathsChanged);
    connect(applications_, &Applications::runningGroupsChanged, this,
            &DockAppModel::runningWindowGroupsChanged);
    connect(applications_, &Applications::urgencyChanged, this, &DockAppModel::urgencyChanged);
    connect(applications_, &Applications::openFailed, this, &DockAppModel::reportOpenFailure);

    // The workspace reports window-list changes as they happen; follow them at once rather than
    // waiting for the next five-second refresh.
    connect(services_.workspace, &Workspace::runningApplicationsChanged, applications_,
            &Applications::refresh);
    // Connected after Applications::refresh on purpose of order: Qt calls the slots of one signal
    // in the order they were connected, so whoever hears applicationWindowsChanged finds the
    // running set already re-read.
    connect(services_.workspace, &Workspace::runningApplicationsChanged, this,
            &DockAppModel::applicationWindowsChanged);
    connect(services_.workspace, &Workspace::windowPlacesChanged, this,
            &DockAppModel::windowPlacesChanged);
    connect(services_.workspace, &Workspace::highContrastChanged, this,
            &DockAppModel::highContrastChanged);
    if (services_.music) {
        connect(services_.music, &MusicService::playbackRead, this, &DockAppModel::updatePlayback);
        // A player leaving the bus stops the five-second reads; its return starts them again.
        connect(services_.music, &MusicService::runningChanged, this,
                &DockAppModel::updateRefreshTimers);
    }

    if (ScreenWatch* watch = services_.screenWatch) {
        screenSeen_ = watch->isSeen();
        // Blanking and locking rest the timers as hiding every bar does; unblanking reads at
        // once what is shown.
        connect(watch, &ScreenWatch::seenChanged, this, [this](bool seen) {
            screenSeen_ = seen;
            updateRefreshTimers();
        });
    }

    if (ClockJumps* jumps = services_.clockJumps)
        connect(jumps, &ClockJumps::jumped, this, &DockAppModel::clockJumped);

    connectWeather();
    if (services_.calendar) {
        connect(services_.calendar, &CalendarService::calendarChanged, this,
                &DockAppModel::applyCalendar);
        connect(services_.calendar, &CalendarService::remindersChanged, this,
                &DockAppModel::applyReminders);
        connect(services_.calendar, &CalendarService::helpRequested, this,
                &DockAppModel::eventStoreHelpRequested);
        // The service may hold summaries from before these connections, so both are taken over
        // once by hand. The timers do not exist yet, and updateRefreshTimers returns at once if
        // access turns out to have changed.
        applyCalendar();
        applyReminders();
    }

    // While startRefreshTimer runs, agendaDay_ is still null, so a visible agenda tile does not
    // start a read of its own there. The two fetches after it are the first read and set the day.
    startRefreshTimer();
    fetchCalendar();
    fetchReminders();
}

DockAppModel::~DockAppModel() {
    // A write still waiting for its delay goes out while the document exists. The city source
    // given to the weather service captures this model, so it is replaced by an empty one before
    // the model goes.
    flushSave();
    if (services_.weather)
        services_.weather->setCitySource({});
}

void DockAppModel::refreshPanels() {
    if (panelRefresh_)
        panelRefresh_();
}

// Persistence and display configurations.

void DockAppModel::setSaveDelay(int ms) {
    document_->setSaveDelay(ms);
}

void DockAppModel::flushSave() {
    document_->flush();
}

DockDisplayPreferences DockAppModel::activeDisplayPreferences() const {
    return document_->display(selectedDisplayID_);
}

DockDisplayPreferences DockAppModel::preferencesFor(const QString& displayID) const {
    return document_->display(displayID);
}

void DockAppModel::ensureDisplayConfigurations() {
    // addDisplays needs the main display's id beside the list, so without a main display nothing
    // is added; a later call can make up for it.
    const std::optional<ScreenInfo> main = services_.screens->mainScreen();
    if (!main)
        return;
    QList<QString> ids;
    for (const ScreenInfo& screen : services_.screens->screens())
        ids << screen.id;
    document_->addDisplays(ids, main->id, services_.clock->now());
}

// The order matters in several places. The main display gets a default configuration unless it has
// one, and is selected before the commit tells listeners. ensureDisplayConfigurations then takes
// care of the other displays. setupComplete has to be true before fetchMusicPlayback, which does
// nothing while setup is unfinished.
void DockAppModel::completeSetup(bool openAtLogin) {
    const std::optional<ScreenInfo> main = services_.screens->mainScreen();
    const QString id = main ? main->id : DisplayIdentifier::mainFallback;
    DockPreferences& document = document_->values();
    if (!document.displays.contains(id))
        document.displays.insert(id, DockDisplayPreferences());
    document.setupComplete = true;
    setSelectedDisplayID(id);
    document_->commit();
    ensureDisplayConfigurations();
    setLaunchAtLogin(openAtLogin);
    fetchMusicPlayback();
}

void DockAppModel::followSelectedDisplay() {
    const QList<ScreenInfo> screens = services_.screens->screens();
    // An empty screen list leaves the selection alone, as there is nothing to move it to. With A
    // selected and only B (main) and C connected, the selection goes to B; without a known main
    // display it goes to the first in the list.
    if (screens.isEmpty() || std::any_of(screens.begin(), screens.end(), [this](const auto& s) {
            return s.id == selectedDisplayID_;
        }))
        return;
    // The display being edited was unplugged: edits go to the main display from now on.
    const std::optional<ScreenInfo> main = services_.screens->mainScreen();
    setSelectedDisplayID(main ? main->id : screens.first().id);
}

void DockAppModel::setVisibleDisplays(const QSet<QString>& displayIDs) {
    // visibleDisplays_ is an optional, and an unset one differs from an empty set. A first call
    // with no displays therefore counts as a change and rests the timers.
    if (visibleDisplays_ == displayIDs)
        return;
    visibleDisplays_ = displayIDs;
    updateRefreshTimers();
}

bool DockAppModel::isVisible(const QString& displayID) const {
    // Until setVisibleDisplays is first called every display counts as visible, while an empty set
    // means that none is. A blanked or locked screen overrides both.
    return screenSeen_ && (!visibleDisplays_ || visibleDisplays_->contains(displayID));
}

void DockAppModel::setSelectedDisplayID(const QString& id) {
    if (selectedDisplayID_ == id)
        return;
    selectedDisplayID_ = id;
    Q_EMIT selectedDisplayIDChanged();
}

void DockAppModel::setPosition(DockPosition position) {
    updateActiveDisplay([position](DockDisplayPreferences& d) { d.position = position; });
}

void DockAppModel::setBarSize(double value) {
    updateActiveDisplay([value](DockDisplayPreferences& d) { d.barSize = value; });
}

void DockAppModel::setIconSize(double value) {
    updateActiveDisplay([value](DockDisplayPreferences& d) { d.iconSize = value; });
}

void DockAppModel::setBackgroundOpacity(double value) {
    updateActiveDisplay([value](DockDisplayPreferences& d) { d.backgroundOpacity = value; });
}

void DockAppModel::setAutoHide(bool on) {
    document_->edit([on](DockPreferences& p) { p.autoHide = on; });
    refreshPanels();
}

void DockAppModel::setHideForWindows(WindowOverlap overlap) {
    document_->edit([overlap](DockPreferences& p) { p.hideForWindows = overlap; });
    refreshPanels();
}

void DockAppModel::setFocusShortcut(const QString& sequence) {
    document_->edit([&sequence](DockPreferences& p) { p.focusShortcut = sequence; });
}

// The stored key goes to the grab when it differs from the held one; the grab's answer is the
// state the settings tell.
void DockAppModel::applyFocusShortcut() {
    // With no shortcut service, or one that cannot grab, the state stays unavailable. Otherwise an
    // empty stored key gives none, a key whose grab is active gives held, and a key whose grab is
    // not active gives taken.
    FocusShortcut* shortcut = services_.focusShortcut;
    FocusShortcutState state = FocusShortcutState::unavailable;
    if (shortcut && shortcut->canGrab()) {
        const QKeySequence wanted =
            QKeySequence::fromString(preferences().focusShortcut, QKeySequence::PortableText);
        // This runs at every preferences change, so an unchanged key is not handed over again;
        // changing the bar size, for instance, leaves the grab as it is.
        if (wanted != shortcut->sequence())
            shortcut->setSequence(wanted);
        state = wanted.isEmpty()       ? FocusShortcutState::none
                : shortcut->isActive() ? FocusShortcutState::held
                                       : FocusShortcutState::taken;
    }
    if (state == focusShortcutState_)
        return;
    focusShortcutState_ = state;
    Q_EMIT focusShortcutStateChanged();
}

void DockAppModel::setVisibility(bool autoHide, WindowOverlap overlap) {
    // Both values change in one edit, so neither listeners nor panels pass through a state with
    // one of them new and the other old.
    document_->edit([autoHide, overlap](DockPreferences& p) {
        p.autoHide = autoHide;
        p.hideForWindows = overlap;
    });
    refreshPanels();
}

void DockAppModel::updateActiveDisplay(const std::function<void(DockDisplayPreferences&)>& change) {
    updateDisplay(selectedDisplayID_, change);
}

void DockAppModel::updateDisplay(const QString& displayID,
                                 const std::function<void(DockDisplayPreferences&)>& change) {
    // Edits of the selected display and of a named one both end here. The panels are refreshed
    // only when the document answers true.
    if (document_->updateDisplay(displayID, change))
        refreshPanels();
}

void DockAppModel::registerLaunchAtLogin() {
    if (!services_.autostart)
        return;
    setActionError(failure(ActionError::Action::enableLaunchAtLogin,
                           services_.autostart->registerLaunchAtLogin()));
    // Sent after a failure as well: launchesAtLogin reads the actual registration, so a switch
    // that follows it goes back to what is really the case.
    Q_EMIT launchAtLoginChanged();
}

QString DockAppModel::loginProgram() const {
    return services_.autostart ? services_.autostart->program() : QString();
}

bool DockAppModel::launchesAtLogin() const {
    return services_.autostart && services_.autostart->isRegistered();
}

void DockAppModel::setLaunchAtLogin(bool on) {
    if (!services_.autostart)
        return;
    // The user's wish is saved before the system is asked. After a failed registration the saved
    // value and launchesAtLogin can therefore differ, and actionError tells why.
    document_->values().launchAtLogin = on;
    document_->save();
    if (on)
        registerLaunchAtLogin();
    else {
        setActionError(failure(ActionError::Action::disableLaunchAtLogin,
                               services_.autostart->unregisterLaunchAtLogin()));
        Q_EMIT launchAtLoginChanged();
    }
}

void DockAppModel::reportOpenFailure(const QString& message) {
    // setActionError is silent when the same error is already set, but openFailed goes out each
    // time, so a second failed click on the same tile is announced again.
    setActionError(ActionError{ActionError::Action::open, message});
    Q_EMIT openFailed(message);
}

bool DockAppModel::hasSystemDockSettings() const {
    return services_.workspace->hasSystemDockSettings();
}

void DockAppModel::openSystemDockSettings() {
    // Nothing to tell the user when the desktop has no such settings.
    services_.workspace->openSystemDockSettings();
}

// Pinned applications, widgets, launching.

void DockAppModel::pinApplication(const QUrl& url) {
    // Only local desktop entries can be pinned; the extension is compared exactly.
    const std::optional<QString> accepted = pinnablePath(url);
    if (!accepted) {
        setActionError(ActionError{ActionError::Action::pin, tr("Choose an application.")});
        return;
    }
    const QString& path = *accepted;
    // pinsFull has already set the error when it answers true, so returning here leaves that
    // message standing.
    if (pinsFull(selectedDisplayID_, path))
        return;
    updateActiveDisplay([&path](DockDisplayPreferences& d) {
        if (!d.appPaths.contains(path))
            d.appPaths.append(path);
    });
    setActionError(std::nullopt);
}

bool DockAppModel::pinsFull(const QString& displayID, const QString& path) {
    const QStringList pinned = document_->display(displayID).appPaths;
    // A path that is already pinned needs no free place, so a full list still lets
    // pinApplicationAt move one of its own entries. For a new path the last free place can be
    // filled; once the size equals the maximum the pin is refused.
    if (pinned.size() < DockDisplayPreferences::maxPinnedApplications || pinned.contains(path))
        return false;
    setActionError(
        ActionError{ActionError::Action::pin,
                    tr("The dock holds at most %n applications. Remove one to add another.",
                       nullptr, DockDisplayPreferences::maxPinnedApplications)});
    return true;
}

void DockAppModel::removePinnedApplication(const QString& path) {
    updateActiveDisplay([&path](DockDisplayPreferences& d) { d.appPaths.removeAll(path); });
}

void DockAppModel::movePinnedApplication(const QString& path, int offset) {
    updateActiveDisplay([&path, offset](DockDisplayPreferences& d) {
        Applications::moveBy(d.appPaths, path, offset);
    });
}

void DockAppModel::setWidget(DockWidget widget, bool enabled) {
    updateActiveDisplay([widget, enabled](DockDisplayPreferences& d) {
        if (!enabled) {
            d.widgets.removeAll(widget);
        } else if (!d.widgets.contains(widget)) {
            d.widgets.append(widget);
        }
    });
    // A music tile shows its player's playback at once and follows it from now on.
    const std::optional<MusicPlayer> player = playerOf(widget);
    if (services_.music && preferences().setupComplete && player) {
        // shownPlayers looks at connected displays, and the selected one may not be connected, so
        // a player just switched on is added by hand. When a tile is switched off the set is used
        // as it is: a player with a tile on another connected display stays followed.
        QSet<MusicPlayer> followed = shownPlayers();
        if (enabled)
            followed.insert(*player);
        services_.music->setFollowed(followed);
        if (enabled)
            services_.music->read(*player);
    }
}

void DockAppModel::moveWidget(DockWidget widget, int offset) {
    updateActiveDisplay([widget, offset](DockDisplayPreferences& d) {
        const qsizetype i = d.widgets.indexOf(widget);
        if (i < 0)
            return;
        // The two widgets trade places and those between them stay: moving the first of A, B, C by
        // 2 gives C, B, A. A target outside the list changes nothing, so moving the first widget
        // by -1 leaves the order as it was.
        const qsizetype t = i + offset;
        if (t >= 0 && t < d.widgets.size())
            d.widgets.swapItemsAt(i, t);
    });
}

void DockAppModel::launchOrActivate(const QString& path, const QString& displayID) {
    // An application that was removed while it still has windows goes on to the normal path, so
    // those windows can be activated. The test uses the same display filter as the launch below,
    // so windows the filter hides do not count.
    if (!isApplicationInstalled(path) && applicationWindows(path, displayID).isEmpty()) {
        //: "Remove from Dock" is the tile menu's command of that name
        reportOpenFailure(tr("%1 is no longer installed. To take it off the Dock, choose \"Remove "
                             "from Dock\" in its menu.")
                              .arg(applicationName(path)));
        return;
    }
    applications_->launchOrActivate(path, windowFilter(displayID));
}

QString DockAppModel::applicationName(const QString& path) const {
    const QString entry = Applications::standardized(path);
    if (!isApplicationInstalled(entry)) {
        // The name remembered while the application was installed is preferred once its entry is
        // gone. Without one, the workspace is asked about the path all the same.
        if (const auto known = document_->preferences().applicationNames.constFind(entry);
            known != document_->preferences().applicationNames.constEnd())
            return *known;
    }
    return services_.workspace->applicationName(entry);
}

bool DockAppModel::isApplicationInstalled(const QString& path) const {
    return services_.workspace->isInstalled(Applications::standardized(path));
}

void DockAppModel::rememberApplicationNames() {
    const DockPreferences& document = document_->preferences();
    // Built anew from the pinned lists of all displays, so the name of an entry that is pinned
    // nowhere any more drops out. An entry pinned on two displays is looked up once, and one that
    // has been uninstalled keeps the name stored earlier.
    QMap<QString, QString> names;
    for (const DockDisplayPreferences& display : document.displays) {
        for (const QString& path : display.appPaths) {
            if (names.contains(path))
                continue;
            if (isApplicationInstalled(path))
                names.insert(path, services_.workspace->applicationName(path));
            else if (const auto known = document.applicationNames.constFind(path);
                     known != document.applicationNames.constEnd())
                names.insert(path, *known);
        }
    }
    if (names == document.applicationNames)
        return;
    document_->values().applicationNames = std::move(names);
    // Not worth replacing a file that could not be read: the user's first change does.
    if (!document_->keepsUnreadableFile())
        document_->save();
}

void DockAppModel::openSystemLocation(SystemLocation location) {
    // Cleared on success only. On failure openFailed has already led to reportOpenFailure, and
    // clearing here would wipe out its message.
    if (applications_->openLocation(location))
        setActionError(std::nullopt);
}

// Refresh schedule and activity meters.

void DockAppModel::startRefreshTimer() {
    if (refreshTimer_)
        return; // the timers live for the model's whole life; one pair is enough

    // The timers are children of the model, so they stop with it; each firing hands its work to
    // a queued call on the main thread, which Qt drops once the model is gone.
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setTimerType(Qt::PreciseTimer);
    refreshTimer_->setInterval(kRefreshIntervalMs);
    connect(refreshTimer_, &QTimer::timeout, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (activityShown_)
                    refreshSystemMetrics();
                pollMusicPlayback();
            },
            Qt::QueuedConnection);
    });

    // Single-shot, set again after each firing and whenever what it serves changes: its
    // interval depends on whether the store reports changes and how old the forecast is.
    widgetRefreshTimer_ = new QTimer(this);
    widgetRefreshTimer_->setTimerType(Qt::PreciseTimer);
    widgetRefreshTimer_->setSingleShot(true);
    connect(widgetRefreshTimer_, &QTimer::timeout, this, [this] {
        QMetaObject::invokeMethod(this, &DockAppModel::refreshWidgets, Qt::QueuedConnection);
    });
    if (services_.weather)
        connect(services_.weather, &WeatherService::loadEnded, this,
                &DockAppModel::updateRefreshTimers);

    // A tile added, removed or moved to another display, or a display coming or going, starts
    // or stops the timers.
    connect(this, &DockAppModel::preferencesChanged, this, &DockAppModel::updateRefreshTimers);
    connect(this, &DockAppModel::preferencesChanged, this, &DockAppModel::applyFocusShortcut);
    // The connection above acts on later changes only, so the stored key is applied once by hand.
    applyFocusShortcut();
    connect(services_.screens, &Screens::changed, this, &DockAppModel::updateRefreshTimers);
    connect(services_.screens, &Screens::changed, this, &DockAppModel::followSelectedDisplay);
    // The names and the running set are read once before the timers are planned; from then on
    // signals and timers keep them up to date.
    rememberApplicationNames();
    applications_->refresh();
    updateRefreshTimers();
    // Queued, so the first playback read waits for the event loop and comes after the constructor
    // has finished.
    QMetaObject::invokeMethod(this, &DockAppModel::fetchMusicPlayback, Qt::QueuedConnection);
}

bool DockAppModel::showsAgenda() const {
    const QList<DockWidget> shown = shownWidgets();
    return needsFeed(shown, WidgetFeed::agenda);
}

bool DockAppModel::isRefreshTimerRunning() const {
    return refreshTimer_ && refreshTimer_->isActive();
}

bool DockAppModel::isWidgetRefreshTimerRunning() const {
    return widgetRefreshTimer_ && widgetRefreshTimer_->isActive();
}

std::optional<Instant> DockAppModel::nextWidgetRefresh() const {
    // widgetRefreshDue_ keeps its last value when the timer stops, so the timer itself has to be
    // asked whether that moment still holds.
    if (!isWidgetRefreshTimerRunning())
        return std::nullopt;
    return widgetRefreshDue_;
}

std::optional<std::chrono::milliseconds> DockAppModel::widgetRefreshInterval() const {
    if (!isWidgetRefreshTimerRunning())
        return std::nullopt;
    return widgetRefreshTimer_->intervalAsDuration();
}

QList<DockWidget> DockAppModel::shownWidgets(bool visibleOnly) const {
    QList<DockWidget> shown;
    // Until setup is complete no widget counts as shown, which keeps both timers stopped and the
    // weather unasked.
    if (!preferences().setupComplete)
        return shown;
    // Gathers the widgets of the connected displays in the order they are met, each once: A and B
    // on one display and B and C on another give A, B, C. With visibleOnly, displays that cannot
    // be seen are left out.
    for (const ScreenInfo& screen : services_.screens->screens()) {
        if (visibleOnly && !isVisible(screen.id))
            continue;
        for (DockWidget w : preferencesFor(screen.id).widgets) {
            if (!shown.contains(w))
                shown.append(w);
        }
    }
    return shown;
}

void DockAppModel::updateRefreshTimers() {
    if (!refreshTimer_)
        return;
    // Two lists decide everything below. Following players and asking for weather go by shown, the
    // tiles on connected displays; pomodoro, meters, music progress and agenda go by seen, the
    // tiles in view. Hiding every bar thus rests the second group without ending the watch on the
    // players.
    const QList<DockWidget> shown = shownWidgets();
    const QList<DockWidget> seen = shownWidgets(true);
    pomodoro_->setShown(needsFeed(seen, WidgetFeed::pomodoro));
    // Players are followed (their bus signals heard) while a tile on a connected display shows
    // them; the watch ends with the last such tile, and a player whose tile comes back is read
    // at once.
    if (MusicService* music = services_.music; music && preferences().setupComplete) {
        const QSet<MusicPlayer> players = shownPlayers();
        const QSet<MusicPlayer> before = music->followed();
        if (players != before) {
            music->setFollowed(players);
            for (MusicPlayer player : allMusicPlayers) {
                if (players.contains(player) && !before.contains(player))
                    music->read(player);
            }
        }
    }
    // The meters and the music progress run only while a bar that shows them can be seen.
    // When one comes into view they are read at once, so they never show figures older than
    // that moment; the CPU figure then covers the time since the previous sample.
    const bool wasShowingActivity = activityShown_;
    activityShown_ = needsFeed(seen, WidgetFeed::meters);
    const bool polling = !polledPlayers().isEmpty();
    const bool sampling = activityShown_ || polling;
    if (activityShown_ && !wasShowingActivity)
        refreshSystemMetrics();
    // Read at once only when the timer is about to start. While it is already running, the next
    // firing is at most five seconds away and does the read.
    if (polling && !refreshTimer_->isActive())
        pollMusicPlayback();
    // When the timer already runs for music and the meters come into view, it is restarted: three
    // seconds into an interval the meters are read now and again five seconds later, not two.
    if (sampling != refreshTimer_->isActive()) {
        if (sampling)
            refreshTimer_->start();
        else
            refreshTimer_->stop();
    } else if (sampling && activityShown_ && !wasShowingActivity) {
        refreshTimer_->start(); // the next sample a whole interval after this one
    }
    // The agenda's texts follow the clock only where they can be seen; a bar that comes into
    // view on a later day reads it at once.
    const bool wasSeeingAgenda = agendaSeen_;
    // Stored before the fetches below. A change of access found there leads through applyCalendar
    // or applyReminders back into this method, and that inner run must see the tile as already in
    // view.
    agendaSeen_ = needsFeed(seen, WidgetFeed::agenda);
    if (agendaSeen_ && !wasSeeingAgenda && !agendaDay_.isNull() &&
        localDate(clock().now()) != agendaDay_) {
        fetchCalendar();
        fetchReminders();
    }
    const Instant now = clock().now();
    const WidgetRefreshNeeds needs = widgetRefreshNeeds(shown, seen);
    // The weather, and the location service with it, is first asked for when a tile shows it.
    if (needs.weatherShown && !weatherAsked_) {
        // Set before the call because the end of a weather load also leads into this method, and
        // an inner run that found the flag unset would ask a second time.
        weatherAsked_ = true;
        fetchWeather(false);
    }
    // The last weather tile went: nothing keeps a location client open for it.
    if (!needs.weatherShown && weatherAsked_) {
        weatherAsked_ = false;
        if (services_.weather)
            services_.weather->stopLocating();
    }
    const std::optional<std::chrono::milliseconds> delay = widgetRefreshDelay(needs, now);
    if (!delay) {
        widgetRefreshTimer_->stop();
        return;
    }
    // Moved to an earlier moment, or to one beyond the next poll; a poll's own later moment
    // leaves it, so frequent calls do not hold a poll back.
    const Instant due = now + Seconds(std::chrono::duration<double>(*delay).count());
    // Small shifts are tolerated so that the many calls to this method do not keep restarting the
    // wait. With a refresh due at second 100, a new moment of 99.5 or 120 leaves the timer alone,
    // while 98 or 132 starts it again with the new delay.
    if (!widgetRefreshTimer_->isActive() || !widgetRefreshDue_ ||
        due < *widgetRefreshDue_ - Seconds(1) || due > *widgetRefreshDue_ + Seconds(31)) {
        widgetRefreshTimer_->start(*delay);
        widgetRefreshDue_ = due;
    }
}

void DockAppModel::clockJumped() {
    // The timers measured waits that no longer match the wall clock: what is due now runs, and
    // every wait is measured again.
    pomodoro_->clockJumped();
    // The two timers are created together, so testing one answers for both.
    if (!refreshTimer_)
        return;
    // Stopped before the reads, because updateRefreshTimers leaves a running timer alone when the
    // new moment is close to the old one. Once idle it is started with a freshly measured delay.
    widgetRefreshTimer_->stop();
    refreshWidgets();
}

WidgetRefreshNeeds DockAppModel::widgetRefreshNeeds(const QList<DockWidget>& shown,
                                                    const QList<DockWidget>& seen) const {
    WidgetRefreshNeeds needs;
    // The agenda is judged by the tiles in view, the weather further down by those on connected
    // displays, so the weather still counts as needed while the bars are hidden.
    needs.agendaShown = needsFeed(seen, WidgetFeed::agenda);
    // Without access there is nothing to read: the store tells when access changes, and a
    // click on the tile asks again.
    needs.agendaFollowsStore =
        services_.calendar &&
        (services_.calendar->followsStore() || (!hasCalendarAccess() && !hasRemindersAccess()));
    needs.clockJumpsReported = services_.clockJumps != nullptr;
    needs.weatherShown = needsFeed(shown, WidgetFeed::weather);
    // Without a weather service the two fields keep their defaults.
    if (services_.weather) {
        needs.lastWeatherRefresh = services_.weather->lastWeatherRefresh();
        needs.weatherHasPlace = services_.weather->hasPlace();
    }
    return needs;
}

void DockAppModel::refreshWidgets() {
    const QList<DockWidget> shown = shownWidgets();
    const WidgetRefreshNeeds needs = widgetRefreshNeeds(shown, shownWidgets(true));
    const QDate today = localDate(clock().now());
    // A store that reports its changes is read again only for a new day.
    if (needs.agendaShown && (!needs.agendaFollowsStore || today != agendaDay_)) {
        // fetchCalendar moves agendaDay_ on to today, so for a store that reports its changes this
        // branch is taken once per day and skipped until the date changes.
        fetchCalendar();
        fetchReminders();
    }
    if (needs.weatherShown)
        fetchWeather(false);
    // The timer is idle after its own firing, but the fetches above may have set it again through
    // a change of access. Stopping it makes the next call plan the wait from the state reached
    // now.
    widgetRefreshTimer_->stop();
    updateRefreshTimers();
}

void DockAppModel::refreshSystemMetrics() {
    // The running set is re-read together with the meters, in addition to the refresh that follows
    // each signal of the workspace.
    applications_->refresh();
    meters_->sample();
}

// Weather, calendar, reminders, music.
// A service that is not wired leaves its initial values in place.

void DockAppModel::connectWeather() {
    WeatherService* weather = services_.weather;
    if (!weather)
        return;
    // The service asks through this callback whenever it needs the city, so a changed preference
    // need not be pushed to it. It captures this model, which is why the destructor takes it back.
    weather->setCitySource([this] { return preferences().manualWeatherCity; });
    connect(weather, &WeatherService::readingLoaded, this, [this](const WeatherReading& reading) {
        // Noted before the comparison below: an unchanged reading is still a fresh one, and its
        // time moves on although weatherReadingChanged is not sent.
        weatherReadingTime_ = clock().now();
        if (weatherStatus_ != WeatherStatus::current) {
            weatherStatus_ = WeatherStatus::current;
            Q_EMIT weatherStatusChanged();
        }
        if (weatherReading_ == reading)
            return;
        weatherReading_ = reading;
        Q_EMIT weatherReadingChanged();
    });
    connect(weather, &WeatherService::statusReported, this, [this](WeatherStatus status) {
        if (weatherStatus_ == status)
            return;
        weatherStatus_ = status;
        Q_EMIT weatherStatusChanged();
    });
}

void DockAppModel::fetchWeather(bool force) {
    if (services_.weather)
        services_.weather->fetchWeather(force);
}

void DockAppModel::setManualWeatherCity(const QString& city) {
    document_->edit([&city](DockPreferences& p) { p.manualWeatherCity = city; });
    // A blank city is stored like any other but starts no fetch here; the next one finds it
    // through the city source. A real city is fetched with force, so the tile does not wait for
    // the schedule.
    if (!city.trimmed().isEmpty())
        fetchWeather(true);
}

bool DockAppModel::openWeatherLocationSettings() {
    return services_.weather && services_.weather->openLocationSettings();
}

void DockAppModel::activateWeather() {
    switch (weatherStatus_) {
    case WeatherStatus::current:
    case WeatherStatus::unavailable: // nothing went wrong yet: nothing to help with
        openWeatherLocationSettings();
        return;
    case WeatherStatus::needCity:
    case WeatherStatus::locationUnavailable:
        // Refused: the desktop's switch undoes it, where there is one to open.
        if (services_.weather && services_.weather->locationRefused() &&
            openWeatherLocationSettings())
            return;
        // Reached when location was not refused, when there is no weather service and when no
        // settings could be opened; the help signal below then answers the click.
        break;
    case WeatherStatus::offline:
    case WeatherStatus::serviceError:
    case WeatherStatus::cityNotFound:
        break;
    }
    Q_EMIT weatherHelpRequested(weatherStatus_);
}

void DockAppModel::fetchCalendar() {
    const QDate today = localDate(clock().now());
    // exchange stores the new day and returns the old one, so the signal goes out once per date,
    // the first call included since a null date differs from today. This happens without a
    // calendar service too, and before the read, so texts that depend on the day need not wait for
    // the store.
    if (std::exchange(agendaDay_, today) != today)
        Q_EMIT agendaDayChanged();
    if (services_.calendar)
        services_.calendar->fetchCalendar();
}

void DockAppModel::fetchReminders() {
    if (services_.calendar)
        services_.calendar->fetchReminders();
}

void DockAppModel::requestEventAccess(EventEntity entity, bool openSettingsIfDenied,
                                      std::function<void()> onGranted) {
    if (services_.calendar)
        services_.calendar->requestEventAccess(entity, openSettingsIfDenied, std::move(onGranted));
}

void DockAppModel::requestInitialPermissions(std::function<void()> onEventAccessGranted) {
    // requestInitialAccess leaves it to its caller to run it once, and this flag does that for the
    // model. It is set before the requests, so a call made from within one of them returns here.
    if (didRequestInitialPermissions_)
        return;
    didRequestInitialPermissions_ = true;
    if (services_.calendar)
        services_.calendar->requestInitialAccess(std::move(onEventAccessGranted));
    if (services_.weather)
        services_.weather->requestInitialLocation();
}

const EventSummary& DockAppModel::calendarSummary() const {
    static const EventSummary none;
    return services_.calendar ? services_.calendar->calendar() : none;
}

const EventSummary& DockAppModel::remindersSummary() const {
    static const EventSummary none;
    return services_.calendar ? services_.calendar->reminders() : none;
}

// The calendar service holds the summaries and tells each change; the model adds what access
// decides (the refresh schedule).
void DockAppModel::applyCalendar() {
    // calendarChanged covers access and content alike. Comparing with the access last told
    // separates the two, so a new next event by itself does not re-plan the timers.
    if (calendarAccess_ != calendarSummary().hasAccess) {
        calendarAccess_ = calendarSummary().hasAccess;
        Q_EMIT hasCalendarAccessChanged();
        updateRefreshTimers(); // access decides whether the agenda is asked on a schedule
    }
    Q_EMIT calendarSummaryChanged();
}

void DockAppModel::applyReminders() {
    if (remindersAccess_ != remindersSummary().hasAccess) {
        remindersAccess_ = remindersSummary().hasAccess;
        Q_EMIT hasRemindersAccessChanged();
        updateRefreshTimers(); // access decides whether the agenda is asked on a schedule
    }
    Q_EMIT remindersSummaryChanged();
}

QSet<MusicPlayer> DockAppModel::shownPlayers(bool visibleOnly) const {
    QSet<MusicPlayer> players;
    // Unlike shownWidgets this does not look at setupComplete; the callers in this class test it
    // before they ask.
    for (const ScreenInfo& screen : services_.screens->screens()) {
        if (visibleOnly && !isVisible(screen.id))
            continue;
        const QList<DockWidget> widgets = preferencesFor(screen.id).widgets;
        for (MusicPlayer player : allMusicPlayers) {
            if (widgets.contains(widget(player)))
                players.insert(player);
        }
    }
    return players;
}

void DockAppModel::fetchMusicPlayback() {
    MusicService* music = services_.music;
    if (!music || !preferences().setupComplete)
        return;
    const QSet<MusicPlayer> players = shownPlayers();
    // Followed before they are read, so a change the player signals in between is not missed.
    // Walking allMusicPlayers instead of the set keeps the order of reads fixed, which a QSet does
    // not promise.
    music->setFollowed(players);
    for (MusicPlayer player : allMusicPlayers) {
        if (players.contains(player))
            music->read(player);
    }
}

QSet<MusicPlayer> DockAppModel::polledPlayers() const {
    QSet<MusicPlayer> players;
    if (!services_.music || !preferences().setupComplete)
        return players;
    // A player is polled when its tile is in view and it is running. One that is closed is left
    // out, and once the set is empty the music no longer keeps the five-second timer going.
    for (MusicPlayer player : shownPlayers(true)) {
        if (services_.music->isRunning(player))
            players.insert(player);
    }
    return players;
}

void DockAppModel::pollMusicPlayback() {
    // polledPlayers is empty without a music service, so the pointer needs no test of its own
    // inside the loop.
    for (MusicPlayer player : polledPlayers())
        services_.music->read(player);
}

void DockAppModel::updatePlayback(MusicPlayer player, const MusicPlayback& playback) {
    // A player with no entry yet counts as changed whatever its first answer says, so even a
    // playback equal to the default is stored and signalled once.
    auto it = musicPlayback_.find(player);
    if (it != musicPlayback_.end() && *it == playback)
        return;
    musicPlayback_.insert(player, playback);
    Q_EMIT musicPlaybackChanged();
}

void DockAppModel::controlMusic(MusicPlayer player, MusicCommand command) {
    if (services_.music)
        services_.music->control(player, command);
}

// Observable setters.

void DockAppModel::setActionError(std::optional<ActionError> error) {
    if (actionError_ == error)
        return;
    actionError_ = std::move(error);
    Q_EMIT actionErrorChanged();
}

// Tile menu, middle click and wheel.

WindowFilter DockAppModel::windowFilter(const QString& displayID) const {
    // An empty id stands for no particular display and gives a filter that shows every window.
    if (displayID.isEmpty())
        return {};
    const DockDisplayPreferences config = preferencesFor(displayID);
    WindowFilter filter;
    // The workspace setting takes effect only on a desktop that reports workspaces; elsewhere it
    // is left out of the filter.
    filter.thisWorkspace = config.onlyThisWorkspace && knowsWorkspaces();
    filter.thisDisplay = config.onlyThisDisplay;
    // The display id and the screen list are filled in only when something is filtered, which
    // spares the copy in the unfiltered case.
    if (filter.filters()) {
        filter.displayID = displayID;
        filter.screens = services_.screens->screens();
    }
    return filter;
}

bool DockAppModel::knowsWorkspaces() const {
    return services_.workspace->knowsWorkspaces();
}

bool DockAppModel::knowsWindowGeometry() const {
    return services_.workspace->knowsWindowGeometry();
}

QSet<QString> DockAppModel::runningApplicationPathsOn(const QString& displayID) const {
    return applications_->runningPaths(windowFilter(displayID));
}

QList<WindowGroup> DockAppModel::runningWindowGroupsOn(const QString& displayID) const {
    return applications_->runningGroups(windowFilter(displayID));
}

QList<AppWindow> DockAppModel::applicationWindows(const QString& path,
                                                  const QString& displayID) const {
    return applications_->windows(path, windowFilter(displayID));
}

QList<DesktopAction> DockAppModel::applicationActions(const QString& path) const {
    return applications_->actions(path);
}

void DockAppModel::activateWindow(quint32 window) {
    applications_->activateWindow(window);
}

void DockAppModel::openNewWindow(const QString& path) {
    applications_->openNewWindow(path);
}

void DockAppModel::runApplicationAction(const QString& path, const QString& action) {
    applications_->runAction(path, action);
}

void DockAppModel::quitApplication(const QString& path) {
    applications_->quit(path);
}

void DockAppModel::cycleWindows(const QString& path, int step, const QString& displayID) {
    applications_->cycleWindows(path, step, windowFilter(displayID));
}

QList<AppWindow> DockAppModel::groupWindows(const QString& key, const QString& displayID) const {
    return applications_->groupWindows(key, windowFilter(displayID));
}

void DockAppModel::activateGroup(const QString& key, const QString& displayID) {
    applications_->activateGroup(key, windowFilter(displayID));
}

void DockAppModel::quitGroup(const QString& key) {
    applications_->quitGroup(key);
}

void DockAppModel::cycleGroupWindows(const QString& key, int step, const QString& displayID) {
    applications_->cycleGroupWindows(key, step, windowFilter(displayID));
}

void DockAppModel::setPinned(const QString& displayID, const QString& path, bool pinned) {
    if (!pinned) {
        // Removal compares the standardized spelling and does not ask pinnablePath, so an entry
        // that would not be accepted for pinning any more can still be taken off.
        const QString entry = Applications::standardized(path);
        updateDisplay(displayID,
                      [&entry](DockDisplayPreferences& d) { d.appPaths.removeAll(entry); });
        rememberApplicationNames();
        return;
    }
    // A negative index puts the entry at the end of the list.
    pinApplicationAt(displayID, path, -1);
}

void DockAppModel::pinApplicationAt(const QString& displayID, const QString& path, int index) {
    const std::optional<QString> accepted = pinnablePath(QUrl::fromLocalFile(path));
    if (!accepted) {
        setActionError(ActionError{ActionError::Action::pin, tr("Choose an application.")});
        return;
    }
    const QString& entry = *accepted;
    if (pinsFull(displayID, entry))
        return;
    updateDisplay(displayID, [&entry, index](DockDisplayPreferences& d) {
        Applications::placeAt(d.appPaths, entry, index);
    });
    // Done after the edit, because the names are gathered from the pinned lists. This stores the
    // name while the application is installed, ready for the message shown after it has been
    // removed.
    rememberApplicationNames();
    setActionError(std::nullopt);
}

void DockAppModel::emptyTrash() {
    applications_->emptyTrash();
}

// Reads and pomodoro operations answered by the parts.

const DockPreferences& DockAppModel::preferences() const {
    return document_->preferences();
}

// This and the three similar getters return references to members that Applications::refresh
// updates. A caller that may cause a refresh while looping over one needs a copy.
const QSet<QString>& DockAppModel::runningApplicationPaths() const {
    return applications_->runningPaths();
}

const QList<WindowGroup>& DockAppModel::runningWindowGroups() const {
    return applications_->runningGroups();
}

const QSet<QString>& DockAppModel::urgentApplicationPaths() const {
    return applications_->urgentPaths();
}

const QSet<QString>& DockAppModel::urgentWindowGroups() const {
    return applications_->urgentGroups();
}

std::optional<PreferencesNotice> DockAppModel::preferencesNotice() const {
    return document_->notice();
}

std::optional<QString> DockAppModel::refusedChange() const {
    return document_->refusedChange();
}

std::optional<QString> DockAppModel::saveError() const {
    return document_->saveError();
}

void DockAppModel::updatePomodoroSettings(const std::function<void(PomodoroSettings&)>& edit) {
    pomodoro_->updateSettings(edit);
}

} // namespace ovelin
