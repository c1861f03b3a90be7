/*
 * Turns the argument list into a mode plus at most one command, and supplies the version, help and
 * no-display texts. One table feeds the parser's options, the help and the lookups between command
 * and name, so these stay in step. Parsing neither prints nor exits: the outcome, errors included,
 * is in the returned value for the caller to act on.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <array>
#include <utility>

#ifndef OVELIN_VERSION
#error "OVELIN_VERSION is set by the build"
#endif

namespace ovelin {

namespace {

struct CommandOption {
    ShellCommand command;
    const char* name;
    const char* description;
};

// Names must be unique, since each is both the option and the name sent between processes.
// Descriptions are only marked for translation here; describe() translates them on each call, when
// a translator can be installed. A command without a row gets no option and an empty
// commandName().
constexpr std::array<CommandOption, 7> commandOptions{{
    {ShellCommand::settings, "settings",
     QT_TRANSLATE_NOOP("CommandLine", "Open the settings window.")},
    {ShellCommand::showDock, "show-dock", QT_TRANSLATE_NOOP("CommandLine", "Show the bars.")},
    {ShellCommand::hideDock, "hide-dock",
     QT_TRANSLATE_NOOP("CommandLine", "Hide the bars until the pointer brings them back.")},
    {ShellCommand::hideSystemDock, "hide-system-dock",
     QT_TRANSLATE_NOOP("CommandLine", "Hide the desktop's own dock.")},
    {ShellCommand::restoreSystemDock, "restore-system-dock",
     QT_TRANSLATE_NOOP("CommandLine", "Restore the desktop's own dock settings.")},
    {ShellCommand::focusDock, "focus-dock",
     QT_TRANSLATE_NOOP("CommandLine", "Move the keyboard to the bar under the pointer (else the "
                                      "primary display's); Escape gives "
                                      "it back.")},
    {ShellCommand::quit, "quit",
     QT_TRANSLATE_NOOP("CommandLine", "Quit the running Ovelin (nothing is started).")},
}};

// The options Ovelin understands, in the order the help lists them.
void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "A dock for X11 desktops: a bar per display with your applications and live widgets.\n"
        "A command is handed to the Ovelin already running in this session (started first when\n"
        "none runs); it exits 0 once done, or 1 with the reason. Without options a running\n"
        "Ovelin opens its settings window."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        QStringLiteral("doctor"),
        QCoreApplication::translate(
            "CommandLine", "Report what Ovelin finds on this desktop and what is missing.")));
    for (const CommandOption& option : commandOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(option.name),
                               QCoreApplication::translate("CommandLine", option.description)));
}

} // namespace

QString commandName(ShellCommand command) {
    for (const CommandOption& option : commandOptions) {
        if (option.command == command)
            return QString::fromLatin1(option.name);
    }
    return {};
}

// The case-sensitive inverse of commandName(): "quit" is found, "Quit" and "--quit" are not.
std::optional<ShellCommand> commandFromName(const QString& name) {
    for (const CommandOption& option : commandOptions) {
        if (name == QLatin1String(option.name))
            return option.command;
    }
    return std::nullopt;
}

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    describe(parser);
    CommandLine result;
    auto fail = [&result](QString text) {
        // Qt's own translated errors end in their language's stop ("。"): add none after it.
        if (!text.isEmpty() && !text.back().isPunct())
            text += u'.';
        result.mode = Mode::error;
        // The option loop below may already have stored a command before the combination is
        // refused.
        result.command.reset();
        result.error =
            QCoreApplication::translate("CommandLine", "ovelin: %1 Try ovelin --help.").arg(text);
        return result;
    };
    // Unlike process(), parse() returns false on an unknown option instead of printing and
    // exiting. It skips the first argument as the program name, so the list must include it.
    if (!parser.parse(arguments))
        return fail(parser.errorText().section(QLatin1Char('\n'), 0, 0));
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'")
                        .arg(parser.positionalArguments().constFirst()));
    // Help wins over version, and both win over commands: --help --quit only shows help. Stray
    // arguments were refused above, so --help extra is still an error.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        result.mode = Mode::help;
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.mode = Mode::version;
        return result;
    }

    // Walks the table, not the arguments, so a repeated --quit counts once and the complaint lists
    // names in table order.
    QStringList given;
    for (const CommandOption& option : commandOptions) {
        if (parser.isSet(QString::fromLatin1(option.name))) {
            given << QStringLiteral("--") + QString::fromLatin1(option.name);
            result.command = option.command;
        }
    }
    if (parser.isSet(QStringLiteral("doctor"))) {
        if (!given.isEmpty())
            return fail(
                QCoreApplication::translate("CommandLine", "--doctor takes no other option"));
        result.mode = Mode::doctor;
        return result;
    }
    // With --settings --quit, two names were gathered and the later row, quit, is the stored
    // command; fail() drops it.
    if (given.size() > 1)
        return fail(QCoreApplication::translate("CommandLine", "One command at a time, not %1")
                        .arg(given.join(u' ')));
    return result;
}

QString CommandLine::versionText() {
    return QStringLiteral("ovelin " OVELIN_VERSION);
}

QString CommandLine::noDisplayText() {
    return QCoreApplication::translate("CommandLine",
                                       "ovelin: no X11 display; start it inside a desktop session");
}

QString CommandLine::helpText() {
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

} // namespace ovelin
