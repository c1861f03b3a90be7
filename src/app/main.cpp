#include "app/CommandLine.h"
#include "app/CompositionRoot.h"
#include "app/DisplayLoss.h"
#include "app/Doctor.h"
#include "app/ShellCommands.h"
#include "app/TerminationSignals.h"
#include "app/Translations.h"
#include "platform/linux/DesktopProbe.h"
#include "platform/linux/DisplayBackend.h"
#include "platform/linux/SessionBusAddress.h"
#include "platform/linux/SessionInstance.h"
#include "services/DockAppModel.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// A compositor that does not list its globals within this long is taken to have none.
constexpr int waylandProbeMs = 2000;

QtMessageHandler previousHandler = nullptr;

// Drops Qt's two lines about the buffer integration Ovelin turns off on purpose.
void dropNoBufferIntegration(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    if (context.category && std::strcmp(context.category, "qt.qpa.wayland") == 0 &&
        message.contains(QLatin1String("client buffer integration")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fputs((qFormatLogMessage(type, context, message) + u'\n').toLocal8Bit().constData(),
                   stderr);
}

void printLine(FILE* stream, const QString& text) {
    std::fputs((text + u'\n').toUtf8().constData(), stream);
}

// Help, version, doctor and mistakes are answered without a display or a window.
int answerWithoutDisplay(const QStringList& arguments, int argc, char** argv) {
    using Mode = ovelin::CommandLine::Mode;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ovelin"));
    const ovelin::Translations translations;
    // Parsed again now that the catalogues are in: the complaint in the user's language.
    const ovelin::CommandLine commandLine = ovelin::CommandLine::parse(arguments);
    switch (commandLine.mode) {
    case Mode::error:
        printLine(stderr, commandLine.error);
        return 2;
    case Mode::help:
        std::fputs(ovelin::CommandLine::helpText().toUtf8().constData(), stdout);
        return 0;
    case Mode::version:
        printLine(stdout, ovelin::CommandLine::versionText());
        return 0;
    default:
        return ovelin::runDoctor(translations.loaded());
    }
}

// A later start hands its command (none: open the settings) to the running Ovelin.
int handOver(ovelin::SessionInstance& instance, const ovelin::CommandLine& commandLine) {
    if (!instance.viaBus()) {
        printLine(stderr, QCoreApplication::translate(
                              "Instance", "ovelin: already running on this display, and without "
                                          "a session bus the command cannot be passed on"));
        return 1;
    }
    const ovelin::SessionInstance::Outcome outcome = instance.forward(
        ovelin::commandName(commandLine.command.value_or(ovelin::ShellCommand::settings)));
    if (!outcome.error) {
        if (!outcome.report.isEmpty())
            printLine(stdout, outcome.report);
        return 0;
    }
    printLine(stderr,
              outcome.delivered
                  ? QCoreApplication::translate("Instance", "ovelin: %1").arg(*outcome.error)
                  : QCoreApplication::translate("Instance", "ovelin: the running Ovelin did not "
                                                            "answer: %1")
                        .arg(*outcome.error));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ovelin::CommandLine commandLine = ovelin::CommandLine::parse(arguments);
    if (commandLine.mode != ovelin::CommandLine::Mode::run)
        return answerWithoutDisplay(arguments, argc, argv);
    // Qt aborts with a plugin message when it cannot connect; say what is wrong instead.
    // Wayland first: where it will do, an X connection would only start XWayland for nothing.
    const ovelin::WaylandFacts wayland = ovelin::probeWayland(waylandProbeMs);
    std::optional<QString> x11Display;
    const ovelin::BackendChoice backend = ovelin::decideBackend(wayland, [&x11Display] {
        x11Display = ovelin::reachableX11Display();
        return x11Display.has_value();
    });
    if (backend.backend == ovelin::DisplayBackend::none) {
        // No display for a QApplication; enough of one to say so in the user's language.
        QCoreApplication core(argc, argv);
        const ovelin::Translations translations;
        const ovelin::BackendChoice said =
            ovelin::chooseBackend(ovelin::backendInputs(x11Display.has_value(), wayland));
        if (!said.notice.isEmpty())
            printLine(stderr, said.notice);
        printLine(stderr, ovelin::CommandLine::noDisplayText());
        return 1;
    }
    const bool onWayland = backend.backend == ovelin::DisplayBackend::wayland;
    const QString display = onWayland ? qEnvironmentVariable("WAYLAND_DISPLAY") : *x11Display;
    // Variables only Ovelin itself should see: put back once Qt has read them, so
    // applications started from the dock get the session's own.
    QStringList ownVariables;
    const auto setOwn = [&ownVariables](const char* name, const QByteArray& value) {
        if (qEnvironmentVariableIsSet(name))
            return;
        qputenv(name, value);
        ownVariables << QString::fromLatin1(name);
    };
    setOwn("QT_QPA_PLATFORM", onWayland ? "wayland" : "xcb");
    if (onWayland) {
        // Bars and edge strips become layer surfaces, everything else stays xdg-shell; the
        // integration takes its own name out of the list again when Qt loads it.
        const QByteArray shells = qgetenv("QT_WAYLAND_SHELL_INTEGRATION");
        qputenv("QT_WAYLAND_SHELL_INTEGRATION",
                "ovelin-layer-shell;" + (shells.isEmpty() ? QByteArray("xdg-shell") : shells));
        // Else Qt moves every window to its screen's corner, and places menus from there.
        setOwn("QT_WAYLAND_DISABLE_FIXED_POSITIONS", "1");
        // Everything is painted into shared memory; Qt's EGL integration would load Mesa and
        // LLVM (about 9 MiB) for nothing. Qt reads this late (when asked about OpenGL), so it
        // stays set; applications started from the dock do not get it (StartupNotification),
        // and Qt's two lines saying the unknown name is not there are dropped.
        if (!qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"))
            qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", ovelin::noBufferIntegration);
        previousHandler = qInstallMessageHandler(dropNoBufferIntegration);
    }
    // No bus named and none at the standard place: run without one instead of autolaunching.
    ovelin::SessionBusAddress::preventAutolaunch();

    // Repaints here are small regions (a magnifying icon, a meter's text). Through MIT-SHM, Qt
    // must wait for an X round trip before it may draw again into a region it sent before: one
    // more wake-up of two threads per frame. Sent with the request instead, the image costs a
    // copy of a few kilobytes and no wait.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    for (const QString& name : std::as_const(ownVariables))
        qunsetenv(name.toLatin1().constData());
    const ovelin::Translations translations;
    // Made again with the catalogues in, to be said in the user's language.
    if (const ovelin::BackendChoice said =
            ovelin::chooseBackend(ovelin::backendInputs(x11Display.has_value(), wayland));
        !said.notice.isEmpty())
        printLine(stderr, said.notice);
    if (onWayland)
        QCoreApplication::addLibraryPath(ovelin::layerShellPluginRoot());
    QApplication::setApplicationName(QStringLiteral("ovelin"));
    QApplication::setApplicationVersion(ovelin::CommandLine::versionText().section(u' ', 1));
    // No display name: Qt would append it to every window title ("Dock Settings — Ovelin").
    QApplication::setDesktopFileName(QStringLiteral("ovelin"));

    // One Ovelin per session: claim it before anything shows, so a later start draws nothing.
    std::unique_ptr<ovelin::CompositionRoot> root;
    // Not QStandardPaths: for a runtime folder it cannot use it answers an empty path.
    ovelin::SessionInstance instance(qEnvironmentVariable("XDG_RUNTIME_DIR"), display,
                                     QDir::tempPath());
    const auto claim = instance.claim([&root](const QString& command) {
        if (!root)
            return ovelin::SessionInstance::Reply{
                QCoreApplication::translate("Instance", "Ovelin is still starting"), {}};
        return root->commands().run(command);
    });
    if (claim == ovelin::SessionInstance::Claim::alreadyRunning)
        return handOver(instance, commandLine);
    // Running anyway could start a second Ovelin beside the first.
    if (claim == ovelin::SessionInstance::Claim::failed) {
        printLine(stderr, QCoreApplication::translate("Instance",
                                                      "ovelin: cannot make sure Ovelin runs only "
                                                      "once on this display: %1")
                              .arg(instance.failureReason()));
        return 1;
    }
    if (commandLine.command == ovelin::ShellCommand::quit)
        return 0;

    // Termination by the session or a terminal ends the event loop like Quit, so the settings
    // are written and the bars hidden.
    ovelin::TerminationSignals termination;
    QObject::connect(&termination, &ovelin::TerminationSignals::received, &app,
                     &QCoreApplication::quit);
    // Losing the display ends the program at once, after writing settings still waiting for
    // their save; the one line about it is Qt's.
    const ovelin::DisplayLoss displayLoss([&root] {
        if (root)
            root->model().flushSave();
    });
    root = std::make_unique<ovelin::CompositionRoot>();
    root->launch();
    if (commandLine.command)
        root->commands().runAtLaunch(*commandLine.command);
    return QApplication::exec();
}
