/*
 * Carries out commands along two paths. run() answers with a reply that holds either an error text
 * or, for the system dock commands, a success text; a command given by name is looked up first and
 * then takes the same switch. runAtLaunch() sends the system dock commands through the menu
 * instead, which reports the outcome on screen.
 */
#include "app/ShellCommands.h"

#include "app/Logging.h"
#include "app/StatusMenu.h"
#include "systemdock/SystemDock.h"

#include <QCoreApplication>
#include <QTimer>

namespace ovelin {

ShellCommands::ShellCommands(StatusMenu& menu, SystemDock& systemDock,
                             std::function<void()> openSettings, std::function<void()> quit,
                             std::function<bool()> focusDock)
    : menu_(menu), systemDock_(systemDock), openSettings_(std::move(openSettings)),
      quit_(std::move(quit)), focusDock_(std::move(focusDock)) {}

SessionInstance::Reply ShellCommands::run(ShellCommand command) {
    qCDebug(lcApp).noquote() << "command" << commandName(command);
    switch (command) {
    case ShellCommand::settings:
        openSettings_();
        return {};
    case ShellCommand::showDock:
        menu_.showDock();
        return {};
    case ShellCommand::hideDock:
        menu_.hideDock();
        return {};
    case ShellCommand::hideSystemDock:
    case ShellCommand::restoreSystemDock: {
        const bool hide = command == ShellCommand::hideSystemDock;
        // Read before suppress() or restore() runs, so the success text names the dock the command
        // found.
        const QString dock = systemDock_.dockName();
        if (const std::optional<QString> error =
                hide ? systemDock_.suppress() : systemDock_.restore())
            return {
                // Both texts go in with one arg() call, so a "%1" inside the error detail stays as
                // it is.
                QCoreApplication::translate("ShellCommands", "%1: %2")
                    .arg(hide ? StatusMenu::hideFailureText() : StatusMenu::restoreFailureText(),
                         *error),
                {}};
        return {std::nullopt, StatusMenu::successText(hide, dock)};
    }
    case ShellCommand::focusDock:
        // An empty callback, the constructor's default, counts as no bar; it is tested first
        // because calling an empty std::function throws.
        if (!focusDock_ || !focusDock_())
            return {QCoreApplication::translate("ShellCommands",
                                                "No bar is shown to take the keyboard"),
                    {}};
        return {};
    case ShellCommand::quit:
        // Runs from the event loop once this call has returned; the lambda keeps its own copy of
        // the callback, so it does not need this object.
        QTimer::singleShot(0, [quit = quit_] { quit(); });
        return {};
    }
    return {};
}

SessionInstance::Reply ShellCommands::run(const QString& name) {
    const std::optional<ShellCommand> command = commandFromName(name);
    if (!command)
        return {QCoreApplication::translate("ShellCommands", "Unknown command '%1'").arg(name), {}};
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
