#include "services/DockAppModel.h"

#include "model/DisplayIdentifier.h"
#include "model/PreferencesJson.h"
#include "services/CalendarService.h"
#include "services/DeferredWrite.h"
#include "services/MusicService.h"
#include "services/PinnablePath.h"
#include "services/WeatherService.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ovelin {

namespace {

constexpr int kRefreshIntervalMs = 5000;
constexpr int kWidgetRefreshIntervalMs = 30000;

// "." and ".." resolved, relative paths made absolute: the one spelling a path is compared in.
QString standardizedPath(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The file's name without its last extension, as messages name an application.
QString displayBaseName(const QString& path) {
    return QFileInfo(QDir::cleanPath(path)).completeBaseName();
}

QString couldNotOpen(const QString& name) {
    return QStringLiteral("Could not open %1.").arg(name);
}

// Share of non-idle time between two cumulative tick samples (user, system, idle, nice), in
// percent. Nothing when the samples cannot be compared: different lengths, or a counter that
// went backwards (a reset or wrap), which would otherwise turn into a huge bogus delta.
std::optional<double> cpuLoadBetween(const QList<std::uint64_t>& previous,
                                     const QList<std::uint64_t>& current) {
    constexpr qsizetype kIdle = 2;
    if (previous.size() != current.size() || current.size() <= kIdle)
        return std::nullopt;
    long double total = 0;
    for (qsizetype i = 0; i < current.size(); ++i) {
        if (current[i] < previous[i])
            return std::nullopt;
        total += static_cast<long double>(current[i] - previous[i]);
    }
    if (total <= 0)
        return 0.0;
    const long double idle = static_cast<long double>(current[kIdle] - previous[kIdle]);
    return std::clamp(static_cast<double>((total - idle) / total * 100), 0.0, 100.0);
}

} // namespace

DockAppModel::DockAppModel(const DockAppModelServices& services, QObject* parent)
    : QObject(parent), services_(services),
      saver_(new DeferredWrite([this] { writeDocument(); }, this)) {
    Q_ASSERT(services_.store && services_.clock && services_.screens && services_.workspace);

    // A missing or undecodable document starts the first run silently; the stored bytes stay
    // untouched until the next save.
    if (std::optional<QByteArray> data = services_.store->load()) {
        if (std::optional<DockPreferences> decoded = PreferencesJson::decode(*data))
            preferences_ = std::move(*decoded);
    }
    const std::optional<ScreenInfo> main = services_.screens->mainScreen();
    selectedDisplayID_ = main ? main->id : DisplayIdentifier::mainFallback;
    pomodoro_ = new PomodoroTimer(
        preferences_, *services_.clock, services_.sounds,
        [this] {
            save();
            Q_EMIT preferencesChanged();
        },
        this);
    connect(pomodoro_, &PomodoroTimer::remainingChanged, this,
            &DockAppModel::timerRemainingChanged);
    connect(pomodoro_, &PomodoroTimer::toastRequested, this, &DockAppModel::pomodoroToastRequested);

    // The workspace reports window-list changes as they happen; follow them at once rather than
    // waiting for the next five-second refresh.
    connect(services_.workspace, &Workspace::runningApplicationsChanged, this,
            &DockAppModel::refreshRunningApplications);
    if (services_.music)
        connect(services_.music, &MusicService::playbackRead, this, &DockAppModel::updatePlayback);

    connectWeather();
    if (services_.calendar) {
        connect(services_.calendar, &CalendarService::calendarChanged, this,
                &DockAppModel::applyCalendar);
        connect(services_.calendar, &CalendarService::remindersChanged, this,
                &DockAppModel::applyReminders);
        applyCalendar();
        applyReminders();
    }

    startRefreshTimer();
    fetchCalendar();
    fetchReminders();
}

DockAppModel::~DockAppModel() {
    flushSave();
    if (services_.weather)
        services_.weather->setCitySource({});
}

void DockAppModel::refreshPanels() {
    if (panelRefresh_)
        panelRefresh_();
}

// Persistence and display configurations.

void DockAppModel::save() {
    saver_->request();
}

void DockAppModel::setSaveDelay(int ms) {
    saver_->setDelay(ms);
}

void DockAppModel::flushSave() {
    saver_->flush();
}

void DockAppModel::writeDocument() {
    // An unencodable document (a non-finite number) or a failed write keeps the in-memory
    // change; the next successful save writes it. A failed write is told to the user.
    std::optional<QByteArray> data = PreferencesJson::encode(preferences_);
    if (!data)
        return;
    std::optional<QString> error;
    if (!services_.store->save(*data))
        error = QStringLiteral("Settings could not be saved (the disk may be full or read-only). "
                               "The last saved settings are kept; the next change tries again.");
    if (error != saveError_) {
        saveError_ = std::move(error);
        Q_EMIT saveErrorChanged();
    }
}

DockDisplayPreferences DockAppModel::activeDisplayPreferences() const {
    return preferencesFor(selectedDisplayID_);
}

DockDisplayPreferences DockAppModel::preferencesFor(const QString& displayID) const {
    // The stored document is read as written (a hand edit may say barSize 0 or 1e308); what
    // bars and panes are given is always within the ranges they are drawn in.
    DockDisplayPreferences config =
        preferences_.displays.value(displayID, DockDisplayPreferences());
    const DockDisplayPreferences defaults;
    for (auto [value, fallback] :
         {std::pair{&config.barSize, defaults.barSize},
          std::pair{&config.iconSize, defaults.iconSize},
          std::pair{&config.backgroundOpacity, defaults.backgroundOpacity}}) {
        if (!std::isfinite(*value))
            *value = fallback;
    }
    config.normalize();
    return config;
}

void DockAppModel::ensureDisplayConfigurations() {
    const std::optional<ScreenInfo> main = services_.screens->mainScreen();
    if (!main)
        return;
    const DockDisplayPreferences templateConfig = preferencesFor(main->id);
    bool added = false;
    for (const ScreenInfo& screen : services_.screens->screens()) {
        if (!preferences_.displays.contains(screen.id)) {
            preferences_.displays.insert(screen.id, templateConfig);
            added = true;
        }
    }
    if (added) {
        save();
        Q_EMIT preferencesChanged();
    }
}

void DockAppModel::completeSetup() {
    const std::optional<ScreenInfo> main = services_.screens->mainScreen();
    const QString id = main ? main->id : DisplayIdentifier::mainFallback;
    if (!preferences_.displays.contains(id))
        preferences_.displays.insert(id, DockDisplayPreferences());
    preferences_.setupComplete = true;
    setSelectedDisplayID(id);
    save();
    Q_EMIT preferencesChanged();
    ensureDisplayConfigurations();
    registerLaunchAtLogin();
    fetchMusicPlayback();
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
    preferences_.autoHide = on;
    save();
    Q_EMIT preferencesChanged();
    refreshPanels();
}

void DockAppModel::updateActiveDisplay(const std::function<void(DockDisplayPreferences&)>& change) {
    updateDisplay(selectedDisplayID_, change);
}

void DockAppModel::updateDisplay(const QString& displayID,
                                 const std::function<void(DockDisplayPreferences&)>& change) {
    DockDisplayPreferences config = preferencesFor(displayID);
    change(config);
    config.normalize();
    // A non-finite size or opacity could never be encoded, and would make every later save of
    // the whole document fail; such a change is dropped instead.
    if (!PreferencesJson::encodeDisplay(config))
        return;
    preferences_.displays.insert(displayID, config);
    save();
    Q_EMIT preferencesChanged();
    refreshPanels();
}

void DockAppModel::registerLaunchAtLogin() {
    if (!services_.loginItems)
        return;
    setLaunchItemError(services_.loginItems->registerLaunchAtLogin(), true);
    Q_EMIT launchAtLoginChanged();
}

bool DockAppModel::launchesAtLogin() const {
    return services_.loginItems && services_.loginItems->isRegistered();
}

void DockAppModel::setLaunchAtLogin(bool on) {
    if (!services_.loginItems)
        return;
    preferences_.launchAtLogin = on;
    save();
    if (on)
        registerLaunchAtLogin();
    else {
        setLaunchItemError(services_.loginItems->unregisterLaunchAtLogin(), true);
        Q_EMIT launchAtLoginChanged();
    }
}

void DockAppModel::reportOpenFailure(const QString& message) {
    setLaunchItemError(message);
    Q_EMIT openFailed(message);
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
        setLaunchItemError(QStringLiteral("Choose an application."));
        return;
    }
    const QString& path = *accepted;
    updateActiveDisplay([&path](DockDisplayPreferences& d) {
        if (!d.appPaths.contains(path))
            d.appPaths.append(path);
    });
    setLaunchItemError(std::nullopt);
}

