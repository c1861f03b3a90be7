#pragma once

// Every platform fake in one place, and a dock model built over them. Tests and benchmarks
// derive from it (or hold one) so the fakes keep their plain names: store, clock, screens...

#include "fakes/FakeEventStore.h"
#include "fakes/Fakes.h"
#include "model/PreferencesJson.h"
#include "services/CalendarService.h"
#include "services/DockAppModel.h"

#include <memory>

namespace ovelin {

struct FakePlatform {
    FakePreferencesStore store;
    FakeClock clock;
    FakeScreens screens;
    FakeWorkspace workspace;
    FakeLoginItems loginItems;
    FakeSamplers samplers;
    FakeSounds sounds;
    FakePointerMonitor pointer;
    FakeScreenWatch screenWatch;
    FakeClockJumps clockJumps;
    FakeEventStore events;
    CalendarService calendar{events, clock};
    // Declared after the fakes, so it goes before what it points to.
    std::unique_ptr<DockAppModel> model;

    DockAppModelServices services() {
        return {&store,  &clock,  &screens,  &workspace, &loginItems,  &samplers,
                &sounds, nullptr, &calendar, nullptr,    &screenWatch, &clockJumps};
    }

    // The document the next model loads.
    void seed(const DockPreferences& preferences) {
        store.data = PreferencesJson::encode(preferences);
    }

    // Replaces the model with a fresh one, which loads the stored document.
    DockAppModel& buildModel() {
        model = std::make_unique<DockAppModel>(services());
        return *model;
    }
};

} // namespace ovelin
