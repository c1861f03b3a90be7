#pragma once

#include "fakes/Fakes.h"
#include "model/PreferencesJson.h"
#include "platform/api/WindowHints.h"
#include "services/DockAppModel.h"

#include <memory>

namespace ovelin {

// A model over fakes with two screens, built with the settings a test asks for.
struct ShellFixture {
    FakePreferencesStore store;
    FakeClock clock;
    FakeScreens screens;
    FakeWorkspace workspace;
    FakePointerMonitor pointer;
    NoWindowHints hints;
    std::unique_ptr<DockAppModel> model;

    explicit ShellFixture(bool setupComplete, bool autoHide = false) {
        screens.setScreens({FakeScreens::screen("DP-1", QRectF(0, 0, 1920, 1080)),
                            FakeScreens::screen("DP-2", QRectF(1920, 0, 1280, 1024))});
        DockPreferences p;
        p.setupComplete = setupComplete;
        p.autoHide = autoHide;
        store.data = PreferencesJson::encode(p);
        model = std::make_unique<DockAppModel>(
            DockAppModelServices{&store, &clock, &screens, &workspace});
    }
};

} // namespace ovelin
