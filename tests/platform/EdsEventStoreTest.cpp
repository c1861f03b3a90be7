// Against the real Evolution Data Server on a private session bus (eds-session.sh): the sources
// and their data are written before the registry starts, as a user's calendars would be.

#include <libecal/libecal.h>
#include <libedataserver/libedataserver.h>

#include "EdsSeed.h"
#include "platform/linux/EdsEventStore.h"
#include "platform/linux/SystemClock.h"
#include "services/CalendarService.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace ovelin;
using namespace ovelin::eds;

namespace {

constexpr int kWaitMs = 60000; // the registry and each calendar factory start on first use

// Turns a callback-style request into a blocking call: it hands ask a callback that stores the
// value, then runs the event loop until that has happened. T has to be named by the caller, since
// it cannot be deduced from a lambda. After a timeout the test is marked as failed and the result
// is empty, so callers must cope with that.
template <typename T>
std::optional<T> await(const std::function<void(std::function<void(T)>)>& ask) {
    std::optional<T> answer;
    bool answered = false;
    ask([&](T value) {
        answer = std::move(value);
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, kWaitMs))
        ADD_FAILURE() << "the store did not answer";
    return answer;
}

// Returns the first event with this title, or null. The pointer leads into the caller's list and
// is valid only as long as that list; with a temporary list it can only be tested for null. An
// event without a title never matches.
const CalendarEvent* find(const QList<CalendarEvent>& events, const QString& title) {
    for (const CalendarEvent& e : events)
        if (e.title == title)
            return &e;
    return nullptr;
}

// All tests share one store and one set of seeded calendars, built once for the suite. What a test
// adds stays there for those that run after it, so expectations must hold with the additions
// present.
class EdsEventStoreTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Without a session bus the suite stops here, before any source or data file is written.
        ASSERT_FALSE(qgetenv("DBUS_SESSION_BUS_ADDRESS").isEmpty()) << "run in eds-session.sh";
        const QDate today = QDate::currentDate();
        const QDate tomorrow = today.addDays(1);
        // Work: timed, all-day, recurring (since four weeks), foreign zone, outside the window.
        seedSource(QStringLiteral("ovelin-work"), "Calendar", QStringLiteral("Work"));
        // Weekly began 28 days ago and has five occurrences, at -28, -21, -14, -7 and 0 days, so
        // the last one falls today. Holiday ends tomorrow because an all-day DTEND is exclusive,
        // which makes it one day long. Yesterday and Too late lie just outside either end of the
        // seven-day window.
        write(dataDir() + QStringLiteral("calendar/ovelin-work/calendar.ics"),
              calendarFile({
                  component("VEVENT", QStringLiteral("standup"),
                            {QStringLiteral("SUMMARY:Standup"),
                             QStringLiteral("DTSTART:%1").arg(stamp(QDateTime(today, QTime(9, 0)))),
                             QStringLiteral("DURATION:PT15M")}),
                  component("VEVENT", QStringLiteral("holiday"),
                            {QStringLiteral("SUMMARY:Holiday"),
                             QStringLiteral("DTSTART;VALUE=DATE:%1").arg(day(today)),
                             QStringLiteral("DTEND;VALUE=DATE:%1").arg(day(tomorrow))}),
                  component("VEVENT", QStringLiteral("weekly"),
                            {QStringLiteral("SUMMARY:Weekly"),
                             QStringLiteral("DTSTART;TZID=Europe/Berlin:%1")
                                 .arg(stamp(QDateTime(today.addDays(-28), QTime(7, 30)))),
                             QStringLiteral("DURATION:PT30M"),
                             QStringLiteral("RRULE:FREQ=WEEKLY;COUNT=5")}),
                  component("VEVENT", QStringLiteral("newyork"),
                            {QStringLiteral("SUMMARY:New York call"),
                             QStringLiteral("DTSTART;TZID=America/New_York:%1")
                                 .arg(stamp(QDateTime(tomorrow, QTime(8, 0)))),
                             QStringLiteral("DURATION:PT1H")}),
                  component("VEVENT", QStringLiteral("yesterday"),
                            {QStringLiteral("SUMMARY:Yesterday"),
                             QStringLiteral("DTSTART:%1")
                                 .arg(stamp(QDateTime(today.addDays(-1), QTime(10, 0)))),
                             QStringLiteral("DURATION:PT1H")}),
                  component("VEVENT", QStringLiteral("late"),
                            {QStringLiteral("SUMMARY:Too late"),
                             QStringLiteral("DTSTART:%1")
                                 .arg(stamp(QDateTime(today.addDays(7), QTime(9, 0)))),
                             QStringLiteral("DURATION:PT1H")}),
              }));
        // Home: a second calendar with an untitled event, merged with Work.
        seedSource(QStringLiteral("ovelin-home"), "Calendar", QStringLiteral("Home"));
        // Having no SUMMARY, this event can only be recognised by its start at 14:30, a time no
        // other seeded event uses.
        write(dataDir() + QStringLiteral("calendar/ovelin-home/calendar.ics"),
              calendarFile({component(
                  "VEVENT", QStringLiteral("untitled"),
                  {QStringLiteral("DTSTART:%1").arg(stamp(QDateTime(today, QTime(14, 30)))),
                   QStringLiteral("DURATION:PT1H")})}));
        // Chores: due tomorrow (a date only), due today, undated, and one already done.
        seedSource(QStringLiteral("ovelin-chores"), "Task List", QStringLiteral("Chores"));
        // The completed task is due yesterday, earlier than the others, so it would come first if
        // completion were ignored. Of the open tasks, Pay rent is due first.
        write(
            dataDir() + QStringLiteral("tasks/ovelin-chores/tasks.ics"),
            calendarFile({
                component("VTODO", QStringLiteral("tomorrow"),
                          {QStringLiteral("SUMMARY:Water plants"),
                           QStringLiteral("DUE;VALUE=DATE:%1").arg(day(tomorrow))}),
                component("VTODO", QStringLiteral("today"),
                          {QStringLiteral("SUMMARY:Pay rent"),
                           QStringLiteral("DUE:%1").arg(stamp(QDateTime(today, QTime(17, 0))))}),
                component("VTODO", QStringLiteral("undated"), {QStringLiteral("SUMMARY:Someday")}),
                component("VTODO", QStringLiteral("done"),
                          {QStringLiteral("SUMMARY:Done already"),
                           QStringLiteral("DUE;VALUE=DATE:%1").arg(day(today.addDays(-1))),
                           QStringLiteral("STATUS:COMPLETED"),
                           QStringLiteral("COMPLETED:20260101T000000Z")}),
            }));
        // Created last, when every seed file is already on disk.
        store = new EdsEventStore;
    }
    static void TearDownTestSuite() {
        delete store;
        store = nullptr;
    }

    // Runs the event loop until the store has settled whether it may read calendars, then requires
    // full access. Each test calls this before its first fetch.
    static void waitForAccess() {
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return store->accessStatus(EventEntity::event) != EventAccess::notDetermined; },
            kWaitMs));
        ASSERT_EQ(store->accessStatus(EventEntity::event), EventAccess::fullAccess);
    }

    // Fetches from today's midnight up to midnight seven days later. The result is wrapped twice:
    // the outer optional is empty when no answer came, the inner one when the store answered
    // without a list. Both become an empty list here, so a caller cannot tell them from a week
    // without events.
    static QList<CalendarEvent> weekEvents() {
        const QDate today = QDate::currentDate();
        return await<std::optional<QList<CalendarEvent>>>([&](auto done) {
                   store->fetchEvents(today.startOfDay(), today.addDays(7).startOfDay(), done);
               })
            .value_or(std::nullopt)
            .value_or(QList<CalendarEvent>());
    }

    // Static because the suite's set-up and tear-down run without a test object.
    static inline EdsEventStore* store = nullptr;
};

