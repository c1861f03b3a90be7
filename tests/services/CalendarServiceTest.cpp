/*
 * Checks how calendar events and tasks become the short summaries the dock shows, and when they
 * are read again. Two static selection functions are tested on plain lists; the rest builds a
 * DockAppModel on a fake platform whose clock, event store, screens and clock-jump source the
 * tests control. The fake store holds fetches and permission requests until answer() is called, so
 * a test can change access or ask again while a read is still pending. The usual order is to set
 * the store's state, call start(), trigger something, answer, and compare the model's summaries
 * and the fetch counters.
 */
#include "services/CalendarService.h"
#include "fakes/FakePlatform.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

// Local time in March 2026, so the day number alone tells the tests' dates apart.
QDateTime at(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

Instant instantOf(const QDateTime& t) {
    return fromUnixSeconds(static_cast<double>(t.toSecsSinceEpoch()));
}

TEST(CalendarTexts, NextEventIsTheEarliestStart) {
    struct Case {
        const char* name;
        QList<CalendarEvent> events;
        // No value means that no event is expected at all, while an empty string means an event
        // without a title. The two must stay distinct.
        std::optional<QString> title; // none: no event
        QDateTime start = {};
    };
    // An all-day event starts at the beginning of its day, so it precedes a 9:00 event on the same
    // date.
    const QDateTime holiday = QDate(2026, 3, 10).startOfDay();
    const Case cases[] = {
        {"none", {}, std::nullopt},
        {"all-day before a timed event",
         {{QStringLiteral("Standup"), at(10, 9)}, {QStringLiteral("Holiday"), holiday}},
         QStringLiteral("Holiday"),
         holiday},
        {"untitled stays untitled",
         {{std::nullopt, at(10, 14, 30)}, {QString(), at(11, 8)}},
         QString(),
         at(10, 14, 30)},
        {"equal starts keep the store's order",
         {{QStringLiteral("B"), at(12, 7)}, {QStringLiteral("A"), at(12, 7)}},
         QStringLiteral("B"),
         at(12, 7)},
        {"an event that ended earlier today still counts",
         {{QStringLiteral("Late"), at(10, 18)}, {QStringLiteral("Early"), at(10, 1)}},
         QStringLiteral("Early"),
         at(10, 1)},
    };
    // The earliest start wins whatever the list order, and a tie keeps the first one listed: B
    // stays ahead of A at 7:00 on the 12th. The choice takes no current time, which is why an
    // event from 1:00 still wins over one at 18:00.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<CalendarEvent> next = CalendarService::nextEvent(c.events);
        ASSERT_EQ(next.has_value(), c.title.has_value());
        if (!next)
            continue;
        // A missing title is read as empty here, so one expected value covers both forms of
        // untitled event.
        EXPECT_EQ(next->title.value_or(QString()), *c.title);
        EXPECT_EQ(next->start, c.start);
    }
}

TEST(CalendarTexts, FirstTaskIsDueFirstWithUndatedOnesLast) {
    struct Case {
        const char* name;
        QList<TaskItem> tasks;
        std::optional<QString> expected;
    };
    // Dated tasks sort by due date and undated ones follow in the store's order. The first task is
    // chosen before its title is looked at: when it has none, the result is no title, and B from
    // the next day is not used in its place.
    const Case cases[] = {
        {"none", {}, std::nullopt},
        {"today before tomorrow before undated",
         {{QStringLiteral("Undated"), std::nullopt},
          {QStringLiteral("Tomorrow"), at(11, 0)},
          {QStringLiteral("Today"), at(10, 0)}},
         QStringLiteral("Today")},
        {"only undated: the store's first",
         {{QStringLiteral("First"), std::nullopt}, {QStringLiteral("Second"), std::nullopt}},
         QStringLiteral("First")},
        {"the first has no title",
         {{std::nullopt, at(10, 0)}, {QStringLiteral("B"), at(11, 0)}},
         std::nullopt},
        {"the first has an empty title", {{QString(), at(10, 0)}}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalendarService::nextTaskTitle(c.tasks), c.expected) << c.name;
}

class CalendarServiceTest : public testing::Test, protected FakePlatform {
protected:
    // Sets the clock to 10 March, 15:20, before a model exists; the fetch range and the timer
    // lengths expected below are worked out from this moment.
    CalendarServiceTest() { clock.set(instantOf(at(10, 15, 20))); }

    // A model whose start-up fetches have been answered.
    DockAppModel& start(EventAccess access) {
        // The status has to be set before the model is built, since building it starts the first
        // access check and reads. Tests that call start() again should use the reference from the
        // latest call.
        events.setStatus(access);
        buildModel();
        this->events.answer();
        return *model;
    }
};

// A store that cannot be reached is a state of its own: something to install, not a permission.
TEST_F(CalendarServiceTest, AccessStatesGiveTheirStates) {
    struct Case {
        EventAccess access;
        bool hasAccess;
        AgendaState state;
    };
    // Write-only access cannot read events, so it counts as permission still needed. Full access
    // gives "empty" here because no items were put in the store.
    const Case cases[] = {
        {EventAccess::notDetermined, false, AgendaState::permissionNeeded},
        {EventAccess::restricted, false, AgendaState::unavailable},
        {EventAccess::writeOnly, false, AgendaState::permissionNeeded},
        {EventAccess::denied, false, AgendaState::denied},
        {EventAccess::fullAccess, true, AgendaState::empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.access));
        DockAppModel& m = start(c.access);
        EXPECT_EQ(m.hasCalendarAccess(), c.hasAccess);
        EXPECT_EQ(m.hasRemindersAccess(), c.hasAccess);
        // The first field tells whether reading is allowed and must agree with the state, also for
        // the reminders below.
        EXPECT_EQ(m.calendarSummary(), (EventSummary{c.hasAccess, c.state}));
        EXPECT_EQ(m.remindersSummary(), (EventSummary{c.hasAccess, c.state}));
    }
}

