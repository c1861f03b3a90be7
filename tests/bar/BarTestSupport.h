#pragma once

#include "bar/DockBarView.h"
#include "fakes/Fakes.h"
#include "services/DockAppModel.h"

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
struct BarModel {
    FakePreferencesStore store;
    FakeClock clock;
    FakeScreens screens;
    FakeWorkspace workspace;
    FakeSamplers samplers;
    std::unique_ptr<DockAppModel> model;

    BarModel() {
        screens.setScreens({FakeScreens::screen(QStringLiteral("DP-1"))});
        DockAppModelServices s;
        s.store = &store;
        s.clock = &clock;
        s.screens = &screens;
        s.workspace = &workspace;
        s.samplers = &samplers;
        model = std::make_unique<DockAppModel>(s);
        model->setSelectedDisplayID(QStringLiteral("DP-1"));
    }
    void configure(const std::function<void(DockDisplayPreferences&)>& change) {
        model->updateActiveDisplay(change);
    }
};

} // namespace ovelin
