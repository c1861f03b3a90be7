#pragma once

namespace ovelin {

class ActivityMeters;
class Applications;
class Clock;
class DockAppModel;
class PomodoroTimer;

// What a bar and its tiles draw and act on, handed over by the composition root: each tile
// takes its own part.
struct BarParts {
    DockAppModel& model; // for the bar itself and the tiles that read several parts at once
    PomodoroTimer& pomodoro;
    ActivityMeters& meters;
    Applications& applications; // files dropped on the bar
    const Clock& clock;
};

// The parts as the model holds them (tests build bars from a model alone).
BarParts barParts(DockAppModel& model);

} // namespace ovelin