TEST_F(CalendarServiceTest, FetchReadsTheWeekFromTodayAndPublishesTheNextItems) {
    this->events.events = QList<CalendarEvent>{{QStringLiteral("Standup"), at(10, 9)}};
    this->events.tasks = QList<TaskItem>{{QStringLiteral("Pay rent"), at(11, 0)}};
    DockAppModel& m = start(EventAccess::fullAccess);

    // The range is seven days, from the start of 10 March to the start of 17 March. It begins at
    // midnight and not at 15:20, so the 9:00 event of the same day is still found.
    EXPECT_EQ(this->events.lastStart, QDate(2026, 3, 10).startOfDay());
    EXPECT_EQ(this->events.lastEnd, QDate(2026, 3, 17).startOfDay());
    const EventSummary standup{true, AgendaState::next, QStringLiteral("Standup"), at(10, 9)};
    // The task is due on 11 March, but a reminder's summary carries no start time.
    const EventSummary rent{true, AgendaState::next, QStringLiteral("Pay rent")};
    EXPECT_EQ(calendar.calendar(), standup);
    EXPECT_EQ(m.calendarSummary(), standup);
    EXPECT_EQ(calendar.reminders(), rent);
    EXPECT_EQ(m.remindersSummary(), rent);

    // A failed read keeps the last items; an empty one clears them.
    this->events.events.reset();
    this->events.tasks.reset();
    m.fetchCalendar();
    m.fetchReminders();
    this->events.answer();
    EXPECT_EQ(m.calendarSummary(), standup);
    EXPECT_EQ(m.remindersSummary(), rent);

    this->events.events = QList<CalendarEvent>();
    this->events.tasks = QList<TaskItem>();
    m.fetchCalendar();
    m.fetchReminders();
    this->events.answer();
    EXPECT_EQ(m.calendarSummary(), (EventSummary{true, AgendaState::empty}));
    EXPECT_EQ(m.remindersSummary(), (EventSummary{true, AgendaState::empty}));
}

TEST_F(CalendarServiceTest, AnswerAfterAccessWasLostIsDropped) {
    DockAppModel& m = start(EventAccess::fullAccess);
    this->events.events = QList<CalendarEvent>{{QStringLiteral("Standup"), at(10, 9)}};
    this->events.tasks = QList<TaskItem>{{QStringLiteral("Pay rent"), std::nullopt}};
    // These reads start with full access and stay unanswered while access is withdrawn. The second
    // pair of calls lets the model notice the denial.
    m.fetchCalendar();
    m.fetchReminders();
    this->events.setStatus(EventAccess::denied);
    m.fetchCalendar();
    m.fetchReminders();
    // The answers held back from before now arrive with real items. They must not bring back a
    // title or turn the state from denied to next.
    this->events.answer();
    EXPECT_FALSE(m.hasCalendarAccess());
    EXPECT_EQ(m.calendarSummary(), (EventSummary{false, AgendaState::denied}));
    EXPECT_EQ(m.remindersSummary(), (EventSummary{false, AgendaState::denied}));
}

