// The event store where Evolution Data Server cannot be reached: no session bus, a bus without
// EDS (eds-session.sh --without-eds), and a registry that never answers. The bar must show the
// restricted texts and its main thread must keep running.

#include <gio/gio.h>

#include "platform/linux/EdsEventStore.h"
#include "platform/linux/SystemClock.h"
#include "services/CalendarService.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

constexpr int kWaitMs = 30000;

bool settled(const EdsEventStore& store) {
    return QTest::qWaitFor(
        [&] { return store.accessStatus(EventEntity::event) != EventAccess::notDetermined; },
        kWaitMs);
}

void expectRestrictedTexts(EdsEventStore& store) {
    SystemClock clock;
    CalendarService service(store, clock);
    service.fetchCalendar();
    service.fetchReminders();
    // What to install, not a permission to give.
    for (const EventSummary& s : {service.calendar(), service.reminders()})
        EXPECT_EQ(s, (EventSummary{false, AgendaState::unavailable}));

    // Asking again re-checks and is refused without opening anything.
    std::optional<bool> granted;
    store.requestAccess(EventEntity::event, [&](bool g) { granted = g; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return granted.has_value(); }, kWaitMs));
    EXPECT_FALSE(*granted);
}

// Runs first: the session bus is only looked up, never kept, when it cannot be reached.
TEST(EdsUnavailable, NoSessionBusIsRestricted) {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_FALSE(address.isEmpty()) << "run in eds-session.sh --without-eds";
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    {
        EdsEventStore store;
        ASSERT_TRUE(settled(store));
        EXPECT_EQ(store.accessStatus(EventEntity::reminder), EventAccess::restricted);
        expectRestrictedTexts(store);
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

TEST(EdsUnavailable, BusWithoutEdsIsRestricted) {
    EdsEventStore store;
    ASSERT_TRUE(settled(store));
    EXPECT_EQ(store.accessStatus(EventEntity::event), EventAccess::restricted);
    expectRestrictedTexts(store);
}

// Drops every method call sent to it, like a registry that hangs.
GDBusMessage* dropCalls(GDBusConnection*, GDBusMessage* message, gboolean incoming, gpointer) {
    if (incoming && g_dbus_message_get_message_type(message) == G_DBUS_MESSAGE_TYPE_METHOD_CALL) {
        g_object_unref(message);
        return nullptr;
    }
    return message;
}

TEST(EdsUnavailable, HungRegistryKeepsTheMainThreadRunning) {
    // A second connection of this process owns the EDS names and never answers.
    GError* error = nullptr;
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    ASSERT_TRUE(address);
    GDBusConnection* peer = g_dbus_connection_new_for_address_sync(
        address,
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    g_free(address);
    ASSERT_TRUE(peer) << (error ? error->message : "");
    g_dbus_connection_add_filter(peer, &dropCalls, nullptr, nullptr);
    for (const char* name :
         {"org.gnome.evolution.dataserver.Sources5", "org.gnome.evolution.dataserver.Calendar8"}) {
        GVariant* reply = g_dbus_connection_call_sync(
            peer, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", name, 4u), G_VARIANT_TYPE("(u)"),
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, &error);
        ASSERT_TRUE(reply) << (error ? error->message : "");
        g_variant_unref(reply);
    }

    {
        EdsEventStore store;
        SystemClock clock;
        CalendarService service(store, clock);
        bool answered = false;
        store.fetchEvents(QDateTime::currentDateTime(), QDateTime::currentDateTime().addDays(7),
                          [&](auto) { answered = true; });
        // The main thread keeps turning while the worker waits on the registry.
        int beats = 0;
        QTimer beat;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            ++beats;
            service.fetchCalendar(); // the 30-second refresh, much faster
            service.fetchReminders();
        });
        beat.start(10);
        EXPECT_TRUE(QTest::qWaitFor([&] { return beats >= 20; }, kWaitMs));
        EXPECT_FALSE(answered);
        EXPECT_EQ(store.accessStatus(EventEntity::event), EventAccess::notDetermined);
        EXPECT_EQ(service.calendar().state, AgendaState::permissionNeeded);
        // Leaving the scope cancels the waiting call: the store goes without a hang.
    }
    g_dbus_connection_close_sync(peer, nullptr, nullptr);
    g_object_unref(peer);
}

} // namespace
