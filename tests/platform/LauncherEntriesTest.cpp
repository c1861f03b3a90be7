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
        EXPECT_EQ(badges.badgeFor(kMail), (TileBadge{12, 0.5, true}));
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
    EXPECT_EQ(seen[0], (TileBadge{250, 0.75, false}));
    EXPECT_EQ(seen[1], TileBadge{});
}

// Any program on the bus may send any types under the protocol's names. None of these may
// crash the reader or show a badge; a well-formed update after them still shows.
TEST(LauncherEntriesTest, WronglyTypedUpdatesAreIgnored) {
    UnityLauncherEntries entries;
    LauncherBadges badges(entries);
    const QString chat = QStringLiteral("/usr/share/applications/chat.desktop");
    auto emitText = [](const QStringList& arguments) {
        QProcess gdbus;
        gdbus.start(QStringLiteral("gdbus"),
                    QStringList{"emit", "--session", "--object-path", "/x", "--signal",
                                "com.canonical.Unity.LauncherEntry.Update"} +
                        arguments);
        EXPECT_TRUE(gdbus.waitForFinished(kWaitMs));
        EXPECT_EQ(gdbus.exitCode(), 0) << gdbus.readAllStandardError().toStdString();
    };
    const QString uri = QStringLiteral("'application://chat.desktop'");
    const QList<QStringList> hostile = {
        {uri, "{'count': 'x'}"},                   // a{ss}
        {uri, "{'count': 7, 'count-visible': 1}"}, // a{si}
        {uri, "{1: <7>}"},                         // a{iv}
        {uri, "@a{sv} {}", "'extra'"},             // a third argument
        {uri, "['count']"},                        // as
        {uri, "<{'count': <int64 3>}>"},           // the map inside a variant
        {uri, "{'count': <{'count': <int64 3>}>, 'count-visible': <'yes'>}"},
        {uri},                                                  // no properties
        {"7", "{'count': <int64 3>, 'count-visible': <true>}"}, // no URI
        {"objectpath '/chat'", "{'count': <int64 3>, 'count-visible': <true>}"},
    };
    for (const QStringList& arguments : hostile)
        emitText(arguments);
    // Each gdbus run ends before the next starts, so this one arrives last.
    emitText({uri, "{'count': <int64 4>, 'count-visible': <true>}"});
    // It leaves at once afterwards, taking its badge with it: wait for the first change only.
    QList<TileBadge> seen;
    QObject::connect(&badges, &LauncherBadges::changed,
                     [&](const QString&) { seen << badges.badgeFor(chat); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, kWaitMs));
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first().count, 4);
}

} // namespace