TEST_F(CalendarServiceTest, FetchStillRunningIsNotStartedAgainButRunsOnceAfter) {
    DockAppModel& m = start(EventAccess::fullAccess);
    const int eventsBefore = this->events.eventFetches;
    const int tasksBefore = this->events.taskFetches;
    // The first call starts a read and the next two find it running. They are merged into one
    // follow-up, so the counter goes from before + 1 to before + 2 once answered, not to before +
    // 3.
    for (int i = 0; i < 3; ++i) {
        m.fetchCalendar();
        m.fetchReminders();
    }
    EXPECT_EQ(this->events.eventFetches, eventsBefore + 1);
    EXPECT_EQ(this->events.taskFetches, tasksBefore + 1);
    this->events.answer(); // the running ones answer, and one follow-up each runs and answers
    EXPECT_EQ(this->events.eventFetches, eventsBefore + 2);
    EXPECT_EQ(this->events.taskFetches, tasksBefore + 2);
    // Nothing may remain waiting; a follow-up that asked for another one would keep the store busy
    // for ever.
    EXPECT_EQ(this->events.pending(), 0);
}

TEST_F(CalendarServiceTest, StoreSignalsStartFreshFetches) {
    start(EventAccess::fullAccess);
    // Both signals take the same path, so the loop runs over pointers to them.
    for (auto signal : {&EventStore::sourcesChanged, &EventStore::contentsChanged}) {
        // The counts are taken anew for each signal. These locals hide the fixture's member of the
        // same name, so the store is reached through this->events.
        const int events = this->events.eventFetches, tasks = this->events.taskFetches;
        Q_EMIT(this->events.*signal)();
        this->events.answer();
        EXPECT_EQ(this->events.eventFetches, events + 1);
        EXPECT_EQ(this->events.taskFetches, tasks + 1);
    }

    // Access granted later (the first check has answered): the texts follow at once.
    this->events.setStatus(EventAccess::notDetermined);
    // A second model starts without access, and its first check is already answered when the grant
    // comes. Only the accessChanged signal can make it read the task.
    DockAppModel& m = start(EventAccess::notDetermined);
    this->events.tasks = QList<TaskItem>{{QStringLiteral("Call"), std::nullopt}};
    this->events.setStatus(EventAccess::fullAccess);
    Q_EMIT this->events.accessChanged();
    this->events.answer();
    EXPECT_TRUE(m.hasRemindersAccess());
    EXPECT_EQ(m.remindersSummary().title, QStringLiteral("Call"));
}