TEST_F(EdsEventStoreTest, EventsOfTheWeekFromEveryCalendarInLocalTime) {
    waitForAccess();
    const QDate today = QDate::currentDate();
    const QList<CalendarEvent> events = weekEvents();

    struct Expect {
        const char* title;
        QDateTime start;
    };
    const Expect expected[] = {
        {"Standup", QDateTime(today, QTime(9, 0))}, // floating: local wall-clock time
        {"Holiday", today.startOfDay()},            // all-day: local midnight
        {"Weekly", QDateTime(today, QTime(7, 30), QTimeZone("Europe/Berlin"))},
        {"New York call", QDateTime(today.addDays(1), QTime(8, 0), QTimeZone("America/New_York"))},
    };
    for (const Expect& e : expected) {
        const CalendarEvent* found = find(events, QString::fromUtf8(e.title));
        // Has to be fatal, as the next line dereferences the pointer.
        ASSERT_TRUE(found) << e.title;
        // Seconds since the epoch compare the moment itself, so 07:30 in Berlin matches whatever
        // zone the store gives the start in.
        EXPECT_EQ(found->start.toSecsSinceEpoch(), e.start.toSecsSinceEpoch()) << e.title;
    }
    // Only today's instance of the weekly event; nothing outside the window.
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(),
                      [](const CalendarEvent& e) { return e.title == QStringLiteral("Weekly"); }),
        1);
    // Too late starts at 09:00 on the seventh day, after the window has closed at that day's
    // midnight.
    EXPECT_FALSE(find(events, QStringLiteral("Yesterday")));
    EXPECT_FALSE(find(events, QStringLiteral("Too late")));
    // The untitled event of the second calendar.
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [&](const CalendarEvent& e) {
        return !e.title && e.start == QDateTime(today, QTime(14, 30));
    }));
}

