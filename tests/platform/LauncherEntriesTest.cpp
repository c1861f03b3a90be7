// Launcher entry updates from real senders on this test's private session bus: a second
// connection of this process (a client of its own, with its own unique name) and gdbus.

#include "platform/linux/UnityLauncherEntries.h"
#include "services/LauncherBadges.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

constexpr int kWaitMs = 15000; // generous: the machine may be loaded
const QString kInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString kMail = QStringLiteral("/usr/share/applications/org.example.Mail.desktop");

void emitUpdate(QDBusConnection& sender, const QString& path, const QString& uri,
                const QVariantMap& properties) {
    QDBusMessage signal = QDBusMessage::createSignal(path, kInterface, QStringLiteral("Update"));
    signal << uri << properties;
    ASSERT_TRUE(sender.send(signal));
}

TEST(LauncherEntriesTest, BadgesFollowSendersAndEndWhenTheyLeave) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no private session bus";
    UnityLauncherEntries entries;
    ASSERT_TRUE(entries.isListening());
    LauncherBadges badges(entries);

    {
        QDBusConnection sender =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("mail"));
        ASSERT_TRUE(sender.isConnected());
        // Any object path: each application picks its own.
        emitUpdate(sender, QStringLiteral("/com/canonical/unity/launcherentry/9831"),
                   QStringLiteral("application://org.example.Mail.desktop"),
                   {{"count", qint64(12)}, {"count-visible", true}});
        emitUpdate(sender, QStringLiteral("/"),
                   QStringLiteral("application://org.example.Mail.desktop"),
                   {{"progress", 0.5}, {"progress-visible", true}, {"urgent", true}});
        EXPECT_TRUE(QTest::qWaitFor([&] { return badges.badgeFor(kMail).urgent; }, kWaitMs));
        EXPECT_EQ(badges.badgeFor(kMail), (TileBadge{"12", 0.5, true}));
    } // the last handle on the connection goes
    // The mail program quits (or crashes): its connection closes and the badge goes.
    QDBusConnection::disconnectFromBus(QStringLiteral("mail"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return badges.badgeFor(kMail) == TileBadge{}; }, kWaitMs));
}

// Applications send their badges only while a launcher owns com.canonical.Unity (and send them
// again when it appears): the listener holds the name while it lives, unless another program
// already does.
TEST(LauncherEntriesTest, TheLauncherNameIsHeldWhileListeningAndNeverTakenOver) {
    const QString name = QStringLiteral("com.canonical.Unity");
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    ASSERT_FALSE(bus->isServiceRegistered(name).value());
    {
        UnityLauncherEntries entries;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !entries.isAskingForLauncherName(); }, kWaitMs));
        EXPECT_TRUE(entries.ownsLauncherName());
        EXPECT_EQ(bus->serviceOwner(name).value(), QDBusConnection::sessionBus().baseService());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bus->isServiceRegistered(name).value(); }, kWaitMs))
        << "released with the listener";
    // Gone before the bus answered: the name is released all the same.
    { UnityLauncherEntries entries; }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bus->isServiceRegistered(name).value(); }, kWaitMs));

    QDBusConnection unity =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("unity"));
    ASSERT_TRUE(unity.registerService(name));
    {
        UnityLauncherEntries entries;
        EXPECT_TRUE(entries.isListening());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !entries.isAskingForLauncherName(); }, kWaitMs));
        EXPECT_FALSE(entries.ownsLauncherName());
    }
    EXPECT_EQ(bus->serviceOwner(name).value(), unity.baseService());
    QDBusConnection::disconnectFromBus(QStringLiteral("unity"));
}

TEST(LauncherEntriesTest, AForeignClientsWireTypesAreRead) {
    UnityLauncherEntries entries;
    LauncherBadges badges(entries);
    QList<TileBadge> seen;
    QObject::connect(&badges, &LauncherBadges::changed,
                     [&](const QString& id) { seen << badges.badgeFor(id); });
    // gdbus sends and leaves at once: the badge shows, then goes with its sender.
    QProcess gdbus;
    gdbus.start(QStringLiteral("gdbus"),
                {"emit", "--session", "--object-path", "/org/example/Chat", "--signal",
                 "com.canonical.Unity.LauncherEntry.Update", "'application://chat.desktop'",
                 "{'count': <int64 250>, 'count-visible': <true>, 'progress': <0.75>, "
                 "'progress-visible': <true>}"});
    ASSERT_TRUE(gdbus.waitForFinished(kWaitMs));
    ASSERT_EQ(gdbus.exitCode(), 0) << gdbus.readAllStandardError().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 2; }, kWaitMs));
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], (TileBadge{"99+", 0.75, false}));
    EXPECT_EQ(seen[1], TileBadge{});
}

} // namespace
