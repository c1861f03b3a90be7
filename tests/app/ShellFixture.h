#pragma once

#include "fakes/FakePlatform.h"
#include "platform/api/WindowHints.h"

namespace ovelin {

// A model over fakes with two screens, built with the settings a test asks for.
struct ShellFixture : FakePlatform {
    NoWindowHints hints;

    explicit ShellFixture(bool setupComplete, bool autoHide = false) {
        screens.setScreens({FakeScreens::screen("DP-1", QRectF(0, 0, 1920, 1080)),
                            FakeScreens::screen("DP-2", QRectF(1920, 0, 1280, 1024))});
        DockPreferences p;
        p.setupComplete = setupComplete;
        p.autoHide = autoHide;
        seed(p);
        buildModel();
    }
};

} // namespace ovelin