TEST_F(EdsEventStoreTest, IncompleteTasksWithTheirDueDates) {
    waitForAccess();
    const QDate today = QDate::currentDate();
    // Only the outer optional is flattened here. A missing list therefore still differs from an
    // empty one, and the assertion below catches it.
    const std::optional<QList<TaskItem>> tasks =
        await<std::optional<QList<TaskItem>>>([](auto done) {
            store->fetchIncompleteTasks(done);
        }).value_or(std::nullopt);
    ASSERT_TRUE(tasks);
    // Keyed by title, with an optional as the value, so that a task without a due date can be told
    // from one with a date.
    QHash<QString, std::optional<QDateTime>> due;
    for (const TaskItem& t : *tasks)
        due.insert(t.title.value_or(QString()), t.due);
    EXPECT_EQ(due.size(), 3);
    EXPECT_FALSE(due.contains(QStringLiteral("Done already")));
    // A due date without a time is read as local midnight at the start of that day.
    EXPECT_EQ(due.value(QStringLiteral("Water plants")), today.addDays(1).startOfDay());
    EXPECT_EQ(due.value(QStringLiteral("Pay rent")), QDateTime(today, QTime(17, 0)));
    // Checked before the value, because value() also gives an empty optional for a title that is
    // not there.
    EXPECT_TRUE(due.contains(QStringLiteral("Someday")));
    EXPECT_FALSE(due.value(QStringLiteral("Someday")));
}

