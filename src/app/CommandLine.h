#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace ovelin {

// The tray menu's commands, also given on the command line and handed to a running Ovelin.
enum class ShellCommand {
    settings,
    showDock,
    hideDock,
    hideSystemDock,
    restoreSystemDock,
    focusDock,
    quit
};

// The name a command travels under between processes ("settings", "show-dock", ...).
QString commandName(ShellCommand command);
std::optional<ShellCommand> commandFromName(const QString& name);

// What the command line asks for. Parsing needs no display and no application object.
struct CommandLine {
    enum class Mode { run, help, version, doctor, error };

    Mode mode = Mode::run;
    // The command for the running instance (or for this one once it runs); none: just start.
    std::optional<ShellCommand> command;
    // The one-line complaint when mode is error.
    QString error;

    static CommandLine parse(const QStringList& arguments);
    static QString versionText();
    // Needs a QCoreApplication (the parser names the executable).
    static QString helpText();
    static QString noDisplayText();
};

} // namespace ovelin
