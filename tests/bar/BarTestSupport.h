#pragma once

#include "bar/DockBarView.h"
#include "fakes/FakePlatform.h"

#include <functional>
#include <memory>

namespace ovelin {

// A frame clock the test steps by hand.
class ManualFrameClock : public FrameClock {
public:
    bool running = false;
    void start() override { running = true; }
    void stop() override { running = false; }
    bool isRunning() const override { return running; }
    // Runs frames of dt seconds while the clock runs, at most maxFrames.
    int run(double dt = 1.0 / 60, int maxFrames = 600) {
        int n = 0;
        while (running && n < maxFrames) {
            onFrame(dt);
            ++n;
        }
        return n;
    }
    void frame(double dt = 1.0 / 60) {
        if (running)
            onFrame(dt);
    }
};

// A model over fakes with one display "DP-1" selected.
struct BarModel : FakePlatform {
    BarModel() {
        screens.setScreens({FakeScreens::screen(QStringLiteral("DP-1"))});
        buildModel();
        model->setSelectedDisplayID(QStringLiteral("DP-1"));
    }
    void configure(const std::function<void(DockDisplayPreferences&)>& change) {
        model->updateActiveDisplay(change);
    }
};

} // namespace ovelin
