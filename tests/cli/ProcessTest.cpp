/*
 * Runs the program through runOvelin and judges it by its exit code, standard output and standard
 * error. Each test starts from bareEnvironment, which takes the desktop away and puts home in a
 * temporary directory, so results do not depend on the session running the tests. Status 0 goes
 * with an answered option, 2 with an unknown one and 1 with a missing display.
 */
#include "ProcessSupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ovelin {
namespace {

using testing::runOvelin;

// No display and no session bus: what a user gets over ssh or from a text console.
QProcessEnvironment bareEnvironment(const QTemporaryDir& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited QT_QPA_PLATFORM such as offscreen would let Qt start without a display, and
    // XDG_CONFIG_HOME would move the settings away from the .config path under home that the
    // doctor test expects.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                             "QT_QPA_PLATFORM", "XDG_CONFIG_HOME"})
        env.remove(name);
    env.insert("HOME", home.path());
    // D-Bus and Wayland sockets can also be found by their usual names in the runtime directory,
    // so removing the variables alone would not hide a running session.
    env.insert("XDG_RUNTIME_DIR", home.path());
    return env;
}

TEST(Process, HelpVersionAndMistakesNeedNoDisplay) {
    QTemporaryDir home;
    const QProcessEnvironment env = bareEnvironment(home);

    const auto version = runOvelin({"--version"}, env);
    EXPECT_EQ(version.exitCode, 0);
    // The anchor at the start fails the test if anything is printed before the version; ovelin
    // 0.3.12 would match, ovelin 1.0.0 would not.
    EXPECT_TRUE(QRegularExpression("^ovelin 0\\.\\d+\\.\\d+\n$").match(version.out).hasMatch())
        << version.out.toStdString();

    const auto help = runOvelin({"--help"}, env);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--doctor", "--settings", "--show-dock", "--hide-dock",
                               "--hide-system-dock", "--restore-system-dock", "--focus-dock",
                               "--quit"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    const auto unknown = runOvelin({"--frobnicate"}, env);
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.out.isEmpty());
    // One newline means a one-line message, with no usage text after it.
    EXPECT_EQ(unknown.err.count(u'\n'), 1) << unknown.err.toStdString();
    EXPECT_TRUE(unknown.err.contains("frobnicate"));
}

TEST(Process, WithoutADisplayOneClearLineAndStatusOne) {
    QTemporaryDir home;
    QProcessEnvironment env = bareEnvironment(home);
    for (const QStringList& arguments : {QStringList{}, QStringList{"--settings"}}) {
        const auto run = runOvelin(arguments, env);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "ovelin: no X11 display; start it inside a desktop session\n");
    }
    // A display that names no server says the same.
    env.insert("DISPLAY", ":4711");
    const auto run = runOvelin({}, env);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "ovelin: no X11 display; start it inside a desktop session\n");
}

TEST(Process, DoctorWithoutDisplayOrBusNamesWhatIsMissing) {
    QTemporaryDir home;
    const auto run = runOvelin({"--doctor"}, bareEnvironment(home));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(QRegularExpression("^FAIL  X11 display: none reachable",
                                                    QRegularExpression::MultilineOption)))
        << run.out.toStdString();
    // The default widgets include the calendar, which needs the bus.
    EXPECT_TRUE(run.out.contains(QRegularExpression("^FAIL  Session bus: .*dbus-user-session",
                                                    QRegularExpression::MultilineOption)))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(home.path() + "/.config/ovelin/ovelin.preferences.v1.json"));
}

} // namespace
} // namespace ovelin
