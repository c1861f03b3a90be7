#include "app/CompositionRoot.h"

#include "app/DockRuntime.h"
#include "app/StatusMenu.h"
#include "bar/DockBarView.h"
#include "panels/PomodoroToast.h"
#include "platform/linux/CanberraSounds.h"
#include "platform/linux/FilePreferencesStore.h"
#include "platform/linux/LinuxPointerMonitor.h"
#include "platform/linux/LinuxScreens.h"
#include "platform/linux/LinuxWorkspace.h"
#include "platform/linux/ProcSystemSamplers.h"
#include "platform/linux/SystemClock.h"
#include "platform/linux/X11WindowHints.h"
#include "platform/linux/XdgLoginItems.h"
#include "services/DockAppModel.h"
#include "settings/SettingsView.h"
#include "settings/SettingsWindowController.h"
#include "systemdock/SystemDock.h"

#include <QApplication>

namespace ovelin {

// Declaration order is construction order: services before the model, the model before
// everything that reads it. Destruction runs the other way.
struct CompositionRoot::Parts {
    FilePreferencesStore store{FilePreferencesStore::defaultPath()};
    SystemClock clock;
    LinuxScreens screens;
    LinuxWorkspace workspace;
    LinuxPointerMonitor pointer;
    ProcSystemSamplers samplers;
    CanberraSounds sounds;
    XdgLoginItems loginItems{XdgLoginItems::defaultAutostartDir(),
                             XdgLoginItems::currentExecutable()};
    X11WindowHints hints;
    UnsupportedSystemDock systemDock;

    DockAppModel model{DockAppModelServices{&store, &clock, &screens, &workspace, &loginItems,
                                            &samplers, &sounds}};
    DockRuntime runtime{model, screens, pointer, hints, [this](const QString& displayID) {
                            return new DockBarView(model, displayID);
                        }};
    PomodoroToast toast{screens, pointer, hints};
    SettingsWindowController settings{model};
    StatusMenu statusMenu{runtime.controller(), systemDock,
                          StatusMenu::Actions{[this] { settings.show(); }, [] { qApp->quit(); }}};
};

CompositionRoot::CompositionRoot() : d(std::make_unique<Parts>()) {
    d->model.setPanelRefresh([this] { d->runtime.refresh(); });
    connect(&d->model, &DockAppModel::pomodoroToastRequested, &d->toast, &PomodoroToast::show);
    // Ovelin lives in the tray: closing the settings window never ends it.
    QApplication::setQuitOnLastWindowClosed(false);
    // Any orderly end of the event loop (Quit, session end) orders the bars out first.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &CompositionRoot::terminate);
}

CompositionRoot::~CompositionRoot() = default;

DockAppModel& CompositionRoot::model() {
    return d->model;
}
DockRuntime& CompositionRoot::runtime() {
    return d->runtime;
}
StatusMenu& CompositionRoot::statusMenu() {
    return d->statusMenu;
}
QWidget* CompositionRoot::settingsWindow() const {
    return d->settings.window();
}

void CompositionRoot::launch() {
    d->statusMenu.install();
    d->runtime.start();
    if (d->model.preferences().setupComplete)
        d->runtime.refresh();
    else
        d->settings.show();
}

void CompositionRoot::terminate() {
    d->statusMenu.orderOutAll();
}

} // namespace ovelin
