#pragma once

#include "app/CommandLine.h"

#include "platform/linux/SessionInstance.h"

#include <QString>
#include <functional>
#include <optional>

namespace ovelin {

class StatusMenu;
class SystemDock;

// The tray menu's commands as the command line gives them. Main thread only; owned by the
// composition root.
class ShellCommands {
public:
    // focusDock takes the keyboard to a bar; false when there is none.
    ShellCommands(StatusMenu& menu, SystemDock& systemDock, std::function<void()> openSettings,
                  std::function<void()> quit, std::function<bool()> focusDock = {});

    // A command handed over by a later start: on failure the text the tray's alert would show
    // (message and detail), on success what the tray tells (which dock was hidden). Quit is only
    // scheduled, so the reply gets out.
    SessionInstance::Reply run(ShellCommand command);
    SessionInstance::Reply run(const QString& name);
    // A command given to the first start: done as the tray menu does it (failures in an alert).
    void runAtLaunch(ShellCommand command);

private:
    StatusMenu& menu_;
    SystemDock& systemDock_;
    std::function<void()> openSettings_;
    std::function<void()> quit_;
    std::function<bool()> focusDock_;
};

} // namespace ovelin
