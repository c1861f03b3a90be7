#include "ProcessSupport.h"
#include "x11support/XConnection.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace ovelin {
namespace {

using testing::runOvelin;
constexpr int startTimeoutMs = 30000;

bool busNameOwned() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.ovelin.Ovelin"));
}

class Desktop : public testing::XConnection {
public:
    bool selectionOwned(const char* name) {
        testing::XReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
            connection(), xcb_get_selection_owner(connection(), atom(name)), nullptr));
        return reply && reply->owner != XCB_NONE;
    }
};

bool settingsWindowShown() {
    QProcess search;
    search.start("xdotool", {"search", "--name", "^Dock Settings$"});
    search.waitForFinished(10000);
    return search.exitCode() == 0 && !search.readAllStandardOutput().trimmed().isEmpty();
}

// Ovelin processes in a private home: settings with setup done and the given widgets, and no
// desktop dock settings to touch (none installed where it looks; changes stay in memory).
class Instance : public ::testing::Test {
protected:
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QProcess first;

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        QDir(home.path()).mkpath("config/ovelin");
        QDir(home.path()).mkpath("data");
        QDir(home.path()).mkpath("run");
        // A runtime directory others can read is refused.
        QFile::setPermissions(home.filePath("run"), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        env.insert("XDG_DATA_DIRS", home.filePath("data"));
        env.insert("GSETTINGS_BACKEND", "memory");
        seed("[\"calendar\", \"activity\"]");
    }

    void TearDown() override {
        if (first.state() != QProcess::NotRunning) {
            first.kill();
            first.waitForFinished();
        }
    }

    void seed(const QByteArray& widgets) {
        QFile f(home.filePath("config/ovelin/ovelin.preferences.v1.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"setupComplete": true, "autoHide": false, "launchAtLogin": false,
                    "manualWeatherCity": "", "displays": {"main": {"position": "bottom",
                    "widgets": )" +
                widgets + R"(, "appPaths": [], "tintHex": "E8ECF4",
                    "backgroundHex": "252936", "backgroundOpacity": 0.9, "iconSize": 48,
                    "barSize": 86}}})");
    }

    void startFirst() {
        first.setProcessEnvironment(env);
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        first.start(QStringLiteral(OVELIN_BINARY), {});
        ASSERT_TRUE(first.waitForStarted());
    }
};

TEST_F(Instance, ASecondStartHandsItsCommandToTheFirstAndReportsTheOutcome) {
    startFirst();
    OVELIN_WAIT_UNTIL(busNameOwned(), startTimeoutMs);
    EXPECT_FALSE(settingsWindowShown());

    // Any program on the bus may call; wrongly typed calls are refused, and nothing else.
    for (const QVariantList& arguments :
         {QVariantList{42}, QVariantList{"quit", "extra"},
          QVariantList{QVariant::fromValue(QDBusVariant(QStringLiteral("quit")))},
          QVariantList{QStringList{"quit"}}, QVariantList{}}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.ovelin.Ovelin", "/org/ovelin/Ovelin", "org.ovelin.Ovelin", "Run");
        call.setArguments(arguments);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << arguments.size();
    }
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(busNameOwned());

    for (const QString command : {"--hide-dock", "--show-dock"}) {
        const auto run = runOvelin({command}, env);
        EXPECT_EQ(run.exitCode, 0) << command.toStdString() << run.err.toStdString();
    }
    // The failure text is the alert's: message and the reason.
    const auto hide = runOvelin({"--hide-system-dock"}, env);
    EXPECT_EQ(hide.exitCode, 1);
    EXPECT_TRUE(hide.err.startsWith("ovelin: Could not hide the system dock: "))
        << hide.err.toStdString();
    const auto restore = runOvelin({"--restore-system-dock"}, env);
    EXPECT_EQ(restore.exitCode, 1);
    EXPECT_TRUE(restore.err.startsWith("ovelin: Could not restore the system dock: "))
        << restore.err.toStdString();

    // Starting it again without options opens the settings, in the first process.
    const auto again = runOvelin({}, env);
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    OVELIN_WAIT_UNTIL(settingsWindowShown(), startTimeoutMs);
    EXPECT_EQ(first.state(), QProcess::Running);

    const auto quit = runOvelin({"--quit"}, env);
    EXPECT_EQ(quit.exitCode, 0) << quit.err.toStdString();
    // The outcome of --quit is the first instance gone.
    EXPECT_FALSE(busNameOwned());
    ASSERT_TRUE(first.waitForFinished(startTimeoutMs));
    EXPECT_EQ(first.exitCode(), 0);

    // Nothing runs now: --quit starts nothing and succeeds.
    const auto quitAgain = runOvelin({"--quit"}, env);
    EXPECT_EQ(quitAgain.exitCode, 0);
    EXPECT_FALSE(busNameOwned());
}

