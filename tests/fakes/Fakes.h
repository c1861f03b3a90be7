/*
 * Implements the platform interfaces over plain public fields: a test sets the fields that answers
 * come from, runs the code under test, then reads the lists and counters that the calls left
 * behind. Writing a field directly is silent. Helpers such as setScreens, setRunning and setSeen
 * store the new value first and then emit the signal, so a slot that reads back finds the new
 * state. Calls do not act on one another: launching a path, for example, does not make it running.
 */
#pragma once

// In-memory doubles of the platform interfaces for tests. Each records what it was asked and
// answers with values the test sets; all live on the test's main thread.

#include "model/Time.h"
#include "platform/api/ClockJumps.h"
#include "platform/api/PointerMonitor.h"
#include "platform/api/ScreenWatch.h"
#include "platform/api/Screens.h"
#include "platform/api/SystemServices.h"
#include "platform/api/Workspace.h"

#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace ovelin {

// Time stands still until set() or advance() moves it, and the fixed start makes results that
// depend on time come out the same in each run.
class FakeClock : public Clock {
public:
    explicit FakeClock(Instant start = fromReferenceSeconds(800'000'000)) : now_(start) {}
    Instant now() const override { return now_; }
    void set(Instant t) { now_ = t; }
    // A negative value moves the clock back. No signal goes out from here, so a jump has to be
    // reported separately through FakeClockJumps.
    void advance(double seconds) { now_ += Seconds(seconds); }

private:
    Instant now_;
};

class FakePreferencesStore : public PreferencesStore {
public:
    // Nothing is stored until a save succeeds or a test puts bytes here, so load() can also answer
    // as on a first start.
    std::optional<QByteArray> data;
    bool failSaves = false;
    int saveCount = 0;
    int loadCount = 0;

    std::optional<QByteArray> load() override {
        ++loadCount;
        return data;
    }
    bool save(const QByteArray& bytes) override {
        // Counts attempts, failed ones included. A failed save returns before the assignment, so
        // the earlier document stays in place.
        ++saveCount;
        if (failSaves)
            return false;
        data = bytes;
        return true;
    }
    QString location() const override { return path; }
    QString keptCopyLocation() const override { return keptCopy; }

    QString path;     // location()
    QString keptCopy; // keptCopyLocation()
};

class FakeScreens : public Screens {
public:
    using Screens::Screens;
    QList<ScreenInfo> list;
    // Kept apart from list, so a test that fills list by hand has to set this too.
    std::optional<ScreenInfo> main;

    QList<ScreenInfo> screens() const override { return list; }
    std::optional<ScreenInfo> mainScreen() const override { return main; }

    // Replaces the screens (main defaults to the first) and emits changed().
    void setScreens(const QList<ScreenInfo>& screens, std::optional<ScreenInfo> mainScreen = {}) {
        list = screens;
        // A main screen that is not named is replaced, not kept: passing B and C makes B the main
        // screen even if C was it before, and an empty list leaves none. Both fields are set
        // before changed() goes out, so a slot never sees a new list with an old main screen.
        main = mainScreen ? mainScreen
                          : (screens.isEmpty() ? std::nullopt
                                               : std::optional<ScreenInfo>(screens.first()));
        Q_EMIT changed();
    }

    // The id fills the first two fields and the frame the last two; a test that needs them to
    // differ builds its own ScreenInfo.
    static ScreenInfo screen(const QString& id, QRectF frame = QRectF(0, 0, 1920, 1080)) {
        return ScreenInfo{id, id, frame, frame};
    }
};

// Lookups by path or group key give an empty list or a null icon for a key nobody set. Requests
// are recorded and answered but change nothing: closeWindow() leaves windowLists as it is, and a
// test that wants the effect makes it itself.
class FakeWorkspace : public Workspace {
public:
    using Workspace::Workspace;

