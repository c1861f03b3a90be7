#include "app/CompositionRoot.h"

#include "app/AfterFirstFrame.h"
#include "app/ApplicationKeys.h"
#include "app/DockKeyboard.h"
#include "app/DockRuntime.h"
#include "app/Doctor.h"
#include "app/HelpWindow.h"
#include "app/Logging.h"
#include "app/ShellCommands.h"
#include "app/StatusMenu.h"
#include "bar/DockBarView.h"
#include "panels/PomodoroToast.h"
#include "platform/linux/CanberraSounds.h"
#include "platform/linux/ClockJumpWatch.h"
#include "platform/linux/FilePreferencesStore.h"
#include "platform/linux/FreedesktopNotifications.h"
#include "platform/linux/GeoClueLocation.h"
#include "platform/linux/LinuxDesktopDocks.h"
#include "platform/linux/LinuxPointerMonitor.h"
#include "platform/linux/LinuxScreenWatch.h"
#include "platform/linux/LinuxScreens.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/LoadableEventStore.h"
#include "platform/linux/MprisPlayers.h"
#include "platform/linux/ProcSystemSamplers.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/UnityLauncherEntries.h"
#include "platform/linux/WaylandPointerMonitor.h"
#include "platform/linux/WaylandWindowHints.h"
#include "platform/linux/X11FocusShortcut.h"
#include "platform/linux/X11NumberShortcuts.h"
#include "platform/linux/X11WindowHints.h"
#include "platform/linux/XdgAutostart.h"
#include "services/ArtworkLoader.h"
#include "services/CalendarService.h"
#include "services/DockAppModel.h"
#include "services/LauncherBadges.h"
#include "services/MusicService.h"
#include "services/PreferencesDocument.h"
#include "services/WeatherService.h"
#include "settings/SettingsView.h"
#include "settings/SettingsWindowController.h"
#include "systemdock/DesktopSystemDock.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QProcessEnvironment>
#include <QToolTip>
#include <algorithm>
#include <limits>

namespace ovelin {

namespace {
constexpr int openFailureTipMs = 4000;
// A slider drag or a burst of edits is written once it pauses this long.
constexpr int saveDelayMs = 300;
// Start-up work the first bar does not need runs after its first frame, or this long after
// launch when no bar paints.
constexpr int deferredStartMs = 1500;
} // namespace

// Declaration order is construction order: services before the model, the model before
// everything that reads it. Destruction runs the other way.
struct CompositionRoot::Parts {
    // A bar's display as people know it: manufacturer and model, then the connector.
    QString displayNameOf(const QString& id) const {
        for (const ScreenInfo& screen : screens.screens()) {
            if (screen.id == id)
                return screen.displayName;
        }
        return id;
    }

    FilePreferencesStore store{FilePreferencesStore::defaultPath()};
    SystemClock clock;
    ClockJumpWatch clockJumps;
    LinuxScreens screens;
    LinuxWorkspace workspace;
    // The display server's roles: Wayland's when Qt runs there, else X11's.
    const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    std::unique_ptr<PointerMonitor> pointerMonitor =
        wayland ? std::unique_ptr<PointerMonitor>(std::make_unique<WaylandPointerMonitor>())
                : std::make_unique<LinuxPointerMonitor>();
    PointerMonitor& pointer = *pointerMonitor;
    // Blanking through the X server (none on Wayland), locking through logind on either.
    LinuxScreenWatch screenWatch{QDBusConnection::systemBus()};
    ProcSystemSamplers samplers;
    CanberraSounds sounds;
    XdgAutostart autostart{XdgAutostart::defaultAutostartDir(),
                           XdgAutostart::preferredExecutable(XdgAutostart::currentExecutable(),
                                                             XdgAutostart::installedExecutable())};
    std::unique_ptr<WindowHints> windowHints =
        wayland ? std::unique_ptr<WindowHints>(std::make_unique<WaylandWindowHints>())
                : std::make_unique<X11WindowHints>();
    WindowHints& hints = *windowHints;
    FreedesktopNotifications notifications;
    LinuxDesktopDocks desktopDocks{qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
                                   QDBusConnection::sessionBus()};
    // Asked only by commands, after the model below exists.
    DesktopSystemDock systemDock{desktopDocks,
                                 [this] { return DesktopSystemDock::barEdge(model.preferences()); },
                                 DesktopSystemDock::defaultBackupPath()};
    QNetworkAccessManager network;
    GeoClueLocation location{QStringLiteral("ovelin")};
    WeatherService weather{
        network, clock, &location,
        weatherOptions(QLocale::system(), QProcessEnvironment::systemEnvironment())};
    MprisPlayers musicPlayers;
    ArtworkLoader artwork;
    MusicService music{musicPlayers, &artwork, clock};