// With a dock to change (GNOME's, its schema compiled for the tests), a later start prints
// which dock the first one hid or restored.
TEST_F(Instance, TheCommandLineNamesTheDockItChanged) {
    env.insert("GSETTINGS_SCHEMA_DIR", QStringLiteral(OVELIN_DOCK_SCHEMAS));
    env.insert("GSETTINGS_BACKEND", "keyfile");
    env.remove("XDG_CURRENT_DESKTOP");
    startFirst();
    OVELIN_WAIT_UNTIL(busNameOwned(), startTimeoutMs);
    const auto hide = runOvelin({"--hide-system-dock"}, env);
    EXPECT_EQ(hide.exitCode, 0) << hide.err.toStdString();
    EXPECT_EQ(hide.out, "GNOME's Dash to Dock is hidden.\n");
    EXPECT_TRUE(QFile::exists(home.filePath("data/ovelin/SystemDock.ini")));
    const auto restore = runOvelin({"--restore-system-dock"}, env);
    EXPECT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    EXPECT_EQ(restore.out, "GNOME's Dash to Dock is restored.\n");
    EXPECT_FALSE(QFile::exists(home.filePath("data/ovelin/SystemDock.ini")));
}

TEST_F(Instance, WithoutASessionBusALockFileKeepsItToOne) {
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    startFirst();
    const QString lock =
        home.filePath("run/ovelin-" + env.value("DISPLAY").replace(':', '_') + ".lock");
    OVELIN_WAIT_UNTIL(QFileInfo::exists(lock), startTimeoutMs);

    const auto second = runOvelin({"--settings"}, env);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_TRUE(second.err.contains("already running")) << second.err.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    // A lock left by a process that died is taken over.
    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    ASSERT_TRUE(QFileInfo::exists(lock));
    const auto after = runOvelin({"--quit"}, env);
    EXPECT_EQ(after.exitCode, 0) << after.err.toStdString();
}

// Without a bus or a runtime folder the lock goes to a private folder of Ovelin's own; one that
// another user made first is refused, and Ovelin does not run rather than run twice.
TEST_F(Instance, ALockFolderOfAnotherUserStopsTheStart) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a folder for another user";
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("XDG_RUNTIME_DIR");
    env.insert("TMPDIR", home.filePath("tmp"));
    const QString folder = home.filePath("tmp/ovelin-0");
    ASSERT_TRUE(QDir(home.path()).mkpath("tmp/ovelin-0"));
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);

    const auto run = runOvelin({}, env);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot make sure Ovelin runs only once") &&
                run.err.contains("belongs to another user"))
        << run.err.toStdString();
    EXPECT_TRUE(QDir(folder).isEmpty());
}

// `ovelin --doctor` against this session's real peers.
TEST_F(Instance, DoctorReportsThePeersOfThisSession) {
    auto line = [](const QString& out, const QString& pattern) {
        return QRegularExpression(pattern, QRegularExpression::MultilineOption)
            .match(out)
            .hasMatch();
    };
    env.remove("XDG_DATA_DIRS");
    // Display, window manager, compositor, bus with EDS to start on demand; no tray host yet.
    const auto run = runOvelin({"--doctor"}, env);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(line(run.out, "^ok    X11 display: :\\d+$")) << run.out.toStdString();
    EXPECT_TRUE(line(run.out, "^ok    Window manager: Openbox$")) << run.out.toStdString();
    EXPECT_TRUE(line(run.out, "^ok    Compositor: ")) << run.out.toStdString();
    EXPECT_TRUE(line(run.out, "^ok    XInput2: ")) << run.out.toStdString();
    EXPECT_TRUE(line(run.out, "^ok    Evolution Data Server: ")) << run.out.toStdString();
    EXPECT_TRUE(line(run.out, "^note  Tray host: none.*tint2")) << run.out.toStdString();
    EXPECT_TRUE(line(run.out, "^ok    Settings: .* is valid")) << run.out.toStdString();

    // A tray host appears.
    Desktop desktop;
    ASSERT_TRUE(desktop.ok());
    QProcess tint2;
    tint2.start("tint2", {"-c", "/etc/xdg/tint2/tint2rc"});
    ASSERT_TRUE(tint2.waitForStarted());
    OVELIN_WAIT_UNTIL(desktop.selectionOwned("_NET_SYSTEM_TRAY_S0"), startTimeoutMs);
    const auto withTray = runOvelin({"--doctor"}, env);
    tint2.kill();
    tint2.waitForFinished();
    EXPECT_TRUE(line(withTray.out, "^ok    Tray host: XEmbed system tray"))
        << withTray.out.toStdString();

    // No session bus: the calendar cannot work, and the report says what to install.
    QProcessEnvironment noBus = env;
    noBus.remove("DBUS_SESSION_BUS_ADDRESS");
    noBus.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    const auto withoutBus = runOvelin({"--doctor"}, noBus);
    EXPECT_EQ(withoutBus.exitCode, 1);
    EXPECT_TRUE(line(withoutBus.out, "^FAIL  Session bus: .*dbus-user-session"))
        << withoutBus.out.toStdString();
    EXPECT_FALSE(line(withoutBus.out, "Evolution Data Server")) << withoutBus.out.toStdString();
}

} // namespace
} // namespace ovelin