    QSet<QString> running;
    // The one result that starts out false; a test in which activating an application succeeds has
    // to set it.
    bool activateResult = false;
    // Shared by launch(), launchAction() and openFiles(), so setting it to false makes all three
    // fail.
    bool launchResult = true;
    bool openLocationResult = true;
    QSet<SystemLocation> missingApplications;
    bool systemDockSettingsResult = true;
    bool systemDockSettingsPresent = true;
    bool reduceMotionValue = false;
    bool highContrastValue = false;
    QHash<QString, QString> names;
    QSet<QString> uninstalled; // entries isInstalled() says are gone
    QHash<QString, QIcon> icons;
    mutable QSet<QString> iconsAsked; // every path whose icon was asked for

    QStringList activated;
    QStringList launched;
    QList<SystemLocation> openedLocations;
    int systemDockSettingsCount = 0;

    // Windows and desktop actions by entry path; what was asked of them.
    QHash<QString, QList<AppWindow>> windowLists;
    QHash<QString, QList<DesktopAction>> actions;
    bool emptyTrashResult = true;
    QList<quint32> activatedWindows;
    QList<quint32> closedWindows;
    QStringList launchedActions; // "path#action"
    int emptyTrashCount = 0;
    QList<InstalledApplication> installed;
    QList<InstalledApplication> installedApplications() const override { return installed; }
    QSet<QString> urgentPaths;
    QSet<QString> urgentGroups;
    QSet<QString> urgentApplicationPaths() const override { return urgentPaths; }
    QSet<QString> urgentWindowGroups() const override { return urgentGroups; }
    // Applications without an entry, their windows by key.
    QList<WindowGroup> groups;
    QHash<QString, QList<AppWindow>> groupWindowLists;
    QList<WindowGroup> windowGroups() const override { return groups; }
    QList<AppWindow> groupWindows(const QString& key) const override {
        return groupWindowLists.value(key);
    }
    // Reads the same icons hash as applicationIcon(), but leaves no trace in iconsAsked.
    QIcon groupIcon(const QString& key) const override { return icons.value(key); }

    QSet<QString> runningApplicationPaths() const override { return running; }
    QList<AppWindow> windows(const QString& path) const override { return windowLists.value(path); }
    // Succeeds for a window number that is in no list as well; only the request is recorded.
    bool activateWindow(quint32 window) override {
        activatedWindows << window;
        return true;
    }
    bool closeWindow(quint32 window) override {
        closedWindows << window;
        return true;
    }
    QList<DesktopAction> desktopActions(const QString& path) const override {
        return actions.value(path);
    }
    bool launchAction(const QString& path, const QString& action) override {
        launchedActions << path + QLatin1Char('#') + action;
        return launchResult;
    }
    bool emptyTrash() override {
        ++emptyTrashCount;
        return emptyTrashResult;
    }
    // Dropped files: the entries that take them, what was opened, moved or copied.
    QSet<QString> acceptingEntries;
    QList<std::pair<QString, QList<QUrl>>> openedFiles;
    QList<std::pair<SystemLocation, QList<QUrl>>> transfers;
    // Decides by the entry alone; which files are dropped makes no difference.
    bool acceptsFiles(const QString& path, const QList<QUrl>&) const override {
        return acceptingEntries.contains(path);
    }
    bool openFiles(const QString& path, const QList<QUrl>& files) override {
        openedFiles.append({path, files});
        return launchResult;
    }
    void transferFiles(const QList<QUrl>& files, SystemLocation to) override {
        // The destination comes first in the recorded pair, the other way round from the
        // parameters.
        transfers.append({to, files});
    }
    bool activate(const QString& path) override {
        activated << path;
        return activateResult;
    }
    bool launch(const QString& path) override {
        launched << path;
        return launchResult;
    }
    bool openLocation(SystemLocation location) override {
        openedLocations << location;
        return openLocationResult;
    }
    // Every location has an application unless a test lists it as missing.
    bool hasApplicationFor(SystemLocation location) const override {
        return !missingApplications.contains(location);
    }
    bool openSystemDockSettings() override {
        ++systemDockSettingsCount;
        return systemDockSettingsResult;
    }
    bool hasSystemDockSettings() const override { return systemDockSettingsPresent; }
    QString applicationName(const QString& path) const override;
    // Any path counts as installed until it is put in uninstalled, even one that no other field
    // mentions.
    bool isInstalled(const QString& path) const override { return !uninstalled.contains(path); }
    QIcon applicationIcon(const QString& path) const override {
        // This method is const, which is why iconsAsked is mutable. Being a set, it shows that a
        // path was asked for, not how often.
        iconsAsked << path;
        return icons.value(path);
    }
    bool reduceMotion() const override { return reduceMotionValue; }
    bool highContrast() const override { return highContrastValue; }
    bool workspacesKnown = true;
    bool knowsWorkspaces() const override { return workspacesKnown; }
    bool geometryKnown = true;
    bool knowsWindowGeometry() const override { return geometryKnown; }