// First checks which items the service picks from the seeded data, then registers another calendar
// while the store is running and waits for its event to turn up in the store's results.
TEST_F(EdsEventStoreTest, ServiceShowsTheNextItemsAndFollowsANewCalendar) {
    waitForAccess();
    SystemClock clock;
    CalendarService service(*store, clock);
    service.fetchCalendar();
    service.fetchReminders();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return service.calendar().hasNext() && service.reminders().hasNext(); }, kWaitMs));
    // Holiday began at midnight and lasts all day, so it is expected whatever the time of the run:
    // an event under way still counts as next.
    EXPECT_EQ(service.calendar().title, QStringLiteral("Holiday"));
    EXPECT_EQ(service.calendar().start.toLocalTime().time(), QTime(0, 0));
    // Due today at 17:00, ahead of Water plants, which is due at tomorrow's midnight. Someday has
    // no due date and must not come first.
    EXPECT_EQ(service.reminders().title, QStringLiteral("Pay rent"));

    // A calendar added while running (as GNOME Calendar would add it) is read without polling.
    const QDate today = QDate::currentDate();
    // The data is written before the source is registered, so the event is already in place when
    // the calendar is first opened.
    write(dataDir() + QStringLiteral("calendar/ovelin-added/calendar.ics"),
          calendarFile(
              {component("VEVENT", QStringLiteral("early"),
                         {QStringLiteral("SUMMARY:Early flight"),
                          QStringLiteral("DTSTART;VALUE=DATE:%1").arg(day(today)),
                          QStringLiteral("DTEND;VALUE=DATE:%1").arg(day(today.addDays(1)))})}));
    GError* error = nullptr;
    // A registry client of the test's own plays the other program: the store learns of the new
    // source through the registry service, not from a call made here.
    ESourceRegistry* registry = e_source_registry_new_sync(nullptr, &error);
    ASSERT_TRUE(registry) << (error ? error->message : "");
    ESource* source = e_source_new_with_uid("ovelin-added", nullptr, &error);
    // The parent and the "local" backend name below make this a calendar kept in local files,
    // which is how the file written above becomes its content.
    e_source_set_parent(source, "local-stub");
    e_source_set_display_name(source, "Added");
    e_source_backend_set_backend_name(
        E_SOURCE_BACKEND(e_source_get_extension(source, E_SOURCE_EXTENSION_CALENDAR)), "local");
    GList* sources = g_list_append(nullptr, source);
    ASSERT_TRUE(e_source_registry_create_sources_sync(registry, sources, nullptr, &error))
        << (error ? error->message : "");
    // Drops the test's reference to the source along with the list that holds it.
    g_list_free_full(sources, g_object_unref);
    g_object_unref(registry);

    // Equal starts keep the store's order, so either all-day event may come first.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return find(weekEvents(), QStringLiteral("Early flight")) != nullptr; }, kWaitMs));
}

// Another program (GNOME Calendar, Evolution) adding an event or a task: the store reports it
// without being asked, once it has read that calendar or task list.
TEST_F(EdsEventStoreTest, ReportsChangesMadeByAnotherProgram) {
    waitForAccess();
    // The answers are thrown away. These two reads make the store open the calendars and the task
    // lists, which it must have done before it can report changes in them.
    weekEvents();
    await<std::optional<QList<TaskItem>>>([](auto done) { store->fetchIncompleteTasks(done); });
    EXPECT_TRUE(store->watchesContents());

    const QDate today = QDate::currentDate();
    struct Change {
        const char* source;
        ECalClientSourceType type;
        QString object;
    };
    const Change changes[] = {
        {"ovelin-home", E_CAL_CLIENT_SOURCE_TYPE_EVENTS,
         component("VEVENT", QStringLiteral("dentist"),
                   {QStringLiteral("SUMMARY:Dentist"),
                    QStringLiteral("DTSTART:%1").arg(stamp(QDateTime(today, QTime(16, 0)))),
                    QStringLiteral("DURATION:PT30M")})},
        {"ovelin-chores", E_CAL_CLIENT_SOURCE_TYPE_TASKS,
         component("VTODO", QStringLiteral("milk"), {QStringLiteral("SUMMARY:Buy milk")})},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.source);
        // A new spy for each change, connected before the object is added, so that a quick signal
        // is not missed and the report counted for the event is not counted again for the task.
        QSignalSpy reported(store, &EventStore::contentsChanged);
        addObject(c.source, c.type, c.object);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !reported.isEmpty(); }, kWaitMs));
    }
    // The signal only says that something changed; fetching again shows that the new event can
    // really be read. For the task, the signal is the whole check.
    EXPECT_TRUE(find(weekEvents(), QStringLiteral("Dentist")));
}

} // namespace
