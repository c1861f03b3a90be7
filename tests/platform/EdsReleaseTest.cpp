// The calendar module let go of when the last calendar or reminders tile goes, against the real
// Evolution Data Server (eds-session.sh): the views it had opened in the calendar factory
// close, and loaded again it reads and follows the calendars as before.

#include "EdsSeed.h"
#include "platform/linux/LoadableEventStore.h"
#include "platform/linux/SystemClock.h"
#include "services/CalendarService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace ovelin;
using namespace ovelin::eds;

namespace {

constexpr int kWaitMs = 60000; // the registry and each calendar factory start on first use
const QString kViewInterface = QStringLiteral("org.gnome.evolution.dataserver.CalendarView");

// Objects under path that offer the calendar factory's view interface, found by introspection.
int viewsUnder(const QString& service, const QString& path) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Introspectable"),
        QStringLiteral("Introspect"));
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return 0;
    QXmlStreamReader xml(reply.arguments().value(0).toString());
    int views = 0;
    int depth = 0;
    QStringList children;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("interface") &&
                xml.attributes().value(QLatin1String("name")) == kViewInterface)
                ++views;
            else if (xml.name() == QLatin1String("node") && depth == 2)
                children << xml.attributes().value(QLatin1String("name")).toString();
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    for (const QString& child : std::as_const(children))
        views += viewsUnder(service, (path == QLatin1String("/") ? path : path + '/') + child);
    return views;
}

// Every calendar view the factories on the bus have open, for any client.
int factoryViews() {
    int views = 0;
    const QStringList names =
        QDBusConnection::sessionBus().interface()->registeredServiceNames().value();
    for (const QString& name : names) {
        if (name.startsWith(QLatin1String("org.gnome.evolution.dataserver.")))
            views += viewsUnder(name, QStringLiteral("/"));
    }
    return views;
}

QString event(const char* uid, const char* title, QTime at) {
    return component("VEVENT", QString::fromLatin1(uid),
                     {QStringLiteral("SUMMARY:%1").arg(QLatin1String(title)),
                      QStringLiteral("DTSTART:%1").arg(stamp(QDateTime(QDate::currentDate(), at))),
                      QStringLiteral("DURATION:PT15M")});
}

TEST(EdsRelease, ReleasedStoreClosesItsViewsAndReadsAgainWhenLoaded) {
    ASSERT_FALSE(qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty()) << "run in eds-session.sh";
    seedSource(QStringLiteral("ovelin-work"), "Calendar", QStringLiteral("Work"));
    write(dataDir() + QStringLiteral("calendar/ovelin-work/calendar.ics"),
          calendarFile({event("standup", "Standup", QTime(9, 0))}));
    SystemClock clock;
    LoadableEventStore store({QStringLiteral(OVELIN_EDS_MODULE)});
    CalendarService service(store, clock);
    const auto nextIs = [&](const char* title) {
        return QTest::qWaitFor(
            [&] { return service.calendar().title == QLatin1String(title); }, kWaitMs);
    };

    store.load();
    ASSERT_TRUE(nextIs("Standup"));
    // One view for each calendar read: Work, and those EDS brings (Personal, Birthdays).
    ASSERT_TRUE(QTest::qWaitFor([] { return factoryViews() >= 1; }, kWaitMs));
    const int views = factoryViews();

    // A read still on its way is answered when the store goes: nothing, as without access.
    std::optional<std::optional<QList<CalendarEvent>>> unanswered;
    const QDateTime now = QDateTime::currentDateTime();
    store.fetchEvents(now, now.addDays(1), [&](auto events) { unanswered = std::move(events); });
    store.release();
    EXPECT_FALSE(store.loaded());
    EXPECT_EQ(store.accessStatus(EventEntity::event), EventAccess::notDetermined);
    EXPECT_TRUE(QTest::qWaitFor([&] { return factoryViews() == 0; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return unanswered.has_value(); }, kWaitMs));
    EXPECT_FALSE(unanswered->has_value());

    // Changed meanwhile: loaded again, the store reads it and follows the next change.
    addObject("ovelin-work", E_CAL_CLIENT_SOURCE_TYPE_EVENTS,
              event("early", "Early call", QTime(8, 0)));
    store.load();
    ASSERT_TRUE(store.loaded());
    EXPECT_TRUE(nextIs("Early call"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return factoryViews() == views; }, kWaitMs));
    addObject("ovelin-work", E_CAL_CLIENT_SOURCE_TYPE_EVENTS,
              event("breakfast", "Breakfast", QTime(7, 0)));
    EXPECT_TRUE(nextIs("Breakfast"));
}

} // namespace
