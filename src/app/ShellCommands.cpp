#include "app/ShellCommands.h"

#include "app/Logging.h"
#include "app/StatusMenu.h"
#include "systemdock/SystemDock.h"

#include <QTimer>

namespace ovelin {

ShellCommands::ShellCommands(StatusMenu& menu, SystemDock& systemDock,
                             std::function<void()> openSettings, std::function<void()> quit)
    : menu_(menu), systemDock_(systemDock), openSettings_(std::move(openSettings)),
      quit_(std::move(quit)) {}

std::optional<QString> ShellCommands::run(ShellCommand command) {
    qCDebug(lcApp).noquote() << "command" << commandName(command);
    switch (command) {
    case ShellCommand::settings:
        openSettings_();
        return std::nullopt;
    case ShellCommand::showDock:
        menu_.showDock();
        return std::nullopt;
    case ShellCommand::hideDock:
        menu_.hideDock();
        return std::nullopt;
    case ShellCommand::hideSystemDock:
        if (const std::optional<QString> error = systemDock_.suppress())
            return StatusMenu::hideFailureText() + QStringLiteral(": ") + *error;
        return std::nullopt;
    case ShellCommand::restoreSystemDock:
        if (const std::optional<QString> error = systemDock_.restore())
            return StatusMenu::restoreFailureText() + QStringLiteral(": ") + *error;
        return std::nullopt;
    case ShellCommand::quit:
        QTimer::singleShot(0, [quit = quit_] { quit(); });
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> ShellCommands::run(const QString& name) {
    const std::optional<ShellCommand> command = commandFromName(name);
    if (!command)
        return QStringLiteral("Unknown command '%1'").arg(name);
    return run(*command);
}

void ShellCommands::runAtLaunch(ShellCommand command) {
    switch (command) {
    case ShellCommand::hideSystemDock:
        menu_.updateSystemDock(true);
        break;
    case ShellCommand::restoreSystemDock:
        menu_.updateSystemDock(false);
        break;
    default:
        run(command);
        break;
    }
}

} // namespace ovelin