void DockAppModel::removePinnedApplication(const QString& path) {
    updateActiveDisplay([&path](DockDisplayPreferences& d) { d.appPaths.removeAll(path); });
}

void DockAppModel::movePinnedApplication(const QString& path, int offset) {
    updateActiveDisplay([&path, offset](DockDisplayPreferences& d) {
        const qsizetype i = d.appPaths.indexOf(path);
        if (i < 0)
            return;
        const qsizetype t = i + offset;
        if (t >= 0 && t < d.appPaths.size())
            d.appPaths.swapItemsAt(i, t);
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
    if (services_.music && preferences_.setupComplete &&
        (widget == DockWidget::music || widget == DockWidget::appleMusic)) {
        const MusicPlayer player =
            widget == DockWidget::music ? MusicPlayer::spotify : MusicPlayer::appleMusic;
        QSet<MusicPlayer> followed = shownPlayers();
        if (enabled)
            followed.insert(player);
        services_.music->setFollowed(followed);
        if (enabled)
            services_.music->read(player);
    }
}

void DockAppModel::moveWidget(DockWidget widget, int offset) {
    updateActiveDisplay([widget, offset](DockDisplayPreferences& d) {
        const qsizetype i = d.widgets.indexOf(widget);
        if (i < 0)
            return;
        const qsizetype t = i + offset;
        if (t >= 0 && t < d.widgets.size())
            d.widgets.swapItemsAt(i, t);
    });
}

void DockAppModel::launchOrActivate(const QString& path) {
    const QString entry = standardizedPath(path);
    if (services_.workspace->activate(entry))
        return;
    if (!services_.workspace->launch(entry))
        reportOpenFailure(couldNotOpen(displayBaseName(entry)));
}

void DockAppModel::openSystemLocation(const QString& name) {
    SystemLocation location = SystemLocation::trash;
    if (name == QLatin1String("Home"))
        location = SystemLocation::home;
    else if (name == QLatin1String("Downloads"))
        location = SystemLocation::downloads;
    else if (name == QLatin1String("Calendar"))
        location = SystemLocation::calendar;
    else if (name == QLatin1String("Reminders"))
        location = SystemLocation::reminders;
    if (services_.workspace->openLocation(location))
        setLaunchItemError(std::nullopt);
    else
        reportOpenFailure(couldNotOpen(name));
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
                if (shownWidgets().contains(DockWidget::activity))
                    refreshSystemMetrics();
                fetchMusicPlayback();
            },
            Qt::QueuedConnection);
    });

    widgetRefreshTimer_ = new QTimer(this);
    widgetRefreshTimer_->setTimerType(Qt::PreciseTimer);
    widgetRefreshTimer_->setInterval(kWidgetRefreshIntervalMs);
    connect(widgetRefreshTimer_, &QTimer::timeout, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                fetchCalendar();
                fetchReminders();
                fetchWeather(false);
            },
            Qt::QueuedConnection);
    });

    // A tile added, removed or moved to another display, or a display coming or going, starts
    // or stops the timers.
    connect(this, &DockAppModel::preferencesChanged, this, &DockAppModel::updateRefreshTimers);
    connect(services_.screens, &Screens::changed, this, &DockAppModel::updateRefreshTimers);
    refreshRunningApplications();
    updateRefreshTimers();
    QMetaObject::invokeMethod(this, &DockAppModel::fetchMusicPlayback, Qt::QueuedConnection);
}

