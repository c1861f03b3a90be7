// The calendar store loaded from its module after start-up: requests made before the load are
// kept in order and answered by the loaded store; a module that is missing or broken leaves
// the store restricted and still answers every request, later, never during the call.
// Runs in eds-session.sh --without-eds, so the real module finds no EDS.

#include "platform/linux/LoadableEventStore.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace ovelin;

namespace {

constexpr int kWaitMs = 30000;

struct Answers {
    QStringList order;
    std::optional<bool> granted;
    std::optional<std::optional<QList<CalendarEvent>>> events;
    std::optional<std::optional<QList<TaskItem>>> tasks;
};

// Asks all three questions before the module is loaded.
void askEverything(LoadableEventStore& store, Answers& answers) {
    const QDateTime now = QDateTime::currentDateTime();
    store.requestAccess(EventEntity::event, [&](bool granted) {
        answers.order << QStringLiteral("access");
        answers.granted = granted;
    });
    store.fetchEvents(now, now.addDays(7), [&](std::optional<QList<CalendarEvent>> events) {
        answers.order << QStringLiteral("events");
        answers.events = std::move(events);
    });
    store.fetchIncompleteTasks([&](std::optional<QList<TaskItem>> tasks) {
        answers.order << QStringLiteral("tasks");
        answers.tasks = std::move(tasks);
    });
}

TEST(LoadableEventStore, KeepsRequestsUntilLoadedAndAnswersThemInOrder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString garbage = dir.filePath(QStringLiteral("libovelin-eds.so"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();

    struct Case {
        const char* name;
        QStringList files;
        bool loads;
    };
    const Case cases[] = {
        {"no module", {dir.filePath(QStringLiteral("missing.so"))}, false},
        {"not a library", {garbage}, false},
        // A broken candidate first: the next one is tried.
        {"the real module", {garbage, QStringLiteral(OVELIN_EDS_MODULE)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadableEventStore store(c.files);
        EXPECT_EQ(store.accessStatus(EventEntity::event), EventAccess::notDetermined);
        Answers answers;
        askEverything(store, answers);
        QTest::qWait(50);
        EXPECT_TRUE(answers.order.isEmpty()) << "answered before the module was loaded";

        QSignalSpy accessChanged(&store, &EventStore::accessChanged);
        store.load();
        EXPECT_EQ(store.loaded(), c.loads);
        EXPECT_TRUE(answers.order.isEmpty()) << "answered during load()";
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.order.size() == 3; }, kWaitMs));
        EXPECT_EQ(answers.order, (QStringList{QStringLiteral("access"), QStringLiteral("events"),
                                              QStringLiteral("tasks")}));
        EXPECT_EQ(answers.granted, false);
        ASSERT_TRUE(answers.events.has_value());
        EXPECT_FALSE(answers.events->has_value());
        ASSERT_TRUE(answers.tasks.has_value());
        EXPECT_FALSE(answers.tasks->has_value());
        // Without EDS the loaded store is restricted too, and says so.
        EXPECT_EQ(store.accessStatus(EventEntity::reminder), EventAccess::restricted);
        EXPECT_GE(accessChanged.count(), 1);

        // Later requests go straight to the store (or are refused) and still answer later.
        Answers after;
        askEverything(store, after);
        EXPECT_TRUE(after.order.isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return after.order.size() == 3; }, kWaitMs));
    }
}

// Allowed to load on request, the store still keeps reads; the first request for access loads
// it, kept or new.
TEST(LoadableEventStore, LoadsWhenAskedForAccessOnly) {
    for (const bool askedBefore : {false, true}) {
        SCOPED_TRACE(askedBefore ? "asked before" : "asked after");
        LoadableEventStore store({QStringLiteral(OVELIN_EDS_MODULE)});
        Answers answers;
        const QDateTime now = QDateTime::currentDateTime();
        store.fetchEvents(now, now.addDays(7), [&](std::optional<QList<CalendarEvent>> events) {
            answers.order << QStringLiteral("events");
            answers.events = std::move(events);
        });
        if (askedBefore)
            store.requestAccess(EventEntity::event, [&](bool) { answers.order << "access"; });
        store.loadWhenAsked();
        EXPECT_EQ(store.loaded(), askedBefore);
        if (!askedBefore) {
            store.fetchIncompleteTasks([&](auto) { answers.order << QStringLiteral("tasks"); });
            EXPECT_FALSE(store.loaded()) << "a read does not load it";
            store.requestAccess(EventEntity::event, [&](bool) { answers.order << "access"; });
            EXPECT_TRUE(store.loaded());
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.order.contains("access"); }, kWaitMs));
        EXPECT_TRUE(answers.order.contains("events"));
    }
}

} // namespace