    // Replaces the running set and emits runningApplicationsChanged().
    void setRunning(const QSet<QString>& paths) {
        running = paths;
        Q_EMIT runningApplicationsChanged();
    }
};

class FakeAutostart : public Autostart {
public:
    // Unset means success. While it is set, both registering and unregistering return it and leave
    // registered as it was.
    std::optional<QString> error;
    int count = 0;
    bool registered = false;
    QString executable = QStringLiteral("/usr/bin/ovelin");
    QString program() const override { return executable; }
    std::optional<QString> registerLaunchAtLogin() override {
        // Counts failed attempts too; unregistering is not counted.
        ++count;
        if (!error)
            registered = true;
        return error;
    }
    bool isRegistered() const override { return registered; }
    std::optional<QString> unregisterLaunchAtLogin() override {
        if (!error)
            registered = false;
        return error;
    }
};

// Readings stay the same from call to call. A test that needs a difference changes them between
// two samples: bytes raised from 1000 to 3000 gives 2000.
class FakeSamplers : public SystemSamplers {
public:
    std::optional<QList<std::uint64_t>> ticks;
    double memory = 0;
    std::uint64_t bytes = 0;
    std::optional<QList<std::uint64_t>> cpuTicks() override { return ticks; }
    double memoryUsage() override { return memory; }
    std::uint64_t networkBytes() override { return bytes; }
};

// Plays nothing and keeps the event ids in order, repeats included.
class FakeSounds : public Sounds {
public:
    QStringList played;
    void play(const QString& eventId) override { played << eventId; }
};

class FakeScreenWatch : public ScreenWatch {
public:
    using ScreenWatch::ScreenWatch;
    bool seen = true;
    bool isSeen() const override { return seen; }
    // Blanks or locks (false) and shows the screens again (true), as the desktop would.
    void setSeen(bool value) {
        // There is no check for a real change, so setting the same value twice emits twice.
        seen = value;
        Q_EMIT seenChanged(value);
    }
};

// The signal carries no amount, so a receiver can learn the new time only from the clock.
class FakeClockJumps : public ClockJumps {
public:
    using ClockJumps::ClockJumps;
    // A resume from suspend: set the fake clock forward first.
    void jump() { Q_EMIT jumped(); }
};

class FakePointerMonitor : public PointerMonitor {
public:
    using PointerMonitor::PointerMonitor;
    int startCount = 0;
    bool following = false;
    QList<QRect> areas;
    QPointF pos;
    void start() override {
        // Counts a start while already following as well, so a needless second start shows up
        // here.
        ++startCount;
        following = true;
    }
    void stop() override { following = false; }
    bool isFollowing() const override { return following; }
    void setEdgeAreas(const QList<QRect>& a) override { areas = a; }
    QList<QRect> edgeAreas() const override { return areas; }
    QPointF position() const override { return pos; }
    // Moves the pointer and reports it, as the desktop would.
    void emitEvent(QPointF p) {
        // Reports the position whether or not following is on, and edge areas do not filter it.
        pos = p;
        Q_EMIT pointerEvent(p);
    }
};

} // namespace ovelin