bool DockAppModel::isRefreshTimerRunning() const {
    return refreshTimer_ && refreshTimer_->isActive();
}

bool DockAppModel::isWidgetRefreshTimerRunning() const {
    return widgetRefreshTimer_ && widgetRefreshTimer_->isActive();
}

QList<DockWidget> DockAppModel::shownWidgets() const {
    QList<DockWidget> shown;
    if (!preferences_.setupComplete)
        return shown;
    for (const ScreenInfo& screen : services_.screens->screens()) {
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
    const QList<DockWidget> shown = shownWidgets();
    const bool sampling = shown.contains(DockWidget::activity) ||
                          shown.contains(DockWidget::music) ||
                          shown.contains(DockWidget::appleMusic);
    if (sampling != refreshTimer_->isActive()) {
        if (sampling) {
            // The first sample is the baseline the next one measures from.
            if (shown.contains(DockWidget::activity))
                refreshSystemMetrics();
            refreshTimer_->start();
        } else {
            refreshTimer_->stop();
        }
    }
    const bool agenda = shown.contains(DockWidget::calendar) ||
                        shown.contains(DockWidget::reminders) ||
                        shown.contains(DockWidget::weather);
    if (agenda != widgetRefreshTimer_->isActive()) {
        if (agenda)
            widgetRefreshTimer_->start();
        else
            widgetRefreshTimer_->stop();
    }
}

void DockAppModel::refreshRunningApplications() {
    QSet<QString> paths;
    for (const QString& path : services_.workspace->runningApplicationPaths()) {
        if (!path.isEmpty())
            paths.insert(standardizedPath(path));
    }
    setRunningApplicationPaths(paths);
    const QList<WindowGroup> groups = services_.workspace->windowGroups();
    if (groups != runningWindowGroups_) {
        runningWindowGroups_ = groups;
        Q_EMIT runningWindowGroupsChanged();
    }
    QSet<QString> urgent;
    for (const QString& path : services_.workspace->urgentApplicationPaths())
        urgent.insert(standardizedPath(path));
    const QSet<QString> urgentGroups = services_.workspace->urgentWindowGroups();
    if (urgent != urgentApplicationPaths_ || urgentGroups != urgentWindowGroups_) {
        urgentApplicationPaths_ = urgent;
        urgentWindowGroups_ = urgentGroups;
        Q_EMIT urgencyChanged();
    }
}

void DockAppModel::refreshSystemMetrics() {
    refreshRunningApplications();
    SystemSamplers* samplers = services_.samplers;
    if (!samplers)
        return;

    // One sample serves as this refresh's reading and the next refresh's baseline.
    std::optional<QList<std::uint64_t>> ticks = samplers->cpuTicks();
    if (ticks && lastCPUTicks_) {
        if (std::optional<double> load = cpuLoadBetween(*lastCPUTicks_, *ticks))
            setValue(cpuLoad_, *load, &DockAppModel::cpuLoadChanged);
    }
    lastCPUTicks_ = std::move(ticks);

    setValue(memoryUsage_, std::clamp(samplers->memoryUsage(), 0.0, 100.0),
             &DockAppModel::memoryUsageChanged);

    const Instant now = services_.clock->now();
    const std::uint64_t bytes = samplers->networkBytes();
    // A previous total of 0 means the counters could not be read (or there was no interface):
    // measuring from it would show every byte since boot as one burst, so it only re-establishes
    // the baseline.
    if (lastNetworkSample_ && lastNetworkSample_->bytes > 0 && now > lastNetworkSample_->time) {
        const std::uint64_t difference =
            bytes >= lastNetworkSample_->bytes ? bytes - lastNetworkSample_->bytes : 0;
        const double seconds = (now - lastNetworkSample_->time).count();
        setValue(networkRate_, static_cast<double>(difference) / seconds,
                 &DockAppModel::networkRateChanged);
    }
    lastNetworkSample_ = NetworkSample{bytes, now};
}

// Weather, calendar, reminders, music.
// A service that is not wired leaves its initial texts in place.

void DockAppModel::connectWeather() {
    WeatherService* weather = services_.weather;
    if (!weather)
        return;
    weather->setCitySource([this] { return preferences_.manualWeatherCity; });
    connect(weather, &WeatherService::readingLoaded, this, [this](const WeatherReading& reading) {
        if (weatherReading_ == reading)
            return;
        weatherReading_ = reading;
        Q_EMIT weatherReadingChanged();
    });
    connect(weather, &WeatherService::statusReported, this, [this](const QString& text) {
        if (weatherSummary_ == text)
            return;
        weatherSummary_ = text;
        Q_EMIT weatherSummaryChanged();
    });
}

void DockAppModel::fetchWeather(bool force) {
    if (services_.weather)
        services_.weather->fetchWeather(force);
}

void DockAppModel::setManualWeatherCity(const QString& city) {
    preferences_.manualWeatherCity = city;
    save();
    Q_EMIT preferencesChanged();
    if (!city.trimmed().isEmpty())
        fetchWeather(true);
}

bool DockAppModel::openWeatherLocationSettings() {
    return services_.weather && services_.weather->openLocationSettings();
}

void DockAppModel::fetchCalendar() {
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
    if (didRequestInitialPermissions_)
        return;
    didRequestInitialPermissions_ = true;
    if (services_.calendar)
        services_.calendar->requestInitialAccess(std::move(onEventAccessGranted));
    if (services_.weather)
        services_.weather->requestInitialLocation();
}

// The calendar service holds the latest texts; the model mirrors them as observable values.
void DockAppModel::applyCalendar() {
    const EventSummary& value = services_.calendar->calendar();
    if (hasCalendarAccess_ != value.hasAccess) {
        hasCalendarAccess_ = value.hasAccess;
        Q_EMIT hasCalendarAccessChanged();
    }
    if (nextEventTitle_ != value.next) {
        nextEventTitle_ = value.next;
        Q_EMIT nextEventTitleChanged();
    }
    if (calendarSummary_ != value.summary) {
        calendarSummary_ = value.summary;
        Q_EMIT calendarSummaryChanged();
    }
}

void DockAppModel::applyReminders() {
    const EventSummary& value = services_.calendar->reminders();
    if (hasRemindersAccess_ != value.hasAccess) {
        hasRemindersAccess_ = value.hasAccess;
        Q_EMIT hasRemindersAccessChanged();
    }
    if (nextReminderTitle_ != value.next) {
        nextReminderTitle_ = value.next;
        Q_EMIT nextReminderTitleChanged();
    }
    if (remindersSummary_ != value.summary) {
        remindersSummary_ = value.summary;
        Q_EMIT remindersSummaryChanged();
    }
}

QSet<MusicPlayer> DockAppModel::shownPlayers() const {
    QSet<MusicPlayer> players;
    for (const ScreenInfo& screen : services_.screens->screens()) {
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
    if (!music || !preferences_.setupComplete)
        return;
    const QSet<MusicPlayer> players = shownPlayers();
    music->setFollowed(players);
    for (MusicPlayer player : allMusicPlayers) {
        if (players.contains(player))
            music->read(player);
    }
}

void DockAppModel::updatePlayback(MusicPlayer player, const MusicPlayback& playback) {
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

void DockAppModel::setLaunchItemError(std::optional<QString> error, bool loginItem) {
    loginItem = loginItem && error.has_value();
    if (launchItemError_ == error && launchItemErrorIsLoginItem_ == loginItem)
        return;
    launchItemError_ = std::move(error);
    launchItemErrorIsLoginItem_ = loginItem;
    Q_EMIT launchItemErrorChanged();
}

void DockAppModel::setRunningApplicationPaths(const QSet<QString>& paths) {
    if (runningApplicationPaths_ == paths)
        return;
    runningApplicationPaths_ = paths;
    Q_EMIT runningApplicationPathsChanged();
}

void DockAppModel::setValue(double& field, double value, void (DockAppModel::*changed)()) {
    if (field == value)
        return;
    field = value;
    Q_EMIT(this->*changed)();
}

// Tile menu, middle click and wheel.

QList<AppWindow> DockAppModel::applicationWindows(const QString& path) const {
    return services_.workspace->windows(standardizedPath(path));
}

QList<DesktopAction> DockAppModel::applicationActions(const QString& path) const {
    return services_.workspace->desktopActions(standardizedPath(path));
}

void DockAppModel::activateWindow(quint32 window) {
    services_.workspace->activateWindow(window);
}

void DockAppModel::openNewWindow(const QString& path) {
    const QString entry = standardizedPath(path);
    const QLatin1String newWindow("new-window");
    const QList<DesktopAction> actions = services_.workspace->desktopActions(entry);
    const bool hasAction = std::any_of(actions.begin(), actions.end(),
                                       [&](const DesktopAction& a) { return a.id == newWindow; });
    const bool started = hasAction ? services_.workspace->launchAction(entry, newWindow)
                                   : services_.workspace->launch(entry);
    if (!started)
        reportOpenFailure(couldNotOpen(displayBaseName(entry)));
}

void DockAppModel::runApplicationAction(const QString& path, const QString& action) {
    const QString entry = standardizedPath(path);
    if (!services_.workspace->launchAction(entry, action))
        reportOpenFailure(couldNotOpen(displayBaseName(entry)));
}

void DockAppModel::quitApplication(const QString& path) {
    for (const AppWindow& w : services_.workspace->windows(standardizedPath(path)))
        services_.workspace->closeWindow(w.id);
}

void DockAppModel::cycleWindows(const QString& path, int step) {
    cycleThrough(*services_.workspace, services_.workspace->windows(standardizedPath(path)), step);
}

QList<AppWindow> DockAppModel::groupWindows(const QString& key) const {
    return services_.workspace->groupWindows(key);
}

void DockAppModel::activateGroup(const QString& key) {
    const QList<AppWindow> windows = services_.workspace->groupWindows(key);
    if (!windows.isEmpty())
        services_.workspace->activateWindow(windows.first().id);
}

void DockAppModel::quitGroup(const QString& key) {
    for (const AppWindow& w : services_.workspace->groupWindows(key))
        services_.workspace->closeWindow(w.id);
}

void DockAppModel::cycleGroupWindows(const QString& key, int step) {
    cycleThrough(*services_.workspace, services_.workspace->groupWindows(key), step);
}

void DockAppModel::cycleThrough(Workspace& workspace, const QList<AppWindow>& windows, int step) {
    if (windows.size() < 2 || step == 0)
        return;
    // Most-recent order changes with every activation; window ids give an order that does not.
    QList<quint32> order;
    for (const AppWindow& w : windows)
        order << w.id;
    std::sort(order.begin(), order.end());
    const qsizetype n = order.size();
    const qsizetype current = order.indexOf(windows.first().id);
    const qsizetype next = ((current + (step > 0 ? 1 : -1)) % n + n) % n;
    workspace.activateWindow(order[next]);
}

void DockAppModel::setPinned(const QString& displayID, const QString& path, bool pinned) {
    if (!pinned) {
        const QString entry = standardizedPath(path);
        updateDisplay(displayID,
                      [&entry](DockDisplayPreferences& d) { d.appPaths.removeAll(entry); });
        return;
    }
    pinApplicationAt(displayID, path, -1);
}

void DockAppModel::pinApplicationAt(const QString& displayID, const QString& path, int index) {
    const std::optional<QString> accepted = pinnablePath(QUrl::fromLocalFile(path));
    if (!accepted) {
        setLaunchItemError(QStringLiteral("Choose an application."));
        return;
    }
    const QString& entry = *accepted;
    updateDisplay(displayID, [&entry, index](DockDisplayPreferences& d) {
        d.appPaths.removeAll(entry);
        const qsizetype at =
            index < 0 ? d.appPaths.size() : std::min<qsizetype>(index, d.appPaths.size());
        d.appPaths.insert(at, entry);
    });
    setLaunchItemError(std::nullopt);
}

void DockAppModel::emptyTrash() {
    if (!services_.workspace->emptyTrash())
        reportOpenFailure(QStringLiteral("Could not empty the Trash."));
}

} // namespace ovelin