    LoadableEventStore events{LoadableEventStore::defaultModuleFiles()};
    CalendarService calendar{events, clock};
    bool agendaShown = false; // a calendar or reminders tile was shown at the last look
    UnityLauncherEntries launcherEntries;
    LauncherBadges badges{launcherEntries};

    // Before the model, which hands it the stored key.
    X11FocusShortcut focusKey;

    DockAppModel model{DockAppModelServices{&store, &clock, &screens, &workspace, &autostart,
                                            &samplers, &sounds, &weather, &calendar, &music,
                                            &screenWatch, &clockJumps, &focusKey}};
    DockRuntime runtime{model, screens, pointer, hints, [this](const QString& displayID) {
                            // Each widget tile gets the part it draws.
                            auto* bar =
                                new DockBarView(BarParts{model, model.pomodoro(), model.meters(),
                                                         model.applications(), clock},
                                                displayID);
                            bar->setBadges(&badges);
                            bar->setDisplayName(displayNameOf(displayID));
                            return bar;
                        }};
    PomodoroToast toast{screens, pointer, hints};
    SettingsWindowController settings{model};
    StatusMenu statusMenu{runtime.controller(), systemDock,
                          StatusMenu::Actions{[this] { settings.show(); }, [] { qApp->quit(); }}};
    DockKeyboard keyboard{screens, runtime.controller(), hints,
                          [this] { return pointer.position(); },
                          [this](quint32 window) { model.activateWindow(window); }};
    ShellCommands commands{statusMenu, systemDock, [this] { settings.show(); },
                           [] { qApp->quit(); }, [this] { return keyboard.focusDock(); }};
    HelpWindow help;
    X11NumberShortcuts numberKeys;
    ApplicationKeys applicationKeys{numberKeys, screens, runtime.controller(),
                                    [this] { return pointer.position(); }};
};

CompositionRoot::CompositionRoot() : d(std::make_unique<Parts>()) {
    d->model.setSaveDelay(saveDelayMs);
    d->model.setPanelRefresh([this] { d->runtime.scheduleRefresh(); });
    // Other windows' frames, for bars that make way for them: X11 only so far.
    d->runtime.controller().setWindowFrames(d->workspace.windowFrames());
    connect(&d->model, &DockAppModel::pomodoroToastRequested, &d->toast, &PomodoroToast::show);
    connect(&d->focusKey, &FocusShortcut::pressed, this, [this] { d->keyboard.focusDock(); });
    // A failed open is told where the user clicked: a desktop notification, else a short tip
    // at the pointer.
    connect(&d->model, &DockAppModel::openFailed, &d->notifications,
            [this](const QString& message) { d->notifications.notify(message, QString()); });
    // A tile whose store cannot be reached tells what to install: the doctor's lines.
    connect(&d->model, &DockAppModel::eventStoreHelpRequested, this, [this] {
        d->help.show(tr("Calendar and Reminders"),
                     DoctorReport::eventStoreLines(QDBusConnection::sessionBus().isConnected()));
    });
    // The weather tile's problem, in the same small window.
    connect(&d->model, &DockAppModel::weatherHelpRequested, this, [this](WeatherStatus status) {
        d->help.show(tr("Weather"), DoctorReport::weatherLines(
                                        status, QDBusConnection::systemBus().isConnected()));
    });
    connect(&d->notifications, &Notifications::unavailable, this, [this](const QString& summary) {
        // The settings window tells what became of an unreadable settings file when no
        // notification server does.
        if (const auto notice = d->model.preferencesNotice(); notice && summary == notice->title) {
            d->settings.show();
            return;
        }
        QToolTip::showText(QCursor::pos(), summary, nullptr, {}, openFailureTipMs);
    });
    // A change that could not be saved is told where it was made: the settings window shows
    // it when the change came from there, else the bar nearest the pointer does.
    connect(&d->model, &DockAppModel::saveFailed, this, [this](const QString& message) {
        const QWidget* window = d->settings.window();
        if (window && window->isVisible() && window->isActiveWindow())
            return;
        if (DockBarView* bar = barNearPointer())
            bar->showNotice(message);
    });
    // The settings window and dialogs show Ovelin's icon in task lists: the tray's, drawn once.
    QApplication::setWindowIcon(d->statusMenu.trayIcon().icon());
    // Ovelin lives in the tray: closing the settings window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Any orderly end of the event loop (Quit, session end) hides the bars first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &CompositionRoot::terminate);
}

CompositionRoot::~CompositionRoot() = default;

DockBarView* CompositionRoot::barNearPointer() const {
    const QPointF pointer = d->pointer.position();
    DockBarView* nearest = nullptr;
    double best = std::numeric_limits<double>::max();
    for (DockPanel* panel : d->runtime.controller().panels()) {
        auto* bar = qobject_cast<DockBarView*>(panel->content());
        if (!bar)
            continue;
        const QRectF frame = panel->restingFrame();
        const double dx = std::max({frame.left() - pointer.x(), 0.0, pointer.x() - frame.right()});
        const double dy = std::max({frame.top() - pointer.y(), 0.0, pointer.y() - frame.bottom()});
        if (const double distance = dx * dx + dy * dy; distance < best) {
            best = distance;
            nearest = bar;
        }
    }
    return nearest;
}

DockAppModel& CompositionRoot::model() {
    return d->model;
}
DockRuntime& CompositionRoot::runtime() {
    return d->runtime;
}
StatusMenu& CompositionRoot::statusMenu() {
    return d->statusMenu;
}
DockKeyboard& CompositionRoot::keyboard() {
    return d->keyboard;
}
ShellCommands& CompositionRoot::commands() {
    return d->commands;
}
QWidget* CompositionRoot::helpWindow() const {
    return d->help.window();
}

QWidget* CompositionRoot::settingsWindow() const {
    return d->settings.window();
}

void CompositionRoot::launch() {
    d->statusMenu.install();
    d->runtime.start();
    // Before setup this refresh creates no bar; it tells the controller that the bars made
    // when setup completes are new to the user.
    d->runtime.refresh();
    // The calendar module (and with it Evolution Data Server) is loaded only once a calendar or
    // reminders tile is shown, or something asks for access (the setup, the settings).
    new AfterFirstFrame(
        [this] {
            // bench/wayland.sh times the start to this line.
            qCDebug(lcApp) << "first frame out";
            d->events.loadWhenAsked();
            // Released again when the last of those tiles goes (not when none was ever shown:
            // then the settings asked for access, and keep what they asked for).
            const auto followTiles = [this] {
                const bool shown = d->model.showsAgenda();
                if (shown)
                    d->events.load();
                else if (d->agendaShown)
                    d->events.release();
                d->agendaShown = shown;
            };
            followTiles();
            connect(&d->model, &DockAppModel::preferencesChanged, &d->events, followTiles);
            connect(&d->screens, &Screens::changed, &d->events, followTiles);
        },
        deferredStartMs, this);
    if (!d->model.preferences().setupComplete)
        d->settings.show();
    // A settings file that could not be read, or not whole, is told once; the settings window
    // keeps saying it.
    if (const auto notice = d->model.preferencesNotice(); notice && notice->announce)
        d->notifications.notify(notice->title, notice->detail);
}

void CompositionRoot::terminate() {
    d->model.flushSave();
    d->statusMenu.hideAll();
}

} // namespace ovelin