TEST_F(CalendarServiceTest, AgendaIsAskedOnAScheduleOnlyWhileTheStoreCannotReportChanges) {
    // The preferences and the screen are put in place before the model is built, and the display
    // name must match in both for the bar to show these widgets.
    DockPreferences p;
    p.setupComplete = true;
    DockDisplayPreferences display;
    display.widgets = {DockWidget::calendar, DockWidget::reminders};
    p.displays.insert(QStringLiteral("DP-1"), display);
    seed(p);
    screens.setScreens({FakeScreens::screen(QStringLiteral("DP-1"))});
    using std::chrono::milliseconds;
    // 15:20 local: read again a second past midnight, 8 h 40 min away.
    const milliseconds midnight((8 * 3600 + 40 * 60 + 1) * 1000);
    struct Case {
        const char* name;
        EventAccess access;
        bool watching;
        milliseconds interval;
    };
    // The 30-second interval needs both readable data and a store that cannot report changes. In
    // the last case watching is off too, but there is nothing to read, so the timer waits for the
    // new day.
    const Case cases[] = {
        {"the store reports changes", EventAccess::fullAccess, true, midnight},
        {"the store cannot report them", EventAccess::fullAccess, false, milliseconds(30000)},
        {"no access: the store tells when that changes", EventAccess::restricted, false, midnight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->events.watching = c.watching;
        DockAppModel& m = start(c.access);
        EXPECT_EQ(m.widgetRefreshInterval(), c.interval);
    }

    // Access arriving from a store that cannot report changes starts the asking.
    this->events.watching = false;
    DockAppModel& m = start(EventAccess::restricted);
    this->events.setStatus(EventAccess::fullAccess);
    // The interval has to be worked out again when access arrives. Kept from the restricted state,
    // it would leave the agenda unread until midnight.
    Q_EMIT this->events.accessChanged();
    this->events.answer();
    EXPECT_EQ(m.widgetRefreshInterval(), milliseconds(30000));
}

// The agenda's only clock-driven change is the new day. Its one timer runs while a bar showing
// it can be seen; a bar coming into view on a later day, and a resume, read it at once.
TEST_F(CalendarServiceTest, TheAgendaWaitsForTheNextDayWhereItCanBeSeen) {
    // Only the calendar is shown, and the store reports its changes, so no other widget or polling
    // affects the interval.
    DockPreferences p;
    p.setupComplete = true;
    DockDisplayPreferences display;
    display.widgets = {DockWidget::calendar};
    p.displays.insert(QStringLiteral("DP-1"), display);
    seed(p);
    screens.setScreens({FakeScreens::screen(QStringLiteral("DP-1"))});
    this->events.watching = true;
    DockAppModel& m = start(EventAccess::fullAccess);
    using std::chrono::milliseconds;
    EXPECT_EQ(m.widgetRefreshInterval(), milliseconds((8 * 3600 + 40 * 60 + 1) * 1000));
    QSignalSpy day(&m, &DockAppModel::agendaDayChanged);

    m.setVisibleDisplays({});
    // With no bar in view the timer stops altogether; the day change is then caught when a bar is
    // shown again.
    EXPECT_FALSE(m.isWidgetRefreshTimerRunning());
    // The day changes to 11 March, 9:00, while the bar is hidden. Showing it must cause one read
    // and one day signal, without waiting for a timer.
    clock.set(instantOf(at(11, 9)));
    const int fetches = this->events.eventFetches;
    m.setVisibleDisplays({QStringLiteral("DP-1")});
    this->events.answer();
    EXPECT_EQ(this->events.eventFetches, fetches + 1) << "a new day, read when seen";
    EXPECT_EQ(day.count(), 1);
    // From 9:00 to midnight is 15 hours, plus the second: 54,001 s.
    EXPECT_EQ(m.widgetRefreshInterval(), milliseconds((15 * 3600 + 1) * 1000));
    // Hiding and showing the bar on the same day restarts the timer but must not read again, or
    // each change of visibility would cost a fetch.
    m.setVisibleDisplays({});
    m.setVisibleDisplays({QStringLiteral("DP-1")});
    EXPECT_EQ(this->events.eventFetches, fetches + 1) << "the same day: nothing to read";

    // Slept through a night: the timer, which stood still, is measured again.
    clock.set(instantOf(at(12, 8)));
    // The bar stays visible this time, so the jump itself has to make the model compare dates.
    // From 8:00 on 12 March the new wait is 16 hours and a second, or 57,601 s.
    clockJumps.jump();
    this->events.answer();
    EXPECT_EQ(this->events.eventFetches, fetches + 2);
    EXPECT_EQ(day.count(), 2);
    EXPECT_EQ(m.widgetRefreshInterval(), milliseconds((16 * 3600 + 1) * 1000));
    // The date is unchanged, so the jump causes no read, and the interval still follows from 8:00.
    clockJumps.jump(); // a jump within the same day
    EXPECT_EQ(this->events.eventFetches, fetches + 2);
    EXPECT_EQ(m.widgetRefreshInterval(), milliseconds((16 * 3600 + 1) * 1000));
}

TEST_F(CalendarServiceTest, RequestWithAccessOnlyFetches) {
    DockAppModel& m = start(EventAccess::fullAccess);
    const int before = this->events.eventFetches;
    bool granted = false;
    // With access already there, the click is only a refresh: no request reaches the store, and
    // the callback, which is meant for a new grant, does not run.
    m.requestEventAccess(EventEntity::event, true, [&] { granted = true; });
    this->events.answer();
    EXPECT_TRUE(this->events.requests.isEmpty());
    EXPECT_EQ(this->events.eventFetches, before + 1);
    EXPECT_FALSE(granted);
}

// A click on a tile without access asks again; refused, it opens the access settings when
// access was denied, and the help when there is no store to allow.
TEST_F(CalendarServiceTest, RequestWhenDeniedOrUnavailable) {
    // The first two fields are the input; the other three say whether the store is asked, the
    // settings open and the help is requested.
    struct Case {
        EventAccess access;
        bool openSettings;
        bool asks;
        bool opensSettings;
        bool helps;
    };
    // With openSettings false nothing happens in either state, so a quiet request cannot disturb
    // the user. With it true the store is asked, and the refusal leads to the settings when denied
    // or to the help when restricted, not to both.
    for (const Case c : {Case{EventAccess::denied, true, true, true, false},
                         Case{EventAccess::denied, false, false, false, false},
                         Case{EventAccess::restricted, true, true, false, true},
                         Case{EventAccess::restricted, false, false, false, false}}) {
        // Joins both inputs into one number, since the access value alone appears twice in the
        // cases.
        SCOPED_TRACE(int(c.access) * 10 + c.openSettings);
        DockAppModel& m = start(c.access);
        QSignalSpy help(&m, &DockAppModel::eventStoreHelpRequested);
        // Drops what start() may have recorded, so the checks see this request alone.
        this->events.requests.clear();
        // Assigned, not cleared: Qt 6.4 compares an emptied list with a fresh one through
        // memcmp with a null pointer (a sanitizer finding in Qt's header).
        this->events.openedSettings = {};
        const int before = this->events.taskFetches;
        bool granted = false;
        m.requestEventAccess(EventEntity::reminder, c.openSettings, [&] { granted = true; });
        this->events.answer();
        EXPECT_EQ(!this->events.requests.isEmpty(), c.asks);
        // Refused: both kinds are read again (no data while denied) and the settings open.
        EXPECT_EQ(this->events.openedSettings, c.opensSettings
                                                   ? QList<EventEntity>{EventEntity::reminder}
                                                   : QList<EventEntity>{});
        EXPECT_EQ(help.size(), c.helps ? 1 : 0);
        if (c.helps) {
            // The signal carries the entity that was clicked, so the receiver can tell reminders
            // from events.
            EXPECT_EQ(help[0][0].value<EventEntity>(), EventEntity::reminder);
        }
        // Without access no task read may reach the store, even though the refusal makes the model
        // check its state again.
        EXPECT_EQ(this->events.taskFetches, before);
        EXPECT_FALSE(granted);
    }
}

TEST_F(CalendarServiceTest, RequestGrantedFetchesThenCallsBack) {
    DockAppModel& m = start(EventAccess::notDetermined);
    // The fake takes on this status when it answers the request, so the model starts without
    // access and gains it through the request.
    this->events.statusAfterRequest[EventEntity::event] = EventAccess::fullAccess;
    this->events.events = QList<CalendarEvent>{{std::nullopt, at(10, 14, 30)}};
    bool granted = false;
    // A caller may use the new data in its callback, so the fetch has to finish first. Calling
    // back directly on the grant would still show no access here.
    m.requestEventAccess(EventEntity::event, true, [&] {
        granted = true;
        EXPECT_TRUE(m.hasCalendarAccess()); // fetched before the callback runs
    });
    this->events.answer();
    EXPECT_TRUE(granted);
    // An event without a title still counts as the next one and keeps its start time of 14:30,
    // with the title left empty.
    EXPECT_EQ(m.calendarSummary(), (EventSummary{true, AgendaState::next, {}, at(10, 14, 30)}));
    EXPECT_TRUE(this->events.openedSettings.isEmpty());
    // Reminders were not granted: still "needed", and nothing opened.
    EXPECT_EQ(m.remindersSummary().state, AgendaState::permissionNeeded);
}

TEST_F(CalendarServiceTest, InitialPermissionsAskOncePerRunWithoutOpeningSettings) {
    DockAppModel& m = start(EventAccess::notDetermined);
    // Changed after start(), so the two entities differ: events can still be asked for, while
    // reminders are restricted and asking would gain nothing.
    this->events.status[EventEntity::reminder] = EventAccess::restricted;
    int granted = 0;
    m.requestInitialPermissions([&] { ++granted; });
    EXPECT_EQ(this->events.requests, QList<EventEntity>{EventEntity::event}); // restricted skipped
    this->events.answer();                                                    // refused
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(this->events.openedSettings.isEmpty());

    // The store would now grant access, but the model has already asked once. The list of requests
    // stays at one entry and the callback does not run, so a refusal is not followed by repeated
    // prompts in the same run.
    this->events.statusAfterRequest[EventEntity::event] = EventAccess::fullAccess;
    m.requestInitialPermissions([&] { ++granted; });
    this->events.answer();
    EXPECT_EQ(this->events.requests.size(), 1);
    EXPECT_EQ(granted, 0);
}

TEST_F(CalendarServiceTest, InitialPermissionsGrantedCallsBackAndFetches) {
    DockAppModel& m = start(EventAccess::notDetermined);
    // Both entities start undecided and both will be granted, so two requests go out with the same
    // callback.
    this->events.statusAfterRequest[EventEntity::event] = EventAccess::fullAccess;
    this->events.statusAfterRequest[EventEntity::reminder] = EventAccess::fullAccess;
    this->events.tasks = QList<TaskItem>{{QStringLiteral("Call"), std::nullopt}};
    int granted = 0;
    m.requestInitialPermissions([&] { ++granted; });
    this->events.answer();
    EXPECT_EQ(granted, 2); // once per granted entity, as each request was asked with it
    // No events were set, so the calendar is readable but empty, while the one undated task
    // becomes the next reminder.
    EXPECT_EQ(m.calendarSummary().state, AgendaState::empty);
    EXPECT_EQ(m.remindersSummary(), (EventSummary{true, AgendaState::next, "Call"}));
}

} // namespace
