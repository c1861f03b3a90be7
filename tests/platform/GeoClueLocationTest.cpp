/*
 * Drives GeoClueLocation against a fake GeoClue process on a private system bus. A global
 * environment starts the dbus-daemon and exports its address before the first test runs. Tests
 * that need an answering GeoClue then start the fake with a mode argument, and its printed lines
 * show what the client set or stopped. Results arrive as signals from the event loop, so tests
 * wait with qWaitFor, which keeps that loop running. The bus and its directory are shared by the
 * tests, while the fake lives and dies with one fixture.
 */
#include "platform/linux/GeoClueLocation.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace ovelin;
using Auth = LocationAuthorization;

namespace {

constexpr int kWaitMs = 20000; // generous: the machine may be busy

// A dbus-daemon with a system-bus configuration in a temporary directory, named by
// DBUS_SYSTEM_BUS_ADDRESS for this process and its children. It must start before anything in
// the process connects to the system bus, so the suite owns it.
class PrivateSystemBus : public testing::Environment {
public:
    // A fatal failure in here makes gtest skip the tests, so none of them runs against the
    // machine's own system bus.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QString config = dir_.filePath(QStringLiteral("system.conf"));
        QFile file(config);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // With unix:dir the daemon picks a socket name inside the directory, so the address is
        // known only once it prints it. The policy opens everything: without the own rule the fake
        // could not claim its name, and without the send rule calls to it would be refused.
        file.write(
            R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:dir=)" +
            dir_.path().toUtf8() + R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
)");
        file.close();
        // --nofork keeps the daemon as this QProcess's own child, so TearDown can kill it. The
        // address goes to descriptor 1, the output read below.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon_.waitForStarted(kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return daemon_.canReadLine(); }, kWaitMs));
        // The line ends in a newline, which must not become part of the address.
        const QByteArray address = daemon_.readLine().trimmed();
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
        // The plugin keeps its last fix under the data directory.
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toUtf8());
    }
    void TearDown() override {
        daemon_.kill();
        daemon_.waitForFinished(kWaitMs);
    }
    QString path() const { return dir_.path(); }

private:
    // Declared before the daemon and so destroyed after it: the directory outlives the process
    // whose socket it holds.
    QTemporaryDir dir_;
    QProcess daemon_;
};

PrivateSystemBus* const systemBus = new PrivateSystemBus; // owned by gtest once registered
// Registration has to happen before the tests run. The variable exists so that the call can be a
// namespace-scope initializer, run after systemBus is set.
[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(systemBus);

class GeoClueLocationTest : public testing::Test {
protected:
    QProcess fake;
    QStringList fakeOutput;

    // Waits for the fake to be gone, so the next test does not meet it on the shared bus; the test
    // without GeoClue depends on that.
    ~GeoClueLocationTest() override {
        if (fake.state() != QProcess::NotRunning) {
            fake.kill();
            fake.waitForFinished(kWaitMs);
        }
    }

    // Starts the fake GeoClue and waits until it owns its name.
    void startGeoClue(const QStringList& args) {
        // Only errors are forwarded to the test's output; standard output stays readable for
        // readFake().
        fake.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        fake.start(QStringLiteral(FAKE_GEOCLUE), args);
        ASSERT_TRUE(fake.waitForStarted(kWaitMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return readFake().contains("ready"); }, kWaitMs));
    }
    // Takes complete lines only and leaves a half-written one for the next call. Lines accumulate,
    // so a later check still finds what an earlier call read.
    QStringList readFake() {
        while (fake.canReadLine())
            fakeOutput << QString::fromUtf8(fake.readLine().trimmed());
        return fakeOutput;
    }

    static bool waitForStatus(const GeoClueLocation& location, Auth status) {
        return QTest::qWaitFor([&] { return location.authorizationStatus() == status; }, kWaitMs);
    }
};

TEST_F(GeoClueLocationTest, AnsweringGeoClueGivesAStreetLevelFix) {
    startGeoClue({QStringLiteral("grant"), QStringLiteral("60.1699"), QStringLiteral("24.9384")});
    GeoClueLocation location(QStringLiteral("ovelin"));
    QSignalSpy changes(&location, &LocationService::authorizationChanged);
    QSignalSpy fixes(&location, &LocationService::locationsUpdated);
    QSignalSpy failures(&location, &LocationService::locationFailed);
    EXPECT_EQ(location.authorizationStatus(), Auth::notDetermined);
    // The first request checks GeoClue; the fix follows the answer.
    location.requestLocation();

    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixes.isEmpty(); }, kWaitMs));
    EXPECT_EQ(location.authorizationStatus(), Auth::authorized);
    EXPECT_EQ(changes.size(), 1);
    // The inner parentheses keep the comma between the coordinates from splitting the macro's
    // arguments.
    EXPECT_EQ(fixes.first().first().value<QList<Coordinate>>(),
              QList<Coordinate>{(Coordinate{60.1699, 24.9384})});
    EXPECT_TRUE(failures.isEmpty());
    const QStringList said = readFake();
    EXPECT_TRUE(said.contains("set DesktopId ovelin")) << said.join('|').toStdString();
    // Level 6 is street accuracy in GeoClue's scale.
    EXPECT_TRUE(said.contains("set RequestedAccuracyLevel 6")) << said.join('|').toStdString();

    // A second fix comes the same way.
    location.requestLocation();
    // The spy is not cleared, so the second fix brings the total to 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixes.size() == 2; }, kWaitMs));
}

