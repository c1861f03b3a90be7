#include "X11TestSupport.h"
#include "platform/linux/LinuxScreenWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ovelin;
using ovelin::testing::XClient;

namespace {

constexpr int timeoutMs = 10000;
const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/_37");

bool xset(const QStringList& args) {
    return QProcess::execute(QStringLiteral("xset"), args) == 0;
}

// logind's session object, as much of it as the watch reads.
class StandInSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint READ lockedHint)
public:
    explicit StandInSession(QDBusConnection bus) : bus_(std::move(bus)) {}
    bool lockedHint() const { return locked_; }
    void setLocked(bool locked) {
        locked_ = locked;
        QDBusMessage signal = QDBusMessage::createSignal(
            sessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.freedesktop.login1.Session")
               << QVariantMap{{QStringLiteral("LockedHint"), locked}} << QStringList();
        bus_.send(signal);
    }

private:
    QDBusConnection bus_;
    bool locked_ = false;
};

class StandInManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    QStringList asked;
public Q_SLOTS:
    QDBusObjectPath GetSession(const QString& id) {
        asked << id;
        return QDBusObjectPath(id == QLatin1String("7") ? sessionPath : QStringLiteral("/none"));
    }
};

class SignalCounter : public QObject {
    Q_OBJECT
public:
    int count_ = 0;
public Q_SLOTS:
    void count() { ++count_; }
};

// A stand-in for logind on the private session bus, on a connection of its own.
struct StandInLogind {
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                        QStringLiteral("logind-stand-in"));
    StandInManager manager;
    StandInSession session{bus};
    bool ok() {
        return bus.registerObject(QStringLiteral("/org/freedesktop/login1"), &manager,
                                  QDBusConnection::ExportAllSlots) &&
               bus.registerObject(sessionPath, &session, QDBusConnection::ExportAllProperties) &&
               bus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
};

} // namespace

// Xvfb has no DPMS extension; a display switched off by DPMS also activates the server's screen
// saver, which is what the watch follows.
TEST(ScreenWatchX11, TheScreenSaverHidesTheScreensUntilItEnds) {
    XClient x;
    ASSERT_TRUE(x.ok());
    LinuxScreenWatch watch{QDBusConnection(QStringLiteral("no system bus"))};
    EXPECT_TRUE(watch.isSeen());
    QSignalSpy changes(&watch, &ScreenWatch::seenChanged);

    ASSERT_TRUE(xset({"s", "activate"}));
    OVELIN_WAIT_UNTIL(!watch.isSeen(), timeoutMs);
    LinuxScreenWatch later{QDBusConnection(QStringLiteral("no system bus"))};
    EXPECT_FALSE(later.isSeen()) << "a watch made while the saver runs starts unseen";

    ASSERT_TRUE(xset({"s", "reset"}));
    OVELIN_WAIT_UNTIL(watch.isSeen() && later.isSeen(), timeoutMs);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_FALSE(changes.at(0).at(0).toBool());
    EXPECT_TRUE(changes.at(1).at(0).toBool());
}

// logind's LockedHint, read at start and followed; a lock and a blank screen each hide the
// screens on their own.
TEST(ScreenWatchX11, ALockedSessionIsNotSeenWhateverTheScreenSaverDoes) {
    XClient x;
    ASSERT_TRUE(x.ok());
    StandInLogind logind;
    ASSERT_TRUE(logind.ok());
    logind.session.setLocked(true);
    qputenv("XDG_SESSION_ID", "7");
    LinuxScreenWatch watch{QDBusConnection::sessionBus()};
    OVELIN_WAIT_UNTIL(!watch.isSeen(), timeoutMs);
    EXPECT_EQ(logind.manager.asked, QStringList{"7"}) << "the session Ovelin runs in";

    logind.session.setLocked(false);
    OVELIN_WAIT_UNTIL(watch.isSeen(), timeoutMs);

    // Blank, then unlock: the blank still hides. Each step is awaited where it can be seen,
    // by a second watch without the bus and by the test's own copy of the bus signal.
    logind.session.setLocked(true);
    OVELIN_WAIT_UNTIL(!watch.isSeen(), timeoutMs);
    QSignalSpy changes(&watch, &ScreenWatch::seenChanged);
    LinuxScreenWatch blankOnly{QDBusConnection(QStringLiteral("no system bus"))};
    ASSERT_TRUE(xset({"s", "activate"}));
    OVELIN_WAIT_UNTIL(!blankOnly.isSeen(), timeoutMs);
    SignalCounter told;
    ASSERT_TRUE(QDBusConnection::sessionBus().connect(
        QStringLiteral("org.freedesktop.login1"), sessionPath,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
        &told, SLOT(count())));
    logind.session.setLocked(false);
    OVELIN_WAIT_UNTIL(told.count_ == 1, timeoutMs);
    EXPECT_FALSE(watch.isSeen()) << "the screen saver still runs";
    ASSERT_TRUE(xset({"s", "reset"}));
    OVELIN_WAIT_UNTIL(watch.isSeen(), timeoutMs);
    EXPECT_EQ(changes.count(), 1) << "unseen throughout until both ended";
}

#include "ScreenWatchX11Test.moc"
