#include "services/DockAppModel.h"

#include "model/PreferencesJson.h"

namespace ovelin {

DockAppModel::DockAppModel(const DockAppModelServices& services, QObject* parent)
    : QObject(parent), services_(services) {
    if (auto data = services_.store->load()) {
        if (auto decoded = PreferencesJson::decode(*data))
            preferences_ = std::move(*decoded);
    }
}

DockAppModel::~DockAppModel() = default;

void DockAppModel::refreshPanels() {
    if (panelRefresh_)
        panelRefresh_();
}

void DockAppModel::save() {
    if (auto data = PreferencesJson::encode(preferences_))
        services_.store->save(*data);
}

DockDisplayPreferences DockAppModel::activeDisplayPreferences() const {
    return preferencesFor(selectedDisplayID_);
}

DockDisplayPreferences DockAppModel::preferencesFor(const QString& displayID) const {
    return preferences_.displays.value(displayID);
}

void DockAppModel::ensureDisplayConfigurations() {}
void DockAppModel::completeSetup() {}
void DockAppModel::setSelectedDisplayID(const QString& id) {
    if (selectedDisplayID_ == id)
        return;
    selectedDisplayID_ = id;
    Q_EMIT selectedDisplayIDChanged();
}
void DockAppModel::setPosition(DockPosition position) {
    updateActiveDisplay([&](DockDisplayPreferences& d) { d.position = position; });
}
void DockAppModel::setBarSize(double value) {
    updateActiveDisplay([&](DockDisplayPreferences& d) { d.barSize = value; });
}
void DockAppModel::setIconSize(double value) {
    updateActiveDisplay([&](DockDisplayPreferences& d) { d.iconSize = value; });
}
void DockAppModel::setBackgroundOpacity(double value) {
    updateActiveDisplay([&](DockDisplayPreferences& d) { d.backgroundOpacity = value; });
}
void DockAppModel::setAutoHide(bool on) {
    preferences_.autoHide = on;
    save();
    Q_EMIT preferencesChanged();
}
void DockAppModel::updateActiveDisplay(const std::function<void(DockDisplayPreferences&)>& change) {
    DockDisplayPreferences d = activeDisplayPreferences();
    change(d);
    d.normalize();
    preferences_.displays[selectedDisplayID_] = d;
    save();
    Q_EMIT preferencesChanged();
    refreshPanels();
}
void DockAppModel::registerLaunchAtLogin() {}
void DockAppModel::openSystemDockSettings() {
    services_.workspace->openSystemDockSettings();
}
void DockAppModel::pinApplication(const QUrl&) {}
void DockAppModel::removePinnedApplication(const QString&) {}
void DockAppModel::movePinnedApplication(const QString&, int) {}
void DockAppModel::setWidget(DockWidget, bool) {}
void DockAppModel::moveWidget(DockWidget, int) {}
void DockAppModel::launchOrActivate(const QString& path) {
    if (!services_.workspace->activate(path))
        services_.workspace->launch(path);
}
void DockAppModel::openSystemLocation(const QString&) {}
void DockAppModel::startRefreshTimer() {}
void DockAppModel::refreshSystemMetrics() {}
void DockAppModel::fetchWeather(bool) {}
void DockAppModel::setManualWeatherCity(const QString&) {}
void DockAppModel::openWeatherLocationSettings() {}
void DockAppModel::fetchCalendar() {}
void DockAppModel::fetchReminders() {}
void DockAppModel::requestEventAccess(EventEntity, bool, std::function<void()>) {}
void DockAppModel::requestInitialPermissions(std::function<void()>) {}
void DockAppModel::fetchMusicPlayback() {}
void DockAppModel::updatePlayback(MusicPlayer player, const MusicPlayback& playback) {
    musicPlayback_[player] = playback;
    Q_EMIT musicPlaybackChanged();
}
void DockAppModel::controlMusic(MusicPlayer, MusicCommand) {}
void DockAppModel::startTimer() {}
void DockAppModel::pauseTimer() {}
void DockAppModel::resetTimer() {}
bool DockAppModel::finishTimerIfDue(Instant) {
    return false;
}
void DockAppModel::storeTimerSession(const PomodoroSession&, Instant) {}
void DockAppModel::updatePomodoroSettings(const std::function<void(PomodoroSettings&)>&) {}
void DockAppModel::startTimerTicker() {}
void DockAppModel::tick() {}
bool DockAppModel::isTickerRunning() const {
    return timer_ != nullptr;
}

void DockAppModel::setLaunchItemError(std::optional<QString> error) {
    if (launchItemError_ == error)
        return;
    launchItemError_ = std::move(error);
    Q_EMIT launchItemErrorChanged();
}
void DockAppModel::setRunningApplicationPaths(const QSet<QString>& paths) {
    if (runningApplicationPaths_ == paths)
        return;
    runningApplicationPaths_ = paths;
    Q_EMIT runningApplicationPathsChanged();
}
void DockAppModel::setTimerRemaining(double value) {
    if (timerRemaining_ == value)
        return;
    timerRemaining_ = value;
    Q_EMIT timerRemainingChanged();
}

} // namespace ovelin