TEST_F(GeoClueLocationTest, NoGeoClueOnTheBusIsRestricted) {
    GeoClueLocation location(QStringLiteral("ovelin"));
    location.requestAuthorization();
    QSignalSpy failures(&location, &LocationService::locationFailed);
    ASSERT_TRUE(waitForStatus(location, Auth::restricted));
    location.requestLocation();
    EXPECT_TRUE(failures.isEmpty()); // reported after the caller returns
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, kWaitMs));
}

TEST_F(GeoClueLocationTest, RefusalIsDenied) {
    startGeoClue({QStringLiteral("deny")});
    GeoClueLocation location(QStringLiteral("ovelin"));
    location.requestAuthorization();
    QSignalSpy fixes(&location, &LocationService::locationsUpdated);
    QSignalSpy failures(&location, &LocationService::locationFailed);
    // Being reachable is enough for authorized; the refusal shows only when a fix is requested.
    ASSERT_TRUE(waitForStatus(location, Auth::authorized));
    location.requestLocation();
    ASSERT_TRUE(waitForStatus(location, Auth::denied));
    // Checked without another wait, so the failure must have arrived by the time the status reads
    // denied.
    EXPECT_EQ(failures.size(), 1);
    EXPECT_TRUE(fixes.isEmpty());
}

TEST_F(GeoClueLocationTest, SilentGeoClueTimesOut) {
    startGeoClue({QStringLiteral("silent")});
    // The limit of 1000 is far below kWaitMs, so the failure comes before the test's own wait
    // gives up.
    GeoClueLocation location(QStringLiteral("ovelin"), 1000);
    QSignalSpy failures(&location, &LocationService::locationFailed);
    location.requestAuthorization();
    ASSERT_TRUE(waitForStatus(location, Auth::authorized));
    location.requestLocation();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, kWaitMs));
    // Silence is not a refusal: the status stays as it was.
    EXPECT_EQ(location.authorizationStatus(), Auth::authorized);
}

// The weather tile removed while a fix is on its way: GeoClue's client is stopped (GeoClue
// would go on locating for it), and the fix given up says nothing.
TEST_F(GeoClueLocationTest, ACancelledFixLeavesNoClient) {
    startGeoClue({QStringLiteral("silent")});
    GeoClueLocation location(QStringLiteral("ovelin"));
    QSignalSpy fixes(&location, &LocationService::locationsUpdated);
    QSignalSpy failures(&location, &LocationService::locationFailed);
    location.requestLocation();
    // Cancelling waits until the fake has seen the client being set up; before that there might be
    // nothing to stop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return readFake().contains("set RequestedAccuracyLevel 6"); },
                                kWaitMs));
    EXPECT_FALSE(readFake().contains("stop"));
    location.cancelFix();
    ASSERT_TRUE(QTest::qWaitFor([&] { return readFake().contains("stop"); }, kWaitMs))
        << readFake().join('|').toStdString();
    EXPECT_TRUE(fixes.isEmpty());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(GeoClueLocationTest, PrivacySettingsOpenTheDesktopsPanel) {
    // A location panel entry whose command leaves a mark, found through XDG_DATA_DIRS.
    const QString apps = systemBus->path() + QStringLiteral("/share/applications");
    ASSERT_TRUE(QDir().mkpath(apps));
    const QString mark = systemBus->path() + QStringLiteral("/opened");
    QFile entry(apps + QStringLiteral("/gnome-location-panel.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    // The mark file appears only if the Exec command really ran. NoDisplay hides the entry from
    // menus, yet it must still be found.
    entry.write("[Desktop Entry]\nType=Application\nName=Location\nExec=touch " + mark.toUtf8() +
                "\nNoDisplay=true\n");
    entry.close();
    // Replaces the whole search path, so a panel entry installed on the machine in those
    // directories is not picked instead. The change lasts for the rest of the process.
    qputenv("XDG_DATA_DIRS", (systemBus->path() + QStringLiteral("/share")).toUtf8());

    GeoClueLocation location(QStringLiteral("ovelin"));
    EXPECT_TRUE(location.openPrivacySettings());
    // The command runs as a separate process, so its mark may appear after the call has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(mark); }, kWaitMs));
}

} // namespace
